// The shared uniform random source and a seedable generator.
#pragma once

#include <cstdint>
#include <random>

#include "platform/math.h"

namespace sprout {

// A seedable generator: integers in [a, b) and doubles in [0, 1).
class Rng {
 public:
  explicit Rng(std::uint64_t seed = 1) : engine_(seed) {}
  void Seed(std::uint64_t seed) { engine_.seed(seed); }
  // An integer in [a, b); a when b <= a.
  int Next(int a, int b);
  int Next(int b) { return Next(0, b); }
  double NextDouble();
  float Range(float a, float b);  // in [a, b]

 private:
  std::mt19937_64 engine_;
};

// The process-wide source, seeded once at start-up (from the clock, or fixed by --seed).
struct Random {
  static void InitState(std::uint64_t seed);
  static int Range(int a, int b);        // [a, b), a when b <= a
  static float Range(float a, float b);  // [a, b]
  static float value();                  // [0, 1]
  static Vec3 insideUnitSphere();
  static Vec2 insideUnitCircle();
  static Rng& Shared();
};

}  // namespace sprout
