/*
 * Checks how letters are looked up, gathered, laid out as a strip and picked for a word, using
 * plain white boxes instead of real artwork. The base fixture builds a catalogue of a to h, and
 * the sprite names carry the case and form, so a test can read from a name which sprite was
 * chosen. Letters made later count only once Initialize has gathered them again. The word tests
 * draw on the same eight letters, which keeps the set of possible fillers small enough to reason
 * about.
 */
#include "words/english_letter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "platform/engine_fixture.h"
#include "platform/game_object.h"
#include "platform/random.h"
#include "platform/sprite_renderer.h"
#include "platform/texture.h"
#include "words/english_word.h"

namespace sprout {
namespace {

// A sprite `width` world units wide (100 texels a unit), named `name`.
std::shared_ptr<Sprite> Box(float width, std::string name) {
  // The width becomes whole texels, so 0.4 gives 40; the strip test relies on these widths for its
  // positions.
  auto s = Sprite::Create(Texture::Create(static_cast<int>(width * 100), 40, Color::White()));
  s->name = std::move(name);
  return s;
}

// A catalogue of hand-made letters: a to h, with sprites named after their case and form.
class LettersTest : public testing::EngineTest {
 protected:
  EnglishLetters* catalogue = nullptr;

  // All eight letters are made inside one build and then get a frame. Tests read `Letters`
  // straight after this without calling Initialize themselves.
  void SetUp() override {
    engine.BeginBuild();
    GameObject* root = engine.CreateObject("Letters");
    catalogue = root->AddComponent<EnglishLetters>();
    for (char c = 'a'; c <= 'h'; ++c) Add(c, root->transform());
    engine.EndBuild();
    Frames(1);
  }

  // `c` must be a lower-case letter, since the upper-case name is worked out from its distance to
  // 'a'. The new letter is only placed in the hierarchy; the caller runs Initialize to get it into
  // the catalogue.
  EnglishLetter* Add(char c, Transform& parent, float width = 0.5f) {
    auto* l = engine.CreateObject(std::string(1, c), &parent)->AddComponent<EnglishLetter>();
    const std::string up(1, static_cast<char>(c - 'a' + 'A'));
    l->letter = static_cast<char16_t>(c);
    l->Uppercase = Box(width, up);
    l->UppercaseT = Box(width, up + "T");
    l->Lowercase = Box(width, std::string(1, c));
    l->LowercaseT = Box(width, std::string(1, c) + "T");
    return l;
  }

