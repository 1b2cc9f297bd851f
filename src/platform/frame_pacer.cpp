/*
 * Measures each frame and works out how long to pause after it, longer once nothing changes.
 */
#include "platform/frame_pacer.h"

#include <algorithm>

namespace sprout {

double FramePacer::Begin(double now) {
  const double dt = started_ ? now - begun_ : 0.0;
  started_ = true;
  begun_ = now;
  return std::clamp(dt, 0.0, kLongestFrame);
}

FramePacer::Pause FramePacer::End(double now, bool changed, int targetRate, double nextWake) {
  still_ = changed ? 0 : still_ + 1;
  const double spent = now - begun_;
  Pause pause;
  // A target rate of zero or less counts as 1, which avoids dividing by zero.
  pause.seconds = 1.0 / std::max(1, targetRate) - spent;
  if (still_ >= kStillFrames) {
    // Nothing moves: sleep until an event comes or a sequence is due.
    pause.untilEvent = true;
    // Never shorter than the normal pause, and capped through kLongestFrame.
    pause.seconds = std::max(pause.seconds, std::min(nextWake, kLongestFrame) - spent);
  }
  pause.seconds = std::max(pause.seconds, 0.0);
  return pause;
}

}  // namespace sprout
