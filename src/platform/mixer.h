// The mixer: a pure function from voices to output samples, shared by the device callback and
// the headless renderer, and testable without any audio device.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio_clip.h"

namespace sprout {

// Names a voice of the audio system; 0 is no voice. Ids are never reused, so a kept id of a
// voice that has ended is harmless.
using VoiceId = std::uint32_t;

// One clip being played.
struct Voice {
  std::shared_ptr<const AudioClip> clip;
  double position = 0;  // in clip frames, fractional
  float volume = 1;     // gain applied to the clip's samples
  float pitch = 1;      // playback speed factor; below 0 counts as 0
  bool loop = false;    // wraps to the start at the clip's end instead of ending
  bool ended = false;   // set by the mixer when a non-looping voice passes the clip's end
  VoiceId id = 0;       // the audio system's name for the voice; the mixer ignores it
};

class Mixer {
 public:
  explicit Mixer(int deviceRate = 48000) : deviceRate_(deviceRate > 0 ? deviceRate : 48000) {}
  int deviceRate() const { return deviceRate_; }

  // Fills `out` (`frames` frames of `channels` interleaved floats) with the sum of every voice
  // that has not ended, clamped to [-1, 1], and moves each voice on by `frames` device frames.
  // Allocates nothing.
  void Mix(float* out, int frames, int channels, std::vector<Voice>& voices) const;
  // Moves the voices on by `frames` device frames as Mix would, without making samples (the
  // headless clock).
  void Skip(long long frames, std::vector<Voice>& voices) const;

 private:
  int deviceRate_;
};

}  // namespace sprout
