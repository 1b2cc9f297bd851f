/*
 * Finds the look that matches the face sprite now shown, shows or hides the rig's eyes
 * accordingly, and steers each pupil towards the finger or its rest. Targets are in units of pupil
 * travel; the local MoveTowards limits the step per frame, and PenEye turns the result into a
 * world position.
 */
#include "mascot/pen_gaze.h"

#include <algorithm>
#include <cmath>

#include "platform/sprite_renderer.h"
#include "platform/time.h"
#include "platform/touch.h"

namespace sprout {

namespace {
// The world point of the first finger that is down, if any.
bool FingerDown(Vec2& at) {
  for (const TouchHit& h : Touches::All()) {
    if (h.touch.phase == TouchPhase::Ended || h.touch.phase == TouchPhase::Canceled) continue;
    at = {h.world.x, h.world.y};
    return true;
  }
  return false;
}

Vec2 MoveTowards(Vec2 from, Vec2 to, float step) {
  const Vec2 d{to.x - from.x, to.y - from.y};
  const float len = std::sqrt(d.x * d.x + d.y * d.y);
  // Landing on the target avoids overshoot, and the zero check avoids dividing by zero.
  if (len <= step || len == 0) return to;
  return {from.x + d.x / len * step, from.y + d.y / len * step};
}
}  // namespace

void PenGaze::Inspect(Inspector& in) {
  Field(in, "FaceSlot", FaceSlot);
  Field(in, "eyesRoot", eyesRoot);
  Field(in, "eyes", eyes);
  Field(in, "looks", looks);
  Field(in, "range", range);
  Field(in, "reach", reach);
  Field(in, "speed", speed);
  Field(in, "following", following);
}

const PenLook* PenGaze::ShownLook() const {
  if (!FaceSlot) return nullptr;
  const SpriteRenderer* shown = FaceSlot->GetComponentInChildren<SpriteRenderer>();
  if (!shown || !shown->enabled() || !shown->sprite) return nullptr;
  // Looks are matched by sprite pointer, so a blink's closed sprite, unless listed itself, hides
  // the rig's eyes.
  for (const PenLook& l : looks)
    if (l.face == shown->sprite) return &l;
  return nullptr;
}

void PenGaze::LateUpdate() {
  const PenLook* look = ShownLook();
  if (eyesRoot && eyesRoot->activeSelf() != (look != nullptr)) eyesRoot->SetActive(look);
  Vec2 finger{};
  following = FingerDown(finger);
  // A mirrored parent gives a negative scale, which would turn the pupils away from the finger.
  const float scale = eyesRoot ? std::abs(eyesRoot->transform().lossyScale().x) : 1;
  const float step = speed * Time::deltaTime();
  for (auto& eye : eyes) {
    if (!eye) continue;
    if (look) eye->transform().SetLocalScale({look->size.x, look->size.y, 1});
    Vec2 target = look ? look->rest : Vec2{};
    if (following) {
      const Vec3 at = eye->transform().position();
      const Vec2 d{finger.x - at.x, finger.y - at.y};
      const float len = std::sqrt(d.x * d.x + d.y * d.y);
      // With reach 0.5, a finger 0.25 away gives a target of length 0.5, and one 2 units away
      // gives length 1.
      const float norm = std::max(len, reach);
      target = norm > 0 ? Vec2{d.x / norm, d.y / norm} : Vec2{};
    }
    const Vec2 now = MoveTowards({eye->pupilMoveX, eye->pupilMoveY}, target, step);
    eye->pupilMoveX = now.x;
    eye->pupilMoveY = now.y;
    eye->pupilRange = range * scale;
    // Placed now, so the pupil does not wait for PenEye's next Update.
    eye->Place();
  }
}

}  // namespace sprout
