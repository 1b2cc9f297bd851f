// The scene buttons and panels, pressed through the real input path: raw finger events at the
// pixels under a world point, then whole frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/engine_fixture.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/physics2d.h"
#include "platform/sprite_renderer.h"
#include "shell/app_buttons.h"
#include "shell/button_go_to_scene.h"
#include "shell/desactivate_on_start.h"
#include "shell/next_previous.h"
#include "shell/next_previous_buttons.h"
#include "shell/panel_open_close_button.h"
#include "shell/show_this_and_hide_that.h"

namespace sprout {

// An exercise controller that counts the calls it gets.
class CountingController : public INextPrevious {
  SPROUT_COMPONENT(CountingController)
 public:
  void GoNext() override { ++nexts; }
  void GoPrevious() override { ++previouses; }
  // Both directions are counted, so a test can see a call that went to the wrong method as well as
  // one that is missing.
  int nexts = 0, previouses = 0;
};

namespace {

// Records the URLs the game asks to open; no events, no drawing.
class RecordingBackend : public Backend {
 public:
  void PollEvents(Engine&) override {}
  void Render(Engine&) override {}
  void OpenURL(const std::string& url) override { urls.push_back(url); }
  // Kept in call order with repeats, so comparing the whole vector checks the number of openings
  // as well as the text.
  std::vector<std::string> urls;
};

// An 800 x 800 screen that sees world x and y in [-4, 4]: 100 pixels a world unit.
class ButtonsTest : public testing::EngineTest {
 protected:
  // Set in SetUp and dereferenced by Press, so a derived fixture has to run this SetUp before it
  // presses anything.
  Camera* camera = nullptr;
  // Press takes a new finger id each time, so two presses on consecutive frames are two separate
  // touches and not one finger held or moved.
  int nextFinger_ = 0;

  void SetUp() override {
    engine.SetScreenSize(800, 800);
    GameObject* cam = engine.CreateObject("Main Camera");
    cam->transform().SetPosition({0, 0, -10});
    camera = cam->AddComponent<Camera>();
    // Half the visible height: 8 world units over 800 pixels. World x = 2 therefore lands on pixel
    // column (2 + 4) * 100 = 600.
    camera->orthographicSize = 4;
  }

  // A 1 x 1 button at `at` carrying T, drawn at sorting order `order`.
  template <class T>
  T* Button(const std::string& name, Vec3 at, int order = 0) {
    GameObject* o = engine.CreateObject(name);
    o->transform().SetPosition(at);
    o->AddComponent<SpriteRenderer>()->sortingOrder = order;
    o->AddComponent<BoxCollider2D>();
    // The component is handed back so that a test can fill in its fields before the first frame
    // runs. The box reaches half a unit to each side of `at`: a button at x = 2 takes presses from
    // 1.5 to 2.5.
    return o->AddComponent<T>();
  }
  CountingController* Controller() {
    return engine.CreateObject("Controller")->AddComponent<CountingController>();
  }

