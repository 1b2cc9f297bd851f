// The exercise controller: start-up, walking the exercise list, the per-level answer handling and
// the celebration of a solved exercise.
#include "arithmetic/letter_game_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/json_fields.h"
#include "arithmetic/level_fixture.h"
#include "arithmetic/math_handler.h"
#include "platform/log.h"
#include "platform/random.h"

namespace sprout::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;
using T = NumberGameType;

// Exposes the list protocol of the generators.
class ListProbe : public LetterGameManager {
 public:
  using LetterGameManager::DrawFromList;
};

// Records the step handler calls of the long multiplication and division levels.
class RecordingHandler : public MathHandler {
  SPROUT_COMPONENT(RecordingHandler)
 public:
  RecordingHandler() = default;
  RecordingHandler(const RecordingHandler&) = default;
  // Only notes the call, so a test can count which levels reach the handler and with which slots.
  void Handle(int from, int to, DraggableLetter* l) override {
    calls.push_back({from, to});
    letter = l;
  }
  std::vector<std::pair<int, int>> calls;
  DraggableLetter* letter = nullptr;
};

// Order counts here: 3,5 and 5,3 are different couples, and the third number has to match as well.
bool SameCouple(const couple& a, const couple& b) {
  return a.number1 == b.number1 && a.number2 == b.number2 && a.number3 == b.number3;
}

class ControllerTest : public LevelTest {
 protected:
  // The couple on an Add_level1 board.
  couple OnBoard() const { return {numbers[0]->number, numbers[1]->number, 0}; }
  couple Entry(int i) const { return game->couples[static_cast<std::size_t>(i)]; }
};

TEST_F(ControllerTest, StartsWithEntryOneOfTheShuffledList) {
  // Seeded before BuildLevel because the list is filled and shuffled while the level starts.
  Random::InitState(11);
  BuildLevel(T::Add_level1);
  ASSERT_GE(game->couples.size(), 35u);
  EXPECT_TRUE(game->coupleGenerated);
  // The first exercise is entry 1, not 0; entry 0 turns up on going back or when the walk wraps
  // round.
  EXPECT_EQ(game->coupleIndex, 1);
  EXPECT_TRUE(SameCouple(OnBoard(), Entry(1)));
  EXPECT_EQ(rail->StartNumber, 0);
  EXPECT_EQ(rail->EndNumber, 10);
  EXPECT_NE(RailTile(10), nullptr);  // the rail was rebuilt for the level's range
}

// Traces the index from 1 to 0, then round to the last entry, and with GoNext forward across the
// same edge to 0 again. The field next keeps the direction of the latest step, -1 or 1.
TEST_F(ControllerTest, GoingBackFromTheFirstShowsEntryZeroThenTheLast) {
  Random::InitState(12);
  BuildLevel(T::Add_level1);
  const int last = static_cast<int>(game->couples.size()) - 1;
  game->GoPrevious();
  EXPECT_EQ(game->next, -1);
  EXPECT_EQ(game->coupleIndex, 0);
  EXPECT_TRUE(SameCouple(OnBoard(), Entry(0)));
  game->GoPrevious();
  EXPECT_EQ(game->coupleIndex, last);
  EXPECT_TRUE(SameCouple(OnBoard(), Entry(last)));
  game->GoNext();
  EXPECT_EQ(game->next, 1);
  EXPECT_EQ(game->coupleIndex, 0);
}

TEST_F(ControllerTest, WalkingForwardShowsEveryEntryOnceBeforeComingBack) {
  Random::InitState(13);
  BuildLevel(T::Add_level1);
  const std::vector<couple> list = game->couples;
  game->GoNext();
  game->GoNext();  // start the walk somewhere in the middle
  const couple start = OnBoard();
  std::vector<int> seen;
  // As many steps as entries: the walk begins at index 3, wraps once and ends where it began.
  for (std::size_t i = 0; i < list.size(); ++i) {
    seen.push_back(game->coupleIndex);
    game->GoNext();
  }
  EXPECT_TRUE(SameCouple(OnBoard(), start));
  std::sort(seen.begin(), seen.end());
  // As many indices as entries, with no two equal after sorting, means each entry came up exactly
  // once.
  EXPECT_EQ(std::adjacent_find(seen.begin(), seen.end()), seen.end());
  EXPECT_EQ(game->couples.size(), list.size());  // built once per visit
}

