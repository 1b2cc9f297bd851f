// How far a child has come: finished exercises counted per scene (and per letter case and word
// list), kept in the settings file, and shown as stars on the menu's balloons.
#include "shell/progress.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "autoplay/scene_fixture.h"
#include "platform/settings_store.h"
#include "platform/transform.h"
#include "shell/game_settings.h"

namespace sprout {
namespace {

TEST(Progress, StarsComeAtThreeTenAndTwentyFiveFinished) {
  const struct {
    int finished, stars;
  } cases[] = {{0, 0}, {2, 0}, {3, 1}, {9, 1}, {10, 2}, {24, 2}, {25, 3}, {400, 3}, {-5, 0}};
  for (const auto& c : cases) EXPECT_EQ(Progress::Stars(c.finished), c.stars) << c.finished;
}

TEST(Progress, KeysNameTheSceneAndTheModeValues) {
  const struct {
    const char* scene;
    int v1, v2;
    const char* key;
  } cases[] = {{"Add_level1_a", 0, 0, "progress.Add_level1"},
               {"Add_level1", 0, 0, "progress.Add_level1"},
               {"Div_Level4_2_a", 0, 0, "progress.Div_Level4"},  // the French layout counts alike
               {"LetterTracing_a", 1, 0, "progress.LetterTracing.1.0"},
               {"EnglishWordCompose", 0, 1, "progress.EnglishWordCompose.0.1"}};
  for (const auto& c : cases) EXPECT_EQ(Progress::Key(c.scene, c.v1, c.v2), c.key) << c.scene;
}

// A count as large as the file can hold stays there: one more never wraps round to none.
TEST(Progress, ACountAtItsLargestStaysThere) {
  const auto dir = std::filesystem::temp_directory_path() / "sprout-progress-largest";
  std::filesystem::create_directories(dir);
  const struct {
    const char* stored;
    int finished;
  } cases[] = {{"2147483647", 2147483647}, {"2147483646", 2147483647}, {"-5", 1}, {"24", 25}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    std::ofstream(dir / "settings.txt")
        << "# sprout settings 1\nprogress.Add_level1 int " << c.stored << "\n";
    SetPrefsDirectory(dir);
    Progress::AddFinished("progress.Add_level1");
    EXPECT_EQ(Progress::Finished("progress.Add_level1"), c.finished);
    EXPECT_EQ(SettingsStore::Open(dir).GetInt("progress.Add_level1"), c.finished);
  }
  SetPrefsDirectory({});
  std::filesystem::remove_all(dir);
}

class ProgressInPlay : public testing::SceneTest {
 protected:
  // Plays `exercises` of `scene` opened with the mode values `v1`, `v2` to the end by touch.
  void Play(const std::string& scene, int exercises, int v1 = 0, int v2 = 0) {
    GameSettings::settingVal1 = v1;
    GameSettings::settingVal2 = v2;
    Load(scene, 5);
    auto player = Player({.seed = 3, .framesPerExercise = testing::ExerciseFrames(engine)});
    ASSERT_TRUE(player->Solve(exercises)) << player->report().reason;
  }
  // The stars on the balloon at `path` of the intro scene.
  int StarsOn(const std::string& path) {
    GameObject* balloon = engine.FindByPath(path);
    if (!balloon) return -1;
    Transform* row = balloon->transform().Find("Baloon");
    row = row ? row->Find("Stars") : nullptr;
    return row ? static_cast<int>(row->childCount()) : 0;
  }
};

TEST_F(ProgressInPlay, FinishedBoardsAreCountedKeptAndShownAsStars) {
  Play("Add_level1_a", 3);
  EXPECT_EQ(Progress::Finished("progress.Add_level1"), 3);
  // Written to the settings file at once: another opening of it reads them.
  EXPECT_EQ(SettingsStore::Open(prefs_).GetInt("progress.Add_level1"), 3);

  GameSettings::LastPageName = "PageAddition";
  Load("IntroScene_a", 5);
  EXPECT_EQ(StarsOn("PageAddition/Add_level1"), 1);
  EXPECT_EQ(StarsOn("PageAddition/Add_level2"), 0);
}

TEST_F(ProgressInPlay, TracingSpellingAndGuessingCountUnderTheirOwnKeys) {
  Play("LetterTracing_a", 1, 1, 0);
  EXPECT_EQ(Progress::Finished("progress.LetterTracing.1.0"), 1);
  EXPECT_EQ(Progress::Finished("progress.LetterTracing"), 0);
  Play("WordCompose_a", 1);
  EXPECT_EQ(Progress::Finished("progress.WordCompose"), 1);
  Play("WordGuess_a", 2);
  EXPECT_EQ(Progress::Finished("progress.WordGuess"), 2);
}

}  // namespace
}  // namespace sprout
