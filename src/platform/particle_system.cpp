/*
 * Carries a particle effect from emission to drawing. Each update ages and moves the live
 * particles and removes the dead, then AdvanceEmission cuts the elapsed time at cycle ends and
 * EmitSpan turns each piece into bursts and rate emission. The live particles sit in one vector
 * shared by emission, drawing, bounds and the copy functions. Two flags hold the state: when a
 * cycle without loop ends, emitting_ drops at once while playing_ waits for the last particle to
 * die; Stop drops both.
 */
#include "platform/particle_system.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "platform/game_object.h"
#include "platform/random.h"
#include "platform/texture.h"
#include "platform/texture_cache.h"
#include "platform/time.h"

namespace sprout {

namespace {

constexpr float kGravity = 9.81f;
constexpr float kShortestCycle = 0.05f;  // keeps a zero duration from looping for ever
constexpr int kDotSize = 32;

// Calls `f` for the system on `o` and, when asked, for those on its descendants.
template <class F>
void ForEachSystem(GameObject& o, bool withChildren, F&& f) {
  for (const auto& c : o.components())
    if (auto* ps = dynamic_cast<ParticleSystem*>(c.get()); ps && !c->IsDestroyed()) f(*ps);
  if (!withChildren) return;
  for (Transform* child : o.transform().children()) ForEachSystem(child->gameObject(), true, f);
}

// A white dot whose alpha is solid in the inner half and falls smoothly to 0 at the rim, made
// once and uploaded to each device through the texture cache like any other texture.
int DotTexture(RenderDevice& device) {
  static const std::shared_ptr<Texture> dot = [] {
    auto t = Texture::Create(kDotSize, kDotSize, Color::Clear(), "particle_dot");
    const float c = kDotSize / 2.0f;
    for (int y = 0; y < kDotSize; ++y) {
      for (int x = 0; x < kDotSize; ++x) {
        float dx = static_cast<float>(x) + 0.5f - c, dy = static_cast<float>(y) + 0.5f - c;
        float r = std::sqrt(dx * dx + dy * dy) / c;
        // A smooth step over the outer half: at r = 0.75, s is 0.5 and alpha is 1 - 0.25 * 2 =
        // 0.5. The clamp gives the corners, where r exceeds 1, alpha 0.
        float s = Clamp01((r - 0.5f) / 0.5f);
        t->SetPixel(x, y, Color{1, 1, 1, 1.0f - s * s * (3 - 2 * s)});
      }
    }
    t->Apply();
    return t;
  }();
  return TextureCache::Acquire(device, *dot);  // 0 (plain quads) when it cannot be made
}

}  // namespace

void ParticleSystem::Awake() {
  Reserve();
  // Starts this system alone; systems on child objects go by their own playOnAwake.
  if (playOnAwake) Play(false);
}

// Makes room up to the limit so that emission need not reallocate. Play and Emit call it again
// because maxParticles may have been raised since Awake.
void ParticleSystem::Reserve() {
  auto n = static_cast<std::size_t>(std::max(maxParticles, 0));
  if (particles_.capacity() < n) particles_.reserve(n);
}

void ParticleSystem::Play(bool withChildren) {
  ForEachSystem(gameObject(), withChildren, [](ParticleSystem& ps) {
    // A system whose last cycle is over still counts as playing while particles live, so Play does
    // nothing then.
    if (ps.playing_) return;
    ps.Reserve();
    ps.playing_ = ps.emitting_ = true;
    ps.time_ = 0;
    ps.rateCarry_ = 0;
  });
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
  ForEachSystem(gameObject(), withChildren, [clear](ParticleSystem& ps) {
    ps.playing_ = ps.emitting_ = false;
    if (clear) ps.particles_.clear();
  });
}

void ParticleSystem::Clear(bool withChildren) {
  ForEachSystem(gameObject(), withChildren, [](ParticleSystem& ps) { ps.particles_.clear(); });
}

void ParticleSystem::Emit(int count) {
  Reserve();
  // A request over the limit is cut short: with 998 of 1000 live, Emit(5) adds 2 and drops the
  // other 3.
  for (int i = 0; i < count && particleCount() < maxParticles; ++i) EmitOne();
}

int ParticleSystem::GetParticles(std::vector<Particle>& out) const {
  out.assign(particles_.begin(), particles_.end());
  return particleCount();
}

void ParticleSystem::SetParticles(const std::vector<Particle>& in, int count) {
  // The inner max keeps the upper bound at 0 or more, as std::clamp needs. With count 50, 30
  // particles in `in` and a limit of 20, n is 20.
  int n = std::clamp(count, 0, std::min(static_cast<int>(in.size()), std::max(maxParticles, 0)));
  particles_.assign(in.begin(), in.begin() + n);
}

void ParticleSystem::Update() {
  Simulate(Time::deltaTime());
}

void ParticleSystem::Simulate(float dt) {
  Vec3 g{0, -kGravity * gravityModifier, 0};
  // Local particles turn with the object when drawn, so gravity is first turned the opposite way;
  // otherwise a rotated system's particles would not fall straight down in the world.
  if (simulationSpace == ParticleSimulationSpace::Local && gravityModifier != 0)
    g = transform().rotation().Inverse().Rotate(g);
  for (Particle& p : particles_) {
    p.remainingLifetime -= dt;
    p.velocity += g * dt;
    p.position += p.velocity * dt;
  }
  // Removing the dead before emission frees their places under maxParticles, and new particles are
  // not aged until the next step.
  std::erase_if(particles_, [](const Particle& p) { return p.remainingLifetime <= 0; });
  if (emitting_) AdvanceEmission(dt);
  if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

// Splits a step at cycle ends so that bursts on both sides of a wrap are found. With duration 5,
// time_ 4.9 and dt 0.3, it emits for [4.9, 5), wraps, then emits for [0, 0.2) and leaves time_ at
// 0.2.
void ParticleSystem::AdvanceEmission(float dt) {
  const float cycle = std::max(duration, kShortestCycle);
  float t0 = time_, left = dt;
  for (;;) {
    float end = t0 + left;
    if (end < cycle) {
      EmitSpan(t0, end);
      time_ = end;
      return;
    }
    EmitSpan(t0, cycle);
    left = end - cycle;
    if (!loop) {
      time_ = cycle;
      emitting_ = false;
      return;
    }
    t0 = time_ = 0;
    if (left <= 0) return;
  }
}

void ParticleSystem::EmitSpan(float t0, float t1) {
  // The half-open span gives a burst on the border of two steps to the later one, so it does not
  // fire twice. Bursts come before the rate and so take the free places first.
  for (const ParticleBurst& b : bursts)
    if (b.time >= t0 && b.time < t1) Emit(b.count);
  rateCarry_ += static_cast<double>(rateOverTime) * static_cast<double>(t1 - t0);
  // The small allowance absorbs the rounding of many frame times adding up to a whole second.
  auto n = static_cast<int>(std::floor(rateCarry_ + 1e-4));
  if (n <= 0) return;
  // The allowance can make n slightly larger than the carry (0.99995 gives 1), hence the max. All
  // of n is spent even when Emit stops at the limit, so no backlog builds up.
  rateCarry_ = std::max(0.0, rateCarry_ - n);
  Emit(n);
}

void ParticleSystem::EmitOne() {
  Vec2 dir, pos;
  if (shape == ParticleShape::Circle) {
    float a = Random::Range(0.0f, 2 * kPi);
    dir = {std::cos(a), std::sin(a)};
    // A random value of 0.25 gives half the radius, matching the quarter of the area that lies
    // within it.
    pos = dir * (shapeRadius * std::sqrt(Random::value()));  // uniform over the disc
  } else {
    // 90 degrees points up, so a shapeAngle of 25 gives directions from 65 to 115 degrees.
    float a = (90 + Random::Range(-shapeAngle, shapeAngle)) * kDeg2Rad;
    dir = {std::cos(a), std::sin(a)};
    pos = {Random::Range(-shapeRadius, shapeRadius), 0};
  }
  Particle p;
  p.position = Vec3(pos);
  p.velocity = Vec3(dir * startSpeed);
  // World particles take the object's placement once, here, and do not follow it afterwards; local
  // ones are transformed when drawn or measured.
  if (simulationSpace == ParticleSimulationSpace::World) {
    p.position = transform().TransformPoint(p.position);
    p.velocity = transform().TransformDirection(p.velocity);
  }
  p.remainingLifetime = p.startLifetime = startLifetime;
  p.startSize = startSize;
  p.startColor = startColor;
  particles_.push_back(p);
}

void ParticleSystem::Draw(DrawContext& ctx) {
  if (particles_.empty()) return;
  const int texture = DotTexture(ctx.device);
  const float ppu = ctx.PixelsPerUnit();
  const bool local = simulationSpace == ParticleSimulationSpace::Local;
  const Mat4& toWorld = transform().LocalToWorld();
  vertices_.clear();
  indices_.clear();
  for (const Particle& p : particles_) {
    Vec2 c = ctx.ToScreen(local ? toWorld.MultiplyPoint(p.position) : p.position);
    // The object's transform does not scale the dot's size, even in local space; bounds follows
    // the same rule.
    float h = p.startSize * ppu * 0.5f;
    Color col = p.startColor;
    if (fadeOut && p.startLifetime > 0) col.a *= Clamp01(p.remainingLifetime / p.startLifetime);
    // Indices count from the start of the shared buffer: the third particle's corners begin at 8.
    // Its two triangles share the edge between corners 1 and 3.
    int base = static_cast<int>(vertices_.size());
    vertices_.push_back({{c.x - h, c.y - h}, {0, 0}, col});
    vertices_.push_back({{c.x + h, c.y - h}, {1, 0}, col});
    vertices_.push_back({{c.x + h, c.y + h}, {1, 1}, col});
    vertices_.push_back({{c.x - h, c.y + h}, {0, 1}, col});
    for (int i : {0, 1, 3, 1, 2, 3}) indices_.push_back(base + i);  // see sprite_renderer.cpp
  }
  ctx.Draw(texture, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
           static_cast<int>(indices_.size()));
}

Rect ParticleSystem::bounds() const {
  const Vec3 origin = transform().position();
  // Without particles the loop below would leave its infinite start values in the result.
  if (particles_.empty()) return {origin.x, origin.y, 0, 0};
  const bool local = simulationSpace == ParticleSimulationSpace::Local;
  const Mat4& toWorld = transform().LocalToWorld();
  float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
  for (const Particle& p : particles_) {
    Vec3 w = local ? toWorld.MultiplyPoint(p.position) : p.position;
    float h = p.startSize * 0.5f;
    x0 = std::min(x0, w.x - h);
    y0 = std::min(y0, w.y - h);
    x1 = std::max(x1, w.x + h);
    y1 = std::max(y1, w.y + h);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

void ParticleSystem::Inspect(Inspector& in) {
  InspectRenderer(in);
  Field(in, "startColor", startColor);
  Field(in, "startLifetime", startLifetime);
  Field(in, "startSpeed", startSpeed);
  Field(in, "startSize", startSize);
  Field(in, "maxParticles", maxParticles);
  Field(in, "loop", loop);
  Field(in, "duration", duration);
  Field(in, "playOnAwake", playOnAwake);
  Field(in, "simulationSpace", simulationSpace);
  Field(in, "gravityModifier", gravityModifier);
  Field(in, "fadeOut", fadeOut);
  Field(in, "rateOverTime", rateOverTime);
  Field(in, "bursts", bursts);
  Field(in, "shape", shape);
  Field(in, "shapeRadius", shapeRadius);
  Field(in, "shapeAngle", shapeAngle);
  // Read by the console; writing `isPlaying` plays or stops this system alone.
  int count = particleCount();
  Field(in, "particleCount", count);
  // The field edits a copy, so a write shows up as a difference from playing_ and goes through
  // Play or Stop, which keep emitting_ in step.
  bool playing = playing_;
  Field(in, "isPlaying", playing);
  if (playing && !playing_) Play(false);
  if (!playing && playing_) Stop(false);
}

}  // namespace sprout
