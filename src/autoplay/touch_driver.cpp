/*
 * Turns world points into screen touches and counts the frames they take. Each step queues its
 * input first and then suspends, so the next frame sees it; the count rises only once the task is
 * resumed. Without a camera, Down and Move return false, injecting nothing and using no frame.
 */
#include "autoplay/touch_driver.h"

#include "platform/camera.h"
#include "platform/engine.h"

namespace sprout {

bool TouchDriver::ToScreen(Vec3 world, Vec2& px) const {
  const Camera* cam = Camera::mainOf(engine_);
  if (!cam) return false;
  px = cam->WorldToScreenPoint(world).xy();
  return true;
}

FrameTask<bool> TouchDriver::Down(int finger, Vec3 world) {
  Vec2 px;
  if (!ToScreen(world, px)) co_return false;
  engine_.input().FingerDown(finger, px);
  co_await NextTaskFrame{};
  ++frames_;
  co_return true;
}

FrameTask<bool> TouchDriver::Move(int finger, Vec3 world) {
  Vec2 px;
  if (!ToScreen(world, px)) co_return false;
  engine_.input().FingerMove(finger, px);
  co_await NextTaskFrame{};
  ++frames_;
  co_return true;
}

FrameTask<> TouchDriver::Up(int finger) {
  engine_.input().FingerUp(finger);
  co_await NextTaskFrame{};
  ++frames_;
}

FrameTask<bool> TouchDriver::Tap(int finger, Vec3 world) {
  const bool down = co_await Down(finger, world);
  if (!down) co_return false;
  // Together with the frames of Down and Up this makes three frames a tap.
  co_await Wait(1);
  co_await Up(finger);
  co_return true;
}

FrameTask<> TouchDriver::Wait(int n) {
  for (int i = 0; i < n; ++i) {
    co_await NextTaskFrame{};
    ++frames_;
  }
}

}  // namespace sprout
