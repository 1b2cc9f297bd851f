/*
 * Keeps one process-wide list of enabled cameras and converts between pixels and world units.
 * Engines share the list, so a lookup filters by engine. The conversions use the camera's position
 * and size but not its rotation.
 */
#include "platform/camera.h"

#include <vector>

#include "platform/engine.h"

namespace sprout {

namespace {
std::vector<Camera*>& Enabled() {
  static std::vector<Camera*> cameras;
  return cameras;
}
}  // namespace

Camera* Camera::main() {
  Engine* e = Engine::CurrentOrNull();
  return e ? mainOf(*e) : nullptr;
}

Camera* Camera::mainOf(const Engine& engine) {
  // The order is that of enabling: a camera switched off and on again goes behind the others.
  for (Camera* c : Enabled())
    if (&c->engine() == &engine) return c;
  return nullptr;
}

void Camera::OnEnable() {
  Enabled().push_back(this);
}
void Camera::OnDisable() {
  std::erase(Enabled(), this);
}
void Camera::OnDestroy() {
  std::erase(Enabled(), this);
}

float Camera::aspect() const {
  const Engine& e = engine();
  // Engine::SetScreenSize raises both sizes to at least 1, so it can't set a zero divisor.
  return static_cast<float>(e.screenWidth()) / static_cast<float>(e.screenHeight());
}

Vec3 Camera::ScreenToWorldPoint(Vec3 s) const {
  const Engine& e = engine();
  Vec3 c = transform().position();
  // On an 800 × 600 screen with orthographicSize 3, halfWidth is 4, and pixel (600, 300) lies 2
  // units right of the camera's centre.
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
