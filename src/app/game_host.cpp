/*
 * Supplies the console with frames of a fixed length and with the game's sounds and settings as
 * JSON. Both reports go through InspectToJson, so they are formatted like component fields.
 */
#include "app/game_host.h"

#include "app/json_fields.h"
#include "platform/audio.h"
#include "platform/settings_store.h"

namespace sprout {

// False because these frames reach no display, so no scene is logged as shown.
GameHost::GameHost(Engine& engine) : engine_(engine), frames_(engine, false) {}

void GameHost::AdvanceFrame() {
  frames_.Step(kFrameTime);
}

nlohmann::ordered_json GameHost::TakeSounds() {
  nlohmann::ordered_json out = nlohmann::ordered_json::array();
  for (PlayRecord& p : Audio().TakePlays())
    out.push_back(InspectToJson([&](Inspector& in) { p.Inspect(in); }));
  return out;
}

nlohmann::ordered_json GameHost::StoredSettings() {
  SettingsStore& s = Prefs();
  return InspectToJson([&](Inspector& in) {
    // Copied into locals because an Inspector takes its values by reference; the second argument
    // stands in for a setting not stored.
    float effects = s.GetFloat("EffectsVolume", 0.7f), voice = s.GetFloat("VoiceVolume", 0.7f);
    int sub = s.GetInt("SubstractionsStyle", 0), div = s.GetInt("DivisionStyle", 0);
    int numerals = s.GetInt("NumeralsStyle", 0);
    Field(in, "EffectsVolume", effects);
    Field(in, "VoiceVolume", voice);
    Field(in, "SubstractionsStyle", sub);
    Field(in, "DivisionStyle", div);
    Field(in, "NumeralsStyle", numerals);
  });
}

}  // namespace sprout
