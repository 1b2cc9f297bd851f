// Sound clips: shared, immutable sample data, and the plain buffer that carries samples around.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/asset.h"

namespace sprout {

// Interleaved float samples at a rate, with a channel count (a rendered mix, a decoded WAV file).
struct AudioBuffer {
  int sampleRate = 48000;
  int channels = 2;
  std::vector<float> samples;  // frame after frame, `channels` values each
  int frames() const { return channels > 0 ? static_cast<int>(samples.size()) / channels : 0; }
};

// A sound: mono or stereo samples in [-1, 1] at their own rate. Made once, then shared by every
// voice that plays it (std::shared_ptr<AudioClip>).
class AudioClip : public Asset {
 public:
  // Null (with a logged error) unless the rate is positive and there are 1 or 2 channels.
  // Samples are clamped to [-1, 1]; a trailing partial frame is dropped.
  static std::shared_ptr<AudioClip> FromSamples(std::string name, int sampleRate, int channels,
                                                std::vector<float> samples);

  AudioClip(std::string name, int sampleRate, int channels, std::vector<float> samples);

  int sampleRate() const { return sampleRate_; }  // frames per second
  int channels() const { return channels_; }      // 1 (mono) or 2 (stereo)
  int frames() const { return frames_; }
  float length() const { return static_cast<float>(frames_) / static_cast<float>(sampleRate_); }
  const std::vector<float>& samples() const { return samples_; }  // interleaved

 private:
  int sampleRate_;
  int channels_;
  int frames_;
  std::vector<float> samples_;
};

}  // namespace sprout
