/*
 * Moves scene objects by means of small components that do not depend on each other. Those that
 * drive children collect them in Start and then turn or shift them in Update by a rate times the
 * frame's delta time, so children added later are not picked up. ToRaise acts on request instead:
 * Raise starts a sequence that runs across frames, and ResetToOrigin stops it and restores the
 * positions recorded in Start.
 */
#include "layout/decorations.h"

#include <algorithm>
#include <cmath>

#include "platform/engine.h"
#include "platform/random.h"
#include "platform/transform.h"

namespace sprout {

namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.0f;
constexpr float kStarTurn = 50;  // degrees per second
constexpr float kRaiseTime = 0.5f;

void TurnAboutZ(Transform& t, float degrees) {
  // Multiplying on the right turns the object about its own z axis, whatever tilt it already has.
  t.SetLocalRotation(t.localRotation() * Quat::Euler(0, 0, degrees));
}
}  // namespace

// ---- BoxFloater

void BoxFloater::Inspect(Inspector& in) {
  Field(in, "xMin", xMin);
  Field(in, "xMax", xMax);
  Field(in, "yMin", yMin);
  Field(in, "yMax", yMax);
  Field(in, "Speed", Speed);
  Field(in, "direction", direction);
}

void BoxFloater::Start() {
  direction = Random::insideUnitSphere();
  // Flattens the random vector into the xy plane and gives it a speed factor.
  UpdateDirection({0, 1, 0});
}

void BoxFloater::UpdateDirection(Vec3 reflect) {
  // Mirrors the part along the normal: (1, 0.5) against (1, 0) becomes (-1, 0.5). The normal must
  // have unit length; its sign cancels out.
  Vec3 d = direction - reflect * (2 * Dot(direction, reflect));
  d = Quat::Euler(0, 0, Random::Range(-45.0f, 45.0f)).Rotate(d);
  // Dropped before normalising, so that the whole length lies in the plane.
  d.z = 0;
  d = d.Normalized();
  // The length scales Speed: at 0.2 the shape drifts at 0.02 to 0.24 units a second.
  direction = d * Random::Range(0.1f, 1.2f);
}

void BoxFloater::Update() {
  Transform& t = transform();
  const Vec3 p = t.position();
  // Near a corner two of these tests can fire in one frame; the second then reflects the result of
  // the first.
  if (p.x < xMin) UpdateDirection({-1, 0, 0});
  if (p.x > xMax) UpdateDirection({1, 0, 0});
  if (p.y > yMax) UpdateDirection({0, -1, 0});
  if (p.y < yMin) UpdateDirection({0, 1, 0});
  t.SetPosition(t.position() + direction * (Speed * engine().deltaTime()));
}

// ---- StarRoator

void StarRoator::Inspect(Inspector& in) {
  Field(in, "childs", childs);
}

void StarRoator::Start() {
  childs.clear();
  std::vector<Transform*> open(transform().children().begin(), transform().children().end());
  // The list grows while it is walked, which gathers all levels below. An index stays valid when
  // push_back reallocates, an iterator would not.
  for (std::size_t i = 0; i < open.size(); ++i) {
    childs.emplace_back(&open[i]->gameObject());
    for (Transform* c : open[i]->children()) open.push_back(c);
  }
}

void StarRoator::Update() {
  // Turns add up down the hierarchy: with aligned axes, an object two levels down turns at 100
  // degrees a second in the world.
  for (auto& c : childs)
    if (c) TurnAboutZ(c->transform(), kStarTurn * engine().deltaTime());
}

// ---- RotatedBackground

void RotatedBackground::Inspect(Inspector& in) {
  Field(in, "rotationSpeed", rotationSpeed);
  Field(in, "childs", childs);
}

void RotatedBackground::Start() {
  childs.clear();
  for (SpriteRenderer* r : gameObject().GetComponentsInChildren<SpriteRenderer>(true))
    childs.emplace_back(r);
  if (childs.empty()) return;
  // Whole degrees: eight sprites get a step of 45 and stand at 0, 45 and so on up to 315.
  const int step = 360 / static_cast<int>(childs.size());
  for (std::size_t a = 0; a < childs.size(); ++a) {
    Transform& t = childs[a]->transform();
    t.SetPosition(transform().position());
    t.SetLocalEulerAngles({0, 0, static_cast<float>(static_cast<int>(a) * step)});
  }
}

void RotatedBackground::Update() {
  for (auto& c : childs)
    if (c) TurnAboutZ(c->transform(), rotationSpeed * engine().deltaTime());
}

