// The word catalogue: two lists of EnglishWord, each word with its picture and spoken clip.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio_clip.h"
#include "platform/component.h"
#include "platform/sprite.h"

namespace sprout {

class EnglishLetter;
class EnglishLetters;

class EnglishWord : public Component {
  SPROUT_COMPONENT(EnglishWord)
 public:
  // The word's letters in spelling order (null for a character the catalogue lacks), then
  // `max` minus the word's length other letters of the catalogue, distinct, in random order.
  std::vector<EnglishLetter*> GetLetters(const EnglishLetters& Allletters, int max) const;

  void Inspect(Inspector& in) override;

  std::string Word;                  // the word's text
  std::shared_ptr<Sprite> image;     // its picture
  std::shared_ptr<AudioClip> sound;  // the spoken word
};

class EnglishWords : public Component {
  SPROUT_COMPONENT(EnglishWords)
 public:
  // The words of the second list when `secondList`, else of the first, whose text has fewer
  // than `shorterThan` characters, in list order.
  std::vector<EnglishWord*> Shorter(bool secondList, std::size_t shorterThan) const;

  void Inspect(Inspector& in) override;

  std::vector<Ref<EnglishWord>> Words1;  // short words
  std::vector<Ref<EnglishWord>> Words2;  // longer words
};

}  // namespace sprout
