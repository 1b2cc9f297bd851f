/*
 * Tests how a row of letter slots judges the tiles dropped on it, slot after slot, until the
 * exercise is complete. A scene is built from slots, tiles and at times a pen, Build starts it,
 * and drops then go straight into OnDrop while Frames and SettlePops let time pass. Results are
 * read from the slots' status, current_index, the clips played, the pen's face and the two manager
 * events. A slot's status lags behind the drop, because it pops into the new look first, so many
 * cases hinge on how many frames lie between two drops. Cases in a table share one scene and start
 * over with Initialise(true).
 */
#include "board/letter_slots_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "board/board_fixture.h"

namespace sprout {
namespace {

using testing::BoardTest;

// Adds to the board fixture a log of the manager's events and the drop sequences that several
// tests share. The handlers set up by Listen capture this and append to the log, so entries stand
// in the order in which the events were raised.
class LetterSlotsManagerTest : public BoardTest {
 protected:
  std::vector<std::string> events;
  // Listen assigns these anew on each call. Tests that call it once per case still expect a single
  // entry per event, so the assignment has to end the former subscription.
  Connection nextConnection, completeConnection;

  // `count` slots in a row, slot i expecting i + 1.
  void Row(int count) {
    // Slots 0, 1 and 2 stand at x -3, -1.5 and 0 and expect 1, 2 and 3. A tile showing 9 is
    // therefore wrong for any slot of the rows built here.
    for (int i = 0; i < count; ++i) AddSlot(i, {-3 + 1.5f * static_cast<float>(i), 0, 0}, i + 1);
  }
  // Logs both events as "next from to" and "complete x".
  void Listen() {
    nextConnection =
        manager->OnActivateNextSlot.Subscribe([this](int from, int to, DraggableLetter*) {
          events.push_back("next " + std::to_string(from) + " " + std::to_string(to));
        });
    completeConnection = manager->OnGameComplete.Subscribe(
        [this](int x) { events.push_back("complete " + std::to_string(x)); });
  }
  // Looks up by place in the manager's sorted list, not by the slot's Index field. at() throws
  // when the list is shorter, which can happen after Initialise(false) has left hidden slots out.
  LetterSlot* Slot(int i) { return manager->slots.at(static_cast<std::size_t>(i)).get(); }
  // A mascot, three slots in a row and two digit tiles, started.
  std::pair<DraggableLetter*, DraggableLetter*> ThreeSlotsAndTwoTiles() {
    AddPen();
    Row(3);
    // The tiles start with -1, which no slot expects; the cases write NumberValue just before a
    // drop.
    DraggableLetter* first = AddTile(-1);
    DraggableLetter* second = AddTile(-1, {2, -3, 0});
    Build();
    return {first, second};
  }
  // A fresh exercise: `first`, right or wrong for slot 0, is dropped there and `gap` frames
  // pass. Returns the open slot then; what was heard and the face shown are reset.
  int DropFirstAndWait(DraggableLetter* first, bool right, int gap) {
    // The order matters: the opening pop and the tiles' trips home must be over before the first
    // drop, so that `gap` alone decides how far the next pop has come when the second drop lands.
    manager->Initialise(true);
    SettlePops();
    Frames(30);  // every tile home from the last case
    events.clear();
    Listen();
    first->NumberValue = right ? 1 : 9;
    manager->OnDrop(Slot(0), first, false);
    Frames(gap);
    Audio().TakePlays();
    // Boards built without AddPen have no pen, as in the single-slot test that also uses this
    // helper.
    if (pen) pen->face = PenFaceType::Idle;
    // With three slots this is 1 after a right drop and 0 after a wrong one. On a board of one
    // slot it stays 0 either way.
    return manager->current_index;
  }
  // Drops `tile`, made to show the open slot's value, on that slot and lets the pops end.
  void AnswerOpenSlot(DraggableLetter* tile) {
    // Fetched before the drop, since a right answer moves current_index on to the next slot.
    LetterSlot* open = Slot(manager->current_index);
    tile->NumberValue = open->NumberValue;
    manager->OnDrop(open, tile, false);
    SettlePops();
  }
};

// The slots are added as 2, 1, 0, 1 and must come out as 0, 1, 1, 2. Their differing z values must
// all end at 0 while x and y stay as placed.
TEST_F(LetterSlotsManagerTest, StartSortsTheSlotsByIndexAndOpensTheFirst) {
  AddPen();
  pen->face = PenFaceType::Bad;
  LetterSlot* two = AddSlot(2, {2, 1, 3}, 0);
  LetterSlot* oneA = AddSlot(1, {1, 1, -2}, 0);
  LetterSlot* zero = AddSlot(0, {0, 1, 5}, 0);
  LetterSlot* oneB = AddSlot(1, {-1, 1, 0}, 0);
  // Has to be set before Build, because the manager hands it to the slots when it starts.
  manager->ShowExlamationPoint = false;
  Build();
  ASSERT_EQ(manager->slots.size(), 4u);
  EXPECT_EQ(Slot(0), zero);
  EXPECT_EQ(Slot(1), oneA);  // equal indexes keep their scene order
  EXPECT_EQ(Slot(2), oneB);
  EXPECT_EQ(Slot(3), two);
  EXPECT_EQ(manager->digits.get(), digits);
  EXPECT_EQ(manager->draggableLettersManager.get(), tiles);
  EXPECT_EQ(pen->face, PenFaceType::Idle);
  EXPECT_EQ(zero->transform().position(), (Vec3{0, 1, 0}));
  EXPECT_EQ(oneA->transform().position(), (Vec3{1, 1, 0}));
  for (auto& s : manager->slots) EXPECT_FALSE(s->ShowExlamtionPoint);
  EXPECT_EQ(PlayedClips(), (std::vector<std::string>{"pop_idle"}));
  // The first slot is still popping here, so its Idle status can be checked only after SettlePops.
  EXPECT_TRUE(zero->StatusPending());
  SettlePops();
  EXPECT_EQ(zero->Status(), LetterBorderStatus::Idle);
  for (LetterSlot* s : {oneA, oneB, two}) EXPECT_EQ(s->Status(), LetterBorderStatus::Disabled);
  EXPECT_EQ(manager->current_index, 0);
}

// Pins the order of steps inside one right drop: pen face, sound and the answered slot's pop, then
// the event, then the next slot's opening, then the tile's removal. Handlers of the event can rely
// on the tile still lying where it was dropped.
TEST_F(LetterSlotsManagerTest, RightDropRaisesTheEventBeforeTheNextSlotOpensThenDissolves) {
  AddPen();
  Row(2);
  DraggableLetter* tile = AddTile(1);
  Build();
  SettlePops();
  // Drops the first slot's opening sound, so the clips seen below start with the drop.
  Audio().Reset();
  struct Seen {
    int from = -1, to = -1;
    DraggableLetter* tile = nullptr;
    PenFaceType face = PenFaceType::Idle;
    std::vector<std::string> clips;
    bool answeredPopping = false, nextPopping = true;
    float tileY = 0;
  } seen;
  auto c = manager->OnActivateNextSlot.Subscribe([&](int from, int to, DraggableLetter* l) {
    // Copies the state while the event is being raised; once OnDrop returns, the tile has moved
    // and the next slot is popping. The values must follow the field order of Seen.
    seen = {from,
            to,
            l,
            pen->face,
            PlayedClips(),
            Slot(0)->StatusPending(),
            Slot(1)->StatusPending(),
            l->transform().position().y};
  });
  Listen();
  manager->OnDrop(Slot(0), tile, false);
  EXPECT_EQ(seen.from, 0);
  EXPECT_EQ(seen.to, 1);
  EXPECT_EQ(seen.tile, tile);
  EXPECT_EQ(seen.face, PenFaceType::Good);
  EXPECT_EQ(seen.clips, (std::vector<std::string>{"pop_correct"}));
  EXPECT_TRUE(seen.answeredPopping);
  EXPECT_FALSE(seen.nextPopping);  // the next slot opens after the event
  EXPECT_EQ(seen.tileY, -3);       // and the tile is removed last
  EXPECT_EQ(manager->current_index, 1);
  EXPECT_TRUE(Slot(1)->StatusPending());
  EXPECT_EQ(PlayedClips(), (std::vector<std::string>{"pop_correct", "pop_idle"}));
  // A tile that is not to be destroyed is parked far above the board at y 100, where Initialise
  // can later bring it back from.
  EXPECT_EQ(tile->transform().position(), (Vec3{0, 100, 0}));
  SettlePops();
  EXPECT_EQ(Slot(0)->Status(), LetterBorderStatus::Correct);
  EXPECT_EQ(Slot(1)->Status(), LetterBorderStatus::Idle);

  // The last answer completes the board; a copy (destroy set) is removed.
  DraggableLetter* copy = AddTile(2);
  // Tells whether the object still exists once the drop has destroyed it; the raw pointer must not
  // be used after that.
  Ref<DraggableLetter> copyRef(copy);
  manager->OnDrop(Slot(1), copy, true);
  EXPECT_FALSE(copyRef);
  // The last answer still raises the next event, with 2 as its target though the board ends at
  // slot 1. Completion follows it, and current_index stays on the last slot instead of running
  // past the list.
  EXPECT_EQ(events, (std::vector<std::string>{"next 0 1", "next 1 2", "complete 0"}));
  EXPECT_EQ(manager->current_index, 1);
}

TEST_F(LetterSlotsManagerTest, WrongDropSendsTheTileHomeAndKeepsTheSlotOpen) {
  AddPen();
  Row(2);
  DraggableLetter* tile = AddTile(9, {2, -3, 0});
  Build();
  SettlePops();
  Listen();
  // OnDrop does not carry the tile to the slot, so the test puts it there; otherwise it would
  // already be at home and the trip back would show nothing.
  tile->transform().SetPosition(Slot(0)->transform().position());
  manager->OnDrop(Slot(0), tile, false);
  EXPECT_EQ(pen->face, PenFaceType::Bad);
  EXPECT_FALSE(tile->canDrag);  // on its way home
  EXPECT_EQ(PlayedClips().back(), "pop_error");
  SettlePops();
  Frames(30);
  EXPECT_EQ(Slot(0)->Status(), LetterBorderStatus::Error);
  EXPECT_EQ(manager->current_index, 0);
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(tile->transform().position(), (Vec3{2, -3, 0}));
  EXPECT_TRUE(tile->canDrag);

  // The tile still shows 9, so the status would be Error before and after. The pending pop is what
  // proves that the second try was judged.
  manager->OnDrop(Slot(0), tile, false);  // an Error slot pops again
  EXPECT_TRUE(Slot(0)->StatusPending());
  SettlePops();
  AnswerOpenSlot(tile);
  EXPECT_EQ(events, (std::vector<std::string>{"next 0 1"}));
  EXPECT_EQ(Slot(0)->Status(), LetterBorderStatus::Correct);
  EXPECT_EQ(manager->current_index, 1);
}

// A refused drop differs from a wrong one: it plays no sound, leaves the pen's face alone and
// changes no slot. The tile merely travels home.
TEST_F(LetterSlotsManagerTest, OnlyTheOpenSlotJudgesEveryOtherDropGoesHome) {
  // The first drop is judged; the second, `gap` frames later, must only send its tile home.
  struct Case {
    const char* name;
    bool firstRight;  // the first drop on slot 0 is its right value
    int gap;          // frames between the two drops
    int secondSlot;   // where the second tile lands
    int secondValue;  // what it carries
    LetterBorderStatus slot0After;
  };
  const Case cases[] = {
      {"two right copies a frame apart", true, 1, 0, 1, LetterBorderStatus::Correct},
      {"the same right tile six frames later", true, 6, 0, 1, LetterBorderStatus::Correct},
      {"the slot after the one popping its error", false, 5, 1, 2, LetterBorderStatus::Error},
  };
  auto [first, second] = ThreeSlotsAndTwoTiles();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // After a right first drop this is 1, so slot 0 is closed although it still pops. After a
    // wrong one it is 0, so slot 1 is not open yet.
    const int openBefore = DropFirstAndWait(first, c.firstRight, c.gap);
    second->NumberValue = c.secondValue;
    // Placed on the slot so that there is a way home to travel, which is what makes canDrag false
    // below.
    second->transform().SetPosition(Slot(c.secondSlot)->transform().position());
    manager->OnDrop(Slot(c.secondSlot), second, false);
    EXPECT_FALSE(second->canDrag);  // on its way home
    EXPECT_TRUE(Audio().TakePlays().empty());
    EXPECT_EQ(pen->face, PenFaceType::Idle);
    EXPECT_EQ(manager->current_index, openBefore);
    SettlePops();
    EXPECT_EQ(events,
              c.firstRight ? std::vector<std::string>{"next 0 1"} : std::vector<std::string>{});
    EXPECT_EQ(Slot(0)->Status(), c.slot0After);
    EXPECT_EQ(Slot(1)->Status(),
              c.firstRight ? LetterBorderStatus::Idle : LetterBorderStatus::Disabled);
    EXPECT_EQ(Slot(2)->Status(), LetterBorderStatus::Disabled);
    // The refused drop on slot 1 must not have disturbed slot 0: it has settled on Error, is still
    // the open slot, and takes the value 1 as a first right answer.
    if (!c.firstRight) {  // the slot popping its error takes its right tile
      Frames(30);
      second->NumberValue = 1;
      manager->OnDrop(Slot(0), second, false);
      SettlePops();
      EXPECT_EQ(Slot(0)->Status(), LetterBorderStatus::Correct);
      EXPECT_EQ(events, (std::vector<std::string>{"next 0 1"}));
    }
  }
}

// Counterpart of the test above: a pop alone does not close a slot. While the slot is the open one
// and is popping into Error or Idle, a drop on it is judged and replaces the status that the pop
// was leading to.
TEST_F(LetterSlotsManagerTest, TheOpenSlotJudgesAQuickTryWhileItPops) {
  // A child's second try comes while the open slot still pops: its error, or its opening after
  // the slot before was answered. The try is judged at once, and a right one ends green.
  struct Case {
    const char* name;
    bool firstRight;  // the first drop, on slot 0, is its right value (else a wrong one)
    int gap;          // frames between the two drops
    bool secondRight;
  };
  const Case cases[] = {
      {"right, 4 frames into the error pop", false, 4, true},
      {"right, 11 frames into the error pop", false, 11, true},
      {"right, 15 frames into the error pop", false, 15, true},
      {"wrong again, 6 frames into the error pop", false, 6, false},
      {"right, 3 frames into the next slot's opening", true, 3, true},
      {"wrong, 3 frames into the next slot's opening", true, 3, false},
  };
  auto [first, second] = ThreeSlotsAndTwoTiles();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int open = DropFirstAndWait(first, c.firstRight, c.gap);
    // If the first drop was right the open slot is 1 and expects 2; if it was wrong, slot 0 still
    // expects 1.
    second->NumberValue = c.secondRight ? Slot(open)->NumberValue : 9;
    second->transform().SetPosition(Slot(open)->transform().position());
    manager->OnDrop(Slot(open), second, false);
    const auto plays = Audio().TakePlays();
    // The first clip is the verdict. A right answer also plays pop_idle for the slot that opens
    // next, so the last clip would not tell. The check for an empty list keeps front() from being
    // called on nothing.
    const std::string heard = plays.empty() ? "nothing" : plays.front().clip;
    EXPECT_EQ(heard, c.secondRight ? "pop_correct" : "pop_error");
    EXPECT_EQ(pen->face, c.secondRight ? PenFaceType::Good : PenFaceType::Bad);
    EXPECT_EQ(manager->current_index, c.secondRight ? open + 1 : open);
    SettlePops();
    EXPECT_EQ(Slot(open)->Status(),
              c.secondRight ? LetterBorderStatus::Correct : LetterBorderStatus::Error);
    // The two flags add up as 0 or 1, one event per right answer: right then right gives 2, wrong
    // then wrong gives 0.
    EXPECT_EQ(events.size(), static_cast<std::size_t>(c.firstRight) + c.secondRight);
  }
}

