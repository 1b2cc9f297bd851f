/*
 * Deals the tiles for one word, mixing its own letters with wrong ones while each tile remembers
 * its slot.
 */
#include "words/compose_word.h"

#include <algorithm>

#include "board/utils.h"

namespace sprout {

void ComposeWordLetter::Inspect(Inspector& in) {
  Field(in, "sprite", sprite);
  Field(in, "slotIndex", slotIndex);
}

std::vector<ComposeWordLetter> ComposeWord::GetLetters(int count) const {
  std::vector<ComposeWordLetter> entries;
  for (std::size_t i = 0; i < Letters.size(); ++i)
    entries.push_back({Letters[i], static_cast<int>(i)});
  // With 3 letters, 2 wrong ones and a count of 6, n is min(3, 2) = 2. A count below the word's
  // length makes n negative, so no wrong letters are added and the word keeps all its own.
  const int n =
      std::min(count - static_cast<int>(Letters.size()), static_cast<int>(WrongLetters.size()));
  for (int i = 0; i < n; ++i) entries.push_back({WrongLetters[static_cast<std::size_t>(i)], -1});
  Utils::Shuffle(entries);
  return entries;
}

void ComposeWord::Inspect(Inspector& in) {
  Field(in, "SoundClip", SoundClip);
  Field(in, "Letters", Letters);
  Field(in, "WrongLetters", WrongLetters);
  Field(in, "image", image);
  Field(in, "CompleteWord", CompleteWord);
}

}  // namespace sprout
