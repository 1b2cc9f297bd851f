// The exercise lists of the division levels: the written levels enumerate every quotient and
// divisor their rules allow, the one-slot levels draw from their ranges; and each exercise
// reaches the board as the level deals it.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>

#include "board/draggable_letters_slider.h"
#include "columns/divide_board.h"
#include "columns/divide_long_steps.h"

namespace sprout {
namespace {

using T = NumberGameType;

class DivisionLevels : public testing::DivisionBoard {
 protected:
  // Collapses repeated entries, so comparing its size with that of the list shows whether the list
  // holds duplicates. Call Load first, since it reads the dealt game; number3 plays no part in the
  // comparison.
  std::set<std::pair<int, int>> Pairs() const {
    std::set<std::pair<int, int>> out;
    for (const couple& c : game->couples) out.insert({c.number1, c.number2});
    return out;
  }
};

// What one written level must list: an exact number of entries, plus the bounds they stay within.
// The dividend is quotient times divisor, and both of its bounds must be reached.
struct Enumerated {
  T type;
  std::size_t count;
  int q0, q1, d0, d1;  // quotient and divisor ranges
  int minP, maxP;      // dividends
};

class WrittenLists : public DivisionLevels, public ::testing::WithParamInterface<Enumerated> {};

TEST_P(WrittenLists, EnumerateEveryAllowedQuotientAndDivisorOnce) {
  const Enumerated e = GetParam();
  Load(e.type);
  EXPECT_EQ(game->couples.size(), e.count);
  EXPECT_EQ(Pairs().size(), e.count);  // no two alike
  int minP = 1 << 30, maxP = 0;
  for (const couple& c : game->couples) {
    EXPECT_TRUE(c.number1 >= e.q0 && c.number1 <= e.q1) << c.ToString();
    EXPECT_TRUE(c.number2 >= e.d0 && c.number2 <= e.d1) << c.ToString();
    EXPECT_EQ(c.number3, 0);
    minP = std::min(minP, c.number1 * c.number2);
    maxP = std::max(maxP, c.number1 * c.number2);
  }
  // Equality makes these more than limits: some listed pair has to hit each end, as 99 × 9 = 891
  // does for Div_Level4.
  EXPECT_EQ(minP, e.minP);
  EXPECT_EQ(maxP, e.maxP);
  auto* rail = engine.FindObjectOfType<DraggableLettersSlider>();
  ASSERT_NE(rail, nullptr);
  EXPECT_EQ(rail->StartNumber, 0);
  EXPECT_EQ(rail->EndNumber, 99);
  // The exercise on the board is the list's current entry, handed to the step handler.
  auto* h = game->GetComponent<MathHandler>();
  ASSERT_NE(h, nullptr);
  const couple& now = game->couples[static_cast<std::size_t>(game->coupleIndex)];
  EXPECT_EQ(h->couple.number1, now.number1);
  EXPECT_EQ(h->couple.number2, now.number2);
  EXPECT_EQ(game->coupleIndex, 1);
}

// The counts follow from the ranges and dividend limits. For Div_Level4, divisor 2 needs a
// quotient of at least 51, leaving 49; divisors 3 to 9 leave 66, 74, 79, 83, 85, 87 and 88, which
// makes 611 in all.
INSTANTIATE_TEST_SUITE_P(
    Levels, WrittenLists,
    ::testing::Values(Enumerated{T::Div_Level4, 611, 10, 99, 2, 9, 102, 891},
                      Enumerated{T::Div_Level5, 6165, 100, 999, 2, 9, 1001, 8991},
                      Enumerated{T::Div_Level6, 5245, 100, 999, 11, 25, 1100, 9997},
                      Enumerated{T::Div_Level7, 1029, 100, 499, 2, 9, 200, 998}),
    [](const auto& p) { return EnumName(p.param.type); });

TEST_F(DivisionLevels, Level4HasTheSmallestDividend102InThreeWays) {
  Load(T::Div_Level4);
  const auto pairs = Pairs();
  for (auto p : {std::pair{51, 2}, std::pair{34, 3}, std::pair{17, 6}, std::pair{99, 9}})
    EXPECT_TRUE(pairs.count(p)) << p.first << "," << p.second;
  EXPECT_FALSE(pairs.count({50, 2}));  // 100 is below the smallest dividend
}

TEST_F(DivisionLevels, Level7DividesByNineOnlyQuotients100To110) {
  Load(T::Div_Level7);
  std::set<int> byNine;
  for (const couple& c : game->couples)
    if (c.number2 == 9) byNine.insert(c.number1);
  // 110 × 9 = 990 stays within the level's largest dividend, 998, while 111 × 9 = 999 exceeds it.
  // Eleven distinct values running from 100 to 110 leave no gap.
  EXPECT_EQ(byNine.size(), 11u);
  EXPECT_EQ(*byNine.begin(), 100);
  EXPECT_EQ(*byNine.rbegin(), 110);
  EXPECT_TRUE(Pairs().count({499, 2}));
}

TEST_F(DivisionLevels, Level6Offers1476By12ButNever3750By25) {
  Load(T::Div_Level6);
  const auto pairs = Pairs();
  EXPECT_TRUE(pairs.count({123, 12}));
  EXPECT_FALSE(pairs.count({150, 25}));  // 5 × 25 has three digits
  // Only the hundreds and tens digits are held to two-digit products. The units digit is free: the
  // level's largest dividend, 9997, is 769 × 13, whose last product is 9 × 13 = 117.
  for (const couple& c : game->couples) {
    EXPECT_LE((c.number1 / 100) * c.number2, 99) << c.ToString();
    EXPECT_LE(((c.number1 % 100) / 10) * c.number2, 99) << c.ToString();
  }
}

// Bounds only, with no exact count, because these lists are drawn and not enumerated.
struct Drawn {
  T type;
  int q0, q1, d0, d1;  // the quotients and divisors a pass can draw
};

class OneSlotLists : public DivisionLevels, public ::testing::WithParamInterface<Drawn> {};

TEST_P(OneSlotLists, DrawExactQuotientsFromTheirRanges) {
  const Drawn e = GetParam();
  Load(e.type);
  ASSERT_FALSE(game->couples.empty());
  EXPECT_LE(game->couples.size(), 200u);
  EXPECT_EQ(Pairs().size(), game->couples.size());  // repeats removed
  // Div_Level3 stores the quotient in number1; the other two levels store the dividend there.
  const bool byQuotient = e.type == T::Div_Level3;
  for (const couple& c : game->couples) {
    const int d = c.number2;
    const int q = byQuotient ? c.number1 : (d ? c.number1 / d : -1);
    EXPECT_TRUE(d >= e.d0 && d <= e.d1) << c.ToString();
    EXPECT_TRUE(q >= e.q0 && q <= e.q1) << c.ToString();
    // Integer division drops the remainder, so 13 and 4 would pass the range check above with
    // quotient 3. Only the remainder shows that a stored dividend divides exactly.
    if (!byQuotient) {
      EXPECT_EQ(c.number1 % d, 0) << c.ToString();
    }
  }
  // The board asks dividend ÷ divisor and expects the quotient.
  const couple& now = game->couples[static_cast<std::size_t>(game->coupleIndex)];
  // Brings both storage forms to what the board shows: a Div_Level3 entry of 6 and 7 appears as 42
  // and 7 with answer 6, while a Div_Level1 entry of 12 and 4 appears unchanged with answer 3.
  const int dividend = byQuotient ? now.number1 * now.number2 : now.number1;
  const int quotient = byQuotient ? now.number1 : now.number1 / now.number2;
  EXPECT_EQ(game->numbers[0]->number, dividend);
  EXPECT_EQ(game->numbers[1]->number, now.number2);
  EXPECT_EQ(Slot(0)->NumberValue, quotient);
}

INSTANTIATE_TEST_SUITE_P(Levels, OneSlotLists,
                         ::testing::Values(Drawn{T::Div_Level1, 0, 6, 1, 4},
                                           Drawn{T::Div_Level2, 0, 9, 4, 9},
                                           Drawn{T::Div_Level3, 1, 9, 1, 9}),
                         [](const auto& p) { return EnumName(p.param.type); });

}  // namespace
}  // namespace sprout
