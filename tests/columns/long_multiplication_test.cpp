// Written long multiplication played through the board: the values every slot expects, which
// boxes and marks show, which operand digits pulse after each step, where the carries go, the
// climb of the board, the rows turned into plain numbers and the fold at the end.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "columns/multiplication_board.h"
#include "columns/multiply_long_handlers.h"
#include "platform/camera.h"

namespace sprout {
namespace {

using V = std::vector<int>;
using P = std::vector<bool>;
// Shorthand for the patterns compared with Pulsing. They list the digits of M from the units up,
// then those of N from the units up: in 36 × 47 the step 6 × 7 reads {on, off, on, off}. With a
// three-digit M the hundreds come third, so N starts at the fourth place.
constexpr bool on = true, off = false;

// Slots are numbered in answering order: first the row for the units of N, then the row for its
// tens, then the result from its units up. A two-digit M gives slots 0 to 3 for the rows and 4 to
// 7 for the result; a three-digit M gives 0 to 5 and 6 to 10.
class LongMultiplication : public testing::MultiplicationBoard {
 protected:
  // Null until Open has run, so a test that only calls Load must not use it or the helpers that
  // read it.
  LongMultiplyHandler* handler = nullptr;

  // The handler is looked up after Load, because it belongs to the board just loaded, and before
  // the deal. To move on to another exercise on the same board, call Deal alone: the handler stays
  // the same, and so does whatever it still has pending.
  void Open(NumberGameType type, int M, int N) {
    Load(type);
    handler = game->GetComponent<LongMultiplyHandler>();
    ASSERT_NE(handler, nullptr);
    Deal(M, N);
  }
  float BoardY() const { return game->transform().position().y; }
  // Tells which placeholder a mark was moved to, and so whether the single or the double layout
  // was chosen.
  static bool At(const Ref<Transform>& mark, const Ref<Transform>& place) {
    return Distance(mark->position(), place->position()) < 1e-4f;
  }
  // Counts every child of the parent, shown or hidden, so 0 means the copies are really gone and
  // not just switched off.
  int Copies() const {
    return static_cast<int>(handler->workFixedNumbersParent->children().size());
  }
  // The digits the plain-number copies show, in the order they were made.
  std::vector<int> CopyDigits() const {
    std::vector<int> out;
    for (Transform* t : handler->workFixedNumbersParent->children())
      out.push_back(t->gameObject().GetComponent<FixedNumber>()->number);
    return out;
  }
  // Looks for a digit inside the carry box, not at whether the box itself is visible; Shown
  // answers that. A slot without a carry box counts as not carrying.
  bool Carrying(int k) const {
    const auto& box = Slot(k)->carryPosition;
    return box && !box->children().empty();
  }
  // Matches a whole log line, not a part of one: "7" is not found in "17".
  bool LogHas(const std::string& line) {
    const auto lines = Log::TakeRecent();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }
};

// The rows are 6 × 7 = 42, 3 × 7 + 4 = 25, 6 × 4 = 24 and 3 × 4 + 2 = 14. The result adds 252 and
// 1440 column by column: 2, 5 + 4 = 9, 2 + 4 = 6 and 1. Each slot expects its full value with the
// carry included, even where only the units are drawn in it.
TEST_F(LongMultiplication, ThirtySixTimesFortySevenWalksBothRowsThenTheResult) {
  Open(NumberGameType::Mult_Level6, 36, 47);
  auto* six = static_cast<Multiply6Handler*>(handler);
  EXPECT_EQ(Values(0, 7), (V{42, 25, 24, 14, 2, 9, 6, 1}));
  EXPECT_TRUE(Double(1));
  EXPECT_TRUE(Double(3));
  EXPECT_TRUE(Shown(7));
  EXPECT_FALSE(Double(6));
  EXPECT_TRUE(At(handler->equal1, handler->equal1_positionDouble));
  EXPECT_TRUE(At(handler->plusSign, handler->plusSign_positionDouble));
  EXPECT_TRUE(At(handler->equal2, handler->equal2_positionDouble));
  EXPECT_TRUE(At(Slot(5)->carryPosition, six->slot5_carrytop));  // 25 fills the hundreds place
  EXPECT_TRUE(Shown(handler->equal1.get()));
  EXPECT_FALSE(Shown(handler->plusSign.get()));
  EXPECT_FALSE(Shown(handler->line2.get()));
  EXPECT_FALSE(Shown(handler->ResultRow.get()));
  EXPECT_EQ(Pulsing(4), (P{on, off, on, off}));  // 6 × 7

  ASSERT_TRUE(Answer(0));
  // Only the 2 of 42 stays in the slot; the 4 waits in the carry box until slot 1 has used it.
  // Slot 1 ends its row, so it has nowhere to carry to and draws both digits of 25.
  EXPECT_EQ(Drawn(0), "2");
  EXPECT_TRUE(Carrying(0));
  EXPECT_EQ(Pulsing(4), (P{off, on, on, off}));  // 3 × 7 and the carry
  ASSERT_TRUE(Answer(1));
  EXPECT_FALSE(Carrying(0));
  EXPECT_EQ(Drawn(1), "25");
  EXPECT_EQ(Pulsing(4), (P{on, off, off, on}));  // 6 × 4
  ASSERT_TRUE(Answer(2));
  EXPECT_TRUE(Carrying(2));
  EXPECT_EQ(Pulsing(4), (P{off, on, off, on}));  // 3 × 4 and the carry
  ASSERT_TRUE(Answer(3));
  EXPECT_FALSE(Carrying(2));
  EXPECT_EQ(Drawn(3), "14");
  EXPECT_EQ(Pulsing(4), (P{off, off, off, off}));
  for (const Ref<Transform>& t :
       {handler->plusSign, handler->line2, handler->ResultRow, handler->equal2})
    EXPECT_TRUE(Shown(t.get()));
  EXPECT_EQ(manager->current_index, 4) << "the result row lengthens the exercise";
  EXPECT_EQ(completions, 0);

  // Long enough for the climb and for the swap of the row slots into plain numbers that follows
  // it.
  Seconds(1.2);
  EXPECT_NEAR(BoardY(), handler->boardRise, 1e-4f);
  for (int k = 0; k <= 3; ++k) EXPECT_FALSE(Shown(k)) << "slot " << k;
  // Units of 42, both digits of 25, units of 24, both digits of 14.
  EXPECT_EQ(CopyDigits(), (V{2, 5, 2, 4, 4, 1}));

  for (int k = 4; k <= 6; ++k) ASSERT_TRUE(Answer(k));
  EXPECT_EQ(completions, 0);
  EXPECT_FALSE(LogHas("SartCrouine"));
  ASSERT_TRUE(Answer(7));
  EXPECT_TRUE(LogHas("SartCrouine"));
  EXPECT_EQ(completions, 1);
  // Checked before any further wait: the copies and the marks of the working go with the last
  // answer itself, while the board and the result row still need time to glide.
  EXPECT_EQ(Copies(), 0);
  for (const Ref<Transform>& t : {handler->plusSign, handler->line2, handler->equal1})
    EXPECT_FALSE(Shown(t.get()));
  EXPECT_TRUE(Shown(handler->equal2.get()));
  Seconds(1.2);
  EXPECT_NEAR(BoardY(), 0, 1e-4f);
  EXPECT_NEAR(handler->ResultRow->localPosition().y,
              handler->ResultRowOriginal_localPosition.y + handler->RaiseResult, 1e-4f);
  EXPECT_EQ(Result(4, 7), "1692");
  for (int k = 4; k <= 7; ++k) EXPECT_FALSE(Carrying(k)) << "slot " << k;
}

// The rows are 11 and 99 (standing for 990), so the tens give 1 + 9 = 10 and the hundreds 9 + 1 =
// 10. Slot 6 takes both digits of that 10, which leaves slot 7 hidden with the value 0 and makes
// slot 6 the last one to answer.
TEST_F(LongMultiplication, ElevenTimesNinetyOneEndsWithTwoDigitsInTheHundredsSlot) {
  Open(NumberGameType::Mult_Level6, 11, 91);
  auto* six = static_cast<Multiply6Handler*>(handler);
  EXPECT_EQ(Values(0, 7), (V{1, 1, 9, 9, 1, 10, 10, 0}));
  EXPECT_FALSE(Shown(7));
  EXPECT_TRUE(Double(6));
  EXPECT_FALSE(Double(1));
  // The double place is used although slot 1 holds a single digit, so the place of this mark does
  // not follow from slot 1 alone.
  EXPECT_TRUE(At(handler->equal1, handler->equal1_positionDouble));
  EXPECT_TRUE(At(handler->equal2, handler->equal2_positionDouble));
  EXPECT_TRUE(At(Slot(5)->carryPosition, six->slot5_carrybottom));
  // Its box stands in the first row's line: it shows only while the result is worked, and goes
  // before the result row comes to rest on that line.
  const Transform* box = Slot(5)->carryPosition.get();
  for (int k = 0; k <= 3; ++k) {
    EXPECT_FALSE(Shown(box)) << "during the rows, slot " << k;
    ASSERT_TRUE(Answer(k));
  }
  EXPECT_TRUE(Shown(box));
  for (int k = 4; k <= 5; ++k) ASSERT_TRUE(Answer(k));
  EXPECT_TRUE(Carrying(5)) << "the ten of slot 5 goes to its carry box";
  EXPECT_EQ(Drawn(*Slot(5)->carryPosition), "1");
  EXPECT_EQ(completions, 0);
  ASSERT_TRUE(Answer(6));
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(Carrying(5));
  EXPECT_FALSE(Shown(box));
  EXPECT_EQ(Result(4, 7), "1001");
  Deal(36, 47);
  EXPECT_FALSE(Shown(box)) << "the next exercise starts with its rows";
}

// Here 4 × 5 = 20, 1 × 5 + 2 = 7, 4 × 2 = 8 and 1 × 2 = 2, then 0, 7 + 8 = 15 and 2 + 1 = 3. No
// row ends in two digits and neither does the result, so all marks keep their single places and
// slot 6 is the last.
TEST_F(LongMultiplication, FourteenTimesTwentyFiveKeepsTheSingleLayout) {
  Open(NumberGameType::Mult_Level6, 14, 25);
  auto* six = static_cast<Multiply6Handler*>(handler);
  EXPECT_EQ(Values(0, 7), (V{20, 7, 8, 2, 0, 15, 3, 0}));
  EXPECT_FALSE(Shown(7));
  EXPECT_FALSE(Double(6));
  EXPECT_FALSE(Double(1));
  EXPECT_FALSE(Double(3));
  EXPECT_TRUE(At(handler->equal1, handler->equal1_positionSingle));
  EXPECT_TRUE(At(handler->plusSign, handler->plusSign_positionSingle));
  EXPECT_TRUE(At(handler->equal2, handler->equal2_positionSingle));
  EXPECT_TRUE(At(Slot(5)->carryPosition, six->slot5_carrybottom));
  for (int k = 0; k <= 6; ++k) ASSERT_TRUE(Answer(k));
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(Result(4, 7), "350");
}

// The second row ends in 5 × 2 = 10, which fills the double box of slot 5. Its 0 falls in the
// thousands and its 1 in the ten thousands, so slot 9 holds a single digit and slot 10 has to be
// asked.
TEST_F(LongMultiplication, FiveHundredTimesTwentyAsksForTheTenThousands) {
  Open(NumberGameType::Mult_Level7, 500, 20);
  EXPECT_EQ(Values(0, 5), (V{0, 0, 0, 0, 0, 10}));
  EXPECT_EQ(Values(6, 10), (V{0, 0, 0, 0, 1}));
  EXPECT_TRUE(Double(5));
  EXPECT_FALSE(Double(2));
  EXPECT_TRUE(Shown(10));
  EXPECT_FALSE(Double(9));
  EXPECT_TRUE(At(handler->equal1, handler->equal1_positionDouble));
  EXPECT_EQ(Pulsing(5), (P{on, off, off, on, off}));
  auto* seven = static_cast<Multiply7Handler*>(handler);
  const Transform* box = Slot(8)->carryPosition.get();
  EXPECT_TRUE(At(Slot(8)->carryPosition, seven->slot8_carrybottom));
  for (int k = 0; k <= 9; ++k) {
    // Read before slot k is answered, so the box must appear with the answer to slot 5, the last
    // of the rows.
    EXPECT_EQ(Shown(box), k > 5) << "slot 8's carry box shows with the result row, slot " << k;
    ASSERT_TRUE(Answer(k));
  }
  EXPECT_EQ(completions, 0);
  ASSERT_TRUE(Answer(10));
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(Shown(box));
  EXPECT_EQ(Result(6, 10), "10000");
}

// The rows are 8991 and 999 (standing for 9990): 9 × 9 = 81, then 81 + 8 = 89 twice, then three
// nines. The result columns are 1, 9 + 9 = 18, 9 + 9 + 1 = 19 and 8 + 9 + 1 = 18. Slot 9 takes
// both digits of the last 18; slot 10 still has the value 1 but is hidden, so the value alone does
// not tell whether a slot is asked.
TEST_F(LongMultiplication, NineHundredNinetyNineTimesNineteenEndsOnSlotNine) {
  Open(NumberGameType::Mult_Level7, 999, 19);
  EXPECT_EQ(Values(0, 10), (V{81, 89, 89, 9, 9, 9, 1, 18, 19, 18, 1}));
  EXPECT_FALSE(Shown(10));
  EXPECT_TRUE(Double(9));
  EXPECT_TRUE(Double(2));
  EXPECT_FALSE(Double(5));
  EXPECT_TRUE(At(handler->equal1, handler->equal1_positionDouble));
  EXPECT_TRUE(At(handler->equal2, handler->equal2_positionDouble));
  ASSERT_TRUE(Answer(0));
  EXPECT_EQ(Pulsing(5), (P{off, on, off, on, off}));
  ASSERT_TRUE(Answer(1));
  EXPECT_EQ(Pulsing(5), (P{off, off, on, on, off}));
  EXPECT_TRUE(Carrying(0)) << "the first row keeps its carries until its last slot";
  EXPECT_TRUE(Carrying(1));
  ASSERT_TRUE(Answer(2));
  EXPECT_FALSE(Carrying(0));
  EXPECT_FALSE(Carrying(1));
  EXPECT_EQ(Pulsing(5), (P{on, off, off, off, on}));
  ASSERT_TRUE(Answer(3));
  EXPECT_EQ(Pulsing(5), (P{off, on, off, off, on}));
  ASSERT_TRUE(Answer(4));
  EXPECT_EQ(Pulsing(5), (P{off, off, on, off, on}));
  ASSERT_TRUE(Answer(5));
  EXPECT_EQ(Pulsing(5), (P{off, off, off, off, off}));
  for (int k = 6; k <= 8; ++k) ASSERT_TRUE(Answer(k));
  EXPECT_EQ(completions, 0);
  ASSERT_TRUE(Answer(9));
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(Result(6, 10), "18981");
}

// The working stays whole until the last shown result digit is answered, whichever slot that
// is; only that answer folds it away.
TEST_F(LongMultiplication, TheFoldWaitsForTheLastShownResultDigit) {
  struct Case {
    NumberGameType type;
    int M, N;
    // The first result slot, which is also the number of row slots before it, and the slot whose
    // answer must end the exercise.
    int firstResult, lastShown;
  };
  const Case cases[] = {
      {NumberGameType::Mult_Level6, 36, 47, 4, 7},    // slot 7 asked
      {NumberGameType::Mult_Level6, 11, 91, 4, 6},    // slot 6 holds two digits
      {NumberGameType::Mult_Level7, 500, 20, 6, 10},  // slot 10 asked
      {NumberGameType::Mult_Level7, 999, 19, 6, 9},   // slot 9 holds two digits
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.M) + " x " + std::to_string(c.N));
    Open(c.type, c.M, c.N);
    for (int k = 0; k < c.firstResult; ++k) ASSERT_TRUE(Answer(k));
    Seconds(1.5);  // the board has climbed and the rows are plain numbers
    const int rowDigits = Copies();
    ASSERT_GT(rowDigits, 0);
    // A local position, so the climb of the board does not change it and only a move of the row
    // itself would show.
    const float resultY = handler->ResultRow->localPosition().y;
    for (int k = c.firstResult; k < c.lastShown; ++k) {
      ASSERT_TRUE(Answer(k));
      // The wait gives a fold started too early the time to show itself; checking straight after
      // the answer could miss the glides.
      Seconds(1.5);
      EXPECT_EQ(Copies(), rowDigits) << "after slot " << k;
      for (const Ref<Transform>& t : {handler->plusSign, handler->line2, handler->equal1})
        EXPECT_TRUE(Shown(t.get())) << t->gameObject().name << " after slot " << k;
      EXPECT_NEAR(handler->ResultRow->localPosition().y, resultY, 1e-4f) << "after slot " << k;
      EXPECT_NEAR(BoardY(), handler->boardRise, 1e-4f) << "after slot " << k;
      EXPECT_EQ(completions, 0);
    }
    ASSERT_TRUE(Answer(c.lastShown));
    Seconds(1.5);
    EXPECT_EQ(Copies(), 0);
    EXPECT_FALSE(Shown(handler->plusSign.get()));
    EXPECT_NEAR(BoardY(), 0, 1e-4f);
    EXPECT_EQ(completions, 1);
    // The same count runs on through all the cases, and the next one expects 0 until its own last
    // slot.
    completions = 0;
  }
}

