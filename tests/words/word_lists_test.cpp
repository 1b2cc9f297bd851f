#include "words/word_lists.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content/letter_sprites.h"
#include "platform/log.h"

namespace sprout {
namespace {

int Warnings() {
  auto lines = Log::TakeRecent();
  return static_cast<int>(lines.size());
}

TEST(LetterList, HasEveryLetterInOrderWithAPictureOfAThingThatBeginsWithIt) {
  Log::TakeRecent();
  const auto letters = LoadLetterLines();
  EXPECT_EQ(Warnings(), 0);
  ASSERT_EQ(letters.size(), 26u);
  for (std::size_t i = 0; i < letters.size(); ++i) {
    const LetterLine& l = letters[i];
    EXPECT_EQ(l.letter, static_cast<char>('a' + i));
    ASSERT_FALSE(l.word.empty());
    EXPECT_EQ(l.word[0], l.letter) << l.word;
    // The picture is an emoji (not a letter or a digit standing in for one).
    EXPECT_GE(static_cast<unsigned char>(l.picture[0]), 0xE2u) << l.word;
  }
}

struct ListCase {
  int list;
  WordLength length;
};

class WordList : public ::testing::TestWithParam<ListCase> {};

TEST_P(WordList, HoldsThirtyOrMoreDistinctWordsOfItsLengthsEachWithAPicture) {
  const ListCase& c = GetParam();
  Log::TakeRecent();
  const auto words = LoadWordLines(c.list);
  // A line the loader leaves out (wrong length, repeated, no picture) is logged.
  EXPECT_EQ(Warnings(), 0);
  EXPECT_GE(words.size(), 30u);
  std::set<std::string> seen, pictures;
  for (const WordLine& w : words) {
    EXPECT_GE(w.word.size(), c.length.min) << w.word;
    EXPECT_LE(w.word.size(), c.length.max) << w.word;
    EXPECT_TRUE(seen.insert(w.word).second) << w.word;
    EXPECT_TRUE(pictures.insert(w.picture).second) << w.picture << " shows two words";
    EXPECT_GE(static_cast<unsigned char>(w.picture[0]), 0xE2u) << w.word;
  }
}

INSTANTIATE_TEST_SUITE_P(Lists, WordList,
                         ::testing::Values(ListCase{1, kWords1Length}, ListCase{2, kWords2Length}));

// Every picture of the catalogue is in the emoji font: a shaded drawing of many colours (a
// glyph the font lacks comes out as nothing or as a plain box).
TEST(WordList, EveryPictureIsDrawnByTheEmojiFont) {
  std::vector<std::string> pictures{"\xEE\x80\x80"};  // a private-use character: no picture
  for (const LetterLine& l : LoadLetterLines()) pictures.push_back(l.picture);
  for (int list : {1, 2})
    for (const WordLine& w : LoadWordLines(list)) pictures.push_back(w.picture);
  for (const std::string& p : pictures) {
    auto s = MakePictureSprite(p, 40);
    std::set<std::uint32_t> shades;
    for (int y = 0; s && y < s->texture->height(); ++y)
      for (int x = 0; x < s->texture->width(); ++x) {
        const std::uint8_t* t = s->texture->rgba() + (y * s->texture->width() + x) * 4;
        if (t[3] > 200) shades.insert((t[0] << 16) | (t[1] << 8) | t[2]);
      }
    if (p == pictures.front())
      EXPECT_LT(shades.size(), 20u) << "the check cannot tell a missing picture";
    else
      EXPECT_GT(shades.size(), 20u) << p;
  }
}

struct BadLine {
  const char* text;
  bool letters;  // a line of the letter list, else of the first word list
};

class ParsingBadLines : public ::testing::TestWithParam<BadLine> {};

TEST_P(ParsingBadLines, LeavesTheLineOutWithOneLogLine) {
  const BadLine& c = GetParam();
  Log::TakeRecent();
  const std::string text = std::string("# a comment\n\n") + c.text + "\n";
  const std::size_t kept = c.letters ? ParseLetterLines(text, "test").size()
                                     : ParseWordLines(text, kWords1Length, "test").size();
  // A repeated line keeps its first copy.
  const std::string body = c.text;
  const bool repeated = body.find('\n') != std::string::npos;
  EXPECT_EQ(kept, repeated ? 1u : 0u);
  const auto lines = Log::TakeRecent();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find(repeated ? "test:4" : "test:3"), std::string::npos) << lines[0];
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ParsingBadLines,
    ::testing::Values(BadLine{"house \xF0\x9F\x8F\xA0", false},  // five letters in a short list
                      BadLine{"ox \xF0\x9F\x90\x82", false},     // two letters
                      BadLine{"cat", false},                     // no picture
                      BadLine{"Cat \xF0\x9F\x90\xB1", false},    // not lower case
                      BadLine{"cat \xF0\x9F\x90\xB1\ncat \xF0\x9F\x90\x88", false},  // twice
                      BadLine{"b \xF0\x9F\x8D\x8E apple", true},  // the word does not begin with b
                      BadLine{"B \xF0\x9F\x8F\x80 ball", true},   // not lower case
                      BadLine{"a \xF0\x9F\x8D\x8E apple\na \xF0\x9F\x90\x9C ant", true}));

TEST(ParsingLetters, KeepsAWordOfSeveralParts) {
  const auto l = ParseLetterLines("i \xF0\x9F\x8D\xA6 ice cream\r\n", "test");
  ASSERT_EQ(l.size(), 1u);
  EXPECT_EQ(l[0].word, "ice cream");
  EXPECT_EQ(l[0].picture, "\xF0\x9F\x8D\xA6");
}

}  // namespace
}  // namespace sprout
