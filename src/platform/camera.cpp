#include "platform/camera.h"

#include "platform/engine.h"

namespace sprout {

Camera* Camera::main() {
  return Engine::Current().FindObjectOfType<Camera>();
}

float Camera::aspect() const {
  const Engine& e = engine();
  return static_cast<float>(e.screenWidth()) / static_cast<float>(e.screenHeight());
}

Vec3 Camera::ScreenToWorldPoint(Vec3 s) const {
  const Engine& e = engine();
  Vec3 c = transform().position();
  float w = static_cast<float>(e.screenWidth()), h = static_cast<float>(e.screenHeight());
  return {c.x + (s.x / w * 2.0f - 1.0f) * halfWidth(),
          c.y + (s.y / h * 2.0f - 1.0f) * orthographicSize, c.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 p) const {
  const Engine& e = engine();
  Vec3 c = transform().position();
  float w = static_cast<float>(e.screenWidth()), h = static_cast<float>(e.screenHeight());
  return {((p.x - c.x) / halfWidth() + 1.0f) * 0.5f * w,
          ((p.y - c.y) / orthographicSize + 1.0f) * 0.5f * h, p.z - c.z};
}

Vec2 Camera::ScreenToWorldVector(Vec2 px) const {
  const Engine& e = engine();
  return {px.x / static_cast<float>(e.screenWidth()) * 2.0f * halfWidth(),
          px.y / static_cast<float>(e.screenHeight()) * 2.0f * orthographicSize};
}

Rect Camera::ViewRect() const {
  Vec3 c = transform().position();
  return {c.x - halfWidth(), c.y - orthographicSize, 2 * halfWidth(), 2 * orthographicSize};
}

}  // namespace sprout
