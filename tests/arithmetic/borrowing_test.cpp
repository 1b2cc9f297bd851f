// The borrowing helpers on the top digits of the column subtraction boards, tapped through the
// real input path: the glow on the digit whose column needs a borrow, the marks and values a tap
// leaves in each style, and the style the stored setting picks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arithmetic/fixed_number_subtract_borrow_diagonal.h"
#include "arithmetic/fixed_number_subtract_borrow_neighbour.h"
#include "arithmetic/level_fixture.h"
#include "shell/game_settings.h"

namespace sprout {
namespace {

using testing::LevelTest;
using T = NumberGameType;

enum class Style { Diagonal, Neighbour, Both };

constexpr Color kMarkInk = FixedNumber::kMarkColor;

class BorrowingTest : public LevelTest {
 protected:
  int columns = 0;  // top digits are numbers 0 .. columns-1, bottom digits the next `columns`
  std::vector<FixedNumberSubtractBorrowDiagonal*> diagonal;    // by column, when built
  std::vector<FixedNumberSubtractBorrowNeighbour*> neighbour;  // by column, when built

  void SetUp() override {
    LevelTest::SetUp();
    savedStyle_ = GameSettings::SubstractionsStyle;
  }
  void TearDown() override {
    GameSettings::SubstractionsStyle = savedStyle_;
    LevelTest::TearDown();
  }

  // A column board of `type` whose top digits carry the helpers of `style`, linked as the column
  // layout wants (Slot = column, bottom below, lenders to the left), with `A` − `B` on it.
  void Board(T type, Style style, int A, int B) {
    BeginLevel(type, {.rail = false, .soundEffects = true, .fireWorks = false});
    effects->Correct = Clip("correct");
    columns = static_cast<int>(numbers.size()) / 2;
    for (int k = 0; k < columns; ++k) {
      GameObject& o = numbers[Idx(k)]->gameObject();
      o.AddComponent<BoxCollider2D>()->size = {0.6f, 0.6f};
      GameObject* halo = engine.CreateObject("Glow", &o.transform());
      numbers[Idx(k)]->GlowSprite = halo->AddComponent<SpriteRenderer>();
      numbers[Idx(k)]->GlowSprite->color = {1, 1, 1, 0};  // the halo is authored unlit
      if (style != Style::Neighbour) {
        auto* h = o.AddComponent<FixedNumberSubtractBorrowDiagonal>();
        h->Slot = k;
        h->BorrowDiag_Bottom = Top(columns + k);
        h->BorrowDiag_NeighborDiag = Top(columns + k + 1, columns * 2);
        h->BorrowDiag_Neighbor = Top(k + 1, columns);
        diagonal.push_back(h);
      }
      if (style != Style::Diagonal) {
        auto* h = o.AddComponent<FixedNumberSubtractBorrowNeighbour>();
        h->Slot = k;
        h->BorrowDiag_Bottom = Top(columns + k);
        h->BorrowDiag_Neighbor1 = Top(k + 1, columns);
        h->BorrowDiag_Neighbor2 = Top(k + 2, columns);
        neighbour.push_back(h);
      }
    }
    EndLevel();
    Show({A, B, 0});
  }

  // Operand k, or null at or beyond `end`.
  FixedNumber* Top(int k, int end = 1 << 20) const {
    return k < end && k < static_cast<int>(numbers.size()) ? numbers[Idx(k)] : nullptr;
  }
  static std::size_t Idx(int k) { return static_cast<std::size_t>(k); }

  // A tap (down, one frame, up, one frame) on operand k.
  void Tap(int k) {
    const Vec3 at = numbers[Idx(k)]->transform().position();
    Down(0, at);
    Up(0);
  }
  // Answers slots until slot `k` is the open one.
  void AnswerUpTo(int k) {
    while (slotsManager->current_index < k) {
      const int open = slotsManager->current_index;
      Drop(open, slots[Idx(open)]->NumberValue);
      ASSERT_GT(slotsManager->current_index, open) << "slot " << open << " refused its answer";
    }
  }
  // The top digits glowing now (their halo lit).
  std::vector<int> Glowing() const {
    std::vector<int> out;
    for (int k = 0; k < columns; ++k)
      if (numbers[Idx(k)]->GlowSprite->color.a > 0.25f) out.push_back(k);
    return out;
  }
  // The red marks drawn on operand k, in drawing order.
  std::vector<std::string> Marks(int k) const {
    std::vector<std::string> out;
    for (Transform* c : numbers[Idx(k)]->DigitsParents->children())
      if (auto* r = c->gameObject().GetComponent<SpriteRenderer>();
          r && r->sprite && r->color == kMarkInk)
        out.push_back(r->sprite->name);
    return out;
  }
  std::vector<int> RealNumbers() const {
    std::vector<int> out;
    for (FixedNumber* n : numbers) out.push_back(n->realNumber);
    return out;
  }