TEST_F(ControllerTest, ListKeepsBothOrdersOfAPairAndDropsARepeatedOne) {
  GameObject* o = engine.CreateObject("Probe");
  auto* probe = o->AddComponent<ListProbe>();
  // This level has no generator of its own, so the list is still empty when the test supplies
  // fill.
  probe->Type = T::Mult_Level8;
  Frames(1);
  Random::InitState(1);
  int fills = 0;
  auto fill = [&](std::vector<couple>& out) {
    ++fills;
    // The third row repeats the first because only the first two numbers are compared, so four
    // couples shrink to three. 5,3 stays, being another order, and so does the double 4,4.
    out = {{3, 5, 0}, {5, 3, 0}, {3, 5, 9}, {4, 4, 0}};
  };
  auto first = probe->DrawFromList(fill);
  ASSERT_TRUE(first.has_value());
  EXPECT_EQ(probe->couples.size(), 3u);
  std::vector<std::string> texts;
  for (const couple& c : probe->couples) texts.push_back(c.ToString());
  EXPECT_THAT(texts, UnorderedElementsAre("3,5", "5,3", "4,4"));
  // The second draw takes from the list already there and must not call fill again.
  probe->DrawFromList(fill);
  EXPECT_EQ(fills, 1);  // built once
  EXPECT_TRUE(probe->DrawFromList(fill, false).has_value());
}

TEST_F(ControllerTest, ListWithoutDuplicateRemovalKeepsRepeats) {
  auto* probe = engine.CreateObject("Probe")->AddComponent<ListProbe>();
  probe->Type = T::Mult_Level8;
  Frames(1);
  probe->DrawFromList([](std::vector<couple>& out) { out = {{3, 5, 0}, {3, 5, 0}}; }, false);
  EXPECT_EQ(probe->couples.size(), 2u);
}

TEST_F(ControllerTest, AnEmptyListShowsNothingAndDoesNotFail) {
  auto* probe = engine.CreateObject("Probe")->AddComponent<ListProbe>();
  probe->Type = T::Mult_Level8;
  Frames(1);
  EXPECT_FALSE(probe->DrawFromList([](std::vector<couple>&) {}).has_value());
  // The second call has to cope with whatever index the first one left on a list without entries.
  EXPECT_FALSE(probe->DrawFromList([](std::vector<couple>&) {}).has_value());
}

struct SeedCase {
  double startTime;
  // The time is cut down, not rounded: 0.05 s gives 0 and 4.25 s gives 42, while from 100 s on
  // 250.7 gives 250. The seed therefore falls from 999 to 100 as the time passes 100 s.
  std::uint64_t seed;
};

class SeedTest : public LevelTest, public ::testing::WithParamInterface<SeedCase> {};

TEST_P(SeedTest, PrivateGeneratorIsSeededFromTheRunningTime) {
  BeginLevel(T::Mult_Level8, {.rail = false, .soundEffects = false, .fireWorks = false});
  engine.EndBuild();
  engine.Frame(GetParam().startTime);  // the controller starts in this frame
  // Draws from a copy of the controller's generator. The neighbour, seeded one higher, shows that
  // the sequence depends on the seed and that equal draws are no accident.
  Rng got = game->r, expected(GetParam().seed), neighbour(GetParam().seed + 1);
  std::vector<int> a, b, c;
  for (int i = 0; i < 8; ++i) {
    a.push_back(got.Next(0, 1 << 30));
    b.push_back(expected.Next(0, 1 << 30));
    c.push_back(neighbour.Next(0, 1 << 30));
  }
  EXPECT_EQ(a, b);
  EXPECT_NE(a, c);
}

// Tenths of a second below 100 s, whole seconds from 100 s on.
INSTANTIATE_TEST_SUITE_P(Times, SeedTest,
                         ::testing::Values(SeedCase{0.05, 0}, SeedCase{4.25, 42},
                                           SeedCase{99.95, 999}, SeedCase{100.0, 100},
                                           SeedCase{250.7, 250}));

TEST_F(ControllerTest, ListsOperandsByIndexNotByCreationOrder) {
  BuildLevel(T::Add_level3);
  ASSERT_EQ(game->numbers.size(), 4u);
  for (int k = 0; k < 4; ++k) EXPECT_EQ(game->numbers[static_cast<std::size_t>(k)]->index, k);
}

TEST_F(ControllerTest, LevelsWithoutAGeneratorRunTheBoardButSetNoExercise) {
  BuildLevel(T::Mult_Level8);
  EXPECT_TRUE(game->couples.empty());
  // The operands keep -1, for which a FixedNumber draws no digits.
  EXPECT_THAT(Operands(), ElementsAre(-1, -1));
  EXPECT_EQ(slots[0]->Status(), LetterBorderStatus::Idle);  // opened by the slot manager
  EXPECT_NE(RailTile(rail->EndNumber), nullptr);            // the rail is built
  game->GoNext();
  Settle();
  EXPECT_TRUE(game->couples.empty());
}

