// The nine addition levels: sums of two small numbers with counting pictures, the missing
// addend, and written column addition up to four digits and three addends.
#pragma once

namespace sprout {

// Registers the scenes "Add_level1" … "Add_level7" (loaded with the "_a" suffix).
void RegisterAdditionScenes();

}  // namespace sprout
