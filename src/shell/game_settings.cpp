#include "shell/game_settings.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <set>
#include <string>

#include "platform/log.h"
#include "platform/settings_store.h"

namespace sprout {

namespace {

constexpr float kDefaultVolume = 0.7f;

std::string Text(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));  // nan, inf, 1000, 0.7
  return buf;
}

// A volume held to 0..1; nan and inf give the default. `report` writes what was corrected.
float HeldVolume(float v, const char* what, bool report) {
  if (!std::isfinite(v)) {
    if (report)
      Log::Warning(std::string("settings: ") + what + " " + Text(v) + " is not a volume; using " +
                   Text(kDefaultVolume));
    return kDefaultVolume;
  }
  if (v >= 0 && v <= 1) return v;
  const float held = v < 0 ? 0.0f : 1.0f;
  if (report)
    Log::Warning(std::string("settings: ") + what + " " + Text(v) + " is outside 0 to 1; using " +
                 Text(held));
  return held;
}

// The program, the music player and the style choosers all read the stored settings: a wrong
// value in the file is reported once per opening of the file, not at every reading.
bool FirstReport(const SettingsStore& store, const char* key) {
  static std::uint64_t opening = 0;
  static std::set<std::string> reported;
  if (store.openingNumber() != opening) {
    opening = store.openingNumber();
    reported.clear();
  }
  return reported.insert(key).second;
}

// A stored volume: absent gives the default quietly; another type, nan or inf gives the default
// with a log line; anything else is held to 0..1 (a hand-edited file could ask for 1000).
float StoredVolume(const SettingsStore& store, const char* key) {
  const settings_file::Value* v = store.Find(key);
  if (!v) return kDefaultVolume;
  if (const float* f = std::get_if<float>(v)) {
    const bool wrong = !std::isfinite(*f) || *f < 0 || *f > 1;
    return HeldVolume(*f, key, wrong && FirstReport(store, key));
  }
  if (FirstReport(store, key))
    Log::Warning(std::string("settings: ") + key + " is not a number from 0 to 1; using " +
                 Text(kDefaultVolume));
  return kDefaultVolume;
}

// A stored style: 0 or 1. Absent gives 0 quietly; anything else gives 0 with a log line, so
// that every reader (the chooser's mark, the balloons) agrees on the layout in force.
int StoredStyle(const SettingsStore& store, const char* key) {
  const settings_file::Value* v = store.Find(key);
  if (!v) return 0;
  if (const int* i = std::get_if<int>(v)) {
    if (*i == 0 || *i == 1) return *i;
    if (FirstReport(store, key))
      Log::Warning(std::string("settings: ") + key + " " + std::to_string(*i) +
                   " is neither 0 nor 1; using 0");
    return 0;
  }
  if (FirstReport(store, key))
    Log::Warning(std::string("settings: ") + key + " is not a whole number; using 0");
  return 0;
}

}  // namespace

float GameSettings::ClampVolume(float v, const char* what) {
  return HeldVolume(v, what, true);
}

void GameSettings::SetEffectsVolume(float v) {
  EffectsVolume = ClampVolume(v, "EffectsVolume");
}

void GameSettings::SetVoiceVolume(float v) {
  VoiceVolume = ClampVolume(v, "VoiceVolume");
}

void GameSettings::ReadSettings() {
  SettingsStore& store = Prefs();
  EffectsVolume = StoredVolume(store, "EffectsVolume");
  VoiceVolume = StoredVolume(store, "VoiceVolume");
  SubstractionsStyle = StoredStyle(store, "SubstractionsStyle");
  DivisionStyle = StoredStyle(store, "DivisionStyle");
  NumeralsStyle = StoredStyle(store, "NumeralsStyle");
}

void GameSettings::SaveSettings() {
  SettingsStore& store = Prefs();
  // A value is written when it differs from what the store gives for its key (its default
  // when absent): saving what was read changes nothing on disk, so a file that could not be
  // read this time is not replaced by the defaults the game fell back to.
  auto saveFloat = [&](const char* key, float v) {
    if (store.Find(key) || v != kDefaultVolume) store.SetFloat(key, v);
  };
  auto saveInt = [&](const char* key, int v) {
    if (store.Find(key) || v != 0) store.SetInt(key, v);
  };
  // Whatever wrote the public values directly, nothing outside 0..1 reaches the file.
  saveFloat("EffectsVolume", ClampVolume(EffectsVolume, "EffectsVolume"));
  saveFloat("VoiceVolume", ClampVolume(VoiceVolume, "VoiceVolume"));
  saveInt("SubstractionsStyle", SubstractionsStyle);
  saveInt("DivisionStyle", DivisionStyle);
  saveInt("NumeralsStyle", NumeralsStyle == 1 ? 1 : 0);
  // Settings change only when the child or a parent picks something on a settings screen, so
  // writing at once is cheap, and a crash or a killed app right after a change loses nothing.
  store.Flush();
}

void GameSettings::UpdateVoiceVolume() {
  if (updateVoiceVolume.HasSubscribers()) updateVoiceVolume();
}

void GameSettings::UpdateEffectsVolume() {
  if (updateEffectVolume.HasSubscribers()) updateEffectVolume();
}

}  // namespace sprout
