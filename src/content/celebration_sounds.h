// The sounds of a solved exercise, synthesised at first use and cached:
//   "cheer"           a happy rising arpeggio
//   "firework_trail"  the soft whoosh of a rising rocket
//   "firework_pop"    soft pops and sparkles, looped while the fireworks burn
#pragma once

#include <memory>
#include <string_view>

#include "platform/audio_clip.h"

namespace sprout {

// The clip called `name`; null (logged once) for a name not in the list above.
std::shared_ptr<AudioClip> CelebrationSound(std::string_view name);

}  // namespace sprout