TEST_F(LongMultiplication, TheSecondValueOfAThreeDigitExerciseGoesToTheLog) {
  Load(NumberGameType::Mult_Level7);
  // The couple is set by hand so that the log can be taken between loading the board and dealing
  // the exercise.
  game->couples = {{124, 23, 0}};
  game->coupleGenerated = true;
  game->coupleIndex = 0;
  Log::TakeRecent();
  game->GoNext();
  EXPECT_TRUE(LogHas("7")) << "2 × 3 + the carry of 4 × 3";
}

// --- Leftovers of an exercise ------------------------------------------------------------------

TEST_F(LongMultiplication, MovingOnWhileTheBoardClimbsLeavesTheNewExerciseAlone) {
  Open(NumberGameType::Mult_Level6, 36, 47);
  for (int k = 0; k <= 3; ++k) ASSERT_TRUE(Answer(k));
  Seconds(0.5);  // the board is half way up, the rows not yet swapped
  // Deal without a new Load keeps the same board and handler, so a climb left running would carry
  // on into this exercise.
  Deal(14, 25);
  EXPECT_NEAR(BoardY(), 0, 1e-4f);
  Seconds(2);
  EXPECT_NEAR(BoardY(), 0, 1e-4f) << "the climb of the last exercise went on";
  for (int k = 0; k <= 3; ++k)
    EXPECT_TRUE(Shown(k)) << "slot " << k << " hidden by the last exercise";
  EXPECT_EQ(Copies(), 0);
  EXPECT_EQ(handler->PendingSequences(), 0);
  EXPECT_TRUE(Answer(0)) << "the new exercise plays from its first slot";
}

