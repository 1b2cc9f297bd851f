// The text files that define the catalogue (assets/words/): the alphabet with a picture and
// its word for every letter, and the two word lists with a picture for every word. They are
// the one definition of the letters and words; everything that shows or says them reads them.
//
// A line is `letter picture word…` (letters.txt) or `word picture` (words1.txt, words2.txt);
// blank lines and lines starting with '#' are skipped.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sprout {

struct LetterLine {
  char letter = 'a';    // lower case
  std::string picture;  // an emoji
  std::string word;     // what the picture shows; begins with the letter, may hold a space
};

struct WordLine {
  std::string word;     // lower-case letters only
  std::string picture;  // an emoji
};

// How many letters the words of a list have.
struct WordLength {
  std::size_t min = 0, max = 0;
};
inline constexpr WordLength kWords1Length{3, 4};
inline constexpr WordLength kWords2Length{5, 7};

// The lines of `text`; a line that breaks the rules above (or repeats a letter or word) is
// left out with one log line naming `source` and its line number.
std::vector<LetterLine> ParseLetterLines(std::string_view text, std::string_view source);
std::vector<WordLine> ParseWordLines(std::string_view text, WordLength length,
                                     std::string_view source);

// The project's files, read from the assets folder; empty (logged) when a file is missing.
std::vector<LetterLine> LoadLetterLines();
// List 1 (short words) or 2 (longer words).
std::vector<WordLine> LoadWordLines(int list);

}  // namespace sprout
