// The tour's account of itself: a stop counts as played to the end only when the autoplayer
// finished its exercises, whatever else the console printed on the way.
#include "app/demo_tour.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/console.h"
#include "autoplay/scene_fixture.h"
#include "support/screenless_host.h"

namespace sprout {
namespace {

class DemoTourTest : public testing::SceneTest {};

TEST_F(DemoTourTest, OnlyAStopPlayedToItsEndCountsAsSolved) {
  struct Case {
    const char* name;
    std::vector<std::string> script;
    int stops, solved, failed;
  } cases[] = {
      {"opened and solved", {"scene IntroScene", "solve Add_level1", "solve 1"}, 1, 1, 0},
      {"opened, but no board to play",
       {"scene IntroScene", "solve Add_level1", "scene IntroScene", "solve 1"},
       1,
       0,
       1},
      {"no balloon leads there", {"scene IntroScene", "solve Nowhere", "solve 1"}, 0, 0, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Load("IntroScene_a", 4);
    testing::ScreenlessHost host(engine);
    std::ostringstream err;
    DemoStreams streams{{}, {}, err};
    Console console(engine, host, streams.printed, streams.failures);
    const DemoSummary s = RunDemo(console, streams, c.script);
    EXPECT_EQ(s.stops, c.stops);
    EXPECT_EQ(s.solved, c.solved);
    EXPECT_EQ(s.failed, c.failed) << err.str();
    EXPECT_FALSE(s.ended);
    const std::string line = DemoSummaryLine(s, "f");
    EXPECT_NE(line.find(std::to_string(c.solved) + " played to the end"), std::string::npos)
        << line;
  }
}

// Counts the frames the console asks it for.
class CountingHost : public testing::ScreenlessHost {
 public:
  using ScreenlessHost::ScreenlessHost;
  void AdvanceFrame() override {
    ++frames;
    ScreenlessHost::AdvanceFrame();
  }
  int frames = 0;
};

// The tour driven from outside, as a window's or a page's frame step drives it: one Tick a
// frame with the frame run by the caller in between, and none run by the tour itself. It
// plays as the blocking tour does, frame for frame.
TEST_F(DemoTourTest, TickedOnceAFrameByItsCallerItPlaysAsTheBlockingTour) {
  const std::vector<std::string> script{"scene IntroScene", "solve Add_level1", "solve 1",
                                        "seconds 0.5",      "solve Nowhere",    "scene IntroScene",
                                        "solve WordGuess",  "solve 1"};
  struct Played {
    DemoSummary summary;
    int frames = 0;      // run by the caller
    int hostFrames = 0;  // asked of the console's host
    std::string said, last;
  };
  auto play = [&](bool ticked) {
    Played p;
    std::unique_ptr<Engine> game = Fresh("IntroScene_a", 4);
    CountingHost host(*game);
    std::ostringstream err;
    DemoStreams streams{{}, {}, err};
    Console console(*game, host, streams.printed, streams.failures);
    if (ticked) {
      FrameTask<DemoSummary> task = RunDemoTask(console, streams, script);
      while (!task.Tick()) {
        game->Frame(1.0 / 30.0);
        if (++p.frames > 20'000) break;
      }
      p.summary = task.Done() ? task.result() : DemoSummary{};
    } else {
      p.summary = RunDemo(console, streams, script);
    }
    p.hostFrames = host.frames;
    p.said = err.str();
    p.last = streams.printed.str();  // what the last command printed
    return p;
  };
  const Played blocking = play(false), ticked = play(true);
  EXPECT_EQ(ticked.hostFrames, 0) << "the tour ran a frame of its own";
  EXPECT_EQ(ticked.frames, blocking.hostFrames);
  EXPECT_EQ(ticked.summary.stops, 2);
  EXPECT_EQ(ticked.summary.solved, 2);
  EXPECT_EQ(ticked.summary.failed, 1);
  EXPECT_EQ(blocking.summary.stops, 2);
  EXPECT_EQ(blocking.summary.solved, 2);
  EXPECT_EQ(blocking.summary.failed, 1);
  EXPECT_EQ(ticked.said, blocking.said);
  EXPECT_EQ(ticked.last, blocking.last);
}

}  // namespace
}  // namespace sprout
