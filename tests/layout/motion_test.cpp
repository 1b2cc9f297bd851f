// Decorative motion over whole frames at 1/30 s.
#include <gtest/gtest.h>

#include <cmath>

#include "layout/decorations.h"
#include "layout/floater.h"
#include "platform/engine_fixture.h"
#include "platform/random.h"
#include "platform/sprite_renderer.h"

namespace sprout {
namespace {

// Puts objects at known places, adds one moving component, advances the engine by whole frames and
// compares the transforms with a formula in engine time or with bounds. Positions are set before
// the first frame because components such as Floater take their rest place from them. Where the
// motion involves chance, the tests repeat it many times and check limits instead of exact values.
class MotionTest : public testing::EngineTest {
 protected:
  // The position is set after parenting, so p is a world position even under a parent: a Ray at
  // (5, 5) under a Sun at (1, 1) starts 4 units off on both axes.
  GameObject* At(const char* name, Vec3 p, GameObject* parent = nullptr) {
    GameObject* o = engine.CreateObject(name, parent ? &parent->transform() : nullptr);
    o->transform().SetPosition(p);
    return o;
  }
};

TEST_F(MotionTest, FloatersBobAboutTheirRestHeightOutOfStepByTheirX) {
  auto* a = At("A", {0, 1, 0})->AddComponent<Floater>();
  auto* b = At("B", {1.5f, 1, 0})->AddComponent<Floater>();
  Frames(1);
  EXPECT_FLOAT_EQ(a->start, 1);
  float most = 0;
  // The 300 frames are 10 s, and 0.5 t passes π/2 at about 3.1 s, so a's sine reaches its top
  // inside the loop and most can come close to 0.2.
  for (int i = 0; i < 300; ++i) {
    Frames(1);
    const float t = static_cast<float>(engine.time());
    // The glide of 2 units a second keeps up with a bob this slow: each sits on its curve,
    // b three radians ahead of a.
    EXPECT_NEAR(a->transform().localPosition().y, 1 + 0.2f * std::sin(0.5f * t), 1e-3f);
    EXPECT_NEAR(b->transform().localPosition().y, 1 + 0.2f * std::sin(0.5f * t + 3), 1e-3f);
    EXPECT_FLOAT_EQ(b->transform().localPosition().x, 1.5f);
    most = std::max(most, std::abs(a->transform().localPosition().y - 1));
  }
  EXPECT_GT(most, 0.19f) << "bobs its whole amplitude";
}

TEST_F(MotionTest, AFixedFloaterGlidesToRestAndStaysThenBobsAboutItsNewHeight) {
  GameObject* o = At("F", {0.2f, 0, 0});
  auto* f = o->AddComponent<Floater>();
  f->Ampl = 1;
  f->freq = 2;
  Frames(20);
  o->transform().SetLocalPosition({0.2f, 0.9f, 0});  // away from its rest height
  f->FixFloating();
  Frames(1);
  EXPECT_NEAR(o->transform().localPosition().y, 0.9f - 2 / 30.0f, 1e-4f) << "2 units a second";
  // From 0.9 the glide needs 0.45 s, 14 frames in all, so 30 are ample. The last step must land on
  // the rest height and not overshoot, since 0 is compared to within float rounding.
  Frames(30);
  EXPECT_FLOAT_EQ(o->transform().localPosition().y, 0);
  Frames(30);
  EXPECT_FLOAT_EQ(o->transform().localPosition().y, 0) << "stays";

  o->transform().SetLocalPosition({0.2f, 0.5f, 0});
  // The present height becomes the new rest height at once, before a frame has run. With Ampl 1
  // the bob about 0.5 then spans -0.5 to 1.5.
  f->RestartFloating();
  EXPECT_FLOAT_EQ(f->start, 0.5f);
  // Both start outside the reachable range, so the first frame replaces them.
  float lo = 9, hi = -9;
  for (int i = 0; i < 200; ++i) {
    Frames(1);
    lo = std::min(lo, o->transform().localPosition().y);
    hi = std::max(hi, o->transform().localPosition().y);
  }
  EXPECT_NEAR(lo, -0.5f, 0.05f);
  EXPECT_NEAR(hi, 1.5f, 0.05f);
}

TEST_F(MotionTest, ABounceOffTheFloorSendsADownwardDriftUpwards) {
  auto* f = At("Shape", {0, 0, 0})->AddComponent<BoxFloater>();
  for (int i = 0; i < 200; ++i) {
    // The direction is set afresh in each pass because UpdateDirection overwrites it; the second
    // argument is the floor's normal, pointing up.
    f->direction = {0, -1, 0};
    f->UpdateDirection({0, 1, 0});
    const float len = std::sqrt(Dot(f->direction, f->direction));
    EXPECT_GT(f->direction.y, 0);
    // Within 45° of straight up, y is at least 0.707 of the length: 0.85 for the longest, 1.2.
    EXPECT_GE(f->direction.y, len * std::cos(45.0f * 3.14159265f / 180) - 1e-4f)
        << "turns 45° at most";
    EXPECT_GE(len, 0.1f - 1e-4f);
    EXPECT_LE(len, 1.2f + 1e-4f);
    EXPECT_EQ(f->direction.z, 0);
  }
}

TEST_F(MotionTest, BoxFloatersStayNearTheirBox) {
  std::vector<BoxFloater*> shapes;
  for (int i = 0; i < 8; ++i) {
    auto* f = At("Shape", {0, 0, 0})->AddComponent<BoxFloater>();
    f->Speed = 3;
    shapes.push_back(f);
  }
  for (int i = 0; i < 900; ++i) {
    Frames(1);
    for (BoxFloater* f : shapes) {
      const Vec3 p = f->transform().position();
      // Outside the box only by what one step of at most 1.2 × 3 / 30 carries it, a few times.
      ASSERT_LE(std::abs(p.x), 3.5f);
      ASSERT_LE(std::abs(p.y), 3.5f);
      ASSERT_EQ(p.z, 0);
    }
  }
}

TEST_F(MotionTest, BackgroundPiecesScrollLeftAndWrapRound) {
  GameObject* band = At("Band", {0, 0, 0});
  GameObject* cloud = At("Cloud", {-1.9f, 0.7f, 0.3f}, band);
  GameObject* hill = At("Hill", {1, -1, 0}, band);
  // BGSpawner sits on the band but moves its children, so the pieces are parented and placed
  // before it gets a frame.
  band->AddComponent<BGSpawner>();
  Frames(1);
  EXPECT_NEAR(hill->transform().position().x, 1 - 0.2f / 30, 1e-5f);
  Frames(15);  // 0.53 s at 0.2 a second: the cloud passes -2
  // After 15 of the 16 frames the cloud is at -2 up to rounding, so it may wrap on that frame or
  // on the next. The tolerance of 0.01 takes in the one extra step of 0.0067. The wrap keeps y but
  // sets z from 0.3 to 0.
  EXPECT_NEAR(cloud->transform().position().x, 2, 0.01f);
  EXPECT_FLOAT_EQ(cloud->transform().position().y, 0.7f);
  EXPECT_FLOAT_EQ(cloud->transform().position().z, 0);
  EXPECT_NEAR(hill->transform().position().x, 1 - 0.2f * 16 / 30, 1e-4f);
}

TEST_F(MotionTest, RaysFanOutEvenlyAndTurnAndStarsTurnTooButNotTheirHolder) {
  GameObject* sun = At("Sun", {1, 1, 0});
  std::vector<GameObject*> rays;
  for (int i = 0; i < 7; ++i) {
    rays.push_back(At("Ray", {5, 5, 0}, sun));
    rays.back()->AddComponent<SpriteRenderer>();
  }
  sun->AddComponent<RotatedBackground>()->rotationSpeed = 30;
  // One frame both fans the rays out and turns them. 360 / 7 in whole degrees is 51, so they start
  // at 0 to 306 and the gap back to the first is 54°.
  Frames(1);
  for (int i = 0; i < 7; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(rays[static_cast<std::size_t>(i)]->transform().position().x, 1, 1e-4f);
    EXPECT_NEAR(rays[static_cast<std::size_t>(i)]->transform().localEulerAngles().z,
                std::fmod(static_cast<float>(i * 51) + 1.0f, 360.0f), 1e-2f)
        << "51° apart, then one frame of 30° a second";
  }

  GameObject* sky = At("Sky", {0, 0, 0});
  GameObject* star = At("Star", {0, 0, 0}, sky);
  GameObject* hidden = At("Hidden", {0, 0, 0}, star);
  hidden->SetActive(false);
  sky->AddComponent<StarRoator>();
  Frames(10);  // the first frame starts it
  EXPECT_NEAR(star->transform().localEulerAngles().z, 50.0f * 10 / 30, 1e-2f);
  // Hidden is inactive and a grandchild of Sky, yet it is turned as well. Its local angle is 16.7°
  // like its parent's, so the two add up to 33.3° in the world.
  EXPECT_NEAR(hidden->transform().localEulerAngles().z, 50.0f * 10 / 30, 1e-2f);
  EXPECT_NEAR(sky->transform().localEulerAngles().z, 0, 1e-4f);
}

TEST_F(MotionTest, RaisingMovesOneObjectAFrameAndTheResetPutsThemBack) {
  auto* raise = At("Group", {0, 0, 0})->AddComponent<ToRaise>();
  std::vector<GameObject*> parts;
  for (int i = 0; i < 3; ++i) {
    parts.push_back(At("Part", {static_cast<float>(i), 0, 0}));
    raise->toRaiseTransforms.emplace_back(parts.back());
  }
  Frames(1);
  raise->Raise(1);  // the first object moves at once
  EXPECT_GT(parts[0]->transform().position().y, 0);
  EXPECT_EQ(parts[1]->transform().position().y, 0);
  Frames(1);
  EXPECT_GT(parts[1]->transform().position().y, 0);
  EXPECT_EQ(parts[2]->transform().position().y, 0);
  Frames(40);
  EXPECT_LT(parts[2]->transform().position().y, 1) << "three frames a step: not there at 1.4 s";
  // The objects take turns, so the third moves on frames 2, 5 and so on after the call. By frame
  // 41 it has made 14 steps and is still short; by frame 47 it has made 16 and has arrived.
  Frames(6);
  for (GameObject* p : parts) EXPECT_FLOAT_EQ(p->transform().position().y, 1);

  raise->Raise(1);
  Frames(5);
  // The reset goes back to where the parts stood before the first raise, not to the height of 1 at
  // which the second began. The frames after it would show a raise that was still running.
  raise->ResetToOrigin();
  Frames(5);
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(parts[static_cast<std::size_t>(i)]->transform().position(),
              (Vec3{static_cast<float>(i), 0, 0}));
}

TEST_F(MotionTest, RaisingToAMarkTakesTheMarksHeight) {
  auto* raise = At("Group", {0, 0, 0})->AddComponent<ToRaise>();
  GameObject* part = At("Part", {2, -1, 0});
  raise->toRaiseTransforms.emplace_back(part);
  // Only the mark's height counts: its x of 7 must not reach the part, which stays at 2.
  raise->targetY = At("Mark", {7, 0.75f, 0});
  Frames(1);
  raise->Raise(5);
  Frames(20);
  EXPECT_EQ(part->transform().position(), (Vec3{2, 0.75f, 0}));
}

TEST_F(MotionTest, TheCirclingCameraGoesRoundAtItsSpeed) {
  GameObject* o = At("Cam", {0, 0, 0});
  auto* c = o->AddComponent<CameraLookAt>();
  c->radius = 2;
  c->vel = 1;
  Frames(15);
  // The angle comes from the engine's clock, vel × t radians, so the expectation reads the same
  // clock.
  const float t = static_cast<float>(engine.time());
  EXPECT_NEAR(o->transform().position().x, 2 * std::cos(t), 1e-4f);
  EXPECT_NEAR(o->transform().position().y, 2 * std::sin(t), 1e-4f);
  EXPECT_FLOAT_EQ(o->transform().position().z, -10);
  c->target = At("Target", {0, 0, 0});
  Frames(1);
  // The target stands at the origin, so Vec3{} minus the camera's position points at it. Forward
  // is local +z, and two unit vectors have a dot product of 1 only when they agree.
  const Vec3 toTarget = (Vec3{} - o->transform().position()).Normalized();
  const Vec3 forward = o->transform().TransformDirection({0, 0, 1});
  EXPECT_NEAR(Dot(forward, toTarget), 1, 1e-3f);
}

}  // namespace
}  // namespace sprout
