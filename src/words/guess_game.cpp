/*
 * Runs one round of a guessing game and moves between rounds. FirstItem, GoNext and GoPrevious all
 * end in GenerateGame, which clears the board, brings the index into range and has the derived
 * game build the item. Presses arrive through the subscription made in FindChoices; IsRight judges
 * them, and a right one starts the celebration and the timed Advance, which leads back to GoNext.
 * GameFinished and dealt_ decide whether a press counts.
 */
#include "words/guess_game.h"

#include "platform/engine.h"
#include "shell/progress.h"
#include "sound/fire_works.h"
#include "sound/sound_effects.h"
#include "words/word_guess_letter_slot_manager.h"

namespace sprout {

void GuessGame::FindCelebration() {
  penAnimator = engine().FindObjectOfType<PenAnimator>();
  soundEffects = engine().FindObjectOfType<SoundEffects>();
  fireWorks = engine().FindObjectOfType<FireWorks>();
}

void GuessGame::FindChoices() {
  wordGuessLetterSlotManager = GetComponentInChildren<WordGuessLetterSlotManager>();
  if (wordGuessLetterSlotManager)
    pressed_ = wordGuessLetterSlotManager->OnPressLetterSlot.Subscribe(
        [this](LetterSlot* s) { WordGuessLetterSlotManager_OnPressLetterSlot(s); });
}

void GuessGame::OnDisable() {
  pressed_.Disconnect();
}

Sequence GuessGame::FirstItem() {
  co_await NextFrame();
  co_await NextFrame();
  GenerateGame();
}

void GuessGame::Face(PenFaceType face) {
  if (penAnimator) penAnimator->PlayFace(face);
}

void GuessGame::GenerateGame() {
  ClearShown();
  Face(PenFaceType::Idle);
  // Cancels a pending Advance, so moving on by hand during the five seconds does not skip a second
  // item later.
  StopAllSequences();
  if (fireWorks) fireWorks->Stop(true);
  if (soundEffects) soundEffects->Stop();
  GameFinished = false;
  const int count = ItemCount();
  if (count == 0) return;
  int& index = ItemIndex();
  if (index >= count || index < 0) index = 0;
  GenerateCurrent();
  dealt_ = true;
}

void GuessGame::WordGuessLetterSlotManager_OnPressLetterSlot(LetterSlot* letterSlot) {
  if (!dealt_ || GameFinished || !letterSlot || ItemCount() == 0) return;
  if (IsRight(*letterSlot)) {
    Face(PenFaceType::Good);
    // Set before the celebration starts, so a further press during it is ignored.
    GameFinished = true;
    OnGameComplete();
    Completed.Raise();
    letterSlot->PopToCorect();
    return;
  }
  if (ErrorLookFirst()) letterSlot->PopToError();
  Face(PenFaceType::Bad);
  if (!ErrorLookFirst()) letterSlot->PopToError();
  WrongPress();
}

void GuessGame::OnGameComplete() {
  ProgressCounter::Record(*this);
  if (soundEffects) soundEffects->PlayOnce(soundEffects->CompleteCheering, 1, 0.1f);
  ShowSolved();
  if (fireWorks) fireWorks->Play(10);
  StartSequence(Advance());
}

Sequence GuessGame::Advance() {
  co_await WaitSeconds(5);
  GoNext();
}

void GuessGame::GoNext() {
  const int count = ItemCount();
  int& index = ItemIndex();
  if (++index >= count) index = 0;
  GenerateGame();
}

void GuessGame::GoPrevious() {
  const int count = ItemCount();
  int& index = ItemIndex();
  // With 5 items, index 0 becomes -1 and wraps to 4; with no items it stays at 0.
  if (--index < 0) index = count > 0 ? count - 1 : 0;
  GenerateGame();
}

void GuessGame::Inspect(Inspector& in) {
  Field(in, "wordGuessLetterSlotManager", wordGuessLetterSlotManager);
  Field(in, "soundEffects", soundEffects);
  Field(in, "penAnimator", penAnimator);
  Field(in, "fireWorks", fireWorks);
  Field(in, "GameFinished", GameFinished);
}

}  // namespace sprout
