/*
 * Sets up and steps through a division with one bring-down. Init derives the digits and expected
 * answers from `couple`; Handle then reacts to each answered slot by moving the highlights and
 * handing the follow-up to AfterStep. The step actions create the number copies that the next
 * answer's case dims again, so slots must be answered in order.
 */
#include "columns/divide_4_handler.h"

namespace sprout {

float Divide4Handler::CopyScale() const {
  // Only x is read, so the prefab is taken to be scaled evenly.
  return FixedNumberPrefab ? FixedNumberPrefab->transform().localScale().x : 1.0f;
}

void Divide4Handler::Init() {
  BeginExercise();
  FixedNumber_1.clear();
  FixedNumber_2.clear();
  FixedNumber_3 = nullptr;
  const int q = couple.number1, d = couple.number2, P = q * d;
  if (divisor) divisor->number = d;
  // The largest product, 99 * 9 = 891, still fits one digit here; 12 * 4 = 48 leaves 0.
  if (dividend_2) dividend_2->number = P / 100;
  if (dividend_1) dividend_1->number = (P % 100) / 10;
  if (dividend_0) dividend_0->number = P % 10;
  for (FixedNumber* n : {divisor.get(), dividend_2.get(), dividend_1.get(), dividend_0.get()})
    if (n) n->Initialize(nullptr);
  Highlight({divisor, dividend_2, dividend_1}, true);
  Highlight({dividend_0}, false);
  if (quotion_1) quotion_1->NumberValue = q / 10;
  if (quotion_0) quotion_0->NumberValue = q % 10;
  // Each value builds on the one before, so the quotient digits must be set first. For 47 and 6, P
  // is 282: the product is 4 * 6 = 24, the remainder 28 - 24 = 4, and the brought-down 2 makes 42,
  // which gives the second digit 7.
  Expect(1, Value(0) * d);
  Expect(2, P / 10 - Value(1));
  DoubleBoxFor(1, Value(1));
  DoubleBoxFor(2, Value(2));
  ShowGroups({Step1Parent, Step2Parent}, false);
  Pulse({Slot(0)}, false);
}

void Divide4Handler::Handle(int from, int to, DraggableLetter* l) {
  (void)to;
  (void)l;
  ShowSlot(from);
  switch (from) {
    case 0:
      Pulse({Slot(0)}, true);
      ShowGroups({Step1Parent, minusSign}, true);
      Highlight({dividend_2, dividend_1, dividend_0}, false);
      Highlight({divisor}, true);
      return;
    case 1:
      Pulse({Slot(0)}, false);
      ShowGroups({Step2Parent}, true);
      AfterStep([this] { Step1Action(); });
      return;
    case 2:
      // These copies were lit by Step1Action.
      Highlight(FixedNumber_1, false);
      Highlight({dividend_2, dividend_1, dividend_0}, false);
      AfterStep([this] { Step2Action(); });
      return;
    case 3:
      // The last answer only clears highlights; no step follows.
      Highlight({divisor, FixedNumber_3}, false);
      Highlight(FixedNumber_2, false);
      return;
    default:
      return;
  }
}

void Divide4Handler::Step1Action() {
  FixedNumber_1 = ConvertWorkSlotstoFixednumber(1, "FixedNumber_1");
  Highlight({dividend_2, dividend_1}, true);
  Highlight({divisor}, false);
  Highlight(FixedNumber_1, true);
}

void Divide4Handler::Step2Action() {
  FixedNumber_2 = ConvertWorkSlotstoFixednumber(2, "FixedNumber_2");
  FixedNumber_3 = BringDown(dividend_0, "FixedNumber_3");
  // The remainder stays in its row; the units digit comes down beside it.
  LetterSlot* remainder = Slot(2);
  // Without a remainder slot the digit is still created and lit, but does not glide.
  if (remainder) Glide(FixedNumber_3, remainder->transform().position().y);
  Highlight({FixedNumber_3, divisor}, true);
  Highlight(FixedNumber_2, true);
}

void Divide4Handler::Inspect(Inspector& in) {
  DivideSteps::Inspect(in);
  Field(in, "minusSign", minusSign);
  Field(in, "divisor", divisor);
  Field(in, "dividend_2", dividend_2);
  Field(in, "dividend_1", dividend_1);
  Field(in, "dividend_0", dividend_0);
  Field(in, "quotion_1", quotion_1);
  Field(in, "quotion_0", quotion_0);
  Field(in, "FixedNumber_1", FixedNumber_1);
  Field(in, "Step1Parent", Step1Parent);
  Field(in, "Step2Parent", Step2Parent);
  Field(in, "FixedNumber_3", FixedNumber_3);
  Field(in, "FixedNumber_2", FixedNumber_2);
}

}  // namespace sprout
