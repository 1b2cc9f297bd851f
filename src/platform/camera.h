// The orthographic camera and the conversion between screen pixels and world points.
#pragma once

#include "platform/component.h"
#include "platform/math.h"

namespace sprout {

class Camera : public Component {
  SPROUT_COMPONENT(Camera)
 public:
  float orthographicSize = 1.68f;  // half the visible height, world units
  Color backgroundColor = Color::Rgb(0x8fd3f4);

  void Inspect(Inspector& in) override {
    Field(in, "orthographicSize", orthographicSize);
    Field(in, "backgroundColor", backgroundColor);
  }

  // The first enabled camera on an active object of the running engine, or null. Cameras keep
  // a list of themselves, so asking costs no search of the scene.
  static Camera* main();
  // The same for a given engine.
  static Camera* mainOf(const Engine& engine);

  float aspect() const;  // screen width / height
  float halfWidth() const { return orthographicSize * aspect(); }
  // Screen pixels (origin bottom left; z ignored) to world; z is the camera's z.
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  // World point to screen pixels (origin bottom left); z is the distance from the camera.
  Vec3 WorldToScreenPoint(Vec3 world) const;
  // A screen-space displacement in pixels as a world displacement.
  Vec2 ScreenToWorldVector(Vec2 pixels) const;
  // Visible world rectangle.
  Rect ViewRect() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
};

}  // namespace sprout
