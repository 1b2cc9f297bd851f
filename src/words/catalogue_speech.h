// Gives the catalogue its spoken clips a few a frame, from its second frame on, so that
// building a scene never waits for speech. A clip already kept in the speech cache is only
// read; a new one is synthesised (about a millisecond or two each) and kept there. The clips
// come in catalogue order: each letter's name and word, then the words of both lists.
#pragma once

#include <string>
#include <vector>

#include "platform/component.h"
#include "words/english_letter.h"
#include "words/english_word.h"

namespace sprout {

class Speech;

// One clip still to be made and where it goes: a letter's name (`second` false) or its word,
// or a word's sound.
struct SpokenText {
  std::string text;
  Ref<EnglishLetter> letter;
  Ref<EnglishWord> word;
  bool second = false;
  void Inspect(Inspector& in);
};

class CatalogueSpeech : public Component {
  SPROUT_COMPONENT(CatalogueSpeech)
 public:
  void Inspect(Inspector& in) override;

  std::vector<SpokenText> pending;  // in the order they are made
  int clipsPerFrame = 6;            // new clips synthesised in one frame at most
  int readsPerFrame = 40;           // clips read back from the cache in one frame at most
  Speech* speech = nullptr;         // null: the program's shared speech

 protected:
  void Update() override;

 private:
  bool pastFirstFrame_ = false;
};

}  // namespace sprout
