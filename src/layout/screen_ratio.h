// Camera size and object positions chosen by the screen's aspect ratio, between values authored
// for 4:3, 16:9 and 19:9 screens. Each recomputes every frame, so a resized window or a turned
// device takes effect at once.
#pragma once

#include <memory>

#include "platform/asset.h"
#include "platform/camera.h"
#include "platform/component.h"

namespace sprout {

// Larger side / smaller side of the screen in pixels: the same held upright or sideways.
float ScreenAspectRatio(const Engine& engine);
// The value for ratio r from the ones at 4:3 (low), 16:9 (mid) and 19:9 (high): linear between
// neighbouring reference ratios, held flat outside them.
float ValueByAspectRatio(float r, float low, float mid, float high);

// Shared by scenes: the camera's half height at each reference ratio.
struct AspectRatioCameraSettings : Asset {
  AspectRatioCameraSettings(float at4_3, float at16_9, float at19_9)
      : Asset("AspectRatioCameraSettings"),
        CameraSize_4_3(at4_3),
        CameraSize_16_9(at16_9),
        CameraSize_19_9(at19_9) {}
  float CameraSize_4_3 = 1.68f;
  float CameraSize_16_9 = 1.68f;
  float CameraSize_19_9 = 1.68f;
};

class AspectRatioCameraSize : public Component {
  SPROUT_COMPONENT(AspectRatioCameraSize)
 public:
  void Inspect(Inspector& in) override;
  void Place();

  Ref<Camera> cam;
  std::shared_ptr<AspectRatioCameraSettings> Settings;

 protected:
  void Start() override { Place(); }
  void Update() override { Place(); }
};

class AspectRatioMoveX : public Component {
  SPROUT_COMPONENT(AspectRatioMoveX)
 public:
  void Inspect(Inspector& in) override;
  void Place();

  float X_4_3 = 0, X_16_9 = 0, X_19_9 = 0;
  Ref<Camera> cam;

 protected:
  void Start() override { Place(); }
  void Update() override { Place(); }
};

class AspectRatioMoveY : public Component {
  SPROUT_COMPONENT(AspectRatioMoveY)
 public:
  void Inspect(Inspector& in) override;
  void Place();

  float Y_4_3 = 0, Y_16_9 = 0, Y_19_9 = 0;
  Ref<Camera> cam;

 protected:
  void Start() override { Place(); }
  void Update() override { Place(); }
};

}  // namespace sprout
