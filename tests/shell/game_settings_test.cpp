#include "shell/game_settings.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "platform/settings_store.h"

namespace sprout {
namespace {

namespace fs = std::filesystem;

// The shared settings store in a fresh folder; the game's values scrambled before each test.
class GameSettingsTest : public ::testing::Test {
 protected:
  fs::path dir;
  void SetUp() override {
    std::string tmpl = (fs::temp_directory_path() / "sprout-game-settings-XXXXXX").string();
    ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
    dir = tmpl;
    SetPrefsDirectory(dir);
    GameSettings::EffectsVolume = 0.11f;
    GameSettings::VoiceVolume = 0.12f;
    GameSettings::SubstractionsStyle = 5;
    GameSettings::DivisionStyle = 6;
  }
  void TearDown() override {
    SetPrefsDirectory({});  // later tests get a store in memory only
    fs::remove_all(dir);
  }
};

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
  std::ofstream(dir / "settings.txt") << "# sprout settings 1\n"
                                         "EffectsVolume int 1\nVoiceVolume float 0.25\n"
                                         "SubstractionsStyle float 1\nDivisionStyle int 1\n";
  SetPrefsDirectory(dir);
  GameSettings::ReadSettings();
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
  EXPECT_EQ(onDisk.GetFloat("EffectsVolume", 0), 0.35f);
  EXPECT_EQ(onDisk.GetFloat("VoiceVolume", 0), 0.9f);
  EXPECT_EQ(onDisk.GetInt("SubstractionsStyle", 0), 1);
  EXPECT_EQ(onDisk.GetInt("DivisionStyle", 0), 1);

  GameSettings::EffectsVolume = GameSettings::VoiceVolume = 0;
  GameSettings::SubstractionsStyle = GameSettings::DivisionStyle = 0;
  SetPrefsDirectory(dir);  // as a new process would open it
  GameSettings::ReadSettings();
  EXPECT_EQ(GameSettings::EffectsVolume, 0.35f);
  EXPECT_EQ(GameSettings::VoiceVolume, 0.9f);
  EXPECT_EQ(GameSettings::SubstractionsStyle, 1);
  EXPECT_EQ(GameSettings::DivisionStyle, 1);
}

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

  v.Disconnect();
  e.Disconnect();
  GameSettings::UpdateVoiceVolume();  // no listeners: nothing happens
  GameSettings::UpdateEffectsVolume();
  EXPECT_EQ(voice, 1);
  EXPECT_EQ(effects, 2);
}

}  // namespace
}  // namespace sprout
