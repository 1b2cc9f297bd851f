// A registered scene loaded as the program loads it, and an autoplayer on its fixed frame step.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "autoplay/autoplayer.h"
#include "board/letter_slots_manager.h"
#include "platform/audio.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/settings_store.h"
#include "scenes/scene_catalog.h"
#include "shell/game_settings.h"

namespace sprout::testing {

// Every registered scene, by the name it is loaded under.
inline std::vector<std::string> RegisteredScenes() {
  RegisterScenes();
  return Engine::SceneNames();
}

class SceneTest : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 30.0;
  Engine engine;
  int screenWidth = 1280, screenHeight = 800;  // the screen Load lays the scene out for

  SceneTest()
      : prefs_(std::filesystem::temp_directory_path() /
               ("sprout-scene-test-" + std::to_string(::getpid()))) {}
  // What a test changed through a settings panel stays with it.
  ~SceneTest() override {
    SetPrefsDirectory({});
    std::filesystem::remove_all(prefs_);
    GameSettings::EffectsVolume = kept_.EffectsVolume;
    GameSettings::VoiceVolume = kept_.VoiceVolume;
    GameSettings::SubstractionsStyle = kept_.SubstractionsStyle;
    GameSettings::DivisionStyle = kept_.DivisionStyle;
    GameSettings::settingVal1 = kept_.settingVal1;
    GameSettings::settingVal2 = kept_.settingVal2;
    GameSettings::LastPageName = kept_.LastPageName;
    GameSettings::NumeralsStyle = kept_.NumeralsStyle;
  }

  // Loads `scene` and runs frames until everything in it has started; the log is read empty.
  void Load(const std::string& scene, std::uint64_t seed) {
    RegisterScenes();
    SetPrefsDirectory(prefs_);  // a settings panel pressed by a test never writes the user's
    Audio().Reset();
    Random::InitState(seed);
    engine.SetScreenSize(screenWidth, screenHeight);
    ASSERT_TRUE(engine.LoadSceneNow(scene));
    for (int i = 0; i < 600 && !engine.AllStarted(); ++i) Step();
    Log::TakeRecent();
  }
  // A new engine (over `engine`, which it stands in for until it goes) with `scene` loaded as
  // Load does: two plays that must start alike each get one.
  std::unique_ptr<Engine> Fresh(const std::string& scene, std::uint64_t seed) {
    auto e = std::make_unique<Engine>();
    GameSettings::LastPageName = kept_.LastPageName;  // a menu opens on its first page again
    RegisterScenes();
    SetPrefsDirectory(prefs_);
    Audio().Reset();
    Random::InitState(seed);
    e->SetScreenSize(screenWidth, screenHeight);
    EXPECT_TRUE(e->LoadSceneNow(scene));
    for (int i = 0; i < 600 && !e->AllStarted(); ++i) e->Frame(kFrame);
    return e;
  }
  void Step() { engine.Frame(kFrame); }
  std::unique_ptr<Autoplayer> Player(AutoplayOptions options) {
    return std::make_unique<Autoplayer>(
        engine, [this] { Step(); }, options);
  }
  struct Kept {
    float EffectsVolume = GameSettings::EffectsVolume, VoiceVolume = GameSettings::VoiceVolume;
    int SubstractionsStyle = GameSettings::SubstractionsStyle,
        DivisionStyle = GameSettings::DivisionStyle;
    int settingVal1 = GameSettings::settingVal1, settingVal2 = GameSettings::settingVal2;
    std::string LastPageName = GameSettings::LastPageName;
    int NumeralsStyle = GameSettings::NumeralsStyle;
  };
  std::filesystem::path prefs_;
  Kept kept_;

  // Everything logged since the last call, one line each, but the step lines ("Step 3") a
  // written division writes on purpose.
  static std::string Logged() {
    std::string out;
    for (const std::string& line : Log::TakeRecent())
      if (!IsStepLine(line)) out += line + "\n";
    return out;
  }
  static bool IsStepLine(const std::string& line) {
    return line.size() > 5 && line.rfind("Step ", 0) == 0 &&
           std::isdigit(static_cast<unsigned char>(line[5]));
  }
};

// The lines the game writes on purpose: fixed markers (the division chooser, the music player,
// the written multiplication and division steps, "Step " and the step) and the bare numbers
// those steps report. Anything else in the log is a fault.
inline bool IsDiagnosticLine(const std::string& line) {
  for (const char* marker : {"ColliderUSADivision", "ColliderFRDivision", "AAAAAAAAAAAAAAA",
                             "AAAAAAAAAAAFFFFFFFFFFFFFFF", "SartCrouine"})
    if (line == marker) return true;
  std::string number = line.rfind("Step ", 0) == 0 ? line.substr(5) : line;
  if (!number.empty() && number[0] == '-') number.erase(0, 1);
  return !number.empty() && number.find_first_not_of("0123456789.") == std::string::npos;
}
// Everything logged since the last call but the diagnostic lines, one line each.
inline std::string UnexpectedLog() {
  std::string out;
  for (const std::string& line : Log::TakeRecent())
    if (!IsDiagnosticLine(line)) out += line + "\n";
  return out;
}

// Frames the autoplayer may take for one exercise of the scene: 80 s, and more on a board of many
// slots (a written multiplication asks for up to eleven values, each fetched from a long rail).
inline int ExerciseFrames(Engine& engine) {
  const auto* slots = engine.FindObjectOfType<LetterSlotsManager>();
  const int count = slots ? static_cast<int>(slots->slots.size()) : 1;
  return std::max(2400, 450 * count);
}

inline std::string TestName(const ::testing::TestParamInfo<std::string>& p) {
  std::string name = p.param;
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

}  // namespace sprout::testing
