/*
 * Places particles on a curve by their age instead of letting them fly freely. Each LateUpdate
 * first tunes the effect from the curve's length, then reads the live particles into a reused
 * buffer, moves, turns and sizes them, and writes them back. Start must have found both the curve
 * and the effect, or the update does nothing.
 */
#include "tracing/particle_follower.h"

#include <algorithm>
#include <cmath>

#include "platform/time.h"

namespace sprout {

namespace {

constexpr float kDegrees = 57.29578f;

// The unsigned angle between `v` and world up, degrees.
float AngleFromUp(Vec3 v) {
  const float length = std::sqrt(Dot(v, v));
  // A zero vector has no direction and would divide by zero.
  if (length <= 0) return 0;
  // Rounding can push the quotient just past 1, where acos gives NaN; the clamp prevents that.
  return std::acos(std::clamp(v.y / length, -1.0f, 1.0f)) * kDegrees;
}

}  // namespace

void SimpleBezierCurveParticlesFollow::Start() {
  curve = GetComponentInParent<SimpleBezierCurve>();
  _particleSystem = GetComponent<ParticleSystem>();
}

void SimpleBezierCurveParticlesFollow::LateUpdate() {
  if (!curve || !_particleSystem) return;
  ParticleSystem& ps = *_particleSystem;
  const auto room = static_cast<std::size_t>(std::max(ps.maxParticles, 0));
  if (m_particles.capacity() < room) m_particles.reserve(room);

  curveCount = curve->PointCount();
  const float length = curve->CalculateLength();
  // A particle lives as long as it takes to walk the curve at Speed.
  ps.startLifetime = Speed > 0 ? length / Speed : 0;
  ps.startSpeed = Speed;
  // A curve 10 units long at Speed 5 and Rate 1 gets a lifetime of 2 seconds and 10 particles a
  // second, so about 20 are alive at once if maxParticles allows it.
  ps.rateOverTime = length * Rate;
  const float size = ps.startSize;

  const float dt = Time::deltaTime();
  const int count = ps.GetParticles(m_particles);
  for (int i = 0; i < count; ++i) {
    Particle& p = m_particles[static_cast<std::size_t>(i)];
    if (p.startLifetime <= 0) continue;
    // A particle with 0.5 of its 2 seconds left is at 0.75 of the way.
    const float ratio = (p.startLifetime - p.remainingLifetime) / p.startLifetime;
    const Vec3 at = curve->GetCurvePointPosition(ratio);
    // A particle that has not moved has no heading, so it keeps its rotation.
    if (!(at == p.position)) {
      const float a = AngleFromUp(at - p.position);
      // Closes a share of the gap each frame, 10% at dt = 0.02; the cap at 1 stops overshoot on
      // frames longer than 0.2 seconds.
      p.rotation += (a - p.rotation) * std::min(1.0f, dt * 5);
    }
    p.position = at;
    // Hidden by size rather than removed, so a particle shows again when FillAmount rises. The
    // size comes from the effect, since a hidden particle's own is already 0.
    p.startSize = FillAmount < ratio ? 0 : size;
  }
  ps.SetParticles(m_particles, count);
}

void SimpleBezierCurveParticlesFollow::Inspect(Inspector& in) {
  Field(in, "curve", curve);
  Field(in, "_particleSystem", _particleSystem);
  Field(in, "FillAmount", FillAmount);
  Field(in, "Speed", Speed);
  Field(in, "Rate", Rate);
  Field(in, "curveCount", curveCount);
}

}  // namespace sprout
