// Small measurements of textures and sample runs shared by the content tests.
#pragma once

#include <cmath>
#include <cstddef>
#include <vector>

#include "platform/texture.h"

namespace sprout::testing {

// Texels whose alpha is above `alpha`.
inline int CountInk(const Texture& t, float alpha = 0.0f) {
  int n = 0;
  for (int i = 0; i < t.width() * t.height(); ++i)
    if (FromByte(t.rgba()[i * 4 + 3]) > alpha) ++n;
  return n;
}

// True when the two textures have the same size and texels.
inline bool SameTexels(const Texture& a, const Texture& b) {
  if (a.width() != b.width() || a.height() != b.height()) return false;
  const std::size_t n =
      static_cast<std::size_t>(a.width()) * static_cast<std::size_t>(a.height()) * 4;
  for (std::size_t i = 0; i < n; ++i)
    if (a.rgba()[i] != b.rgba()[i]) return false;
  return true;
}

// Sign changes per second in samples [from, to) of a run at `rate`.
inline float CrossingRate(const std::vector<float>& s, int rate, std::size_t from, std::size_t to) {
  to = std::min(to, s.size());
  if (to <= from + 1) return 0;
  int n = 0;
  for (std::size_t i = from + 1; i < to; ++i)
    if ((s[i - 1] < 0) != (s[i] < 0)) ++n;
  return static_cast<float>(n) * static_cast<float>(rate) / static_cast<float>(to - from);
}

inline float Peak(const std::vector<float>& s) {
  float p = 0;
  for (float x : s) p = std::max(p, std::abs(x));
  return p;
}

inline float Mean(const std::vector<float>& s) {
  double sum = 0;
  for (float x : s) sum += static_cast<double>(x);
  return s.empty() ? 0.0f : static_cast<float>(sum / static_cast<double>(s.size()));
}

inline float Rms(const std::vector<float>& s) {
  double sum = 0;
  for (float x : s) sum += static_cast<double>(x) * static_cast<double>(x);
  return s.empty() ? 0.0f : static_cast<float>(std::sqrt(sum / static_cast<double>(s.size())));
}

}  // namespace sprout::testing
