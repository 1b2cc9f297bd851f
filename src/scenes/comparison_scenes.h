// The comparison levels: two terms on one line with the open answer slot between them, and
// three relation tiles ("<", "=", ">") in the bottom band that the child drags into the slot.
// Levels 1 and 2 compare two numbers, levels 3 and 4 a number with a sum (the number first),
// level 5 two numbers up to 99; levels 1 and 3 count each term with pictures under it.
//
// The three tiles lie still under their own tile owner (no rail): a finger that moves on a tile
// pulls a copy of it. Each tile carries its relation code as NumberValue (0 equal, 1 the first
// term is smaller, 2 it is larger) and its sign as the sprite of its first child, which the
// controller writes into the answered slot.
#pragma once

namespace sprout {

class Engine;
struct LevelRow;

// The board of a Comparison or ComparisonWithSum row of the level table.
void BuildComparison(Engine& engine, const LevelRow& level);

}  // namespace sprout
