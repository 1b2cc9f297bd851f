// Laying out one line of an exercise ("3 + 4 = [ ]", "b [ ] a + c") with even spacing: the
// numbers and slots keep their distance, and every sign stands midway between the ink of its
// neighbours.
#pragma once

#include <span>
#include <vector>

namespace sprout {

struct LineItem {
  float ink = 0;      // drawn width, world units
  bool sign = false;  // a sign: placed between its neighbours, never first or last
  float room = 0;     // width the item needs below the line (counting pictures), 0 for none
};

// The centres of `items`, left to right, the whole line centred on x = 0: neighbours keep at
// least `gap` between their inks, two items with room keep `roomGap` between their rooms, and
// the signs between two items share the space between those items' inks evenly.
std::vector<float> LayLine(std::span<const LineItem> items, float gap, float roomGap);

}  // namespace sprout
