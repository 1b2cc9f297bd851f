/*
 * Checks a 2D body's motion against values worked out by hand, one fixed step of 0.02 s at a time.
 * The fixture starts a body with an empty frame, and Steps then runs frames that hold one step
 * each, so a test can count steps exactly. Within a step, forces change the velocity first,
 * damping scales it next, and the resulting velocity moves the body. The last test leaves the
 * fixture's body aside and feeds 30 fps frames to fresh engines, to see how frames turn into
 * steps.
 */
#include <cmath>

#include "platform/engine_fixture.h"
#include "platform/game_object.h"
#include "platform/rigidbody2d.h"

namespace sprout {
namespace {

constexpr float kStep = 0.02f;

// A body on a fresh object, started by an empty frame so that every later step reaches it.
class RigidbodyTest : public testing::EngineTest {
 protected:
  Rigidbody2D* body = nullptr;
  void SetUp() override {
    body = engine.CreateObject("rail")->AddComponent<Rigidbody2D>();
    // No spin is lost to damping, so the angle in the rotation test is plain speed times time.
    body->angularDamping = 0;
    engine.Frame(0);
  }
  Vec3 position() const { return body->transform().position(); }
  // Frames of exactly one fixed step each (0.02 as a double: the float is a little shorter).
  void Steps(int n) {
    for (int i = 0; i < n; ++i) engine.Frame(0.02);
  }
};

struct DampingCase {
  float damping;
  int steps;
};

class RigidbodyDamping : public RigidbodyTest, public ::testing::WithParamInterface<DampingCase> {};

TEST_P(RigidbodyDamping, MatchesTheClosedFormAfterNSteps) {
  const auto [damping, n] = GetParam();
  body->linearDamping = damping;
  body->velocity = {3, -2};
  Steps(n);
  // Each step scales v by r, then moves by v * dt: p_n = v0 * dt * (r + r^2 + ... + r^n).
  const double dt = kStep;
  const double r = 1.0 / (1.0 + dt * static_cast<double>(damping));
  const double vScale = std::pow(r, n);
  // The closed form divides by 1 - r, which is zero without damping, so that case uses the plain
  // sum: 10 steps give 10 * 0.02 = 0.2. One step at damping 1 has r = 1 / 1.02 and gives 0.02 * r.
  const double pScale = r == 1.0 ? n * dt : dt * r * (1 - vScale) / (1 - r);
  EXPECT_NEAR(body->velocity.x, 3 * vScale, 1e-4);
  EXPECT_NEAR(body->velocity.y, -2 * vScale, 1e-4);
  EXPECT_NEAR(position().x, 3 * pScale, 1e-4);
  EXPECT_NEAR(position().y, -2 * pScale, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Cases, RigidbodyDamping,
                         ::testing::Values(DampingCase{0, 10}, DampingCase{1, 1},
                                           DampingCase{2.5f, 50}, DampingCase{40, 25}));

TEST_F(RigidbodyTest, ForceActsOnTheNextStepOnlyThenIsCleared) {
  struct Case {
    float mass;
    Vec2 delta;
  };
  for (Case c : {Case{1, {0.5f, 0}}, Case{2, {0.1f, -0.3f}}, Case{0.25f, {-1, 1}}}) {
    body->mass = c.mass;
    body->velocity = {};
    body->AddForce(c.delta * 200);
    EXPECT_EQ(body->velocity, Vec2{}) << "a force waits for the step";
    Steps(1);
    // A force changes velocity by F * dt / mass. For mass 2 and delta 0.1 that is 20 * 0.02 / 2 =
    // 0.2.
    Vec2 expected = c.delta * (200 * kStep / c.mass);
    EXPECT_NEAR(body->velocity.x, expected.x, 1e-5) << c.mass;
    EXPECT_NEAR(body->velocity.y, expected.y, 1e-5) << c.mass;
    EXPECT_EQ(body->pendingForce(), Vec2{});
    Steps(3);
    EXPECT_NEAR(body->velocity.x, expected.x, 1e-5) << "cleared after one step";
    EXPECT_NEAR(body->velocity.y, expected.y, 1e-5) << "cleared after one step";
  }
}

TEST_F(RigidbodyTest, ForcesAddUpWithinAStepAndDampingFollowsThem) {
  body->linearDamping = 1;
  body->AddForce({10, 0});
  body->AddForce({-4, 2});
  Steps(1);
  const float r = 1 / (1 + kStep);
  // The forces add up to {6, 2}. Along x that gives 6 * 0.02 = 0.12, damped by 1 / 1.02 to about
  // 0.1176. The body then moves by this new velocity, not the old one, hence the second kStep in
  // the position check.
  EXPECT_NEAR(body->velocity.x, 6 * kStep * r, 1e-6);
  EXPECT_NEAR(body->velocity.y, 2 * kStep * r, 1e-6);
  EXPECT_NEAR(position().x, 6 * kStep * r * kStep, 1e-7);
}

TEST_F(RigidbodyTest, FrozenAxesKeepTheirPositionAndVelocity) {
  struct Case {
    bool freezeX, freezeY;
  };
  for (Case c : {Case{false, true}, Case{true, false}, Case{true, true}}) {
    // The cases share one body, so position and velocity are set anew for each.
    body->transform().SetPosition({1, 2, 5});
    body->freezePositionX = c.freezeX;
    body->freezePositionY = c.freezeY;
    body->velocity = {2, 3};
    body->AddForce({50, 50});
    Steps(5);
    Vec3 p = position();
    // Comparing two booleans checks both directions: a frozen axis must have exactly zero
    // velocity, and a free one must not.
    EXPECT_EQ(body->velocity.x == 0, c.freezeX);
    EXPECT_EQ(body->velocity.y == 0, c.freezeY);
    EXPECT_EQ(p.x == 1, c.freezeX);
    EXPECT_EQ(p.y == 2, c.freezeY);
    EXPECT_EQ(p.z, 5) << "z is never touched";
  }
}

TEST_F(RigidbodyTest, SpinsAboutZUnlessRotationIsFrozen) {
  body->angularVelocity = 90;
  Steps(25);  // half a second
  EXPECT_NEAR(body->transform().eulerAngles().z, 45, 1e-3);
  body->freezeRotation = true;
  Steps(25);
  EXPECT_NEAR(body->transform().eulerAngles().z, 45, 1e-3);
  // Freezing sets the spin itself to zero instead of only holding the angle.
  EXPECT_EQ(body->angularVelocity, 0);
}

TEST_F(RigidbodyTest, MovePositionLandsOnTheNextStepAndRespectsFrozenAxes) {
  body->freezePositionY = true;
  body->velocity = {10, 0};
  body->MovePosition({4, 7});
  EXPECT_EQ(position(), Vec3{}) << "not before the step";
  Steps(1);
  // Neither the velocity's 10 * 0.02 = 0.2 along x nor the requested 7 on the frozen y axis shows
  // up.
  EXPECT_EQ(position(), (Vec3{4, 0, 0})) << "the move replaces the velocity's motion";
  Steps(1);
  EXPECT_NEAR(position().x, 4 + 10 * kStep, 1e-5) << "then the velocity moves it again";
}

TEST_F(RigidbodyTest, KinematicBodyIgnoresForcesAndDamping) {
  body->isKinematic = true;
  body->linearDamping = 5;
  body->velocity = {1, 0};
  body->AddForce({100, 100});
  Steps(10);
  EXPECT_EQ(body->velocity, (Vec2{1, 0}));
  EXPECT_NEAR(position().x, 10 * kStep, 1e-5);
  // The force is discarded rather than kept for later, though it never changed the velocity.
  EXPECT_EQ(body->pendingForce(), Vec2{});
}

TEST_F(RigidbodyTest, MovesTheWorldPositionUnderAMovedParent) {
  GameObject* parent = engine.CreateObject("board");
  parent->transform().SetPosition({10, 0, 0});
  parent->transform().SetLocalScale({2, 2, 1});
  // Passing true keeps the world position at 0, which makes the local x (0 - 10) / 2 = -5. After
  // moving to world x 1 it is (1 - 10) / 2 = -4.5.
  body->transform().SetParent(&parent->transform(), true);
  body->velocity = {1, 0};
  Steps(50);
  EXPECT_NEAR(position().x, 1, 1e-4) << "one world unit in one second, whatever the scale";
  EXPECT_NEAR(body->transform().localPosition().x, -4.5f, 1e-4);
}

// At 30 frames a second the engine runs 0.02 s steps as the accumulated frame time allows
// (after the empty first frame): 1 frame holds 1 step, 2 hold 3, 3 hold 5, 5 hold 8, 30 hold 50.
TEST_F(RigidbodyTest, ThirtyFramesASecondGiveFiftyStepsASecond) {
  struct Case {
    int frames, steps;
  };
  for (Case c : {Case{1, 1}, Case{2, 3}, Case{3, 5}, Case{5, 8}, Case{30, 50}, Case{90, 150}}) {
    // A new engine for each case starts with no frame time left over, which would otherwise shift
    // the step count.
    Engine fresh;
    auto* b = fresh.CreateObject("rail")->AddComponent<Rigidbody2D>();
    b->velocity = {1, 0};
    fresh.Frame(0);
    for (int i = 0; i < c.frames; ++i) fresh.Frame(kFrame);
    // At velocity 1 the distance counts the steps: 2 frames last 0.067 s and hold 3 steps, so x is
    // 0.06.
    EXPECT_NEAR(b->transform().position().x, c.steps * kStep, 1e-4) << c.frames << " frames";
  }
}

}  // namespace
}  // namespace sprout
