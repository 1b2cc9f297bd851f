// Word guessing: the word is written out; the child presses its picture among the pictures of
// other words. Once solved the picture shows beside the word and the word is spoken.
//
// The child answers by reading, so the word is not heard before the answer: the loudspeaker
// stays away until two wrong presses of the same word, and then offers the word as a hint.
#pragma once

#include <memory>
#include <vector>

#include "platform/audio_source.h"
#include "platform/material.h"
#include "platform/sprite_renderer.h"
#include "words/english_letter.h"
#include "words/english_word.h"
#include "words/guess_game.h"

namespace sprout {

class PlaySound;

class WordGuessManager : public GuessGame {
  SPROUT_COMPONENT(WordGuessManager)
 public:
  bool IsRight(const LetterSlot& slot) const override;

  void Inspect(Inspector& in) override;

  Ref<Transform> CompleteWordParent;    // where the written word is built
  Ref<SpriteRenderer> SpriteWordImage;  // the word's picture once solved
  Ref<EnglishLetters> All_letters;
  Ref<EnglishWords> englishWords;
  std::vector<Ref<EnglishWord>> Words;  // the play order
  Ref<AudioSource> aus;                 // speaks the word
  Ref<PlaySound> playSound;  // a loudspeaker that says the word when tapped, when there is one
  int wrongPresses = 0;      // of the current word
  bool lowercase = true;
  std::shared_ptr<Material> materialCompleteWord;
  Color colorCompleteWord = Color::White();
  int wordGuessIndex = 0;
  Ref<EnglishWord> wg;  // the current word

 protected:
  void Start() override;
  int ItemCount() const override { return static_cast<int>(Words.size()); }
  int& ItemIndex() override { return wordGuessIndex; }
  void ClearShown() override;
  void GenerateCurrent() override;
  bool ErrorLookFirst() const override { return true; }
  void ShowSolved() override;
  void WrongPress() override;

 private:
  Sequence Begin();
  Sequence SayWord(Ref<EnglishWord> word);
  // Gives the loudspeaker the word's clip once it is made.
  Sequence ReadySpeaker(Ref<EnglishWord> word);
};

}  // namespace sprout
