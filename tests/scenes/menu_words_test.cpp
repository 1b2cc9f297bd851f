// The letters and words page of the intro menu: a balloon for each letter and word game whose
// scene exists (the page, and the balloon leading to it, only when there is one), each handing
// its letter case and word list to its game, every one reached by balloon taps alone.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "autoplay/menu_player.h"
#include "platform/audio.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/random.h"
#include "platform/sprite_renderer.h"
#include "scenes/scene_catalog.h"
#include "shell/ballon.h"
#include "shell/ballons_page.h"
#include "shell/game_settings.h"

namespace sprout {
namespace {

constexpr const char* kGames[] = {"LetterTracing", "NumberTracing",      "WordTracing",
                                  "WordCompose",   "EnglishWordCompose", "WordGuess",
                                  "LetterGuess",   "NumberGuess"};

// A stand-in for a game scene that is not part of this build: a camera and nothing else.
void BuildStandIn(Engine& e) {
  AddSceneCamera(e);
}

// Stand-ins for the games that have no scene in this build.
void RegisterEveryGame() {
  for (const char* g : kGames)
    if (!Engine::HasScene(std::string(g) + "_a"))
      Engine::RegisterScene(std::string(g) + "_a", BuildStandIn);
}

using Choice = std::tuple<std::string, int, int>;  // scene, settingVal1, settingVal2

class LettersMenu : public ::testing::Test {
 protected:
  Engine engine;
  void SetUp() override {
    RegisterScenes();
    Audio().Reset();
    Random::InitState(5);
    engine.SetScreenSize(1280, 720);
  }
  void TearDown() override {
    GameSettings::LastPageName = "PageMain";
    GameSettings::settingVal1 = GameSettings::settingVal2 = 0;
  }
  void OpenIntro() {
    GameSettings::LastPageName = "PageMain";
    ASSERT_TRUE(engine.LoadSceneNow("IntroScene_a"));
    for (int i = 0; i < 3; ++i) engine.Frame(1.0 / 30.0);
  }
  // The scene balloons of the letters page, in page order; none without the page.
  std::vector<Choice> Balloons() {
    std::vector<Choice> out;
    GameObject* page = engine.FindByPath("PageLetters");
    if (!page) return out;
    for (BallonMenu* b : page->GetComponentsInChildren<BallonMenu>()) {
      if (b->PopPage) {
        EXPECT_EQ(b->SceneName, "PageMain") << "its only page balloon goes back";
        continue;
      }
      EXPECT_TRUE(b->UseSceneLoader);
      EXPECT_TRUE(b->Title &&
                  !b->Title->gameObject().GetComponentsInChildren<SpriteRenderer>().empty())
          << b->gameObject().name << " has a picture";
      out.emplace_back(b->SceneName, b->settingVal1, b->settingVal2);
    }
    return out;
  }
  static std::set<std::string> Registered() {
    std::set<std::string> out;
    for (const char* g : kGames)
      if (Engine::HasScene(std::string(g) + "_a")) out.insert(g);
    return out;
  }
  static std::set<std::string> Scenes(const std::vector<Choice>& balloons) {
    std::set<std::string> out;
    for (const auto& b : balloons) out.insert(std::get<0>(b));
    return out;
  }
};

TEST_F(LettersMenu, ABalloonForEveryGameWhoseSceneExistsAndThePageOnlyWithOne) {
  // As the build stands: the games that have scenes, and nothing for the others.
  OpenIntro();
  const std::set<std::string> before = Registered();
  EXPECT_EQ(Scenes(Balloons()), before);
  EXPECT_EQ(engine.FindByPath("PageLetters") != nullptr, !before.empty());
  EXPECT_EQ(engine.FindByPath("PageMain/ToPageLetters") != nullptr, !before.empty());

  // One more game: its balloons join the page.
  if (!before.count("NumberGuess")) Engine::RegisterScene("NumberGuess_a", BuildStandIn);
  OpenIntro();
  std::set<std::string> now = before;
  now.insert("NumberGuess");
  EXPECT_EQ(Scenes(Balloons()), now);
  ASSERT_NE(engine.FindByPath("PageMain/ToPageLetters"), nullptr);

  // Every game: writing, spelling, guessing, each case and list the games offer.
  RegisterEveryGame();
  OpenIntro();
  const std::vector<Choice> expected = {
      {"LetterTracing", 0, 0}, {"LetterTracing", 1, 0},      {"NumberTracing", 0, 0},
      {"WordTracing", 0, 0},   {"WordTracing", 2, 0},        {"WordTracing", 0, 1},
      {"WordCompose", 0, 0},   {"EnglishWordCompose", 0, 0}, {"EnglishWordCompose", 0, 1},
      {"WordGuess", 0, 0},     {"LetterGuess", 0, 0},        {"LetterGuess", 1, 0},
      {"NumberGuess", 0, 0}};
  EXPECT_EQ(Balloons(), expected);
}

TEST_F(LettersMenu, EachBalloonIsReachedByTapsAndHandsOverItsCaseAndList) {
  RegisterEveryGame();
  OpenIntro();
  const std::vector<Choice> balloons = Balloons();
  ASSERT_EQ(balloons.size(), 13u);
  for (const auto& [scene, v1, v2] : balloons) {
    SCOPED_TRACE(scene + " " + std::to_string(v1) + " " + std::to_string(v2));
    OpenIntro();
    GameSettings::settingVal1 = GameSettings::settingVal2 = -1;
    MenuPlayer player(engine, [this] { engine.Frame(1.0 / 30.0); });
    ASSERT_TRUE(player.Open(scene, v1, v2)) << player.report().reason;
    EXPECT_EQ(engine.activeSceneName(), scene + "_a");
    EXPECT_EQ(player.report().presses, 2) << "the letters balloon, then the game's";
    EXPECT_EQ(GameSettings::settingVal1, v1);
    EXPECT_EQ(GameSettings::settingVal2, v2);
    EXPECT_EQ(GameSettings::LastPageName, "PageLetters");
  }
  // By its name alone (the console's solve SCENE), a game opens through its first balloon.
  OpenIntro();
  MenuPlayer byName(engine, [this] { engine.Frame(1.0 / 30.0); });
  ASSERT_TRUE(byName.Open("LetterGuess")) << byName.report().reason;
  EXPECT_EQ(GameSettings::settingVal1, 0);
  OpenIntro();
  MenuPlayer missing(engine, [this] { engine.Frame(1.0 / 30.0); });
  EXPECT_FALSE(missing.Open("LetterGuess", 2, 0));
  EXPECT_EQ(missing.report().reason, "no balloon opens LetterGuess with 2 0");
}

}  // namespace
}  // namespace sprout
