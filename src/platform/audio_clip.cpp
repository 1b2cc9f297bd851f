/*
 * Turns sample vectors into clips that keep fixed rules. FromSamples refuses a bad format, while
 * the constructor, which can also be called directly, forces what it gets into range.
 */
#include "platform/audio_clip.h"

#include <algorithm>
#include <cmath>

#include "platform/log.h"

namespace sprout {

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, int sampleRate, int channels,
                                                  std::vector<float> samples) {
  if (sampleRate <= 0 || channels < 1 || channels > 2) {
    Log::Error("Sound clip '" + name + "' couldn't be made: " + std::to_string(channels) +
               " channels at " + std::to_string(sampleRate) + " Hz (1 or 2 channels are played)");
    return nullptr;
  }
  return std::make_shared<AudioClip>(std::move(name), sampleRate, channels, std::move(samples));
}

AudioClip::AudioClip(std::string n, int sampleRate, int channels, std::vector<float> samples)
    : Asset(std::move(n)),
      sampleRate_(std::max(1, sampleRate)),
      channels_(std::clamp(channels, 1, 2)),
      samples_(std::move(samples)) {
  // Seven stereo values are cut to six, three whole frames; the division below relies on it.
  samples_.resize(samples_.size() - samples_.size() % static_cast<std::size_t>(channels_));
  // NaN needs its own test because std::clamp would hand it back unchanged.
  for (float& s : samples_) s = std::isnan(s) ? 0.0f : std::clamp(s, -1.0f, 1.0f);
  frames_ = static_cast<int>(samples_.size()) / channels_;
}

}  // namespace sprout
