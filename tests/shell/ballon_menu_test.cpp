// Balloon menu pages pressed through the real input path: raw finger events at the pixels under
// a world point, then whole frames at 1/30 s.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "content/menu_sounds.h"
#include "platform/audio.h"
#include "platform/audio_source.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/engine_fixture.h"
#include "platform/game_object.h"
#include "platform/physics2d.h"
#include "platform/renderer.h"
#include "platform/sprite_renderer.h"
#include "shell/ballon.h"
#include "shell/ballons_page.h"
#include "shell/game_settings.h"

namespace sprout {
namespace {

// Three pages, "PageA" (shown), "PageB" and "PageC"; on A a page balloon to B and two scene
// balloons, on B a page balloon back to A and one on to C (where A's first balloon stands), on C
// one back to B. The camera sees world x and y in [-4, 4].
class BalloonMenuTest : public testing::EngineTest {
 protected:
  Camera* camera = nullptr;
  BallonsPage *a = nullptr, *b = nullptr, *c = nullptr;
  BallonMenu *toB = nullptr, *toA = nullptr, *first = nullptr, *second = nullptr, *toC = nullptr,
             *backToB = nullptr;
  int nextFinger_ = 0;

  static void SetUpTestSuite() {
    for (const char* name : {"Target_a", "Target_2_a", "Other_a"})
      Engine::RegisterScene(name, [](Engine& e) { e.CreateObject("Loaded"); });
  }

  void SetUp() override {
    GameSettings::LastPageName = "PageA";
    GameSettings::DivisionStyle = 0;
    GameSettings::settingVal1 = GameSettings::settingVal2 = 0;
    Audio().Reset();
    engine.SetScreenSize(800, 800);
    GameObject* cam = engine.CreateObject("Main Camera");
    cam->transform().SetPosition({0, 0, -10});
    camera = cam->AddComponent<Camera>();
    camera->orthographicSize = 4;
    engine.BeginBuild();  // as a scene is built: the fields are set before the pages wake
    a = Page("PageA");
    b = Page("PageB");
    toB = Balloon(*a, "ToB", {-2, 0, 0});
    toB->PopPage = true;
    toB->SceneName = "PageB";
    first = Balloon(*a, "First", {0, 0, 0});
    first->SceneName = "Target";
    first->settingVal1 = 2;
    first->settingVal2 = 1;
    second = Balloon(*a, "Second", {2, 0, 0});
    second->SceneName = "Other";
    toA = Balloon(*b, "ToA", {0, 1, 0});
    toA->PopPage = true;
    toA->SceneName = "PageA";
    c = Page("PageC");
    toC = Balloon(*b, "ToC", {0, 0, 0});
    toC->PopPage = true;
    toC->SceneName = "PageC";
    backToB = Balloon(*c, "ToB", {0, 1, 0});
    backToB->PopPage = true;
    backToB->SceneName = "PageB";
    engine.EndBuild();
    Frames(1);
  }
  void TearDown() override { GameSettings::LastPageName = "PageMain"; }

