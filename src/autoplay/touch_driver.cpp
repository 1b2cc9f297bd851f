/*
 * Turns world points into finger events in screen pixels and runs the game one frame after each,
 * counting every frame in Step. The deadline is only a number to compare with: nothing here stops
 * at it, so callers must ask Exhausted in their loops.
 */
#include "autoplay/touch_driver.h"

#include <utility>

#include "platform/camera.h"
#include "platform/engine.h"

namespace sprout {

TouchDriver::TouchDriver(Engine& engine, std::function<void()> advance)
    : engine_(engine), advance_(std::move(advance)) {}

bool TouchDriver::ToScreen(Vec3 world, Vec2& px) const {
  const Camera* cam = Camera::mainOf(engine_);
  if (!cam) return false;
  px = cam->WorldToScreenPoint(world).xy();
  return true;
}

void TouchDriver::Step() {
  advance_();
  ++frames_;
}

bool TouchDriver::Down(int finger, Vec3 world) {
  Vec2 px;
  // Without a camera no event is sent and no frame runs, so a caller's loop gains no frames from
  // it.
  if (!ToScreen(world, px)) return false;
  engine_.input().FingerDown(finger, px);
  Step();
  return true;
}

bool TouchDriver::Move(int finger, Vec3 world) {
  Vec2 px;
  if (!ToScreen(world, px)) return false;
  engine_.input().FingerMove(finger, px);
  Step();
  return true;
}

void TouchDriver::Up(int finger) {
  engine_.input().FingerUp(finger);
  Step();
}

// Takes three frames: one for the press, one held, one for the lift.
bool TouchDriver::Tap(int finger, Vec3 world) {
  if (!Down(finger, world)) return false;
  Step();
  Up(finger);
  return true;
}

void TouchDriver::Wait(int n) {
  for (int i = 0; i < n; ++i) Step();
}

}  // namespace sprout
