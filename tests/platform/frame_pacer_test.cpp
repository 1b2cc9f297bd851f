/*
 * Feeds made-up clock readings to FramePacer and checks how much time a frame covers and how long
 * to pause after it. Begin measures from the previous Begin, and End turns the time spent, the
 * activity and the next due sequence into a pause. Both depend on state kept from earlier frames,
 * so each case gets a new pacer and plays its frames in order.
 */
#include "platform/frame_pacer.h"

#include <gtest/gtest.h>

#include <vector>

namespace sprout {
namespace {

constexpr double kLongest = FramePacer::kLongestFrame;

TEST(FramePacer, AFrameCoversTheTimeSinceThePreviousOneButNeverAStall) {
  struct Case {
    const char* name;
    std::vector<double> begins;  // clock readings at each frame's start
    std::vector<double> covered;
  };
  const Case cases[] = {
      {"the first frame covers nothing", {5.0}, {0.0}},
      {"steady frames", {1.0, 1.03, 1.07}, {0.0, 0.03, 0.04}},
      {"a stall is one longest frame", {1.0, 1.02, 4.0, 4.01}, {0.0, 0.02, kLongest, 0.01}},
      {"a clock that steps back covers nothing", {2.0, 1.5, 1.52}, {0.0, 0.0, 0.02}},
  };
  for (const Case& c : cases) {
    FramePacer pacer;
    for (std::size_t i = 0; i < c.begins.size(); ++i)
      EXPECT_NEAR(pacer.Begin(c.begins[i]), c.covered[i], 1e-9) << c.name << ", frame " << i;
  }
}

TEST(FramePacer, BusyFramesWaitOutTheirBudgetStillOnesWaitForEvents) {
  // Each frame starts where the previous one's wait ended; 30 frames a second.
  struct Frame {
    double spent;     // seconds from the frame's start to its end
    bool changed;     // events or something new on screen
    // Counted from the frame's start, so 0.05 with 0.01 already spent leaves a pause of 0.04.
    double nextWake;  // seconds until a sequence is due
    double wait;      // expected pause
    bool untilEvent;
  };
  struct Case {
    const char* name;
    std::vector<Frame> frames;
  };
  const double budget = 1.0 / 30;
  // The first two still frames keep the normal budget and only the third waits for events. A
  // changed frame restarts that count. A sequence due at once still waits out the budget, so the
  // pause never drops below the frame rate's.
  const Case cases[] = {
      {"a busy frame waits for the rest of its budget", {{0.01, true, 1.0, budget - 0.01, false}}},
      {"a frame over its budget does not wait", {{0.05, true, 1.0, 0.0, false}}},
      {"still frames wait for events until a sequence is due, at most the longest frame",
       {{0.01, false, 1.0, budget - 0.01, false},
        {0.01, false, 1.0, budget - 0.01, false},
        {0.01, false, 1.0, kLongest - 0.01, true},
        {0.01, false, 0.05, 0.05 - 0.01, true},
        {0.01, false, 0.0, budget - 0.01, true}}},
      {"a change ends the stillness",
       {{0.0, false, 1.0, budget, false},
        {0.0, false, 1.0, budget, false},
        {0.0, false, 1.0, kLongest, true},
        {0.0, true, 1.0, budget, false},
        {0.0, false, 1.0, budget, false}}},
  };
  for (const Case& c : cases) {
    FramePacer pacer;
    double now = 10.0;
    for (std::size_t i = 0; i < c.frames.size(); ++i) {
      const Frame& f = c.frames[i];
      pacer.Begin(now);
      now += f.spent;
      const FramePacer::Pause p = pacer.End(now, f.changed, 30, f.nextWake);
      EXPECT_NEAR(p.seconds, f.wait, 1e-9) << c.name << ", frame " << i;
      EXPECT_EQ(p.untilEvent, f.untilEvent) << c.name << ", frame " << i;
      // The next Begin then sees the spent time plus the pause, as if the wait had run its full
      // length.
      now += p.seconds;
    }
  }
}

}  // namespace
}  // namespace sprout
