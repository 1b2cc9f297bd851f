// Every registered scene under random fingers: nothing crashes or logs an error (the sanitizer
// build reports any memory or undefined-behaviour fault), and afterwards the exercise can still
// be solved by touch.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <tuple>

#include "autoplay/monkey.h"
#include "autoplay/scene_fixture.h"
#include "board/letter_slots_manager.h"
#include "tracing/letter_tracer.h"
#include "words/guess_game.h"

namespace sprout {
namespace {

// Long enough for every kind of gesture to land many times on every scene; short enough that
// the whole suite stays within a minute or two under the sanitizers.
constexpr int kMonkeyFrames = 3000;
constexpr std::uint64_t kSeeds[] = {1, 2, 3, 4, 5};

using Case = std::tuple<std::string, std::uint64_t>;

class UnderRandomFingers : public testing::SceneTest, public ::testing::WithParamInterface<Case> {};

TEST_P(UnderRandomFingers, StaysWholeAndSolvable) {
  const auto& [scene, seed] = GetParam();
  Load(scene, seed);
  testing::Monkey monkey(engine, seed, [this] { Step(); });
  monkey.Run(kMonkeyFrames);
  monkey.LiftAll();
  EXPECT_EQ(testing::UnexpectedLog(), "");

  // The monkey may have gone home or to another exercise scene: come back, as a child would.
  if (engine.activeSceneName() != scene) Load(scene, seed);
  if (!engine.FindObjectOfType<LetterSlotsManager>() && !engine.FindObjectOfType<LetterTracer>() &&
      !engine.FindObjectOfType<GuessGame>())
    return;
  auto player = Player(
      {.seed = seed, .mistakeRate = 0.2, .framesPerExercise = testing::ExerciseFrames(engine)});
  const bool solved = player->SolveExercise();
  ASSERT_TRUE(solved) << player->report().reason;
  EXPECT_EQ(testing::UnexpectedLog(), "");
}

std::string CaseName(const ::testing::TestParamInfo<Case>& p) {
  return testing::TestName({std::get<0>(p.param), p.index}) + "_seed" +
         std::to_string(std::get<1>(p.param));
}

INSTANTIATE_TEST_SUITE_P(Registered, UnderRandomFingers,
                         ::testing::Combine(::testing::ValuesIn(testing::RegisteredScenes()),
                                            ::testing::ValuesIn(kSeeds)),
                         CaseName);

}  // namespace
}  // namespace sprout