TEST_F(LetterSlotsManagerTest, TheLastSlotTakesOneAnswerFromTwoCopiesDroppedTogether) {
  // The last slot stays the open one after its answer: only its pop into Correct stops a second
  // copy from answering (and completing) again.
  Row(1);
  DraggableLetter* first = AddTile(1);
  DraggableLetter* second = AddTile(1, {2, -3, 0});
  Build();
  // The second copy lands in the same frame, one frame later and well into the pop; the outcome
  // must be the same for all three.
  for (int gap : {0, 1, 10}) {
    SCOPED_TRACE(gap);
    DropFirstAndWait(first, true, gap);
    second->NumberValue = 1;
    second->transform().SetPosition(Slot(0)->transform().position());
    manager->OnDrop(Slot(0), second, false);
    EXPECT_TRUE(Audio().TakePlays().empty());
    EXPECT_FALSE(second->canDrag);  // on its way home
    SettlePops();
    EXPECT_EQ(events, (std::vector<std::string>{"next 0 1", "complete 0"}));
    EXPECT_EQ(Slot(0)->Status(), LetterBorderStatus::Correct);
  }
}

// Status alone does not open a slot. Slot 1 looks Idle and the tile carries its value 2, yet
// current_index is 0, so the drop is refused and neither slot changes.
TEST_F(LetterSlotsManagerTest, ASlotThatLooksOpenButIsNotTheOpenOneDoesNotJudge) {
  Row(3);
  DraggableLetter* tile = AddTile(2);
  Build();
  SettlePops();
  Listen();
  // Sets the look directly, without passing through the manager, so current_index does not follow.
  Slot(1)->ApplyStatus(LetterBorderStatus::Idle, idleLook.get());  // e.g. shown so by a level
  tile->transform().SetPosition(Slot(1)->transform().position());
  manager->OnDrop(Slot(1), tile, false);
  EXPECT_TRUE(events.empty());
  EXPECT_FALSE(tile->canDrag);
  EXPECT_EQ(manager->current_index, 0);
  EXPECT_EQ(Slot(0)->Status(), LetterBorderStatus::Idle);
  EXPECT_EQ(Slot(1)->Status(), LetterBorderStatus::Idle);
}

