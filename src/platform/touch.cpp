/*
 * Turns the current touches into world points and colliders once, then answers touch questions
 * from that stored list. TouchHits::Resolve rebuilds the list, and the Touches queries read it
 * through All from the current engine, so their answers are as fresh as the last Resolve. A
 * remembered touch is found again by fingerId, not by its place in the list. MouseDownOn stands
 * apart and asks the camera and physics when called.
 */
#include "platform/touch.h"

#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/physics2d.h"

namespace sprout {

namespace {

// Began is left out, so in the frame a press starts a touch is neither held nor over.
bool IsHeldPhase(TouchPhase p) {
  return p == TouchPhase::Moved || p == TouchPhase::Stationary;
}
bool IsOverPhase(TouchPhase p) {
  return p == TouchPhase::Ended || p == TouchPhase::Canceled;
}
// Without the null check, a null collider would match every touch that lies over nothing.
bool On(const TouchHit& h, const Collider2D* c) {
  return c && h.collider.get() == c;
}

}  // namespace

void TouchHits::Resolve(const InputState& input, const Camera* camera) {
  version_ = input.version();
  hits_.clear();
  for (const Touch& t : input.touches()) {
    TouchHit& h = hits_.emplace_back();
    h.touch = t;
    // The touch stays listed without a camera, so phase tests still work while its points are zero
    // and its collider null.
    if (!camera) continue;
    h.world = camera->ScreenToWorldPoint(Vec3(t.position, 0));
    // A displacement put through the position conversion (a zero change therefore gives the
    // world point of the screen's bottom-left corner).
    h.worldDelta = camera->ScreenToWorldPoint(Vec3(t.deltaPosition, 0)).xy();
    h.collider = Physics2D::OverlapPoint(h.world.xy());
  }
}

const std::vector<TouchHit>& Touches::All() {
  return Engine::Current().touchHits();
}

bool Touches::BeganOn(const Collider2D* c, Touch& t) {
  t = Touch{};
  bool found = false;
  // No early exit: with several new touches on `c` the last one wins.
  for (const TouchHit& h : All())
    if (h.touch.phase == TouchPhase::Began && On(h, c)) {
      t = h.touch;
      found = true;
    }
  return found;
}

bool Touches::IsHeld(const Touch& t) {
  for (const TouchHit& h : All())
    if (h.touch.fingerId == t.fingerId && IsHeldPhase(h.touch.phase)) return true;
  return false;
}

// A finger missing from the list gives false here and in IsHeld, so false does not mean that it is
// still down.
bool Touches::IsLifted(const Touch& t) {
  for (const TouchHit& h : All())
    if (h.touch.fingerId == t.fingerId && IsOverPhase(h.touch.phase)) return true;
  return false;
}

bool Touches::IsCancelled(const Touch& t) {
  for (const TouchHit& h : All())
    if (h.touch.fingerId == t.fingerId && h.touch.phase == TouchPhase::Canceled) return true;
  return false;
}

Vec3 Touches::PointOf(const Touch& t) {
  const auto& all = All();
  if (all.empty()) return {};
  // Fallback for a finger that is gone: with fingers 3 and 5 listed, asking for finger 7 gives the
  // point of finger 3.
  Vec3 p = all[0].world;
  for (const TouchHit& h : all)
    if (h.touch.fingerId == t.fingerId) p = h.world;
  return p;
}

bool Touches::FirstBegan() {
  const auto& all = All();
  return !all.empty() && all[0].touch.phase == TouchPhase::Began;
}

bool Touches::FirstLifted() {
  const auto& all = All();
  return !all.empty() && IsOverPhase(all[0].touch.phase);
}

bool Touches::FirstHeld() {
  const auto& all = All();
  return !all.empty() && IsHeldPhase(all[0].touch.phase);
}

Vec3 Touches::FirstPoint() {
  const auto& all = All();
  return all.empty() ? Vec3{} : all[0].world;
}

std::optional<Touch> Touches::FirstOn(const Collider2D* c) {
  for (const TouchHit& h : All())
    if (On(h, c)) return h.touch;
  return std::nullopt;
}

bool Touches::FirstIsOn(const Collider2D* c) {
  const auto& all = All();
  return !all.empty() && On(all[0], c);
}

std::vector<Vec3> Touches::PointsOn(const Collider2D* c) {
  std::vector<Vec3> points;
  // The point test's contact point is the tested point itself, in the plane z = 0.
  for (const TouchHit& h : All())
    if (!IsOverPhase(h.touch.phase) && On(h, c)) points.push_back(Vec3(h.world.xy(), 0));
  return points;
}

Vec2 Touches::FirstDrag() {
  const auto& all = All();
  // The phase decides, not the value: worldDelta need not be zero for a touch that has not moved.
  if (all.empty() || all[0].touch.phase != TouchPhase::Moved) return {};
  return all[0].worldDelta;
}

Vec2 Touches::DragOn(const Collider2D* c) {
  for (const TouchHit& h : All())
    if (h.touch.phase == TouchPhase::Moved && On(h, c)) return h.worldDelta;
  return {};
}

bool Touches::MouseDownOn(int b, const Collider2D* c) {
  const Camera* cam = Camera::main();
  // The null test on c also keeps a click over nothing from matching below, where the overlap
  // result would be null too. The point query runs just in the frame the button goes down.
  if (!c || !cam || !Input::GetMouseButtonDown(b)) return false;
  Vec3 p = cam->ScreenToWorldPoint(Input::mousePosition());
  return Physics2D::OverlapPoint(p.xy()) == c;
}

}  // namespace sprout
