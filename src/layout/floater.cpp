/*
 * Bobs an object by computing a sine target each frame and gliding its local position towards it
 * at a limited speed. The rest height in start is the wave's middle, and holding or releasing the
 * object only changes the target, never the position directly.
 */
#include "layout/floater.h"

#include <cmath>

#include "platform/engine.h"
#include "platform/transform.h"

namespace sprout {

namespace {
constexpr float kGlideSpeed = 2;  // world units per second

}  // namespace

void Floater::Inspect(Inspector& in) {
  Field(in, "Ampl", Ampl);
  Field(in, "offset", offset);
  Field(in, "freq", freq);
  Field(in, "start", start);
  Field(in, "targetPosition", targetPosition);
  Field(in, "isFixed", isFixed);
}

void Floater::Start() {
  start = transform().localPosition().y;
  SetTarget();
  transform().SetLocalPosition(targetPosition);
}

void Floater::SetTarget() {
  // While held, the target set by FixFloating must not be overwritten.
  if (isFixed) return;
  const float x = transform().localPosition().x;
  const float t = static_cast<float>(engine().time());
  // The 2 * x term shifts the phase: neighbours 1 unit apart are 2 radians apart.
  targetPosition = {x, start + Ampl * std::sin(freq * t + 2 * x), 0};
}

void Floater::Update() {
  SetTarget();
  transform().SetLocalPosition(
      MoveTowards(transform().localPosition(), targetPosition, kGlideSpeed * engine().deltaTime()));
}

void Floater::FixFloating() {
  isFixed = true;
  const Vec3 p = transform().localPosition();
  targetPosition = {p.x, start, p.z};
}

void Floater::RestartFloating() {
  isFixed = false;
  start = transform().localPosition().y;
}

}  // namespace sprout
