// The menu balloons' sounds, synthesised at first use and cached:
//   "balloon_inflate"  a soft rising squeak of air, as long as the balloon's inflate
//   "balloon_pop"      a bright, friendly pop
#pragma once

#include <memory>
#include <string_view>

#include "platform/audio_clip.h"

namespace sprout {

// The clip called `name`; null (logged once) for a name not in the list above.
std::shared_ptr<AudioClip> MenuSound(std::string_view name);

}  // namespace sprout
