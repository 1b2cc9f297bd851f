// The frame every arithmetic exercise scene shares: the board kit (camera, backdrop, digits,
// slot looks), the exercise controller of one level, the slot manager, the number rail, the
// next / previous / home buttons, the cheering and the fireworks.
//
// A level's scene builder adds its operand numbers under `game` (sorted by their `index`) and
// its answer slots under `slots` (numbered 0, 1, 2, ... in answering order).
#pragma once

#include "arithmetic/number_game_type.h"
#include "scenes/board_kit.h"

namespace sprout {

class LetterGameManager;
class LetterSlotsManager;
class SingleDouble;

struct LevelFrame {
  LetterGameManager* game = nullptr;    // on "Game"; operands go below it
  LetterSlotsManager* slots = nullptr;  // on "Board"; slots go below it
  DraggableLettersSlider* rail = nullptr;
  SingleDouble* layouts = nullptr;  // on "Game", for levels that switch layouts
};

// The home, previous and next buttons in the top corners of whatever the camera sees.
void AddNavigationButtons(BoardKit& kit);

// Builds the frame of a level; `rail` false leaves the rail out (boards with their own tiles).
LevelFrame BuildLevelFrame(BoardKit& kit, NumberGameType type, bool rail = true);

}  // namespace sprout
