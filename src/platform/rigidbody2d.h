// A 2D body moved by the fixed physics step: velocity, forces, damping and frozen axes.
//
// Each step (dt = 0.02 s) in order: accumulated forces change the velocity (v += F / m * dt)
// and are cleared; damping scales it (v *= 1 / (1 + dt * damping)); frozen axes are zeroed; the
// object's world position moves by v * dt and its rotation about z by angularVelocity * dt.
// There is no gravity and no collision response.
#pragma once

#include <optional>

#include "platform/component.h"
#include "platform/math.h"

namespace sprout {

class Rigidbody2D : public Component {
  SPROUT_COMPONENT(Rigidbody2D)
 public:
  // Adds a force (world units per second squared times mass) for the next step only.
  void AddForce(Vec2 force) { force_ += force; }
  // Moves the body to a world position at the next step (frozen axes keep their value); the
  // velocity does not move it during that step.
  void MovePosition(Vec2 position) { move_ = position; }
  // The force waiting for the next step.
  Vec2 pendingForce() const { return force_; }

  Vec2 velocity{};            // world units per second
  float angularVelocity = 0;  // degrees per second, about z
  float linearDamping = 0;    // per second; 0 glides for ever
  float angularDamping = 0.05f;
  float mass = 1;  // forces on a body of mass <= 0 do nothing
  bool freezePositionX = false;
  bool freezePositionY = false;
  bool freezeRotation = false;
  bool isKinematic = false;  // ignores forces and damping; moves by velocity and MovePosition

  void Inspect(Inspector& in) override;

 protected:
  void FixedUpdate() override;

 private:
  Vec2 force_{};
  std::optional<Vec2> move_;
};

}  // namespace sprout
