/*
 * Draws uniform numbers from a 64-bit Mersenne Twister. The Random functions share one engine, so
 * each draw changes what later callers get, and InitState restarts the sequence for all of them.
 */
#include "platform/random.h"

namespace sprout {

int Rng::Next(int a, int b) {
  if (b <= a) return a;
  std::uniform_int_distribution<int> d(a, b - 1);
  return d(engine_);
}

double Rng::NextDouble() {
  return std::uniform_real_distribution<double>(0.0, 1.0)(engine_);
}

float Rng::Range(float a, float b) {
  if (b <= a) return a;
  // Closed interval: the upper end is reachable.
  auto u = static_cast<float>(engine_() >> 40) / static_cast<float>((1u << 24) - 1);
  // The top 24 bits are at most 16777215, exact in a float, so u can be 1.
  return a + (b - a) * u;
}

Rng& Random::Shared() {
  static Rng rng(12345);
  return rng;
}

void Random::InitState(std::uint64_t seed) {
  Shared().Seed(seed);
}
int Random::Range(int a, int b) {
  return Shared().Next(a, b);
}
float Random::Range(float a, float b) {
  return Shared().Range(a, b);
}
float Random::value() {
  return Shared().Range(0.0f, 1.0f);
}

Vec3 Random::insideUnitSphere() {
  for (;;) {
    Vec3 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    // Rejecting the cube's corners keeps the density even, but the number of draws used varies.
    if (Dot(p, p) <= 1.0f) return p;
  }
}

Vec2 Random::insideUnitCircle() {
  for (;;) {
    Vec2 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    if (p.x * p.x + p.y * p.y <= 1.0f) return p;
  }
}

}  // namespace sprout
