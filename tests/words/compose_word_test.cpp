// The letters a hand-made word offers on its tiles.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/engine.h"
#include "platform/random.h"
#include "platform/texture.h"
#include "words/compose_word.h"

namespace sprout {
namespace {

// Each call makes a new sprite, so comparing pointers tells the letters apart although they all
// look the same.
std::shared_ptr<Sprite> Letter() {
  return Sprite::Create(Texture::Create(2, 2, Color::White(), "letter"), {0.5f, 0.5f}, 2);
}

// The expected count is the tiles left after the word's letters, held between 0 and `wrong`: 7
// tiles and 4 letters leave room for 3 of the 4 wrong ones. With 2 tiles and 4 letters the result
// is 0, and the word's own letters are still all returned.
struct Case {
  int letters, wrong, count;
  int expectWrong;  // wrong letters among the entries
};

class ComposeWordLetters : public ::testing::TestWithParam<Case> {};

TEST_P(ComposeWordLetters, TheWordsLettersAndAsManyWrongOnesAsTilesAllow) {
  const Case c = GetParam();
  Engine engine;
  Random::InitState(3);
  auto* w = engine.CreateObject("word")->AddComponent<ComposeWord>();
  for (int i = 0; i < c.letters; ++i) w->Letters.push_back(Letter());
  for (int i = 0; i < c.wrong; ++i) w->WrongLetters.push_back(Letter());
  const std::vector<ComposeWordLetter> entries = w->GetLetters(c.count);
  ASSERT_EQ(static_cast<int>(entries.size()), c.letters + c.expectWrong);
  for (int i = 0; i < c.letters; ++i) {
    // The entries are searched by slot, not by position, so the test holds in whatever order
    // GetLetters returns them.
    const auto at = std::find_if(entries.begin(), entries.end(),
                                 [&](const ComposeWordLetter& e) { return e.slotIndex == i; });
    ASSERT_NE(at, entries.end()) << i;
    EXPECT_EQ(at->sprite, w->Letters[static_cast<std::size_t>(i)]) << "letter i for slot i";
  }
  EXPECT_EQ(std::count_if(entries.begin(), entries.end(),
                          [](const ComposeWordLetter& e) { return e.slotIndex == -1; }),
            c.expectWrong);
}

INSTANTIATE_TEST_SUITE_P(Counts, ComposeWordLetters,
                         ::testing::Values(Case{5, 2, 8, 2},  // the eighth tile gets nothing
                                           Case{4, 4, 7, 3}, Case{3, 4, 3, 0}, Case{4, 2, 2, 0}));

}  // namespace
}  // namespace sprout
