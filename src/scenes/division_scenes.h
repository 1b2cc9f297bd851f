// The division levels on the exercise board.
//
// Div_Level1 to Div_Level3 read as one line, "A ÷ B = [ ]". Div_Level4 to Div_Level7 are written
// divisions walked through by the board's step handler, in two layouts that place the same
// pieces differently:
// - the United States layout: the divisor left of the division bracket, the dividend under the
//   bracket's bar, the quotient digits above the dividend's columns, each product and remainder
//   under the columns it belongs to;
// - the French layout: the dividend at the top left, the divisor at the top right inside a
//   right-angle bracket, the quotient under the divisor, the subtractions under the dividend.
#pragma once

namespace sprout {

class Engine;
struct LevelRow;

// "A ÷ B = [ ]" for a Quotient row of the level table.
void BuildQuotientLine(Engine& engine, const LevelRow& level);
// A written division (ShortDivision or LongDivision row) in the United States or French layout.
void BuildWrittenDivision(Engine& engine, const LevelRow& level, bool french);

}  // namespace sprout