class NoGeneratorTest : public LevelTest, public ::testing::WithParamInterface<T> {};

// The last multiplication level has no generator: it shows no exercise.
TEST_P(NoGeneratorTest, ShowsNoExercise) {
  BuildLevel(GetParam());
  EXPECT_TRUE(game->couples.empty());
  EXPECT_FALSE(game->coupleGenerated);
  EXPECT_THAT(Operands(), ElementsAre(-1, -1));
  EXPECT_EQ(slots[0]->Status(), LetterBorderStatus::Idle);
}

INSTANTIATE_TEST_SUITE_P(Levels, NoGeneratorTest,
                         ::testing::Values(T::Mult_Level8),
                         [](const auto& p) { return EnumName(p.param); });

// --- The answer written after a right drop -------------------------------------------------

struct AnswerCase {
  T type;
  int slot;           // the answered slot (from)
  int value;          // its NumberValue
  bool doubleLayout;  // the last slot's tens box shown
  // Sprite names in any order, including the tens box when it is shown; both sides are sorted
  // before comparing.
  std::vector<std::string> inSlot;
  std::vector<std::string> inCarry;  // under the carry box of the slot
};

class AnswerTest : public LevelTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(AnswerTest, WritesTheAnswerAsTheLevelWants) {
  const AnswerCase& c = GetParam();
  // Levels with a single slot or none borrow the Add_level1 board. Only Type is then switched,
  // which is enough because the answer is written according to Type and not to the board built.
  BuildLevel(LayoutOf(c.type).slots > 1 ? c.type : T::Add_level1);
  game->Type = c.type;
  LetterSlot* slot = slots[static_cast<std::size_t>(c.slot)];
  slot->ActivateDouble(c.doubleLayout);
  slot->NumberValue = c.value;
  // Called directly instead of through a drop, which is why NumberValue was set by hand. The tile
  // carries the picture less, so a level that copies the tile can be told from one that writes
  // digits.
  game->LetterSlotsManager_OnActivateNextSlot(c.slot, c.slot + 1, Tile(c.value, Square("less")));
  Frames(15);  // a carry glides for 0.4 s
  std::vector<std::string> shown = SlotShows(c.slot), want = c.inSlot;
  std::sort(shown.begin(), shown.end());
  std::sort(want.begin(), want.end());
  EXPECT_EQ(shown, want);
  std::vector<std::string> carried;
  if (slot->carryPosition) carried = ShownSprites(*slot->carryPosition);
  EXPECT_EQ(carried, c.inCarry);
}

// Add_level4 splits 15 into d5 in the box and d1 in the carry box, and Add_level7 does the same
// with 21 in slot 1. Add_level6 keeps both digits of 11 with the last slot, whose double box takes
// the tens. The comparison and Div_Level2 rows show less whatever the value is.
INSTANTIATE_TEST_SUITE_P(Levels, AnswerTest,
                         ::testing::Values(
                             // One or two digits in the box.
                             AnswerCase{T::Add_level1, 0, 7, false, {"d7"}, {}},
                             AnswerCase{T::Add_level2, 0, 14, false, {"d4", "d1"}, {}},
                             AnswerCase{T::Add_level3, 0, 9, false, {"d9"}, {}},
                             AnswerCase{T::Sub_level3, 0, 12, false, {"d2", "d1"}, {}},
                             // Units in the box, tens to the carry box.
                             AnswerCase{T::Add_level4, 0, 15, false, {"d5"}, {"d1"}},
                             AnswerCase{T::Add_level5, 0, 13, false, {"d3"}, {"d1"}},
                             AnswerCase{T::Add_level7, 1, 21, false, {"d1"}, {"d2"}},
                             // Units in the box, tens to the double box.
                             AnswerCase{T::Add_level6, 3, 11, true, {"d1", "d1"}, {}},
                             // The picture of the dropped tile.
                             AnswerCase{T::Comp_level1, 0, 1, false, {"less"}, {}},
                             AnswerCase{T::Comp_level4, 0, 2, false, {"less"}, {}},
                             AnswerCase{T::Div_Level2, 0, 3, false, {"less"}, {}},
                             AnswerCase{T::Mult_Level2, 0, 24, false, {"d4", "d2"}, {}}),
                         [](const auto& p) { return EnumName(p.param.type); });

