// The wave of a pulse that draws the eye to some digits, kept inside the room around them.
#pragma once

#include "platform/math.h"

namespace sprout {

// The scale of pulsing digits: middle + amplitude × a sine wave.
struct PulseWave {
  float middle, amplitude;
};

// The wave `middle` ± `amplitude` for digits whose drawing reaches `ink` (half width and height
// at scale 1) from their centre, its peak kept inside `room` (half width and height, same
// units). A zero room or ink leaves the wave free.
PulseWave BoundedPulse(float middle, float amplitude, Vec2 ink, Vec2 room);

}  // namespace sprout
