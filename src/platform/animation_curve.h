// A float curve through keys, evaluated as cubic Hermite segments and clamped outside the keys.
#pragma once

#include <initializer_list>
#include <vector>

#include "platform/inspect.h"

namespace sprout {

// A key: the curve passes through `value` at `time`, with slopes (value per time unit) arriving
// (`inTangent`) and leaving (`outTangent`). An infinite slope holds the value to the next key.
struct Keyframe {
  float time = 0, value = 0, inTangent = 0, outTangent = 0;
  void Inspect(Inspector& in) {
    Field(in, "time", time);
    Field(in, "value", value);
    Field(in, "inTangent", inTangent);
    Field(in, "outTangent", outTangent);
  }
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  // Keys in any order; they are kept sorted by time.
  AnimationCurve(std::initializer_list<Keyframe> keys);

  // A straight line from (t0, v0) to (t1, v1).
  static AnimationCurve Linear(float t0, float v0, float t1, float v1);
  // From (t0, v0) to (t1, v1), flat at both ends (smoothstep).
  static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
  // `value` from t0 to t1.
  static AnimationCurve Constant(float t0, float t1, float value);

  // The value at `time`: the first key's value before it, the last key's after it, 0 with no keys.
  float Evaluate(float time) const;
  // Inserts a key in time order; returns its index.
  int AddKey(Keyframe key);
  int AddKey(float time, float value) { return AddKey(Keyframe{time, value, 0, 0}); }
  const std::vector<Keyframe>& keys() const { return keys_; }
  int length() const { return static_cast<int>(keys_.size()); }

  // Lists the keys as records; keys written out of order are sorted again.
  void Inspect(Inspector& in);

 private:
  void Sort();
  std::vector<Keyframe> keys_;
};

}  // namespace sprout
