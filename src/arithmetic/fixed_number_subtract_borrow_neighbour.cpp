/*
 * Lends by lowering the top digits to the left, reaching past a zero when needed.
 */
#include "arithmetic/fixed_number_subtract_borrow_neighbour.h"

namespace sprout {

void FixedNumberSubtractBorrowNeighbour::Lend() {
  if (!BorrowDiag_Neighbor1) return;
  // Tests realNumber, not the digit shown, so a 1 that has already lent counts as 0.
  if (BorrowDiag_Neighbor1->realNumber <= 0) {
    // Nothing to lend next door: the digit beyond lends, the 0 passes nine on.
    if (BorrowDiag_Neighbor2) BorrowDiag_Neighbor2->Remove1();
    // In 503 − 7 the 5 becomes 4 and the 0 becomes 9; 13 − 7 = 6 completes 496.
    BorrowDiag_Neighbor1->Set9();
  } else {
    BorrowDiag_Neighbor1->Remove1();
  }
}

void FixedNumberSubtractBorrowNeighbour::Inspect(Inspector& in) {
  Field(in, "_collider", _collider);
  Field(in, "fixedNumber", fixedNumber);
  Field(in, "Slot", Slot);
  Field(in, "slotsManager", slotsManager);
  Field(in, "soundEffects", soundEffects);
  Field(in, "BorrowDiag_Neighbor1", BorrowDiag_Neighbor1);
  Field(in, "BorrowDiag_Neighbor2", BorrowDiag_Neighbor2);
  Field(in, "BorrowDiag_Bottom", BorrowDiag_Bottom);
  Field(in, "allowBorrow", allowBorrow);
  Field(in, "borrowed", borrowed);
}

}  // namespace sprout
