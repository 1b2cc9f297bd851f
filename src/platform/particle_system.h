// Particles: emitted by rate and bursts from a circle or cone, moved by their velocity (and
// gravity), faded over their lifetime and drawn as soft round dots.
//
// Everything runs in Update with Time::deltaTime: live particles age and move, dead ones are
// removed (the order of the others is kept), then new ones are emitted. A stopped system emits
// no more but its live particles go on until they die. The live buffer can be read and
// written (GetParticles / SetParticles); what is written is what the next frame moves on from.
#pragma once

#include <string_view>
#include <vector>

#include "platform/math.h"
#include "platform/render_device.h"
#include "platform/renderer.h"

namespace sprout {

enum class ParticleSimulationSpace { Local, World };
enum class ParticleShape { Circle, Cone };

template <>
struct EnumNames<ParticleSimulationSpace> {
  static constexpr std::string_view names[] = {"Local", "World"};
};
template <>
struct EnumNames<ParticleShape> {
  static constexpr std::string_view names[] = {"Circle", "Cone"};
};

// One live particle, in the system's simulation space.
struct Particle {
  Vec3 position;
  Vec3 velocity;  // units per second
  float remainingLifetime = 0, startLifetime = 0;
  float startSize = 1;  // world units across
  Color startColor;
  float rotation = 0;  // degrees; the dots are round, so only what moves them reads it
};

// `count` particles at once when the cycle reaches `time` seconds.
struct ParticleBurst {
  float time = 0;
  int count = 0;
  void Inspect(Inspector& in) {
    Field(in, "time", time);
    Field(in, "count", count);
  }
};

class ParticleSystem : public Renderer {
  SPROUT_COMPONENT(ParticleSystem)
 public:
  ParticleSystem() = default;
  ParticleSystem(const ParticleSystem& o) = default;

  // Starts emitting from the beginning of the cycle (no change when already playing).
  void Play(bool withChildren = true);
  // Stops emitting; with `clear` the live particles go at once, else they live out their time.
  void Stop(bool withChildren = true, bool clear = false);
  // Removes every live particle; emission goes on.
  void Clear(bool withChildren = true);
  // Emits `count` particles now, playing or not (up to maxParticles live).
  void Emit(int count);
  // From Play until Stop, or until a cycle without loop has ended and its particles are gone.
  bool isPlaying() const { return playing_; }
  bool isEmitting() const { return emitting_; }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  // Seconds into the current cycle.
  float time() const { return time_; }
  // Copies the live particles into `out`; returns their number.
  int GetParticles(std::vector<Particle>& out) const;
  // Replaces the live particles with the first `count` of `in` (at most maxParticles).
  void SetParticles(const std::vector<Particle>& in, int count);

  void Draw(DrawContext& ctx) override;
  Rect bounds() const override;
  void Inspect(Inspector& in) override;

  // Main settings.
  Color startColor = Color::White();
  float startLifetime = 5;  // seconds
  float startSpeed = 5;     // units per second
  float startSize = 1;      // world units across
  int maxParticles = 1000;
  bool loop = true;
  float duration = 5;  // seconds of one cycle
  bool playOnAwake = false;
  ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
  float gravityModifier = 0;  // times 9.81 units per second squared, downwards in the world
  bool fadeOut = true;        // alpha falls linearly to 0 over the lifetime
  // Emission.
  float rateOverTime = 10;  // particles per second while emitting
  std::vector<ParticleBurst> bursts;
  // Shape: a disc (outward directions) or a cone opening upwards from a segment of the x axis.
  ParticleShape shape = ParticleShape::Circle;
  float shapeRadius = 1;
  float shapeAngle = 25;  // the cone's half-angle, degrees

 protected:
  void Awake() override;
  void Update() override;

 private:
  void Simulate(float dt);
  void AdvanceEmission(float dt);
  void EmitSpan(float t0, float t1);  // bursts in [t0, t1) and the rate over the span
  void EmitOne();
  void Reserve();

  std::vector<Particle> particles_;
  std::vector<Vertex> vertices_;
  std::vector<int> indices_;
  float time_ = 0;
  double rateCarry_ = 0;  // fraction of a particle owed by the rate
  bool playing_ = false, emitting_ = false;
};

}  // namespace sprout
