// The word composition game with hand-made words: the child sees the picture, hears the word
// and drags its letters, mixed with a few wrong ones, into the row of slots. The row keeps as
// many slots as the word has letters and moves left by one SlotWidth for every slot it hides.
#pragma once

#include <vector>

#include "words/compose_word.h"
#include "words/word_compose_board.h"

namespace sprout {

class WordComposeManager : public WordComposeBoard {
  SPROUT_COMPONENT(WordComposeManager)
 public:
  using WordComposeBoard::GenerateGame;
  // Builds `composeWord` on the board.
  void GenerateGame(ComposeWord& composeWord);
  ComposeWord* Current() const;

  void Inspect(Inspector& in) override;

  std::vector<Ref<ComposeWord>> _composeWords;  // the play order
  std::vector<Ref<ComposeWord>> composeWords;   // the authored words

 protected:
  void Start() override;
  int WordCount() const override { return static_cast<int>(_composeWords.size()); }
  int CurrentLength() const override;
  void GenerateCurrent() override;
  void ShowCompletion() override;
};

}  // namespace sprout
