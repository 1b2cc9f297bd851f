// The subtraction levels on the exercise board.
//
// Sub_level1 and Sub_level2 read as one line, "A − B = [ ]". Sub_level3 to Sub_level6 are written
// column subtraction of two, three and four digits: every digit is its own operand number (the
// top row's units first, then the bottom row's), the minus sign stands left of the bottom row,
// a rule runs under it and the answer slots stand under their columns, units on the right.
// Every top digit carries both borrowing helpers, linked to its column's bottom digit and its
// neighbours to the left; the stored subtraction style enables one of them.
#pragma once

#include "arithmetic/number_game_type.h"

namespace sprout {

class Engine;

// Builds the scene of one subtraction level (Sub_level1 … Sub_level6).
void BuildSubtractionScene(Engine& engine, NumberGameType type);

// Registers the six subtraction scenes under their level names.
void RegisterSubtractionScenes();

}  // namespace sprout
