/*
 * Samples cubic sections into a list of points and answers length and position questions from the
 * straight segments between them. CaluculateCurve has to run after a change to the control points,
 * Resolution or isClosed, because the queries read only the sampled points and the closed flag.
 * Fractions have two meanings here: GetCurvePointPosition measures by distance, while the
 * two-argument CalculateLength measures by point index, and they differ where points are unevenly
 * spaced.
 */
#include "tracing/simple_bezier_curve.h"

#include <stdexcept>

#include "platform/transform.h"

namespace sprout {

void SimpleBezierCurveControlPoint::ChangePosition(Vec3 newPosition) {
  // Taken before position is overwritten. The handles are absolute, so without the same shift the
  // curve's tangents at this point would change.
  Vec3 d = newPosition - position;
  position = newPosition;
  handleLeft += d;
  handleRight += d;
}

void SimpleBezierCurveControlPoint::Flatten2D() {
  position.z = handleLeft.z = handleRight.z = 0;
}

void SimpleBezierCurveControlPoint::Inspect(Inspector& in) {
  Field(in, "position", position);
  Field(in, "handleLeft", handleLeft);
  Field(in, "handleRight", handleRight);
  Field(in, "isFree", isFree);
  Field(in, "FloatValue", FloatValue);
  Field(in, "ColorValue", ColorValue);
}

SimpleBezierCurvePoint SimpleBezierCurvePoint::Create(Vec3 position, int section) {
  SimpleBezierCurvePoint p;
  p.position = position;
  p.Section = section;
  return p;
}

void SimpleBezierCurvePoint::Inspect(Inspector& in) {
  Field(in, "position", position);
  Field(in, "Section", Section);
  Field(in, "FloatValue", FloatValue);
  Field(in, "ColorValue", ColorValue);
  Field(in, "IntValue", IntValue);
}

void SimpleBezierCurve::CaluculateCurve() {
  const int n = static_cast<int>(ControlPoints.size());
  const int r = Resolution;
  if (n == 1) {
    // One control point has no section to sample, so it becomes a single curve point and the
    // length is 0.
    CurvePoints.assign(1, SimpleBezierCurvePoint::Create(ControlPoints[0].position, 0));
  } else if (n >= 2) {
    const int sections = n - 1;
    // For 4 control points and a Resolution of 10, an open curve gets 1 + 30 = 31 points and a
    // closed one 10 + 30 = 40.
    const int count = (isClosed ? r : 1) + sections * r;
    CurvePoints.assign(static_cast<std::size_t>(std::max(count, 0)), SimpleBezierCurvePoint{});
    for (int i = 0; i < sections; ++i) {
      const auto& a = ControlPoints[static_cast<std::size_t>(i)];
      const auto& b = ControlPoints[static_cast<std::size_t>(i + 1)];
      // Section i fills slots i * r to i * r + r - 1. Its end point is the first point of the next
      // section, so a shared control point is stored once.
      CaluculateCurveSection(a.position, a.handleRight, b.handleLeft, b.position, i, a.FloatValue,
                             b.FloatValue, a.ColorValue, b.ColorValue, i * r);
    }
    const auto& last = ControlPoints.back();
    if (isClosed) {
      const auto& first = ControlPoints.front();
      // The closing section fills the last r slots, 30 to 39 in the example above. The first point
      // is not repeated at the end, so the length code adds the closing segment itself.
      CaluculateCurveSection(last.position, last.handleRight, first.handleLeft, first.position,
                             n - 1, last.FloatValue, first.FloatValue, last.ColorValue,
                             first.ColorValue, (n - 1) * r);
    } else if (count > 0) {
      // The sections stop short of their ends, so the open end is added here, copied straight from
      // the control point and therefore free of rounding.
      auto& p = CurvePoints[static_cast<std::size_t>((n - 1) * r)];
      p = SimpleBezierCurvePoint::Create(last.position, n - 1);
      p.FloatValue = last.FloatValue;
      p.ColorValue = last.ColorValue;
    }
  }
  // Runs in every case, so Length matches CurvePoints even when these were left as they were.
  CalculateLength();
}

void SimpleBezierCurve::CaluculateCurveSection(Vec3 p1, Vec3 p1_handle, Vec3 p2_handle, Vec3 p2,
                                               int sectionIndex, float p1_float, float p2_float,
                                               Color p1_color, Color p2_color, int write_index) {
  const int r = Resolution;
  // Leaves before the division by r; no points are written.
  if (r < 1) return;
  const float step = 1.0f / static_cast<float>(r);
  float t = 0;
  for (int j = 0; j < r; ++j) {
    // The array must already be large enough: at() throws std::out_of_range when the section would
    // run past its end.
    auto& p = CurvePoints.at(static_cast<std::size_t>(write_index + j));
    p = SimpleBezierCurvePoint::Create(BezierPathCalculatePoint(p1, p1_handle, p2_handle, p2, t),
                                       sectionIndex);
    switch (BezierCurveGeneration) {
      case SimpleBezierCurveGeneration::Discrete:
        // Only the point lying on the control point carries its values; the others keep 0 and the
        // clear colour from Create.
        if (j == 0) {
          p.FloatValue = p1_float;
          p.ColorValue = p1_color;
        }
        break;
      case SimpleBezierCurveGeneration::Lerp:
        // With a Resolution of 4 and values from 0 to 1, the points get 0, 0.25, 0.5 and 0.75; the
        // 1 belongs to the point that follows the section.
        p.FloatValue = p1_float + (p2_float - p1_float) * t;
        p.ColorValue = Lerp(p1_color, p2_color, t);  // t stays below 1, so no clamping
        break;
      case SimpleBezierCurveGeneration::Steps:
        p.FloatValue = p1_float;
        p.ColorValue = p1_color;
        break;
      case SimpleBezierCurveGeneration::None:
        // The value stays 0 and the colour is opaque black, whatever the control points hold.
        p.ColorValue = {0, 0, 0, 1};
        break;
    }
    t += step;
  }
}

Vec3 SimpleBezierCurve::BezierPathCalculatePoint(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
  const float u = 1 - t;
  // The four weights add up to 1. At t = 0 the result is p0, and at t = 0.5 the weights are 1/8,
  // 3/8, 3/8 and 1/8.
  return p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
}

float SimpleBezierCurve::CalculateLength() {
  float sum = 0;
  const std::size_t n = CurvePoints.size();
  if (n > 1) {
    for (std::size_t k = 0; k + 1 < n; ++k)
      sum += Distance(CurvePoints[k].position, CurvePoints[k + 1].position);
    if (isClosed) sum += Distance(CurvePoints[n - 1].position, CurvePoints[0].position);
  }
  Length = sum;
  return sum;
}

// Leaves the stored Length alone, unlike the version without arguments.
float SimpleBezierCurve::CalculateLength(float from, float to) const {
  const int n = PointCount();
  from = Clamp01(from);
  to = Clamp01(to);
  // An empty or reversed range has length 0; on a closed curve it does not wrap past the start.
  if (n <= 1 || from >= to) return 0;
  const int segments = isClosed ? n : n - 1;
  // Segment k runs from point k to point k + 1 (the closing one from n - 1 back to 0).
  auto segment = [&](int k) {
    return Distance(CurvePoints[static_cast<std::size_t>(k)].position,
                    CurvePoints[static_cast<std::size_t>((k + 1) % n)].position);
  };
  // For 11 open points there are 10 segments, so 0.25 to 0.55 becomes 2.5 to 5.5. Segments 2, 3
  // and 4 are summed whole, then half of segment 2 is taken off and half of segment 5 added.
  const float a = from * static_cast<float>(segments);
  const float b = to * static_cast<float>(segments);
  const int ia = static_cast<int>(a);
  const int ib = static_cast<int>(b);
  float sum = 0;
  for (int k = ia; k < ib; ++k) sum += segment(k);
  if (ia < segments) sum -= (a - static_cast<float>(ia)) * segment(ia);
  // When the range ends at 1, ib equals the number of segments and no segment has that index. The
  // test keeps an open curve from counting a closing segment and a closed one from reading past
  // the points.
  if (ib < n - 1 || (isClosed && ib < segments)) sum += (b - static_cast<float>(ib)) * segment(ib);
  return sum;
}

Vec3 SimpleBezierCurve::GetCurvePointPosition(float ratio) {
  ratio = Clamp01(ratio);
  const int n = PointCount();
  if (n == 0) return {};
  if (n == 1) return CurvePoints[0].position;
  // Measures again on each call, so direct edits to CurvePoints count and Length is refreshed, at
  // the cost of a walk over all points.
  const float target = ratio * CalculateLength();
  const int segments = isClosed ? n : n - 1;
  float start = 0;
  for (int k = 0; k < segments; ++k) {
    Vec3 a = CurvePoints[static_cast<std::size_t>(k)].position;
    Vec3 b = CurvePoints[static_cast<std::size_t>((k + 1) % n)].position;
    const float end = start + Distance(a, b);
    // With segments 3 and 4 long, a ratio of 0.5 gives a target of 3.5, which lies 0.5 into the
    // second one. The strict comparison passes over segments of zero length, so Normalized gets a
    // real direction.
    if (end > target) return a + (b - a).Normalized() * (target - start);
    start = end;
  }
  // Reached when the target is the full length, as at ratio 1, or when all points coincide. A
  // closed curve ends where it began.
  return isClosed ? CurvePoints.front().position : CurvePoints.back().position;
}

Vec3 SimpleBezierCurve::GetCurvePointWorldPosition(int index) const {
  // The caller keeps index from 0 to PointCount() - 1; it is not checked here.
  return transform().TransformPoint(CurvePoints[static_cast<std::size_t>(index)].position);
}

Vec3 SimpleBezierCurve::GetControlPointWorldPosition(int index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= ControlPoints.size())
    throw std::out_of_range("control point index");
  return transform().TransformPoint(ControlPoints[static_cast<std::size_t>(index)].position);
}

void SimpleBezierCurve::Inspect(Inspector& in) {
  Field(in, "freeze", freeze);
  Field(in, "is2D", is2D);
  Field(in, "ControlPoints", ControlPoints);
  Field(in, "Length", Length);
  Field(in, "CurvePoints", CurvePoints);
  Field(in, "BezierCurveGeneration", BezierCurveGeneration);
  Field(in, "EditorControlsSize", EditorControlsSize);
  Field(in, "isClosed", isClosed);
  Field(in, "Resolution", Resolution);
}

}  // namespace sprout
