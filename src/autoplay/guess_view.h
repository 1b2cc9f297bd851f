// What the autoplayer reads from a guessing board, found by component type alone: the game,
// whether its item is solved, its choice slots that a press reaches, and which of them is right.
// It only reads; it never calls a game operation.
#pragma once

#include <optional>
#include <vector>

#include "platform/math.h"

namespace sprout {

class Engine;
class GuessGame;
class LetterSlot;

class GuessView {
 public:
  explicit GuessView(Engine& engine) : engine_(engine) {}

  // The scene's guessing game, or null.
  GuessGame* Game() const;
  // The current item is answered.
  bool Solved() const;
  // The shown choice slots, open (Idle or Error) and settled, where a press lands on them.
  std::vector<LetterSlot*> OpenChoices() const;
  // The open choice that answers the item, or null (none open yet, or already solved).
  LetterSlot* Right() const;
  // A point inside the view where `slot`'s collider is the topmost one, or none.
  std::optional<Vec3> PressPoint(const LetterSlot& slot) const;

 private:
  Engine& engine_;
};

}  // namespace sprout
