// The tour's account of itself: a stop counts as played to the end only when the autoplayer
// finished its exercises, whatever else the console printed on the way.
#include "app/demo_tour.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace sprout
