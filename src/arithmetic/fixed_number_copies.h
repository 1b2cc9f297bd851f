// Plain operand numbers in place of an answered slot: the written multiplication and division
// steps replace finished answer slots by numbers that the player no longer fills in.
#pragma once

#include <string>
#include <vector>

#include "arithmetic/fixed_number.h"
#include "board/letter_slot.h"
#include "platform/transform.h"

namespace sprout {

// Copies `templ` under `parent` once per box of `slot` that shows a digit of its NumberValue:
// the units at spr[0], and for a slot of exactly two boxes and a value above 9 the tens at
// spr[1]. Each copy is named `name` + "_0", scaled `scale` and initialised without pictures.
// Returns the copies, units first; none when the slot has no main box.
std::vector<FixedNumber*> InstantiateFixedNumber(LetterSlot& slot, FixedNumber& templ,
                                                 Transform* parent, std::string name, float scale);

}  // namespace sprout