// ---- BGSpawner

void BGSpawner::Inspect(Inspector& in) {
  Field(in, "Speed", Speed);
  Field(in, "minX", minX);
  Field(in, "maxX", maxX);
  Field(in, "childs", childs);
  Field(in, "direction", direction);
}

void BGSpawner::Start() {
  childs.clear();
  for (Transform* t : transform().children()) childs.emplace_back(&t->gameObject());
}

void BGSpawner::Update() {
  for (auto& c : childs) {
    if (!c) continue;
    Transform& t = c->transform();
    t.SetPosition(t.position() + direction * (Speed * engine().deltaTime()));
    // Tested after the move, and only against minX. The piece lands exactly on maxX, keeps its
    // height and has its z set to 0.
    if (t.position().x < minX) t.SetPosition({maxX, t.position().y, 0});
  }
}

// ---- CameraLookAt

void CameraLookAt::Inspect(Inspector& in) {
  Field(in, "target", target);
  Field(in, "radius", radius);
  Field(in, "vel", vel);
}

void CameraLookAt::Update() {
  // The position follows from the absolute time, so no error builds up over frames; at vel 5 a
  // circle takes about 1.26 seconds.
  const float t = static_cast<float>(engine().time());
  const Vec3 p{radius * std::cos(vel * t), radius * std::sin(vel * t), -10};
  transform().SetPosition(p);
  if (!target) return;
  const Vec3 f = target->transform().position() - p;
  const float len = std::sqrt(Dot(f, f));
  // A target at the camera's own position gives no direction, so the last rotation stays.
  if (len == 0) return;
  // Seen from (10, 0, -10), a target at the origin gives f = (-10, 0, 10) and a yaw of -45.
  const float yaw = std::atan2(f.x, f.z) / kDegToRad;
  // A target above gives a negative pitch. The clamp guards against rounding just beyond 1, where
  // asin returns NaN.
  const float pitch = -std::asin(std::clamp(f.y / len, -1.0f, 1.0f)) / kDegToRad;
  transform().SetRotation(Quat::Euler(pitch, yaw, 0));
}

// ---- ToRaise

void ToRaise::Inspect(Inspector& in) {
  Field(in, "index", index);
  Field(in, "toRaiseTransforms", toRaiseTransforms);
  Field(in, "originalPositions", originalPositions);
  Field(in, "targetY", targetY);
  Field(in, "currentPositions", currentPositions);
}

void ToRaise::Start() {
  originalPositions.clear();
  // A missing object still gets an entry, so that both lists keep matching indices.
  for (auto& o : toRaiseTransforms)
    originalPositions.push_back(o ? o->transform().position() : Vec3{});
}

void ToRaise::Raise(float f) {
  StartSequence(Raising(f));
}

Sequence ToRaise::Raising(float f) {
  // Taken anew for each raise, so a later one goes on from the height reached, not from the
  // original position.
  currentPositions.clear();
  for (auto& o : toRaiseTransforms)
    currentPositions.push_back(o ? o->transform().position() : Vec3{});
  float t = 0;
  while (t < kRaiseTime) {
    t += engine().deltaTime();
    for (std::size_t i = 0; i < toRaiseTransforms.size(); ++i) {
      // Looked up again on each pass, since an object may be destroyed while the sequence waits.
      if (GameObject* o = toRaiseTransforms[i].get()) {
        const Vec3 from = currentPositions[i];
        Vec3 to = from + Vec3{0, f, 0};
        if (targetY) to.y = targetY->transform().position().y;
        o->transform().SetPosition(Lerp(from, to, t / kRaiseTime));
      }
      co_await NextFrame();
    }
  }
}

void ToRaise::ResetToOrigin() {
  // Stopped first, or a raise still running would move the objects away again.
  StopAllSequences();
  // The second bound covers a call before Start and objects added to the list after it.
  for (std::size_t i = 0; i < toRaiseTransforms.size() && i < originalPositions.size(); ++i)
    if (GameObject* o = toRaiseTransforms[i].get())
      o->transform().SetPosition(originalPositions[i]);
}

// ---- PositionUpdator

void PositionUpdator::Inspect(Inspector& in) {
  Field(in, "LocalPositionFrom", LocalPositionFrom);
  Field(in, "LocalPositionTo", LocalPositionTo);
  Field(in, "x", x);
}

void PositionUpdator::UpdatePosition(bool b) {
  transform().SetLocalPosition(b ? LocalPositionTo : LocalPositionFrom);
}

}  // namespace sprout
