// Written division of a three-digit dividend by a one-digit divisor with a two-digit quotient:
// divide the first two digits, multiply back, subtract, bring the last digit down beside the
// remainder, divide again. Slots: 0 first quotient digit, 1 product, 2 remainder, 3 second
// quotient digit. The couple holds the quotient (number1, 10 to 99) and the divisor (number2).
#pragma once

#include <vector>

#include "columns/divide_steps.h"

namespace sprout {

class Divide4Handler : public DivideSteps {
  SPROUT_COMPONENT(Divide4Handler)
 public:
  // Writes the divisor and the dividend's digits and the four expected values.
  void Init() override;
  // Shows the answer of slot `from` and runs its step.
  void Handle(int from, int to, DraggableLetter* l) override;

  void Inspect(Inspector& in) override;

  Ref<Transform> minusSign;  // shown at the first answer, never hidden again
  Ref<FixedNumber> divisor;
  Ref<FixedNumber> dividend_2, dividend_1, dividend_0;  // hundreds, tens, units
  Ref<LetterSlot> quotion_1, quotion_0;                 // slots 0 and 3
  std::vector<Ref<FixedNumber>> FixedNumber_1;          // copies of the product
  Ref<Transform> Step1Parent, Step2Parent;              // signs and rules of the two stages
  Ref<FixedNumber> FixedNumber_3;                       // the brought-down units digit
  std::vector<Ref<FixedNumber>> FixedNumber_2;          // copies of the remainder

 protected:
  float CopyScale() const override;

 private:
  void Step1Action();
  void Step2Action();
};

}  // namespace sprout
