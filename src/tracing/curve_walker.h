// Moves its object along a guide curve at a constant speed, from curve point to curve point:
// once, in a loop or back and forth, optionally turning it to face along the curve.
#pragma once

#include <string_view>

#include "platform/component.h"
#include "platform/math.h"
#include "tracing/simple_bezier_curve.h"

namespace sprout {

enum class SimpleBezierCurveWalkerDirection { backward = -1, forward = 1 };
enum class SimpleBezierCurveWalkerBehaviour { Once = 0, Loop = 1, PingPong = 2 };
template <>
struct EnumNames<SimpleBezierCurveWalkerBehaviour> {
  static constexpr std::string_view names[] = {"Once", "Loop", "PingPong"};
};

class SimpleBezierCurveWalker : public Component {
  SPROUT_COMPONENT(SimpleBezierCurveWalker)
 public:
  // Starts walking from StartIndex (clamped into the curve points) in Direction; nothing
  // without a curve or curve points.
  void WalkCurve();
  bool IsWalking() const { return isWalking; }
  // Stops or resumes the walk where it is.
  void SetIsWalking(bool walking) { isWalking = walking; }
  // The curve point where the current segment starts.
  int CurrentPositionIndex() const { return _currentPositionIndex; }

  void Inspect(Inspector& in) override;

  Ref<SimpleBezierCurve> curve;  // unset: the first on this object or its ancestors
  bool isWalking = false;
  int StartIndex = 0;
  SimpleBezierCurveWalkerBehaviour Behaviour = SimpleBezierCurveWalkerBehaviour::Once;
  SimpleBezierCurveWalkerDirection Direction = SimpleBezierCurveWalkerDirection::forward;
  float Speed = 5;                             // world units per second
  bool AllignWithCurve = true;                 // turn along the segment walked
  float AllignWithCurveSmoothing = 5;          // fraction of the remaining turn per second
  bool AllignWithCurveCanWalkBackward = true;  // walking backwards, keep facing forwards
  bool RunAtStart = true;
  int currentIndex = 0;  // the index the next step advances from
  int direction = 0;     // +1 or -1
  float t = 0;           // progress along the current segment
  Vec3 pfrom, pto;       // world ends of the current segment
  int _currentPositionIndex = 0;
  int curvePointslength = 0;  // refreshed every frame

 protected:
  void Start() override;
  void Update() override;

 private:
  // Chooses the next segment by the behaviour, first moving one point on when `advance`.
  void Step(bool advance);
  void Face(float dt);
};

}  // namespace sprout
