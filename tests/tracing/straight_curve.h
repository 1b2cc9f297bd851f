// A straight guide curve from `from` to `to`: two control points with their handles on the
// line's thirds, so that curve points come out evenly spaced.
#pragma once

#include <vector>

#include "tracing/simple_bezier_curve.h"

namespace sprout::testing {

inline std::vector<SimpleBezierCurveControlPoint> StraightLine(Vec3 from, Vec3 to) {
  SimpleBezierCurveControlPoint a, b;
  a.position = a.handleLeft = from;
  b.position = b.handleRight = to;
  a.handleRight = from + (to - from) / 3;
  b.handleLeft = from + (to - from) * (2.0f / 3);
  return {a, b};
}

}  // namespace sprout::testing
