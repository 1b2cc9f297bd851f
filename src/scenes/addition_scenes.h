// The addition boards on one line: sums of two small numbers with counting pictures, and the
// missing addend. (Written column addition is in addition_columns.h.)
#pragma once

namespace sprout {

class Engine;
struct LevelRow;

// "A + B = [ ]" or "A + [ ] = S" for a Sum or MissingAddend row of the level table.
void BuildAdditionLine(Engine& engine, const LevelRow& level);

}  // namespace sprout
