// A double-width answer slot: a LetterSlot whose second box holds the tens digit. It behaves
// exactly like LetterSlot; scenes use the type to mark the wide layout.
#pragma once

#include "board/letter_slot.h"

namespace sprout {

class LetterSlotDouble : public LetterSlot {
  SPROUT_COMPONENT(LetterSlotDouble)
};

}  // namespace sprout
