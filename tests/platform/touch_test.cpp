// The collider under each finger is resolved once a frame, when the input is read.
#include "platform/touch.h"

#include <gtest/gtest.h>

#include "platform/camera.h"
#include "platform/engine_fixture.h"
#include "platform/game_object.h"
#include "platform/physics2d.h"

namespace sprout {
namespace {

int g_pointTests = 0;

// A box that counts how often a point is tested against it.
class CountingBox : public BoxCollider2D {
  SPROUT_COMPONENT(CountingBox)
 protected:
  bool ContainsLocal(Vec2 p) const override {
    ++g_pointTests;
    return BoxCollider2D::ContainsLocal(p);
  }
};

// Asks every frame whether a touch began on `box`, and notes the answer.
class Asker : public Component {
  SPROUT_COMPONENT(Asker)
 public:
  const Collider2D* box = nullptr;
  bool began = false;

 protected:
  void Update() override {
    Touch t;
    began = Touches::BeganOn(box, t);
  }
};

// Moves `target` far away in its Update.
class Mover : public Component {
  SPROUT_COMPONENT(Mover)
 public:
  Transform* target = nullptr;

 protected:
  void Update() override { target->SetPosition({50, 50, 0}); }
};

// An 800 x 800 screen seeing world x and y in [-4, 4]; a 1 x 1 box at the origin.
class TouchHitsTest : public testing::EngineTest {
 protected:
  CountingBox* box = nullptr;
  void SetUp() override {
    g_pointTests = 0;
    engine.SetScreenSize(800, 800);
    GameObject* cam = engine.CreateObject("camera");
    cam->transform().SetPosition({0, 0, -10});
    cam->AddComponent<Camera>()->orthographicSize = 4;
    box = engine.CreateObject("box")->AddComponent<CountingBox>();
  }
  InputState& in() { return engine.input(); }
};

TEST_F(TouchHitsTest, EachTouchIsTestedOnceAFrameHoweverManyComponentsAsk) {
  std::vector<Asker*> askers;
  for (int i = 0; i < 20; ++i) {
    askers.push_back(engine.CreateObject("asker")->AddComponent<Asker>());
    askers.back()->box = box;
  }
  in().FingerDown(1, {400, 400});
  in().FingerDown(2, {0, 0});
  Frames(1);
  EXPECT_EQ(g_pointTests, 2) << "one point test per touch and collider";
  for (Asker* a : askers) EXPECT_TRUE(a->began);
  g_pointTests = 0;
  Frames(3);
  EXPECT_EQ(g_pointTests, 6);
}

TEST_F(TouchHitsTest, EveryComponentSeesWhatWasUnderTheFingerWhenTheFrameBegan) {
  // The mover runs first and carries the box away; the asker still sees the press on it.
  engine.CreateObject("mover")->AddComponent<Mover>()->target = &box->transform();
  auto* asker = engine.CreateObject("asker")->AddComponent<Asker>();
  asker->box = box;
  in().FingerDown(1, {400, 400});
  Frames(1);
  EXPECT_TRUE(asker->began);
  EXPECT_FALSE(box->OverlapPoint({0, 0})) << "the box did move";
}

TEST_F(TouchHitsTest, TouchesChangedBetweenFramesAreResolvedAgain) {
  in().FingerDown(1, {400, 400});
  Frames(1);
  ASSERT_TRUE(Touches::FirstIsOn(box));
  in().Clear();
  EXPECT_TRUE(Touches::All().empty());
  EXPECT_FALSE(Touches::FirstIsOn(box));
  in().FingerDown(3, {450, 400});
  in().BeginFrame();  // stepped by hand, as a test or the console may
  ASSERT_EQ(Touches::All().size(), 1u);
  EXPECT_EQ(Touches::All()[0].touch.fingerId, 3);
  EXPECT_EQ(Touches::All()[0].world, (Vec3{0.5f, 0, -10}));
  Touch t;
  EXPECT_TRUE(Touches::BeganOn(box, t));
}

TEST_F(TouchHitsTest, AColliderDestroyedSinceIsNoLongerUnderAnyFinger) {
  in().FingerDown(1, {400, 400});
  Frames(1);
  ASSERT_TRUE(Touches::FirstOn(box).has_value());
  engine.DestroyImmediate(&box->gameObject());
  EXPECT_EQ(Touches::All()[0].collider.get(), nullptr);
  EXPECT_FALSE(Touches::FirstIsOn(box));
}

}  // namespace
}  // namespace sprout
