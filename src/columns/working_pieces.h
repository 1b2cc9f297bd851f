// Small moves the written multiplications make on their working: pieces shown and hidden, a
// piece put at an authored place, the board's operand numbers in their index order.
#pragma once

#include <vector>

#include "arithmetic/fixed_number.h"
#include "platform/game_object.h"
#include "platform/transform.h"

namespace sprout::working {

// Shows or hides the piece `t` (nothing without one).
void Show(const Ref<Transform>& t, bool on);
// Puts `t` where `place` stands (nothing without either).
void MoveTo(const Ref<Transform>& t, const Ref<Transform>& place);
// Every FixedNumber below `board`, inactive ones too, sorted by index (stable).
std::vector<Ref<FixedNumber>> NumbersByIndex(GameObject& board);

}  // namespace sprout::working
