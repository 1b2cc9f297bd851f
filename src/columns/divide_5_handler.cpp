/*
 * Steps through a division with two bring-downs, using the shared parts of LongDivisionSteps. Init
 * sets the answers known from the start, and Handle moves signs, pulses and highlights on as slots
 * 0 to 6 are answered. The answer for slot 5 is settled only when slot 4 is answered, and the
 * number copies made by one step are dimmed by later ones, so the order of slots matters.
 */
#include "columns/divide_5_handler.h"

#include <string>

#include "platform/log.h"

namespace sprout {

void Divide5Handler::Init() {
  BeginLongDivision();
  const int d = couple.number2, P = couple.number1 * d;
  // Value(0) and Value(3) are read here, so BeginLongDivision must already have set those quotient
  // digits. For 234 and 6, P is 1404: the first product is 2 * 6 = 12 and the remainder 14 - 12 =
  // 2.
  Expect(1, Value(0) * d);
  Expect(2, P / 100 - Value(1));
  Expect(4, Value(3) * d);
  Expect(5, Value(3) * d);  // a placeholder until the second product is answered
  DoubleBoxFor(1, Value(1));
  DoubleBoxFor(2, Value(2));
  ShowGroups({Step1Parent, Step2Parent, Step3Parent, Step4Parent, Step5Parent}, false);
  Pulse({Slot(0)}, false);
  // A second quotient digit left pulsing by an exercise that was left half done rests.
  Pulse({quotion_1}, false);
}

void Divide5Handler::Handle(int from, int to, DraggableLetter* l) {
  (void)to;
  (void)l;
  switch (from) {
    case 0:
      ShowGroups({Step1Parent, Step2Parent}, true);
      Pulse({Slot(0)}, true);
      HighlightDividend(false);
      HighlightDivisor(true);
      break;
    case 1:
      ShowGroups({Step3Parent}, true);
      Pulse({Slot(0)}, false);
      AfterStep([this] { Step1Action(); });
      break;
    case 2:
      AfterStep([this] { Step2Action(); });
      break;
    case 3:
      HighlightDividend(false);
      Highlight(FixedNumber_2, false);
      HighlightDivisor(true);
      Pulse({quotion_1}, true);
      Highlight({FixedNumber_3}, false);
      ShowGroups({Step4Parent}, true);
      break;
    case 4: {
      HighlightDivisor(false);
      Pulse({quotion_1}, false);
      ShowGroups({Step5Parent}, true);
      // The brought-down digit, or the dividend digit it copies before it has come down.
      const FixedNumber* down = FixedNumber_3 ? FixedNumber_3.get() : NextDigit();
      // Replaces the placeholder from Init before slot 5 takes an answer. In 1404 / 6 the
      // remainder 2 and the brought-down 0 make 20, and 20 - 18 leaves 2.
      Expect(5, (down ? down->number : 0) + 10 * Value(2) - Value(4));
      DoubleBoxFor(5, Value(5));
      AfterStep([this] { Step4Action(); });
      break;
    }
    case 5: {
      Highlight(FixedNumber_4, false);
      Highlight(FixedNumber_2, false);
      Highlight({FixedNumber_3}, false);
      // The units digit comes down at once, but lights up only in Step5Action, together with the
      // remainder copies made there.
      FixedNumber_5 = BringDown(dividend_0, "FixedNumber_5");
      if (LetterSlot* remainder = Slot(5))
        Glide(FixedNumber_5, remainder->transform().position().y);
      AfterStep([this] { Step5Action(); });
      break;
    }
    case 6:
      Highlight({FixedNumber_5}, false);
      Highlight(FixedNumber_6, false);
      HighlightDivisor(false);
      break;
    default:
      break;
  }
  Log::Info("Step " + std::to_string(from));
  // Runs for every `from`, also one without a case, and after the case has done its work.
  ShowSlot(from);
}

void Divide5Handler::Step1Action() {
  // The copies must exist before they can be lit below.
  FixedNumber_1 = ConvertWorkSlotstoFixednumber(1, "FixedNumber_1");
  HighlightDivisor(false);
  HighlightFirstPartial();
  Highlight(FixedNumber_1, true);
}

void Divide5Handler::Step4Action() {
  FixedNumber_4 = ConvertWorkSlotstoFixednumber(4, "FixedNumber_4");
  // Lights the whole subtraction: the product, and the remainder with the digit beside it that it
  // is taken from.
  Highlight(FixedNumber_4, true);
  Highlight(FixedNumber_2, true);
  Highlight({FixedNumber_3}, true);
}

void Divide5Handler::Step5Action() {
  FixedNumber_6 = ConvertWorkSlotstoFixednumber(5, "FixedNumber_6");
  // Lights the last number to divide and the divisor: in 1404 / 6, the remainder 2 and the digit 4
  // make 24, which gives the final digit 4.
  Highlight({FixedNumber_5}, true);
  Highlight(FixedNumber_6, true);
  HighlightDivisor(true);
}

void Divide5Handler::Inspect(Inspector& in) {
  Field(in, "divisor", divisor);
  Field(in, "dividend_3", dividend_3);
  Field(in, "dividend_2", dividend_2);
  Field(in, "dividend_1", dividend_1);
  Field(in, "dividend_0", dividend_0);
  LongDivisionSteps::Inspect(in);
}

}  // namespace sprout
