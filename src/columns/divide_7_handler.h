// Long division of a three-digit dividend by a one-digit divisor whose first digit is never
// smaller than the divisor: the first partial dividend is that one digit.
#pragma once

#include "columns/divide_long_steps.h"

namespace sprout {

class Divide7Handler : public LongDivisionSteps {
  SPROUT_COMPONENT(Divide7Handler)
 public:
  void Inspect(Inspector& in) override;

  Ref<FixedNumber> divisor;
  Ref<FixedNumber> dividend_2, dividend_1, dividend_0;

 protected:
  std::vector<FixedNumber*> DivisorDigits() const override { return {divisor}; }
  std::vector<FixedNumber*> DividendDigits() const override {
    return {dividend_2, dividend_1, dividend_0};
  }
  int FirstPartialDigits() const override { return 1; }
};

}  // namespace sprout
