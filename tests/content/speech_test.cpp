/*
 * Checks a speech cache that turns texts into clips, keeps them in memory and stores them as files
 * in a folder. A second Speech on the same folder plays the part of the program's next run.
 * synthesised() tells clips that were really made from those that were read back, and the log
 * shows that a failure is reported once rather than for every word.
 */
#include "content/speech.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/log.h"

namespace sprout {
namespace {

namespace fs = std::filesystem;

// Counting takes the lines out of the log, so a second call sees only those logged since the
// first.
int SpeechLines() {
  auto lines = Log::TakeRecent();
  return static_cast<int>(std::count_if(lines.begin(), lines.end(), [](const std::string& l) {
    return l.find("speech:") != std::string::npos;
  }));
}

// A speech cache in a folder of its own, removed afterwards.
class SpeechTest : public ::testing::Test {
 protected:
  // The process id and the test's name keep tests apart. The folder is only named here, not
  // created, which lets a test check whether Speech makes it.
  fs::path folder =
      fs::temp_directory_path() / ("sprout-speech-" + std::to_string(::getpid()) + "-" +
                                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
  void SetUp() override { Log::TakeRecent(); }
  void TearDown() override { fs::remove_all(folder); }
};

TEST_F(SpeechTest, MakesAClipOnceAndReadsItBackFromTheFolder) {
  Speech first(folder.string());
  auto clip = first.Say("cat");
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->name, "cat");
  EXPECT_EQ(clip->channels(), 1);
  // A short word, its silence trimmed.
  EXPECT_GT(clip->length(), 0.15f);
  EXPECT_LT(clip->length(), 1.5f);
  EXPECT_EQ(first.synthesised(), 1);
  EXPECT_TRUE(fs::is_regular_file(first.FileFor("cat")));
  EXPECT_EQ(first.Say("cat"), clip);  // kept in memory
  EXPECT_EQ(first.synthesised(), 1);

  Speech later(folder.string());  // the next run of the program
  EXPECT_TRUE(later.Ready("cat"));
  EXPECT_FALSE(later.Ready("dog"));
  auto again = later.Say("cat");
  ASSERT_TRUE(again);
  // Zero shows that the clip came from the file, since this object has made nothing itself.
  EXPECT_EQ(later.synthesised(), 0);
  ASSERT_EQ(again->frames(), clip->frames());
  EXPECT_EQ(again->sampleRate(), clip->sampleRate());
  // Checking every 97th sample is enough to notice a wrong clip. The tolerance, about two steps of
  // 16-bit sound, leaves room for rounding in the file.
  for (int i = 0; i < clip->frames(); i += 97)
    EXPECT_NEAR(again->samples()[static_cast<std::size_t>(i)],
                clip->samples()[static_cast<std::size_t>(i)], 1.0f / 16000);
  EXPECT_EQ(SpeechLines(), 0);
}

TEST_F(SpeechTest, EachVoiceAndTextHasItsOwnFile) {
  Speech normal(folder.string());
  SpeechVoice slow;
  slow.rate = 100;
  Speech slower(folder.string(), slow);
  EXPECT_NE(normal.FileFor("cat"), slower.FileFor("cat"));
  // Texts that would make the same plain name are told apart.
  EXPECT_NE(normal.FileFor("x-ray"), normal.FileFor("x ray"));
  EXPECT_NE(normal.FileFor("Cat"), normal.FileFor("cat"));
  // The search covers the whole returned path, so the temporary folder's own path must be free of
  // spaces too.
  EXPECT_EQ(normal.FileFor("x-ray").find(' '), std::string::npos);
}

TEST_F(SpeechTest, AMissingVoiceIsSilentAndSaidOnce) {
  SpeechVoice none;
  none.name = "zz-no-such-voice";
  Speech mute(folder.string(), none);
  EXPECT_FALSE(mute.Say("cat"));
  EXPECT_FALSE(mute.Say("dog"));
  EXPECT_FALSE(mute.Say("cat"));
  EXPECT_TRUE(mute.unavailable());
  EXPECT_EQ(SpeechLines(), 1);
  // A voice that yields no clip must not leave an empty cache folder behind.
  EXPECT_FALSE(fs::exists(folder));
  // The engine goes on working for a voice that exists.
  Speech fine(folder.string());
  EXPECT_TRUE(fine.Say("dog"));
}

TEST_F(SpeechTest, ATextWithoutSoundGivesSilenceAndOneLine) {
  Speech speech(folder.string());
  EXPECT_FALSE(speech.Say("   "));
  EXPECT_FALSE(speech.Say("   "));
  EXPECT_EQ(SpeechLines(), 1);
  // Silence from one text says nothing against the voice, so other words can still be tried.
  EXPECT_FALSE(speech.unavailable());
}

TEST_F(SpeechTest, AFolderThatCannotBeWrittenIsReportedOnceAndTheClipsStillPlay) {
  fs::create_directories(folder);
  std::ofstream(folder / "blocker") << "a file where the folder should be";
  // A folder cannot be made below a regular file, nor by hand in /proc. Both fail even for root,
  // whom plain permission bits would not stop.
  const std::string unwritable[] = {(folder / "blocker" / "speech").string(),
                                    "/proc/sprout-no-speech-here"};
  for (const std::string& where : unwritable) {
    SCOPED_TRACE(where);
    Speech speech(where);
    Log::TakeRecent();
    for (const char* word : {"cat", "dog", "sun", "cat"}) EXPECT_TRUE(speech.Say(word)) << word;
    // Four requests but three different words: the second "cat" comes from memory although no file
    // could be written.
    EXPECT_EQ(speech.synthesised(), 3);
    EXPECT_EQ(Log::TakeRecent().size(), 1u);
  }
}

TEST_F(SpeechTest, WithoutAFolderClipsAreOnlyKeptInMemory) {
  Speech speech("");
  EXPECT_TRUE(speech.Say("dog"));
  EXPECT_EQ(speech.FileFor("dog"), "");
  // A new object without a folder has nowhere to find clips from earlier ones.
  EXPECT_FALSE(Speech("").Ready("dog"));
}

// The cache folder follows XDG_CACHE_HOME when it is absolute, else the home folder.
TEST(CacheFolder, FollowsTheEnvironment) {
  const char* xdg = std::getenv("XDG_CACHE_HOME");
  // Copied at once, because the setenv calls below may invalidate the pointer that getenv
  // returned.
  const std::string saved = xdg ? xdg : "";
  const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
  ::setenv("XDG_CACHE_HOME", "/tmp/elsewhere", 1);
  EXPECT_EQ(CacheDir(), "/tmp/elsewhere/sprout");
  ::setenv("XDG_CACHE_HOME", "relative/path", 1);
  EXPECT_EQ(CacheDir(), home + "/.cache/sprout");
  ::unsetenv("XDG_CACHE_HOME");
  EXPECT_EQ(CacheDir(), home + "/.cache/sprout");
  // If the variable was not set at the start, the unsetenv above has already restored that state.
  if (xdg) ::setenv("XDG_CACHE_HOME", saved.c_str(), 1);
}

}  // namespace
}  // namespace sprout
