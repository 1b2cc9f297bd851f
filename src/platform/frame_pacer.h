// The timing of a loop that owns the frame: the time each frame covers, and how long to wait
// before the next one. Pure arithmetic over the clock readings it is given, so that a desktop
// loop, a test and a browser's frame callback agree on it.
#pragma once

namespace sprout {

class FramePacer {
 public:
  // A frame covers at most this much time: a long stall (the window dragged, the machine
  // asleep) must not turn into a jump. It is also the longest idle wait, so that what changes
  // in an update without a sequence (a countdown in Update, say) is looked at that often.
  static constexpr double kLongestFrame = 0.1;
  // After this many frames in a row without a change the loop waits for events between frames.
  static constexpr int kStillFrames = 3;

  // How to wait before the next frame: nothing, a plain delay, or until an event comes (at
  // most `seconds`).
  struct Pause {
    double seconds = 0;
    bool untilEvent = false;
  };

  // A frame begins at `now` (seconds on a steady clock); returns the time it covers: the time
  // since the previous frame began, within [0, kLongestFrame], and 0 for the first frame.
  double Begin(double now);
  // The frame begun last ended at `now`. `changed`: it had events or showed something new;
  // `targetRate`: frames a second; `nextWake`: seconds until the next sequence is due.
  Pause End(double now, bool changed, int targetRate, double nextWake);

 private:
  bool started_ = false;
  double begun_ = 0;
  int still_ = 0;  // frames in a row that showed nothing new and had no events
};

}  // namespace sprout
