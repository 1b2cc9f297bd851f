// The addition levels: the exercise lists they build, the boards they fill and whole exercises
// played to the end.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "arithmetic/level_fixture.h"
#include "platform/random.h"

namespace sprout::testing {
namespace {

using ::testing::ElementsAreArray;
using T = NumberGameType;

// Place 0 is the units. A place beyond the number's length gives 0, as Digit(47, 2) does, so
// column arithmetic can run over shorter addends without a length check.
int Digit(int x, int place) {
  for (int i = 0; i < place; ++i) x /= 10;
  return x % 10;
}
// Pow10(p) is also the smallest number with p + 1 digits, which is how Shown uses it. The result
// is an int without an overflow check; the callers here stay at p = 3 or below.
int Pow10(int p) {
  int v = 1;
  for (int i = 0; i < p; ++i) v *= 10;
  return v;
}

// The digits of `x` shown by `places` operand numbers, units first; from place `hideFrom` on a
// place beyond the number's length is hidden (-1).
std::vector<int> Shown(int x, int places, int hideFrom) {
  // A `hideFrom` beyond `places` switches hiding off: the callers pass 9 for a top addend, whose
  // leading zeros stay on the board. Shown(47, 3, 1) gives {7, 4, -1}, because 47 is below
  // Pow10(2), while Shown(47, 3, 9) gives {7, 4, 0}. The test p > 0 keeps the units of the number
  // 0 visible.
  std::vector<int> out;
  for (int p = 0; p < places; ++p)
    out.push_back(p >= hideFrom && p > 0 && x < Pow10(p) ? -1 : Digit(x, p));
  return out;
}

// Column sums with the carry of each column added to the next one, units first.
std::vector<int> ColumnSums(const std::vector<int>& addends, int columns) {
  // Entries are whole column sums, not digits. For 585 + 378 + 59 the units give 22 and carry 2,
  // the tens 8 + 7 + 5 + 2 = 22 and carry 2, the hundreds 5 + 3 + 0 + 2 = 10, so the result is
  // {22, 22, 10}. The last carry gets no entry of its own: it stays inside the top sum.
  std::vector<int> out;
  int carry = 0;
  for (int p = 0; p < columns; ++p) {
    int sum = carry;
    for (int a : addends) sum += Digit(a, p);
    out.push_back(sum);
    carry = sum / 10;
  }
  return out;
}

// The carry coming into a column is left out on purpose of the sum: a column that reaches 10 only
// through it follows a column that has already carried, and the loop starts at the units, so the
// answer is the same.
bool Carries(int a, int b, int columns) {
  for (int p = 0; p < columns; ++p)
    if (Digit(a, p) + Digit(b, p) > 9) return true;
  return false;
}

// One row of the table behind AdditionListTest. Levels() fills the rows by position, so the order
// of these fields must match the order of the values there.
struct ListLevel {
  T type;
  int railStart, railEnd;
  // Bounds on the list length, both inclusive. Level 1 has 35 unordered pairs of digits with a sum
  // of at most 10; six of them are doubles (0 + 0 to 5 + 5), so listing both orders of the other
  // 29 gives at most 64.
  std::size_t minCount, maxCount;
  // A kept couple may be a couple of this level.
  std::function<bool(const couple&)> valid;
  // Operands and expected answers of a couple.
  std::function<std::vector<int>(const couple&)> operands, answers;
};

// The rows outlive this call inside the test parameters, so their lambdas must capture the helpers
// below by value; a reference to a local would dangle.
std::vector<ListLevel> Levels() {
  auto two = [](const couple& c) { return std::vector<int>{c.number1, c.number2}; };
  // For the missing-addend levels: the second number on the board is the sum, and the answer is
  // the addend left out. The couple {4, 9} shows 4 and 13 and expects 9.
  auto sumAndFirst = [](const couple& c) {
    return std::vector<int>{c.number1, c.number1 + c.number2};
  };
  auto sum = [](const couple& c) { return std::vector<int>{c.number1 + c.number2}; };
  auto second = [](const couple& c) { return std::vector<int>{c.number2}; };
  auto inRange = [](int x, int lo, int hi) { return lo <= x && x <= hi; };
  // Yields four operands: units and tens of the top addend, then of the bottom one. Only the
  // bottom tens can be hidden, so {45, 3} becomes {5, 4, 3, -1}.
  auto twoColumns = [](const couple& c) {
    std::vector<int> v = Shown(c.number1, 2, 9);
    // For a top addend below 100 this equals the digit Shown has put there, 4 for 45.
    v[1] = c.number1 / 10;
    for (int d : Shown(c.number2, 2, 1)) v.push_back(d);
    return v;
  };
  // Builds the operand function for two addends of `places` digits each; `hideFrom` acts on the
  // second addend only. pairOf(4, 3) turns {800, 400} into {0, 0, 8, 0, 0, 0, 4, -1}.
  auto pairOf = [](int places, int hideFrom) {
    return [=](const couple& c) {
      std::vector<int> v = Shown(c.number1, places, 9);
      for (int d : Shown(c.number2, places, hideFrom)) v.push_back(d);
      return v;
    };
  };
  return {
      {T::Add_level1, 0, 10, 35, 64,
       [=](const couple& c) {
         return inRange(c.number1, 0, 9) && inRange(c.number2, 0, 9) && c.number1 + c.number2 <= 10;
       },
       two, sum},
      {T::Add_level1b, 0, 10, 35, 64,
       [=](const couple& c) {
         return inRange(c.number1, 0, 9) && inRange(c.number2, 0, 9) && c.number1 + c.number2 <= 10;
       },
       sumAndFirst, second},
      {T::Add_level2, 0, 18, 25, 45,
       [=](const couple& c) {
         // 25 unordered pairs of digits reach 10 and five of them are doubles (5 + 5 to 9 + 9),
         // hence at most 25 + 20 = 45 couples.
         return inRange(c.number1, 0, 9) && inRange(c.number2, 0, 9) && c.number1 + c.number2 >= 10;
       },
       two, sum},
      {T::Add_level2b, 0, 10, 30, 55,
       [=](const couple& c) {
         // With 10 allowed as an addend, 30 unordered pairs reach 11, five of them doubles (6 + 6
         // to 10 + 10), hence at most 30 + 25 = 55 couples.
         return inRange(c.number1, 0, 10) && inRange(c.number2, 0, 10) &&
                c.number1 + c.number2 >= 11;
       },
       sumAndFirst, second},
      {T::Add_level3, 0, 10, 1, 301,
       [=](const couple& c) {
         return c.number1 >= c.number2 && c.number2 >= 0 && c.number1 + c.number2 <= 99 &&
                !Carries(c.number1, c.number2, 2);
       },
       twoColumns,
       [](const couple& c) {
         // A valid couple of this level carries nowhere, so these sums are plain digit sums of at
         // most 9, such as {8, 4} for 45 + 3.
         return ColumnSums({c.number1, c.number2}, 2);
       }},
      {T::Add_level4, 0, 18, 1, 301,
       [=](const couple& c) {
         // A total of at most 98 keeps the tens column, its carry included, at 9 or less, while
         // the units column can reach 18, the end of the rail.
         return c.number1 >= c.number2 && c.number2 >= 1 && inRange(c.number1 + c.number2, 18, 98);
       },
       twoColumns,
       [](const couple& c) {
         return ColumnSums({c.number1, c.number2}, 2);
       }},
      {T::Add_level5, 0, 19, 1, 301,
       [=](const couple& c) {
         return c.number1 >= c.number2 && c.number2 >= 50 &&
                inRange(c.number1 + c.number2, 100, 998);
       },
       pairOf(3, 1),
       [](const couple& c) {
         // The total stays below 1000, so the hundreds sum is a single digit; 655 + 47 gives {12,
         // 10, 7}.
         return ColumnSums({c.number1, c.number2}, 3);
       }},
      {T::Add_level6, 0, 19, 1, 301,
       [=](const couple& c) {
         const int total = c.number1 + c.number2;
         // total / 4 is an integer division. The top column's sum equals total / 1000, so it runs
         // from 1 to 11 and can need the double box.
         return c.number1 > c.number2 && c.number2 >= total / 4 && inRange(total, 1000, 11898);
       },
       pairOf(4, 3),
       [](const couple& c) {
         return ColumnSums({c.number1, c.number2}, 4);
       }},
      {T::Add_level7, 0, 30, 1, 301,
       [=](const couple& c) {
         return c.number1 >= c.number2 && c.number2 >= c.number3 && c.number3 >= 12 &&
                c.number1 >= 100 && inRange(c.number1 + c.number2 + c.number3, 500, 1189);
       },
       [](const couple& c) {
         // The top addend keeps its leading zeros and the two below it hide theirs: 9, 7 and 5
         // fill the nine places as {9, 0, 0, 7, -1, -1, 5, -1, -1}.
         std::vector<int> v = Shown(c.number1, 3, 9);
         for (int d : Shown(c.number2, 3, 1)) v.push_back(d);
         for (int d : Shown(c.number3, 3, 1)) v.push_back(d);
         return v;
       },
       [](const couple& c) {
         // Three digits and a carry can exceed 19, so a carry of 2 is possible here: 9 + 7 + 5 =
         // 21 hands 2 to the tens.
         return ColumnSums({c.number1, c.number2, c.number3}, 3);
       }},
  };
}

class AdditionListTest : public LevelTest, public ::testing::WithParamInterface<ListLevel> {};

// First checks the list as a whole, then walks through it with GoNext and compares the board with
// the couple at the controller's index.
TEST_P(AdditionListTest, BuildsItsListAndFillsTheBoardForEveryExercise) {
  const ListLevel& level = GetParam();
  // The seed must be set before BuildLevel, which runs the frames in which the list is drawn and
  // the first exercise appears.
  Random::InitState(7);
  BuildLevel(level.type);
  EXPECT_EQ(rail->StartNumber, level.railStart);
  EXPECT_EQ(rail->EndNumber, level.railEnd);
  // A copy, so the later comparisons rest on the list as first built, whatever GoNext does to the
  // controller's own.
  const std::vector<couple> list = game->couples;
  EXPECT_GE(list.size(), level.minCount);
  EXPECT_LE(list.size(), level.maxCount);
  // The key is the ordered pair: 3 + 5 and 5 + 3 count as different, and a third addend does not
  // make two exercises distinct.
  std::set<std::pair<int, int>> pairs;
  for (const couple& c : list) {
    EXPECT_TRUE(level.valid(c)) << c.ToString() << "," << c.number3;
    EXPECT_TRUE(pairs.insert({c.number1, c.number2}).second) << "repeated " << c.ToString();
  }
  for (std::size_t i = 0; i < list.size(); ++i) {
    // The couple is looked up through the controller's index instead of `i`, so the test assumes
    // nothing about the order of the exercises.
    const couple& c = list[static_cast<std::size_t>(game->coupleIndex)];
    ASSERT_THAT(Operands(), ElementsAreArray(level.operands(c))) << c.ToString();
    ASSERT_THAT(Expected(), ElementsAreArray(level.answers(c))) << c.ToString();
    // No frame runs between this call and the next comparison, so GoNext has to fill the numbers
    // and the expected answers before it returns.
    game->GoNext();
  }
  // The slot's status, unlike the numbers, is read only after frames have passed.
  Settle();
  EXPECT_EQ(slots[0]->Status(), LetterBorderStatus::Idle);
}

// Test names come from the level type alone, so a type may appear in just one row.
INSTANTIATE_TEST_SUITE_P(Levels, AdditionListTest, ::testing::ValuesIn(Levels()),
                         [](const auto& p) { return EnumName(p.param.type); });

// The single-digit levels: every pair once or in both orders, so the list length varies with
// the coin flips between its bounds.
TEST_F(LevelTest, SingleDigitListsHoldEveryPairOnceOrInBothOrders) {
  Random::InitState(5);
  BuildLevel(T::Add_level1);
  std::set<std::pair<int, int>> unordered;
  for (const couple& c : game->couples)
    unordered.insert({std::min(c.number1, c.number2), std::max(c.number1, c.number2)});
  EXPECT_EQ(unordered.size(), 35u);  // every pair i + j <= 10 of digits is there
  // The length is 35 plus the number of mixed pairs kept in both orders, so 41 to 59 means that 6
  // to 24 of the 29 were.
  EXPECT_GT(game->couples.size(), 40u);
  EXPECT_LT(game->couples.size(), 60u);
}

// --- The carry filter -------------------------------------------------------------------------

// Share of carrying exercises in a list, from the level's draw as its table describes it, run on
// an independent generator: the filter keeps every carrying draw and 29 in 100 of the others.
double ModelCarryShare(const std::function<std::pair<int, int>(std::mt19937&)>& draw, int columns) {
  // A fixed seed makes the model's share the same at every run, and a generator of its own leaves
  // the engine's random state alone.
  std::mt19937 g(99);
  int carrying = 0;
  constexpr int kDraws = 200000;
  for (int i = 0; i < kDraws; ++i) {
    auto [x, y] = draw(g);
    carrying += Carries(x, y, columns);
  }
  const double p = static_cast<double>(carrying) / kDraws;
  // Weights the two kinds by their chance to be kept. If half of the draws carry, the share is 0.5
  // / (0.5 + 0.29 × 0.5), about 0.78.
  return p / (p + 0.29 * (1 - p));
}

int Pick(std::mt19937& g, int a, int b) {  // [a, b), a when b <= a
  if (b <= a) return a;
  // The distribution includes both ends and requires the lower not to exceed the upper, hence b -
  // 1 here and the early return for an empty range.
  return std::uniform_int_distribution<int>(a, b - 1)(g);
}

struct CarryCase {
  T type;
  // Columns examined from the units up, without the top one. On levels 4 and 5 the top column
  // cannot reach 10, as the totals stay below 100 and 1000; on level 6 a thousands sum above 9
  // does not count as a carry.
  int columns;
  std::function<std::pair<int, int>(std::mt19937&)> draw;
};

class CarryShareTest : public LevelTest, public ::testing::WithParamInterface<CarryCase> {};

TEST_P(CarryShareTest, KeepsMostlyExercisesWithACarry) {
  const CarryCase& c = GetParam();
  int carrying = 0, total = 0;
  // Four visits are pooled, because one list is a small sample for a share.
  for (std::uint64_t seed = 1; seed <= 4; ++seed) {
    Random::InitState(seed);
    // The list does not need these parts, so they are left out. Designated initializers must
    // follow the field order of LevelBoardOptions.
    BuildLevel(c.type, {.rail = false, .soundEffects = false, .fireWorks = false});
    for (const couple& e : game->couples) {
      carrying += Carries(e.number1, e.number2, c.columns);
      ++total;
    }
    Frames(31);  // the next visit starts at another time, so `r` gets another seed
    // The list has to be counted before this call: it destroys the controller, and `game` is only
    // set again by the next BuildLevel.
    ClearScene();
  }
  const double share = static_cast<double>(carrying) / total;
  // The tolerance absorbs the sampling noise. An empty total would make the share NaN, which fails
  // the comparison too.
  EXPECT_NEAR(share, ModelCarryShare(c.draw, c.columns), 0.06) << total << " exercises";
}

INSTANTIATE_TEST_SUITE_P(Levels, CarryShareTest,
                         ::testing::Values(CarryCase{T::Add_level4, 1,
                                                     [](std::mt19937& g) {
                                                       // Pick(g, 1, 100) yields 1 to 99, so the upper range
                                                       // is taken in 70 of 99 draws.
                                                       const int S = Pick(g, 1, 100) <= 70
                                                                         ? Pick(g, 50, 99)
                                                                         : Pick(g, 18, 99);
                                                       const int x = Pick(g, 1, 100) > 80
                                                                         ? Pick(g, 1, S)
                                                                         : Pick(g, S / 3, S);
                                                       // x may be the larger part here; Carries is
                                                       // symmetric, so the pair needs no sorting.
                                                       return std::pair{x, S - x};
                                                     }},
                                           CarryCase{T::Add_level5, 2,
                                                     [](std::mt19937& g) {
                                                       const int S = Pick(g, 1, 100) <= 70
                                                                         ? Pick(g, 500, 999)
                                                                         : Pick(g, 100, 999);
                                                       // For S = 100 or 101 the range [50, 50) is empty and
                                                       // Pick returns 50.
                                                       const int x = Pick(g, 1, 100) > 80
                                                                         ? Pick(g, 50, S / 2)
                                                                         : Pick(g, S / 3, S / 2);
                                                       return std::pair{x, S - x};
                                                     }},
                                           CarryCase{T::Add_level6, 3,
                                                     [](std::mt19937& g) {
                                                       const int S = Pick(g, 1, 100) > 70
                                                                         ? Pick(g, 1000, 11900)
                                                                         : Pick(g, 5000, 9999);
                                                       // x stays below S / 2, so the other addend is
                                                       // strictly larger: S = 1000 gives x from 250 to 499
                                                       // and S - x from 501 to 750.
                                                       const int x = Pick(g, S / 4, S / 2);
                                                       return std::pair{x, S - x};
                                                     }}),
                         [](const auto& p) { return EnumName(p.param.type); });

// --- Worked exercises -----------------------------------------------------------------------

struct BoardCase {
  T type;
  couple exercise;
  std::vector<int> operands, answers;
  // Read only for levels whose last slot has a double box; in the other rows the value has no
  // effect.
  bool doubleLayout;
};

class AdditionBoardTest : public LevelTest, public ::testing::WithParamInterface<BoardCase> {};

TEST_P(AdditionBoardTest, FillsTheBoard) {
  const BoardCase& c = GetParam();
  BuildLevel(c.type);
  Show(c.exercise);
  EXPECT_EQ(Operands(), c.operands);
  EXPECT_EQ(Expected(), c.answers);
  const LetterSlot& last = *slots.back();
  // spr[1] exists only when the fixture has added a tens box to the last slot, so this condition
  // also guards the index. The double layout belongs to a top sum of 10 or more: 11 for 6000 +
  // 5899, but 3 for 2500 + 1250.
  if (LayoutOf(c.type).lastDouble) {
    EXPECT_EQ(last.spr[1]->gameObject().activeSelf(), c.doubleLayout);
    EXPECT_EQ(doubleLayout->activeSelf(), c.doubleLayout);
    EXPECT_EQ(singleLayout->activeSelf(), !c.doubleLayout);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Exercises, AdditionBoardTest,
    ::testing::Values(
        // The missing addend: the board shows the first addend and the sum.
        BoardCase{T::Add_level1b, {0, 7, 0}, {0, 7}, {7}, false},
        BoardCase{T::Add_level1b, {7, 0, 0}, {7, 7}, {0}, false},
        BoardCase{T::Add_level2b, {4, 9, 0}, {4, 13}, {9}, false},
        // A one-digit bottom addend hides its tens and counts them as 0.
        BoardCase{T::Add_level3, {45, 3, 0}, {5, 4, 3, -1}, {8, 4}, false},
        BoardCase{T::Add_level4, {48, 27, 0}, {8, 4, 7, 2}, {15, 7}, false},
        BoardCase{T::Add_level5, {655, 47, 0}, {5, 5, 6, 7, 4, -1}, {12, 10, 7}, false},
        BoardCase{T::Add_level6, {6000, 5899, 0}, {0, 0, 0, 6, 9, 9, 8, 5}, {9, 9, 8, 11}, true},
        BoardCase{T::Add_level6, {2500, 1250, 0}, {0, 0, 5, 2, 0, 5, 2, 1}, {0, 5, 7, 3}, false},
        BoardCase{T::Add_level6, {800, 400, 0}, {0, 0, 8, 0, 0, 0, 4, -1}, {0, 0, 12, 1}, false},
        // Three addends: a units sum of 21 carries 2.
        BoardCase{T::Add_level7, {9, 7, 5}, {9, 0, 0, 7, -1, -1, 5, -1, -1}, {21, 2, 0}, false},
        BoardCase{T::Add_level7, {585, 378, 59}, {5, 8, 5, 8, 7, 3, 9, 5, -1}, {22, 22, 10}, true}),
    [](const auto& p) {
      // Two rows of one level need different first addends, or their test names would collide.
      return EnumName(p.param.type) + "_" + std::to_string(p.param.exercise.number1);
    });

TEST_F(LevelTest, SingleDigitLevelsShowCountingPicturesOfOneChosenPicture) {
  Random::InitState(3);
  BuildLevel(T::Add_level1, {.pictures = true});
  Show({3, 5, 0});
  Frames(15);
  for (int k = 0; k < 2; ++k) {
    const std::vector<std::string> shown = ShownSprites(*numbers[k]->SpritesParents);
    EXPECT_EQ(shown.size(), k == 0 ? 3u : 5u);
    // Either picture of the list may be chosen; what counts is that both operands use the same
    // one.
    for (const std::string& s : shown) EXPECT_EQ(s, ShownSprites(*numbers[0]->SpritesParents)[0]);
  }
}

// The couple is shown as 4 and 13, and neither number may get counting pictures.
TEST_F(LevelTest, Level2bShowsNoPicturesEvenWithAPictureList) {
  BuildLevel(T::Add_level2b, {.pictures = true});
  Show({4, 9, 0});
  Frames(15);
  EXPECT_FALSE(numbers[0]->DrawSprites);
  EXPECT_FALSE(numbers[1]->DrawSprites);
  for (FixedNumber* n : numbers) EXPECT_EQ(n->SpritesParents->childCount(), 0);
}

// --- Whole exercises --------------------------------------------------------------------------

TEST_F(LevelTest, TwoColumnExerciseWithACarryPlayedWithRealTouches) {
  BuildLevel(T::Add_level4);
  Show({48, 27, 0});
  // Clears the recorded plays, so that the counts below cover this exercise alone.
  Audio().Reset();
  DragRailTile(14, 0);  // wrong: 8 + 7 is 15
  EXPECT_EQ(slots[0]->Status(), LetterBorderStatus::Error);
  EXPECT_TRUE(SlotShows(0).empty());
  DragRailTile(15, 0);
  EXPECT_EQ(slots[0]->Status(), LetterBorderStatus::Correct);
  // The sum 15 is split: its 5 stays in the box and its 1 goes to the carry place above the tens.
  EXPECT_EQ(SlotShows(0), std::vector<std::string>{"d5"});
  ASSERT_EQ(ShownSprites(*slots[0]->carryPosition), std::vector<std::string>{"d1"});
  const Vec3 carry = slots[0]->carryPosition->GetChild(0)->position();
  EXPECT_NEAR(carry.x, slots[0]->carryPosition->position().x, 1e-4f);
  EXPECT_NEAR(carry.y, slots[0]->carryPosition->position().y, 1e-4f);
  EXPECT_EQ(PlaysOf("cheer"), 0);
  // The tens answer includes the carry: 4 + 2 + 1 = 7. It fills the last open slot, which starts
  // the celebration and locks the rail.
  DragRailTile(7, 1);
  EXPECT_EQ(SlotShows(1), std::vector<std::string>{"d7"});
  EXPECT_FALSE(rail->canDrag);
  EXPECT_FALSE(fireworks->Stopped);
  EXPECT_EQ(PlaysOf("cheer"), 1);
  // The next exercise takes the celebration away and frees the rail.
  game->GoNext();
  Settle();
  EXPECT_TRUE(fireworks->Stopped);
  EXPECT_TRUE(rail->canDrag);
  EXPECT_TRUE(SlotShows(0).empty());
}

TEST_F(LevelTest, SingleSlotExercisePlayedToTheEnd) {
  Random::InitState(21);
  BuildLevel(T::Add_level2);
  // The exercise is random, so the answer is read from the slot.
  const int answer = slots[0]->NumberValue;
  Audio().Reset();
  // The wrong value stays within 10 to 18, the sums this level can have.
  Drop(0, answer == 18 ? 17 : answer + 1);
  EXPECT_EQ(slots[0]->Status(), LetterBorderStatus::Error);
  EXPECT_EQ(PlaysOf("cheer"), 0);
  Drop(0, answer);
  EXPECT_EQ(slots[0]->Status(), LetterBorderStatus::Correct);
  EXPECT_EQ(SlotShows(0).size(), 2u);  // a sum of 10 or more shows two digits
  EXPECT_EQ(PlaysOf("cheer"), 1);
}

TEST_F(LevelTest, ThreeAddendExerciseCarriesTwoIntoTheTens) {
  BuildLevel(T::Add_level7);
  // Show bypasses the list's drawing rules, so addends this small can be used although the level
  // would not draw them.
  Show({9, 7, 5});
  DragRailTile(21, 0);
  EXPECT_EQ(SlotShows(0), std::vector<std::string>{"d1"});
  EXPECT_EQ(ShownSprites(*slots[0]->carryPosition), std::vector<std::string>{"d2"});
  // The tens hold nothing but the carry, and the hundreds still need an explicit 0: the cheer
  // comes only once all three slots are right.
  Drop(1, 2);
  Drop(2, 0);
  EXPECT_EQ(PlaysOf("cheer"), 1);
}

}  // namespace
}  // namespace sprout::testing
