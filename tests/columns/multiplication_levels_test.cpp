// The exercise lists of the multiplication levels over a seeded visit, and the board each level
// deals: operand digits, expected values and the rail's range.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "arithmetic/level_catalogue.h"
#include "board/draggable_letters_slider.h"
#include "columns/multiplication_board.h"

namespace sprout {
namespace {

using T = NumberGameType;
using Pairs = std::set<std::pair<int, int>>;

// The helpers read the live game, so their answers belong to the level last loaded and the
// exercise last dealt.
class MultiplicationLevels : public testing::MultiplicationBoard {
 protected:
  // The set folds a repeated exercise into one, so its size falls below couples.size() when the
  // list holds a duplicate. Pairs are ordered: {12, 34} and {34, 12} stay apart.
  Pairs List() const {
    Pairs out;
    for (const couple& c : game->couples) out.insert({c.number1, c.number2});
    return out;
  }
  std::pair<int, int> Rail() const {
    auto* rail = engine.FindObjectOfType<DraggableLettersSlider>();
    return {rail->StartNumber, rail->EndNumber};
  }
  std::vector<int> Operands() const {
    std::vector<int> out;
    for (auto& n : game->numbers) out.push_back(n->number);
    return out;
  }
  // Digits dealt to the operands of a column board, then its blank places.
  void ExpectDigits(std::vector<int> digits) const {
    // The caller lists only the digits; the remaining places must hold -1. With six numbers on the
    // board, {4, 3, 2, 1} becomes {4, 3, 2, 1, -1, -1}.
    digits.resize(game->numbers.size(), -1);
    EXPECT_EQ(Operands(), digits);
  }
};

TEST_F(MultiplicationLevels, TheWrittenLevelsListEveryPairOnce) {
  struct Case {
    T type;
    std::size_t count;
    int i0, i1, j0, j1;
  };
  // Level 5 is the full grid, 90 x 8 = 720. Levels 6 and 7 are one short of theirs: 90 x 90 - 1 =
  // 8099 and 900 x 90 - 1 = 80999. Level 4 keeps the products up to 98: 40 pairs with the factor
  // 2, then 23, 15, 10, 7, 5, 3 and 1 for the factors 3 to 9, 104 in all.
  for (const Case c :
       {Case{T::Mult_Level4, 104, 10, 49, 2, 9}, Case{T::Mult_Level5, 720, 10, 99, 2, 9},
        Case{T::Mult_Level6, 8099, 10, 99, 10, 99},
        Case{T::Mult_Level7, 80999, 100, 999, 10, 99}}) {
    SCOPED_TRACE(EnumName(c.type));
    Load(c.type);
    EXPECT_EQ(game->couples.size(), c.count);
    const Pairs pairs = List();
    EXPECT_EQ(pairs.size(), c.count) << "no pair twice";
    // With the distinct count already checked, keeping each pair inside the limits shows that none
    // is missing either. The assertions stop at the first bad pair instead of reporting thousands.
    for (auto [i, j] : pairs) {
      ASSERT_TRUE(i >= c.i0 && i <= c.i1 && j >= c.j0 && j <= c.j1) << i << " x " << j;
      if (c.type == T::Mult_Level4) {
        ASSERT_LE(i * j, 98);
      }
      if (c.type == T::Mult_Level6) {
        // The lower limit shuts out 10 x 10 = 100 alone; the largest product, 99 x 99 = 9801, is
        // well inside the upper one.
        ASSERT_TRUE(i * j > 100 && i * j < 9999) << i << " x " << j;
      }
    }
    EXPECT_EQ(Rail(), (std::pair{0, 99}));
  }
}

TEST_F(MultiplicationLevels, LongLevelsLeaveOutOnlyTheSmallestProduct) {
  Load(T::Mult_Level6);
  Pairs six = List();
  EXPECT_FALSE(six.count({10, 10}));
  EXPECT_TRUE(six.count({12, 34}) && six.count({34, 12})) << "both orders of two factors";
  EXPECT_TRUE(six.count({99, 99}));
  Load(T::Mult_Level7);
  Pairs seven = List();
  EXPECT_FALSE(seven.count({100, 10}));
  EXPECT_TRUE(seven.count({100, 11}) && seven.count({101, 10}) && seven.count({999, 99}));
}

TEST_F(MultiplicationLevels, TimesTablesComeInOneOrBothOrders) {
  // The seed is set before Load, so each pass can be repeated; the counts below must hold whatever
  // the seed.
  for (std::uint64_t seed : {1u, 2u, 3u}) {
    Random::InitState(seed);
    Load(T::Mult_Level1);
    std::map<std::pair<int, int>, int> products;  // unordered factors, orders seen
    int extras = 0;
    for (const couple& c : game->couples) {
      const int i = c.number1, j = c.number2;
      if (i >= 2 && j >= 2) {
        ASSERT_LE(i * j, 18);
        // Sorting the factors puts 3 x 5 and 5 x 3 under one key. Only the number of keys is
        // checked, so either order or both will do.
        ++products[{std::min(i, j), std::max(i, j)}];
      } else {
        // A 0 or 1 must be the second factor: 1 x 5 would land here and fail.
        ASSERT_TRUE(j == 0 || j == 1) << i << " x " << j;
        ASSERT_LE(i, 8);
        ++extras;
      }
    }
    // 2 x 2 to 2 x 9 give eight, 3 x 3 to 3 x 6 four, and 4 x 4 one.
    EXPECT_EQ(products.size(), 13u) << "every product of two factors from 2 to 9 up to 18";
    EXPECT_EQ(extras, 9);
    EXPECT_EQ(Rail(), (std::pair{0, 18}));
  }
}

TEST_F(MultiplicationLevels, TheMissingFactorLevelAsksForTheSecondFactor) {
  Load(T::Mult_Level3);
  int extras = 0;
  for (const couple& c : game->couples) extras += c.number1 < 2 || c.number2 < 2 ? 1 : 0;
  EXPECT_EQ(extras, 8);
  EXPECT_GE(game->couples.size(), 52u + 8u);
  // The board shows 7 and the product 77, and the slot asks for the 11 between them.
  Deal(7, 11);
  EXPECT_EQ(Operands(), (std::vector<int>{7, 77}));
  EXPECT_EQ(Slot(0)->NumberValue, 11);
  Deal(5, 0);
  EXPECT_EQ(Operands(), (std::vector<int>{5, 0}));
  EXPECT_EQ(Slot(0)->NumberValue, 0);
  EXPECT_EQ(Rail(), (std::pair{0, 12}));
}

TEST_F(MultiplicationLevels, TheTableLevelExtrasMultiplyByZeroOrOne) {
  Load(T::Mult_Level2);
  int extras = 0;
  for (const couple& c : game->couples) {
    if (c.number1 >= 2 && c.number2 >= 2) continue;
    ++extras;
    EXPECT_TRUE(c.number1 <= 1 || c.number2 <= 1);
  }
  EXPECT_TRUE(extras == 8 || extras == 9) << extras;
  // Here both factors are shown and the slot asks for the product, unlike level 3.
  Deal(9, 11);
  EXPECT_EQ(Operands(), (std::vector<int>{9, 11}));
  EXPECT_EQ(Slot(0)->NumberValue, 99);
}

// Every exercise a long level deals (a sample of the larger list): the result slots read the
// product, left to right.
TEST_F(MultiplicationLevels, EveryLongExerciseAddsUpToItsProduct) {
  for (T type : {T::Mult_Level6, T::Mult_Level7}) {
    Load(type);
    const bool three = type == T::Mult_Level7;
    const int first = three ? 6 : 4, last = three ? 10 : 7;
    // The steps leave 1157 exercises of level 6 and 836 of level 7.
    const std::size_t step = three ? 97 : 7;
    for (std::size_t i = 0; i < game->couples.size(); i += step) {
      const couple c = game->couples[i];
      Deal(c.number1, c.number2);
      const int M = c.number1, N = c.number2;
      if (three) {
        ExpectDigits({M % 10, M / 10 % 10, M / 100, N % 10, N / 10});
      } else {
        ExpectDigits({M % 10, M / 10, N % 10, N / 10});
      }
      // ExpectDigits only records a failure, so this ends the test at the first wrong board.
      if (HasFailure()) return;
      // The shown result slots, highest first; a slot with its tens box shown writes two digits.
      std::string digits;
      for (int k = last; k >= first; --k) {
        if (!Shown(k)) continue;
        const int v = Slot(k)->NumberValue;
        // A single slot writes just its units, a double one its whole value: 14 adds "4" or "14".
        digits += Double(k) ? std::to_string(v) : std::to_string(v % 10);
      }
      // stoi reads "0408" as 408, so a zero shown in front would pass here; the check on slot 7
      // below catches it for level 6.
      ASSERT_EQ(std::stoi(digits), M * N) << M << " x " << N;
      if (!three) {
        ASSERT_EQ(Shown(last), Slot(last)->NumberValue != 0) << "slot 7 is asked when it is not 0";
      }
    }
  }
}

TEST_F(MultiplicationLevels, TheLastLevelHasNoExercise) {
  EXPECT_FALSE(LevelOf(T::Mult_Level8).Playable());
  for (T type : {T::Mult_Level1, T::Mult_Level4, T::Mult_Level7})
    EXPECT_TRUE(LevelOf(type).Playable()) << EnumName(type);
}

}  // namespace
}  // namespace sprout