TEST_F(LetterSlotsManagerTest, QuickRandomDropsNeverFillSkipOrLeaveARedSlot) {
  // Fingers drop tiles in quick succession on the open slot and its neighbours, right and wrong
  // values mixed, often within the pops. Every answer the board takes must be for the slot it
  // landed on, in order, and the finished board shows every slot answered.
  Row(4);
  std::vector<DraggableLetter*> pool;
  for (int i = 0; i < 8; ++i) pool.push_back(AddTile(-1, {static_cast<float>(i) - 4, -3, 0}));
  Build();
  // The fixed seed makes a failure repeatable with the same standard library. The distribution's
  // mapping is left to the implementation, so another library may produce other drops.
  std::mt19937 rng(7);
  // Both ends of the distribution are inclusive, so pick(n) gives 0 to n - 1.
  auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
  for (int exercise = 0; exercise < 25; ++exercise) {
    SCOPED_TRACE(exercise);
    manager->Initialise(true);
    SettlePops();
    Frames(40);                                 // every tile home
    std::vector<std::pair<int, int>> answered;  // (from, value of the tile taken)
    bool complete = false;
    auto next = manager->OnActivateNextSlot.Subscribe(
        [&](int from, int, DraggableLetter* l) { answered.emplace_back(from, l->NumberValue); });
    auto done = manager->OnGameComplete.Subscribe([&](int) { complete = true; });
    // The step limit keeps the test finite if the board stops taking answers; the assertion after
    // the loop then reports it.
    for (int step = 0; step < 400 && !complete; ++step) {
      Frames(pick(9));
      DraggableLetter* tile = nullptr;
      // Picks the last tile in the pool that can be dragged. If all are on their way, the step
      // passes without a drop and the next one lets more frames go by.
      for (DraggableLetter* t : pool)
        if (t->canDrag) tile = t;
      if (!tile) continue;
      const int open = manager->current_index;
      // Aims one below, at, or one above the open slot. At the ends the clamp folds the outside
      // choice back: with slot 0 open, -1 becomes 0.
      const int target = std::clamp(open + pick(3) - 1, 0, 3);
      tile->NumberValue = pick(2) == 0 ? Slot(target)->NumberValue : 9;
      tile->transform().SetPosition(Slot(target)->transform().position());  // carried there
      manager->OnDrop(Slot(target), tile, false);
    }
    ASSERT_TRUE(complete);
    SettlePops();
    ASSERT_EQ(answered.size(), 4u);
    // Four entries, with entry k holding slot k and its value k + 1, rule out a slot filled twice,
    // skipped, or answered out of order.
    for (int k = 0; k < 4; ++k) {
      EXPECT_EQ(answered[static_cast<std::size_t>(k)], std::make_pair(k, Slot(k)->NumberValue));
      EXPECT_EQ(Slot(k)->Status(), LetterBorderStatus::Correct);
    }
  }
}