  static std::string Name(const std::shared_ptr<Sprite>& s) { return s ? s->name : "none"; }
};

TEST_F(LettersTest, LooksUpEitherCaseOfALetter) {
  struct Case {
    char asked;
    bool upper, centred;
    const char* sprite;
  };
  // The case of the character asked for has no influence: the method picks the case of the sprite
  // and `centred` picks the form ending in T. Characters with no letter in the catalogue,
  // including z here, give a null sprite.
  for (const Case& c :
       {Case{'B', true, false, "B"}, Case{'b', true, false, "B"}, Case{'b', true, true, "BT"},
        Case{'C', false, false, "c"}, Case{'c', false, true, "cT"}, Case{'z', true, false, "none"},
        Case{'7', false, false, "none"}, Case{' ', false, true, "none"}}) {
    const auto s = c.upper ? catalogue->GetUpperCase(c.asked, c.centred)
                           : catalogue->GetLowerCase(c.asked, c.centred);
    EXPECT_EQ(Name(s), c.sprite) << c.asked << c.upper << c.centred;
  }
  ASSERT_TRUE(catalogue->GetLetter('D'));
  EXPECT_EQ(catalogue->GetLetter('D'), catalogue->GetLetter('d'));
  EXPECT_EQ(catalogue->GetLetter('d')->letter, u'd');
}

TEST_F(LettersTest, GathersActiveLettersBelowItInHierarchyOrder) {
  ASSERT_EQ(catalogue->Letters.size(), 8u);
  EXPECT_EQ(catalogue->Letters.front()->letter, u'a');
  EXPECT_EQ(catalogue->Letters.back()->letter, u'h');
  // A letter deeper down comes after its parent; an inactive one is left out.
  Transform& root = catalogue->transform();
  EnglishLetter* deep = Add('x', *root.GetChild(0));
  root.GetChild(2)->gameObject().SetActive(false);
  // The list is a snapshot, so neither the added x nor the switched-off c shows until it is
  // gathered again. The order is then a, x, b, d and so on: 8 + 1 - 1 = 8 entries.
  catalogue->Initialize();
  ASSERT_EQ(catalogue->Letters.size(), 8u);
  EXPECT_EQ(catalogue->Letters[1].get(), deep);
  EXPECT_FALSE(catalogue->GetLetter('c'));
}

TEST_F(LettersTest, AWordStripStandsEdgeToEdgeCentredOnItsOrigin) {
  // Widths 0.5, 0.4 and 0.3 for "cat": centres at -0.35, 0.1 and 0.45.
  Transform& root = catalogue->transform();
  catalogue->Letters.clear();
  Add('c', root, 0.5f);
  Add('a', root, 0.4f);
  Add('t', root, 0.3f);
  catalogue->Initialize();
  // Gathering finds the original a to h ahead of the three new letters. Dropping those eight
  // leaves no second c or a with another width for the lookup to find.
  catalogue->Letters.erase(catalogue->Letters.begin(), catalogue->Letters.begin() + 8);

  const Color tint{0.2f, 0.4f, 0.6f, 1};
  Transform* strip = catalogue->ComposeWord("Cat", nullptr, tint, 1.2f, false, 7);
  ASSERT_TRUE(strip);
  EXPECT_EQ(strip->parent(), nullptr);
  ASSERT_EQ(strip->childCount(), 3);
  // The widths add up to 1.2, so the strip starts at -0.6. The first centre is -0.6 + 0.25 =
  // -0.35, the next -0.1 + 0.2 = 0.1 and the last 0.3 + 0.15 = 0.45.
  const float centres[] = {-0.35f, 0.1f, 0.45f};
  for (int i = 0; i < 3; ++i) {
    Transform* letter = strip->GetChild(i);
    EXPECT_NEAR(letter->localPosition().x, centres[i], 1e-5f) << i;
    EXPECT_EQ(letter->localPosition().y, 0);
    auto* r = letter->gameObject().GetComponent<SpriteRenderer>();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->color, tint);
    EXPECT_EQ(r->sortingOrder, 7);
  }
  // Lower case was asked for, whatever the case of the text.
  EXPECT_EQ(Name(strip->GetChild(0)->gameObject().GetComponent<SpriteRenderer>()->sprite), "c");
  auto* upper = catalogue->ComposeWord("cat", nullptr, tint, 0, true, 0);
  // This is the written form of the letter t in upper case; its tile form would be named "TT".
  EXPECT_EQ(Name(upper->GetChild(2)->gameObject().GetComponent<SpriteRenderer>()->sprite), "T");
}

TEST_F(LettersTest, ACharacterWithoutALetterTakesNoRoomInAStrip) {
  // The space still gets a child, so child indices match text positions, but it has no sprite and
  // adds no width. The two boxes of 0.5 therefore touch at the origin, with centres at -0.25 and
  // 0.25.
  Transform* strip = catalogue->ComposeWord("a b", nullptr, Color::White(), 0, false, 0);
  ASSERT_EQ(strip->childCount(), 3);
  EXPECT_FALSE(strip->GetChild(1)->gameObject().GetComponent<SpriteRenderer>()->sprite);
  EXPECT_NEAR(strip->GetChild(0)->localPosition().x, -0.25f, 1e-5f);
  EXPECT_NEAR(strip->GetChild(2)->localPosition().x, 0.25f, 1e-5f);
}

class WordLettersTest : public LettersTest {
 protected:
  EnglishWord* Word(std::string text) {
    auto* w = engine.CreateObject(text)->AddComponent<EnglishWord>();
    w->Word = std::move(text);
    return w;
  }
};

TEST_F(WordLettersTest, GivesTheWordsLettersThenDistinctOthers) {
  Random::InitState(11);
  EnglishWord* w = Word("bead");
  // The fillers are drawn at random, so several rounds are checked. After b, e, a and d, the three
  // spare tiles must come from c, f, g and h.
  for (int round = 0; round < 5; ++round) {
    auto letters = w->GetLetters(*catalogue, 7);
    ASSERT_EQ(letters.size(), 7u);
    EXPECT_EQ(letters[0], catalogue->GetLetter('b'));
    EXPECT_EQ(letters[1], catalogue->GetLetter('e'));
    EXPECT_EQ(letters[2], catalogue->GetLetter('a'));
    EXPECT_EQ(letters[3], catalogue->GetLetter('d'));
    std::set<EnglishLetter*> others(letters.begin() + 4, letters.end());
    EXPECT_EQ(others.size(), 3u);
    for (EnglishLetter* o : others) {
      ASSERT_TRUE(o);
      EXPECT_EQ(std::string("bead").find(static_cast<char>(o->letter)), std::string::npos);
    }
  }
}

TEST_F(WordLettersTest, ARepeatedLetterAppearsTwiceAndFewerTilesGiveOnlyTheWord) {
  // Only the word's own letters when max is below its length; a repeated letter stays.
  auto letters = Word("dad")->GetLetters(*catalogue, 2);
  // The maximum limits only the fillers: the word is never cut short, so three entries come back
  // for a maximum of 2.
  ASSERT_EQ(letters.size(), 3u);
  EXPECT_EQ(letters[0], letters[2]);
  // More tiles than the catalogue has other letters: every other letter once.
  auto all = Word("ace")->GetLetters(*catalogue, 20);
  // Three letters of the word plus the five others make 8, the whole catalogue, so the remaining
  // twelve tiles get no entry.
  EXPECT_EQ(all.size(), 8u);
  EXPECT_EQ(std::set<EnglishLetter*>(all.begin(), all.end()).size(), 8u);
}

TEST_F(WordLettersTest, ACharacterTheCatalogueLacksLeavesAGap) {
  auto letters = Word("box")->GetLetters(*catalogue, 3);
  ASSERT_EQ(letters.size(), 3u);
  EXPECT_EQ(letters[0], catalogue->GetLetter('b'));
  // Neither o nor x is in the catalogue. Their places stay as null entries, which keeps index i
  // matched to character i, so callers have to expect null.
  EXPECT_EQ(letters[1], nullptr);
  EXPECT_EQ(letters[2], nullptr);
}

}  // namespace
}  // namespace sprout
