// The one table of arithmetic levels. Every NumberGameType has a row: its family, its generator,
// how a right answer is written into its slot, the shape of its board, the rail's range and a
// small example for the menu. The exercise controller, the scene registration and the menu all
// read this table; a new level is a row, its generator and (for a new kind of board) its scene.
#pragma once

#include <optional>
#include <span>

#include "arithmetic/board_roles.h"
#include "arithmetic/number_game_type.h"

namespace sprout {

class LetterGameManager;

enum class LevelFamily : int { Addition, Comparison, Subtraction, Multiplication, Division };

// What the controller does with the slot that was just answered.
enum class AnswerWrite : int {
  Digits,       // the slot shows its value as one or two digits
  Split,        // units in the slot, tens to the double box or gliding to the carry box
  Picture,      // the slot shows the dropped tile's picture
  StepHandler,  // the scene's step handler writes the answer and runs its steps
  Nothing,
};

struct RailRange {
  int start = 0;
  int end = 9;
};

struct LevelRow {
  NumberGameType type;
  LevelFamily family;
  void (LetterGameManager::*generate)() = nullptr;  // null: the level shows no exercise yet
  AnswerWrite answer = AnswerWrite::Digits;
  // After the units answer, the operands of a two-column sum are drawn again (their pictures
  // moved to the tens row).
  bool redrawAfterUnits = false;
  BoardShape board;
  std::optional<RailRange> rail;  // none: the generator leaves the rail's range as it is
  const char* label = "";         // a small example the menu shows ("3+4")

  // Whether the level can be played: it has a generator and a board.
  bool Playable() const { return generate != nullptr && board.kind != BoardKind::None; }
};

// Every level, in NumberGameType order (row i is the level of value i).
std::span<const LevelRow> LevelCatalogue();
// The row of `type` (every value has one).
const LevelRow& LevelOf(NumberGameType type);

}  // namespace sprout
