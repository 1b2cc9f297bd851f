// Helpers every interactive component uses: touch tests against a 2D collider, list shuffles,
// a 2D look-at, removing or finding children, and two transform animations.
//
// The touch tests follow one pattern: when a press on a collider begins, keep the record that
// InputDown(c, t) filled in; on later frames hand it to InputPressed, InputPosition and InputUp,
// which look the same finger up again among the current touches. A touch hits a collider when
// the point hit test at the touch's world point (through the main camera) reports that very
// collider. Without a main camera no touch hits anything and every position is zero.
//
// The touch tests and the animations are the engine's (platform/touch.h, platform/tween.h):
// the collider under each finger is resolved once a frame, when the frame's input is read.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/input.h"
#include "platform/math.h"
#include "platform/object.h"
#include "platform/random.h"
#include "platform/sequence.h"

namespace sprout {

class Collider2D;
class Sprite;
class Texture;
class Transform;

struct Utils {
  // Fills `t` with the last current touch (in index order) that began this frame on `c`;
  // else with the zero record. True when one did.
  static bool InputDown(const Collider2D* c, Touch& t);
  // True when t's finger is still down, moved or stationary.
  static bool InputPressed(const Touch& t);
  // True when t's finger ended or was cancelled this frame.
  static bool InputUp(const Touch& t);
  // True when t's finger was cancelled this frame.
  static bool InputCancelled(const Touch& t);
  // World point of t's finger; of touch 0 when that finger is gone; zero with no touch.
  static Vec3 InputPosition(const Touch& t);

  // Touch 0 began this frame.
  static bool InputDown();
  // Touch 0 ended or was cancelled this frame.
  static bool InputUp();
  // Touch 0 is down, moved or stationary.
  static bool InputPressed();
  // World point of touch 0, or zero with no touch.
  static Vec3 InputPosition();
  // The first current touch (any phase) that hits `c`.
  static std::optional<Touch> GetTouch(const Collider2D* c);
  // Touch 0 hits `c`.
  static bool InputCollide(const Collider2D* c);
  // The contact points (z = 0) of every touch that began, moved or stayed on `c`, in index order.
  static std::vector<Vec3> MultipleInputPressed(const Collider2D* c);
  // Touch 0's position change, when it moved, converted the way a position is; else zero.
  static Vec2 InputDrag();
  // The position change of the first moved touch on `c`, converted the way a position is.
  static Vec2 InputDrag(const Collider2D* c);
  // Mouse button 1 went down this frame over `c`.
  static bool InputDownMouse(const Collider2D* c);
  // Mouse button 1 was released this frame.
  static bool InputUpMouse();
  // Mouse button 1 is held.
  static bool InputPressedMouse();

  // Shuffles `ts` in place (forward Fisher-Yates on the shared random source) and returns it.
  template <class T>
  static std::vector<T>& Shuffle(std::vector<T>& ts);
  // Shuffles integers into a single cycle (no item keeps its place) with a clock-seeded generator.
  static void Shuffle(std::span<int> array);

  // Turns `t` about z to face `point`; nothing when `point` is t's own position.
  static void LookAt2D(Transform& t, Vec3 point);
  // Turns `t` about z to face along `diretion`.
  static void LookAt2DDirection(Transform& t, Vec3 diretion);
  // The same angle in degrees within [-180, 180].
  static float ConvertToAngle180(float input);
  // The sprite's pivot as a fraction of its rect's width and height.
  static Vec2 GetPivot(const Sprite& sprite);
  // Renames every direct child of `parent` to "ClearChilds" and destroys it at once.
  static void ClearChilds(Transform& parent);
  // `transform` or its first descendant (depth first, inactive included) named `name`.
  static Transform* GetChildByName(Transform& transform, std::string_view name);
  // A bilinearly resampled copy of `source` at the target size; null for a size below 1.
  static std::shared_ptr<Texture> ScaleTexture(const Texture& source, int targetWidth,
                                               int targetHeight);
};

// Scales t from ScaleFrom to ScaleTo over scalePeriod seconds of frame time, ending on ScaleTo.
Sequence ScaleAnimation(Ref<Transform> t, Vec3 ScaleFrom, Vec3 ScaleTo, float scalePeriod);
// Moves, turns and scales t together over scalePeriod seconds, ending on the target values.
Sequence TransformAnimation(Ref<Transform> t, Vec3 positionFrom, Vec3 positionTo, Vec3 ScaleFrom,
                            Vec3 ScaleTo, Quat rotationFrom, Quat rotationTo, float scalePeriod);

template <class T>
std::vector<T>& Utils::Shuffle(std::vector<T>& ts) {
  const int count = static_cast<int>(ts.size());
  for (int i = 0; i < count - 1; ++i) {
    int j = Random::Range(i, count);
    using std::swap;
    swap(ts[static_cast<std::size_t>(i)], ts[static_cast<std::size_t>(j)]);
  }
  return ts;
}

}  // namespace sprout
