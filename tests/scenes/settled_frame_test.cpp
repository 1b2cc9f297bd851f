// A settled exercise board runs its frames without allocating: slots, tiles, the rail, the
// operand numbers and the controller all keep their per-frame work in place.
#include <gtest/gtest.h>

#include "content/art_work.h"
#include "platform/audio.h"
#include "platform/engine.h"
#include "scenes/scene_catalog.h"
#include "support/allocation_counter.h"

namespace sprout {
namespace {

class SettledFrameTest : public ::testing::TestWithParam<const char*> {};

TEST_P(SettledFrameTest, AllocatesNothing) {
  RegisterScenes();
  Audio().Reset();
  Engine engine;
  engine.SetScreenSize(1280, 800);
  ASSERT_TRUE(engine.LoadSceneNow(GetParam()));
  for (int i = 0; i < 90; ++i) engine.Frame(1.0 / 30.0);  // dealt, opened, glowing
  // On a busy machine the workers may still be drawing art the board asked for: let them finish
  // and hand it over, so that the frames measured are settled whatever the load.
  FinishArtWork();
  engine.Frame(1.0 / 30.0);
  testing::StartCountingAllocations();
  for (int i = 0; i < 60; ++i) engine.Frame(1.0 / 30.0);
  EXPECT_EQ(testing::StopCountingAllocations(), 0) << GetParam();
}

INSTANTIATE_TEST_SUITE_P(Boards, SettledFrameTest,
                         ::testing::Values("BoardDemo_a", "Add_level1_a", "Add_level4_a",
                                           "Comp_level1_a", "Sub_level4_a"),
                         [](const auto& p) {
                           return std::string(p.param).substr(0, std::string(p.param).size() - 2);
                         });

}  // namespace
}  // namespace sprout
