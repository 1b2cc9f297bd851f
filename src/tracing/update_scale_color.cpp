/*
 * Eases a sprite, frame by frame, towards the colour and size held by the curve point its walker
 * has reached. The scale taken in Start is the fixed base for the point's value, so sizes never
 * compound from frame to frame.
 */
#include "tracing/update_scale_color.h"

#include <algorithm>

#include "platform/game_object.h"
#include "platform/time.h"
#include "platform/transform.h"

namespace sprout {

void UpdateScaleColor::Start() {
  spr = GetComponent<SpriteRenderer>();
  if (spr) originalScale = spr->transform().localScale();
}

void UpdateScaleColor::Update() {
  if (!curveWalker || !spr) return;
  const Ref<SimpleBezierCurve>& curve = curveWalker->curve;
  if (!curve) return;
  const int index = curveWalker->CurrentPositionIndex();
  if (index < 0 || index >= curve->PointCount()) return;

  const SimpleBezierCurvePoint& point = curve->CurvePoints[static_cast<std::size_t>(index)];
  Color target = point.ColorValue;
  if (IgnoreAlpha) target.a = 1;
  // With smoothing 5, a frame of 0.02 s covers 0.1 of the remaining change; the clamp stops frames
  // longer than 0.2 s from overshooting.
  const float f = std::clamp(smoothing * Time::deltaTime(), 0.0f, 1.0f);
  spr->color = Lerp(spr->color, target, f);
  Transform& t = spr->transform();
  t.SetLocalScale(Lerp(t.localScale(), originalScale * point.FloatValue, f));
}

void UpdateScaleColor::Inspect(Inspector& in) {
  Field(in, "curveWalker", curveWalker);
  Field(in, "spr", spr);
  Field(in, "IgnoreAlpha", IgnoreAlpha);
  Field(in, "smoothing", smoothing);
  Field(in, "originalScale", originalScale);
}

}  // namespace sprout
