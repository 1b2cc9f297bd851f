// Long division of a four-digit dividend by a one-digit divisor: the slots, bring-downs and
// copies of the other long divisions, with most expected values written at Init, the last
// bring-down started at the answer itself, and every step written to the log ("Step 3").
#pragma once

#include "columns/divide_long_steps.h"

namespace sprout {

class Divide5Handler : public LongDivisionSteps {
  SPROUT_COMPONENT(Divide5Handler)
 public:
  void Init() override;
  void Handle(int from, int to, DraggableLetter* l) override;

  void Inspect(Inspector& in) override;

  Ref<FixedNumber> divisor;
  Ref<FixedNumber> dividend_3, dividend_2, dividend_1, dividend_0;

 protected:
  std::vector<FixedNumber*> DivisorDigits() const override { return {divisor}; }
  std::vector<FixedNumber*> DividendDigits() const override {
    return {dividend_3, dividend_2, dividend_1, dividend_0};
  }
  int FirstPartialDigits() const override { return 2; }

 private:
  void Step1Action();
  void Step4Action();
  void Step5Action();
};

}  // namespace sprout
