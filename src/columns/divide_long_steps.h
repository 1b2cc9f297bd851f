// Written long division with a three-digit quotient and no final remainder, one answer slot at a
// time. Slots in answering order: 0 first quotient digit, 1 first product, 2 first remainder,
// 3 second quotient digit, 4 second product, 5 second remainder, 6 last quotient digit.
//
// After the first remainder the product vanishes, the remainder climbs into the product's row
// and the next dividend digit comes down beside it; after the second remainder the last digit
// comes down into that remainder's row. The handlers of each level say which digits the divisor
// and the dividend have and how many dividend digits the first partial dividend takes.
#pragma once

#include <vector>

#include "columns/divide_steps.h"

namespace sprout {

class LongDivisionSteps : public DivideSteps {
 public:
  // Writes the divisor's and the dividend's digits and the three quotient digits.
  void Init() override;
  // Shows the answer of slot `from` and runs its step.
  void Handle(int from, int to, DraggableLetter* l) override;

  void Inspect(Inspector& in) override;

  Ref<LetterSlot> quotion_2, quotion_1, quotion_0;  // slots 0, 3 and 6
  Ref<Transform> Step1Parent, Step2Parent, Step3Parent, Step4Parent, Step5Parent;
  std::vector<Ref<FixedNumber>> FixedNumber_4;  // copies of the second product
  Ref<FixedNumber> FixedNumber_5;               // the brought-down last digit
  std::vector<Ref<FixedNumber>> FixedNumber_6;  // copies of the second remainder
  Ref<FixedNumber> FixedNumber_3;               // the digit brought down after the first remainder
  std::vector<Ref<FixedNumber>> FixedNumber_1;  // copies of the first product
  std::vector<Ref<FixedNumber>> FixedNumber_2;  // copies of the first remainder

 protected:
  LongDivisionSteps() = default;
  LongDivisionSteps(const LongDivisionSteps&) = default;

  float CopyScale() const override;

  // The divisor's digits and the dividend's, highest place first (absent ones null).
  virtual std::vector<FixedNumber*> DivisorDigits() const = 0;
  virtual std::vector<FixedNumber*> DividendDigits() const = 0;
  // How many leading dividend digits make the first partial dividend.
  virtual int FirstPartialDigits() const = 0;

  // The divisor and dividend digits of quotient `q` and divisor `d`, drawn afresh.
  void WriteOperands(int q, int d);
  // The divisor's value as its digits show it.
  int Divisor() const;
  // The first partial dividend; the digit brought down after the first remainder; the last.
  int FirstPartial() const;
  FixedNumber* NextDigit() const;
  FixedNumber* LastDigit() const;
  // Pulses (true) or rests every divisor digit, or every dividend digit.
  void HighlightDivisor(bool on) const;
  void HighlightDividend(bool on) const;
  // The first partial dividend pulses and the other dividend digits rest.
  void HighlightFirstPartial() const;
  // Stops the last exercise's steps and forgets its copies, draws the operands of this one
  // (the divisor and the first partial dividend pulsing) and writes the quotient digits.
  void BeginLongDivision();

  // The first remainder becomes plain numbers and climbs into the first product's row, which
  // vanishes; the next dividend digit glides down beside it.
  void Step2Action();

 private:
  void ForgetCopies();
  void Step1Action();
  void Step4Action();
  void Step5Action();
};

}  // namespace sprout
