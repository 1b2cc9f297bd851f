// Written column addition on the exercise board: every digit of every addend is its own operand
// number, the answer slots stand under their columns (units on the right), carry boxes sit above
// the next column, and the last slot may grow a second box for a two-digit column result.
//
// Operand index = addend × columns + column (column 0 = units), so the top addend's units come
// first; slot k answers column k.
#pragma once

#include "scenes/level_frame.h"

namespace sprout {

struct ColumnBoard {
  int columns = 2;           // digits per addend
  int addends = 2;           // rows of operands, the "+" beside the last one
  bool carries = true;       // a carry box above the next column for every slot but the last
  bool lastDouble = false;   // the last slot has a tens box; the frame's SingleDouble switches
                             // the sign and the rule between the single and the double layout
  float digitScale = 0.75f;  // operand digits (0.55 world units tall at 1)
  float rowPitch = 0.52f;    // from one addend's line to the next
  float slotY = -0.66f;      // the line of the answer slots
};

// Adds the operands, sign, rule, slots and carry boxes of `board` to the frame `f`.
void BuildColumnBoard(BoardKit& kit, const LevelFrame& f, const ColumnBoard& board);

}  // namespace sprout
