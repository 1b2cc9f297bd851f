// The intro scene's balloon menu: a balloon for every level that has a scene, laid out inside
// the view on every screen shape, each level reached through balloon taps alone and left again
// by the home button, back on the page the child came from.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "arithmetic/level_catalogue.h"
#include "autoplay/menu_player.h"
#include "platform/audio.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/inspect.h"
#include "platform/log.h"
#include "platform/physics2d.h"
#include "platform/random.h"
#include "platform/renderer.h"
#include "platform/settings_store.h"
#include "platform/sprite_renderer.h"
#include "scenes/finger.h"
#include "scenes/later_work.h"
#include "scenes/scene_catalog.h"
#include "shell/ballon.h"
#include "shell/ballons_page.h"
#include "shell/game_settings.h"

namespace sprout {
namespace {

std::vector<const LevelRow*> Playable() {
  std::vector<const LevelRow*> out;
  for (const LevelRow& level : LevelCatalogue())
    if (level.Playable()) out.push_back(&level);
  return out;
}

bool Inside(const Rect& r, const Rect& view) {
  return r.x >= view.x - 1e-4f && r.y >= view.y - 1e-4f &&
         r.x + r.width <= view.x + view.width + 1e-4f &&
         r.y + r.height <= view.y + view.height + 1e-4f;
}
bool Overlap(const Rect& a, const Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// The drawn extent of everything under `o`, moved by `shift`.
Rect Drawn(const GameObject& o, Vec3 shift = {}) {
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (SpriteRenderer* r : o.GetComponentsInChildren<SpriteRenderer>()) {
    if (!r->sprite) continue;
    const Rect b = r->bounds();
    x0 = std::min(x0, b.x + shift.x);
    y0 = std::min(y0, b.y + shift.y);
    x1 = std::max(x1, b.x + b.width + shift.x);
    y1 = std::max(y1, b.y + b.height + shift.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

struct Screen {
  int width, height;
};

class MenuLayout : public ::testing::TestWithParam<Screen> {
 protected:
  Engine engine;
  // The intro scene on the first page, once it has made all it puts off after its first frame.
  bool OpenIntro() {
    RegisterScenes();
    GameSettings::LastPageName = "PageMain";
    engine.SetScreenSize(GetParam().width, GetParam().height);
    if (!engine.LoadSceneNow("IntroScene_a")) return false;
    auto* later = engine.FindObjectOfType<LaterWork>();
    for (int i = 0; i < 60 && (i == 0 || (later && !later->batches.empty())); ++i)
      engine.Frame(1.0 / 30.0);
    return !later || later->batches.empty();
  }
};

TEST_P(MenuLayout, EveryLevelHasOneBalloonInViewOnItsPageInTheTablesOrder) {
  ASSERT_TRUE(OpenIntro());
  const Rect view = Camera::main()->ViewRect();

  std::vector<std::string> opened;
  for (BallonsPage* page : engine.FindObjectsOfType<BallonsPage>()) {
    SCOPED_TRACE(page->PageName);
    EXPECT_EQ(page->gameObject().name, page->PageName);
    // Where the page stands when it is shown.
    const Vec3 shift = Vec3{} - page->transform().position();
    std::vector<Rect> taken;
    bool back = false;
    for (BallonMenu* b : page->gameObject().GetComponentsInChildren<BallonMenu>()) {
      SCOPED_TRACE(b->gameObject().name);
      const Rect drawn = Drawn(b->gameObject(), shift);
      EXPECT_TRUE(Inside(drawn, view)) << "out of view";
      Rect hit = b->_collider2D ? b->_collider2D->bounds() : Rect{};
      hit.x += shift.x;
      hit.y += shift.y;
      EXPECT_GE(hit.height, 0.6f) << "a big target for a small finger";
      for (const Rect& other : taken) EXPECT_FALSE(Overlap(hit, other)) << "overlaps a neighbour";
      taken.push_back(hit);
      // Its picture stays on the balloon.
      if (b->Title) {
        EXPECT_TRUE(Inside(Drawn(b->Title->gameObject(), shift), drawn));
      }
      if (b->PopPage) {
        EXPECT_TRUE(engine.FindByPath(b->SceneName)) << "leads to page " << b->SceneName;
        back = back || b->gameObject().name == "Back";
      } else {
        // The letter and word games are counted by menu_words_test.
        if (page->PageName != "PageLetters") opened.push_back(b->SceneName);
        EXPECT_TRUE(Engine::HasScene(b->SceneName + "_a")) << b->SceneName;
        EXPECT_TRUE(b->UseSceneLoader);
      }
    }
    EXPECT_EQ(back, page->PageName != "PageMain") << "a way back on every page but the first";
  }
  // One balloon per playable level, page by page, easiest (first in the table) first.
  std::map<LevelFamily, std::vector<std::string>> byFamily, expected;
  for (const std::string& name : opened) {
    for (const LevelRow* level : Playable())
      if (EnumName(level->type) == name) byFamily[level->family].push_back(name);
  }
  for (const LevelRow* level : Playable()) expected[level->family].push_back(EnumName(level->type));
  EXPECT_EQ(byFamily, expected);
  EXPECT_EQ(opened.size(), Playable().size());

  // The settings panel, opened, fits too.
  GameObject* panel = engine.FindByPath("SettingsPanel");
  ASSERT_NE(panel, nullptr);
  panel->SetActive(true);
  engine.Frame(1.0 / 30.0);
  for (const char* part :
       {"Card", "Close", "MusicSlider", "EffectsSlider", "Decomposition", "EqualAdditions",
        "DivisionUS", "DivisionFR", "NumeralsWestern", "NumeralsEastern"}) {
    GameObject* o = engine.FindByPath(std::string("SettingsPanel/") + part);
    ASSERT_NE(o, nullptr) << part;
    EXPECT_TRUE(Inside(Drawn(*o), view)) << part << " out of view";
  }
}

// The rows of a sprite's texture that carry ink, in world units, and the ink's sideways extent
// on the lowest and the highest of them. The bottom and the top are where the coverage of the
// column through the middle of that row crosses one half, read between texel centres: the edge
// is found to a fraction of a texel at any resolution.
struct Ink {
  float bottom = 0, top = 0;
  float bottomLeft = 0, bottomRight = 0, topLeft = 0, topRight = 0;
};
Ink InkOf(const SpriteRenderer& r) {
  const Texture& t = *r.sprite->texture;
  const Rect b = r.bounds();
  const float px = b.width / static_cast<float>(t.width()), py = b.height / t.height();
  Ink ink;
  int low = -1, high = -1;
  for (int y = 0; y < t.height(); ++y)
    for (int x = 0; x < t.width(); ++x)
      if (t.GetPixel(x, y).a > 0.5f) {
        if (low < 0) low = y;
        high = y;
      }
  auto extent = [&](int y, float& left, float& right) {
    int x0 = t.width(), x1 = -1;
    for (int x = 0; x < t.width(); ++x)
      if (t.GetPixel(x, y).a > 0.5f) x0 = std::min(x0, x), x1 = std::max(x1, x);
    left = b.x + x0 * px;
    right = b.x + (x1 + 1) * px;
  };
  if (low < 0) return ink;
  extent(low, ink.bottomLeft, ink.bottomRight);
  extent(high, ink.topLeft, ink.topRight);
  auto column = [&](float left, float right) {
    return std::clamp(static_cast<int>(((left + right) / 2 - b.x) / px), 0, t.width() - 1);
  };
  // Where the coverage crosses one half between the centres of the texels `in` (above it) and
  // `out` (outside), in texels from the bottom.
  auto crossing = [&](int x, int in, int out) {
    const float a = t.GetPixel(x, in).a,
                o = out >= 0 && out < t.height() ? t.GetPixel(x, out).a : 0;
    const float f = a > o ? (a - 0.5f) / (a - o) : 0.5f;  // from `in` towards `out`
    return static_cast<float>(in) + 0.5f + static_cast<float>(out - in) * f;
  };
  const int xb = column(ink.bottomLeft, ink.bottomRight);
  int y = 0;
  while (y < t.height() - 1 && t.GetPixel(xb, y).a <= 0.5f) ++y;
  ink.bottom = b.y + crossing(xb, y, y - 1) * py;
  const int xt = column(ink.topLeft, ink.topRight);
  y = t.height() - 1;
  while (y > 0 && t.GetPixel(xt, y).a <= 0.5f) --y;
  ink.top = b.y + crossing(xt, y, y + 1) * py;
  return ink;
}

// Every balloon's string starts inside its knot, whatever size the page gives the balloon.
TEST_P(MenuLayout, EveryStringIsTiedToItsBalloonsKnot) {
  ASSERT_TRUE(OpenIntro());
  std::set<int> sizes;
  for (BallonMenu* b : engine.FindObjectsOfType<BallonMenu>()) {
    SCOPED_TRACE(b->gameObject().Path());
    ASSERT_TRUE(b->Baloon);
    const auto* body = b->Baloon->Find("Body")->gameObject().GetComponent<SpriteRenderer>();
    const auto* line = b->Baloon->Find("String")->gameObject().GetComponent<SpriteRenderer>();
    ASSERT_TRUE(body && line && body->sprite && line->sprite);
    EXPECT_LT(line->ComputeSortKey(), body->ComputeSortKey()) << "the string hides behind";
    const Ink knot = InkOf(*body), tied = InkOf(*line);
    const float knotHeight = (body->bounds().height) * 16 / 240;
    // Its first texels lie inside the knot's lowest part: no gap, no end poking out.
    EXPECT_GT(tied.top, knot.bottom + 0.3f * knotHeight);
    EXPECT_LT(tied.top, knot.bottom + knotHeight);
    EXPECT_LT(tied.bottom, knot.bottom) << "it hangs below";
    EXPECT_GE(tied.topLeft, knot.bottomLeft);
    EXPECT_LE(tied.topRight, knot.bottomRight);
    sizes.insert(static_cast<int>(body->bounds().width * 100));
  }
  EXPECT_GE(sizes.size(), 2u) << "balloons of several sizes";
}

// The pictures of every page and of the settings panel, made after the first frame, come out
// at the size they are shown: the panel's examples fit their cards, and their glyphs carry
// about as many texels as the screen shows pixels (a little more, as the menu's art does).
TEST_P(MenuLayout, PicturesAreMadeAtTheSizeTheyAreShown) {
  ASSERT_TRUE(OpenIntro());
  GameObject* panel = engine.FindByPath("SettingsPanel");
  ASSERT_NE(panel, nullptr);
  panel->SetActive(true);
  engine.Frame(1.0 / 30.0);

  for (const char* option : {"Decomposition", "EqualAdditions", "DivisionUS", "DivisionFR",
                             "NumeralsWestern", "NumeralsEastern"}) {
    SCOPED_TRACE(option);
    GameObject* card = engine.FindByPath(std::string("SettingsPanel/") + option);
    ASSERT_NE(card, nullptr);
    const Rect box = card->GetComponent<SpriteRenderer>()->bounds();
    GameObject* example = engine.FindByPath(std::string("SettingsPanel/") + option + "/Example");
    ASSERT_NE(example, nullptr);
    const Rect drawn = Drawn(*example);
    EXPECT_TRUE(Inside(drawn, box)) << "spills out of its card";
    EXPECT_GT(std::max(drawn.width / box.width, drawn.height / box.height), 0.5f) << "too small";
  }

  const float pixelsPerUnit =
      static_cast<float>(engine.screenHeight()) / (2 * Camera::main()->orthographicSize);
  int glyphs = 0;
  for (SpriteRenderer* r : engine.FindObjectsOfType<SpriteRenderer>()) {
    const std::string& name = r->gameObject().name;
    if ((name != "Text" && name != "Pictures") || !r->sprite) continue;
    SCOPED_TRACE(r->gameObject().Path());
    const float density =
        static_cast<float>(r->sprite->texture->height()) / (r->bounds().height * pixelsPerUnit);
    EXPECT_GT(density, 1.0f) << "blurred";
    // (The tiniest glyphs, a pencil on a narrow screen, keep a floor of a few texels.)
    EXPECT_LT(density, 2.0f) << "made larger than it is shown";
    ++glyphs;
  }
  EXPECT_GT(glyphs, 20);
}

INSTANTIATE_TEST_SUITE_P(Screens, MenuLayout,
                         ::testing::Values(Screen{1024, 768}, Screen{1280, 720}, Screen{1520, 720},
                                           Screen{720, 1280}),
                         [](const auto& p) {
                           return std::to_string(p.param.width) + "x" +
                                  std::to_string(p.param.height);
                         });

// From the intro scene to a level through balloon taps alone, and home again.
class ThroughTheMenu : public ::testing::TestWithParam<const LevelRow*> {
 protected:
  Engine engine;
  std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("sprout-menu-" + std::to_string(::getpid()));
  void SetUp() override {
    RegisterScenes();
    SetPrefsDirectory(dir);
    Audio().Reset();
    Random::InitState(3);
    GameSettings::LastPageName = "PageMain";
    engine.SetScreenSize(1280, 720);
    ASSERT_TRUE(engine.LoadSceneNow("IntroScene_a"));
    for (int i = 0; i < 5; ++i) engine.Frame(1.0 / 30.0);
    Log::TakeRecent();
  }
  void TearDown() override {
    GameSettings::LastPageName = "PageMain";
    SetPrefsDirectory({});
    std::filesystem::remove_all(dir);
  }
};

TEST_P(ThroughTheMenu, BalloonTapsOpenTheLevelAndHomeBringsBackItsPage) {
  const std::string name = EnumName(GetParam()->type);
  MenuPlayer player(engine, [this] { engine.Frame(1.0 / 30.0); });
  ASSERT_TRUE(player.Open(name)) << player.report().reason;
  EXPECT_EQ(engine.activeSceneName(), name + "_a");
  // Numbers, then the family, then the level.
  EXPECT_EQ(player.report().presses, 3);
  const std::string page = GameSettings::LastPageName;
  EXPECT_NE(page, "PageMain");

  testing::Finger finger(engine);
  GameObject* home = engine.FindByPath("Home");
  ASSERT_NE(home, nullptr);
  finger.Tap(home->transform().position(), 0, 4);
  ASSERT_EQ(engine.activeSceneName(), "IntroScene_a");
  finger.Frames(2);
  GameObject* shown = engine.FindByPath(page);
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->transform().position(), Vec3(0, 0, 0)) << "the page the child left from";
  EXPECT_EQ(engine.FindByPath("PageMain")->transform().position(), Vec3(0, 10, 0));
  // Nothing logged but the numbers a written multiplication board reports when it starts.
  std::vector<std::string> logged = Log::TakeRecent();
  std::erase_if(logged, [](const std::string& line) {
    return !line.empty() && line.find_first_not_of("-0123456789.") == std::string::npos;
  });
  EXPECT_EQ(logged, std::vector<std::string>{});

  // From there the next balloon is one tap away.
  MenuPlayer again(engine, [this] { engine.Frame(1.0 / 30.0); });
  ASSERT_TRUE(again.Open(name)) << again.report().reason;
  EXPECT_EQ(again.report().presses, 1);
}

class DoubleTapHome : public ThroughTheMenu {};

TEST_F(DoubleTapHome, TheSecondTapNeverActsOnTheMenuItBroughtIn) {
  // A quick child taps the house twice; the menu's back balloon lies where the house was. The
  // second tap goes down as the first is lifted, or up to a third of a second later: on the
  // board still, in the frame that brings the menu in, or on the menu just shown.
  for (int gap : {0, 1, 2, 4, 7, 10}) {
    SCOPED_TRACE("gap " + std::to_string(gap));
    MenuPlayer player(engine, [this] { engine.Frame(1.0 / 30.0); });
    ASSERT_TRUE(player.Open("Add_level1")) << player.report().reason;
    const std::string page = GameSettings::LastPageName;
    testing::Finger finger(engine);
    const Vec3 house = engine.FindByPath("Home")->transform().position();
    finger.Tap(house, 0, gap);
    finger.Tap(house, 0, 40);
    ASSERT_EQ(engine.activeSceneName(), "IntroScene_a");
    EXPECT_EQ(GameSettings::LastPageName, page);
    GameObject* shown = engine.FindByPath(page);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->transform().position(), Vec3(0, 0, 0)) << "the page the child left from";
  }
}

TEST_F(DoubleTapHome, ATapOnTheMenuAMomentLaterActs) {
  MenuPlayer player(engine, [this] { engine.Frame(1.0 / 30.0); });
  ASSERT_TRUE(player.Open("Add_level1")) << player.report().reason;
  const std::string page = GameSettings::LastPageName;
  testing::Finger finger(engine);
  const Vec3 house = engine.FindByPath("Home")->transform().position();
  finger.Tap(house, 0, 20);  // two thirds of a second: a new tap, on the back balloon
  finger.Tap(house, 0, 90);
  ASSERT_EQ(engine.activeSceneName(), "IntroScene_a");
  EXPECT_NE(GameSettings::LastPageName, page) << "the back balloon took the child a page back";
}

INSTANTIATE_TEST_SUITE_P(Levels, ThroughTheMenu, ::testing::ValuesIn(Playable()),
                         [](const auto& p) { return EnumName(p.param->type); });

// The menu player asked again the moment the house is pressed, from every kind of scene: the
// menu may still be on its way (a press two frames from the load), built but not started, or
// resting. Under AddressSanitizer this also proves the player keeps nothing of a scene that
// went away.
TEST_F(ThroughTheMenu, OpensOneSceneAfterAnotherRightAfterTheHouse) {
  const struct {
    const char* scene;
    int framesAfterHouse;  // frames run after the house's press, before the next open
  } steps[] = {{"Add_level1", 1},    {"Sub_level1", 2},  {"WordGuess", 3},
               {"LetterTracing", 0}, {"Mult_Level4", 2}, {"EnglishWordCompose", 30},
               {"Add_level1", 2}};
  testing::Finger finger(engine);
  for (const auto& step : steps) {
    SCOPED_TRACE(step.scene);
    MenuPlayer player(engine, [this] { engine.Frame(1.0 / 30.0); });
    ASSERT_TRUE(player.Open(step.scene)) << player.report().reason;
    EXPECT_EQ(engine.activeSceneName(), std::string(step.scene) + "_a");
    GameObject* home = engine.FindByPath("Home");
    ASSERT_NE(home, nullptr);
    finger.Tap(home->transform().position(), 0, step.framesAfterHouse);
  }
}

// A child's balloon is already opening its scene when the player is asked for another: the
// menu goes away under the player, which says so instead of reading what went with it.
TEST_F(ThroughTheMenu, ABalloonAlreadyOpeningItsSceneEndsThePlayerWithAReason) {
  MenuPlayer first(engine, [this] { engine.Frame(1.0 / 30.0); });
  ASSERT_TRUE(first.Open("Add_level1")) << first.report().reason;
  testing::Finger finger(engine);
  finger.Tap(engine.FindByPath("Home")->transform().position(), 0, 4);
  GameObject* balloon = engine.FindByPath("PageAddition/Add_level2");
  ASSERT_NE(balloon, nullptr);
  finger.Tap(balloon->transform().position(), 0, 1);
  MenuPlayer second(engine, [this] { engine.Frame(1.0 / 30.0); });
  EXPECT_FALSE(second.Open("Sub_level1"));
  EXPECT_NE(second.report().reason.find("went away"), std::string::npos) << second.report().reason;
  EXPECT_EQ(engine.activeSceneName(), "Add_level2_a") << "the child's balloon opened its scene";
}

TEST(SettingsPanel, TheGearOpensItTheCrossClosesItAndMeanwhileTheMenuRests) {
  RegisterScenes();
  GameSettings::LastPageName = "PageMain";
  Engine engine;
  engine.SetScreenSize(1024, 768);
  ASSERT_TRUE(engine.LoadSceneNow("IntroScene_a"));
  testing::Finger finger(engine);
  finger.Frames(2);
  GameObject* panel = engine.FindByPath("SettingsPanel");
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->activeSelf());
  finger.Tap(engine.FindByPath("PageMain/SettingsButton")->transform().position());
  EXPECT_TRUE(panel->activeSelf());

  // The numbers balloon under the open panel does not take the tap.
  finger.Tap(engine.FindByPath("PageMain/ToPageNumbers")->transform().position());
  finger.Frames(10);
  EXPECT_FALSE(engine.FindObjectOfType<BallonsPage>()->isPopping);
  EXPECT_EQ(engine.FindByPath("PageMain")->transform().position(), Vec3(0, 0, 0));

  finger.Tap(engine.FindByPath("SettingsPanel/Close")->transform().position());
  EXPECT_FALSE(panel->activeSelf());
  finger.Tap(engine.FindByPath("PageMain/ToPageNumbers")->transform().position());
  EXPECT_TRUE(engine.FindObjectOfType<BallonsPage>()->isPopping) << "the menu answers again";
}

TEST(MenuPlayerFailures, SaysWhyItCannotOpenAScene) {
  RegisterScenes();
  GameSettings::LastPageName = "PageMain";
  Engine engine;
  engine.SetScreenSize(1280, 720);
  ASSERT_TRUE(engine.LoadSceneNow("IntroScene_a"));
  engine.Frame(1.0 / 30.0);
  MenuPlayer unknown(engine, [&] { engine.Frame(1.0 / 30.0); });
  EXPECT_FALSE(unknown.Open("Mult_Level8"));
  EXPECT_EQ(unknown.report().reason, "no balloon opens Mult_Level8");
  // The panel open over the menu: the balloon cannot be reached by a finger.
  engine.FindByPath("SettingsPanel")->SetActive(true);
  MenuPlayer covered(engine, [&] { engine.Frame(1.0 / 30.0); });
  EXPECT_FALSE(covered.Open("Add_level1"));
  EXPECT_NE(covered.report().reason.find("is covered by SettingsPanel/Veil"), std::string::npos)
      << covered.report().reason;
  ASSERT_TRUE(engine.LoadSceneNow("Add_level1_a"));
  engine.Frame(1.0 / 30.0);
  MenuPlayer board(engine, [&] { engine.Frame(1.0 / 30.0); });
  EXPECT_FALSE(board.Open("Add_level1"));
  EXPECT_EQ(board.report().reason, "the scene has no menu");
}

}  // namespace
}  // namespace sprout
