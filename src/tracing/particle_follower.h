// Makes a particle effect flow along a guide curve: every particle stands at the point of the
// curve at its age's fraction of its life, so particles stream from the curve's start to its
// end, and a fill amount hides the particles beyond a fraction of the way. The effect is
// retuned every frame (lifetime, speed and rate from the curve's length), so edits to the
// curve or the settings take effect at once.
//
// The effect must simulate in its local space on the curve's object: the positions written are
// curve-local.
#pragma once

#include <vector>

#include "platform/component.h"
#include "platform/particle_system.h"
#include "tracing/simple_bezier_curve.h"

namespace sprout {

class SimpleBezierCurveParticlesFollow : public Component {
  SPROUT_COMPONENT(SimpleBezierCurveParticlesFollow)
 public:
  void Inspect(Inspector& in) override;

  std::vector<Particle> m_particles;    // the live particles, read and written back
  Ref<SimpleBezierCurve> curve;         // the first on this object or its ancestors
  Ref<ParticleSystem> _particleSystem;  // the effect on this object
  float FillAmount = 1;                 // particles past this fraction of the way are hidden
  float Speed = 5;                      // world units per second along the curve
  float Rate = 1;                       // particles per second per world unit of curve
  int curveCount = 0;                   // curve points, refreshed every frame

 protected:
  void Start() override;
  void LateUpdate() override;
};

}  // namespace sprout
