// Clips and measurements shared by the sound tests.
#pragma once

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "platform/audio_clip.h"

namespace sprout::testing {

// A mono sine of `hz` at `amplitude`, `seconds` long.
inline std::shared_ptr<AudioClip> Sine(double hz, double seconds, int rate = 48000,
                                       float amplitude = 0.5f, std::string name = "sine") {
  std::vector<float> s(static_cast<std::size_t>(std::lround(seconds * rate)));
  for (std::size_t i = 0; i < s.size(); ++i)
    s[i] = amplitude *
           static_cast<float>(std::sin(2 * std::numbers::pi * hz * static_cast<double>(i) / rate));
  return AudioClip::FromSamples(std::move(name), rate, 1, std::move(s));
}

// A mono clip holding one value throughout.
inline std::shared_ptr<AudioClip> Constant(float value, int frames, int rate = 48000,
                                           std::string name = "constant") {
  return AudioClip::FromSamples(std::move(name), rate, 1,
                                std::vector<float>(static_cast<std::size_t>(frames), value));
}

// Channel `channel` of interleaved samples.
inline std::vector<float> Channel(const std::vector<float>& interleaved, int channels,
                                  int channel = 0) {
  std::vector<float> out;
  for (std::size_t i = static_cast<std::size_t>(channel); i < interleaved.size();
       i += static_cast<std::size_t>(channels))
    out.push_back(interleaved[i]);
  return out;
}

// Frequency of a periodic signal from its rising zero crossings, each placed between its two
// samples by linear interpolation: (crossings - 1) periods lie between the first and the last.
inline double Frequency(const std::vector<float>& s, int rate) {
  double first = -1, last = -1;
  int crossings = 0;
  for (std::size_t i = 1; i < s.size(); ++i) {
    if (s[i - 1] < 0 && s[i] >= 0) {
      const double t =
          static_cast<double>(i - 1) + static_cast<double>(s[i - 1] / (s[i - 1] - s[i]));
      if (first < 0) first = t;
      last = t;
      ++crossings;
    }
  }
  if (crossings < 2) return 0;
  return (crossings - 1) * rate / (last - first);
}

inline float Peak(const std::vector<float>& s) {
  float p = 0;
  for (float v : s) p = std::max(p, std::fabs(v));
  return p;
}

}  // namespace sprout::testing
