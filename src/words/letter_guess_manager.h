// Letter guessing: the child sees a picture and hears its letter and word, and presses the
// letter among other letters. The letters are the catalogue's, in upper case when the menu
// balloon's first value is non-zero; once solved the letter shows beside the picture.
#pragma once

#include <memory>
#include <vector>

#include "platform/sprite_renderer.h"
#include "words/english_letter.h"
#include "words/guess_game.h"

namespace sprout {

class PlaySound;

class LetterGuessManager : public GuessGame {
  SPROUT_COMPONENT(LetterGuessManager)
 public:
  // The sprite a choice slot shows for `letter` in this game's case.
  std::shared_ptr<Sprite> ChoiceSprite(const EnglishLetter& letter) const;

  bool IsRight(const LetterSlot& slot) const override;

  void Inspect(Inspector& in) override;

  Ref<SpriteRenderer> SpriteCompleteLetter;  // the letter once solved
  Ref<SpriteRenderer> SpriteLetterImage;     // the letter's picture: the prompt
  Ref<EnglishLetters> englishLetters;
  std::vector<Ref<EnglishLetter>> Letters;  // the play order
  bool Shuffle = true;
  bool uppercase = false;
  Ref<PlaySound> playSound;
  int letterGuessIndex = 0;
  Ref<EnglishLetter> lt;  // the current letter

 protected:
  void Start() override;
  int ItemCount() const override { return static_cast<int>(Letters.size()); }
  int& ItemIndex() override { return letterGuessIndex; }
  void GenerateCurrent() override;
  void ShowSolved() override;

 private:
  // Gives the player the letter's clips, once they are made, and speaks them 0.3 s later.
  Sequence SpeakLetter(Ref<EnglishLetter> letter);
};

}  // namespace sprout
