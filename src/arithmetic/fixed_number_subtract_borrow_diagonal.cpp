/*
 * Lends by raising the next column's bottom digit instead of lowering a top digit, which leaves
 * the difference unchanged: 52 − 17 becomes 12 − 7 = 5 and 5 − 2 = 3, so 35.
 */
#include "arithmetic/fixed_number_subtract_borrow_diagonal.h"

namespace sprout {

void FixedNumberSubtractBorrowDiagonal::Lend() {
  if (BorrowDiag_NeighborDiag) BorrowDiag_NeighborDiag->Add1();
}

void FixedNumberSubtractBorrowDiagonal::Inspect(Inspector& in) {
  Field(in, "_collider", _collider);
  Field(in, "fixedNumber", fixedNumber);
  Field(in, "soundEffects", soundEffects);
  Field(in, "Slot", Slot);
  Field(in, "slotsManager", slotsManager);
  Field(in, "BorrowDiag_NeighborDiag", BorrowDiag_NeighborDiag);
  Field(in, "BorrowDiag_Neighbor", BorrowDiag_Neighbor);
  Field(in, "BorrowDiag_Bottom", BorrowDiag_Bottom);
  Field(in, "allowBorrow", allowBorrow);
  Field(in, "borrowed", borrowed);
}

}  // namespace sprout
