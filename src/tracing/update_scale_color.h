// Gives a sprite the colour and size of the guide curve point a walker has reached, easing
// towards them: a glow that warms and swells as it travels along a curve whose control points
// carry colours and values.
#pragma once

#include "platform/component.h"
#include "platform/math.h"
#include "platform/sprite_renderer.h"
#include "tracing/curve_walker.h"

namespace sprout {

class UpdateScaleColor : public Component {
  SPROUT_COMPONENT(UpdateScaleColor)
 public:
  void Inspect(Inspector& in) override;

  Ref<SimpleBezierCurveWalker> curveWalker;  // authored
  Ref<SpriteRenderer> spr;                   // this object's renderer, taken at start
  bool IgnoreAlpha = true;                   // the point's alpha is replaced by 1
  float smoothing = 5;                       // fraction of the remaining change per second
  Vec3 originalScale{1, 1, 1};  // the local scale at start; the point's value scales it

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace sprout
