// The exercise board's sound effects, synthesised at first use and cached:
//   "pick_up"       a soft rising blip as a tile is lifted
//   "release"       a soft falling blip as it is let go
//   "slot_open"     a gentle chime as a slot opens for an answer
//   "slot_correct"  a bright two-note ding (played pitched up along the answering order)
//   "slot_error"    a soft low bonk
//   "rail_tick"     a tiny wooden tick, looped while the rail moves
#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "platform/audio_clip.h"

namespace sprout {

// The clip called `name`; null (logged once) for a name not in the list above.
std::shared_ptr<AudioClip> BoardSound(std::string_view name);
// The names of every board sound, in the order listed above.
std::span<const std::string_view> BoardSoundNames();

}  // namespace sprout
