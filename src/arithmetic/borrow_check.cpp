/*
 * Works out tap, need and glow for one top digit without keeping state; a null pointer gives false
 * or does nothing.
 */
#include "arithmetic/borrow_check.h"

#include "board/utils.h"

namespace sprout {

bool BorrowTapped(const Collider2D* collider) {
  if (!Utils::InputDown() || !collider) return false;
  return collider->OverlapPoint(Utils::InputPosition().xy());
}

bool BorrowNeeded(const LetterSlotsManager* slots, int slot, const FixedNumber* top,
                  const FixedNumber* bottom) {
  if (!slots || !top || !bottom) return false;
  // With slot 1 and 3 over 7 this holds once current_index is 1, and ends when borrowing makes the
  // top 13.
  return slots->current_index >= slot && top->realNumber < bottom->realNumber;
}

void ShowBorrowGlow(FixedNumber* top, bool allowBorrow, bool borrowed) {
  if (!top) return;
  if (allowBorrow && !borrowed)
    top->Glow();
  else
    top->StopGlow();
}

}  // namespace sprout