TEST_F(LongMultiplication, MovingOnDuringTheFoldLeavesTheResultRowInPlace) {
  Open(NumberGameType::Mult_Level6, 14, 25);
  // Slot 6 is the last one shown for 14 × 25, so the fold has begun and is cut short 0.3 s later.
  // The result row must then be back at its original height, without RaiseResult added.
  for (int k = 0; k <= 6; ++k) ASSERT_TRUE(Answer(k));
  Seconds(0.3);
  Deal(36, 47);
  Seconds(1.5);
  EXPECT_NEAR(handler->ResultRow->localPosition().y, handler->ResultRowOriginal_localPosition.y,
              1e-4f);
  EXPECT_NEAR(BoardY(), 0, 1e-4f);
}

TEST_F(LongMultiplication, AnAnswerQuickerThanTheClimbStillFoldsCleanly) {
  Open(NumberGameType::Mult_Level6, 36, 47);
  // Every answer handed over in one frame: the climb and the swap have not run when the last
  // result slot ends the exercise.
  for (int k = 0; k <= 7; ++k) game->LetterSlotsManager_OnActivateNextSlot(k, k + 1, nullptr);
  Seconds(2);
  EXPECT_NEAR(BoardY(), 0, 1e-4f) << "the board sinks back to where it stood";
  EXPECT_EQ(Copies(), 0) << "no rows put back over the finished board";
  for (int k = 0; k <= 3; ++k) EXPECT_FALSE(Shown(k));
  EXPECT_EQ(Result(4, 7), "1692");
}

}  // namespace
}  // namespace sprout

