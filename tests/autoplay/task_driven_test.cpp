// The autoplayer as a task that a frame step drives: ticked once a frame, with the frames run
// by the test in between, it plays exactly as its blocking form does, touch for touch and
// frame for frame.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "autoplay/menu_player.h"
#include "autoplay/scene_fixture.h"
#include "platform/input.h"

namespace sprout {
namespace {

// The touches the game saw in one frame, as text ("0 Began 640,400").
using Seen = std::vector<std::string>;

class TaskDriven : public testing::SceneTest, public ::testing::WithParamInterface<std::string> {
 protected:
  std::unique_ptr<Engine> game;  // a fresh one for each play, so both start alike
  std::vector<Seen> seen;        // frame by frame

  void Frame() {
    game->Frame(kFrame);
    Seen now;
    for (const Touch& t : game->input().touches())
      now.push_back(std::to_string(t.fingerId) + " " + std::to_string(static_cast<int>(t.phase)) +
                    " " + std::to_string(t.position.x) + "," + std::to_string(t.position.y));
    seen.push_back(std::move(now));
  }
  void Open(const std::string& scene) {
    seen.clear();
    game.reset();
    game = Fresh(scene, 7);
  }
};

constexpr AutoplayOptions kOptions{.seed = 3, .mistakeRate = 0.5};

bool Same(const AutoplayReport& a, const AutoplayReport& b) {
  return a.exercises == b.exercises && a.drops == b.drops && a.mistakes == b.mistakes &&
         a.borrows == b.borrows && a.strokes == b.strokes && a.frames == b.frames &&
         a.success == b.success && a.reason == b.reason;
}

TEST_P(TaskDriven, TickedOnceAFramePlaysAsTheBlockingForm) {
  Open(GetParam());
  Autoplayer blocking(
      *game, [this] { Frame(); }, kOptions);
  ASSERT_TRUE(blocking.Solve(2)) << blocking.report().reason;
  const std::vector<Seen> byBlocking = seen;

  Open(GetParam());
  Autoplayer player(*game, kOptions);
  FrameTask<bool> task = player.SolveTask(2);
  int frames = 0;
  while (!task.Tick()) {
    Frame();
    ASSERT_LT(++frames, 20'000) << "never ended";
  }
  EXPECT_TRUE(task.result()) << player.report().reason;
  EXPECT_TRUE(Same(player.report(), blocking.report()));
  EXPECT_EQ(frames, player.report().frames) << "one frame run between two Ticks, no more";
  EXPECT_EQ(seen, byBlocking) << "the same touches, frame by frame";
}

INSTANTIATE_TEST_SUITE_P(Boards, TaskDriven,
                         ::testing::Values("Sub_level5_a", "LetterTracing_a", "WordGuess_a",
                                           "WordCompose_a"),
                         testing::TestName);

TEST_F(TaskDriven, TheMenuPlayerTickedOnceAFrameOpensTheSceneAsTheBlockingFormDoes) {
  Open("IntroScene_a");
  MenuPlayer blocking(*game, [this] { Frame(); });
  ASSERT_TRUE(blocking.Open("Div_Level6")) << blocking.report().reason;
  const std::vector<Seen> byBlocking = seen;

  Open("IntroScene_a");
  MenuPlayer player(*game);
  FrameTask<bool> task = player.OpenTask("Div_Level6");
  int frames = 0;
  while (!task.Tick()) {
    Frame();
    ASSERT_LT(++frames, 5'000) << "never ended";
  }
  EXPECT_TRUE(task.result()) << player.report().reason;
  EXPECT_EQ(game->activeSceneName(), blocking.report().scene);
  EXPECT_EQ(player.report().presses, blocking.report().presses);
  EXPECT_EQ(frames, player.report().frames);
  EXPECT_EQ(player.report().frames, blocking.report().frames);
  EXPECT_EQ(seen, byBlocking);
}

}  // namespace
}  // namespace sprout
