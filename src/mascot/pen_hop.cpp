/*
 * Watches the rig's current face each frame and, when it changes to a Good one, restarts a
 * coroutine that moves the body's local height along half a sine wave.
 */
#include "mascot/pen_hop.h"

#include <cmath>
#include <numbers>

#include "platform/time.h"

namespace sprout {

void PenHop::Start() {
  if (!rig) rig = GetComponent<PenAnimator>();
  // The face already showing at start counts as seen, so it causes no hop.
  if (rig) seen_ = rig->currentFace;
}

void PenHop::Update() {
  if (!rig || rig->currentFace == seen_) return;
  seen_ = rig->currentFace;
  if (!seen_ || seen_->type != PenFaceType::Good || !body) return;
  StopSequence(hop_.handle);
  hop_.handle = StartSequence(Hop());
}

Sequence PenHop::Hop() {
  for (float t = 0; t < duration && body; t += Time::deltaTime()) {
    Vec3 p = body->transform().localPosition();
    // Written outright, not added, so the body's rest height must be 0. With the defaults the peak
    // is 0.08 at t = 0.18.
    p.y = height * std::sin(std::numbers::pi_v<float> * t / duration);
    body->transform().SetLocalPosition(p);
    co_await NextFrame();
  }
  // The body may have gone during the wait for a frame.
  if (!body) co_return;
  Vec3 p = body->transform().localPosition();
  // The loop ends without drawing t = duration, so the landing is set exactly here.
  p.y = 0;
  body->transform().SetLocalPosition(p);
}

void PenHop::Inspect(Inspector& in) {
  Field(in, "rig", rig);
  Field(in, "body", body);
  Field(in, "height", height);
  Field(in, "duration", duration);
}

}  // namespace sprout