TEST_F(ControllerTest, StepLevelsHandTheAnswerToTheStepHandler) {
  BeginLevel(T::Mult_Level5);
  // Added between BeginLevel and EndLevel so that it is on the object before the controller
  // starts.
  auto* handler = game->gameObject().AddComponent<RecordingHandler>();
  EndLevel();
  DraggableLetter* tile = Tile(6);
  for (T type : {T::Mult_Level4, T::Mult_Level7, T::Div_Level4, T::Div_Level7}) {
    game->Type = type;
    game->LetterSlotsManager_OnActivateNextSlot(0, 1, tile);
  }
  game->Type = T::Mult_Level3;  // writes the digit itself
  game->LetterSlotsManager_OnActivateNextSlot(0, 1, tile);
  // Five answers were given but four recorded, so Mult_Level3 did not reach the handler.
  EXPECT_EQ(handler->calls.size(), 4u);
  EXPECT_EQ(handler->calls.front(), (std::pair<int, int>{0, 1}));
  EXPECT_EQ(handler->letter, tile);
}

TEST_F(ControllerTest, MultLevel8WritesNothing) {
  BuildLevel(T::Add_level1);
  game->Type = T::Mult_Level8;
  slots[0]->NumberValue = 5;
  game->LetterSlotsManager_OnActivateNextSlot(0, 1, Tile(5));
  EXPECT_TRUE(SlotShows(0).empty());
}

TEST_F(ControllerTest, TwoColumnLevelsReinitialiseTheOperandsAfterTheUnitsAnswer) {
  BuildLevel(T::Add_level4, {.pictures = true});
  // Spread over four operands by digit: units at 0 and 2, tens at 1 and 3.
  Show({48, 27, 0});
  const std::vector<int> before = Operands();
  auto scaleX = [&](int k) {
    return numbers[static_cast<std::size_t>(k)]->SpritesParents->localScale().x;
  };
  // Answering slot 1 leaves the operands alone; only slot 0, the units, sets off the change.
  game->LetterSlotsManager_OnActivateNextSlot(1, 2, Tile(7));  // not the units answer
  EXPECT_FLOAT_EQ(scaleX(1), 1);
  // 8 + 7 = 15 is the units answer. The operands keep their values, but the picture flag is now
  // off for the units and on for the tens, whose picture holder is mirrored in x.
  game->LetterSlotsManager_OnActivateNextSlot(0, 1, Tile(15));
  Frames(1);
  EXPECT_EQ(Operands(), before);
  EXPECT_FALSE(numbers[0]->DrawSprites);
  EXPECT_FALSE(numbers[2]->DrawSprites);
  EXPECT_TRUE(numbers[1]->DrawSprites);
  EXPECT_TRUE(numbers[3]->DrawSprites);
  EXPECT_FLOAT_EQ(scaleX(0), 1);
  EXPECT_FLOAT_EQ(scaleX(1), -1);
  EXPECT_FLOAT_EQ(scaleX(3), -1);
  // Holds for the tens too, whose flag is on: DrawSprites alone does not bring pictures back.
  for (FixedNumber* n : numbers) EXPECT_EQ(n->SpritesParents->childCount(), 0);  // no pictures
  EXPECT_EQ(ShownSprites(*numbers[1]->DigitsParents), std::vector<std::string>{"d4"});
}

// --- Completion ----------------------------------------------------------------------------

struct CompletionCase {
  bool rail, fireWorks, soundEffects;
};

class CompletionTest : public LevelTest, public ::testing::WithParamInterface<CompletionCase> {};

TEST_P(CompletionTest, CelebratesWithWhatTheSceneHas) {
  const CompletionCase& c = GetParam();
  BuildLevel(T::Add_level1,
             {.rail = c.rail, .soundEffects = c.soundEffects, .fireWorks = c.fireWorks});
  // Drops sounds played while the level was built, so only the celebration is counted.
  Audio().Reset();
  const double solvedAt = engine.time();
  game->OnGameComplete();
  Frames(6);
  if (c.rail) {
    EXPECT_FALSE(rail->canDrag);
    for (DraggableLetter* t : rail->gameObject().GetComponentsInChildren<DraggableLetter>())
      EXPECT_FALSE(t->canDrag);
  }
  if (c.fireWorks) {
    EXPECT_FALSE(fireworks->Stopped);
    EXPECT_TRUE(fireworks->GetComponent<ParticleSystem>()->isPlaying());
  }
  EXPECT_EQ(PlaysOf("cheer"), c.soundEffects ? 1 : 0);
  for (const PlayRecord& p : Audio().plays())
    if (p.clip == "cheer") {
      EXPECT_FLOAT_EQ(p.volume, 0.7f);  // 1 × the effects volume
      // Due 0.1 s after the exercise is solved; the margin allows for playback starting on a
      // frame.
      EXPECT_NEAR(p.time - solvedAt, 0.1, 0.04);
    }
}

