// Borrowing by equal additions on a top digit of a column subtraction.
//
// When the child reaches the column (the slot manager's current_index has reached Slot) and the
// top digit is smaller than the one below it, the top digit glows. A tap on it then adds ten to
// it (a red one in front of it) and one to the bottom digit of the next column to the left (a
// red plus-one mark, whose realNumber grows by one), so that column asks for its own borrow
// when it needs one. Once per digit until the digit's next Initialize.
#pragma once

#include "arithmetic/borrow_helper.h"

namespace sprout {

class FixedNumberSubtractBorrowDiagonal : public BorrowHelper {
  SPROUT_COMPONENT(FixedNumberSubtractBorrowDiagonal)
 public:
  void Inspect(Inspector& in) override;

  Ref<FixedNumber> BorrowDiag_NeighborDiag;  // gets the plus-one: the next column's bottom digit
  Ref<FixedNumber> BorrowDiag_Neighbor;      // not used by this style

 protected:
  bool HasLender() const override { return static_cast<bool>(BorrowDiag_NeighborDiag); }
  void Lend() override;
};

}  // namespace sprout
