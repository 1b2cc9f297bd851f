#include "content/tracing_sounds.h"

#include <vector>

#include "content/synth.h"

namespace sprout {

namespace {

Tone Chime(float start, float frequency, float gain, float ring) {
  return {.wave = Wave::kSine,
          .start = start,
          .hold = ring,
          .frequency = frequency,
          .gain = gain,
          .envelope = {.attack = 0.003f, .decay = ring, .sustain = 0.0f, .release = 0.04f}};
}

}  // namespace

std::shared_ptr<AudioClip> TracingStarSound() {
  static const std::shared_ptr<AudioClip> clip = [] {
    // C6, E6, G6 in quick succession, each with a faint octave: a little twinkle.
    std::vector<Tone> tones;
    const float notes[] = {1046.5f, 1318.5f, 1568.0f};
    for (int i = 0; i < 3; ++i) {
      const float at = 0.045f * static_cast<float>(i);
      tones.push_back(Chime(at, notes[i], 1.0f, 0.16f + 0.06f * static_cast<float>(i)));
      tones.push_back(Chime(at, notes[i] * 2, 0.18f, 0.08f));
    }
    return Synthesize("tracing_star", tones, 0.6f);
  }();
  return clip;
}

std::shared_ptr<AudioClip> TracingHandleSound() {
  static const std::shared_ptr<AudioClip> clip = [] {
    // Two soft sines a few hertz apart beat gently; one second, looped as a seamless mix.
    constexpr float kLoop = 1.0f;
    std::vector<Tone> tones;
    for (float f : {392.0f, 394.5f, 587.3f}) {
      tones.push_back(
          {.wave = Wave::kSine,
           .hold = kLoop,
           .frequency = f,
           .gain = f > 500 ? 0.25f : 0.5f,
           .envelope = {.attack = 0.3f, .decay = 0.2f, .sustain = 0.8f, .release = 0.3f}});
    }
    LoopedMix mix(tones, kLoop);
    while (!mix.Step(1 << 20)) {
    }
    return mix.Clip("tracing_handle", 0.18f);
  }();
  return clip;
}

}  // namespace sprout
