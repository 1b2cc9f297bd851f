// What the three guessing games share: a prompt, a row of choice slots to press, the mascot's
// faces, the celebration of the right choice and the automatic advance five seconds later.
//
// A game builds its items when it starts, its prompt and choices in GenerateCurrent; every new
// item cancels the game's own pending sequences (the advance, a delayed spoken word). Like
// INextPrevious it declares no SPROUT_COMPONENT; each game declares its own.
#pragma once

#include <memory>
#include <vector>

#include "board/letter_slot.h"
#include "mascot/pen_animator.h"
#include "platform/event.h"
#include "shell/next_previous.h"

namespace sprout {

class FireWorks;
class SoundEffects;
class WordGuessLetterSlotManager;

class GuessGame : public INextPrevious {
 public:
  void GoNext() override;
  void GoPrevious() override;
  // Resets the face, the sequences, the sounds and the fireworks, and builds the current item.
  void GenerateGame();
  // A wrong press shows the error look and the sorry face; the right one completes the item;
  // before the first item is dealt and once it is solved every press is ignored.
  void WordGuessLetterSlotManager_OnPressLetterSlot(LetterSlot* letterSlot);
  // Cheering, the game's own display, fireworks, and the next item after 5 s.
  void OnGameComplete();
  // Whether pressing `slot` answers the current item.
  virtual bool IsRight(const LetterSlot& slot) const = 0;

  void Inspect(Inspector& in) override;

  Ref<WordGuessLetterSlotManager> wordGuessLetterSlotManager;
  Ref<SoundEffects> soundEffects;
  Ref<PenAnimator> penAnimator;
  Ref<FireWorks> fireWorks;
  bool GameFinished = false;
  Event<> Completed;  // raised once the item is solved and celebrated

 protected:
  GuessGame() = default;
  GuessGame(const GuessGame&) = default;

  void OnDisable() override;
  virtual int ItemCount() const = 0;
  virtual int& ItemIndex() = 0;
  // Clears what the last item showed (before the common reset).
  virtual void ClearShown() {}
  // Shows the prompt and opens the choices of the item at ItemIndex (in range).
  virtual void GenerateCurrent() = 0;
  // The error look comes before the sorry face (else after it).
  virtual bool ErrorLookFirst() const { return false; }
  // What the game shows once the item is solved.
  virtual void ShowSolved() {}
  // A wrong press of the current item, after its error look and face.
  virtual void WrongPress() {}

  // The mascot, the effect player and the fireworks.
  void FindCelebration();
  // The choice slot manager below, subscribed to.
  void FindChoices();
  // Two frames, then the first item.
  Sequence FirstItem();
  void Face(PenFaceType face);
  // `right` first, then up to `slots` - 1 of `others` (shuffled), all shuffled.
  template <class T>
  static std::vector<T> Choices(T right, std::vector<T> others, int slots);

 private:
  Sequence Advance();
  Connection pressed_;
  bool dealt_ = false;  // an item is on the board (the choices hold its values)
};

}  // namespace sprout

#include "board/utils.h"

namespace sprout {

template <class T>
std::vector<T> GuessGame::Choices(T right, std::vector<T> others, int slots) {
  std::vector<T> choices{std::move(right)};
  Utils::Shuffle(others);
  for (int i = 0; i + 1 < slots && i < static_cast<int>(others.size()); ++i)
    choices.push_back(others[static_cast<std::size_t>(i)]);
  Utils::Shuffle(choices);
  return choices;
}

}  // namespace sprout