  BallonsPage* Page(const std::string& name) {
    GameObject* o = engine.CreateObject(name);
    auto* p = o->AddComponent<BallonsPage>();
    p->PageName = name;
    return p;
  }
  // A 1 x 1 balloon with a visual holding a body and a title.
  BallonMenu* Balloon(BallonsPage& page, const std::string& name, Vec3 at) {
    GameObject* o = engine.CreateObject(name, &page.transform());
    o->transform().SetLocalPosition(at);
    o->AddComponent<SortingGroup>();
    o->AddComponent<SpriteRenderer>();
    o->AddComponent<BoxCollider2D>();
    o->AddComponent<AudioSource>();
    auto* balloon = o->AddComponent<BallonMenu>();
    balloon->InflateSound = MenuSound("balloon_inflate");
    balloon->PopSound = MenuSound("balloon_pop");
    GameObject* visual = engine.CreateObject("Baloon", &o->transform());
    engine.CreateObject("Body", &visual->transform())->AddComponent<SpriteRenderer>();
    GameObject* title = engine.CreateObject("Title", &visual->transform());
    balloon->Baloon = &visual->transform();
    balloon->Title = &title->transform();
    return balloon;
  }
  // A finger goes down at `at` for one frame and lifts.
  void Press(Vec3 at) {
    const int finger = nextFinger_++;
    engine.input().FingerDown(finger, camera->WorldToScreenPoint(at).xy());
    Frames(1);
    engine.input().FingerUp(finger);
  }
  Vec3 At(const BallonMenu& m) const { return m.transform().position(); }
};

TEST_F(BalloonMenuTest, OnlyTheLastShownPageStartsOnScreen) {
  EXPECT_EQ(a->transform().position(), Vec3(0, 0, 0));
  EXPECT_EQ(b->transform().position(), Vec3(0, 10, 0));
}

TEST_F(BalloonMenuTest, APageBalloonSwapsThePagesInTwoSecondsAndIgnoresASecondPress) {
  Press(At(*toB));
  EXPECT_TRUE(a->isPopping && b->isPopping);
  EXPECT_FALSE(first->AllowClick) << "the page going away takes no presses";
  EXPECT_FALSE(toA->AllowClick) << "nor the page coming in";
  Frames(29);  // one second in: each page halfway
  EXPECT_NEAR(a->transform().position().y, 1, 0.05f);
  EXPECT_NEAR(b->transform().position().y, -1, 0.05f);

  // Pressed again halfway: neither the balloon that started it nor the incoming page's acts.
  const Vec3 wasA = a->transform().position(), wasB = b->transform().position();
  Press(At(*toB));
  Press(At(*toA));
  EXPECT_NEAR(a->transform().position().y, wasA.y + 2 / 30.0f, 1e-3f) << "no restart";
  EXPECT_NEAR(b->transform().position().y, wasB.y + 2 / 30.0f, 1e-3f) << "no restart";
  b->Pop();  // asked directly while it moves: ignored as well
  EXPECT_NEAR(b->transform().position().y, wasB.y + 2 / 30.0f, 1e-3f);

  Frames(35);
  EXPECT_FALSE(a->isPopping || b->isPopping);
  EXPECT_EQ(b->transform().position(), Vec3(0, 0, 0));
  EXPECT_EQ(a->transform().position(), Vec3(0, 15, 0));
  EXPECT_EQ(GameSettings::LastPageName, "PageB");
  EXPECT_TRUE(toA->AllowClick);
  EXPECT_FALSE(toB->AllowClick) << "a page that went away stays unclickable";
  EXPECT_TRUE(engine.activeSceneName().empty()) << "nothing was opened";

  // And back again.
  Press(At(*toA));
  Frames(70);
  EXPECT_EQ(a->transform().position(), Vec3(0, 0, 0));
  EXPECT_EQ(GameSettings::LastPageName, "PageA");
  EXPECT_TRUE(first->AllowClick);
}

TEST_F(BalloonMenuTest, APageBalloonWithoutItsTargetPageDoesNothing) {
  toB->SceneName = "PageNowhere";
  Press(At(*toB));
  EXPECT_FALSE(a->isPopping);
  EXPECT_TRUE(first->AllowClick);
}

// A press on the page that has just come in, in each frame around the one where it settles
// ("123", then "×" as the numbers page stops): a page takes presses only once it is wholly in
// place and done moving, and every switch ends with exactly one page on screen.
class PressAsThePageSettles : public BalloonMenuTest, public ::testing::WithParamInterface<int> {
 protected:
  // No page that is moving, or standing anywhere in sight but in place, takes a press.
  void ExpectOnlyPagesInPlaceTakePresses() {
    for (BallonsPage* p : {a, b, c}) {
      const Vec3 at = p->transform().position();
      const bool inPlace = at == Vec3(0, 0, 0) && !p->isPopping;
      if (inPlace || std::abs(at.y) >= 8) continue;
      for (const Ref<Ballon>& m : p->ballons)
        EXPECT_FALSE(m->AllowClick)
            << p->PageName << " at y " << at.y << ", moving " << p->isPopping;
    }
  }
};

TEST_P(PressAsThePageSettles, LeavesOnePageOnScreen) {
  Press(At(*toB));
  for (int i = 1; i < GetParam(); ++i) {
    ExpectOnlyPagesInPlaceTakePresses();
    Frames(1);
  }
  Press({0, 0, 0});  // B's balloon to C
  for (int i = 0; i < 150; ++i) {
    ExpectOnlyPagesInPlaceTakePresses();
    Frames(1);
  }
  int shown = 0;
  for (BallonsPage* p : {a, b, c}) {
    const float y = p->transform().position().y;
    EXPECT_FALSE(p->isPopping) << p->PageName;
    EXPECT_TRUE(y == 0 || y >= 10) << p->PageName << " stands in sight at y " << y;
    shown += y == 0;
  }
  EXPECT_EQ(shown, 1);
  // Whichever page is shown answers the next press.
  BallonsPage* page = b->transform().position().y == 0 ? b : c;
  Press(page == b ? At(*toC) : At(*backToB));
  EXPECT_TRUE(page->isPopping);
}

// The numbers page settles about 60 frames after the press that brought it.
INSTANTIATE_TEST_SUITE_P(Frames, PressAsThePageSettles, ::testing::Range(56, 66));

// Pages of different speeds: the one that comes in settles while the other is still going
// away; a press that would bring the moving one back must not send the shown one away too.
TEST_F(BalloonMenuTest, ASwitchWaitsUntilBothPagesAreAtRest) {
  a->popSpeed = 0.5f;  // four seconds to go away
  Press(At(*toB));
  Frames(70);
  ASSERT_EQ(b->transform().position(), Vec3(0, 0, 0));
  ASSERT_TRUE(a->isPopping);
  Press(At(*toA));
  EXPECT_FALSE(b->isPopping);
  Frames(70);
  EXPECT_EQ(b->transform().position(), Vec3(0, 0, 0));
  EXPECT_EQ(a->transform().position(), Vec3(0, 15, 0));
  Press(At(*toA));  // once both rest, the same press switches (A is slow to come in too)
  Frames(130);
  EXPECT_EQ(a->transform().position(), Vec3(0, 0, 0));
  EXPECT_EQ(b->transform().position(), Vec3(0, 15, 0));
}

struct OpenCase {
  bool checkDivisionStyle;
  int divisionStyle;
  const char* loaded;
};

class BalloonOpens : public BalloonMenuTest, public ::testing::WithParamInterface<OpenCase> {};

TEST_P(BalloonOpens, HandsOverItsValuesDisablesEveryBalloonAndLoadsAfterThePop) {
  first->checkDivisionStyle = GetParam().checkDivisionStyle;
  GameSettings::DivisionStyle = GetParam().divisionStyle;
  GameSettings::EffectsVolume = 0.4f;
  const float size = first->Baloon->localScale().x;
  const float rest = first->Baloon->position().y;

  Press(At(*first));
  EXPECT_EQ(GameSettings::settingVal1, 2);
  EXPECT_EQ(GameSettings::settingVal2, 1);
  for (BallonMenu* m : engine.FindObjectsOfType<BallonMenu>())
    EXPECT_FALSE(m->AllowClick) << m->gameObject().name;
  EXPECT_TRUE(first->isPopped);
  EXPECT_EQ(first->GetComponent<SortingGroup>()->sortingOrder, 1) << "drawn above its neighbours";
  std::vector<PlayRecord> plays = Audio().TakePlays();
  ASSERT_EQ(plays.size(), 1u);
  EXPECT_EQ(plays[0].clip, "balloon_inflate");
  EXPECT_FLOAT_EQ(plays[0].volume, 0.4f);

  // Another balloon pressed while it inflates opens nothing.
  Press(At(*second));
  EXPECT_FALSE(second->isPopped);

  Frames(12);  // 13 of its 15 steps: still inflating and rising
  EXPECT_GT(first->Baloon->localScale().x, size * 1.1f);
  EXPECT_GT(first->Baloon->position().y, rest + 0.08f);
  EXPECT_EQ(first->Baloon->childCount(), 2) << "its visuals are still there";
  EXPECT_TRUE(Audio().TakePlays().empty());

  Frames(3);  // the inflate is over: 1.2 times its size, and the pop
  EXPECT_FLOAT_EQ(first->Baloon->localScale().x, size * 1.2f);
  plays = Audio().TakePlays();
  ASSERT_EQ(plays.size(), 1u);
  EXPECT_EQ(plays[0].clip, "balloon_pop");

  Frames(5);  // 0.1 s after the pop the visuals are gone; the scene is still the menu
  EXPECT_EQ(first->Baloon->childCount(), 0);
  EXPECT_EQ(engine.FindByPath("Loaded"), nullptr);
  int frames = 0;  // about 0.3 s more to the load
  while (!engine.FindByPath("Loaded") && frames < 30) {
    Frames(1);
    ++frames;
  }
  EXPECT_GE(frames, 6);
  EXPECT_LE(frames, 11);
  EXPECT_EQ(engine.activeSceneName(), GetParam().loaded);
  EXPECT_NE(engine.FindByPath("Loaded"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Styles, BalloonOpens,
                         ::testing::Values(OpenCase{false, 1, "Target_a"},
                                           OpenCase{true, 0, "Target_a"},
                                           OpenCase{true, 1, "Target_2_a"}));

TEST_F(BalloonMenuTest, TwoBalloonsPressedInOneFrameOpenOnlyTheFirst) {
  engine.input().FingerDown(0, camera->WorldToScreenPoint(At(*first)).xy());
  engine.input().FingerDown(1, camera->WorldToScreenPoint(At(*second)).xy());
  Frames(1);
  engine.input().FingerUp(0);
  engine.input().FingerUp(1);
  // The first balloon's step runs first and has disabled the second before it looks.
  EXPECT_TRUE(first->isPopped);
  EXPECT_FALSE(second->isPopped);
  Frames(40);
  EXPECT_EQ(engine.activeSceneName(), "Target_a");
}

}  // namespace
}  // namespace sprout
