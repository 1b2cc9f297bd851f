// Objects pinned to an edge or a corner of the screen at a fixed world offset, and a bar
// stretched across the top of the screen. Each places itself when it starts and every frame.
#pragma once

#include "platform/camera.h"
#include "platform/component.h"
#include "platform/sprite_renderer.h"

namespace sprout {

// What every placer shares: the camera (the main one, taken when first needed) and the world
// point under a screen pixel.
class AspectRatioPlacer : public Component {
 public:
  virtual void Place() = 0;
  Ref<Camera> cam;

 protected:
  AspectRatioPlacer() = default;
  AspectRatioPlacer(const AspectRatioPlacer&) = default;
  void Start() override { Place(); }
  void Update() override { Place(); }
  // Null when there is no camera at all.
  Camera* TakeCamera();
  // World x and y of screen pixel (px, py), z = 0.
  Vec3 Anchor(float px, float py);
  float screenW() const;
  float screenH() const;
};

class AspectRatioBottomCenterPlacer : public AspectRatioPlacer {
  SPROUT_COMPONENT(AspectRatioBottomCenterPlacer)
 public:
  void Inspect(Inspector& in) override;
  void Place() override;
  float OffsetBottom = 0;

 protected:
  void OnEnable() override;
};

class AspectRatioBottomLeftCornorPlacer : public AspectRatioPlacer {
  SPROUT_COMPONENT(AspectRatioBottomLeftCornorPlacer)
 public:
  void Inspect(Inspector& in) override;
  void Place() override;
  float OffsetLeft = 0, OffsetBottom = 0;
  float height = 0.72f;  // kept for authoring; placement does not use it
};

class AspectRatioBottomRightCornorPlacer : public AspectRatioPlacer {
  SPROUT_COMPONENT(AspectRatioBottomRightCornorPlacer)
 public:
  void Inspect(Inspector& in) override;
  void Place() override;
  float OffsetRight = 0, OffsetBottom = 0;
  float height = 0.72f;
};

class AspectRatioTopCenterPlacer : public AspectRatioPlacer {
  SPROUT_COMPONENT(AspectRatioTopCenterPlacer)
 public:
  void Inspect(Inspector& in) override;
  void Place() override;
  float OffsetBottom = 0;  // the distance down from the top of the screen
  float height = 0.72f;
};

class AspectRatioTopLeftCornorPlacer : public AspectRatioPlacer {
  SPROUT_COMPONENT(AspectRatioTopLeftCornorPlacer)
 public:
  void Inspect(Inspector& in) override;
  void Place() override;
  float OffsetLeft = 0, OffsetTop = 0;
  float height = 0.72f;
};

// Keeps the object's own z.
class AspectRatioTopRightCornorPlacer : public AspectRatioPlacer {
  SPROUT_COMPONENT(AspectRatioTopRightCornorPlacer)
 public:
  void Inspect(Inspector& in) override;
  void Place() override;
  float OffsetRight = 0.8f, OffsetTop = 0.8f;
};

// A sprite bar `height` tall across the whole width of the screen, its top edge on the top of
// the screen, whatever the sprite's pivot. The renderer has no size of its own, so the bar is
// sized through the object's local scale.
class AspectRatioTopStretch : public AspectRatioPlacer {
  SPROUT_COMPONENT(AspectRatioTopStretch)
 public:
  void Inspect(Inspector& in) override;
  void Place() override;
  float boudsOffset = 0.05f;  // kept for authoring; placement does not use it
  Ref<SpriteRenderer> spr;
  std::shared_ptr<Sprite> s;
  float height = 0.72f;

 protected:
  void Start() override;
};

}  // namespace sprout
