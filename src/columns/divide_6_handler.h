// Long division of a four-digit dividend by a two-digit divisor (11 to 25): the first partial
// dividend is the first two digits, and its product always has two digits.
#pragma once

#include "columns/divide_long_steps.h"

namespace sprout {

class Divide6Handler : public LongDivisionSteps {
  SPROUT_COMPONENT(Divide6Handler)
 public:
  void Inspect(Inspector& in) override;

  Ref<FixedNumber> divisor_0, divisor_1;  // units and tens of the divisor
  Ref<FixedNumber> dividend_3, dividend_2, dividend_1, dividend_0;

 protected:
  std::vector<FixedNumber*> DivisorDigits() const override { return {divisor_1, divisor_0}; }
  std::vector<FixedNumber*> DividendDigits() const override {
    return {dividend_3, dividend_2, dividend_1, dividend_0};
  }
  int FirstPartialDigits() const override { return 2; }
};

}  // namespace sprout