// The controller must get by without each part on its own and without all of them together.
INSTANTIATE_TEST_SUITE_P(Boards, CompletionTest,
                         ::testing::Values(CompletionCase{true, true, true},
                                           CompletionCase{false, true, true},
                                           CompletionCase{true, false, true},
                                           CompletionCase{true, true, false},
                                           CompletionCase{false, false, false}));

TEST_F(ControllerTest, FireworksStopAfterTenSecondsAndTheNextExerciseClearsThem) {
  BuildLevel(T::Add_level1);
  game->OnGameComplete();
  // Lets the burst emit first; otherwise the zero at the end would prove nothing.
  Frames(60);
  auto* particles = fireworks->GetComponent<ParticleSystem>();
  EXPECT_GT(particles->particleCount(), 0);
  game->GoNext();
  EXPECT_TRUE(fireworks->Stopped);
  // Checked without another frame: GoNext has to clear the particles at once, not let them fade.
  EXPECT_EQ(particles->particleCount(), 0);
}

TEST_F(ControllerTest, TheNextExerciseCancelsACheeringStillWaiting) {
  BuildLevel(T::Add_level1);
  Audio().Reset();
  game->OnGameComplete();
  game->GoNext();
  // Longer than the wait, so a cheer that was not cancelled would have been heard.
  Frames(10);
  EXPECT_EQ(PlaysOf("cheer"), 0);
}

TEST_F(ControllerTest, DisabledControllerNoLongerListensToTheSlots) {
  BuildLevel(T::Add_level1);
  // The controller is the one listener, so the count must fall to 0 once it is disabled.
  EXPECT_EQ(slotsManager->OnActivateNextSlot.SubscriberCount(), 1u);
  EXPECT_EQ(slotsManager->OnGameComplete.SubscriberCount(), 1u);
  game->SetEnabled(false);
  EXPECT_EQ(slotsManager->OnActivateNextSlot.SubscriberCount(), 0u);
  EXPECT_EQ(slotsManager->OnGameComplete.SubscriberCount(), 0u);
  Audio().Reset();
  Drop(0, slots[0]->NumberValue);
  EXPECT_TRUE(SlotShows(0).empty());
  EXPECT_EQ(PlaysOf("cheer"), 0);
}

// Nothing but the controller exists here. The list is still built, and the later calls must get by
// without slots, rail, sounds or fireworks. Those calls have no expectations; getting through them
// is the test.
TEST_F(ControllerTest, WorksWithoutSlotManagerRailOrCelebration) {
  engine.BeginBuild();
  game = engine.CreateObject("Game")->AddComponent<LetterGameManager>();
  game->Type = T::Add_level5;
  engine.EndBuild();
  Settle();
  EXPECT_FALSE(game->couples.empty());
  game->GoNext();
  game->OnGameComplete();
  game->LetterSlotsManager_OnActivateNextSlot(0, 1, nullptr);
  Frames(5);
}

TEST_F(ControllerTest, LogsTheListCountThenEachCouple) {
  BuildLevel(T::Add_level1);
  game->couples = {{3, 5, 0}, {7, 2, 9}};
  // Empties the log of messages from the start-up, since the match below wants exactly three.
  Log::TakeRecent();
  game->LogCouples();
  EXPECT_THAT(Log::TakeRecent(), ElementsAre(::testing::HasSubstr("2"), ::testing::HasSubstr("3,5"),
                                             ::testing::HasSubstr("7,2")));
}

TEST_F(ControllerTest, ListsItsFieldsForTheConsole) {
  BuildLevel(T::Comp_level2);
  game->couples = {{3, 5, 0}, {7, 2, 9}};
  const auto fields = FieldsToJson(*game);
  EXPECT_EQ(fields["Type"], "Comp_level2");
  EXPECT_EQ(fields["couples"].size(), 2u);
  EXPECT_EQ(fields["couples"][1]["number1"], 7);
  EXPECT_EQ(fields["couples"][1]["number3"], 9);
  EXPECT_EQ(fields["numbers"].size(), 2u);
  std::vector<std::string> names;
  for (auto& [key, value] : fields.items()) names.push_back(key);
  // Names and order are both fixed, so a field added to the controller, or moved, has to be
  // entered here as well.
  EXPECT_THAT(
      names, ElementsAre("slider", "Type", "letterSlotsManager", "numbers", "soundEffects",
                         "fireWorks", "next", "list", "coupleGenerated", "couples", "coupleIndex"));
}

}  // namespace
}  // namespace sprout::testing
