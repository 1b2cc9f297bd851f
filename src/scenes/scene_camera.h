// The scene camera's size. By aspect ratio it is 1.68 half height from 16:9 on and 2.016 at
// 4:3 (the board's 2.688 half width then still fits). On a window taller than it is wide the
// ratio alone would show too little width, so a second component widens the view until the
// board's half width fits, and keeps the bottom edge at y = -1.68 whatever the size. It fits
// in Update, right after the size component on the same camera (and the camera is the scene's
// first object), so the edge placers that run later in the frame place against the fitted view.
#pragma once

#include <memory>

#include "layout/screen_ratio.h"
#include "platform/camera.h"
#include "platform/component.h"

namespace sprout {

// The settings every scene's camera shares.
std::shared_ptr<AspectRatioCameraSettings> SceneCameraSettings();

class SceneCameraFit : public Component {
  SPROUT_COMPONENT(SceneCameraFit)
 public:
  void Inspect(Inspector& in) override;
  void Fit();
  float minHalfWidth = 2.688f;
  float bottom = -1.68f;

 protected:
  void Start() override { Fit(); }
  void Update() override { Fit(); }
};

}  // namespace sprout