// Slot indexes take precedence over the value. A tile with SlotIndex 1 and value 7 is wrong for
// slot 0 although slot 0 expects 7, while a tile with value 8 is right there if its list holds 0.
// The value decides when no index is given.
TEST_F(LetterSlotsManagerTest, TileIsJudgedByItsSlotIndexesOrElseItsValue) {
  struct Case {
    const char* name;
    int slotIndex, value;
    std::vector<int> more;
    bool right;
  };
  const Case cases[] = {
      {"digit of the expected value", -1, 7, {}, true},
      {"digit of another value", -1, 8, {}, false},
      {"word tile of this slot", 0, 8, {}, true},
      {"word tile of another slot, same value", 1, 7, {}, false},
      {"word tile that also fits this slot", 1, 8, {0}, true},
      {"digit listed for this slot", -1, 8, {2, 0}, true},
      {"digit listed for other slots", -1, 8, {1, 2}, false},
  };
  AddPen();
  AddSlot(0, {0, 0, 0}, 7);
  AddSlot(1, {2, 0, 0}, 8);
  DraggableLetter* tile = AddTile(-1);
  Build();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    manager->Initialise(true);
    SettlePops();
    // One tile serves all cases, so all three fields are written each time; a leftover list would
    // change the next verdict.
    tile->SlotIndex = c.slotIndex;
    tile->NumberValue = c.value;
    tile->SlotIndexes = c.more;
    manager->OnDrop(Slot(0), tile, false);
    EXPECT_EQ(manager->current_index, c.right ? 1 : 0);
    EXPECT_EQ(pen->face, c.right ? PenFaceType::Good : PenFaceType::Bad);
    // After a right answer the last sound is slot 1 opening, not pop_correct. The pen keeps its
    // Good face through that opening.
    EXPECT_EQ(PlayedClips().back(), c.right ? "pop_idle" : "pop_error");
  }
}

