// The game's step as a backend calls it once a frame.
#include "app/game_frames.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/settings_store.h"

namespace sprout {
namespace {

namespace fs = std::filesystem;

class GameFramesTest : public ::testing::Test {
 protected:
  // The first scene is loaded before the log is cleared, so each test reads only what was logged
  // after its own start.
  void SetUp() override {
    Engine::RegisterScene("FramesFirst_a", [](Engine& e) { e.CreateObject("First"); });
    Engine::RegisterScene("FramesSecond_a", [](Engine& e) { e.CreateObject("Second"); });
    engine.LoadSceneNow("FramesFirst_a");
    Log::Clear();
  }
  // The scenes the log says were first shown, in order.
  static std::vector<std::string> ShownScenes() {
    // "... first frame of NAME shown at SECONDS.MICROS", the clock with six decimals.
    static const std::string kFirst = "first frame of ", kAt = " shown at ";
    std::vector<std::string> out;
    for (const std::string& l : Log::All()) {
      const std::size_t from = l.find(kFirst), at = l.find(kAt);
      if (from == std::string::npos || at == std::string::npos) continue;
      const std::string stamp = l.substr(at + kAt.size());
      // The stamp must be digits, a dot and six decimals: in "12.345678" the dot is at 2 and the
      // size is 9, and 9 - 2 = 7 counts the dot with its decimals. Lines of another form are
      // passed over, so a changed clock format shows up as a missing scene.
      const std::size_t dot = stamp.find('.');
      const bool digits = stamp.find_first_not_of("0123456789.") == std::string::npos;
      if (!digits || dot == 0 || dot == std::string::npos || stamp.size() - dot != 7) continue;
      // The name lies between the two phrases: its length is the distance between their starts
      // less the length of the first.
      out.push_back(l.substr(from + kFirst.size(), at - from - kFirst.size()));
    }
    return out;
  }
  Engine engine;
};

TEST_F(GameFramesTest, EachStepIsOneFrameOfItsTimeUntilTheGameQuits) {
  GameFrames frames(engine, false);
  EXPECT_TRUE(frames.Step(0.02));
  EXPECT_TRUE(frames.Step(0.05));
  EXPECT_EQ(engine.frameCount(), 2u);
  EXPECT_NEAR(engine.time(), 0.07, 1e-9);
  engine.Quit();
  // Quit does not cut a frame short: the next Step runs in full and reports the end by returning
  // false.
  EXPECT_FALSE(frames.Step(0.02));
  EXPECT_EQ(engine.frameCount(), 3u);  // the quitting frame still ran
}

TEST_F(GameFramesTest, EachSceneIsNotedOnceInTheFrameThatFirstShowsIt) {
  GameFrames frames(engine, true);
  frames.Step(0.03);
  EXPECT_EQ(ShownScenes(), std::vector<std::string>{"FramesFirst_a"});
  // The load completes at the end of the frame: that frame still showed the first scene.
  engine.LoadScene("FramesSecond_a");
  frames.Step(0.03);
  EXPECT_EQ(ShownScenes(), std::vector<std::string>{"FramesFirst_a"});
  // Only this frame begins with the second scene in place, so its note is due now.
  frames.Step(0.03);
  const std::vector<std::string> both{"FramesFirst_a", "FramesSecond_a"};
  EXPECT_EQ(ShownScenes(), both);
  engine.LoadScene("FramesFirst_a");
  // One frame completes the load and the later ones show the first scene again, which must add no
  // second note.
  for (int i = 0; i < 3; ++i) frames.Step(0.03);
  EXPECT_EQ(ShownScenes(), both);
}

TEST_F(GameFramesTest, HeadlessFramesNoteNothing) {
  GameFrames frames(engine, false);
  engine.LoadScene("FramesSecond_a");
  for (int i = 0; i < 3; ++i) frames.Step(0.03);
  EXPECT_TRUE(ShownScenes().empty());
}

TEST_F(GameFramesTest, ChangedSettingsAreWrittenAtTheEndOfTheFrame) {
  // The process id keeps test runs going on at the same time out of each other's folder.
  const fs::path dir = fs::path(::testing::TempDir()) / ("game-frames-" + std::to_string(getpid()));
  fs::remove_all(dir);
  // The shared store must point at the test's folder before the value is set, so that the frame
  // writes there.
  SetPrefsDirectory(dir);
  GameFrames frames(engine, false);
  Prefs().SetInt("DivisionStyle", 1);
  frames.Step(0.03);
  EXPECT_FALSE(Prefs().dirty());
  // A second store opened on the folder has to get the value from disk. The fallback 0 differs
  // from the 1 stored, so a missing write cannot pass.
  SettingsStore reread = SettingsStore::Open(dir);
  EXPECT_EQ(reread.GetInt("DivisionStyle", 0), 1);
  // Prefs() is shared by the whole process, so it is turned away from this folder before the
  // folder is deleted.
  SetPrefsDirectory({});
  fs::remove_all(dir);
}

}  // namespace
}  // namespace sprout
