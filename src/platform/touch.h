// Touches with what lies under them, resolved once a frame.
//
// Right after a frame reads its input (before fixed steps and updates), and again whenever the
// touches change between frames (a test or the console stepping the input), the engine turns
// every current touch into a TouchHit: the world point under it, through the main camera, and
// the single topmost collider at that point (Physics2D::OverlapPoint). Every touch test of the
// frame reads these, so no component scans the colliders itself, and all of them agree on what
// was under a finger: what the child saw when the frame began.
//
// A touch is on collider C when C itself is the topmost collider under it (not a parent's or a
// child's collider). Without a main camera no touch is on anything and every point is zero.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/input.h"
#include "platform/math.h"
#include "platform/object.h"

namespace sprout {

class Camera;
class Collider2D;

struct TouchHit {
  Touch touch;
  Vec3 world{};              // the screen point at depth 0 through the camera; z is the camera's
  Vec2 worldDelta{};         // the position change put through the same conversion
  Ref<Collider2D> collider;  // topmost at `world`; null for none (or destroyed since)
};

// The resolved touches of one engine.
class TouchHits {
 public:
  // Resolves every current touch of `input` through `camera` (null: nothing is hit).
  void Resolve(const InputState& input, const Camera* camera);
  const std::vector<TouchHit>& all() const { return hits_; }
  // The input version they were resolved from (InputState::version).
  std::uint64_t version() const { return version_; }

 private:
  std::vector<TouchHit> hits_;  // kept between frames: a settled frame allocates nothing
  std::uint64_t version_ = ~std::uint64_t{0};
};

// The touch tests of the running frame. A component that sees a press begin on its collider
// keeps the touch record BeganOn filled in, and on later frames hands it to IsHeld, IsLifted and
// PointOf, which find the same finger again among the current touches.
struct Touches {
  // The current touches with what is under them, in index order.
  static const std::vector<TouchHit>& All();
  // Fills `t` with the last touch (index order) that began this frame on `c`, else with the
  // zero record; true when one did.
  static bool BeganOn(const Collider2D* c, Touch& t);
  // t's finger is down, moved or stationary.
  static bool IsHeld(const Touch& t);
  // t's finger ended or was cancelled this frame.
  static bool IsLifted(const Touch& t);
  // t's finger was cancelled this frame (its gesture taken away: the window lost, the browser's).
  static bool IsCancelled(const Touch& t);
  // World point of t's finger; of touch 0 when that finger is gone; zero with no touch.
  static Vec3 PointOf(const Touch& t);

  // Touch 0 began, ended (or was cancelled), is held; its world point (zero with no touch).
  static bool FirstBegan();
  static bool FirstLifted();
  static bool FirstHeld();
  static Vec3 FirstPoint();
  // The first touch (any phase) on `c`.
  static std::optional<Touch> FirstOn(const Collider2D* c);
  // Touch 0 is on `c`.
  static bool FirstIsOn(const Collider2D* c);
  // The points (z = 0) of the touches that began, moved or stayed on `c`, in index order.
  static std::vector<Vec3> PointsOn(const Collider2D* c);
  // Touch 0's converted position change when it moved; else zero.
  static Vec2 FirstDrag();
  // The converted position change of the first moved touch on `c`; else zero.
  static Vec2 DragOn(const Collider2D* c);
  // Mouse button `b` went down this frame with the pointer on `c` (tested when asked).
  static bool MouseDownOn(int b, const Collider2D* c);
};

}  // namespace sprout
