// Written column addition on the exercise board: every digit of every addend is its own operand
// number, the answer slots stand under their columns (units on the right), carry boxes sit above
// the next column, and the last slot may grow a second box for a two-digit column result.
//
// The answer row stands high above the rail, so that a straight pull from the tiles near a slot
// rises steeply enough to carry them (see column_geometry.h).
#pragma once

namespace sprout {

class Engine;
struct LevelRow;

// The board of a ColumnSum row of the level table.
void BuildColumnSum(Engine& engine, const LevelRow& level);

}  // namespace sprout
