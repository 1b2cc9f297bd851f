/*
 * Picks the letters to offer for a word and filters the word lists by length. GetLetters joins the
 * word's own entries with random others from the catalogue; its result and that of Shorter hold
 * plain pointers to components owned elsewhere.
 */
#include "words/english_word.h"

#include <algorithm>

#include "board/utils.h"
#include "words/english_letter.h"

namespace sprout {

std::vector<EnglishLetter*> EnglishWord::GetLetters(const EnglishLetters& Allletters,
                                                    int max) const {
  std::vector<EnglishLetter*> letters;
  for (char c : Word) letters.push_back(Allletters.GetLetter(c));
  std::vector<EnglishLetter*> others;
  for (const Ref<EnglishLetter>& l : Allletters.Letters) {
    EnglishLetter* p = l.get();
    // Leaving out the word's own letters means that an extra tile never repeats a letter of the
    // word.
    if (!p || std::find(letters.begin(), letters.end(), p) != letters.end()) continue;
    if (std::find(others.begin(), others.end(), p) == others.end()) others.push_back(p);
  }
  Utils::Shuffle(others);
  // "apple" with max 8 asks for 3 others. A word longer than max gives a negative count: no
  // extras, and its letters are not cut.
  const int wanted = max - static_cast<int>(Word.size());
  for (int i = 0; i < wanted && i < static_cast<int>(others.size()); ++i)
    letters.push_back(others[static_cast<std::size_t>(i)]);
  return letters;
}

void EnglishWord::Inspect(Inspector& in) {
  Field(in, "Word", Word);
  Field(in, "image", image);
  Field(in, "sound", sound);
}

std::vector<EnglishWord*> EnglishWords::Shorter(bool secondList, std::size_t shorterThan) const {
  std::vector<EnglishWord*> out;
  for (const Ref<EnglishWord>& w : secondList ? Words2 : Words1)
    if (w && w->Word.size() < shorterThan) out.push_back(w.get());
  return out;
}

void EnglishWords::Inspect(Inspector& in) {
  Field(in, "Words1", Words1);
  Field(in, "Words2", Words2);
}

}  // namespace sprout
