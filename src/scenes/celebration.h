// What every exercise scene has for a solved exercise: the effect player (cheering, the
// confirmation of a borrow), the fireworks over the whole board with their trail and crackle,
// the music lowered under the exercise, and the pulse of the next button that waits for a press.
#pragma once

#include "scenes/board_kit.h"

namespace sprout {

// Adds them to the scene being built; call after the next button is made.
void AddCelebration(BoardKit& kit);

}  // namespace sprout
