// The per-frame check both borrowing helpers of a top digit share: whether the child tapped the
// digit, whether its column needs a borrow now, and the glow that invites the tap.
#pragma once

#include "arithmetic/fixed_number.h"
#include "board/letter_slots_manager.h"
#include "platform/physics2d.h"

namespace sprout {

// True when touch 0 began this frame at a world point inside `collider` (false without one).
bool BorrowTapped(const Collider2D* collider);
// True when the board has reached the column's answer slot (current_index >= slot) and the
// top digit's value after borrowing is smaller than the bottom digit's.
bool BorrowNeeded(const LetterSlotsManager* slots, int slot, const FixedNumber* top,
                  const FixedNumber* bottom);
// Keeps `top` glowing while a borrow is allowed and not yet done; stops the glow otherwise.
void ShowBorrowGlow(FixedNumber* top, bool allowBorrow, bool borrowed);

}  // namespace sprout
