// A small synthesiser for sound effects: tones of a few oscillators with an envelope, a pitch
// glide and a one-pole low-pass, mixed and normalised into a mono clip.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/audio_clip.h"

namespace sprout {

inline constexpr int kSynthRate = 48000;

enum class Wave { kSine, kTriangle, kSquare, kNoise };

// Attack, decay and release in seconds; sustain as a level from 0 to 1.
struct Envelope {
  float attack = 0.005f;
  float decay = 0.05f;
  float sustain = 0.7f;
  float release = 0.08f;
};

struct Tone {
  Wave wave = Wave::kSine;
  float start = 0;        // seconds into the sound
  float hold = 0.1f;      // seconds from the start until the release begins
  float frequency = 440;  // Hz at the start
  float glideTo = 0;      // Hz reached at the end of the glide; 0 keeps the pitch
  float glideTime = 0;    // seconds the glide takes; 0 spreads it over the hold
  float gain = 1;
  float lowPass = 0;       // cutoff of a one-pole low-pass in Hz; 0 leaves the tone open
  float edge = 4;          // steepness of the square's edges: higher is brighter
  std::uint32_t seed = 1;  // the noise's sequence
  Envelope envelope;
};

// The envelope's level `t` seconds after a tone's start when it is released at `hold`.
float EnvelopeLevel(const Envelope& envelope, float hold, float t);
// Seconds from a tone's start to its silence.
float ToneLength(const Tone& tone);
// The tone alone, from its start to its silence, at `rate` samples a second.
std::vector<float> RenderTone(const Tone& tone, int rate = kSynthRate);
// Every tone summed at its start time; as long as the last one to fall silent.
std::vector<float> MixTones(std::span<const Tone> tones, int rate = kSynthRate);
// Scales `samples` so that the largest magnitude is `peak` (silence stays silent).
void NormalizePeak(std::vector<float>& samples, float peak);
// A mix made a slice at a time, for sounds too long to render in one frame. With a loop length,
// whatever rings past the end is added onto the start, so that the clip loops without a seam.
class LoopedMix {
 public:
  LoopedMix(std::vector<Tone> tones, float loopLength, int rate = kSynthRate);
  // Renders whole tones until `budget` samples were made in this call or every tone is in;
  // true when the mix is complete.
  bool Step(std::size_t budget);
  bool done() const { return next_ >= tones_.size(); }
  // Share of the tones rendered, 0 to 1.
  float progress() const;
  // The finished mix, normalised to `peak`, as a mono clip; null before it is done.
  std::shared_ptr<AudioClip> Clip(std::string name, float peak);

 private:
  std::vector<Tone> tones_;
  std::vector<float> mix_;
  std::size_t next_ = 0;
  int rate_;
  std::shared_ptr<AudioClip> clip_;
};

// The tones mixed and normalised to `peak`, as a mono clip called `name`.
std::shared_ptr<AudioClip> Synthesize(std::string name, std::span<const Tone> tones,
                                      float peak = 0.8f, int rate = kSynthRate);

}  // namespace sprout
