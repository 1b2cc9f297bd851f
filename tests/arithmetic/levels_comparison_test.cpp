// The comparison levels: the relation each board expects, the ranges of the drawn numbers, the
// list of levels 1 and 2 and the fresh draws of levels 3 to 5.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "arithmetic/level_fixture.h"
#include "platform/random.h"

namespace sprout::testing {
namespace {

using T = NumberGameType;

// 0 equal, 1 the first term smaller, 2 larger.
int Code(int first, int second) {
  // The code is also the value a relation tile must carry: 1 for 2 and 9, 2 for 9 and 2, 0 for 4
  // and 4.
  return first == second ? 0 : (first < second ? 1 : 2);
}

class ComparisonTest : public LevelTest {
 protected:
  // Without a rail the fixture's `rail` stays null, so these tests answer through Drop with loose
  // tiles.
  void Build(T type, bool withPictures = false) {
    BuildLevel(type, {.rail = false, .pictures = withPictures});
  }
};

TEST_F(ComparisonTest, Level1ListsEveryDrawnPairOnceInItsOrder) {
  Random::InitState(4);
  Build(T::Comp_level1);
  const std::vector<couple> list = game->couples;
  EXPECT_GT(list.size(), 70u);  // 201 draws over 121 ordered pairs
  // Both numbers run from 0 to 10, which makes 11 × 11 ordered pairs.
  EXPECT_LE(list.size(), 121u);
  std::set<std::pair<int, int>> seen;
  bool bothOrders = false;
  for (const couple& c : list) {
    EXPECT_TRUE(c.number1 >= 0 && c.number1 <= 10 && c.number2 >= 0 && c.number2 <= 10)
        << c.ToString();
    EXPECT_TRUE(seen.insert({c.number1, c.number2}).second) << c.ToString();
    // The mirrored pair is found when the second of the two comes up, since `seen` holds the
    // couples up to this one. Equal numbers are excluded because such a pair is its own mirror.
    bothOrders = bothOrders || (c.number1 != c.number2 && seen.count({c.number2, c.number1}));
  }
  EXPECT_TRUE(bothOrders);
  for (std::size_t i = 0; i < list.size(); ++i) {
    // As the controller's index selects the couple, the order of the visits does not matter.
    const couple& c = list[static_cast<std::size_t>(game->coupleIndex)];
    ASSERT_EQ(Operands(), (std::vector<int>{c.number1, c.number2}));
    ASSERT_EQ(Expected(), std::vector<int>{Code(c.number1, c.number2)}) << c.ToString();
    game->GoNext();
  }
}

TEST_F(ComparisonTest, Level2DrawsTheSecondNumberNearTheFirst) {
  Random::InitState(6);
  Build(T::Comp_level2);
  // Stops the test on an empty list, for which the begin() and rbegin() below would be invalid.
  ASSERT_FALSE(game->couples.empty());
  std::set<int> differences;
  for (const couple& c : game->couples) {
    EXPECT_TRUE(c.number1 >= 0 && c.number1 <= 20 && c.number2 >= 0 && c.number2 <= 20)
        << c.ToString();
    // The set is sorted, so its ends are the smallest and the largest difference drawn.
    differences.insert(c.number2 - c.number1);
  }
  EXPECT_EQ(*differences.begin(), -3);  // 3 below ...
  EXPECT_EQ(*differences.rbegin(), 2);  // ... to 2 above
  const couple& c = game->couples[static_cast<std::size_t>(game->coupleIndex)];
  EXPECT_EQ(Expected(), std::vector<int>{Code(c.number1, c.number2)});
}

struct WorkedCase {
  couple exercise;
  int code;
};

class Level1BoardTest : public ComparisonTest, public ::testing::WithParamInterface<WorkedCase> {};

TEST_P(Level1BoardTest, ExpectsTheRelationOfTheFirstToTheSecond) {
  Build(T::Comp_level1);
  Show(GetParam().exercise);
  EXPECT_EQ(Expected(), std::vector<int>{GetParam().code});
}

INSTANTIATE_TEST_SUITE_P(Pairs, Level1BoardTest,
                         ::testing::Values(WorkedCase{{4, 4, 0}, 0}, WorkedCase{{2, 9, 0}, 1},
                                           WorkedCase{{9, 2, 0}, 2}));

// Levels 3 to 5 keep no list: every call draws afresh within the level's ranges.
struct FreshCase {
  T type;
  int maxSum;    // the sum S (levels 3, 4) or the first number (level 5) lies below this
  bool sum;      // the board shows a, S - a and b
  int nearLow;   // b lies in [max(0, x - nearLow), min(x + nearHigh, limit))
  int nearHigh;  // where x is S or a
};

class FreshDrawTest : public ComparisonTest, public ::testing::WithParamInterface<FreshCase> {};

// Each round checks the exercise on the board and then asks for another. The ranges are tested per
// draw, and the collected sets show afterwards that their ends are really reached.
TEST_P(FreshDrawTest, DrawsAFreshExerciseWithinTheRangesAtEveryCall) {
  const FreshCase& f = GetParam();
  // The checks after the loop need the rare edge values to turn up within 400 draws, so the seed
  // has to be fixed.
  Random::InitState(8);
  Build(f.type);
  std::set<std::vector<int>> boards;
  std::set<int> offsets, bases;
  for (int i = 0; i < 400; ++i) {
    const std::vector<int> ops = Operands();
    // With a sum on the board the operands are a, S - a and b, otherwise just a and b.
    const int x = f.sum ? ops[0] + ops[1] : ops[0];  // S, or a
    const int b = f.sum ? ops[2] : ops[1];
    bases.insert(x);
    if (f.sum) {
      EXPECT_GE(ops[0], 0);
      EXPECT_LT(ops[0], x);  // a in [0, S)
    }
    EXPECT_GE(b, std::max(0, x - f.nearLow));
    // On level 3, S = 10 allows b from 7 to 10, as the limit 11 cuts off 10 + 3; S = 4 allows 1 to
    // 6.
    EXPECT_LT(b, std::min(x + f.nearHigh, f.maxSum));
    offsets.insert(b - x);
    // The terms swap sides: with a sum, b is compared to S, so S = 4 and b = 6 give 2; on level 5,
    // a is compared to b, so 4 and 6 give 1.
    EXPECT_EQ(Expected(), std::vector<int>{f.sum ? Code(b, x) : Code(x, b)});
    boards.insert(ops);
    i % 2 ? game->GoNext() : game->GoPrevious();  // both directions draw afresh
  }
  // An empty list and an index still at 0 show that neither direction stores or steps through
  // anything.
  EXPECT_TRUE(game->couples.empty());
  EXPECT_EQ(game->coupleIndex, 0);
  EXPECT_GT(boards.size(), 20u);
  // The drawn sums start at 4, the first numbers of level 5 at 0.
  EXPECT_EQ(*bases.begin(), f.sum ? 4 : 0);
  EXPECT_EQ(*bases.rbegin(), f.maxSum - 1);
  EXPECT_EQ(*offsets.begin(), -f.nearLow);
  // The upper end is exclusive: nearHigh = 3 allows at most 2 above.
  EXPECT_EQ(*offsets.rbegin(), f.nearHigh - 1);
}

INSTANTIATE_TEST_SUITE_P(Levels, FreshDrawTest,
                         ::testing::Values(FreshCase{T::Comp_level3, 11, true, 3, 3},
                                           FreshCase{T::Comp_level4, 21, true, 3, 3},
                                           FreshCase{T::Comp_level5, 100, false, 11, 11}),
                         [](const auto& p) { return EnumName(p.param.type); });

TEST_F(ComparisonTest, Level5NearTheEdgesStaysInside0To99) {
  Random::InitState(9);
  Build(T::Comp_level5);
  std::set<int> nearFive, nearNinetyFive;
  // One first number in particular is rare among 0 to 99, so many draws are needed to meet both 5
  // and 95.
  for (int i = 0; i < 4000; ++i) {
    const std::vector<int> ops = Operands();
    if (ops[0] == 5) nearFive.insert(ops[1]);
    if (ops[0] == 95) nearNinetyFive.insert(ops[1]);
    game->GoNext();
  }
  ASSERT_FALSE(nearFive.empty());
  ASSERT_FALSE(nearNinetyFive.empty());
  EXPECT_GE(*nearFive.begin(), 0);
  // 5 + 11 is exclusive, hence 15, while the lower end 5 - 11 is raised to 0. For 95 the range
  // starts at 84 and the limit 100 cuts it at 99.
  EXPECT_LE(*nearFive.rbegin(), 15);
  EXPECT_GE(*nearNinetyFive.begin(), 84);
  EXPECT_LE(*nearNinetyFive.rbegin(), 99);
}

TEST_F(ComparisonTest, PicturesOnLevels1And3Only) {
  for (T type : {T::Comp_level1, T::Comp_level2, T::Comp_level3, T::Comp_level4}) {
    SCOPED_TRACE(EnumName(type));
    // The loop builds several boards within one test, so the previous one has to go first.
    ClearScene();
    Random::InitState(10);
    Build(type, true);
    Frames(15);
    const bool wanted = type == T::Comp_level1 || type == T::Comp_level3;
    int shown = 0, total = 0;
    for (FixedNumber* n : numbers) {
      shown += n->SpritesParents->childCount();
      // Each number should have as many pictures as its value, 8 in total for 3 and 5; a negative
      // number counts as 0.
      total += std::max(n->number, 0);
    }
    EXPECT_EQ(shown, wanted ? total : 0);
  }
}

TEST_F(ComparisonTest, ExercisePlayedWithRelationTiles) {
  Build(T::Comp_level1);
  Show({2, 9, 0});
  const auto less = Square("less"), more = Square("more");
  // The tile's value decides whether the answer is right, and its picture is only what the slot
  // shows. 2 means larger, which is wrong for 2 and 9.
  Drop(0, 2, more);
  EXPECT_EQ(slots[0]->Status(), LetterBorderStatus::Error);
  EXPECT_EQ(PlaysOf("cheer"), 0);
  Drop(0, 1, less);
  EXPECT_EQ(slots[0]->Status(), LetterBorderStatus::Correct);
  // The slot shows the picture of the accepted tile rather than a digit for its value.
  EXPECT_EQ(SlotShows(0), std::vector<std::string>{"less"});
  EXPECT_EQ(PlaysOf("cheer"), 1);
  EXPECT_FALSE(fireworks->Stopped);
}

}  // namespace
}  // namespace sprout::testing