TEST_F(LetterSlotsManagerTest, DropOnAClosedSlotOnlySendsTheTileHome) {
  struct Case {
    const char* name;
    int slot;
    bool answerFirst, waitForOpening;
  };
  const Case cases[] = {
      {"not yet reached", 1, false, true},
      {"already answered", 0, true, true},
  };
  AddPen();
  Row(3);
  DraggableLetter* tile = AddTile(1);
  Build();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    manager->Initialise(true);
    if (c.waitForOpening) SettlePops();
    // Moves the open slot on to 1, which leaves slot 0 closed and already Correct.
    if (c.answerFirst) AnswerOpenSlot(tile);
    const LetterBorderStatus before = Slot(c.slot)->Status();
    const int index = manager->current_index;
    pen->face = PenFaceType::Idle;
    Audio().TakePlays();
    // Cleared after the preparing answer, since a subscription left from the case before may have
    // logged it.
    events.clear();
    Listen();
    // The tile carries the slot's own value, so a refusal can come only from the slot being
    // closed.
    tile->NumberValue = Slot(c.slot)->NumberValue;
    tile->transform().SetPosition(Slot(c.slot)->transform().position());
    manager->OnDrop(Slot(c.slot), tile, false);
    EXPECT_FALSE(tile->canDrag);
    EXPECT_TRUE(Audio().TakePlays().empty());
    EXPECT_EQ(pen->face, PenFaceType::Idle);
    EXPECT_EQ(manager->current_index, index);
    Frames(20);
    EXPECT_EQ(Slot(c.slot)->Status(), c.waitForOpening ? before : LetterBorderStatus::Idle);
    EXPECT_TRUE(events.empty());
  }
}

