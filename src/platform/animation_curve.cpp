/*
 * Builds curves from keys and finds the value between two of them by cubic Hermite interpolation.
 * Evaluate and AddKey search by halving, so `keys_` must stay sorted by time: the constructor and
 * Inspect sort it, and AddKey inserts in place.
 */
#include "platform/animation_curve.h"

#include <algorithm>
#include <cmath>

namespace sprout {

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) : keys_(keys) {
  Sort();
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
  // Two keys at the same time have no slope, so 0 avoids the division. From (0, 1) to (2, 5) the
  // slope is 2, and with it at both ends the cubic becomes a straight line.
  float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
  return {{t0, v0, slope, slope}, {t1, v1, slope, slope}};
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
  return {{t0, v0, 0, 0}, {t1, v1, 0, 0}};
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
  return {{t0, value, 0, 0}, {t1, value, 0, 0}};
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0;
  if (time <= keys_.front().time) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  // The first key after `time`; it has a predecessor because time > front().time.
  auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                               [](float t, const Keyframe& k) { return t < k.time; });
  const Keyframe& a = *(next - 1);
  const Keyframe& b = *next;
  const float h = b.time - a.time;
  if (h <= 0) return b.value;
  // Holds the earlier value until the next key; in the sum below an infinite tangent would give
  // infinity or NaN.
  if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
  // Cubic Hermite basis on s in [0, 1]; tangents are per time unit, so they scale by h.
  const float s = (time - a.time) / h;
  const float s2 = s * s, s3 = s2 * s;
  const float h00 = 2 * s3 - 3 * s2 + 1;
  const float h10 = s3 - 2 * s2 + s;
  const float h01 = -2 * s3 + 3 * s2;
  const float h11 = s3 - s2;
  // For EaseInOut(0, 0, 1, 1) at time 0.25, both tangent terms are 0 and h01 = -0.03125 + 0.1875,
  // so the result is 0.15625.
  return h00 * a.value + h10 * h * a.outTangent + h01 * b.value + h11 * h * b.inTangent;
}

int AnimationCurve::AddKey(Keyframe key) {
  // A key at an existing time goes after those already there.
  auto at = std::upper_bound(keys_.begin(), keys_.end(), key.time,
                             [](float t, const Keyframe& k) { return t < k.time; });
  auto inserted = keys_.insert(at, key);
  return static_cast<int>(inserted - keys_.begin());
}

void AnimationCurve::Inspect(Inspector& in) {
  Field(in, "keys", keys_);
  // Field may have written new times, so the order is restored before the next Evaluate.
  Sort();
}

void AnimationCurve::Sort() {
  // Stable, so keys sharing a time keep their given order, which decides the value on each side of
  // the jump.
  std::stable_sort(keys_.begin(), keys_.end(),
                   [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

}  // namespace sprout
