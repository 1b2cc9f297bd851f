// The word composition game on the letter and word catalogue: the words of one list (chosen
// by the menu balloon's second value) shorter than eight letters, spelled in the case its first
// value chose, into a centred row of slots; the completion display writes the word out.
#pragma once

#include <memory>
#include <vector>

#include "platform/material.h"
#include "words/english_letter.h"
#include "words/english_word.h"
#include "words/word_compose_board.h"

namespace sprout {

class EnglishWordsComposeManager : public WordComposeBoard {
  SPROUT_COMPONENT(EnglishWordsComposeManager)
 public:
  using WordComposeBoard::GenerateGame;
  // Builds `word` on the board.
  void GenerateGame(EnglishWord& word);

  void Inspect(Inspector& in) override;

  std::vector<Ref<EnglishWord>> _Words;  // the play order
  float SlotSize = 0.7f;                 // uniform scale of every slot
  Ref<EnglishWords> Words;
  Ref<EnglishLetters> All_letters;
  std::shared_ptr<Material> letterMateral;  // of the completion strip
  bool lowercase = true;
  Ref<EnglishWord> composeWord;  // the current word

 protected:
  void Start() override;
  int WordCount() const override { return static_cast<int>(_Words.size()); }
  int CurrentLength() const override;
  void GenerateCurrent() override;
  void ShowCompletion() override;

 private:
  // Speaks the word 0.3 s from now, once its clip is made (the catalogue makes its clips over
  // its first frames).
  Sequence SpeakWord(Ref<EnglishWord> word);
  OwnedSequence speak_;
};

}  // namespace sprout