// Distances here are to the slots' centres. At the origin the hidden slot 2 is also exactly 1
// away, so three slots tie and index 0 wins, although it was added second.
TEST_F(LetterSlotsManagerTest, NearestSlotTakesTiesToTheLowerIndexAndIncludesHiddenSlots) {
  AddSlot(1, {-1, 0, 0}, 2);
  AddSlot(0, {1, 0, 0}, 1);
  LetterSlot* hidden = AddSlot(2, {0, 1, 0}, 3);
  GameObject* emptyBoard = engine.CreateObject("Empty");
  auto* empty = emptyBoard->AddComponent<LetterSlotsManager>();
  DraggableLetter* tile = AddTile(3);
  Build();
  SettlePops();
  // Hidden after the start, so it is already in the manager's list and stays there.
  hidden->gameObject().SetActive(false);
  struct Case {
    Vec3 at;
    int index;
    float distance;
  };
  const Case cases[] = {
      {{0, 0, 0}, 0, 1},         // half way between 1 and 0
      {{-0.9f, 0, 0}, 1, 0.1f},  // nearer the later slot
      {{1, 0, 2}, 0, 2},         // the distance is 3D
      {{0, 0.9f, 0}, 2, 0.1f},   // the hidden slot counts
  };
  for (const Case& c : cases) {
    // A distance can't be negative, so a call that left d unwritten would fail the check.
    float d = -1;
    LetterSlot* s = manager->GetNearist(c.at, d);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->Index, c.index);
    EXPECT_NEAR(d, c.distance, 1e-5f);
  }
  float d = 0;
  // A manager without slots returns null and sets the distance to infinity, so a caller comparing
  // it with a reach finds nothing in range, but must not use the pointer.
  EXPECT_EQ(empty->GetNearist({0, 0, 0}, d), nullptr);
  EXPECT_TRUE(std::isinf(d));

  // The hidden slot takes the drop and, being Disabled, refuses even its own value.
  Audio().TakePlays();
  LetterSlot* nearest = manager->GetNearist({0, 0.9f, 0}, d);
  tile->transform().SetPosition({0, 0.9f, 0});
  manager->OnDrop(nearest, tile, false);
  EXPECT_EQ(hidden->Status(), LetterBorderStatus::Disabled);
  EXPECT_TRUE(Audio().TakePlays().empty());
  EXPECT_FALSE(tile->canDrag);
  EXPECT_EQ(manager->current_index, 0);
}

