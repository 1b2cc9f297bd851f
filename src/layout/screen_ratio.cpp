/*
 * Reduces the screen's pixel size to one aspect ratio and interpolates authored values by it. The
 * result goes to the camera's orthographic size or to one axis of an object's world position. Each
 * Place writes its value again every frame, so a change made elsewhere to the same value does not
 * last.
 */
#include "layout/screen_ratio.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/transform.h"

namespace sprout {

namespace {
constexpr float k4_3 = 4.0f / 3.0f;
constexpr float k16_9 = 16.0f / 9.0f;
constexpr float k19_9 = 19.0f / 9.0f;

Camera* TakeCamera(Component& c, Ref<Camera>& cam) {
  if (!cam) cam = Camera::mainOf(c.engine());
  return cam.get();
}
}  // namespace

float ScreenAspectRatio(const Engine& engine) {
  const int w = engine.screenWidth(), h = engine.screenHeight();
  // A side of 0 counts as 1 to avoid dividing by zero; a 0 x 0 screen gives ratio 0, which
  // ValueByAspectRatio maps to low.
  const int lo = std::max(1, std::min(w, h));
  return static_cast<float>(std::max(w, h)) / static_cast<float>(lo);
}

float ValueByAspectRatio(float r, float low, float mid, float high) {
  if (r > k19_9) return high;
  // For r = 2, mid = 10 and high = 16 the fraction is 0.222 / 0.333 = 2/3, which gives 14.
  if (r >= k16_9) return mid + (high - mid) * (r - k16_9) / (k19_9 - k16_9);
  if (r >= k4_3) return low + (mid - low) * (r - k4_3) / (k16_9 - k4_3);
  return low;
}

void AspectRatioCameraSize::Inspect(Inspector& in) {
  Field(in, "cam", cam);
  Field(in, "Settings", Settings);
}

void AspectRatioCameraSize::Place() {
  Camera* c = TakeCamera(*this, cam);
  if (!Settings || !c) return;
  c->orthographicSize = ValueByAspectRatio(ScreenAspectRatio(engine()), Settings->CameraSize_4_3,
                                           Settings->CameraSize_16_9, Settings->CameraSize_19_9);
}

void AspectRatioMoveX::Inspect(Inspector& in) {
  Field(in, "X_4_3", X_4_3);
  Field(in, "X_16_9", X_16_9);
  Field(in, "X_19_9", X_19_9);
  Field(in, "cam", cam);
}

void AspectRatioMoveX::Place() {
  TakeCamera(*this, cam);
  // The other axes are read back unchanged, so this can share an object with AspectRatioMoveY.
  Vec3 p = transform().position();
  p.x = ValueByAspectRatio(ScreenAspectRatio(engine()), X_4_3, X_16_9, X_19_9);
  transform().SetPosition(p);
}

void AspectRatioMoveY::Inspect(Inspector& in) {
  Field(in, "Y_4_3", Y_4_3);
  Field(in, "Y_16_9", Y_16_9);
  Field(in, "Y_19_9", Y_19_9);
  Field(in, "cam", cam);
}

void AspectRatioMoveY::Place() {
  TakeCamera(*this, cam);
  Vec3 p = transform().position();
  p.y = ValueByAspectRatio(ScreenAspectRatio(engine()), Y_4_3, Y_16_9, Y_19_9);
  transform().SetPosition(p);
}

}  // namespace sprout
