#include "board/pulse_wave.h"

#include <algorithm>

namespace sprout {
namespace {

constexpr float kPulseFloor = 0.85f;  // the smallest a cramped pulse makes its digits

}  // namespace

PulseWave BoundedPulse(float middle, float amplitude, Vec2 ink, Vec2 room) {
  const PulseWave free{middle, amplitude};
  if (room.x <= 0 || room.y <= 0 || ink.x <= 0 || ink.y <= 0) return free;
  const float peak = std::min(room.x / ink.x, room.y / ink.y);
  if (peak >= middle + amplitude) return free;
  // Cramped digits swell only to the edge of their room. The wave moves down to keep its depth,
  // shrinking the digits below their rest, but not so far that they look dimmed: below that
  // floor it flattens instead.
  const float trough = std::max(peak - 2 * amplitude, std::min(kPulseFloor, peak));
  return {(peak + trough) / 2, (peak - trough) / 2};
}

}  // namespace sprout
