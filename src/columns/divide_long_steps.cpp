/*
 * Drives a long division as a chain of answers, each preparing the next. Init writes only the
 * operands and the three quotient digits; Handle derives the products and remainders from values
 * already in the slots, so slots must be answered in rising order. Answers 1, 2, 4 and 5 also
 * schedule a step action, which swaps the answered slot for plain copies once the child has seen
 * it. With 615 divided by 5 and one digit in the first partial dividend, slots 0 to 6 hold 1, 5,
 * 1, 2, 10, 1 and 3.
 */
#include "columns/divide_long_steps.h"

#include <cstddef>

namespace sprout {

// Copies take the scale of the dividend's units digit, so that they match the operands beside
// them; without that digit the scale is 1.
float LongDivisionSteps::CopyScale() const {
  const auto digits = DividendDigits();
  const FixedNumber* units = digits.empty() ? nullptr : digits.back();
  return units ? units->transform().localScale().x : 1.0f;
}

void LongDivisionSteps::WriteOperands(int q, int d) {
  const int P = q * d;
  std::vector<FixedNumber*> divisor = DivisorDigits(), dividend = DividendDigits();
  int place = 1;
  // The lists run from the highest place down, so both loops walk backwards from the units: 615
  // gives 5, 1, then 6. A null digit still uses up its place, and a product with more digits than
  // the list loses its highest ones.
  for (std::size_t i = divisor.size(); i-- > 0; place *= 10)
    if (divisor[i]) divisor[i]->number = (d / place) % 10;
  place = 1;
  for (std::size_t i = dividend.size(); i-- > 0; place *= 10)
    if (dividend[i]) dividend[i]->number = (P / place) % 10;
  for (auto* list : {&divisor, &dividend})
    for (FixedNumber* n : *list)
      if (n) n->Initialize(nullptr);
}

int LongDivisionSteps::Divisor() const {
  int d = 0;
  // An absent digit counts as 0 but still shifts the others up a place.
  for (FixedNumber* n : DivisorDigits()) d = 10 * d + (n ? n->number : 0);
  return d;
}

int LongDivisionSteps::FirstPartial() const {
  const auto digits = DividendDigits();
  int value = 0;
  for (int i = 0; i < FirstPartialDigits() && i < static_cast<int>(digits.size()); ++i) {
    const FixedNumber* n = digits[static_cast<std::size_t>(i)];
    value = 10 * value + (n ? n->number : 0);
  }
  return value;
}

FixedNumber* LongDivisionSteps::NextDigit() const {
  const auto digits = DividendDigits();
  const auto i = static_cast<std::size_t>(FirstPartialDigits());
  // Null when the first partial dividend already takes every digit; callers have to allow for
  // that.
  return i < digits.size() ? digits[i] : nullptr;
}

FixedNumber* LongDivisionSteps::LastDigit() const {
  const auto digits = DividendDigits();
  return digits.empty() ? nullptr : digits.back();
}

void LongDivisionSteps::HighlightDivisor(bool on) const {
  for (FixedNumber* n : DivisorDigits()) Highlight({n}, on);
}

void LongDivisionSteps::HighlightDividend(bool on) const {
  for (FixedNumber* n : DividendDigits()) Highlight({n}, on);
}

void LongDivisionSteps::HighlightFirstPartial() const {
  const auto digits = DividendDigits();
  for (std::size_t i = 0; i < digits.size(); ++i)
    Highlight({digits[i]}, static_cast<int>(i) < FirstPartialDigits());
}

// Only drops the references. The copies themselves hang under workFixedNumbersParent, which
// BeginExercise empties.
void LongDivisionSteps::ForgetCopies() {
  FixedNumber_1.clear();
  FixedNumber_2.clear();
  FixedNumber_4.clear();
  FixedNumber_6.clear();
  FixedNumber_3 = FixedNumber_5 = nullptr;
}

void LongDivisionSteps::BeginLongDivision() {
  // This comes first: it stops step actions still waiting, which could otherwise fill the copy
  // lists again after ForgetCopies.
  BeginExercise();
  ForgetCopies();
  const int q = couple.number1;
  WriteOperands(q, couple.number2);
  HighlightDivisor(true);
  HighlightFirstPartial();
  // A quotient of 123 is split into 1, 2 and 3. Above 999 this first slot would get a value of
  // more than one digit.
  if (quotion_2) quotion_2->NumberValue = q / 100;
  if (quotion_1) quotion_1->NumberValue = (q % 100) / 10;
  if (quotion_0) quotion_0->NumberValue = q % 10;
}

void LongDivisionSteps::Init() {
  BeginLongDivision();
  ShowGroups({Step1Parent, Step2Parent, Step3Parent, Step4Parent, Step5Parent}, false);
  // A quotient slot left pulsing by an exercise that was left half done rests.
  Pulse({quotion_2, quotion_1, quotion_0}, false);
}

void LongDivisionSteps::Handle(int from, int to, DraggableLetter* l) {
  (void)to;
  (void)l;
  ShowSlot(from);
  switch (from) {
    case 0:
      HighlightDividend(false);
      Pulse({quotion_2}, true);
      Pulse({quotion_1, quotion_0}, false);
      HighlightDivisor(true);
      ShowGroups({Step1Parent}, true);
      // The product can be set only now, because it is built from the quotient digit just
      // answered.
      Expect(1, Value(0) * Divisor());
      return;
    case 1:
      ShowGroups({Step2Parent, Step3Parent}, true);
      Expect(2, FirstPartial() - Value(1));
      DoubleBoxFor(2, Value(2));
      // The delay leaves the answer in view for a moment before its slot is hidden and replaced.
      AfterStep([this] { Step1Action(); });
      return;
    // No expected value is set here, since the next slot is a quotient digit that
    // BeginLongDivision has already written.
    case 2:
      AfterStep([this] { Step2Action(); });
      return;
    case 3:
      Highlight(FixedNumber_2, false);
      Highlight({FixedNumber_3}, false);
      Pulse({quotion_1}, true);
      Expect(4, Value(3) * Divisor());
      DoubleBoxFor(4, Value(4));
      ShowGroups({Step4Parent}, true);
      return;
    case 4: {
      const FixedNumber* next = NextDigit();
      // The first remainder and the next dividend digit form the second partial dividend:
      // remainder 1 and digit 1 make 11, and minus a product of 10 that leaves 1. The digit is
      // read from the dividend itself, not from its copy, so the sum does not depend on
      // Step2Action having run.
      Expect(5, (next ? next->number : 0) + 10 * Value(2) - Value(4));
      DoubleBoxFor(5, Value(5));
      ShowGroups({Step5Parent}, true);
      AfterStep([this] { Step4Action(); });
      return;
    }
    case 5:
      AfterStep([this] { Step5Action(); });
      return;
    // The last quotient digit ends the exercise, so this case only puts the remaining highlights
    // to rest.
    case 6:
      Highlight(FixedNumber_6, false);
      Highlight({FixedNumber_5}, false);
      HighlightDivisor(false);
      return;
    default:
      return;
  }
}

void LongDivisionSteps::Step1Action() {
  // The conversion hides slot 1. Step2Action later uses the height of these copies as the row for
  // the remainder.
  FixedNumber_1 = ConvertWorkSlotstoFixednumber(1, "FixedNumber_1");
  Highlight(FixedNumber_1, true);
  HighlightFirstPartial();
  HighlightDivisor(false);
  Pulse({quotion_2, quotion_1, quotion_0}, false);
}

void LongDivisionSteps::Step2Action() {
  FixedNumber_2 = ConvertWorkSlotstoFixednumber(2, "FixedNumber_2");
  // The first product's row; its own slot's row when its copies are not made yet.
  float row = 0;
  if (!FixedNumber_1.empty() && FixedNumber_1.front())
    row = FixedNumber_1.front()->transform().position().y;
  else if (LetterSlot* product = Slot(1))
    row = product->transform().position().y;
  // The product's copies are only switched off; they remain children of the holder until the next
  // exercise clears it.
  for (const Ref<FixedNumber>& n : FixedNumber_1)
    if (n) n->gameObject().SetActive(false);
  for (const Ref<FixedNumber>& n : FixedNumber_2) {
    Highlight({n.get()}, true);
    Glide(n, row);
  }
  // The copy starts on top of its dividend digit and glides straight down, which keeps it in that
  // digit's column.
  FixedNumber_3 = BringDown(NextDigit(), "FixedNumber_3");
  Glide(FixedNumber_3, row);
  ShowGroups({Step1Parent, Step2Parent, Step3Parent}, false);
  HighlightDivisor(true);
  HighlightDividend(false);
  Highlight({FixedNumber_3}, true);
}

void LongDivisionSteps::Step4Action() {
  FixedNumber_4 = ConvertWorkSlotstoFixednumber(4, "FixedNumber_4");
  Pulse({quotion_1}, false);
  Highlight({FixedNumber_3}, true);
  Highlight(FixedNumber_2, true);
  Highlight(FixedNumber_4, true);
  HighlightDivisor(false);
}

void LongDivisionSteps::Step5Action() {
  FixedNumber_6 = ConvertWorkSlotstoFixednumber(5, "FixedNumber_6");
  LetterSlot* remainder = Slot(5);
  // The conversion above has switched slot 5 off, but its transform still gives the height of the
  // row. Without the slot the digit glides to height 0.
  const float row = remainder ? remainder->transform().position().y : 0.0f;
  FixedNumber_5 = BringDown(LastDigit(), "FixedNumber_5");
  Highlight({FixedNumber_3}, false);
  Highlight(FixedNumber_2, false);
  Highlight(FixedNumber_4, false);
  Highlight(FixedNumber_6, true);
  Highlight({FixedNumber_5}, true);
  HighlightDivisor(true);
  Glide(FixedNumber_5, row);
}

void LongDivisionSteps::Inspect(Inspector& in) {
  DivideSteps::Inspect(in);
  Field(in, "quotion_2", quotion_2);
  Field(in, "quotion_1", quotion_1);
  Field(in, "quotion_0", quotion_0);
  Field(in, "Step1Parent", Step1Parent);
  Field(in, "Step2Parent", Step2Parent);
  Field(in, "Step3Parent", Step3Parent);
  Field(in, "Step4Parent", Step4Parent);
  Field(in, "Step5Parent", Step5Parent);
  Field(in, "FixedNumber_4", FixedNumber_4);
  Field(in, "FixedNumber_5", FixedNumber_5);
  Field(in, "FixedNumber_6", FixedNumber_6);
  Field(in, "FixedNumber_3", FixedNumber_3);
  Field(in, "FixedNumber_1", FixedNumber_1);
  Field(in, "FixedNumber_2", FixedNumber_2);
}

}  // namespace sprout