 private:
  int savedStyle_ = 0;
};

// --- Worked exercises ----------------------------------------------------------------------------

struct WorkedCase {
  const char* name;
  T type;
  int A, B;
  Style style;
  std::vector<int> taps;                        // columns that ask for a borrow, in answering order
  std::vector<int> slots;                       // expected answers, units first
  std::vector<int> real;                        // every operand's realNumber after the taps
  std::vector<std::vector<std::string>> marks;  // every operand's red marks after the taps
};

class WorkedBorrowTest : public BorrowingTest, public ::testing::WithParamInterface<WorkedCase> {};

TEST_P(WorkedBorrowTest, GlowsWhereABorrowIsDueAndATapLeavesTheMarks) {
  const WorkedCase& c = GetParam();
  Board(c.type, c.style, c.A, c.B);
  ASSERT_EQ(Expected(), c.slots);
  for (int column : c.taps) {
    AnswerUpTo(column);
    Frames(1);
    EXPECT_EQ(Glowing(), std::vector<int>{column}) << "before the tap in column " << column;
    Tap(column);
    EXPECT_EQ(Glowing(), std::vector<int>{}) << "after the tap in column " << column;
  }
  // The rest of the columns need no borrow: nothing glows while they are answered.
  for (int k = slotsManager->current_index; k < columns; ++k) {
    AnswerUpTo(k);
    Frames(1);
    EXPECT_EQ(Glowing(), std::vector<int>{}) << "column " << k;
  }
  EXPECT_EQ(RealNumbers(), c.real);
  for (int k = 0; k < static_cast<int>(numbers.size()); ++k)
    EXPECT_EQ(Marks(k), c.marks[Idx(k)]) << "operand " << k;
  EXPECT_EQ(Expected(), c.slots) << "the taps leave the expected answers alone";
  Frames(5);
  EXPECT_EQ(PlaysOf("correct"), static_cast<int>(c.taps.size()));
  for (const PlayRecord& p : Audio().plays())
    if (p.clip == "correct") {
      EXPECT_NEAR(p.volume, 0.3f * 0.7f, 1e-5f);
    }
}

using MarkTable = std::vector<std::vector<std::string>>;

INSTANTIATE_TEST_SUITE_P(
    Exercises, WorkedBorrowTest,
    ::testing::Values(
        // 52 − 38: the units borrow; the tens then compare 4 with 3 (or 5 with 4).
        WorkedCase{"Decomposition52Minus38",
                   T::Sub_level4,
                   52,
                   38,
                   Style::Neighbour,
                   {0},
                   {4, 1},
                   {2, 4, 8, 3},
                   MarkTable{{"d10"}, {"d12"}, {}, {}}},
        WorkedCase{"EqualAdditions52Minus38",
                   T::Sub_level4,
                   52,
                   38,
                   Style::Diagonal,
                   {0},
                   {4, 1},
                   {2, 5, 8, 4},
                   MarkTable{{"d10"}, {}, {}, {"d11"}}},
        // 503 − 127: decomposition borrows across the 0 (a red 9, the 5 lends); equal additions
        // make the tens column 0 − 3 borrow in turn once it is reached.
        WorkedCase{"Decomposition503Minus127",
                   T::Sub_level5,
                   503,
                   127,
                   Style::Neighbour,
                   {0},
                   {6, 7, 3},
                   {3, 9, 4, 7, 2, 1},
                   MarkTable{{"d10"}, {"d9"}, {"d12"}, {}, {}, {}}},
        WorkedCase{"EqualAdditions503Minus127",
                   T::Sub_level5,
                   503,
                   127,
                   Style::Diagonal,
                   {0, 1},
                   {6, 7, 3},
                   {3, 0, 5, 7, 3, 2},
                   MarkTable{{"d10"}, {"d10"}, {}, {}, {"d11"}, {"d11"}}},
        // 5003 − 1247: across two zeros the hundreds lend what they do not have (−1), and ask
        // the thousands for it when their own column is reached.
        WorkedCase{"DecompositionAcrossTwoZeros",
                   T::Sub_level6,
                   5003,
                   1247,
                   Style::Neighbour,
                   {0, 2},
                   {6, 5, 7, 3},
                   {3, 9, -1, 4, 7, 4, 2, 1},
                   MarkTable{{"d10"}, {"d9"}, {"d12", "d10"}, {"d12"}, {}, {}, {}, {}}},
        // 61 − 25 with equal additions: the plus-one makes the bottom tens 3, below 6.
        WorkedCase{"EqualAdditions61Minus25",
                   T::Sub_level4,
                   61,
                   25,
                   Style::Diagonal,
                   {0},
                   {6, 3},
                   {1, 6, 5, 3},
                   MarkTable{{"d10"}, {}, {}, {"d11"}}}),
    [](const auto& p) { return std::string(p.param.name); });

// --- Taps that do nothing ------------------------------------------------------------------------

class SecondTapTest : public BorrowingTest, public ::testing::WithParamInterface<Style> {};

TEST_P(SecondTapTest, ASecondTapOnABorrowedDigitDoesNothing) {
  Board(T::Sub_level4, GetParam(), 52, 38);
  Frames(1);
  Tap(0);
  const auto real = RealNumbers();
  const MarkTable before{Marks(0), Marks(1), Marks(2), Marks(3)};
  Tap(0);
  Frames(5);
  EXPECT_EQ(RealNumbers(), real);
  EXPECT_EQ((MarkTable{Marks(0), Marks(1), Marks(2), Marks(3)}), before);
  EXPECT_EQ(PlaysOf("correct"), 1);
  EXPECT_EQ(Glowing(), std::vector<int>{});
}

INSTANTIATE_TEST_SUITE_P(Styles, SecondTapTest,
                         ::testing::Values(Style::Diagonal, Style::Neighbour), [](const auto& p) {
                           return p.param == Style::Diagonal ? "Diagonal" : "Neighbour";
                         });

struct NoBorrowCase {
  const char* name;
  int A, B;
  Style style;
};

class NoBorrowTest : public BorrowingTest, public ::testing::WithParamInterface<NoBorrowCase> {};

TEST_P(NoBorrowTest, AColumnThatNeedsNoBorrowNeverGlowsAndIgnoresTaps) {
  const NoBorrowCase& c = GetParam();
  Board(T::Sub_level4, c.style, c.A, c.B);
  const auto real = RealNumbers();
  for (int k = 0; k < columns; ++k) {
    AnswerUpTo(k);
    Frames(1);
    EXPECT_EQ(Glowing(), std::vector<int>{}) << "column " << k;
    Tap(k);
  }
  Frames(5);
  EXPECT_EQ(RealNumbers(), real);
  for (int k = 0; k < static_cast<int>(numbers.size()); ++k) EXPECT_TRUE(Marks(k).empty());
  EXPECT_EQ(PlaysOf("correct"), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NoBorrowTest,
    ::testing::Values(NoBorrowCase{"EqualDigitsNeighbour", 55, 35, Style::Neighbour},
                      NoBorrowCase{"EqualDigitsDiagonal", 55, 35, Style::Diagonal},
                      NoBorrowCase{"LargerTopDigits", 97, 43, Style::Diagonal}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(BorrowingTest, ATapBesideTheGlowingDigitDoesNotBorrow) {
  Board(T::Sub_level4, Style::Neighbour, 52, 38);
  Frames(1);
  ASSERT_EQ(Glowing(), std::vector<int>{0});
  Tap(1);  // the tens digit: its column is not due
  Down(0, numbers[0]->transform().position() + Vec3{0, 0.5f, 0});  // just above the units
  Up(0);
  EXPECT_EQ(Glowing(), std::vector<int>{0});
  EXPECT_FALSE(neighbour[0]->borrowed);
  EXPECT_EQ(RealNumbers(), (std::vector<int>{2, 5, 8, 3}));
}

// --- The stored style ----------------------------------------------------------------------------

struct StyleCase {
  const char* name;
  int stored;         // GameSettings::SubstractionsStyle
  bool diagonalUsed;  // which helper the digit enables
};

class StoredStyleTest : public BorrowingTest, public ::testing::WithParamInterface<StyleCase> {};

TEST_P(StoredStyleTest, TheStoredStyleChoosesTheHelperAndItsMarks) {
  const StyleCase& c = GetParam();
  GameSettings::SubstractionsStyle = c.stored;
  Board(T::Sub_level4, Style::Both, 52, 38);
  for (int k = 0; k < columns; ++k) {
    EXPECT_EQ(diagonal[Idx(k)]->enabled(), c.diagonalUsed) << "column " << k;
    EXPECT_EQ(neighbour[Idx(k)]->enabled(), !c.diagonalUsed) << "column " << k;
  }
  Frames(1);
  Tap(0);
  EXPECT_EQ(RealNumbers(),
            c.diagonalUsed ? (std::vector<int>{2, 5, 8, 4}) : (std::vector<int>{2, 4, 8, 3}));
  Frames(5);
  EXPECT_EQ(PlaysOf("correct"), 1) << "only the enabled helper borrows";
}

INSTANTIATE_TEST_SUITE_P(Stored, StoredStyleTest,
                         ::testing::Values(StyleCase{"ZeroIsNeighbour", 0, false},
                                           StyleCase{"OneIsDiagonal", 1, true},
                                           StyleCase{"AnyOtherIsDiagonal", -3, true}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(BorrowingTest, TheStyleIsChosenAgainWheneverTheDigitIsEnabled) {
  GameSettings::SubstractionsStyle = 1;
  Board(T::Sub_level4, Style::Both, 52, 38);
  GameSettings::SubstractionsStyle = 0;
  GameObject& units = numbers[0]->gameObject();
  units.SetActive(false);
  units.SetActive(true);
  EXPECT_FALSE(diagonal[0]->enabled());
  EXPECT_TRUE(neighbour[0]->enabled());
  Frames(1);
  Tap(0);
  EXPECT_EQ(Marks(1), std::vector<std::string>{"d12"}) << "decomposition: the 5 lends";
  EXPECT_TRUE(Marks(3).empty());
}

TEST_F(BorrowingTest, AHelperEnabledAgainStillForgetsItsBorrowAtTheNextExercise) {
  Board(T::Sub_level4, Style::Neighbour, 52, 38);
  Frames(1);
  Tap(0);
  ASSERT_TRUE(neighbour[0]->borrowed);
  numbers[0]->gameObject().SetActive(false);
  numbers[0]->gameObject().SetActive(true);
  Show({71, 46, 0});
  EXPECT_FALSE(neighbour[0]->borrowed);
  EXPECT_EQ(Glowing(), std::vector<int>{0}) << "1 below 6 asks for a borrow again";
  Tap(0);
  EXPECT_EQ(RealNumbers(), (std::vector<int>{1, 6, 6, 4}));
}

TEST_F(BorrowingTest, AllowBorrowFollowsTheBoardEveryFrame) {
  Board(T::Sub_level5, Style::Diagonal, 503, 127);
  Frames(1);
  EXPECT_TRUE(diagonal[0]->allowBorrow);
  EXPECT_FALSE(diagonal[1]->allowBorrow) << "0 below 2, but the tens slot is not reached";
  EXPECT_FALSE(diagonal[2]->allowBorrow);
  AnswerUpTo(1);
  Frames(1);
  EXPECT_TRUE(diagonal[1]->allowBorrow);
  EXPECT_EQ(Glowing(), (std::vector<int>{0, 1})) << "the units borrow was never tapped";
  Show({846, 123, 0});
  Frames(1);
  for (auto* h : diagonal) EXPECT_FALSE(h->allowBorrow);
  EXPECT_EQ(Glowing(), std::vector<int>{});
}

}  // namespace
}  // namespace sprout