// The distance runs to the nearest point of a shown box and is 0 inside it or on its edge. In x,
// the main box of slot 0 spans 0.75 to 1.25, its tens box 0.25 to 0.75, and slot 1 spans -1.75 to
// -1.25. From x -0.3 the tens box is 0.55 away and slot 1 is 0.95, so slot 0 wins; with the tens
// box hidden, slot 0 is 1.05 away and slot 1 wins.
TEST_F(LetterSlotsManagerTest, NearestSlotIsMeasuredToItsDrawnBoxes) {
  // Boxes 0.5 wide: slot 0 at x 1 with its tens box at x 0.5, slot 1 at x -1.5.
  auto box = Sprite::Create(Texture::Create(50, 50, Color::White()));
  LetterSlot* two = AddSlot(0, {1, 0, 0}, 12, {.doubleBox = true});
  LetterSlot* one = AddSlot(1, {-1.5f, 0, 0}, 3);
  for (auto& r : two->spr) r->sprite = box;
  one->spr[0]->sprite = box;
  Build();
  SettlePops();
  struct Case {
    const char* name;
    bool tensShown;
    Vec3 at;
    int index;
    float distance;
  };
  const Case cases[] = {
      {"over the tens box", true, {0.45f, 0.15f, 0}, 0, 0},
      {"over the main box", true, {1.1f, -0.1f, 0}, 0, 0},
      {"on a box's corner", true, {1.25f, 0.25f, 0}, 0, 0},
      {"nearer the tens box than slot 1's box", true, {-0.3f, 0, 0}, 0, 0.55f},  // centres: 1
      {"above the tens box", true, {0.5f, 0.5f, 0}, 0, 0.25f},
      {"half way between two boxes", true, {-0.5f, 0, 0}, 0, 0.75f},
      {"depth counts", true, {1, 0.1f, 2}, 0, 2},
      {"the tens box hidden", false, {0.45f, 0.15f, 0}, 0, 0.3f},
      {"the tens box hidden, nearer slot 1", false, {-0.3f, 0, 0}, 1, 0.95f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Set for each case, as the tens box stays shown or hidden until the next call.
    two->ActivateDouble(c.tensShown);
    float d = -1;
    LetterSlot* s = manager->GetNearist(c.at, d);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->Index, c.index);
    EXPECT_NEAR(d, c.distance, 1e-4f);
  }
}

TEST_F(LetterSlotsManagerTest, SingleSlotCompletesRightAfterTheFirstAnswer) {
  AddSlot(0, {0, 0, 0}, 4);
  DraggableLetter* tile = AddTile(4);
  Build();
  SettlePops();
  Listen();
  manager->OnDrop(Slot(0), tile, false);
  EXPECT_EQ(events, (std::vector<std::string>{"next 0 1", "complete 0"}));
}

