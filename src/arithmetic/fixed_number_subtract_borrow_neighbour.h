// Borrowing by decomposition on a top digit of a column subtraction.
//
// When the child reaches the column (the slot manager's current_index has reached Slot) and the
// top digit is smaller than the one below it, the top digit glows. A tap on it then takes one
// from the next top digit to the left (a red minus-one mark) and gives this digit ten (a red one
// in front of it). When that neighbour is 0 it becomes a red 9 and the digit two places to the
// left gives the one instead. Once per digit until the digit's next Initialize.
#pragma once

#include "arithmetic/borrow_helper.h"

namespace sprout {

class FixedNumberSubtractBorrowNeighbour : public BorrowHelper {
  SPROUT_COMPONENT(FixedNumberSubtractBorrowNeighbour)
 public:
  void Inspect(Inspector& in) override;

  Ref<FixedNumber> BorrowDiag_Neighbor1;  // the next top digit to the left, which lends
  Ref<FixedNumber> BorrowDiag_Neighbor2;  // two places to the left; lends when Neighbor1 is 0

 protected:
  bool HasLender() const override { return static_cast<bool>(BorrowDiag_Neighbor1); }
  void Lend() override;
};

}  // namespace sprout
