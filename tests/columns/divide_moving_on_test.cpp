// A child who moves on to the next exercise while a step of the last one is still pending: the
// pending step actions and glides belong to the old exercise and never touch the new board.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "columns/divide_4_handler.h"
#include "columns/divide_5_handler.h"
#include "columns/divide_6_handler.h"
#include "columns/divide_7_handler.h"
#include "columns/divide_board.h"

namespace sprout {
namespace {

using T = NumberGameType;

// A level, and how many slots are answered before the child presses next.
using Case = std::tuple<T, int>;

class MovingOn : public testing::DivisionBoard, public ::testing::WithParamInterface<Case> {
 protected:
  DivideSteps* Handler() const { return game->GetComponent<DivideSteps>(); }
};

TEST_P(MovingOn, PendingStepsNeverTouchTheNextExercise) {
  const auto [type, answered] = GetParam();
  Load(type);
  DivideSteps* h = Handler();
  ASSERT_NE(h, nullptr);
  Frames(18);
  for (int k = 0; k < answered; ++k) {
    if (k + 1 < answered) {
      AnswerQuickly();
    } else {
      Answer();
      Frames(3);  // the last answer's step is due in 0.7 s
    }
  }
  const Vec3 before = game->transform().position();
  game->GoNext();
  Seconds(2);
  // The new exercise: every slot shown, none converted, no digit brought down, no copy made.
  for (std::size_t k = 0; k < manager->slots.size(); ++k)
    EXPECT_TRUE(Shown(manager->slots[k])) << "slot " << k;
  EXPECT_TRUE(Copies(*h).empty());
  EXPECT_EQ(manager->current_index, 0);
  EXPECT_EQ(game->transform().position(), before);
  // And it is played to its end as usual.
  int completions = 0;
  Connection done = manager->OnGameComplete.Subscribe([&](int) { ++completions; });
  for (std::size_t k = 0; k < manager->slots.size(); ++k) {
    Answer();
    Seconds(1.4);
  }
  EXPECT_EQ(completions, 1);
}

INSTANTIATE_TEST_SUITE_P(Levels, MovingOn,
                         ::testing::Values(Case{T::Div_Level4, 2}, Case{T::Div_Level4, 3},
                                           Case{T::Div_Level5, 2}, Case{T::Div_Level5, 6},
                                           Case{T::Div_Level6, 3}, Case{T::Div_Level6, 5},
                                           Case{T::Div_Level7, 2}, Case{T::Div_Level7, 6}),
                         [](const auto& p) {
                           return EnumName(std::get<0>(p.param)) + "_after_" +
                                  std::to_string(std::get<1>(p.param)) + "_answers";
                         });

}  // namespace
}  // namespace sprout
