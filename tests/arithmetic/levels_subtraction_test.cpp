// The subtraction levels: the exercise list each level builds over a seeded run, and the board
// every exercise puts up (operand digits, hidden places, expected answers, no pictures).
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "arithmetic/level_fixture.h"
#include "platform/random.h"

namespace sprout {
namespace {

using testing::LevelTest;
using T = NumberGameType;
using Couples = std::vector<couple>;

// Place 0 is the units; each pass of the loop drops one digit, so Digit(503, 1) goes 503, 50 and
// returns 0. A place above the top digit also gives 0, so a missing digit looks like a real zero;
// BoardFor tests the size of B itself to tell them apart.
int Digit(int x, int place) {
  for (int i = 0; i < place; ++i) x /= 10;
  return x % 10;
}

// Operands and answers the board of `type` must show for A − B, from the column layout.
std::pair<std::vector<int>, std::vector<int>> BoardFor(T type, int A, int B) {
  // Digits are listed units first, A before B, and -1 stands for a place of B that stays hidden.
  // Only B gets -1; a leading zero in the difference is still an expected answer: 52 − 47 gives
  // {5, 0}.
  const int D = A - B;
  // Both callers pass place 1, so the threshold is 10: 127 yields 2, while 5 yields -1.
  auto placeOfB = [&](int place) { return place == 0 || B >= 10 * place ? Digit(B, place) : -1; };
  switch (type) {
    case T::Sub_level1:
    case T::Sub_level2:
      return {{A, B}, {D}};
    case T::Sub_level3:
    case T::Sub_level4:
      return {{A % 10, A / 10, B % 10, B < 10 ? -1 : B / 10}, {D % 10, D / 10}};
    case T::Sub_level5:
      return {{Digit(A, 0), Digit(A, 1), A / 100, Digit(B, 0), placeOfB(1), B < 100 ? -1 : B / 100},
              {Digit(D, 0), Digit(D, 1), D / 100}};
    default: {
      // Sub_level6 lands here. For 5003 − 47 the operands are {3, 0, 0, 5, 7, 4, -1, -1}: the
      // zeros of A are shown, the two upper places of B are hidden.
      const int thousandsOfB = B < 1000 ? -1 : Digit(B, 3);
      return {{Digit(A, 0), Digit(A, 1), Digit(A, 2), Digit(A, 3), Digit(B, 0), placeOfB(1),
               B < 100 ? -1 : Digit(B, 2), thousandsOfB},
              {Digit(D, 0), Digit(D, 1), Digit(D, 2), Digit(D, 3)}};
    }
  }
}

// Share of the couples for which `f` holds.
double Share(const Couples& cs, const std::function<bool(const couple&)>& f) {
  // An empty list counts as share 0, which avoids dividing by zero and still fails the checks that
  // set a lower bound.
  int n = 0;
  for (const couple& c : cs) n += f(c) ? 1 : 0;
  return cs.empty() ? 0 : static_cast<double>(n) / static_cast<double>(cs.size());
}
// The top digit at `place` is smaller than the bottom one: that column asks for a borrow.
std::function<bool(const couple&)> Borrows(int place) {
  // Compares the written digits only and ignores a borrow passed on from the right. 5003 − 47
  // counts for units (3 < 7) and tens (0 < 4) but not for hundreds (0 < 0), although the borrow
  // runs through them. The place is captured by value because the function outlives this call.
  return [place](const couple& c) { return Digit(c.number1, place) < Digit(c.number2, place); };
}

void ExpectUnique(const Couples& cs) {
  std::set<std::pair<int, int>> seen;
  for (const couple& c : cs)
    EXPECT_TRUE(seen.insert({c.number1, c.number2}).second) << "repeated " << c.ToString();
}
// Every couple passes `ok`; the first failing one is named.
void ExpectAll(const Couples& cs, const std::function<bool(const couple&)>& ok, const char* what) {
  // Stops at the first failure, so a broken rule gives one message and not one for each couple.
  for (const couple& c : cs)
    if (!ok(c)) {
      ADD_FAILURE() << c.ToString() << " breaks: " << what;
      return;
    }
}

void CheckLevel1(const Couples& cs) {
  ExpectUnique(cs);
  // The ranges below allow 90 pairs: 78 with A up to 11, and 12 with A = 12. As repeats are
  // excluded, the upper limit of 88 demands that at least two of them were dropped.
  EXPECT_GE(cs.size(), 60u);  // 36 sure pairs and about 38 of the 54 others
  EXPECT_LE(cs.size(), 88u);
  ExpectAll(
      cs, [](const couple& c) { return c.number1 >= 0 && c.number1 <= 12; }, "A in 0..12");
  ExpectAll(
      cs, [](const couple& c) { return c.number2 >= 0 && c.number2 <= std::min(c.number1, 11); },
      "B in 0..min(A, 11): never 12");
  std::set<std::pair<int, int>> have;
  for (const couple& c : cs) have.insert({c.number1, c.number2});
  // B starts at 2 and the difference stays at 3 or more, so A below 5 adds nothing; A = 5 gives
  // one pair and A = 12 gives eight, 36 in total.
  for (int A = 0; A <= 12; ++A)
    for (int B = 2; A - B >= 3; ++B) EXPECT_TRUE(have.count({A, B})) << A << "-" << B;
}

void CheckLevel2(const Couples& cs) {
  ExpectUnique(cs);
  EXPECT_GE(cs.size(), 105u);  // about 128 of 173
  EXPECT_LE(cs.size(), 150u);
  ExpectAll(
      cs, [](const couple& c) { return c.number1 >= 10 && c.number1 <= 20; }, "A in 10..20");
  ExpectAll(
      cs, [](const couple& c) { return c.number2 >= 0 && c.number2 <= std::min(c.number1, 18); },
      "B in 0..min(A, 18)");
  std::set<std::pair<int, int>> have;
  for (const couple& c : cs) have.insert({c.number1, c.number2});
  for (int A = 10; A <= 20; ++A)  // pairs that no test can drop
    for (int B = 3; B <= 10 && A - B >= 5; ++B) EXPECT_TRUE(have.count({A, B})) << A << "-" << B;
  // B of 11 or more makes up 52 of the 173 possible pairs, about 0.30, so a list that kept all
  // pairs equally often would exceed this limit.
  EXPECT_LT(Share(cs, [](const couple& c) { return c.number2 >= 11; }), 0.2)
      << "large subtrahends are halved";
}

void CheckLevel3(const Couples& cs) {
  // The count is exact and ExpectUnique is left out, because this level may hold the same couple
  // twice.
  EXPECT_EQ(cs.size(), 201u) << "kept draws, repeats allowed";
  ExpectAll(
      cs, [](const couple& c) { return c.number1 >= 10 && c.number1 <= 99; }, "A in 10..99");
  ExpectAll(
      cs,
      [](const couple& c) {
        return Digit(c.number2, 0) <= Digit(c.number1, 0) &&
               Digit(c.number2, 1) <= Digit(c.number1, 1);
      },
      "no column borrows");
  // The second condition also keeps B below A, hence below 100, so the two columns compared above
  // are all the digits there are.
  ExpectAll(
      cs, [](const couple& c) { return c.number2 != 0 && c.number1 - c.number2 > 5; },
      "B != 0 and A - B > 5");
  // A spread evenly over 10..99 would put 45 of 90 values here, a share of 0.5; the list has to
  // lean clearly towards large minuends.
  EXPECT_GT(Share(cs, [](const couple& c) { return c.number1 >= 55; }), 0.8);
}

void CheckLevel4(const Couples& cs) {
  ExpectUnique(cs);
  EXPECT_GT(cs.size(), 150u);
  EXPECT_LE(cs.size(), 201u);
  ExpectAll(
      cs, [](const couple& c) { return c.number1 >= 10 && c.number1 <= 99; }, "A in 10..99");
  // The strict comparison leaves the tens a ten to lend: in 52 − 38 the 5 becomes 4 and still
  // covers the 3.
  ExpectAll(
      cs, [](const couple& c) { return Digit(c.number2, 1) < Digit(c.number1, 1); },
      "tens of B below tens of A");
  ExpectAll(
      cs, [](const couple& c) { return c.number2 != 0 && c.number1 - c.number2 >= 5; },
      "B != 0 and A - B >= 5");
  // 91 in 100 give the minuend the smaller units digit; equal digits (about 3 in 10) never borrow.
  const double units = Share(cs, Borrows(0));
  // By the figures above, 0.91 times the 0.7 with unequal digits is about 0.64, well inside the
  // band.
  EXPECT_GT(units, 0.52);
  EXPECT_LT(units, 0.80);
}

void CheckLevel5(const Couples& cs) {
  ExpectUnique(cs);
  EXPECT_GT(cs.size(), 190u);
  ExpectAll(
      cs, [](const couple& c) { return c.number1 >= 100 && c.number1 <= 999; }, "A in 100..999");
  // This also holds B to three digits, so the next check really compares leading digits.
  ExpectAll(
      cs, [](const couple& c) { return c.number2 < c.number1; }, "B < A");
  ExpectAll(
      cs, [](const couple& c) { return Digit(c.number2, 2) < Digit(c.number1, 2); },
      "hundreds of B below hundreds of A");
  // Each column is counted on its own, so 503 − 127 adds to both shares (3 < 7 and 0 < 2).
  const double units = Share(cs, Borrows(0)), tens = Share(cs, Borrows(1));
  EXPECT_GT(units, 0.52);
  EXPECT_LT(units, 0.80);
  EXPECT_GT(tens, 0.22) << "the tens are exchanged in about half of the borrowing draws";
  EXPECT_LT(tens, 0.48);
}

void CheckLevel6(const Couples& cs) {
  ExpectUnique(cs);
  EXPECT_GT(cs.size(), 195u);
  ExpectAll(
      cs, [](const couple& c) { return c.number1 >= 1000 && c.number1 <= 9999; },
      "A in 1000..9999");
  ExpectAll(
      cs, [](const couple& c) { return c.number2 < c.number1; }, "B < A");
  ExpectAll(
      cs, [](const couple& c) { return Digit(c.number2, 3) < Digit(c.number1, 3); },
      "thousands of B below thousands of A");
  const double units = Share(cs, Borrows(0)), tens = Share(cs, Borrows(1)),
               hundreds = Share(cs, Borrows(2));
  EXPECT_GT(units, 0.52);
  EXPECT_LT(units, 0.80);
  EXPECT_GT(tens, 0.22);
  EXPECT_LT(tens, 0.48);
  EXPECT_GT(hundreds, 0.65) << "units and hundreds are exchanged together";
  EXPECT_LT(hundreds, 0.90);
  EXPECT_GT(Share(cs, [](const couple& c) { return Digit(c.number1, 1) == 0; }), 0.0)
      << "some minuends have zeros to borrow across";
}

struct LevelCase {
  const char* name;
  T type;
  // Last number on the rail. The first two levels answer with the whole difference and need 12 or
  // 20; the others answer digit by digit.
  int railEnd;
  void (*checkList)(const Couples&);
};

class SubtractionLevelTest : public LevelTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(SubtractionLevelTest, BuildsItsListOnceAndShowsEachExerciseByTheColumnLayout) {
  const LevelCase& c = GetParam();
  // Must come before BuildLevel, which draws the list: the sizes and shares checked later are then
  // judged on one repeatable run.
  Random::InitState(20240611);
  // Pictures are switched on here so that finding none under the numbers below means something.
  BuildLevel(c.type, {.pictures = true});
  EXPECT_EQ(rail->StartNumber, 0);
  EXPECT_EQ(rail->EndNumber, c.railEnd);
  ASSERT_TRUE(game->coupleGenerated);
  ASSERT_FALSE(game->couples.empty());
  c.checkList(game->couples);
  // Copied before play begins, so that a list that grew or shrank while the exercises advance
  // shows up in the final size comparison.
  const Couples list = game->couples;
  for (int step = 0; step < 6; ++step) {
    // The couple is read before GoNext moves the game on, and Settle runs before the next pass
    // reads the board.
    const couple shown = game->couples[static_cast<std::size_t>(game->coupleIndex)];
    const auto [operands, answers] = BoardFor(c.type, shown.number1, shown.number2);
    EXPECT_EQ(Operands(), operands) << shown.ToString();
    EXPECT_EQ(Expected(), answers) << shown.ToString();
    for (FixedNumber* n : numbers)
      EXPECT_EQ(n->SpritesParents->childCount(), 0) << "no counting pictures";
    game->GoNext();
    Settle();
  }
  EXPECT_EQ(game->couples.size(), list.size()) << "the list is built once per visit";
}

INSTANTIATE_TEST_SUITE_P(
    Levels, SubtractionLevelTest,
    ::testing::Values(LevelCase{"Within12", T::Sub_level1, 12, &CheckLevel1},
                      LevelCase{"Within20", T::Sub_level2, 20, &CheckLevel2},
                      LevelCase{"TwoDigitsNoBorrow", T::Sub_level3, 10, &CheckLevel3},
                      LevelCase{"TwoDigitsBorrow", T::Sub_level4, 10, &CheckLevel4},
                      LevelCase{"ThreeDigits", T::Sub_level5, 10, &CheckLevel5},
                      LevelCase{"FourDigits", T::Sub_level6, 10, &CheckLevel6}),
    [](const auto& p) { return std::string(p.param.name); });

// Boards written out by hand, in the units-first order of BoardFor but without using it, so a
// mistake in that helper cannot hide here.
struct WorkedCase {
  const char* name;
  T type;
  couple exercise;
  std::vector<int> operands, answers;
};

class WorkedBoardTest : public LevelTest, public ::testing::WithParamInterface<WorkedCase> {};

TEST_P(WorkedBoardTest, PutsTheDigitsAndAnswersOfTheExerciseOnTheBoard) {
  const WorkedCase& c = GetParam();
  BuildLevel(c.type);
  Show(c.exercise);
  EXPECT_EQ(Operands(), c.operands);
  EXPECT_EQ(Expected(), c.answers);
  // A hidden place carries number -1 but must count as 0 in realNumber, as the tens of B do in 47
  // − 5.
  for (FixedNumber* n : numbers) EXPECT_EQ(n->realNumber, n->number < 0 ? 0 : n->number);
  SolveAll();
  // Slot 0 is the units column on the column boards and the whole difference on the first two
  // levels; 52 − 38 must show "d4" there.
  EXPECT_EQ(SlotShows(0).size(), 1u) << "each answer is written into its slot as a digit";
  EXPECT_EQ(SlotShows(0).front(), "d" + std::to_string(c.answers.front()));
}

// The cases cover hidden places and chained borrows. In 5003 − 47 the units take 13 − 7 = 6, both
// zeros become 9 and give 5 and 9, and the thousands drop to 4. Each name becomes part of a test
// name, so it must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Exercises, WorkedBoardTest,
    ::testing::Values(
        WorkedCase{"Within12", T::Sub_level1, {9, 4, 0}, {9, 4}, {5}},
        WorkedCase{"Within20", T::Sub_level2, {17, 9, 0}, {17, 9}, {8}},
        WorkedCase{"FiftyTwoMinusThirtyEight", T::Sub_level4, {52, 38, 0}, {2, 5, 8, 3}, {4, 1}},
        WorkedCase{
            "OneDigitSubtrahendHidesItsTens", T::Sub_level3, {47, 5, 0}, {7, 4, 5, -1}, {2, 4}},
        WorkedCase{"FiveHundredThreeMinus127",
                   T::Sub_level5,
                   {503, 127, 0},
                   {3, 0, 5, 7, 2, 1},
                   {6, 7, 3}},
        WorkedCase{"TwoDigitSubtrahendOfThreeDigits",
                   T::Sub_level5,
                   {250, 38, 0},
                   {0, 5, 2, 8, 3, -1},
                   {2, 1, 2}},
        WorkedCase{"FourDigitsWithSmallSubtrahend",
                   T::Sub_level6,
                   {5003, 47, 0},
                   {3, 0, 0, 5, 7, 4, -1, -1},
                   {6, 5, 9, 4}},
        WorkedCase{"FourDigitsByFourDigits",
                   T::Sub_level6,
                   {8152, 2674, 0},
                   {2, 5, 1, 8, 4, 7, 6, 2},
                   {8, 7, 4, 5}}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace sprout
