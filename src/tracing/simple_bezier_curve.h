// A guide curve: cubic Bezier sections between control points, sampled into curve points that
// the tracers, the demonstration, the curve walker and the particle follower move along.
//
// With n >= 2 control points and resolution R >= 1, an open curve has (n - 1) * R + 1 curve
// points and a closed one n * R; curve point k * R lies exactly on control point k, and the
// points of section i carry Section == i (the extra last point of an open curve carries n - 1).
#pragma once

#include <vector>

#include "platform/component.h"
#include "platform/math.h"

namespace sprout {

// One authored control point; the handles are absolute points in the curve's coordinates.
struct SimpleBezierCurveControlPoint {
  Vec3 position;
  Vec3 handleLeft;      // incoming handle
  Vec3 handleRight;     // outgoing handle
  bool isFree = false;  // authoring flag only
  float FloatValue = 0;
  Color ColorValue = Color::Clear();

  // Moves the point and both handles by the same displacement.
  void ChangePosition(Vec3 newPosition);
  void Flatten2D();
  void Inspect(Inspector& in);
};

// One sampled point, in the curve's own coordinates.
struct SimpleBezierCurvePoint {
  Vec3 position;
  int Section = 0;
  float FloatValue = 0;
  Color ColorValue = Color::Clear();
  Color IntValue = Color::Clear();  // always zero

  static SimpleBezierCurvePoint Create(Vec3 position, int section);
  void Inspect(Inspector& in);
};

// How sampled points get their value and colour from the control points.
enum class SimpleBezierCurveGeneration { None = 0, Steps = 1, Lerp = 2, Discrete = 3 };
template <>
struct EnumNames<SimpleBezierCurveGeneration> {
  static constexpr std::string_view names[] = {"None", "Steps", "Lerp", "Discrete"};
};

class SimpleBezierCurve : public Component {
  SPROUT_COMPONENT(SimpleBezierCurve)
 public:
  // Samples ControlPoints into a new CurvePoints array, then measures the length. With no
  // control points the old curve points stay.
  void CaluculateCurve();
  // Writes the Resolution points of one section from index `write_index` on (t from 0 by 1/R,
  // accumulated in single precision; the section's end point itself is not written).
  void CaluculateCurveSection(Vec3 p1, Vec3 p1_handle, Vec3 p2_handle, Vec3 p2, int sectionIndex,
                              float p1_float, float p2_float, Color p1_color, Color p2_color,
                              int write_index);
  static Vec3 BezierPathCalculatePoint(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t);

  // Polyline length of the curve points (with the closing segment when closed); stored in Length.
  float CalculateLength();
  // Polyline length between two fractions of the point sequence (index-parametrised).
  float CalculateLength(float from, float to) const;
  // Curve-local point at fraction `ratio` of the polyline length.
  Vec3 GetCurvePointPosition(float ratio);
  Vec3 GetCurvePointWorldPosition(int index) const;
  // Throws std::out_of_range for an index outside ControlPoints.
  Vec3 GetControlPointWorldPosition(int index) const;

  int PointCount() const { return static_cast<int>(CurvePoints.size()); }
  void Inspect(Inspector& in) override;

  bool freeze = false;
  bool is2D = false;
  std::vector<SimpleBezierCurveControlPoint> ControlPoints;
  float Length = 0;
  std::vector<SimpleBezierCurvePoint> CurvePoints;
  SimpleBezierCurveGeneration BezierCurveGeneration = SimpleBezierCurveGeneration::Lerp;
  float EditorControlsSize = 1;
  bool isClosed = false;
  int Resolution = 10;
};

// Marks a curve that scenes may draw as a mesh; it has no behaviour of its own.
class SimpleBezierCurveMeshGenerator : public Component {
  SPROUT_COMPONENT(SimpleBezierCurveMeshGenerator)
};

}  // namespace sprout
