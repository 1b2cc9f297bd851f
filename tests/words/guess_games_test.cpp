// The guessing games played by touch: wrong and right presses, presses after the answer, the
// automatic advance and its cancellation, the choices offered, and the words a game takes.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "mascot/pen_animator.h"
#include "shell/button_go_to_scene.h"
#include "shell/game_settings.h"
#include "shell/next_previous_buttons.h"
#include "sound/sound_effects.h"
#include "words/english_word.h"
#include "words/english_words_compose_manager.h"
#include "words/guess_game.h"
#include "words/letter_guess_manager.h"
#include "words/number_guess_manager.h"
#include "words/word_board_fixture.h"
#include "words/word_guess_letter_slot_manager.h"
#include "words/word_guess_manager.h"

namespace sprout {
namespace {

// Plays the guessing scenes with taps and checks the choices, the pen's face, the sounds and the
// timing. Open loads a scene, runs it for 20 frames so that an item is dealt, and keeps the game
// in game_. Right, Wrong and Item put their question to that game, so game_ must be set before
// they are used. The choices are looked up again on each call and so follow the scene now loaded.
// Behaviour common to the three games runs as parameterised tests, while the derived fixtures name
// their scenes themselves.
class Guess : public testing::WordBoardTest, public ::testing::WithParamInterface<std::string> {
 protected:
  GuessGame& Open(const std::string& scene, std::uint64_t seed = 4) {
    Load(scene + "_a", seed);
    Frames(20);
    game_ = engine.FindObjectOfType<GuessGame>();
    EXPECT_NE(game_, nullptr);
    return *game_;
  }
  std::vector<LetterSlot*> Choices() const {
    std::vector<LetterSlot*> out;
    for (auto& s : engine.FindObjectOfType<WordGuessLetterSlotManager>()->letterSlots)
      out.push_back(s.get());
    return out;
  }
  LetterSlot* Right() const {
    for (LetterSlot* s : Choices())
      if (game_->IsRight(*s)) return s;
    return nullptr;
  }
  LetterSlot* Wrong() const {
    for (LetterSlot* s : Choices())
      if (!game_->IsRight(*s)) return s;
    return nullptr;
  }
  // Falls back to Idle when there is no pen or it has no face yet, so an Idle expectation alone
  // does not prove that a pen is present; Good and Bad do.
  PenFaceType Face() const {
    auto* pen = engine.FindObjectOfType<PenAnimator>();
    return pen && pen->currentFace ? pen->currentFace->type : PenFaceType::Idle;
  }
  void Press(LetterSlot& s) { Tap(Box(s)); }
  // The word game once the catalogue has made its clips, a new word dealt.
  WordGuessManager& OpenWordGuessWithItsClips() {
    auto& game = static_cast<WordGuessManager&>(Open("WordGuess"));
    Frames(60);
    game.GenerateGame();
    Frames(20);
    return game;
  }
  std::string Cheer() const {
    return engine.FindObjectOfType<SoundEffects>()->CompleteCheering->name;
  }
  // What identifies the item on the board: the right choice's picture or number.
  std::string Item() const {
    const LetterSlot* r = Right();
    if (!r) return "";
    return r->GetSprite() ? std::to_string(reinterpret_cast<std::uintptr_t>(r->GetSprite().get()))
                          : std::to_string(r->NumberValue);
  }
  GuessGame* game_ = nullptr;
};

TEST_P(Guess, AWrongPressShowsTheErrorAndTheSorryFace) {
  Open(GetParam());
  LetterSlot* wrong = Wrong();
  ASSERT_NE(wrong, nullptr);
  // The same wrong choice is pressed twice: the second press must leave the error and the sorry
  // face in place and must not end the game.
  for (int k = 0; k < 2; ++k) {
    Press(*wrong);
    Frames(20);
    EXPECT_EQ(wrong->Status(), LetterBorderStatus::Error) << "press " << k;
    EXPECT_EQ(Face(), PenFaceType::Bad);
    EXPECT_FALSE(game_->GameFinished);
  }
  EXPECT_EQ(Plays(Cheer()), 0);
}

TEST_P(Guess, TheRightPressCompletesAndLaterPressesAreIgnored) {
  Open(GetParam());
  LetterSlot* right = Right();
  LetterSlot* wrong = Wrong();
  ASSERT_TRUE(right && wrong);
  Press(*right);
  Frames(20);
  EXPECT_TRUE(game_->GameFinished);
  EXPECT_EQ(right->Status(), LetterBorderStatus::Correct);
  EXPECT_EQ(Face(), PenFaceType::Good);
  EXPECT_EQ(Plays(Cheer()), 1);
  // With the game finished, neither press may change anything: the wrong choice shows no error,
  // the good face stays, and the cheer count remains 1 although the right choice is pressed again.
  Press(*wrong);
  Press(*right);
  Frames(20);
  EXPECT_NE(wrong->Status(), LetterBorderStatus::Error);
  EXPECT_EQ(Face(), PenFaceType::Good);
  EXPECT_EQ(Plays(Cheer()), 1);
}

TEST_P(Guess, NoChoiceCarriesAWarningMark) {
  Open(GetParam());
  // A wrong press comes first because an error is the state in which a warning mark would be
  // expected to appear.
  Press(*Wrong());
  Frames(20);
  for (LetterSlot* s : Choices())
    for (auto& mark : s->ExlamtionPoint)
      EXPECT_FALSE(mark && mark->enabled()) << "choice " << s->Index;
}

TEST_P(Guess, PressesBeforeTheFirstItemIsDealtAreIgnored) {
  Load(GetParam() + "_a", 4);
  Frames(1);
  game_ = engine.FindObjectOfType<GuessGame>();
  ASSERT_NE(game_, nullptr);
  // After a single frame the handler is called directly for every slot, so the result does not
  // depend on whether a tap would hit one. Whichever slot later proves right, its early press must
  // neither finish the game nor cheer.
  for (LetterSlot* s : Choices()) game_->WordGuessLetterSlotManager_OnPressLetterSlot(s);
  EXPECT_FALSE(game_->GameFinished);
  Frames(20);
  EXPECT_FALSE(game_->GameFinished);
  EXPECT_EQ(Plays(Cheer()), 0);
  EXPECT_NE(Right(), nullptr);
}

TEST_P(Guess, TheNextItemComesFiveSecondsAfterTheAnswer) {
  GuessGame& game = Open(GetParam());
  Press(*Right());
  // The two waits bracket the five seconds: at 4.8 the answer still stands, and at 5.2 the next
  // item has been dealt and the pen is idle again.
  Seconds(4.8);
  EXPECT_TRUE(game.GameFinished);
  Seconds(0.4);
  EXPECT_FALSE(game.GameFinished);
  EXPECT_EQ(Face(), PenFaceType::Idle);
  Frames(20);
  ASSERT_NE(Right(), nullptr);
  EXPECT_EQ(Right()->Status(), LetterBorderStatus::Idle);
}

TEST_P(Guess, ANavigationPressDuringTheWaitMovesOnceOnly) {
  GuessGame& game = Open(GetParam());
  Press(*Right());
  Seconds(2);
  // The solved item is noted two seconds into the wait, before Next is tapped. The five seconds
  // that follow run past the moment the automatic advance was due, so a second change of item
  // would show in the last check.
  const std::string solved = Item();
  Tap(engine.FindByPath("Next")->transform().position());
  Frames(20);
  EXPECT_FALSE(game.GameFinished);
  const std::string after = Item();
  EXPECT_NE(after, solved);
  Seconds(5);  // the cancelled advance would have come by now
  EXPECT_EQ(Item(), after);
}

INSTANTIATE_TEST_SUITE_P(Games, Guess,
                         ::testing::Values("WordGuess", "LetterGuess", "NumberGuess"));

// These tests use TEST_F, so no parameter is set and GetParam() must not be called in them; the
// scene's name is passed to Open directly.
class NumberGuess : public Guess {};

TEST_F(NumberGuess, OffersTheNumberAndDistinctOthersAndCountsIt) {
  auto& game = static_cast<NumberGuessManager&>(Open("NumberGuess"));
  std::set<int> seen;
  // Eleven rounds cover the eleven numbers 0 to 10. A single repeat would leave at most ten
  // entries in seen and fail the last check.
  for (int k = 0; k < 11; ++k) {
    SCOPED_TRACE("number " + std::to_string(game.number));
    std::set<int> values;
    int right = 0;
    for (LetterSlot* s : Choices()) {
      values.insert(s->NumberValue);
      EXPECT_GE(s->NumberValue, 0);
      EXPECT_LE(s->NumberValue, 10);
      right += s->NumberValue == game.number;
    }
    // The set drops duplicates, so its size matches the number of slots only if all the values
    // differ.
    EXPECT_EQ(values.size(), Choices().size()) << "distinct choices";
    EXPECT_EQ(right, 1);
    // The pictures to count get a second to appear. Their number must match exactly, so what an
    // earlier round left behind would fail here: after 7, a 2 must show two children and not nine.
    Seconds(1);
    EXPECT_EQ(static_cast<int>(game.spiteParentTransform->childCount()), game.number);
    seen.insert(game.number);
    game.GoNext();
    Frames(20);
  }
  EXPECT_EQ(seen.size(), 11u) << "every number from 0 to 10 once";
}

class WordGuess : public Guess {};

TEST_F(WordGuess, TheWordIsSpokenOneSecondAfterTheAnswer) {
  auto& game = OpenWordGuessWithItsClips();
  ASSERT_TRUE(game.wg && game.wg->sound);
  const std::string word = game.wg->sound->name;
  const int before = Plays(word);
  Press(*Right());
  // At 0.8 seconds the picture is already on the board but the word has not been spoken; at 1.2
  // seconds it has been played exactly once more.
  Seconds(0.8);
  EXPECT_EQ(Plays(word), before);
  EXPECT_EQ(game.SpriteWordImage->sprite, game.wg->image);
  Seconds(0.4);
  EXPECT_EQ(Plays(word), before + 1);
}

TEST_F(WordGuess, MovingOnBeforeTheWordIsSpokenCancelsIt) {
  auto& game = OpenWordGuessWithItsClips();
  ASSERT_TRUE(game.wg && game.wg->sound);
  const std::string word = game.wg->sound->name;
  const int before = Plays(word);
  Press(*Right());
  // Next is tapped at once, inside the one-second delay. The two seconds after it would be enough
  // for the pending word to play, and the picture of the answered word must be gone as well.
  Tap(engine.FindByPath("Next")->transform().position());
  Seconds(2);
  EXPECT_EQ(Plays(word), before);
  EXPECT_EQ(game.SpriteWordImage->sprite, nullptr);
}

TEST_F(WordGuess, AOneWordListOffersOnlyItsPicture) {
  auto& game = static_cast<WordGuessManager&>(Open("WordGuess"));
  // With one word left there is nothing to draw wrong choices from, so one slot carries the
  // picture and the others stay empty, yet they all open.
  game.Words.resize(1);
  game.GenerateGame();
  Frames(20);
  int pictures = 0;
  for (LetterSlot* s : Choices()) {
    pictures += s->GetSprite() != nullptr;
    EXPECT_TRUE(s->CanAcceptDrop()) << "every slot opens";
  }
  EXPECT_EQ(pictures, 1);
  Press(*Right());
  EXPECT_TRUE(game.GameFinished);
}

TEST(WordLists, WordsOfEightLettersOrMoreAreNeverOffered) {
  Engine engine;
  auto* words = engine.CreateObject("EnglishWords")->AddComponent<EnglishWords>();
  // The lengths are 9, 3, 8 and 6. "elephant" sits exactly on the limit and must be left out,
  // which a test with "butterfly" alone would not show.
  for (const char* w : {"butterfly", "cat", "elephant", "rabbit"}) {
    auto* word = engine.CreateObject(w)->AddComponent<EnglishWord>();
    word->Word = w;
    words->Words1.emplace_back(word);
  }
  auto* guess = engine.CreateObject("Guess")->AddComponent<WordGuessManager>();
  auto* compose = engine.CreateObject("Compose")->AddComponent<EnglishWordsComposeManager>();
  // The managers are given a few frames to collect their words from the catalogue before the lists
  // are read.
  for (int i = 0; i < 3; ++i) engine.Frame(1.0 / 30.0);
  for (const auto* list : {&guess->Words, &compose->_Words}) {
    std::set<std::string> offered;
    for (const auto& w : *list) offered.insert(w->Word);
    EXPECT_EQ(offered, (std::set<std::string>{"cat", "rabbit"}));
  }
}

}  // namespace
}  // namespace sprout

