// The game's process-wide settings: volumes, preferred styles, the menu's hand-over values.
//
// Five of them persist in the settings store (EffectsVolume, VoiceVolume, SubstractionsStyle,
// DivisionStyle, NumeralsStyle); the others live only as long as the process. The starting values
// below hold until the first ReadSettings (the music player reads the settings when it is created).
#pragma once

#include <string>

#include "platform/event.h"

namespace sprout {

struct GameSettings {
  // Loads the five stored values, each with its default (0.7, 0.7, 0, 0, 0) when absent. A
  // stored value of another type gives the default, a stored volume is held to 0..1 (nan and
  // inf: the default) and a style other than 0 or 1 reads as 0, with a log line for each.
  static void ReadSettings();
  // Writes the five stored values to the settings store and flushes it. A value that equals its
  // default and has no key yet is left out, so saving unchanged defaults writes nothing.
  static void SaveSettings();
  // Set a volume held to 0..1; nan or inf gives the default 0.7. Each correction is logged.
  static void SetEffectsVolume(float v);
  static void SetVoiceVolume(float v);
  // `v` held to 0..1 (nan and inf: 0.7), with a log line naming `what` when it had to change.
  static float ClampVolume(float v, const char* what);
  // Raises updateVoiceVolume when it has listeners.
  static void UpdateVoiceVolume();
  // Raises updateEffectVolume when it has listeners.
  static void UpdateEffectsVolume();

  // Change the volumes through the setters, which keep them in 0..1 (the sounds read them).
  static inline float EffectsVolume = 0.1f;  // all sound effects, 0..1
  static inline float VoiceVolume = 0.1f;    // the theme music, 0..1
  static inline int SubstractionsStyle = 1;  // non-zero: diagonal borrowing; 0: neighbour borrowing
  static inline int settingVal1 = 0;         // letter case handed over by the last scene balloon
  static inline int settingVal2 = 0;         // word list handed over by the last scene balloon
  static inline int DivisionStyle = 0;       // 0: United States long division layout; 1: French
  static inline std::string LastPageName = "PageMain";  // the menu page shown last
  static inline int NumeralsStyle = 0;  // 0: Western digits (0-9); 1: Eastern Arabic (U+0660-9)

  static inline Event<> updateVoiceVolume;   // the music volume changed
  static inline Event<> updateEffectVolume;  // the effects volume changed
  static inline Event<> updateNumerals;      // the numerals chosen changed
};

}  // namespace sprout
