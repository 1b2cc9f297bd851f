// The subtraction levels on the exercise board.
//
// Sub_level1 and Sub_level2 read as one line, "A − B = [ ]". Sub_level3 to Sub_level6 are written
// column subtraction of two, three and four digits: every digit is its own operand number (the
// top row's units first, then the bottom row's; see board_roles.h), the minus sign stands left of
// the bottom row, a rule runs under it and the answer slots stand under their columns, units on the
// right. Every top digit carries both borrowing helpers, linked to its column's bottom digit and
// its neighbours to the left; the stored subtraction style enables one of them.
#pragma once

namespace sprout {

class Engine;
struct LevelRow;

// "A − B = [ ]" for a Difference row of the level table.
void BuildDifferenceLine(Engine& engine, const LevelRow& level);
// Written subtraction with borrowing for a ColumnDifference row.
void BuildColumnDifference(Engine& engine, const LevelRow& level);

}  // namespace sprout
