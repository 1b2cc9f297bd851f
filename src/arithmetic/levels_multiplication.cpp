// The multiplication levels: times tables and the missing factor on one line, two-digit by
// one-digit products in columns, and written long multiplication by a two-digit multiplier.
// The column levels hand every answer to the board's step handler (a MathHandler on this object).
#include <string>

#include "arithmetic/letter_game_manager.h"
#include "arithmetic/math_handler.h"
#include "platform/log.h"

namespace sprout {
namespace {

// The pass of a times table: (i, j), or (j, i) when a draw is not above 50.
couple EitherOrder(int i, int j) {
  couple c{i, j, 0};
  if (Random::Range(0, 100) <= 50) c.Switche();
  return c;
}

// Every pair of factors 2..9 by 2..11, each in the order its pass came out.
void TablePairs(std::vector<couple>& out) {
  // The second factor goes to 11 but the first stops at 9, so the largest product is 99 and still
  // fits two answer digits.
  for (int i = 2; i <= 9; ++i)
    for (int j = 2; j <= 11; ++j) out.push_back(EitherOrder(i, j));
}

// k × 1 or k × 0 for k in [from, to].
void TimesZeroOrOne(std::vector<couple>& out, int from, int to) {
  for (int k = from; k <= to; ++k) out.push_back({k, Random::Range(0, 100) > 50 ? 1 : 0, 0});
}

// Every (i, j) of the two ranges whose product lies strictly between `low` and `high`.
void AllProducts(std::vector<couple>& out, int i0, int i1, int j0, int j1, int low, int high) {
  // Reserves room for the whole rectangle, including pairs the product test drops, so the list
  // doesn't reallocate while it fills. For 100..999 by 10..99 that is 81,000 places.
  out.reserve(static_cast<std::size_t>((i1 - i0 + 1) * (j1 - j0 + 1)));
  for (int i = i0; i <= i1; ++i)
    for (int j = j0; j <= j1; ++j)
      if (i * j > low && i * j < high) out.push_back({i, j, 0});
}

}  // namespace

void LetterGameManager::Generate_Mult_Level1() {
  const auto c = DrawFromList([](std::vector<couple>& out) {
    for (int i = 2; i <= 9; ++i)
      for (int j = 2; j <= 9; ++j)
        if (i * j <= 18) out.push_back(EitherOrder(i, j));
    // These products are at most 8, well within the limit of 18 that the pairs above respect and
    // the rail ends at.
    TimesZeroOrOne(out, 0, 8);
  });
  if (!c) return;
  SetLine(c->number1, c->number2, c->number1 * c->number2);
}

void LetterGameManager::Generate_Mult_Level2() {
  const auto c = DrawFromList([](std::vector<couple>& out) {
    TablePairs(out);
    for (int k = 0; k <= 8; ++k) {
      // Unlike TimesZeroOrOne, this loop may put the 0 or 1 first, so both 7×1 and 1×7 can be
      // asked.
      const bool kFirst = Random::Range(0, 100) > 50;
      const int f = Random::Range(0, 100) > 50 ? 1 : 0;
      out.push_back(kFirst ? couple{k, f, 0} : couple{f, k, 0});
    }
  });
  if (!c) return;
  SetLine(c->number1, c->number2, c->number1 * c->number2);
}

void LetterGameManager::Generate_Mult_Level3() {
  const auto c = DrawFromList([](std::vector<couple>& out) {
    TablePairs(out);
    // Starts at 1 and keeps k in front, so the visible factor is never 0. With 0×?=0 every number
    // would be a right answer.
    TimesZeroOrOne(out, 1, 8);
  });
  if (!c) return;
  // The product takes the second row and the hidden factor becomes the answer: (4, 3) is shown as
  // 4×?=12 and expects 3.
  SetLine(c->number1, c->number1 * c->number2, c->number2);
}

// `second` is whatever the second row shows, either a factor or, for the missing factor, the
// product. The answer is passed separately because it can't be derived from the two rows alone.
void LetterGameManager::SetLine(int first, int second, int answer) {
  SetNumber({Row::First}, first);
  SetNumber({Row::Second}, second);
  InitializeNumbers(nullptr);
  InitialiseSlots();
  SetAnswer(Place::Units, answer);
}

void LetterGameManager::Generate_Mult_Level4() {
  const auto c = DrawFromList([](std::vector<couple>& out) {
    // Products stop at 98, so the result always fits the two slots and the tens slot never exceeds
    // 9.
    for (int i = 10; i <= 49; ++i)
      for (int j = 2; j <= 9; ++j)
        if (i * j <= 98) out.push_back({i, j, 0});
  });
  if (!c) return;
  const int M = c->number1, N = c->number2;
  SetDigits({M % 10, M / 10, N});
  InitialiseSlots();
  SetSlotValue(0, (M % 10) * N);
  // Slot 0 keeps the full units product so that its carry can be read here. For 24×3 it holds 12,
  // and this slot gets 1+6=7, which gives 72.
  SetSlotValue(1, SlotValue(0) / 10 + (M / 10) * N);
  if (auto* handler = GetComponent<MathHandler>()) handler->Init();
}

void LetterGameManager::Generate_Mult_Level5() {
  const auto c =
      DrawFromList([](std::vector<couple>& out) { AllProducts(out, 10, 99, 2, 9, 0, 1000); });
  if (!c) return;
  if (auto* handler = GetComponent<MathHandler>()) {
    // This level hands over the couple instead of filling digits and slots itself, so it must be
    // stored before Init runs.
    handler->couple = *c;
    handler->Init();
  }
}

void LetterGameManager::Generate_Mult_Level6() {
  const auto c =
      DrawFromList([](std::vector<couple>& out) { AllProducts(out, 10, 99, 10, 99, 100, 9999); });
  if (!c) return;
  transform().SetPosition({0, 0, 0});
  const int M = c->number1, N = c->number2;
  const int a = M % 10, b = M / 10, d = N % 10, f = N / 10;
  SetDigits({a, b, d, f});
  InitialiseSlots();
  SetSlotValue(0, a * d);
  // Dividing the whole partial product already includes the carry from slot 0. For 36×47, 36*7=252
  // gives 25, the same as 3*7+4.
  SetSlotValue(1, M * d / 10);
  SetSlotValue(2, a * f);
  SetSlotValue(3, M * f / 10);
  SetSlotValue(4, SlotValue(0) % 10);
  // Slots 4 to 7 are the digits of the final sum, the second partial product standing one place
  // further left. For 36×47 they hold 2, 5+4=9, 2+0+4=6 and 0+1=1, so 1692.
  SetSlotValue(5, SlotValue(1) % 10 + SlotValue(2) % 10);
  SetSlotValue(6, SlotValue(1) / 10 + SlotValue(5) / 10 + SlotValue(3) % 10);
  // Cleared first because the branch for a larger slot 3 doesn't set it, and a box left on by an
  // earlier exercise would stay.
  if (LetterSlot* s6 = SlotAt(6)) s6->ActivateDouble(false);
  if (SlotValue(3) > 9) {
    SetSlotValue(7, SlotValue(6) / 10 + SlotValue(3) / 10);
    ShowSlot(7, true);
  } else {
    SetSlotValue(7, 0);
    ShowSlot(7, false);
    // With no thousands digit in the second partial product, slot 6 is the last one and shows its
    // own tens. 49×29 puts 4+1+9=14 there, for 1421.
    if (LetterSlot* s6 = SlotAt(6)) s6->ActivateDouble(SlotValue(6) > 9);
  }
  if (auto* handler = GetComponent<MathHandler>()) handler->Init();
}

void LetterGameManager::Generate_Mult_Level7() {
  // Every (i, j) comes once: nothing to de-duplicate in the 80,999 couples.
  const auto c = DrawFromList(
      [](std::vector<couple>& out) { AllProducts(out, 100, 999, 10, 99, 1000, 99999); }, false);
  if (!c) return;
  transform().SetPosition({0, 0, 0});
  const int M = c->number1, N = c->number2;
  const int a = M % 10, b = (M % 100) / 10, cc = M / 100, d = N % 10, f = N / 10;
  SetDigits({a, b, cc, d, f});
  InitialiseSlots();
  SetSlotValue(0, a * d);
  // Each partial product is built from right to left, and every slot keeps its full value so the
  // next can take the carry. The order of these lines matters, as each reads slots set before it.
  SetSlotValue(1, b * d + SlotValue(0) / 10);
  SetSlotValue(2, cc * d + SlotValue(1) / 10);
  SetSlotValue(3, a * f);
  SetSlotValue(4, b * f + SlotValue(3) / 10);
  SetSlotValue(5, cc * f + SlotValue(4) / 10);
  SetSlotValue(6, SlotValue(0) % 10);
  // The final sum starts here. For 124×23 the rows are 372 and 248, so slot 7 is 7+8=15, slot 8 is
  // 4+3+1=8 and slot 9 is 0+2+0=2, which reads 2852 with slot 6.
  SetSlotValue(7, SlotValue(1) % 10 + SlotValue(3) % 10);
  SetSlotValue(8, SlotValue(4) % 10 + SlotValue(2) % 10 + SlotValue(7) / 10);
  SetSlotValue(9, SlotValue(2) / 10 + SlotValue(5) % 10 + SlotValue(8) / 10);
  SetSlotValue(10, SlotValue(5) / 10 + SlotValue(9) / 10);
  ShowSlot(10, SlotValue(5) > 9);
  // The tens of slot 9 appear in its own box only when slot 10 is hidden, so they are never shown
  // twice. 499×29 is such a case: slot 5 is 9 and slot 9 is 4+9+1=14.
  if (LetterSlot* s9 = SlotAt(9)) s9->ActivateDouble(SlotValue(5) <= 9 && SlotValue(9) > 9);
  Log::Info(std::to_string(SlotValue(1)));
  if (auto* handler = GetComponent<MathHandler>()) handler->Init();
}

// Digits go to the numbers by position. The index advances even when a number is missing, so the
// later digits still reach their own places.
void LetterGameManager::SetDigits(std::initializer_list<int> digits) {
  int k = 0;
  for (int d : digits)
    if (FixedNumber* n = NumberAt(k++)) n->number = d;
  InitializeNumbers(nullptr);
}

void LetterGameManager::SetSlotValue(int k, int value) {
  if (LetterSlot* s = SlotAt(k)) s->NumberValue = value;
}

// A missing slot reads as 0, and SetSlotValue ignores one, so a board with too few slots gives
// wrong sums without any error.
int LetterGameManager::SlotValue(int k) const {
  const LetterSlot* s = SlotAt(k);
  return s ? s->NumberValue : 0;
}

void LetterGameManager::ShowSlot(int k, bool shown) {
  if (LetterSlot* s = SlotAt(k)) s->gameObject().SetActive(shown);
}

}  // namespace sprout
