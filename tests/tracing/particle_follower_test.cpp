#include "tracing/particle_follower.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/engine_fixture.h"
#include "platform/game_object.h"

namespace sprout {
namespace {

// A straight curve of length 4 along x, with an effect and a follower on its object.
class FollowerTest : public testing::EngineTest {
 protected:
  SimpleBezierCurve* curve = nullptr;
  ParticleSystem* effect = nullptr;
  SimpleBezierCurveParticlesFollow* follower = nullptr;

  void Build(bool withEffect = true) {
    engine.BeginBuild();
    GameObject* o = engine.CreateObject("Flow");
    o->transform().SetPosition({3, 1, 0});
    curve = o->AddComponent<SimpleBezierCurve>();
    for (int k = 0; k <= 8; ++k)
      curve->CurvePoints.push_back(
          SimpleBezierCurvePoint::Create({0.5f * static_cast<float>(k), 0, 0}, k));
    if (withEffect) {
      effect = o->AddComponent<ParticleSystem>();
      effect->startSize = 0.2f;
      effect->playOnAwake = true;
      effect->simulationSpace = ParticleSimulationSpace::Local;
    }
    follower = o->AddComponent<SimpleBezierCurveParticlesFollow>();
    follower->Speed = 2;
    follower->Rate = 5;
    engine.EndBuild();
  }

  std::vector<Particle> Live() const {
    std::vector<Particle> p;
    effect->GetParticles(p);
    return p;
  }

  static float Ratio(const Particle& p) {
    return (p.startLifetime - p.remainingLifetime) / p.startLifetime;
  }
};

TEST_F(FollowerTest, TunesTheEffectToTheCurve) {
  Build();
  Frames(2);
  EXPECT_FLOAT_EQ(effect->startLifetime, 2);  // length 4 at 2 units a second
  EXPECT_FLOAT_EQ(effect->startSpeed, 2);
  EXPECT_FLOAT_EQ(effect->rateOverTime, 20);  // 5 a second for each unit of length
  EXPECT_EQ(follower->curveCount, 9);
  follower->Speed = 4;
  Frames(1);
  EXPECT_FLOAT_EQ(effect->startLifetime, 1);
}

TEST_F(FollowerTest, EachParticleStandsAtItsAgesShareOfTheWay) {
  Build();
  Frames(45);
  const auto live = Live();
  ASSERT_GT(live.size(), 10u);
  float oldest = 0;
  for (const Particle& p : live) {
    // Curve-local: the effect simulates on the curve's own object.
    EXPECT_NEAR(p.position.x, 4 * Ratio(p), 1e-4f);
    EXPECT_NEAR(p.position.y, 0, 1e-5f);
    oldest = std::max(oldest, Ratio(p));
    EXPECT_FLOAT_EQ(p.startSize, 0.2f);
  }
  EXPECT_GT(oldest, 0.5f);
}

TEST_F(FollowerTest, ParticlesTurnTowardsTheWayTheyMove) {
  Build();
  Frames(5);
  // Without a velocity of their own, the particles move only along the curve (+x, a right
  // angle from up); each frame turns them a sixth of the way there (5 a second at 30 frames).
  auto live = Live();
  ASSERT_FALSE(live.empty());
  for (Particle& p : live) {
    p.velocity = {};
    p.rotation = 0;
  }
  effect->SetParticles(live, static_cast<int>(live.size()));
  Frames(1);
  EXPECT_NEAR(Live().front().rotation, 15, 1e-3f);
  Frames(30);
  EXPECT_NEAR(Live().front().rotation, 90, 0.5f);
}

TEST_F(FollowerTest, AFillAmountHidesTheParticlesBeyondIt) {
  Build();
  follower->FillAmount = 0.5f;
  Frames(50);
  int shown = 0, hidden = 0;
  for (const Particle& p : Live()) {
    if (Ratio(p) > 0.5f) {
      EXPECT_EQ(p.startSize, 0);
      ++hidden;
    } else {
      EXPECT_FLOAT_EQ(p.startSize, 0.2f);
      ++shown;
    }
  }
  EXPECT_GT(shown, 0);
  EXPECT_GT(hidden, 0);
  // Filling up again shows them all.
  follower->FillAmount = 1;
  Frames(1);
  for (const Particle& p : Live()) EXPECT_FLOAT_EQ(p.startSize, 0.2f);
}

TEST_F(FollowerTest, WithoutAnEffectDoesNothing) {
  Build(false);
  Frames(5);
  EXPECT_FALSE(follower->_particleSystem);
  EXPECT_EQ(follower->curveCount, 0);
}

}  // namespace
}  // namespace sprout
