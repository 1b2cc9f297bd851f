// Synthesised sounds kept in the cache folder (cache_folder.h), so that a later start reads them
// back instead of mixing their tones again.
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include "content/synth.h"

namespace sprout {

// The file that keeps the mix of `tones` normalised to `peak` at `rate`; any change of a tone,
// of the peak or of the way tones are mixed names another. Empty without a cache folder.
std::filesystem::path KeptSound(std::span<const Tone> tones, float peak, int rate);
// The mono samples kept in `file` at `rate`; none when missing, of another rate or cut short.
std::optional<std::vector<float>> ReadKeptSound(const std::filesystem::path& file, int rate);
// Keeps `samples` at `rate` in `file`; false when it cannot be written.
bool KeepSound(const std::filesystem::path& file, const std::vector<float>& samples, int rate);

}  // namespace sprout
