/*
 * Checks how the static GameSettings values are read from settings.txt, held to their ranges,
 * reported in the log and saved back. The fixture gives each of its tests a temporary folder. A
 * typical test writes the file or sets the fields, opens the store with SetPrefsDirectory, calls
 * ReadSettings and compares the fields. The store has to be opened after the file is written,
 * because the read goes through the store and not straight to disk. The fields are shared by the
 * whole process, so tests set them to telling values first. The last test needs no folder and
 * covers the two volume events.
 */
#include "shell/game_settings.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "platform/log.h"
#include "platform/settings_store.h"

namespace sprout {
namespace {

namespace fs = std::filesystem;

// The shared settings store in a fresh folder; the game's values scrambled before each test.
class GameSettingsTest : public ::testing::Test {
 protected:
  fs::path dir;
  // The scrambled values differ from the defaults (0.7 for volumes, 0 for styles) and from each
  // other, so a read that skips a field or mixes two up shows as a failure. NumeralsStyle is not
  // scrambled here; the test that needs it sets it itself.
  void SetUp() override {
    std::string tmpl = (fs::temp_directory_path() / "sprout-game-settings-XXXXXX").string();
    // mkdtemp overwrites the X's in place, so it needs a writable buffer, and tmpl holds the real
    // folder name afterwards.
    ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
    dir = tmpl;
    SetPrefsDirectory(dir);
    GameSettings::EffectsVolume = 0.11f;
    GameSettings::VoiceVolume = 0.12f;
    GameSettings::SubstractionsStyle = 5;
    GameSettings::DivisionStyle = 6;
  }
  // The store is moved off the folder before the folder is deleted, so that it is not left
  // pointing at a path that is gone.
  void TearDown() override {
    SetPrefsDirectory({});  // later tests get a store in memory only
    fs::remove_all(dir);
  }
};

// The folder is still empty here, so each stored setting has to fall back to its default.
TEST_F(GameSettingsTest, FirstRunReadsTheDefaults) {
  GameSettings::settingVal1 = 2;
  GameSettings::settingVal2 = 1;
  GameSettings::LastPageName = "PageNumbers";
  GameSettings::ReadSettings();
  EXPECT_EQ(GameSettings::EffectsVolume, 0.7f);
  EXPECT_EQ(GameSettings::VoiceVolume, 0.7f);
  EXPECT_EQ(GameSettings::SubstractionsStyle, 0);
  EXPECT_EQ(GameSettings::DivisionStyle, 0);
  // The values that are not stored are left as they are.
  EXPECT_EQ(GameSettings::settingVal1, 2);
  EXPECT_EQ(GameSettings::settingVal2, 1);
  EXPECT_EQ(GameSettings::LastPageName, "PageNumbers");
}

TEST_F(GameSettingsTest, StoredValuesOfTheWrongTypeReadAsDefaults) {
  // The temporary stream closes at the end of the statement, so the whole text is on disk before
  // the store is opened on the next line.
  std::ofstream(dir / "settings.txt") << "# sprout settings 1\n"
                                         "EffectsVolume int 1\nVoiceVolume float 0.25\n"
                                         "SubstractionsStyle float 1\nDivisionStyle int 1\n";
  SetPrefsDirectory(dir);
  GameSettings::ReadSettings();
  // An int 1 is not converted to a volume of 1.0, nor a float 1 to style 1: the type must match. A
  // bad line does not spoil its neighbours, as 0.25 and 1 are still read.
  EXPECT_EQ(GameSettings::EffectsVolume, 0.7f);
  EXPECT_EQ(GameSettings::VoiceVolume, 0.25f);
  EXPECT_EQ(GameSettings::SubstractionsStyle, 0);
  EXPECT_EQ(GameSettings::DivisionStyle, 1);
}

TEST_F(GameSettingsTest, SavedValuesComeBackExactlyInTheNextProcess) {
  GameSettings::EffectsVolume = 0.35f;
  GameSettings::VoiceVolume = 0.9f;
  GameSettings::SubstractionsStyle = 1;
  GameSettings::DivisionStyle = 1;
  GameSettings::SaveSettings();

  // Already on disk, under the agreed keys and types, without any further flush.
  SettingsStore onDisk = SettingsStore::Open(dir);
  // The fallback 0 differs from each saved value, so a missing key or a wrong type cannot pass.
  // The float comparison is exact, so the stored form must give back the same float.
  EXPECT_EQ(onDisk.GetFloat("EffectsVolume", 0), 0.35f);
  EXPECT_EQ(onDisk.GetFloat("VoiceVolume", 0), 0.9f);
  EXPECT_EQ(onDisk.GetInt("SubstractionsStyle", 0), 1);
  EXPECT_EQ(onDisk.GetInt("DivisionStyle", 0), 1);

  // Cleared so that the values compared below can come only from the file.
  GameSettings::EffectsVolume = GameSettings::VoiceVolume = 0;
  GameSettings::SubstractionsStyle = GameSettings::DivisionStyle = 0;
  SetPrefsDirectory(dir);  // as a new process would open it
  GameSettings::ReadSettings();
  EXPECT_EQ(GameSettings::EffectsVolume, 0.35f);
  EXPECT_EQ(GameSettings::VoiceVolume, 0.9f);
  EXPECT_EQ(GameSettings::SubstractionsStyle, 1);
  EXPECT_EQ(GameSettings::DivisionStyle, 1);
}

// The first save puts non-default values on disk. If a save left out fields that equal their
// default, the old 0.3 and 0.4 would come back at the next read.
TEST_F(GameSettingsTest, AValueSetBackToItsDefaultIsSavedToo) {
  GameSettings::EffectsVolume = 0.3f;
  GameSettings::VoiceVolume = 0.4f;
  GameSettings::SubstractionsStyle = 1;
  GameSettings::DivisionStyle = 1;
  GameSettings::SaveSettings();
  // A parent moves every choice back to where it started.
  GameSettings::SetEffectsVolume(0.7f);
  GameSettings::SetVoiceVolume(0.7f);
  GameSettings::SubstractionsStyle = 0;
  GameSettings::DivisionStyle = 0;
  GameSettings::SaveSettings();

  SetPrefsDirectory(dir);  // as a new process would open it
  GameSettings::ReadSettings();
  EXPECT_EQ(GameSettings::EffectsVolume, 0.7f);
  EXPECT_EQ(GameSettings::VoiceVolume, 0.7f);
  EXPECT_EQ(GameSettings::SubstractionsStyle, 0);
  EXPECT_EQ(GameSettings::DivisionStyle, 0);
}

// Finite values go to the nearer bound (1000 to 1, -2 to 0), while nan, both infinities and wrong
// types give 0.7. The bounds 0 and 1 are valid themselves and log nothing.
TEST_F(GameSettingsTest, StoredVolumesAreHeldToZeroToOneAndNonNumbersGiveTheDefault) {
  struct Case {
    const char* line;
    float volume;
    bool logged;
  } cases[] = {
      {"EffectsVolume float 1000", 1.0f, true},  {"EffectsVolume float -2", 0.0f, true},
      {"EffectsVolume float nan", 0.7f, true},   {"EffectsVolume float inf", 0.7f, true},
      {"EffectsVolume float -inf", 0.7f, true},  {"EffectsVolume int 1", 0.7f, true},
      {"EffectsVolume string loud", 0.7f, true}, {"EffectsVolume float 0.3", 0.3f, false},
      {"EffectsVolume float 1", 1.0f, false},    {"EffectsVolume float 0", 0.0f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    for (const char* key : {"EffectsVolume", "VoiceVolume"}) {
      std::string line = c.line;
      // Swaps the key at the start of the line, so "EffectsVolume float -2" also runs as
      // "VoiceVolume float -2".
      line.replace(0, std::string("EffectsVolume").size(), key);
      std::ofstream(dir / "settings.txt") << "# sprout settings 1\n" << line << "\n";
      SetPrefsDirectory(dir);
      // Drops lines left from earlier cases and from opening the store, so the count below covers
      // this read alone.
      Log::TakeRecent();
      GameSettings::ReadSettings();
      const float read = std::string(key) == "VoiceVolume" ? GameSettings::VoiceVolume
                                                           : GameSettings::EffectsVolume;
      EXPECT_EQ(read, c.volume) << key;
      auto log = Log::TakeRecent();
      EXPECT_EQ(log.size(), c.logged ? 1u : 0u) << key;
      // EXPECT_EQ lets the test go on after a wrong count, so log[0] needs its own check.
      if (c.logged && !log.empty()) {
        EXPECT_NE(log[0].find(key), std::string::npos) << log[0];
      }
    }
  }
}

// Unlike the volumes, a style out of range is not moved to the nearer bound: 2 reads as 0, not 1.
TEST_F(GameSettingsTest, StoredStylesOutsideZeroAndOneReadAsZeroWithAWarning) {
  struct Case {
    const char* line;
    int style;
    bool logged;
  } cases[] = {
      {"DivisionStyle int -1", 0, true},      {"DivisionStyle int 2", 0, true},
      {"DivisionStyle int 1", 1, false},      {"DivisionStyle int 0", 0, false},
      {"SubstractionsStyle int 7", 0, true},  {"SubstractionsStyle int -2147483648", 0, true},
      {"SubstractionsStyle int 1", 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    std::ofstream(dir / "settings.txt") << "# sprout settings 1\n" << c.line << "\n";
    SetPrefsDirectory(dir);
    Log::TakeRecent();
    GameSettings::ReadSettings();
    const bool division = std::string(c.line).starts_with("Division");
    EXPECT_EQ(division ? GameSettings::DivisionStyle : GameSettings::SubstractionsStyle, c.style);
    auto log = Log::TakeRecent();
    // ASSERT here, since log[0] is used below without another check.
    ASSERT_EQ(log.size(), c.logged ? 1u : 0u);
    if (c.logged) {
      EXPECT_NE(log[0].find(division ? "DivisionStyle" : "SubstractionsStyle"), std::string::npos)
          << log[0];
    }
  }
}

// A value of the wrong type gives way to the game's value at the next save, but the file as it
// was is kept beside it for whoever edited it.
TEST_F(GameSettingsTest, AWronglyTypedValueReplacedAtTheNextSaveIsKeptInACopy) {
  const std::string text = "# sprout settings 1\nEffectsVolume int 1\nVoiceVolume float 0.25\n";
  std::ofstream(dir / "settings.txt") << text;
  SetPrefsDirectory(dir);
  GameSettings::ReadSettings();
  GameSettings::DivisionStyle = 1;
  GameSettings::SaveSettings();
  // Whatever stands beside settings.txt counts as the copy, so the test does not depend on its
  // name.
  std::vector<fs::path> copies;
  for (const auto& e : fs::directory_iterator(dir))
    if (e.path().filename() != "settings.txt") copies.push_back(e.path());
  ASSERT_EQ(copies.size(), 1u);
  std::ifstream in(copies[0]);
  // Compared with the full original text, including the wrongly typed line that the save replaced.
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), text);
  SettingsStore now = SettingsStore::Open(dir);
  EXPECT_EQ(now.GetInt("DivisionStyle"), 1);
  EXPECT_EQ(now.GetFloat("VoiceVolume"), 0.25f);
}

TEST_F(GameSettingsTest, AWrongStoredValueIsReportedOncePerOpeningOfTheFile) {
  // The program, the music player and the choosers each read the settings.
  std::ofstream(dir / "settings.txt") << "# sprout settings 1\nEffectsVolume float 1000\n"
                                      << "VoiceVolume string loud\nDivisionStyle float 2\n";
  SetPrefsDirectory(dir);
  Log::TakeRecent();
  // Three reads with three wrong values would give nine lines if each read reported them again;
  // three are expected.
  for (int i = 0; i < 3; ++i) GameSettings::ReadSettings();
  EXPECT_EQ(GameSettings::EffectsVolume, 1.0f);
  EXPECT_EQ(GameSettings::VoiceVolume, 0.7f);
  EXPECT_EQ(Log::TakeRecent().size(), 3u);  // one line for each wrong value
  SetPrefsDirectory(dir);                   // opened again: told again
  GameSettings::ReadSettings();
  EXPECT_EQ(Log::TakeRecent().size(), 3u);
}

// The setters follow the same rule as a stored volume: finite values are clamped, and nan or
// infinity gives 0.7 instead of a bound.
TEST_F(GameSettingsTest, VolumesSetAtRunTimeAreHeldToZeroToOne) {
  struct Case {
    float in, out;
  } cases[] = {
      {500, 1},
      {1.0001f, 1},
      {-0.5f, 0},
      {0.25f, 0.25f},
      {0, 0},
      {1, 1},
      {std::numeric_limits<float>::quiet_NaN(), 0.7f},
      {std::numeric_limits<float>::infinity(), 0.7f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in);
    GameSettings::SetEffectsVolume(c.in);
    GameSettings::SetVoiceVolume(c.in);
    EXPECT_EQ(GameSettings::EffectsVolume, c.out);
    EXPECT_EQ(GameSettings::VoiceVolume, c.out);
  }
  // A value written straight into the public field never reaches the file as it is.
  GameSettings::EffectsVolume = 1000;
  GameSettings::SaveSettings();
  EXPECT_EQ(SettingsStore::Open(dir).GetFloat("EffectsVolume", 0), 1.0f);
}

TEST_F(GameSettingsTest, SavingTheDefaultsOverAFileThatCouldNotBeReadWritesNothing) {
  // A settings folder whose file is a folder: unreadable, so the defaults are in use.
  fs::create_directory(dir / "settings.txt");
  SetPrefsDirectory(dir);
  GameSettings::ReadSettings();
  EXPECT_EQ(GameSettings::DivisionStyle, 0);
  GameSettings::SaveSettings();
  EXPECT_TRUE(fs::is_directory(dir / "settings.txt"));
  // Counts the entries in the folder: one means that no copy or temporary file was left beside the
  // unreadable entry.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);

  GameSettings::DivisionStyle = 1;  // a real choice is saved; the old entry is kept aside
  GameSettings::SaveSettings();
  EXPECT_EQ(SettingsStore::Open(dir).GetInt("DivisionStyle", 0), 1);
  // Two entries now: the new settings.txt and the old folder under another name.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 2);
}

TEST_F(GameSettingsTest, TheNumeralsAreStoredAndAnythingButEasternReadsAsWestern) {
  GameSettings::NumeralsStyle = 1;
  GameSettings::SaveSettings();
  EXPECT_EQ(SettingsStore::Open(dir).GetInt("NumeralsStyle", 0), 1);
  GameSettings::NumeralsStyle = 0;
  SetPrefsDirectory(dir);
  GameSettings::ReadSettings();
  EXPECT_EQ(GameSettings::NumeralsStyle, 1) << "back in the next process";

  struct Case {
    const char* line;  // as stored in the file ("" none)
    int read;
    bool warned;
  } cases[] = {
      {"", 0, false},
      {"NumeralsStyle int 0\n", 0, false},
      {"NumeralsStyle int 1\n", 1, false},
      {"NumeralsStyle int 2\n", 0, true},
      {"NumeralsStyle int -1\n", 0, true},
      {"NumeralsStyle float 1\n", 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    std::ofstream(dir / "settings.txt") << "# sprout settings 1\n" << c.line;
    SetPrefsDirectory(dir);
    // 7 is not an expected result in any case, so even a file without the key must make the read
    // overwrite the field with 0.
    GameSettings::NumeralsStyle = 7;
    Log::TakeRecent();
    GameSettings::ReadSettings();
    EXPECT_EQ(GameSettings::NumeralsStyle, c.read);
    const auto lines = Log::TakeRecent();
    EXPECT_EQ(lines.size(), c.warned ? 1u : 0u);
    if (c.warned && !lines.empty()) {
      EXPECT_NE(lines[0].find("NumeralsStyle"), std::string::npos) << lines[0];
    }
  }
}

// Each event has its own counter, so a raise that reached the wrong listeners would show in the
// other count. Two raises in a row must count as two.
TEST(GameSettingsEvents, EachUpdateRaisesOnlyItsOwnEvent) {
  int voice = 0, effects = 0;
  Connection v = GameSettings::updateVoiceVolume.Subscribe([&] { ++voice; });
  Connection e = GameSettings::updateEffectVolume.Subscribe([&] { ++effects; });
  GameSettings::UpdateVoiceVolume();
  EXPECT_EQ(voice, 1);
  EXPECT_EQ(effects, 0);
  GameSettings::UpdateEffectsVolume();
  GameSettings::UpdateEffectsVolume();
  EXPECT_EQ(voice, 1);
  EXPECT_EQ(effects, 2);

  // The handlers refer to local counters, so they must be detached before the test returns.
  v.Disconnect();
  e.Disconnect();
  GameSettings::UpdateVoiceVolume();  // no listeners: nothing happens
  GameSettings::UpdateEffectsVolume();
  EXPECT_EQ(voice, 1);
  EXPECT_EQ(effects, 2);
}

}  // namespace
}  // namespace sprout
