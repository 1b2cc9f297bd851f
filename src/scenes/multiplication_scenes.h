// The multiplication boards: a times table or a missing factor on one line, two digits times
// one digit in columns, and written long multiplication by a two-digit multiplier (the
// multiplicand over the multiplier, right-aligned, the × sign and rule, the two rows of partial
// products, the plus sign and second rule, the result row).
#pragma once

namespace sprout {

class Engine;
struct LevelRow;

// "A × B = [ ]" or "A × [ ] = P" for a Product or MissingFactor row of the level table.
void BuildProductLine(Engine& engine, const LevelRow& level);
// Two digits times one digit with a carry into the tens (a ColumnProduct row).
void BuildColumnProduct(Engine& engine, const LevelRow& level);
// Written long multiplication (a LongProduct row: two or three digits times two digits).
void BuildLongProduct(Engine& engine, const LevelRow& level);

}  // namespace sprout
