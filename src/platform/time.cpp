/*
 * Static front for Time and Input: each call looks up Engine::Current() and reads or sets a value
 * there, so no state is kept here and the answers follow whichever engine is current.
 */
#include "platform/time.h"

#include "platform/engine.h"

namespace sprout {

float Time::deltaTime() {
  return Engine::Current().deltaTime();
}
// Narrowed from the engine's double: past 131072 seconds neighbouring floats lie at least 1/64
// second apart, so fine steps in long runs need timeAsDouble.
float Time::time() {
  return static_cast<float>(Engine::Current().time());
}
double Time::timeAsDouble() {
  return Engine::Current().time();
}
std::uint64_t Time::frameCount() {
  return Engine::Current().frameCount();
}
int Time::targetFrameRate() {
  return Engine::Current().targetFrameRate;
}
void Time::SetTargetFrameRate(int fps) {
  Engine::Current().targetFrameRate = fps;
}
int Time::vSyncCount() {
  return Engine::Current().vSyncCount;
}
void Time::SetVSyncCount(int n) {
  Engine::Current().vSyncCount = n;
}

int Input::touchCount() {
  return static_cast<int>(Engine::Current().input().touches().size());
}
// An index outside the list gives a default Touch. The sign is tested before the cast, which would
// turn -1 into a huge index.
Touch Input::GetTouch(int i) {
  const auto& t = Engine::Current().input().touches();
  return (i >= 0 && static_cast<std::size_t>(i) < t.size()) ? t[static_cast<std::size_t>(i)]
                                                            : Touch{};
}
const std::vector<Touch>& Input::touches() {
  return Engine::Current().input().touches();
}
bool Input::GetMouseButtonDown(int b) {
  return Engine::Current().input().mouseDown(b);
}
bool Input::GetMouseButton(int b) {
  return Engine::Current().input().mouseHeld(b);
}
bool Input::GetMouseButtonUp(int b) {
  return Engine::Current().input().mouseUp(b);
}
Vec3 Input::mousePosition() {
  return Vec3(Engine::Current().input().mousePosition());
}
bool Input::GetKeyDown(int k) {
  return Engine::Current().input().keyDown(k);
}
bool Input::GetKey(int k) {
  return Engine::Current().input().keyHeld(k);
}
bool Input::GetKeyUp(int k) {
  return Engine::Current().input().keyUp(k);
}

}  // namespace sprout
