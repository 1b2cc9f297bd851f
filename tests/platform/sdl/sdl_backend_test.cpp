// The window backend's frames, on SDL's dummy display: it calls the program's step once a
// frame, with the time the frame covers, until the step says to stop.
#include "platform/sdl/sdl_backend.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/frame_pacer.h"

namespace sprout {
namespace {

// Runs the engine's frame in each step and stops after `stopAfter` steps; step `stallAt`
// holds the frame up, as a window being dragged does.
class CountingClient : public FrameClient {
 public:
  CountingClient(Engine& engine, int stopAfter, int stallAt = -1)
      : engine_(engine), stopAfter_(stopAfter), stallAt_(stallAt) {}
  bool Step(double dt) override {
    covered.push_back(dt);
    engine_.Frame(dt);
    if (static_cast<int>(covered.size()) == stallAt_ + 1) SDL_Delay(250);
    return static_cast<int>(covered.size()) < stopAfter_;
  }
  std::vector<double> covered;

 private:
  Engine& engine_;
  int stopAfter_, stallAt_;
};

class SdlBackendTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    WindowConfig config;
    config.width = 320;
    config.height = 200;
    std::string error;
    backend = SdlBackend::Create(config, error);
    if (!backend) GTEST_SKIP() << "no SDL window here: " << error;
    engine.SetBackend(backend.get());
  }
  void TearDown() override { engine.SetBackend(nullptr); }

  Engine engine;
  std::unique_ptr<SdlBackend> backend;
};

TEST_F(SdlBackendTest, RunStepsOnceAFrameUntilTheClientStops) {
  for (int stopAfter : {1, 2, 5}) {
    const std::uint64_t before = engine.frameCount();
    CountingClient client(engine, stopAfter);
    backend->Run(engine, client);
    EXPECT_EQ(client.covered.size(), static_cast<std::size_t>(stopAfter)) << stopAfter;
    EXPECT_EQ(engine.frameCount() - before, static_cast<std::uint64_t>(stopAfter)) << stopAfter;
  }
}

TEST_F(SdlBackendTest, AFrameCoversTheTimeSinceThePreviousOneAndAStallAtMostTheLongestFrame) {
  CountingClient client(engine, 5, 2);
  backend->Run(engine, client);
  ASSERT_EQ(client.covered.size(), 5u);
  EXPECT_EQ(client.covered[0], 0.0);  // a run starts with no time behind it
  for (double dt : client.covered) {
    EXPECT_GE(dt, 0.0);
    EXPECT_LE(dt, FramePacer::kLongestFrame);
  }
  EXPECT_EQ(client.covered[3], FramePacer::kLongestFrame);  // after the stall
  EXPECT_GT(client.covered[1], 0.0);  // paced: the frames before were waited for

  // A second run does not count the time between the runs.
  CountingClient again(engine, 2);
  backend->Run(engine, again);
  ASSERT_EQ(again.covered.size(), 2u);
  EXPECT_EQ(again.covered[0], 0.0);
}

TEST_F(SdlBackendTest, StepOnceRunsExactlyOneStepAndPassesOnItsAnswer) {
  CountingClient client(engine, 3);
  EXPECT_TRUE(backend->StepOnce(engine, client));
  EXPECT_EQ(client.covered.size(), 1u);
  EXPECT_TRUE(backend->StepOnce(engine, client));
  EXPECT_FALSE(backend->StepOnce(engine, client));
  EXPECT_EQ(client.covered.size(), 3u);
  EXPECT_EQ(engine.frameCount(), 3u);
  // The wait that the loop would take next is the caller's to take or leave.
  EXPECT_LE(backend->pause().seconds, FramePacer::kLongestFrame);
}

}  // namespace
}  // namespace sprout
