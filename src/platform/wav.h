// WAV files of 16-bit PCM samples, mono or stereo: written from a rendered mix, read back by
// tests and the console.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/audio_clip.h"

namespace sprout {

// The bytes of a WAV file holding `audio` (samples clamped to [-1, 1]); empty unless the audio
// has a positive rate and at least one channel.
std::vector<std::uint8_t> EncodeWav(const AudioBuffer& audio);
// The samples of 16-bit PCM WAV bytes, scaled to [-1, 1]; nothing when the bytes are not that.
std::optional<AudioBuffer> DecodeWav(std::span<const std::uint8_t> bytes);

// False (with a logged error) when the file cannot be written or the audio has no valid format.
bool WriteWav(const std::string& path, const AudioBuffer& audio);
// Nothing (with a logged error) when the file cannot be read or is not 16-bit PCM WAV.
std::optional<AudioBuffer> ReadWav(const std::string& path);

}  // namespace sprout
