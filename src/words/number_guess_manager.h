// Number guessing: the child counts a group of pictures (none for 0) and presses the number
// among other numbers from 0 to 10.
#pragma once

#include <vector>

#include "board/digits.h"
#include "words/guess_game.h"
#include "words/number_sprite_generator.h"
#include "words/sprites_list.h"

namespace sprout {

class NumberGuessManager : public GuessGame {
  SPROUT_COMPONENT(NumberGuessManager)
 public:
  bool IsRight(const LetterSlot& slot) const override { return slot.NumberValue == number; }

  void Inspect(Inspector& in) override;

  Ref<Transform> spiteParentTransform;       // where the counting pictures are built
  std::vector<Ref<LetterSlot>> letterSlots;  // the choice slots, by Index
  Ref<SpritesList> spritesList;
  Ref<Digits> digits;
  Ref<NumberSpriteGenerator> numberSpriteGenerator;
  std::vector<int> numbers;  // the play order
  int number = 0;            // the current number
  int gameIndex = 0;

 protected:
  void Start() override;
  int ItemCount() const override { return static_cast<int>(numbers.size()); }
  int& ItemIndex() override { return gameIndex; }
  void GenerateCurrent() override;
};

}  // namespace sprout
