#include "sound/firework_show.h"

#include <algorithm>
#include <cmath>

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/time.h"

namespace sprout {

namespace {

constexpr float kRocketSize = 0.09f;
constexpr float kTrailSize = 0.055f;
constexpr float kGlitterSize = 0.06f;
constexpr float kFall = 0.35f;  // units per second² the sparks droop by
constexpr int kMaxDots = 2400;  // live dots the particle system keeps

// A colour with its alpha scaled.
Color Faded(Color c, float alpha) {
  c.a *= Clamp01(alpha);
  return c;
}

}  // namespace

std::vector<Color> FireworkColors() {
  return {Color::Rgb(0xe8263d), Color::Rgb(0x1c7ed6), Color::Rgb(0xd6336c), Color::Rgb(0x7048e8),
          Color::Rgb(0x2b8a3e), Color::Rgb(0xe8590c), Color::Rgb(0x0c8599), Color::Rgb(0xae3ec9)};
}

FireworkShow::FireworkShow(const FireworkShow& o)
    : Component(o),
      sky(o.sky),
      colors(o.colors),
      launchInterval(o.launchInterval),
      riseTime(o.riseTime),
      sparksPerBurst(o.sparksPerBurst),
      burstSpeed(o.burstSpeed),
      drag(o.drag),
      sparkLife(o.sparkLife),
      sparkSize(o.sparkSize),
      trailLife(o.trailLife) {}

void FireworkShow::Start() {
  particles_ = GetComponent<ParticleSystem>();
  if (colors.empty()) colors = FireworkColors();
  rng_.Seed(0x5eedf1e5ULL + engine().frameCount());
  if (particles_) {
    particles_->maxParticles = std::max(particles_->maxParticles, kMaxDots);
    buffer_.reserve(static_cast<std::size_t>(particles_->maxParticles));
  }
  rockets_.reserve(16);
  accents_.reserve(16);
  sparks_.reserve(static_cast<std::size_t>(std::max(sparksPerBurst, 1)) * 8);
}

void FireworkShow::Update() {
  if (!particles_) return;
  if (!particles_->isEmitting()) {
    // Stopped: nothing more goes up, and what was in flight goes with the sky.
    rockets_.clear();
    accents_.clear();
    sparks_.clear();
    untilLaunch_ = 0;
    return;
  }
  const float dt = Time::deltaTime();
  particles_->GetParticles(buffer_);

  untilLaunch_ -= dt;
  while (untilLaunch_ <= 0) {
    Launch();
    untilLaunch_ += launchInterval * rng_.Range(0.6f, 1.4f);
  }

  // Rockets slow to a stop at the top of their climb, leaving sparks behind, and burst there.
  for (std::size_t i = 0; i < rockets_.size();) {
    Head& r = rockets_[i];
    Fly(r, dt, 0, r.life > 0 ? r.velocity.y / std::max(r.life - r.age, dt) : 0);
    r.age += dt;
    Dot(r.position, {0, 0, 0}, kRocketSize, 0.12f, r.color);
    Dot(r.position + Vec3{rng_.Range(-0.02f, 0.02f), -0.03f, 0},
        {rng_.Range(-0.15f, 0.15f), rng_.Range(-0.4f, -0.1f), 0}, kTrailSize, trailLife,
        Faded(r.color, 0.8f));
    if (r.age >= r.life) {
      Burst(r, accents_[i]);
      rockets_.erase(rockets_.begin() + static_cast<std::ptrdiff_t>(i));
      accents_.erase(accents_.begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      ++i;
    }
  }

  // Sparks fly apart, slow down, droop, leave a fading trail and crackle out.
  for (std::size_t i = 0; i < sparks_.size();) {
    Head& s = sparks_[i];
    Fly(s, dt, drag, kFall);
    s.age += dt;
    const float left = 1.0f - s.age / s.life;
    Dot(s.position, s.velocity * 0.1f, sparkSize, trailLife, Faded(s.color, 0.35f + left));
    if (s.age >= s.crackleAt) {
      // The crackle: a spark ends in a sprinkle of glitter.
      for (int k = 0; k < 3; ++k)
        Dot(s.position, {rng_.Range(-0.6f, 0.6f), rng_.Range(-0.6f, 0.6f), 0}, kGlitterSize,
            rng_.Range(0.1f, 0.25f), s.color);
      s = sparks_.back();
      sparks_.pop_back();
    } else {
      ++i;
    }
  }
  particles_->SetParticles(buffer_, static_cast<int>(buffer_.size()));
}

void FireworkShow::Launch() {
  if (colors.empty()) return;
  // Launch points step along the board by the golden ratio, so that bursts cover all of it.
  const float along = std::fmod(0.5f + 0.618034f * static_cast<float>(launches_), 1.0f);
  const float x = sky.x + sky.width * (0.1f + 0.8f * along) + rng_.Range(-0.15f, 0.15f);
  const float top = sky.y + sky.height * rng_.Range(0.5f, 0.88f);
  Head r;
  r.position = {x, sky.y, 0};
  r.life = std::max(riseTime, 0.05f);
  // A steady slowing from v to 0 over the climb covers the height at an average of v / 2.
  r.velocity = {rng_.Range(-0.2f, 0.2f), 2 * (top - sky.y) / r.life, 0};
  const int n = static_cast<int>(colors.size());
  const int first = (launches_ * 3) % n;
  r.color = colors[static_cast<std::size_t>(first)];
  rockets_.push_back(r);
  accents_.push_back(colors[static_cast<std::size_t>((first + 1 + rng_.Next(n - 1)) % n)]);
  ++launches_;
}

void FireworkShow::Burst(const Head& rocket, Color accent) {
  ++bursts_;
  // A short flash where the rocket bursts.
  Dot(rocket.position, {0, 0, 0}, 0.5f, 0.18f, Faded(rocket.color, 0.6f));
  const int n = std::max(sparksPerBurst, 1);
  const float turn = rng_.Range(0.0f, 2 * kPi);
  for (int i = 0; i < n; ++i) {
    const float a =
        turn + 2 * kPi * (static_cast<float>(i) + rng_.Range(-0.2f, 0.2f)) / static_cast<float>(n);
    const float speed = burstSpeed * rng_.Range(0.8f, 1.15f);
    Head s;
    s.position = rocket.position;
    s.velocity = {std::cos(a) * speed, std::sin(a) * speed, 0};
    s.life = sparkLife * rng_.Range(0.8f, 1.1f);
    s.crackleAt = s.life * rng_.Range(0.55f, 1.0f);
    s.color = i % 2 == 0 ? rocket.color : accent;
    sparks_.push_back(s);
  }
}

void FireworkShow::Fly(Head& h, float dt, float slowing, float fall) {
  if (slowing > 0) h.velocity = h.velocity * std::exp(-slowing * dt);
  h.velocity.y -= fall * dt;
  h.position = h.position + h.velocity * dt;
}

void FireworkShow::Dot(Vec3 at, Vec3 velocity, float size, float life, Color color) {
  if (static_cast<int>(buffer_.size()) >= particles_->maxParticles) return;
  Particle p;
  p.position = at;
  p.velocity = velocity;
  p.remainingLifetime = p.startLifetime = life;
  p.startSize = size;
  p.startColor = color;
  buffer_.push_back(p);
}

void FireworkShow::Inspect(Inspector& in) {
  Vec2 corner{sky.x, sky.y}, size{sky.width, sky.height};
  Field(in, "skyCorner", corner);
  Field(in, "skySize", size);
  sky = {corner.x, corner.y, size.x, size.y};
  Field(in, "colors", colors);
  Field(in, "launchInterval", launchInterval);
  Field(in, "riseTime", riseTime);
  Field(in, "sparksPerBurst", sparksPerBurst);
  Field(in, "burstSpeed", burstSpeed);
  Field(in, "drag", drag);
  Field(in, "sparkLife", sparkLife);
  Field(in, "sparkSize", sparkSize);
  Field(in, "trailLife", trailLife);
  int rockets = rocketCount(), sparks = sparkCount();
  Field(in, "rocketCount", rockets);
  Field(in, "sparkCount", sparks);
}

}  // namespace sprout
