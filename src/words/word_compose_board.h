// What the two word composition controllers share: the board they spell on (slot manager,
// tile owner, every slot), the picture, the optional sound players and fireworks, the animated
// completion display and its timed sequence, the cyclic walk through the words, and what
// happens after each right letter and on completion.
//
// Like INextPrevious it declares no SPROUT_COMPONENT; each controller declares its own.
#pragma once

#include <vector>

#include "board/letter_slot.h"
#include "platform/event.h"
#include "platform/sequence.h"
#include "platform/sprite_renderer.h"
#include "shell/next_previous.h"

namespace sprout {

class DraggableLetter;
class DraggableLettersManager;
class FireWorks;
class LetterSlotsManager;
class PlaySound;
class SoundEffects;
class WordComposeAnimWord;

class WordComposeBoard : public INextPrevious {
 public:
  void GoNext() override;
  void GoPrevious() override;
  // Stops the completion (animation, display, fireworks) and builds the current word.
  void GenerateGame();
  // After 0.5 s the display celebrates the word for 6 s.
  void AnimateSlots();
  // A right letter: its slot shows the tile's picture; the last one completes the word.
  void LetterSlotsManager_OnActivateNextSlot(int from, int to, DraggableLetter* draggableLetter);
  bool Animating() const { return IsRunning(animation_.handle); }

  void Inspect(Inspector& in) override;

  Ref<WordComposeAnimWord> wordComposeAnimWord;
  Ref<SpriteRenderer> WordComposeImage;  // the current word's picture
  Ref<LetterSlotsManager> letterSlotsManager;
  Vec3 letterSlotsManagerOriginalLocalPosition;
  Ref<DraggableLettersManager> draggableLettersManager;
  Color LetterColor = Color::White();  // of the letters on tiles
  float SlotWidth = 0.7f;
  Ref<SoundEffects> soundEffects;
  Ref<FireWorks> fireWorks;
  Ref<PlaySound> playSound;
  std::vector<Ref<LetterSlot>> all_letterSlots;  // inactive ones too, by Index
  int gameIndex = 0;
  bool CheckSmilarSpritesLetter = false;

 protected:
  WordComposeBoard() = default;
  WordComposeBoard(const WordComposeBoard&) = default;

  void OnDestroy() override;
  // Words in play, and the letters of the current one.
  virtual int WordCount() const = 0;
  virtual int CurrentLength() const = 0;
  // Builds the word at gameIndex (in range).
  virtual void GenerateCurrent() = 0;
  // Puts the completed word on the display and plays it.
  virtual void ShowCompletion() = 0;

  // Collaborators found in the scene: the clip player (initialised) and the effect player.
  void FindPlayers();
  // The display (initialised) and the fireworks (stopped and cleared).
  void FindDisplayAndFireworks();
  // The slot manager below (initialised, its place kept), every slot, the tile owner, and the
  // subscription; then the first word a frame later.
  void FindBoardAndStart();
  // The player's clips become `clip`, spoken 0.3 s from now.
  void SpeakSoon(std::shared_ptr<AudioClip> clip);
  // The display's entrance; at most one at a time.
  Sequence Animate();

 private:
  Sequence FirstWord();
  OwnedSequence animation_;
  Connection activated_;
};

}  // namespace sprout