namespace sprout {
namespace {

// Once the board has climbed a row, the whole working (operands, both rows, the result row and
// every carry box) is still in view and clear of the buttons, on the widest products.
TEST_F(LongMultiplication, TheClimbedBoardStaysInView) {
  for (const auto& [type, M, N] : {std::tuple{NumberGameType::Mult_Level6, 99, 99},
                                   std::tuple{NumberGameType::Mult_Level7, 999, 99},
                                   std::tuple{NumberGameType::Mult_Level7, 999, 19}}) {
    SCOPED_TRACE(std::to_string(M) + " x " + std::to_string(N));
    Open(type, M, N);
    // One slot for each digit of M in each of the two rows: 2 × 2 or 3 × 2.
    const int partials = type == NumberGameType::Mult_Level6 ? 4 : 6;
    for (int k = 0; k < partials; ++k) ASSERT_TRUE(Answer(k));
    Seconds(0.5);  // half way up, the rows still slots
    const Rect view = Camera::main()->ViewRect();
    // The same checks run twice: at once, while the board is still climbing with its slots, and a
    // second later, when it has come to rest with the plain numbers. The renderers are collected
    // anew each time because the swap changes which ones there are.
    for (double wait : {0.0, 1.0}) {
      Seconds(wait);
      for (auto* r : game->gameObject().GetComponentsInChildren<SpriteRenderer>()) {
        if (!r->sprite || !r->enabled()) continue;
        const Rect b = r->bounds();
        EXPECT_TRUE(b.x >= view.x && b.y >= view.y && b.x + b.width <= view.x + view.width &&
                    b.y + b.height <= view.y + view.height)
            << r->gameObject().name << " out of view";
        for (const char* button : {"Home", "Previous", "Next"}) {
          const Rect o = engine.FindByPath(button)->GetComponent<SpriteRenderer>()->bounds();
          // One clear gap, to either side, above or below, is enough. The comparisons are strict,
          // so edges that just touch count as overlapping.
          const bool apart = b.x + b.width < o.x || o.x + o.width < b.x || b.y + b.height < o.y ||
                             o.y + o.height < b.y;
          EXPECT_TRUE(apart) << r->gameObject().name << " under " << button;
        }
      }
    }
  }
}

}  // namespace
}  // namespace sprout
