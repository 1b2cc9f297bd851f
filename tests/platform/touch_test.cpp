// The collider under each finger is resolved once a frame, when the input is read.
#include "platform/touch.h"

#include <gtest/gtest.h>

#include <string>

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

// A button: a 1 x 1 box at the origin that counts the presses begun on it and, when `next` is
// set, loads that scene at the end of the frame of a press (as a house button does).
class PressButton : public Component {
  SPROUT_COMPONENT(PressButton)
 public:
  std::string next;
  int presses = 0;

 protected:
  void Update() override {
    Touch t;
    if (!Touches::BeganOn(GetComponent<Collider2D>(), t)) return;
    ++presses;
    if (!next.empty()) engine().LoadScene(next);
  }
};

void BuildPressScene(Engine& e, const std::string& next) {
  GameObject* cam = e.CreateObject("camera");
  cam->transform().SetPosition({0, 0, -10});
  cam->AddComponent<Camera>()->orthographicSize = 4;
  GameObject* b = e.CreateObject("button");
  b->AddComponent<BoxCollider2D>();
  b->AddComponent<PressButton>()->next = next;
}

TEST(ScenePressTest, APressThatBeganBeforeASceneWasShownNeverActsInIt) {
  // A press on the first scene's button loads the second, whose button lies under the same
  // spot. A second press counts there only once the second scene has been drawn.
  Engine::RegisterScene("PressFirst_a", [](Engine& e) { BuildPressScene(e, "PressSecond_a"); });
  Engine::RegisterScene("PressSecond_a", [](Engine& e) { BuildPressScene(e, ""); });
  struct Case {
    const char* name;
    int liftAfter;    // frames the first press is held (-1: it stays down across the load)
    int secondAfter;  // frames after the load's frame when the second press goes down
    int counted;      // presses the second scene's button counts
  };
  const Case cases[] = {
      {"the first press held on into the new scene", -1, -1, 0},
      {"a second press before the new scene's first frame", 1, 0, 0},
      {"a second press right after that frame was drawn", 1, 1, 1},
      {"the mouse's finger lifted and pressed again once it was drawn", -1, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine engine;
    engine.SetScreenSize(800, 800);
    ASSERT_TRUE(engine.LoadSceneNow("PressFirst_a"));
    engine.Frame(1.0 / 30);
    engine.input().FingerDown(0, {400, 400});
    engine.Frame(1.0 / 30);  // the press; the second scene replaces the first at its end
    ASSERT_EQ(engine.activeSceneName(), "PressSecond_a");
    PressButton* second = engine.FindObjectOfType<PressButton>();
    if (c.liftAfter >= 0) engine.input().FingerUp(0);
    for (int f = 0; f < 12; ++f) {
      if (f == c.secondAfter) {
        engine.input().FingerUp(0);
        engine.input().FingerDown(0, {400, 400});
      }
      engine.Frame(1.0 / 30);
      if (f < c.secondAfter || c.secondAfter < 0) {
        EXPECT_TRUE(Touches::All().empty()) << "frame " << f;
      }
    }
    EXPECT_EQ(second->presses, c.counted);
  }
}

}  // namespace
}  // namespace sprout
