/*
 * Turns a drag along a track into a value from 0 to 1 and ties such sliders to the two volumes.
 * The knob's position is the only record of the value: SetValue places it, Update moves it with
 * the finger, and GetValue measures it back. When a drag ends, ValueChanged makes the binding
 * component store the volume, notify its listeners and save.
 */
#include "shell/settings_slider.h"

#include "board/utils.h"
#include "shell/game_settings.h"

namespace sprout {

float SettingsSlider::TrackLength() const {
  return min && max ? Distance(min->position(), max->position()) : 0;
}

void SettingsSlider::SetValue(float f) {
  f = Clamp01(f);
  distance = TrackLength();
  if (!collider2 || !min || !max) return;
  const Vec3 dir = (max->position() - min->position()).Normalized();
  collider2->transform().SetPosition(min->position() + dir * distance * f);
}

// Relies on the length last stored by SetValue or Update, and gives 0 before either has run. A
// knob 3 units from min on a track of 12 gives 0.25.
float SettingsSlider::GetValue() const {
  if (!collider2 || !min || distance <= 0) return 0;
  return Clamp01(Distance(min->position(), collider2->transform().position()) / distance);
}

void SettingsSlider::Update() {
  distance = TrackLength();
  if (!collider2 || !min || !max) return;
  if (Utils::InputDown(collider2, t)) {
    touch = t;
    isDragging = true;
    // Seeds the drag, so the first step is measured from the press point and the knob does not
    // jump to the finger.
    currentPosition = Utils::InputPosition(touch);
  }
  Transform& knob = collider2->transform();
  if (isDragging && Utils::InputPressed(touch)) {
    prevPosition = currentPosition;
    currentPosition = Utils::InputPosition(touch);
    const Vec3 moved = knob.position() + (currentPosition - prevPosition);
    // Back onto the track line, then within its two ends.
    const Vec3 a = min->position(), track = max->position() - a;
    // Projection onto the track: with min at the origin and max at (10, 0), a knob moved to (4, 3)
    // gives 40 / 100 and lands on (4, 0). A track of no length keeps the knob at min instead of
    // dividing by zero.
    const float len2 = Dot(track, track);
    const Vec3 onLine = len2 > 0 ? a + track * (Dot(moved - a, track) / len2) : a;
    if (Dot(track, onLine - a) < 0)
      knob.SetPosition(a);
    else if (Distance(onLine, a) > distance)
      knob.SetPosition(max->position());
    else
      knob.SetPosition(onLine);
  }
  // Comes after the move, so listeners read the final position, and the drag state is cleared
  // before they run.
  if (isDragging && Utils::InputUp(touch)) {
    isDragging = false;
    touch = Touch{};
    ValueChanged(this);
  }
}

void SettingsSlider::Inspect(Inspector& in) {
  Field(in, "min", min);
  Field(in, "max", max);
  Field(in, "collider2", collider2);
  Field(in, "distance", distance);
  Field(in, "prevPosition", prevPosition);
  Field(in, "currentPosition", currentPosition);
  Field(in, "isDragging", isDragging);
}

void SettingsSoundEffects::Start() {
  slider = GetComponent<SettingsSlider>();
  if (!slider) return;
  changed_ = slider->ValueChanged.Subscribe([this](SettingsSlider*) {
    if (!slider) return;
    GameSettings::SetEffectsVolume(slider->GetValue());
    // The event carries no value, so the setting has to be changed before it is raised.
    GameSettings::UpdateEffectsVolume();
    GameSettings::SaveSettings();
  });
  slider->SetValue(GameSettings::EffectsVolume);
}

// The callback captures this, so the connection must not outlast the component.
void SettingsSoundEffects::OnDestroy() {
  changed_.Disconnect();
}

void SettingsSoundEffects::Inspect(Inspector& in) {
  Field(in, "slider", slider);
}

void SettingsSoundMusic::Start() {
  slider = GetComponent<SettingsSlider>();
  if (!slider) return;
  slider->SetValue(GameSettings::VoiceVolume);
  changed_ = slider->ValueChanged.Subscribe([this](SettingsSlider*) {
    if (!slider) return;
    GameSettings::SetVoiceVolume(slider->GetValue());
    GameSettings::UpdateVoiceVolume();
    GameSettings::SaveSettings();
  });
}

void SettingsSoundMusic::OnDestroy() {
  changed_.Disconnect();
}

void SettingsSoundMusic::Inspect(Inspector& in) {
  Field(in, "slider", slider);
}

}  // namespace sprout
