/*
 * Hands out one shared set of aspect settings and widens a camera's view to a minimum half width
 * while holding its bottom edge in place.
 */
#include "scenes/scene_camera.h"

#include <algorithm>

#include "platform/transform.h"

namespace sprout {

std::shared_ptr<AspectRatioCameraSettings> SceneCameraSettings() {
  static auto settings = std::make_shared<AspectRatioCameraSettings>(2.016f, 1.68f, 1.68f);
  return settings;
}

void SceneCameraFit::Inspect(Inspector& in) {
  Field(in, "minHalfWidth", minHalfWidth);
  Field(in, "bottom", bottom);
}

void SceneCameraFit::Fit() {
  auto* cam = GetComponent<Camera>();
  if (!cam) return;
  const float aspect = cam->aspect();
  // At aspect 0.75 a size of 2.016 grows to 2.688 / 0.75 = 3.584, and the camera then moves up to
  // y = 1.904.
  if (aspect > 0) cam->orthographicSize = std::max(cam->orthographicSize, minHalfWidth / aspect);
  Vec3 p = transform().localPosition();
  p.y = bottom + cam->orthographicSize;
  transform().SetLocalPosition(p);
}

}  // namespace sprout
