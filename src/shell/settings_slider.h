// The volume sliders of the settings panel: a knob dragged along a straight track between two
// markers. The value is the knob's share of the way from `min` to `max`; listeners hear of it
// once a drag, when the finger lifts.
#pragma once

#include "platform/component.h"
#include "platform/event.h"
#include "platform/input.h"
#include "platform/physics2d.h"
#include "platform/transform.h"

namespace sprout {

class SettingsSlider : public Component {
  SPROUT_COMPONENT(SettingsSlider)
 public:
  // Places the knob at `f`, held to 0..1.
  void SetValue(float f);
  // The knob's share of the track, 0..1.
  float GetValue() const;

  void Inspect(Inspector& in) override;

  Ref<Transform> min, max;              // the track's ends: value 0 and value 1
  Event<SettingsSlider*> ValueChanged;  // raised when a drag ends
  Ref<Collider2D> collider2;            // the knob's collider; the knob is its object
  float distance = 0;                   // the track's length
  Touch touch{};                        // the dragging finger; the zero record when none
  Touch t{};                            // filled by the press test
  Vec3 prevPosition{}, currentPosition{};
  bool isDragging = false;

 protected:
  void Update() override;

 private:
  float TrackLength() const;
};

// Ties a slider on the same object to the effects volume.
class SettingsSoundEffects : public Component {
  SPROUT_COMPONENT(SettingsSoundEffects)
 public:
  void Inspect(Inspector& in) override;
  Ref<SettingsSlider> slider;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  Connection changed_;
};

// Ties a slider on the same object to the music volume.
class SettingsSoundMusic : public Component {
  SPROUT_COMPONENT(SettingsSoundMusic)
 public:
  void Inspect(Inspector& in) override;
  Ref<SettingsSlider> slider;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  Connection changed_;
};

}  // namespace sprout