  // A new finger goes down at `at`; that frame runs. The finger is lifted before the next frame.
  void Press(Vec3 at) {
    const int finger = nextFinger_++;
    engine.input().FingerDown(finger, camera->WorldToScreenPoint(at).xy());
    // Exactly one frame has run when Press returns, and the timing tests count from it: a
    // following Frames(1) is the first frame after the press.
    Frames(1);
    engine.input().FingerUp(finger);
  }
};

// --- Next and previous ------------------------------------------------------------------------

struct StepCase {
  // Becomes the suffix of the generated test name, so it must be unique within its suite and made
  // of letters, digits or underscores.
  const char* name;
  bool next;  // the next button, else the previous one
};

// Runs each test once per direction with only that button in the scene, so the two buttons are
// held to the same timing.
class StepButtonTest : public ButtonsTest, public ::testing::WithParamInterface<StepCase> {
 protected:
  CountingController* controller = nullptr;
  void SetUp() override {
    ButtonsTest::SetUp();
    // Has to exist before the frame below, in which the button starts: a controller that appears
    // later is not picked up.
    controller = Controller();
    if (GetParam().next)
      Button<GoNextButton>("Next", {2, 0, 0});
    else
      Button<GoPreviousButton>("Previous", {2, 0, 0});
    Frames(1);
  }
  int Calls() const { return GetParam().next ? controller->nexts : controller->previouses; }
  int WrongCalls() const { return GetParam().next ? controller->previouses : controller->nexts; }
};

// With the press in frame 1, the call comes in frame 3. The five extra frames at the end show that
// one press gives one call and does not repeat.
TEST_P(StepButtonTest, CallsTheControllerTwoFramesAfterThePress) {
  Press({2, 0, 0});
  EXPECT_EQ(Calls(), 0) << "the press frame";
  Frames(1);
  EXPECT_EQ(Calls(), 0) << "one frame later";
  Frames(1);
  EXPECT_EQ(Calls(), 1) << "two frames later";
  Frames(5);
  EXPECT_EQ(Calls(), 1);
  EXPECT_EQ(WrongCalls(), 0);
}

// Each press keeps its own wait. Pressed in frames 1 and 2, the button calls in frames 3 and 4;
// one that ignored presses while waiting, or restarted its wait, would fail one of the two counts.
// The second point is a little off centre but still inside the box.
TEST_P(StepButtonTest, TwoPressesOnConsecutiveFramesMakeTwoCalls) {
  Press({2, 0, 0});
  Press({2.2f, 0.1f, 0});
  Frames(1);
  EXPECT_EQ(Calls(), 1);
  Frames(1);
  EXPECT_EQ(Calls(), 2);
}

TEST_P(StepButtonTest, APressBesideTheButtonDoesNothing) {
  // The box starts at x = 1.5, so this point is a whole unit outside it.
  Press({0.5f, 0, 0});
  Frames(5);
  EXPECT_EQ(Calls(), 0);
}

INSTANTIATE_TEST_SUITE_P(Buttons, StepButtonTest,
                         ::testing::Values(StepCase{"Next", true}, StepCase{"Previous", false}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(ButtonsTest, AControllerMadeAfterTheButtonsStartedIsNotSeen) {
  auto* next = Button<GoNextButton>("Next", {2, 0, 0});
  auto* previous = Button<GoPreviousButton>("Previous", {-2, 0, 0});
  // The buttons start here, with no controller in the scene. The presses further down then have to
  // pass without one.
  Frames(1);
  CountingController* late = Controller();
  Frames(1);
  Press({2, 0, 0});
  Press({-2, 0, 0});
  Frames(5);
  // The reference is still empty after the presses, so a press does not make the button look for a
  // controller again.
  EXPECT_FALSE(next->nextPrevious);
  EXPECT_FALSE(previous->nextPrevious);
  EXPECT_EQ(late->nexts + late->previouses, 0);
}

struct OverlapCase {
  const char* name;
  int nextOrder, previousOrder;
  int nexts, previouses;
};

class OverlapTest : public ButtonsTest, public ::testing::WithParamInterface<OverlapCase> {};

TEST_P(OverlapTest, OnlyTheButtonDrawnOnTopReacts) {
  const OverlapCase& c = GetParam();
  CountingController* controller = Controller();
  Button<GoNextButton>("Next", {0, 0, 0}, c.nextOrder);
  // Next covers x from -0.5 to 0.5 and this one from 0 to 1, which leaves a shared strip from 0 to
  // 0.5; the press at 0.25 falls in it.
  Button<GoPreviousButton>("Previous", {0.5f, 0, 0}, c.previousOrder);
  Frames(1);
  Press({0.25f, 0, 0});  // inside both
  // One frame more than the wait needs, so a second button reacting to the same press would have
  // shown up in the counts.
  Frames(3);
  EXPECT_EQ(controller->nexts, c.nexts);
  EXPECT_EQ(controller->previouses, c.previouses);
}

// Creation order and positions are the same in both cases and only the sorting orders are swapped,
// so the result can't come from which button was made first.
INSTANTIATE_TEST_SUITE_P(Orders, OverlapTest,
                         ::testing::Values(OverlapCase{"NextOnTop", 3, 1, 1, 0},
                                           OverlapCase{"PreviousOnTop", 1, 3, 0, 1}),
                         [](const auto& p) { return std::string(p.param.name); });

// --- Leaving the scene, the app, the store ----------------------------------------------------

TEST_F(ButtonsTest, GoToSceneLoadsTheSuffixedSceneTwoFramesAfterThePress) {
  Engine::RegisterScene("ButtonsTestMenu_a", [](Engine& e) { e.CreateObject("MenuMarker"); });
  // The button holds the name without `_a`, while the scene is registered with it; the load
  // succeeds only if the suffix is added on the way.
  Button<ButtonGoToScene>("Menu", {0, 0, 0})->SceneName = "ButtonsTestMenu";
  Frames(1);
  Press({0, 0, 0});
  Frames(1);
  EXPECT_EQ(engine.FindByPath("MenuMarker"), nullptr);
  EXPECT_NE(engine.FindByPath("Menu"), nullptr) << "still the old scene one frame after";
  Frames(1);
  EXPECT_EQ(engine.activeSceneName(), "ButtonsTestMenu_a");
  EXPECT_NE(engine.FindByPath("MenuMarker"), nullptr);
  // The old scene's objects go away with the load, so they are looked up by path here instead of
  // through a pointer kept from before.
  EXPECT_EQ(engine.FindByPath("Menu"), nullptr);
}

TEST_F(ButtonsTest, GoToSceneWithAnUnknownNameKeepsTheScene) {
  Button<ButtonGoToScene>("Menu", {0, 0, 0})->SceneName = "NoSuchScene";
  Frames(1);
  Press({0, 0, 0});
  // Runs past the second frame after the press, where a known scene would have been loaded, so the
  // old button is still there because the load failed and not because it was pending.
  Frames(3);
  EXPECT_NE(engine.FindByPath("Menu"), nullptr);
}

TEST_F(ButtonsTest, ExitLogsAndAsksToQuitOnlyWhenPressed) {
  // The log is shared by all tests, and the exact count of "Exit" lines below needs it empty at
  // the start.
  Log::Clear();
  Button<ExitButton>("Exit", {0, 0, 0});
  Frames(1);
  Press({2, 2, 0});
  Frames(1);
  EXPECT_FALSE(engine.quitRequested());
  // Unlike the step and scene buttons, this one acts in the press frame itself, so no further
  // frame is run before the check.
  Press({0, 0, 0});
  EXPECT_TRUE(engine.quitRequested());
  const auto& lines = Log::All();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "Exit"), 1);
}

TEST_F(ButtonsTest, RateOpensTheStorePageOfThisBuild) {
  RecordingBackend backend;
  engine.SetBackend(&backend);
  Button<RateButton>("Rate", {0, 0, 0});
  Frames(1);
  Press({2, 2, 0});
  EXPECT_TRUE(backend.urls.empty());
  Press({0, 0, 0});
  EXPECT_EQ(backend.urls,
            std::vector<std::string>{std::string("market://details?id=") + SPROUT_PACKAGE_ID});
  // The backend is a local of this test and the engine belongs to the fixture, so the engine must
  // let go of it before it is destroyed.
  engine.SetBackend(nullptr);
}

// --- Panels -----------------------------------------------------------------------------------

struct PanelCase {
  const char* name;
  // Fixes the direction: the button sets the panel to open or closed and does not toggle it, so a
  // second press changes nothing.
  bool isClose;
  bool panelOpen;  // before the presses
  int presses;
  bool openAfter;
};

class PanelTest : public ButtonsTest, public ::testing::WithParamInterface<PanelCase> {};

// The first press frame still shows the starting state and later ones show the state already
// reached. For OpenAClosedPanel the panel is inactive after Press and active after the next frame.
TEST_P(PanelTest, SetsThePanelOneFrameAfterEachPress) {
  const PanelCase& c = GetParam();
  GameObject* panel = engine.CreateObject("Panel");
  auto* button = Button<PanelOpenCloseButton>("Toggle", {0, 0, 0});
  button->isClose = c.isClose;
  button->Panel = &panel->transform();
  panel->SetActive(c.panelOpen);
  Frames(1);
  for (int i = 0; i < c.presses; ++i) {
    Press({0, 0, 0});
    EXPECT_EQ(panel->activeSelf(), i == 0 ? c.panelOpen : c.openAfter) << "the press frame";
    Frames(1);
    EXPECT_EQ(panel->activeSelf(), c.openAfter) << "one frame after press " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, PanelTest,
                         ::testing::Values(PanelCase{"OpenAClosedPanel", false, false, 1, true},
                                           PanelCase{"OpenTwiceStaysOpen", false, true, 2, true},
                                           PanelCase{"CloseAnOpenPanel", true, true, 1, false},
                                           PanelCase{"CloseAClosedPanelStaysClosed", true, false, 2,
                                                     false}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(ButtonsTest, ACloseButtonInsideItsPanelClosesIt) {
  GameObject* panel = engine.CreateObject("Panel");
  auto* close = Button<PanelOpenCloseButton>("Close", {0, 0, 0});
  // As a child, the button is deactivated together with the panel, so it switches itself off while
  // finishing its own delayed action.
  close->transform().SetParent(&panel->transform());
  close->isClose = true;
  close->Panel = &panel->transform();
  Frames(1);
  Press({0, 0, 0});
  Frames(2);
  EXPECT_FALSE(panel->activeSelf());
}

TEST_F(ButtonsTest, APanelDestroyedDuringTheWaitIsSkipped) {
  GameObject* panel = engine.CreateObject("Panel");
  panel->SetActive(false);
  auto* open = Button<PanelOpenCloseButton>("Open", {0, 0, 0});
  open->Panel = &panel->transform();
  Frames(1);
  Press({0, 0, 0});
  // Takes effect at once, between the press frame and the frame in which the button would open the
  // panel, so the wait ends with its target gone.
  engine.DestroyImmediate(panel);
  Frames(2);
  // The field reads as empty once its object is destroyed, which a raw pointer would not do; the
  // local `panel` is dangling by now and must not be used.
  EXPECT_FALSE(open->Panel);
}

// --- Showing, hiding and parking ----------------------------------------------------------------

struct ShowCase {
  const char* name;
  int shown, hidden;  // objects in ToShow and ToHide
  bool value;
};

class ShowHideTest : public ButtonsTest, public ::testing::WithParamInterface<ShowCase> {};

TEST_P(ShowHideTest, SetBoolShowsOneGroupAndHidesTheOther) {
  const ShowCase& c = GetParam();
  auto* sh = engine.CreateObject("Switch")->AddComponent<ShowThisAndHideThat>();
  std::vector<GameObject*> show, hide;
  for (int i = 0; i < c.shown; ++i) {
    show.push_back(engine.CreateObject("show" + std::to_string(i)));
    // Every object starts in the opposite of the state it should end in, so a SetBool that did
    // nothing would fail. In FalseWithBoth the shown object goes from active to inactive and the
    // hidden ones from inactive to active.
    show.back()->SetActive(!c.value);
    sh->ToShow.push_back(&show.back()->transform());
  }
  for (int i = 0; i < c.hidden; ++i) {
    hide.push_back(engine.CreateObject("hide" + std::to_string(i)));
    hide.back()->SetActive(c.value);
    sh->ToHide.push_back(&hide.back()->transform());
  }
  sh->ToShow.push_back(nullptr);  // a missing entry in each list is skipped
  sh->ToHide.push_back(nullptr);
  // No frame is run afterwards: the objects have to change within the call.
  sh->SetBool(c.value);
  for (GameObject* o : show) EXPECT_EQ(o->activeSelf(), c.value) << o->name;
  for (GameObject* o : hide) EXPECT_EQ(o->activeSelf(), !c.value) << o->name;
}

INSTANTIATE_TEST_SUITE_P(Cases, ShowHideTest,
                         ::testing::Values(ShowCase{"TrueWithEmptyToHide", 2, 0, true},
                                           ShowCase{"TrueWithBoth", 2, 2, true},
                                           ShowCase{"FalseWithBoth", 1, 2, false},
                                           ShowCase{"FalseWithEmptyToShow", 0, 2, false}),
                         [](const auto& p) { return std::string(p.param.name); });

class ParkTest : public ButtonsTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ParkTest, MovesOnStartAndDeactivatesWhenAsked) {
  GameObject* parent = engine.CreateObject("Parent");
  parent->transform().SetPosition({1, 1, 0});
  GameObject* o = engine.CreateObject("Parked", &parent->transform());
  o->transform().SetLocalPosition({3, 0, 0});
  auto* park = o->AddComponent<DesactivateOnStart>();
  // A world position, although the object has a parent. It starts at world (4, 1); the same
  // numbers used as a local position would put it at (-1, 1.5) and fail the checks below.
  park->SetPositionOnStart = {-2, 0.5f, 0};
  park->Desactivate = GetParam();
  Frames(1);
  const Vec3 p = o->transform().position();
  EXPECT_FLOAT_EQ(p.x, -2);
  EXPECT_FLOAT_EQ(p.y, 0.5f);
  // The move is checked for both parameters, so deactivating the object must not keep it from
  // being moved first.
  EXPECT_EQ(o->activeSelf(), !GetParam());
}

INSTANTIATE_TEST_SUITE_P(Desactivate, ParkTest, ::testing::Bool(),
                         [](const auto& p) { return p.param ? "True" : "OnlyMoves"; });

}  // namespace
}  // namespace sprout