// The end is worked out again after the event's handlers have run, so a handler may lengthen or
// shorten the exercise. With 2 and 3 hidden, the answer to slot 1 would be the last; a handler
// that shows slot 2 during that event makes the largest shown index 2, and a third answer is
// needed.
TEST_F(LetterSlotsManagerTest, ExerciseEndsAfterTheLargestShownIndexReadAfterEachAnswer) {
  struct Case {
    const char* name;
    std::set<int> hiddenAtStart;
    int onFrom;               // the handler acts when this slot is answered (-1: never)
    std::vector<int> toggle;  // slots it flips
    bool show;                // to shown (true) or hidden
    int answersToComplete;
  };
  const Case cases[] = {
      {"every slot shown", {}, -1, {}, false, 4},
      {"last slot hidden by the level", {3}, -1, {}, false, 3},
      {"handler hides the rest", {}, 1, {2, 3}, false, 2},
      {"handler shows one more", {2, 3}, 1, {2}, true, 3},
      {"handler shows both", {2, 3}, 0, {2, 3}, true, 4},
  };
  Row(4);
  DraggableLetter* tile = AddTile(1);
  Build();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Shows the slots hidden by the case before, so this case's own hiding has to come after it.
    manager->Initialise(true);
    for (int i : c.hiddenAtStart) Slot(i)->gameObject().SetActive(false);
    SettlePops();
    events.clear();
    Listen();
    auto handler = manager->OnActivateNextSlot.Subscribe([&](int from, int, DraggableLetter*) {
      if (from == c.onFrom)
        for (int i : c.toggle) Slot(i)->gameObject().SetActive(c.show);
    });
    int answers = 0;
    // rfind with position 0 tests only whether the text starts with "complete". The empty check
    // comes first because back() needs an element.
    while (events.empty() || events.back().rfind("complete", 0) != 0) {
      // Four slots allow at most four answers, so reaching six means completion never came; the
      // assertion leaves the test instead of looping on.
      ASSERT_LT(answers, 6);
      AnswerOpenSlot(tile);
      ++answers;
    }
    EXPECT_EQ(answers, c.answersToComplete);
    EXPECT_EQ(events.back(), "complete 0");
    // The index rests on the last answered slot: three answers leave it at 2.
    EXPECT_EQ(manager->current_index, c.answersToComplete - 1);
  }
}

// Leaves traces of play on the board, a written digit, a parked tile and a hidden slot, and checks
// that one Initialise(true) undoes them all.
TEST_F(LetterSlotsManagerTest, InitialiseResetsSlotsTilesAndTheOpenSlot) {
  AddPen();
  Row(3);
  // SlotIndex 0 makes this tile right for slot 0 although its value is -1.
  DraggableLetter* tile = AddTile(-1, {0, -3, 0}, 0);
  Build();
  SettlePops();
  auto writeDigit = manager->OnActivateNextSlot.Subscribe(
      [this](int from, int, DraggableLetter*) { Slot(from)->GenerateDigit(); });
  manager->OnDrop(Slot(0), tile, false);
  SettlePops();
  ASSERT_EQ(Slot(0)->SpritesParent->childCount(), 1);
  ASSERT_EQ(tile->transform().position().y, 100);
  Slot(2)->gameObject().SetActive(false);
  manager->ShowExlamationPoint = false;  // read only when the manager starts

  manager->Initialise(true);
  EXPECT_EQ(pen->face, PenFaceType::Idle);
  EXPECT_EQ(manager->current_index, 0);
  EXPECT_EQ(manager->slots.size(), 3u);
  EXPECT_TRUE(Slot(2)->gameObject().activeSelf());
  EXPECT_EQ(Slot(0)->SpritesParent->childCount(), 0);
  // The tile is back at once, with no frames in between, unlike the trip home after a refused
  // drop.
  EXPECT_EQ(tile->transform().position(), (Vec3{0, -3, 0}));
  EXPECT_TRUE(Slot(0)->StatusPending());
  SettlePops();
  EXPECT_EQ(Slot(0)->Status(), LetterBorderStatus::Idle);
  EXPECT_EQ(Slot(1)->Status(), LetterBorderStatus::Disabled);
  EXPECT_EQ(Slot(2)->Status(), LetterBorderStatus::Disabled);
  EXPECT_TRUE(Slot(1)->ShowExlamtionPoint);

  // Without `active` only the shown slots are taken.
  LetterSlot* third = Slot(2);
  third->gameObject().SetActive(false);
  manager->Initialise(false);
  EXPECT_EQ(manager->slots.size(), 2u);
  EXPECT_FALSE(third->gameObject().activeSelf());
}

// RaiseActivateNext(2, 3) reaches handlers as from 2, to 4, with a null tile, so a handler that
// reads the tile must allow for null when this call is used. It takes the numbers as given, even
// on a board with one slot, and does not move current_index.
TEST_F(LetterSlotsManagerTest, RaiseActivateNextPassesOneMoreThanItsSecondValue) {
  Row(1);
  Build();
  std::vector<std::tuple<int, int, DraggableLetter*>> raised;
  auto c = manager->OnActivateNextSlot.Subscribe(
      [&](int a, int b, DraggableLetter* l) { raised.emplace_back(a, b, l); });
  manager->RaiseActivateNext(2, 3);
  ASSERT_EQ(raised.size(), 1u);
  EXPECT_EQ(raised[0], std::make_tuple(2, 4, static_cast<DraggableLetter*>(nullptr)));
  EXPECT_EQ(manager->current_index, 0);
}

}  // namespace
}  // namespace sprout
