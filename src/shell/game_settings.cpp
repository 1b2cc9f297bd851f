#include "shell/game_settings.h"

#include "platform/settings_store.h"

namespace sprout {

void GameSettings::ReadSettings() {
  SettingsStore& store = Prefs();
  EffectsVolume = store.GetFloat("EffectsVolume", 0.7f);
  VoiceVolume = store.GetFloat("VoiceVolume", 0.7f);
  SubstractionsStyle = store.GetInt("SubstractionsStyle", 0);
  DivisionStyle = store.GetInt("DivisionStyle", 0);
}

void GameSettings::SaveSettings() {
  SettingsStore& store = Prefs();
  store.SetFloat("EffectsVolume", EffectsVolume);
  store.SetFloat("VoiceVolume", VoiceVolume);
  store.SetInt("SubstractionsStyle", SubstractionsStyle);
  store.SetInt("DivisionStyle", DivisionStyle);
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
