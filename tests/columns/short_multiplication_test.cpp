// Two digits times one digit in columns: the two answers, the carry with its plus sign, the
// pulsing digits, and the layout of a two-digit tens answer.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "columns/multiplication_board.h"
#include "columns/multiply_short_handlers.h"

namespace sprout {
namespace {

using P = std::vector<bool>;
constexpr bool on = true, off = false;

class ShortMultiplication : public testing::MultiplicationBoard {};

// Follows one exercise to its end: 3 × 4 = 12 writes 2 and carries 1, then 2 × 4 + 1 = 9, so the
// result row reads 92.
TEST_F(ShortMultiplication, TwentyThreeTimesFourCarriesOneIntoTheTens) {
  Load(NumberGameType::Mult_Level4);
  Deal(23, 4);
  // The operand digits are listed units first: 3 and 2 from 23, then the single digit 4.
  EXPECT_EQ(game->numbers[0]->number, 3);
  EXPECT_EQ(game->numbers[1]->number, 2);
  EXPECT_EQ(game->numbers[2]->number, 4);
  // A slot's value is the whole partial answer, 12, although the slot itself later draws only the
  // 2.
  EXPECT_EQ(Values(0, 1), (std::vector<int>{12, 9}));
  EXPECT_EQ(Pulsing(3), (P{on, off, on}));
  ASSERT_TRUE(Answer(0));
  EXPECT_EQ(Drawn(0), "2");
  Transform* box = Slot(0)->carryPosition.get();
  ASSERT_EQ(box->children().size(), 1u);
  Transform* carry = box->children()[0];
  EXPECT_EQ(Drawn(*box), "1");
  EXPECT_EQ(carry->children().size(), 1u) << "a plus sign on the carry's left";
  // The carry needs time to come to rest before its bounds are measured.
  Seconds(0.5);
  // The "+1" comes to rest centred on the box, the digit right of its middle.
  const Rect one = carry->gameObject().GetComponent<SpriteRenderer>()->bounds();
  const Rect plus = carry->children()[0]->gameObject().GetComponent<SpriteRenderer>()->bounds();
  // The midpoint runs from the plus sign's left edge to the digit's right edge, so the pair is
  // centred as one.
  EXPECT_NEAR((plus.x + one.x + one.width) / 2, box->position().x, 1e-4f);
  EXPECT_NEAR(one.y + one.height / 2, box->position().y, 1e-4f);
  EXPECT_GT(one.x, box->position().x - one.width / 2);
  EXPECT_EQ(Pulsing(3), (P{off, on, on}));
  Log::TakeRecent();
  ASSERT_TRUE(Answer(1));
  EXPECT_EQ(Drawn(1), "9");
  EXPECT_EQ(Pulsing(3), (P{off, off, off}));
  const auto lines = Log::TakeRecent();
  // The log was emptied before the last answer, so this exact line must come from that answer or
  // the frames after it.
  EXPECT_NE(std::find(lines.begin(), lines.end(), "AAAAAAAAAAAFFFFFFFFFFFFFFF"), lines.end());
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(box->children().size(), 1u) << "the carry stays until the next exercise";
}

// `units` and `tens` are whole partial answers, the carry included in `tens`: 57 × 8 gives 56,
// then 5 × 8 + 5 = 45. `wide` marks a tens answer of two digits.
struct Layout {
  int M, N, units, tens;
  bool wide;
};

class ShortLayout : public ShortMultiplication, public ::testing::WithParamInterface<Layout> {};

TEST_P(ShortLayout, TheTensAnswerChoosesTheRuleAndTheMark) {
  const Layout c = GetParam();
  Load(NumberGameType::Mult_Level5);
  auto* handler = game->GetComponent<Multiply5Handler>();
  ASSERT_NE(handler, nullptr);
  Deal(c.M, c.N);
  EXPECT_EQ(handler->couple.number1, c.M);
  EXPECT_EQ(Values(0, 1), (std::vector<int>{c.units, c.tens}));
  EXPECT_EQ(Double(1), c.wide);
  EXPECT_EQ(Shown(handler->line_long.get()), c.wide);
  EXPECT_EQ(Shown(handler->equal_short.get()), !c.wide);
  const auto& place = c.wide ? handler->equal_double : handler->equal_single;
  EXPECT_LT(Distance(handler->equal->position(), place->position()), 1e-4f);
  ASSERT_TRUE(Answer(0));
  ASSERT_TRUE(Answer(1));
  // The tens slot draws its whole answer and the units slot only its last digit: "45" and "6" read
  // 456, which is 57 × 8.
  EXPECT_EQ(Drawn(1) + Drawn(0), std::to_string(c.M * c.N));
}

INSTANTIATE_TEST_SUITE_P(Exercises, ShortLayout,
                         ::testing::Values(Layout{57, 8, 56, 45, true}, Layout{12, 3, 6, 3, false},
                                           Layout{14, 7, 28, 9, false},
                                           Layout{99, 9, 81, 89, true}));

}  // namespace
}  // namespace sprout
