#include "tracing/curve_walker.h"

#include <algorithm>
#include <cmath>

#include "platform/time.h"
#include "platform/transform.h"

namespace sprout {

namespace {

constexpr float kDegrees = 57.29578f;

float Dot(Quat a, Quat b) {
  return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}

// Spherical interpolation the short way round; nearly equal rotations are blended linearly.
Quat Slerp(Quat a, Quat b, float t) {
  float cosine = Dot(a, b);
  if (cosine < 0) {
    b = {-b.x, -b.y, -b.z, -b.w};
    cosine = -cosine;
  }
  if (cosine > 0.9995f) return Nlerp(a, b, t);
  const float angle = std::acos(std::min(cosine, 1.0f));
  const float sa = std::sin((1 - t) * angle) / std::sin(angle);
  const float sb = std::sin(t * angle) / std::sin(angle);
  return Quat{a.x * sa + b.x * sb, a.y * sa + b.y * sb, a.z * sa + b.z * sb, a.w * sa + b.w * sb}
      .Normalized();
}

// The rotation that turns the forward axis (+z) to `forward` and keeps `up` as near the
// object's up as it can.
Quat LookRotation(Vec3 forward, Vec3 up) {
  const Vec3 f = forward.Normalized();
  Vec3 r = Cross(up, f);
  if (r.x * r.x + r.y * r.y + r.z * r.z < 1e-12f) r = Cross({0, 0, 1}, f);  // looking up or down
  r = r.Normalized();
  const Vec3 u = Cross(f, r);
  // The rotation matrix has columns r, u, f; its quaternion by the usual trace method.
  const float trace = r.x + u.y + f.z;
  Quat q;
  if (trace > 0) {
    const float s = std::sqrt(trace + 1) * 2;
    q = {(u.z - f.y) / s, (f.x - r.z) / s, (r.y - u.x) / s, s / 4};
  } else if (r.x > u.y && r.x > f.z) {
    const float s = std::sqrt(1 + r.x - u.y - f.z) * 2;
    q = {s / 4, (u.x + r.y) / s, (f.x + r.z) / s, (u.z - f.y) / s};
  } else if (u.y > f.z) {
    const float s = std::sqrt(1 + u.y - r.x - f.z) * 2;
    q = {(u.x + r.y) / s, s / 4, (f.y + u.z) / s, (f.x - r.z) / s};
  } else {
    const float s = std::sqrt(1 + f.z - r.x - u.y) * 2;
    q = {(f.x + r.z) / s, (f.y + u.z) / s, s / 4, (r.y - u.x) / s};
  }
  return q.Normalized();
}

}  // namespace

void SimpleBezierCurveWalker::Start() {
  if (!curve) curve = GetComponentInParent<SimpleBezierCurve>();
  if (RunAtStart) WalkCurve();
}

void SimpleBezierCurveWalker::WalkCurve() {
  if (!curve || curve->PointCount() == 0) return;
  curvePointslength = curve->PointCount();
  const int s = std::clamp(StartIndex, 0, curvePointslength - 1);
  _currentPositionIndex = s;
  currentIndex = s;
  isWalking = true;
  direction = Direction == SimpleBezierCurveWalkerDirection::forward ? 1 : -1;
  t = 0;
  // On its start point at once, even with nowhere to go from there.
  pfrom = pto = curve->GetCurvePointWorldPosition(s);
  transform().SetPosition(pfrom);
  Step(false);
}

void SimpleBezierCurveWalker::Update() {
  if (!curve || curve->PointCount() == 0) return;
  curvePointslength = curve->PointCount();
  if (!isWalking) return;
  const float dt = Time::deltaTime();
  // The frame's step goes on past a segment's end along the next ones, so that short segments
  // do not slow the walk; a segment of no length is passed at once.
  float left = Speed * dt;
  for (int passed = 0; isWalking; ++passed) {
    const float d = Distance(pfrom, pto);
    if (d > 0 && t + left / d <= 1) {
      t += left / d;
      break;
    }
    left = std::max(0.0f, left - (1 - t) * d);
    if (passed > 4 * curvePointslength + 4) break;  // a curve of no length at all
    t = 0;
    Step(true);
    if (!isWalking) t = 1;  // stopped at the end of the segment just walked
  }
  transform().SetPosition(Lerp(pfrom, pto, std::clamp(t, 0.0f, 1.0f)));
  if (Distance(pfrom, pto) > 0 && AllignWithCurve) Face(dt);
}

void SimpleBezierCurveWalker::Face(float dt) {
  Vec3 facing = pto - pfrom;
  if (AllignWithCurveCanWalkBackward) facing = facing * static_cast<float>(direction);
  facing = facing.Normalized();
  Quat target;
  if (curve->is2D) {
    facing.z = 0;
    facing = facing.Normalized();
    target = Quat::AngleAxis(std::atan2(facing.y, facing.x) * kDegrees, {0, 0, 1});
  } else {
    target = LookRotation(facing, {0, 1, 0});
  }
  const float k = std::min(1.0f, AllignWithCurveSmoothing * dt);
  transform().SetRotation(Slerp(transform().rotation(), target, k));
}

void SimpleBezierCurveWalker::Step(bool advance) {
  const int n = curve->PointCount();
  if (n == 1) {
    pfrom = pto = curve->GetCurvePointWorldPosition(0);
    return;
  }
  if (advance) currentIndex += direction;
  const bool closed = curve->isClosed;
  const int last = n - 1;
  int i = currentIndex, j = i;
  switch (Behaviour) {
    case SimpleBezierCurveWalkerBehaviour::Once:
      if (direction > 0) {
        j = i + 1;
        if (i >= n || (i == last && !closed)) {
          isWalking = false;
          return;
        }
        if (i == last) j = 0;  // the closing segment
      } else {
        j = i - 1;
        if (j < 0) {
          if (advance || !closed) {
            isWalking = false;
            return;
          }
          // From point 0 of a closed curve backwards: over the closing segment to the last
          // point, and on from there.
          j = last;
          currentIndex = n;
        }
      }
      break;
    case SimpleBezierCurveWalkerBehaviour::Loop:
      if (direction > 0) {
        j = i + 1;
        if (j > last) {
          if (closed) {
            j = 0;
            currentIndex = -1;  // the next advance starts from point 0
          } else {
            i = currentIndex = 0;  // jump back to the start
            j = 1;
          }
        }
      } else {
        j = i - 1;
        if (j < 0) {
          if (closed) {
            j = last;
            currentIndex = n;  // the next advance starts from the last point
          } else {
            i = currentIndex = last;  // jump to the end
            j = last - 1;
          }
        }
      }
      break;
    case SimpleBezierCurveWalkerBehaviour::PingPong:
      if (direction < 0) {
        j = i - 1;
        if (j < 0) {
          i = 0;
          j = 1;
          direction = 1;
        }
      } else if (i >= n) {
        // Round a closed curve once: walk the closing segment back, then on backwards.
        i = 0;
        j = last;
        direction = -1;
      } else {
        j = i + 1;
        if (i == last) {
          if (closed) {
            j = 0;
          } else {
            j = last - 1;
            direction = -1;
            currentIndex = last;
          }
        }
      }
      break;
  }
  _currentPositionIndex = i;
  pfrom = curve->GetCurvePointWorldPosition(i);
  pto = curve->GetCurvePointWorldPosition(j);
}

void SimpleBezierCurveWalker::Inspect(Inspector& in) {
  Field(in, "curve", curve);
  Field(in, "isWalking", isWalking);
  Field(in, "StartIndex", StartIndex);
  Field(in, "Behaviour", Behaviour);
  // -1 and 1: listed as a number, the enumeration's names being indexed from 0.
  int dir = static_cast<int>(Direction);
  Field(in, "Direction", dir);
  Direction = dir < 0 ? SimpleBezierCurveWalkerDirection::backward
                      : SimpleBezierCurveWalkerDirection::forward;
  Field(in, "Speed", Speed);
  Field(in, "AllignWithCurve", AllignWithCurve);
  Field(in, "AllignWithCurveSmoothing", AllignWithCurveSmoothing);
  Field(in, "AllignWithCurveCanWalkBackward", AllignWithCurveCanWalkBackward);
  Field(in, "RunAtStart", RunAtStart);
  Field(in, "currentIndex", currentIndex);
  Field(in, "direction", direction);
  Field(in, "t", t);
  Field(in, "pfrom", pfrom);
  Field(in, "pto", pto);
  Field(in, "_currentPositionIndex", _currentPositionIndex);
  Field(in, "curvePointslength", curvePointslength);
}

}  // namespace sprout
