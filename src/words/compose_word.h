// One hand-made word of the word composition game: its spoken clip, its letters in spelling
// order, a few wrong letters to offer beside them, its picture and the picture shown when it is
// complete.
#pragma once

#include <memory>
#include <vector>

#include "platform/audio_clip.h"
#include "platform/component.h"
#include "platform/sprite.h"

namespace sprout {

// A letter offered on a tile: its picture and the slot it belongs in (-1: a wrong letter).
struct ComposeWordLetter {
  std::shared_ptr<Sprite> sprite;
  int slotIndex = -1;
  void Inspect(Inspector& in);
};

class ComposeWord : public Component {
  SPROUT_COMPONENT(ComposeWord)
 public:
  // The word's letters (letter i for slot i), then up to `count` minus their number wrong
  // letters (slot -1), in random order.
  std::vector<ComposeWordLetter> GetLetters(int count) const;

  void Inspect(Inspector& in) override;

  std::shared_ptr<AudioClip> SoundClip;               // the spoken word
  std::vector<std::shared_ptr<Sprite>> Letters;       // in spelling order
  std::vector<std::shared_ptr<Sprite>> WrongLetters;  // offered as distractors
  std::shared_ptr<Sprite> image;                      // the word's picture
  std::shared_ptr<Sprite> CompleteWord;               // shown once the word is spelled
};

}  // namespace sprout