namespace sprout {
namespace {

class LetterCase : public Guess {};

TEST_F(LetterCase, OnTheFirstCaseWordsAreLowerAndLettersUpper) {
  GameSettings::settingVal1 = 1;
  auto& words = static_cast<WordGuessManager&>(Open("WordGuess"));
  EXPECT_TRUE(words.lowercase);
  // Opening the second scene points game_ at the letter game, so Right() below judges that game's
  // choices. The same setting of 1 gives lower case for words and upper case for letters.
  auto& letters = static_cast<LetterGuessManager&>(Open("LetterGuess"));
  ASSERT_TRUE(letters.lt);
  EXPECT_EQ(Right()->GetSprite(), letters.lt->UppercaseT);
  Press(*Right());
  EXPECT_EQ(letters.SpriteCompleteLetter->sprite, letters.lt->Uppercase);
}

}  // namespace
}  // namespace sprout

namespace sprout {
namespace {

class Speaker : public Guess {
 protected:
  // Taps everything on the screen a child could tap but the choices and the buttons that leave
  // the item, then lets a clip have time to start.
  void TapAroundTheChoices() {
    // The centres are copied before the first tap, so no collider pointer is held while taps may
    // change the scene.
    std::vector<Vec3> spots;
    for (Collider2D* c : engine.FindObjectsOfType<Collider2D>()) {
      const GameObject& o = c->gameObject();
      if (o.GetComponent<LetterSlot>() || o.GetComponent<GoNextButton>() ||
          o.GetComponent<GoPreviousButton>() || o.GetComponent<ButtonGoToScene>())
        continue;
      const Rect b = c->bounds();
      spots.push_back({b.x + b.width / 2, b.y + b.height / 2, 0});
    }
    for (const Vec3& at : spots) Tap(at);
    Seconds(0.5);
  }
};

// The child reads the word: it is not heard before a choice, whatever is tapped, unless two
// wrong presses ask for a hint; the right press is answered by the word spoken.
TEST_F(Speaker, TheWordIsHeardOnlyAsAHintAfterTwoWrongPressesAndAfterTheAnswer) {
  auto& game = OpenWordGuessWithItsClips();
  ASSERT_TRUE(game.wg && game.wg->sound);
  const std::string word = game.wg->sound->name;
  const int before = Plays(word);
  TapAroundTheChoices();
  EXPECT_EQ(Plays(word), before) << "the word was said before the child chose";
  // One wrong press must not be enough: the round of taps after it would also hit a loudspeaker
  // that had appeared too early.
  Press(*Wrong());
  Frames(15);
  TapAroundTheChoices();
  EXPECT_EQ(Plays(word), before) << "after one wrong press";

  Press(*Wrong());
  Frames(15);
  GameObject* speaker = engine.FindByPath("Speaker");
  ASSERT_NE(speaker, nullptr);
  ASSERT_TRUE(speaker->activeInHierarchy()) << "two wrong presses bring the loudspeaker";
  Tap(speaker->transform().position());
  Seconds(0.5);
  // Exactly one more play, and the game is still open: asking for the hint does not count as an
  // answer.
  EXPECT_EQ(Plays(word), before + 1);
  EXPECT_FALSE(game.GameFinished);

  Press(*Right());
  // 1.2 seconds is past the one-second delay of the spoken word but well before the automatic
  // advance at five, so the tap on Next below is what changes the word. The total of two plays is
  // one for the hint and one for the answer.
  Seconds(1.2);
  EXPECT_EQ(Plays(word), before + 2) << "the word is said after the right press";

  // The next word starts without its hint.
  Tap(engine.FindByPath("Next")->transform().position());
  Frames(20);
  ASSERT_TRUE(game.wg && game.wg->sound);
  const std::string next = game.wg->sound->name;
  // The new word has its own name, so its baseline is read after the change. A loudspeaker left
  // over from the previous word would be tapped in the round below and raise this count.
  const int heard = Plays(next);
  TapAroundTheChoices();
  EXPECT_EQ(Plays(next), heard);
}

}  // namespace
}  // namespace sprout
