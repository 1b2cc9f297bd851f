// The game's process-wide settings: volumes, preferred styles, the menu's hand-over values.
//
// Four of them persist in the settings store (EffectsVolume, VoiceVolume, SubstractionsStyle,
// DivisionStyle); the others live only as long as the process. The starting values below hold
// until the first ReadSettings (the music player reads the settings when it is created).
#pragma once

#include <string>

#include "platform/event.h"

namespace sprout {

struct GameSettings {
  // Loads the four stored values, each with its default (0.7, 0.7, 0, 0) when absent.
  static void ReadSettings();
  // Writes the four stored values to the settings store and flushes it.
  static void SaveSettings();
  // Raises updateVoiceVolume when it has listeners.
  static void UpdateVoiceVolume();
  // Raises updateEffectVolume when it has listeners.
  static void UpdateEffectsVolume();

  static inline float EffectsVolume = 0.1f;  // all sound effects, 0..1
  static inline float VoiceVolume = 0.1f;    // the theme music, 0..1
  static inline int SubstractionsStyle = 1;  // non-zero: diagonal borrowing; 0: neighbour borrowing
  static inline int settingVal1 = 0;         // letter case handed over by the last scene balloon
  static inline int settingVal2 = 0;         // word list handed over by the last scene balloon
  static inline int DivisionStyle = 0;       // 0: United States long division layout; 1: French
  static inline std::string LastPageName = "PageMain";  // the menu page shown last

  static inline Event<> updateVoiceVolume;   // the music volume changed
  static inline Event<> updateEffectVolume;  // the effects volume changed
};

}  // namespace sprout
