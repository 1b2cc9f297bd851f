// The arithmetic levels, one per exercise scene; each selects its generator in LetterGameManager.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/inspect.h"

namespace sprout {

// The values run from 0 to 34 without a gap, and each one is also the position of its name in the
// table below. A level put in the middle would renumber those after it, changing the meaning of
// any number already saved; one added at the end leaves them alone.
enum class NumberGameType : std::int32_t {
  Add_level1 = 0,
  Add_level1b = 1,
  Add_level2 = 2,
  Add_level2b = 3,
  Add_level3 = 4,
  Add_level4 = 5,
  Add_level5 = 6,
  Add_level6 = 7,
  Add_level7 = 8,
  Comp_level1 = 9,
  Comp_level2 = 10,
  Comp_level3 = 11,
  Comp_level4 = 12,
  Comp_level5 = 13,
  Sub_level1 = 14,
  Sub_level2 = 15,
  Sub_level3 = 16,
  Sub_level4 = 17,
  Sub_level5 = 18,
  Sub_level6 = 19,
  Mult_Level1 = 20,
  Mult_Level2 = 21,
  Mult_Level3 = 22,
  Mult_Level4 = 23,
  Mult_Level5 = 24,
  Mult_Level6 = 25,
  Mult_Level7 = 26,
  Mult_Level8 = 27,  // a scene of this level shows no exercise
  Div_Level1 = 28,
  Div_Level2 = 29,
  Div_Level3 = 30,
  Div_Level4 = 31,
  Div_Level5 = 32,
  Div_Level6 = 33,
  Div_Level7 = 34,
};

template <>
struct EnumNames<NumberGameType> {
  // Keep this in enumerator order, one entry per value: Sub_level1 is 14 and its text sits at
  // index 14. The spelling follows the enumerators exactly, including the mix of "level" and
  // "Level".
  static constexpr std::string_view names[] = {
      "Add_level1",  "Add_level1b", "Add_level2",  "Add_level2b", "Add_level3",  "Add_level4",
      "Add_level5",  "Add_level6",  "Add_level7",  "Comp_level1", "Comp_level2", "Comp_level3",
      "Comp_level4", "Comp_level5", "Sub_level1",  "Sub_level2",  "Sub_level3",  "Sub_level4",
      "Sub_level5",  "Sub_level6",  "Mult_Level1", "Mult_Level2", "Mult_Level3", "Mult_Level4",
      "Mult_Level5", "Mult_Level6", "Mult_Level7", "Mult_Level8", "Div_Level1",  "Div_Level2",
      "Div_Level3",  "Div_Level4",  "Div_Level5",  "Div_Level6",  "Div_Level7"};
};

}  // namespace sprout
