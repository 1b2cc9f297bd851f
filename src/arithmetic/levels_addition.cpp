// The addition levels: single digits with counting pictures, the missing addend, and column
// addition of two-, three- and four-digit numbers and of three three-digit numbers with carries.
#include <algorithm>
#include <array>
#include <functional>

#include "arithmetic/letter_game_manager.h"
#include "arithmetic/place_values.h"

namespace sprout {
namespace {

// The random column levels draw this many candidate exercises.
constexpr int kDraws = 301;

// Every (i, j) with i, j in 0..maxOperand that passes `take`, each pass switched at random.
void AllPairs(std::vector<couple>& out, int maxOperand, const std::function<bool(int, int)>& take,
              void (*maybeSwitch)(couple&)) {
  // Both loops cover the full square, so 3+4 is reached as (3, 4) and again as (4, 3). After the
  // random switches the list can hold the same couple twice.
  for (int i = 0; i <= maxOperand; ++i)
    for (int j = 0; j <= maxOperand; ++j) {
      // The test sees the pair before it is switched. The predicates passed in this file depend
      // only on i + j, so a switched pair still satisfies them; one that treats i and j
      // differently could be broken by the switch.
      if (!take(i, j)) continue;
      couple c{i, j, 0};
      maybeSwitch(c);
      out.push_back(c);
    }
}

}  // namespace

// Needs the operand digits to be in place, since it reads them back from the board, and works from
// the units leftwards. For 358+264 the units give 8+4=12, the tens 5+6+1=12 and the hundreds
// 3+2+1=6.
void LetterGameManager::SetColumnSums(int addends) {
  // Each column adds its digits and the carry of the column to its right.
  int carry = 0;
  for (int k = 0; k < Board().columns; ++k) {
    int sum = carry;
    // The addend's index is cast straight to a Row, so this relies on First, Second and Third
    // having the values 0, 1 and 2.
    for (int a = 0; a < addends; ++a) sum += Real({static_cast<Row>(a), PlaceOf(k)});
    // The whole column sum is stored, 12 and not 2, because the Split way of writing an answer
    // needs its tens as well as its units.
    SetAnswer(PlaceOf(k), sum);
    carry = Expected(PlaceOf(k)) / 10;
  }
}

void LetterGameManager::Generate_Add_Levl1() {
  const auto picture = ChoosePicture();
  // The candidates include zeros, so 0+0 can come up, and sums end at 10 to match this level's
  // rail.
  const auto c = DrawFromList([](std::vector<couple>& out) {
    AllPairs(
        out, 9, [](int i, int j) { return i + j <= 10; }, &MaybeSwitch);
  });
  // With no couple drawn the generator leaves before it touches any number, slot or answer. The
  // other addition generators do the same.
  if (!c) return;
  SetNumber({Row::First}, c->number1);
  SetNumber({Row::Second}, c->number2);
  InitializeNumbers(picture);
  InitialiseSlots();
  SetAnswer(Place::Units, c->number1 + c->number2);
}

void LetterGameManager::Generate_Add_Levl1b() {
  const auto picture = ChoosePicture();
  const auto c = DrawFromList([](std::vector<couple>& out) {
    AllPairs(
        out, 9, [](int i, int j) { return i + j <= 10; }, &MaybeSwitch);
  });
  if (!c) return;
  SetNumber({Row::First}, c->number1);
  // The second row shows the total and the slot asks for the other addend: the couple (3, 4)
  // becomes 3+?=7 with the answer 4.
  SetNumber({Row::Second}, c->number1 + c->number2);
  InitializeNumbers(picture);
  InitialiseSlots();
  SetAnswer(Place::Units, c->number2);
}

void LetterGameManager::Generate_Add_Levl2() {
  const auto picture = ChoosePicture();
  // This leaves the 45 pairs whose sums run from 10 to 18, so every answer has two digits and the
  // rail ends at 18.
  const auto c = DrawFromList([](std::vector<couple>& out) {
    AllPairs(
        out, 9, [](int i, int j) { return i + j >= 10; }, &MaybeSwitch);
  });
  if (!c) return;
  SetNumber({Row::First}, c->number1);
  SetNumber({Row::Second}, c->number2);
  InitializeNumbers(picture);
  InitialiseSlots();
  SetAnswer(Place::Units, c->number1 + c->number2);
}

void LetterGameManager::Generate_Add_Levl2b() {
  // Operands go up to 10 here, so the hidden addend can be 10 itself and the total can reach 20.
  // That is why the board row gives two digits to the answer and to both numbers.
  const auto c = DrawFromList([](std::vector<couple>& out) {
    AllPairs(
        out, 10, [](int i, int j) { return i + j >= 11; }, &MaybeSwitch);
  });
  if (!c) return;
  SetNumber({Row::First}, c->number1);
  SetNumber({Row::Second}, c->number1 + c->number2);
  SetDrawSprites({Row::First}, false);
  SetDrawSprites({Row::Second}, false);
  InitializeNumbers(nullptr);
  InitialiseSlots();
  SetAnswer(Place::Units, c->number2);
}

void LetterGameManager::Generate_Add_Levl3() {
  const auto c = DrawFromList([this](std::vector<couple>& out) {
    // The two addends split m1 units and m2 tens between them, so no column carries.
    for (int i = 0; i < kDraws; ++i) {
      // The totals of the two columns are chosen first and then divided. With m1=7, m2=3, a=3 and
      // b=2, x is 23 and y is 10*1+4=14, so the columns add up to 7 and 3.
      const int m1 = R(0, 10);
      const int m2 = R(1, 10);
      const int a = R(0, m1);
      const int b = R(1, m2);
      const int x = 10 * b + a;
      const int y = 10 * (m2 - b) + (m1 - a);
      out.push_back({std::max(x, y), std::min(x, y), 0});
    }
  });
  if (!c) return;
  const int A = c->number1, B = c->number2;
  SetRow(Row::First, A, false);
  // When b takes all of m2, the smaller addend has no tens, and its leading zero must be hidden.
  SetRow(Row::Second, B, true);
  InitializeNumbers(nullptr);
  InitialiseSlots();
  SetAnswer(Place::Units, Real({Row::First, Place::Units}) + Real({Row::Second, Place::Units}));
  SetAnswer(Place::Tens, Real({Row::First, Place::Tens}) + Real({Row::Second, Place::Tens}));
}

void LetterGameManager::Generate_Add_Levl4() {
  const auto c = DrawFromList([this](std::vector<couple>& out) {
    for (int i = 0; i < kDraws; ++i) {
      const int a = U(1, 100);
      // The total is drawn before its parts, which keeps it at 99 or less, so the tens column
      // never needs a second digit.
      const int S = a <= 70 ? R(50, 99) : R(18, 99);
      const int b = U(1, 100);
      const int x = b > 80 ? R(1, S) : R(S / 3, S);
      const int y = S - x;
      // Sums with a carry are all kept, while the others stay only when a further draw is above
      // 70, so the list leans towards carrying.
      if (Units(x) + Units(y) > 9 || U(0, 100) > 70)
        out.push_back({std::max(x, y), std::min(x, y), 0});
    }
  });
  if (!c) return;
  const int A = c->number1, B = c->number2;
  SetRow(Row::First, A, false);
  SetRow(Row::Second, B, true);
  InitializeNumbers(nullptr);
  InitialiseSlots();
  SetAnswer(Place::Units, Real({Row::First, Place::Units}) + Real({Row::Second, Place::Units}));
  // Dividing the full sum brings the carry in without computing it. For 27+48 the units slot holds
  // 15 and the tens slot 75/10=7, which is 2+4+1.
  SetAnswer(Place::Tens, (A + B) / 10);
}

void LetterGameManager::Generate_Add_Levl5() {
  SetDrawSprites({Row::First, Place::Units}, true);
  SetDrawSprites({Row::First, Place::Hundreds}, true);
  for (OperandRole k :
       {OperandRole{Row::First, Place::Tens}, OperandRole{Row::Second, Place::Units},
        OperandRole{Row::Second, Place::Tens}, OperandRole{Row::Second, Place::Hundreds}})
    SetDrawSprites(k, false);
  const auto c = DrawFromList([this](std::vector<couple>& out) {
    for (int i = 0; i < kDraws; ++i) {
      const int c1 = U(1, 100);
      const int T = c1 <= 70 ? R(500, 999) : R(100, 999);
      const int f = U(1, 100);
      // The smaller part g is at most half of T and in the usual case at least a third, so the two
      // addends have a similar size. T=622 with g=264 leaves d=358.
      const int g = f > 80 ? R(50, T / 2) : R(T / 3, T / 2);
      const int d = T - g;
      // The tens test ignores a carry coming from the units, but that case is already accepted by
      // the units test.
      if (Units(g) + Units(d) > 9 || Tens(g) + Tens(d) > 9 || U(0, 100) > 70)
        out.push_back({std::max(g, d), std::min(g, d), 0});
    }
  });
  if (!c) return;
  const int A = c->number1, B = c->number2;
  SetRow(Row::First, A, false);
  SetRow(Row::Second, B, true);
  InitialiseSlots();
  InitializeNumbers(nullptr);
  SetColumnSums(2);
  // A hundreds sum has no further column to carry into, so its tens box depends on the value
  // SetColumnSums has just stored.
  ActivateDouble(Place::Hundreds, Expected(Place::Hundreds) > 9);
}

void LetterGameManager::Generate_Add_Levl6() {
  const auto c = DrawFromList([this](std::vector<couple>& out) {
    for (int i = 0; i < kDraws; ++i) {
      const int f = U(1, 100);
      const int T = f > 70 ? R(1000, 11900) : R(5000, 9999);
      // T is at least 1000, so h is at least 250 and both addends have a hundreds digit. Only the
      // thousands place can be empty.
      const int h = R(T / 4, T / 2);
      const int g = T - h;
      const bool carries =
          Units(h) + Units(g) > 9 || Tens(h) + Tens(g) > 9 || Hundreds(h) + Hundreds(g) > 9;
      if (carries || U(0, 100) > 70) out.push_back({std::max(h, g), std::min(h, g), 0});
    }
  });
  if (!c) return;
  const int A = c->number1, B = c->number2;
  // The top addend shows every place, a zero in its thousands too; the bottom one hides only
  // an empty thousands place.
  SetRow(Row::First, A, false);
  SetRow(Row::Second, B, false);
  // Has to follow SetRow, which fills in the row's digits and would put the zero back.
  if (B < 1000) SetNumber({Row::Second, Place::Thousands}, -1);
  InitialiseSlots();
  InitializeNumbers(nullptr);
  SetColumnSums(2);
  // Totals may pass 9999: 6800+4700 gives 15 in the hundreds and 6+4+1=11 in the thousands, so the
  // box is needed.
  ActivateDouble(Place::Thousands, Expected(Place::Thousands) > 9);
}

void LetterGameManager::Generate_Add_Levl7() {
  const auto c = DrawFromList([this](std::vector<couple>& out) {
    for (int i = 0; i < kDraws; ++i) {
      const int T = R(500, 1190);
      const int h = R(T / 5, T / 3);
      // Stopping 11 short of the remainder leaves at least 11 for the third addend, so it never
      // drops to one digit or below zero.
      const int l = R(100, T - h - 11);
      std::array<int, 3> addends{h, l, T - h - l};
      // Only h and l are tested. A carry that appears once the third addend joins in doesn't count
      // here, so such a sum depends on the extra draw.
      if (Units(h) + Units(l) > 9 || Tens(h) + Tens(l) > 9 || U(0, 100) > 70) {
        // The largest goes first because that row shows all its digits. It is at least a third of
        // T, so 167 or more, and has no leading zero to show.
        std::sort(addends.begin(), addends.end(), std::greater<>());
        out.push_back({addends[0], addends[1], addends[2]});
      }
    }
  });
  if (!c) return;
  // The largest addend shows all three digits; the others hide their leading zeros.
  SetRow(Row::First, c->number1, false);
  SetRow(Row::Second, c->number2, true);
  SetRow(Row::Third, c->number3, true);
  InitialiseSlots();
  InitializeNumbers(nullptr);
  SetColumnSums(3);
  ActivateDouble(Place::Hundreds, Expected(Place::Hundreds) > 9);
}

}  // namespace sprout
