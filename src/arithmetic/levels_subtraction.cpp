// The subtraction levels: within 12 and within 20 with one answer slot, then column subtraction
// of two-, three- and four-digit numbers, first without and then mostly with borrowing.
//
// The expected answers come from the minuend and subtrahend alone: the borrowing helpers on the
// top digits are a visual aid and never change them.
#include <algorithm>
#include <utility>

#include "arithmetic/letter_game_manager.h"
#include "arithmetic/place_values.h"

namespace sprout {
namespace {

// The column levels draw (or keep) this many exercises.
constexpr int kDraws = 201;

// Keeps the couples whose subtrahend is below the minuend.
void KeepSmallerSubtrahends(std::vector<couple>& out) {
  std::erase_if(out, [](const couple& c) { return c.number2 >= c.number1; });
}

}  // namespace

void LetterGameManager::Generate_Sub_Levl1() {
  const auto c = DrawFromList(
      [](std::vector<couple>& out) {
        for (int A = 0; A <= 12; ++A)
          for (int B = 0; B <= std::min(A, 11); ++B)
            if ((B >= 2 && A - B >= 3) || U(0, 100) <= 70) out.push_back({A, B, 0});
      },
      false);
  if (!c) return;
  SetNumber({Row::First}, c->number1);
  SetNumber({Row::Second}, c->number2);
  InitializeNumbers(nullptr);
  InitialiseSlots();
  SetAnswer(Place::Units, c->number1 - c->number2);
}

void LetterGameManager::Generate_Sub_Levl2() {
  const auto c = DrawFromList(
      [](std::vector<couple>& out) {
        for (int A = 10; A <= 20; ++A)
          for (int B = 0; B <= std::min(A, 18); ++B) {
            // Three independent tests, each drawn only where it applies.
            bool take = true;
            if (B == A && U(0, 100) > 90) take = false;
            if (!(B >= 3 && A - B >= 5) && U(0, 100) > 70) take = false;
            if (B >= 11 && U(0, 100) > 50) take = false;
            if (take) out.push_back({A, B, 0});
          }
      },
      false);
  if (!c) return;
  SetNumber({Row::First}, c->number1);
  SetNumber({Row::Second}, c->number2);
  InitializeNumbers(nullptr);
  InitialiseSlots();
  SetAnswer(Place::Units, c->number1 - c->number2);
}

void LetterGameManager::Generate_Sub_Levl3() {
  const auto c = DrawFromList(
      [this](std::vector<couple>& out) {
        // Every digit of B is at most the one above it: no column borrows.
        while (static_cast<int>(out.size()) < kDraws) {
          const int p = U(0, 100);
          const int A = p < 80 ? R(55, 100) : R(10, 100);
          const int units = R(0, Units(A) + 1);
          const int q = U(0, 100);
          const int tens = q <= 80 ? R(1, Tens(A) + 1) : R(0, Tens(A) + 1);
          const int B = units + 10 * tens;
          if (B != 0 && A - B > 5) out.push_back({A, B, 0});
        }
      },
      false);
  if (!c) return;
  const int A = c->number1, B = c->number2, D = A - B;
  SetRow(Row::First, A, false);
  SetRow(Row::Second, B, true);
  InitializeNumbers(nullptr);
  InitialiseSlots();
  SetAnswers(D);
}

void LetterGameManager::Generate_Sub_Levl4() {
  const auto c = DrawFromList([this](std::vector<couple>& out) {
    while (static_cast<int>(out.size()) < kDraws) {
      const int a = R(0, 10);
      const int b = R(0, a + 1);
      const int p = U(0, 100);
      const int T = p < 80 ? R(5, 10) : R(1, 10);
      const int d = R(0, T);
      // Mostly the minuend gets the smaller units digit, so the units column borrows.
      const bool borrow = U(0, 100) <= 90;
      const int A = (borrow ? b : a) + 10 * T;
      const int B = (borrow ? a : b) + 10 * d;
      if (B == 0 || A - B < 5) continue;
      out.push_back({A, B, 0});
    }
    KeepSmallerSubtrahends(out);
  });
  if (!c) return;
  const int A = c->number1, B = c->number2, D = A - B;
  SetRow(Row::First, A, false);
  SetRow(Row::Second, B, true);
  InitializeNumbers(nullptr);
  InitialiseSlots();
  SetAnswers(D);
}

void LetterGameManager::Generate_Sub_Levl5() {
  const auto c = DrawFromList([this](std::vector<couple>& out) {
    for (int i = 0; i < kDraws; ++i) {
      int a = R(0, 10), b = R(0, a + 1);
      int cc = R(0, 10), d = R(0, cc + 1);
      const int p = U(0, 100);
      const int H = p < 70 ? R(5, 10) : R(1, 10);
      const int f = R(0, H);
      if (U(0, 100) <= 90) {
        std::swap(a, b);  // the units column borrows whenever the digits differ
        if (U(0, 100) <= 50) std::swap(cc, d);  // and the tens column too
      }
      const bool zeroTens = U(0, 100) >= 96;  // a zero to borrow across
      const int A = a + 10 * (zeroTens ? 0 : cc) + 100 * H;
      const int B = b + 10 * d + 100 * f;
      out.push_back({A, B, 0});
    }
    KeepSmallerSubtrahends(out);
  });
  if (!c) return;
  const int A = c->number1, B = c->number2, D = A - B;
  SetRow(Row::First, A, false);
  SetRow(Row::Second, B, true);
  InitializeNumbers(nullptr);
  InitialiseSlots();
  SetAnswers(D);
}

void LetterGameManager::Generate_Sub_Levl6() {
  const auto c = DrawFromList([this](std::vector<couple>& out) {
    for (int i = 0; i < kDraws; ++i) {
      int a = R(0, 10), b = R(0, a + 1);
      int cc = R(0, 10), d = R(0, cc + 1);
      int f = U(0, 100) < 70 ? R(5, 10) : R(1, 10);
      int g = R(0, f + 1);
      const int M = U(0, 100) < 70 ? R(5, 10) : R(1, 10);
      const int l = R(0, M);
      if (U(0, 100) <= 90) {
        std::swap(a, b);  // units and hundreds borrow
        std::swap(f, g);
        if (U(0, 100) <= 50) std::swap(cc, d);  // and the tens too
      }
      const bool zeroMiddle = U(0, 100) >= 96;  // two zeros to borrow across
      const int A = a + (zeroMiddle ? 0 : 10 * cc + 100 * f) + 1000 * M;
      const int B = b + 10 * d + 100 * g + 1000 * l;
      out.push_back({A, B, 0});
    }
    KeepSmallerSubtrahends(out);
  });
  if (!c) return;
  const int A = c->number1, B = c->number2, D = A - B;
  SetRow(Row::First, A, false);
  SetRow(Row::Second, B, true);
  InitializeNumbers(nullptr);
  InitialiseSlots();
  SetAnswers(D);
}

}  // namespace sprout
