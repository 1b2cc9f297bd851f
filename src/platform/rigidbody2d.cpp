/*
 * Advances a body by one fixed step: the velocity is settled first, and the new value moves the
 * transform. Velocity carries over between steps, while the force and the requested position are
 * used up by one.
 */
#include "platform/rigidbody2d.h"

#include "platform/time.h"
#include "platform/transform.h"

namespace sprout {

void Rigidbody2D::Inspect(Inspector& in) {
  Field(in, "velocity", velocity);
  Field(in, "angularVelocity", angularVelocity);
  Field(in, "linearDamping", linearDamping);
  Field(in, "angularDamping", angularDamping);
  Field(in, "mass", mass);
  Field(in, "freezePositionX", freezePositionX);
  Field(in, "freezePositionY", freezePositionY);
  Field(in, "freezeRotation", freezeRotation);
  Field(in, "isKinematic", isKinematic);
}

void Rigidbody2D::FixedUpdate() {
  const float dt = Time::fixedDeltaTime();
  if (!isKinematic) {
    // Force 10 on mass 2 adds 0.1 to the velocity in a 0.02 s step.
    if (mass > 0) velocity += force_ * (dt / mass);
    // The implicit form of dv/dt = -damping * v: stable for any damping, never reverses v.
    velocity *= 1.0f / (1.0f + dt * linearDamping);
    angularVelocity *= 1.0f / (1.0f + dt * angularDamping);
  }
  // Cleared for kinematic bodies too, so forces added meanwhile do not burst out when isKinematic
  // is turned off.
  force_ = {};
  if (freezePositionX) velocity.x = 0;
  if (freezePositionY) velocity.y = 0;
  if (freezeRotation) angularVelocity = 0;

  Transform& t = transform();
  const Vec3 start = t.position();
  Vec3 p = start;
  if (move_) {
    if (!freezePositionX) p.x = move_->x;
    if (!freezePositionY) p.y = move_->y;
    move_.reset();
  } else {
    p.x += velocity.x * dt;
    p.y += velocity.y * dt;
  }
  // A body that stays in place does not write its position.
  if (!(p == start)) t.SetPosition(p);
  if (angularVelocity != 0)
    t.SetRotation(Quat::AngleAxis(angularVelocity * dt, {0, 0, 1}) * t.rotation());
}

}  // namespace sprout
