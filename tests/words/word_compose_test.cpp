// The word composition games played by touch: spelling tile by tile to the celebration, wrong
// and repeated letters, the slot rows, and the words a game offers.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/animator.h"
#include "platform/sprite_renderer.h"
#include "shell/game_settings.h"
#include "sound/fire_works.h"
#include "sound/sound_effects.h"
#include "words/english_words_compose_manager.h"
#include "words/word_board_fixture.h"
#include "words/word_compose_anim_word.h"
#include "words/word_compose_board.h"
#include "words/word_compose_manager.h"

namespace sprout {
namespace {

class WordCompose : public testing::WordBoardTest {
 protected:
  // Shows `word` of the catalogue game, with the slots `pitch` apart.
  EnglishWordsComposeManager& ShowWord(const std::string& word, float pitch = 0.74f) {
    Load("EnglishWordCompose_a", 3);
    auto* game = engine.FindObjectOfType<EnglishWordsComposeManager>();
    const auto at = std::find_if(game->_Words.begin(), game->_Words.end(),
                                 [&](const auto& w) { return w->Word == word; });
    EXPECT_NE(at, game->_Words.end()) << word;
    game->gameIndex = static_cast<int>(at - game->_Words.begin());
    // The index and the pitch must be in place before GenerateGame, which lays out the board from
    // them; the 20 frames after it let the tiles settle.
    game->SlotWidth = pitch;
    game->GenerateGame();
    Frames(20);
    return *game;
  }
  // True while the display's animator has its Play flag set. A scene without a display, or a
  // display without an animator, also counts as not shown.
  bool DisplayShown() const {
    auto* d = engine.FindObjectOfType<WordComposeAnimWord>();
    return d && d->anim && d->anim->GetBool("Play");
  }
};

TEST_F(WordCompose, AWordSpelledTileByTileIsCelebrated) {
  Load("WordCompose_a", 5);
  Frames(20);
  auto* game = engine.FindObjectOfType<WordComposeManager>();
  const ComposeWord* word = game->Current();
  ASSERT_NE(word, nullptr);
  const int length = static_cast<int>(word->Letters.size());
  const std::string cheer = engine.FindObjectOfType<SoundEffects>()->CompleteCheering->name;
  for (int i = 0; i < length; ++i) {
    SCOPED_TRACE("letter " + std::to_string(i));
    EXPECT_EQ(Plays(cheer), 0);
    DraggableLetter* t = Tile(i);
    ASSERT_NE(t, nullptr);
    const auto sprite = t->GetSprite();
    if (i + 1 < length) {
      Spell(*t, i);
    } else {
      // The last letter uses Drag because Spell would run 20 more frames, two thirds of a second,
      // and so pass the cheer and the start of the display that are timed below.
      Drag(t->transform().position(), Box(SlotAt(i)));
    }
    EXPECT_EQ(SlotAt(i).GetSprite(), sprite) << "the slot shows the letter dropped in it";
  }
  const double done = Time::timeAsDouble();
  EXPECT_FALSE(DisplayShown());
  Seconds(0.4);
  // The cheer is due 0.1 seconds after the drop, which is three frames at 30 a second; the
  // tolerance of 0.05 allows one frame either way.
  EXPECT_NEAR(LastPlay(cheer) - done, 0.1, 0.05);
  EXPECT_TRUE(engine.FindObjectOfType<FireWorks>()->particleEffects->isPlaying());
  EXPECT_FALSE(DisplayShown());
  // Brackets the display: 0.4 + 0.3 puts the next check 0.7 seconds after the drop, so the start
  // lies between 0.4 and 0.7. The two waits after it reach 6.3 and 6.7, which fits a start near
  // 0.5 and a length of six seconds.
  Seconds(0.3);
  EXPECT_TRUE(DisplayShown());
  EXPECT_EQ(engine.FindObjectOfType<WordComposeAnimWord>()->spr->sprite, word->CompleteWord);
  Seconds(5.6);
  EXPECT_TRUE(DisplayShown());
  Seconds(0.4);
  EXPECT_FALSE(DisplayShown()) << "six seconds of display";
}

TEST_F(WordCompose, ADistractorIsRefusedAndGoesHome) {
  Load("WordCompose_a", 6);
  Frames(20);
  // Index -1 marks a tile that belongs to no slot of the word. Its home is noted before the drag,
  // since the tile moves.
  DraggableLetter* wrong = Tile(-1);
  ASSERT_NE(wrong, nullptr);
  const Vec3 home = wrong->transform().position();
  Spell(*wrong, 0);
  EXPECT_EQ(SlotAt(0).Status(), LetterBorderStatus::Error);
  EXPECT_EQ(Slots().current_index, 0);
  Frames(40);
  EXPECT_LT(Distance(wrong->transform().position(), home), 0.01f);
  // The right letter is still taken after the wrong one.
  Spell(*Tile(0), 0);
  EXPECT_EQ(SlotAt(0).Status(), LetterBorderStatus::Correct);
}

TEST_F(WordCompose, AnAnsweredTileCannotAnswerAgain) {
  Load("WordCompose_a", 7);
  Frames(20);
  DraggableLetter* first = Tile(0);
  const Vec3 home = first->transform().position();
  Spell(*first, 0);
  ASSERT_EQ(Slots().current_index, 1);
  // Where the tile was there is nothing left to pick up.
  Drag(home, Box(SlotAt(1)));
  Frames(20);
  EXPECT_EQ(Slots().current_index, 1);
  EXPECT_NE(SlotAt(1).Status(), LetterBorderStatus::Correct);
}

TEST_F(WordCompose, TwoFingersOnTwoTilesAnswerInTurn) {
  Load("WordCompose_a", 8);
  Frames(20);
  DraggableLetter* a = Tile(0);
  DraggableLetter* b = Tile(1);
  const Vec3 fromA = a->transform().position(), fromB = b->transform().position();
  engine.input().FingerDown(0, Screen(fromA));
  engine.input().FingerDown(1, Screen(fromB));
  Step();
  for (int i = 1; i <= 8; ++i) {
    const float f = static_cast<float>(i) / 8;
    engine.input().FingerMove(0, Screen(Lerp(fromA, Box(SlotAt(0)), f)));
    engine.input().FingerMove(1, Screen(Lerp(fromB, Box(SlotAt(1)), f)));
    Step();
  }
  // The second letter lets go first, a frame before the first: only the open slot judges, so
  // it goes home and the first letter then answers.
  engine.input().FingerUp(1);
  Step();
  engine.input().FingerUp(0);
  Frames(40);
  EXPECT_EQ(SlotAt(0).Status(), LetterBorderStatus::Correct);
  EXPECT_NE(SlotAt(1).Status(), LetterBorderStatus::Correct);
  EXPECT_LT(Distance(b->transform().position(), fromB), 0.01f);
  Spell(*b, 1);
  EXPECT_EQ(SlotAt(1).Status(), LetterBorderStatus::Correct);
}

TEST_F(WordCompose, ASecondLetterGrabbedRightAfterADropIsTaken) {
  // A quick child (or the mouse, always finger 0) grabs the next letter as the first lands: in
  // the same frame as the drop, or a frame or two later, and carries it over in eight frames.
  struct Case {
    const char* scene;
    int gap;  // frames between the drop and the grab; -1: the same frame
  };
  const Case cases[] = {{"WordCompose_a", -1},
                        {"WordCompose_a", 0},
                        {"WordCompose_a", 2},
                        {"EnglishWordCompose_a", -1},
                        {"EnglishWordCompose_a", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.scene) + " gap " + std::to_string(c.gap));
    Load(c.scene, 9);
    Frames(20);
    DraggableLetter* first = Tile(0);
    DraggableLetter* second = Tile(1);
    ASSERT_TRUE(first && second);
    // Carries the tile from `at` to slot `i` in eight frames and lets go; `then` runs between
    // the lift and the frame that sees it.
    auto carry = [&](Vec3 at, int i, auto then) {
      engine.input().FingerDown(0, Screen(at));
      Step();
      for (int k = 1; k <= 8; ++k) {
        engine.input().FingerMove(0, Screen(Lerp(at, Box(SlotAt(i)), static_cast<float>(k) / 8)));
        Step();
      }
      engine.input().FingerUp(0);
      then();
    };
    const Vec3 from = second->transform().position();
    carry(first->transform().position(), 0, [&] {
      if (c.gap >= 0) Frames(1 + c.gap);  // the drop, then the gap
    });
    carry(from, 1, [&] { Frames(20); });
    EXPECT_EQ(SlotAt(0).Status(), LetterBorderStatus::Correct);
    EXPECT_EQ(SlotAt(1).Status(), LetterBorderStatus::Correct);
    EXPECT_EQ(Slots().current_index, 2);
  }
}

TEST_F(WordCompose, ARepeatedLetterFitsEitherOfItsSlots) {
  // The second g answers the first g's slot, and the first g then the second's.
  ShowWord("egg");
  DraggableLetter* e = Tile(0);
  DraggableLetter* g1 = Tile(1);
  DraggableLetter* g2 = Tile(2);
  ASSERT_TRUE(e && g1 && g2);
  // The two tiles carry the same sprite but belong to slots 1 and 2, so crossing them below passes
  // only if the slot goes by the letter and not by the tile's index.
  EXPECT_EQ(g1->GetSprite(), g2->GetSprite());
  Spell(*e, 0);
  Spell(*g2, 1);
  EXPECT_EQ(SlotAt(1).Status(), LetterBorderStatus::Correct);
  Spell(*g1, 2);
  EXPECT_EQ(SlotAt(2).Status(), LetterBorderStatus::Correct);
}

TEST_F(WordCompose, HandMadeWordsRepeatedLettersFitEitherSlot) {
  Load("WordCompose_a", 9);
  auto* game = engine.FindObjectOfType<WordComposeManager>();
  // Walk to a word with a letter twice.
  for (int k = 0; k < 20; ++k) {
    const auto& l = game->Current()->Letters;
    // adjacent_find sees only neighbouring equal letters, as in "egg", so a word like "dad" is
    // walked past. If 20 moves bring no such word, the assertion below ends the test.
    if (std::adjacent_find(l.begin(), l.end()) != l.end()) break;
    game->GoNext();
  }
  Frames(20);
  const auto& letters = game->Current()->Letters;
  const auto twice = std::adjacent_find(letters.begin(), letters.end());
  ASSERT_NE(twice, letters.end());
  const int first = static_cast<int>(twice - letters.begin());
  // Slots judge in order, so everything before the pair is spelled first. With the pair at 1 and
  // 2, tile 0 goes to slot 0, then tile 2 to slot 1 and tile 1 to slot 2.
  for (int i = 0; i < first; ++i) Spell(*Tile(i), i);
  DraggableLetter* later = Tile(first + 1);
  DraggableLetter* earlier = Tile(first);
  Spell(*later, first);
  EXPECT_EQ(SlotAt(first).Status(), LetterBorderStatus::Correct);
  Spell(*earlier, first + 1);
  EXPECT_EQ(SlotAt(first + 1).Status(), LetterBorderStatus::Correct);
}

// Where the word's letters stand among the tiles, read as a child reads them (the top row first,
// each row from the left): in spelling order, and in spelling order on neighbouring tiles.
struct TileReading {
  bool inOrder = false, oneRun = false;
};
TileReading ReadTiles(const std::vector<DraggableLetter*>& tiles) {
  std::vector<const DraggableLetter*> read(tiles.begin(), tiles.end());
  std::sort(read.begin(), read.end(), [](const DraggableLetter* a, const DraggableLetter* b) {
    const Vec3 p = a->transform().position(), q = b->transform().position();
    if (std::abs(p.y - q.y) > 0.05f) return p.y > q.y;
    return p.x < q.x;
  });
  std::vector<int> at;  // reading place of the tile of letter 0, 1, ...
  for (int letter = 0;; ++letter) {
    const auto it = std::find_if(read.begin(), read.end(),
                                 [&](const DraggableLetter* t) { return t->SlotIndex == letter; });
    if (it == read.end()) break;
    at.push_back(static_cast<int>(it - read.begin()));
  }
  TileReading r{true, true};
  for (std::size_t i = 1; i < at.size(); ++i) {
    r.inOrder = r.inOrder && at[i] > at[i - 1];
    r.oneRun = r.oneRun && at[i] == at[i - 1] + 1;
  }
  return r;
}

class TileOrder : public testing::WordBoardTest,
                  public ::testing::WithParamInterface<const char*> {};

// Over many words and seeds the word's letters stand in spelling order about as often as a
// shuffle puts them so (1 in L! for a word of L letters), and hardly ever on neighbouring
// tiles: the tiles must not spell the answer.
TEST_P(TileOrder, TheTilesDoNotSpellTheWordMoreOftenThanChance) {
  int words = 0, inOrder = 0, oneRun = 0;
  double chance = 0;
  for (std::uint64_t seed = 1; seed <= 10; ++seed) {
    Load(GetParam(), seed);
    Frames(3);
    auto* game = engine.FindObjectOfType<WordComposeBoard>();
    ASSERT_NE(game, nullptr);
    for (int w = 0; w < 8; ++w) {
      if (w > 0) game->GoNext();
      std::vector<DraggableLetter*> tiles;
      for (DraggableLetter* t : engine.FindObjectsOfType<DraggableLetter>())
        if (!t->isCopy) tiles.push_back(t);
      const TileReading r = ReadTiles(tiles);
      int length = 0;
      for (const DraggableLetter* t : tiles) length += t->SlotIndex >= 0;
      double orders = 1;
      for (int k = 2; k <= length; ++k) orders *= k;
      chance += 1 / orders;
      ++words;
      inOrder += r.inOrder;
      oneRun += r.oneRun;
    }
  }
  ASSERT_EQ(words, 80);
  // Chance gives about 8 of 80 in order here; a run needs the letters side by side as well.
  EXPECT_LE(inOrder, 2 * chance + 4) << "chance: " << chance;
  EXPECT_LE(oneRun, 4);
}

INSTANTIATE_TEST_SUITE_P(Games, TileOrder,
                         ::testing::Values("WordCompose_a", "EnglishWordCompose_a"),
                         [](const auto& p) {
                           const std::string scene = p.param;
                           return scene.substr(0, scene.find('_'));
                         });

TEST_F(WordCompose, AFourLetterWordTakesFourCentredSlotsOfSeven) {
  ShowWord("fish", 0.7f);
  auto* game = engine.FindObjectOfType<EnglishWordsComposeManager>();
  ASSERT_EQ(game->all_letterSlots.size(), 7u);
  // Slot i of a centred row of n lies at (i - (n - 1) / 2) * pitch: for four slots 0.7 apart the
  // first is at -1.5 * 0.7 = -1.05 and the last at 1.05.
  const float xs[] = {-1.05f, -0.35f, 0.35f, 1.05f};
  for (int i = 0; i < 7; ++i) {
    const LetterSlot& s = *game->all_letterSlots[static_cast<std::size_t>(i)];
    EXPECT_EQ(s.gameObject().activeSelf(), i < 4) << i;
    if (i < 4) {
      EXPECT_NEAR(s.transform().localPosition().x, xs[i], 1e-4f) << i;
    }
  }
  EXPECT_EQ(Slots().slots.size(), 4u);
}

TEST_F(WordCompose, AShortHandMadeWordMovesTheRowLeft) {
  Load("WordCompose_a", 10);
  auto* game = engine.FindObjectOfType<WordComposeManager>();
  for (int k = 0; k < 20 && game->Current()->Letters.size() != 3; ++k) game->GoNext();
  ASSERT_EQ(game->Current()->Letters.size(), 3u);
  const std::size_t all = game->all_letterSlots.size();
  ASSERT_GT(all, 3u);
  // The row moves left by one pitch for each slot left unused: with seven slots and three letters
  // that would be four pitches from its original place. The check above that there are more than
  // three also means slot 3 exists for the last line.
  const float expected = game->letterSlotsManagerOriginalLocalPosition.x -
                         game->SlotWidth * static_cast<float>(all - 3);
  EXPECT_NEAR(Slots().transform().localPosition().x, expected, 1e-4f);
  EXPECT_FALSE(game->all_letterSlots[3]->gameObject().activeSelf());
}

TEST_F(WordCompose, UpperCaseTilesAndStripOnTheSecondCase) {
  GameSettings::settingVal1 = 2;
  ShowWord("cat");
  auto* letters = engine.FindObjectOfType<EnglishLetters>();
  EXPECT_EQ(Tile(0)->GetSprite(), letters->GetUpperCase('c', true));
  for (int i = 0; i < 3; ++i) Spell(*Tile(i), i);
  Seconds(1);
  auto* display = engine.FindObjectOfType<WordComposeAnimWord>();
  ASSERT_EQ(display->transform().childCount(), 1);
  Transform* strip = display->transform().children()[0];
  // The strip's first child is the first letter. It shows the sprite got with false, where the
  // tile showed the one got with true.
  EXPECT_EQ(strip->children()[0]->gameObject().GetComponent<SpriteRenderer>()->sprite,
            letters->GetUpperCase('c', false));
}

TEST_F(WordCompose, MovingOnMidWordCancelsTheCelebrationAndTheWord) {
  Load("WordCompose_a", 11);
  Frames(20);
  auto* game = engine.FindObjectOfType<WordComposeManager>();
  const int length = static_cast<int>(game->Current()->Letters.size());
  for (int i = 0; i < length; ++i) Spell(*Tile(i), i);
  // The display is due half a second after the last letter; the child moves on first.
  Tap(engine.FindByPath("Next")->transform().position());
  Seconds(1);
  EXPECT_FALSE(DisplayShown());
  EXPECT_FALSE(game->Animating());
  EXPECT_FALSE(engine.FindObjectOfType<FireWorks>()->particleEffects->isPlaying());
  EXPECT_EQ(Slots().current_index, 0);
}

TEST_F(WordCompose, PreviousOnTheFirstWordGoesToTheLast) {
  Load("WordCompose_a", 12);
  auto* game = engine.FindObjectOfType<WordComposeManager>();
  ASSERT_EQ(game->gameIndex, 0);
  Tap(engine.FindByPath("Previous")->transform().position());
  Frames(3);
  EXPECT_EQ(game->gameIndex, static_cast<int>(game->_composeWords.size()) - 1);
  EXPECT_GE(game->_composeWords.size(), 12u);
}

TEST_F(WordCompose, TheWordIsSpokenAfterAThirdOfASecondAndAgainOnTheSpeaker) {
  Load("EnglishWordCompose_a", 13);
  auto* game = engine.FindObjectOfType<EnglishWordsComposeManager>();
  Frames(60);  // every clip of the catalogue is made by now
  game->GenerateGame();
  ASSERT_TRUE(game->composeWord && game->composeWord->sound) << "speech is needed for this test";
  const std::string word = game->composeWord->sound->name;
  // The word may have been spoken already since the load, so plays are counted from here and not
  // from zero.
  const int before = Plays(word);
  // Six frames, then nine more: the word is silent at 0.2 seconds and spoken by 0.5, on either
  // side of the third of a second.
  Seconds(0.2);
  EXPECT_EQ(Plays(word), before);
  Seconds(0.3);
  EXPECT_EQ(Plays(word), before + 1);
  Tap(engine.FindByPath("Speaker")->transform().position());
  Seconds(0.5);
  EXPECT_EQ(Plays(word), before + 2);
}

TEST_F(WordCompose, AWordWhoseClipComesLateIsSpokenWhenItComes) {
  Load("EnglishWordCompose_a", 14);
  auto* game = engine.FindObjectOfType<EnglishWordsComposeManager>();
  Frames(60);
  EnglishWord* word = game->_Words[0].get();
  auto clip = word->sound;
  ASSERT_TRUE(clip) << "speech is needed for this test";
  word->sound = nullptr;  // as on a first run, before the catalogue has made its clips
  game->gameIndex = 0;
  game->GenerateGame();
  const int before = Plays(clip->name);
  // Ten frames are the whole usual wait of a third of a second, spent here without a clip. The
  // word staying silent 0.2 seconds after the clip returns shows that the wait is counted from its
  // arrival.
  Frames(10);
  word->sound = clip;
  Seconds(0.2);
  EXPECT_EQ(Plays(clip->name), before);
  Seconds(0.3);
  EXPECT_EQ(Plays(clip->name), before + 1);
}

}  // namespace
}  // namespace sprout
