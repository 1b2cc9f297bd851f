#include "board/draggable_letter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "board/draggable_letters_manager.h"
#include "board/draggable_letters_slider.h"
#include "board/tiles_fixture.h"
#include "platform/time.h"

namespace sprout {
namespace {

using testing::TilesTest;

constexpr float kDt = 1.0f / 30.0f;

float ZAngle(Quat q) {
  float a = q.EulerAngles().z;
  return a > 180 ? a - 360 : a;
}

// --- Pulling a tile off the rail
// ------------------------------------------------------------------

TEST_F(TilesTest, PullDirectionDecidesBetweenACopyAndScrollingTheRail) {
  struct Case {
    const char* name;
    Vec3 step;  // finger movement per frame, three frames
    std::size_t copies;
    float railShift;
  };
  const Case cases[] = {
      {"straight up", {0, 0.3f}, 1, 0},
      {"steeply up, 0.8 upward share", {0.225f, 0.3f}, 1, 0},
      {"mostly sideways", {0.3f, 0.05f}, 0, 0.9f},
      {"sideways to the left", {-0.3f, 0}, 0, -0.9f},
      {"half upward: neither", {0.3f, 0.173f}, 0, 0},
      {"a 0.3 upward share: neither", {0.2862f, 0.09f}, 0, 0},
      {"a 0.2 upward share scrolls", {0.2939f, 0.06f}, 0, 0.8817f},
      {"straight down", {0, -0.3f}, 0, 0},
  };
  BuildRail(0, 9);
  DraggableLetter* tile = RailTile(4);
  ASSERT_NE(tile, nullptr);
  const Vec3 home = tile->transform().localPosition();
  int finger = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    rail->transform().SetPosition({0, kRailY, 0});
    railBody->velocity = {};  // a scroll of the last case was thrown on as the finger lifted
    const Vec3 at = tile->transform().position();
    Down(finger, at);
    for (int i = 1; i <= 3; ++i) MoveTo(finger, at + c.step * static_cast<float>(i));
    EXPECT_EQ(Copies().size(), c.copies);
    EXPECT_NEAR(rail->transform().position().x, c.railShift, 1e-4f);
    // The rail tile never leaves the rail (it may rise a little, see below).
    EXPECT_EQ(tile->transform().localPosition().x, home.x);
    Up(finger);
    Frames(30);  // a copy glides home and vanishes
    EXPECT_TRUE(Copies().empty());
    EXPECT_EQ(tile->transform().localPosition(), home);
    ++finger;
  }
}

TEST_F(TilesTest, RailTileRisesWhenPulledBetweenScrollingAndCopying) {
  BuildRail(0, 9);
  DraggableLetter* tile = RailTile(4);
  const Vec3 home = tile->transform().localPosition();
  const float height = tile->SpriteRenderer->bounds().height;
  auto rise = [&] { return tile->transform().localPosition().y - home.y; };
  // Three moves of 0.2 with upward share `share`, then the finger rests a few frames.
  auto pull = [&](int finger, float share) {
    const Vec3 step = Vec3{std::sqrt(1 - share * share), share} * 0.2f;
    const Vec3 at = tile->transform().position();
    Down(finger, at);
    for (int i = 1; i <= 3; ++i) MoveTo(finger, at + step * static_cast<float>(i));
    Frames(6);
    return at + step * 3;
  };
  rail->transform().SetPosition({0, kRailY, 0});
  pull(1, 0.35f);
  const float shallow = rise();
  EXPECT_GT(shallow, 0.02f * height);  // small but visible
  Up(1);
  Frames(20);
  EXPECT_EQ(tile->transform().localPosition(), home);  // settled back once let go

  const Vec3 at = pull(2, 0.65f);
  const float steep = rise();
  EXPECT_GT(steep, shallow);  // the steeper the pull, the higher
  EXPECT_LE(steep, 0.25f * height);
  EXPECT_EQ(tile->transform().localPosition().x, home.x);
  EXPECT_TRUE(Copies().empty());
  EXPECT_EQ(rail->transform().position().x, 0);
  // Turning sideways scrolls the rail and lets the tile settle back on it.
  MoveTo(2, at + Vec3{0.3f, 0});
  MoveTo(2, at + Vec3{0.6f, 0});
  EXPECT_LT(rise(), steep);
  Frames(20);
  EXPECT_EQ(tile->transform().localPosition(), home);
  EXPECT_NEAR(rail->transform().position().x, 0.6f, 1e-4f);
  Up(2);
}

TEST_F(TilesTest, EachUpwardPullMakesOneCopyThatFollowsTheFinger) {
  BuildRail(0, 9);
  board->HoldLift = 0;  // held right at the finger here; the lift has its own test
  DraggableLetter* tile = RailTile(4);
  const Vec3 at = tile->transform().position();
  for (int pull = 0; pull < 2; ++pull) {
    SCOPED_TRACE(pull);
    Down(3, at);
    EXPECT_EQ(GroupOrder(tile), 3);  // raised while held
    MoveTo(3, at + Vec3{0, 0.3f});
    MoveTo(3, at + Vec3{0, 0.6f});
    MoveTo(3, at + Vec3{1, 1.5f});
    std::vector<DraggableLetter*> copies = Copies();
    ASSERT_EQ(copies.size(), 1u);
    DraggableLetter* copy = copies[0];
    EXPECT_EQ(copy->gameObject().name, "copy DraggableLetter 4");
    EXPECT_TRUE(copy->isCopy);
    EXPECT_TRUE(copy->dragging);
    EXPECT_EQ(copy->copyTransform.get(), &tile->transform());
    EXPECT_EQ(copy->NumberValue, 4);
    EXPECT_EQ(copy->transform().lossyScale(), tile->transform().lossyScale());
    // Held where it was taken from the finger: 0.3 below it, as when the pull began.
    EXPECT_NEAR(copy->transform().position().x, at.x + 1, 1e-4f);
    EXPECT_NEAR(copy->transform().position().y, at.y + 1.2f, 1e-4f);
    EXPECT_LT(copy->transform().position().z, tile->transform().position().z);  // nearer the camera
    EXPECT_EQ(GroupOrder(copy), 3);
    EXPECT_EQ(GroupOrder(tile), 2);
    EXPECT_FALSE(tile->dragging);
    EXPECT_EQ(PlaysOf("take"), pull + 1);  // once per pull, by the copy
    Up(3);
    EXPECT_EQ(GroupOrder(copy), 2);
    EXPECT_EQ(PlaysOf("release"), pull + 1);
    Frames(40);
    EXPECT_TRUE(Copies().empty());
    EXPECT_EQ(tile->transform().position(), at);
  }
}

// --- Releasing away from the slots
// ------------------------------------------------------------------

// After a release at `start`, the tile glides toward `target` at 0.2 s per world unit, refusing
// presses; it arrives and is draggable again, or (a copy) is removed.
class GlideTest : public TilesTest {
 protected:
  void ExpectGlideHome(DraggableLetter* tile, Vec3 start, Vec3 target, bool removed) {
    Ref<DraggableLetter> ref = tile;
    const float duration = Distance(start, target) * 0.2f;
    EXPECT_FALSE(tile->canDrag);
    EXPECT_FALSE(tile->dragging);
    Frames(9);
    // The first step ran within the release frame: ten frames of travel so far.
    const Vec3 expected = start + (target - start) * (10 * kDt / duration);
    EXPECT_NEAR(tile->transform().position().x, expected.x, 1e-3f);
    EXPECT_NEAR(tile->transform().position().y, expected.y, 1e-3f);
    EXPECT_FALSE(tile->canDrag);
    Frames(static_cast<int>(std::ceil(duration / kDt)) - 11);
    ASSERT_TRUE(ref);  // not there yet
    EXPECT_FALSE(tile->canDrag);
    Frames(3);
    if (removed) {
      EXPECT_FALSE(ref);
    } else {
      ASSERT_TRUE(ref);
      EXPECT_NEAR(tile->transform().position().x, target.x, 1e-5f);
      EXPECT_NEAR(tile->transform().position().y, target.y, 1e-5f);
      EXPECT_TRUE(tile->canDrag);
    }
  }
};

TEST_F(GlideTest, CopyReleasedFarFromEverySlotGlidesIntoItsTileAndVanishesUnjudged) {
  int activations = 0;
  Connection c = slotsManager->OnActivateNextSlot.Subscribe(
      [&](int, int, DraggableLetter*) { ++activations; });
  BuildRail(0, 9);
  DraggableLetter* tile = RailTile(4);
  const Vec3 at = tile->transform().position();
  Down(2, at);
  MoveTo(2, at + Vec3{0, 0.3f});
  MoveTo(2, at + Vec3{0, 3.8f});  // the copy 3.5 above its tile, 2.06 from the nearest slot
  ASSERT_EQ(Copies().size(), 1u);
  DraggableLetter* copy = Copies()[0];
  const Vec3 start = copy->transform().position();
  Up(2);
  ExpectGlideHome(copy, start, at, true);
  EXPECT_TRUE(Copies().empty());
  EXPECT_EQ(activations, 0);
  EXPECT_EQ(slots[0]->Status(), LetterBorderStatus::Idle);
  EXPECT_EQ(PlaysOf("slot right") + PlaysOf("slot wrong"), 0);
  EXPECT_EQ(PlaysOf("release"), 1);
}

TEST_F(GlideTest, WordTileReleasedFarFromEverySlotGlidesHomeAndIsDraggableAgain) {
  BuildLooseTiles({{-5, -2, 0}});
  board->HoldLift = 0;
  DraggableLetter* tile = looseTiles[0];
  Down(1, {-5, -2, 0});
  MoveTo(1, {-5, -0.5f, 0});
  MoveTo(1, {-5, 1.5f, 0});
  EXPECT_EQ(tile->transform().position(), (Vec3{-5, 1.5f, 0}));
  Up(1);
  ExpectGlideHome(tile, {-5, 1.5f, 0}, {-5, -2, 0}, false);
  EXPECT_EQ(slots[0]->Status(), LetterBorderStatus::Idle);
  EXPECT_EQ(PlaysOf("take"), 1);
  EXPECT_EQ(PlaysOf("release"), 1);
}

TEST_F(TilesTest, TileReleasedAtHomeIsBackAtOnce) {
  BuildLooseTiles({{-5, -2, 0}});
  Down(1, {-5, -2, 0});
  Up(1);
  EXPECT_TRUE(looseTiles[0]->canDrag);
  EXPECT_EQ(looseTiles[0]->transform().position(), (Vec3{-5, -2, 0}));
}

TEST_F(TilesTest, PressWhileGlidingHomeIsIgnoredUntilArrival) {
  BuildLooseTiles({{-5, -2, 0}});
  DraggableLetter* tile = looseTiles[0];
  EXPECT_EQ(GroupOrder(tile), 2);
  Down(1, {-5, -2, 0});
  EXPECT_EQ(GroupOrder(tile), 3);
  MoveTo(1, {-5, 1, 0});
  Up(1);
  EXPECT_EQ(GroupOrder(tile), 2);
  Frames(5);
  Down(2, tile->transform().position());
  EXPECT_FALSE(tile->dragging);
  EXPECT_EQ(GroupOrder(tile), 2);
  Up(2);
  Frames(20);  // 3 units take 0.6 s
  ASSERT_TRUE(tile->canDrag);
  Down(3, {-5, -2, 0});
  EXPECT_TRUE(tile->dragging);
  EXPECT_EQ(GroupOrder(tile), 3);
  Up(3);
  EXPECT_EQ(GroupOrder(tile), 2);
}

// --- Near a slot
// ------------------------------------------------------------------------------------

TEST_F(TilesTest, HeldTileTurnsAndScalesTowardASlotWithinSnappingDistance) {
  slots[0]->transform().SetRotation(Quat::Euler(0, 0, 40));
  BuildLooseTiles({{-2, -2, 0}});
  board->SnappingScale = 0.6f;
  board->HoldLift = 0;  // the finger's place is the tile's here
  DraggableLetter* tile = looseTiles[0];
  struct Step {
    float distance;  // from slot 0, to its right
    float angle, scale;
  };
  const Step steps[] = {
      {1.5f, 0, 1},       // outside: left as it is
      {0.72f, 0, 1},      // just outside the radius
      {0.35f, 20, 0.8f},  // half way in
      {0, 40, 0.6f},      // on the slot
      {1.5f, 40, 0.6f},   // outside again: keeps the last look
  };
  Down(1, {-2, -2, 0});
  for (const Step& s : steps) {
    SCOPED_TRACE(s.distance);
    MoveTo(1, {-2 + s.distance, 1, 0});
    EXPECT_NEAR(ZAngle(tile->transform().rotation()), s.angle, 1e-3f);
    EXPECT_NEAR(tile->transform().localScale().x, s.scale, 1e-5f);
    EXPECT_NEAR(tile->transform().localScale().y, s.scale, 1e-5f);
  }
  Up(1);
}

TEST_F(TilesTest, HeldTileSitsAThirdOfItsHeightAboveTheFingerAndIsJudgedWhereItIs) {
  BuildLooseTiles({{-5, -2, 0}});
  DraggableLetter* tile = looseTiles[0];
  tile->SlotIndex = 0;  // the word tile of slot 0, at (-2, 1)
  const float height = tile->SpriteRenderer->bounds().height;
  int activations = 0;
  Connection c = slotsManager->OnActivateNextSlot.Subscribe(
      [&](int, int, DraggableLetter*) { ++activations; });
  const Vec3 from{-5, -2, 0};
  const Vec3 to{-2, 1 - 0.8f, 0};  // the finger stops 0.8 below slot 0: beyond its reach
  Down(1, from);
  std::vector<float> lifts;
  for (int i = 1; i <= 8; ++i) {
    const Vec3 finger = Lerp(from, to, std::min(1.0f, static_cast<float>(i) / 4));
    MoveTo(1, finger);
    lifts.push_back(tile->transform().position().y - finger.y);
    EXPECT_NEAR(tile->transform().position().x, finger.x, 1e-4f);
  }
  // Eased in over a few frames, never jumping, then held a third of the tile above the finger.
  EXPECT_GT(lifts[0], 0);
  EXPECT_LT(lifts[0], height / 6);
  for (std::size_t i = 1; i < lifts.size(); ++i) EXPECT_GE(lifts[i], lifts[i - 1]);
  EXPECT_NEAR(lifts.back(), height / 3, 1e-4f);
  // The tile, 0.47 below the slot, lands on it although the finger is out of reach.
  Up(1);
  EXPECT_EQ(activations, 1);
}

TEST_F(TilesTest, CopyReleasedOverTheTensBoxOfATwoBoxAnswerIsJudged) {
  // Slot 0 (expecting 5) at (-2, 1) draws a main box and, 0.9 to its left, a tens box.
  engine.BeginBuild();
  auto box = Sprite::Create(Texture::Create(62, 62, Color::White()), {0.5f, 0.5f}, 100);
  slots[0]->spr.push_back(slots[0]->gameObject().AddComponent<SpriteRenderer>());
  GameObject* tens = engine.CreateObject("Tens box", &slots[0]->transform());
  tens->transform().SetLocalPosition({-0.9f, 0, 0});
  slots[0]->spr.push_back(tens->AddComponent<SpriteRenderer>());
  for (auto& r : slots[0]->spr) r->sprite = box;
  engine.EndBuild();
  int activations = 0;
  Connection c = slotsManager->OnActivateNextSlot.Subscribe(
      [&](int, int, DraggableLetter*) { ++activations; });
  BuildRail(0, 9);
  board->HoldLift = 0;  // the copy hangs 0.1 below the finger, where the pull began
  const Vec3 at = RailTile(5)->transform().position();
  Down(1, at);
  MoveTo(1, at + Vec3{0, 0.1f});
  MoveTo(1, {-2.5f, 0.6f, 0});
  MoveTo(1, {-2.9f, 1.1f, 0});  // the copy over the tens box's centre, 0.9 from the slot's
  ASSERT_EQ(Copies().size(), 1u);
  EXPECT_NEAR(Copies()[0]->transform().position().x, -2.9f, 1e-4f);
  Up(1);
  EXPECT_EQ(activations, 1);
  EXPECT_TRUE(Copies().empty());
}

TEST_F(TilesTest, ATugOfARailTileIsNotAnAnswer) {
  // Slot 0 (expecting 5) with a 0.62 box straight above rail tile 5. A copy released nearer its
  // rail tile than the box goes home unjudged, even within the snapping distance of the box.
  struct Case {
    const char* name;
    float slotAbove;  // the slot's centre above the rail tile
    float pull;       // the finger's rise after the copy was made (0: let go at once)
    bool judged;
  };
  const Case cases[] = {
      {"a quick tug under a low box", 0.62f, 0, false},
      {"stopping nearer the rail than the box", 1.2f, 0.2f, false},
      {"pulled onto the low box", 0.62f, 0.4f, true},
      {"pulled below the high box, nearer it", 1.2f, 0.7f, true},
  };
  engine.BeginBuild();
  auto* r = slots[0]->gameObject().AddComponent<SpriteRenderer>();
  r->sprite = Sprite::Create(Texture::Create(62, 62, Color::White()), {0.5f, 0.5f}, 100);
  slots[0]->spr.push_back(r);
  engine.EndBuild();
  int activations = 0;
  Connection c = slotsManager->OnActivateNextSlot.Subscribe(
      [&](int, int, DraggableLetter*) { ++activations; });
  BuildRail(0, 9);
  const Vec3 at = RailTile(5)->transform().position();
  int finger = 1;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    slots[0]->transform().SetPosition(at + Vec3{0, k.slotAbove, 0});
    slotsManager->Initialise(true);
    Settle();
    activations = 0;
    Down(finger, at);
    MoveTo(finger, at + Vec3{0, 0.1f});  // the copy is made here
    if (k.pull > 0) {
      MoveTo(finger, at + Vec3{0, 0.1f + k.pull});
      Frames(5);  // held there, the copy a third of its height above the finger
    }
    ASSERT_EQ(Copies().size(), 1u);
    const Vec3 copyAt = Copies()[0]->transform().position();
    float toBox = 0;
    slotsManager->GetNearist(copyAt, toBox);
    ASSERT_LT(toBox, 0.7f);  // within reach of the box every time
    EXPECT_EQ(Distance(copyAt, at) >= toBox, k.judged);
    Up(finger++);
    EXPECT_EQ(activations, k.judged ? 1 : 0);
    Frames(30);
    EXPECT_TRUE(Copies().empty());
    EXPECT_EQ(slots[0]->Status(),
              k.judged ? LetterBorderStatus::Correct : LetterBorderStatus::Idle);
  }
}

TEST_F(TilesTest, OfTwoQuickDropsOnlyTheSlotJustAnsweredRefusesTheSecond) {
  // Two fingers each hold a copy over a slot and let go `gap` frames apart. The second drop is
  // judged when it lands on the open slot, even while that slot pops (its error, its opening);
  // on the slot the first has just answered it goes home without a judgement.
  struct Case {
    const char* name;
    int first, second;  // the rail tiles pulled; slot 0 wants 5, slot 1 wants 6
    int secondSlot;
    int gap;
    int activations, wrongs;
    LetterBorderStatus slot0, slot1;
  };
  using S = LetterBorderStatus;
  const Case cases[] = {
      {"two right copies a frame apart", 5, 5, 0, 1, 1, 0, S::Correct, S::Idle},
      {"the same right tile twice, six frames apart", 5, 5, 0, 6, 1, 0, S::Correct, S::Idle},
      {"the next slot's answer while it opens", 5, 6, 1, 3, 2, 0, S::Correct, S::Correct},
      {"a wrong tile, then the right one within the pop", 7, 5, 0, 5, 1, 1, S::Correct, S::Idle},
  };
  int activations = 0;
  Connection conn = slotsManager->OnActivateNextSlot.Subscribe(
      [&](int, int, DraggableLetter*) { ++activations; });
  BuildRail(0, 9);
  // Pulls a copy of tile n with `finger` and holds it over `to`.
  auto hold = [&](int finger, int n, Vec3 to) {
    const Vec3 at = RailTile(n)->transform().position();
    Down(finger, at);
    MoveTo(finger, at + Vec3{0, 0.3f});
    MoveTo(finger, to);
    MoveTo(finger, to);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    slotsManager->Initialise(true);
    Settle();
    activations = 0;
    const int rightBefore = PlaysOf("slot right"), wrongBefore = PlaysOf("slot wrong");
    hold(1, c.first, slots[0]->transform().position());
    hold(2, c.second, slots[static_cast<std::size_t>(c.secondSlot)]->transform().position());
    ASSERT_EQ(Copies().size(), 2u);
    Up(1);
    Frames(c.gap - 1);
    Up(2);
    Frames(40);
    EXPECT_EQ(activations, c.activations);
    EXPECT_EQ(PlaysOf("slot right") - rightBefore, c.activations);
    EXPECT_EQ(PlaysOf("slot wrong") - wrongBefore, c.wrongs);
    EXPECT_TRUE(Copies().empty());
    EXPECT_EQ(slots[0]->Status(), c.slot0);
    EXPECT_EQ(slots[1]->Status(), c.slot1);
  }
}

struct DropCase {
  const char* name;
  int number;      // the rail tile pulled up
  float above;     // where the copy is released: this far above slot 0
  bool activates;  // the slot manager took it as right
  LetterBorderStatus slotAfter;
  bool cancelled = false;  // the touch is cancelled over the slot instead of lifted
};

class DropTest : public TilesTest, public ::testing::WithParamInterface<DropCase> {};

TEST_P(DropTest, ReleaseWithinSnappingDistanceIsJudgedBySlotManager) {
  const DropCase& c = GetParam();
  std::vector<std::pair<int, int>> activated;
  DraggableLetter* handed = nullptr;
  Connection conn =
      slotsManager->OnActivateNextSlot.Subscribe([&](int from, int to, DraggableLetter* l) {
        activated.emplace_back(from, to);
        handed = l;
      });
  BuildRail(0, 9);
  DraggableLetter* tile = RailTile(c.number);
  const Vec3 at = tile->transform().position();
  const Vec3 slot = slots[0]->transform().position();
  Down(1, at);
  MoveTo(1, at + Vec3{0, 0.3f});
  MoveTo(1, slot + Vec3{0, c.above + 0.3f});  // the copy hangs 0.3 below the finger
  ASSERT_EQ(Copies().size(), 1u);
  DraggableLetter* copy = Copies()[0];
  Up(1, c.cancelled);
  if (c.activates) {
    EXPECT_EQ(activated, (std::vector<std::pair<int, int>>{{0, 1}}));
    EXPECT_EQ(handed, copy);
    EXPECT_TRUE(Copies().empty());  // removed at once
  } else {
    EXPECT_TRUE(activated.empty());
    EXPECT_EQ(Copies().size(), 1u);  // on its way home
  }
  Frames(60);  // the longest way home here, 7.1 units, takes 1.42 s
  EXPECT_TRUE(Copies().empty());
  EXPECT_EQ(slots[0]->Status(), c.slotAfter);
  ASSERT_NE(RailTile(c.number), nullptr);
  EXPECT_EQ(RailTile(c.number)->transform().position(), at);
}

INSTANTIATE_TEST_SUITE_P(
    Drops, DropTest,
    ::testing::Values(
        DropCase{"right_digit", 5, 0.5f, true, LetterBorderStatus::Correct},
        DropCase{"wrong_digit", 7, 0.5f, false, LetterBorderStatus::Error},
        DropCase{"right_digit_just_outside", 5, 0.75f, false, LetterBorderStatus::Idle},
        // A cancelled touch answers nothing, however near the slot it ends.
        DropCase{"right_digit_cancelled", 5, 0.5f, false, LetterBorderStatus::Idle, true}),
    [](const auto& p) { return std::string(p.param.name); });

// --- Look and owner
// ----------------------------------------------------------------------------------

TEST_F(TilesTest, ApplyColorSetsRedAndKeepsGreenBlueAndAlpha) {
  BuildLooseTiles({{-5, -2, 0}});
  SpriteRenderer* r = looseTiles[0]->SpriteRenderer;
  ASSERT_NE(r, nullptr);
  const Color colours[] = {{1, 1, 1, 1}, {0.2f, 0.4f, 0.6f, 0.8f}, {0, 0, 0, 0}};
  for (Color c : colours) {
    r->color = c;
    looseTiles[0]->ApplyColor(0.35f);
    EXPECT_EQ(r->color, (Color{0.35f, c.g, c.b, c.a}));
  }
}

TEST_F(TilesTest, OwnerInitialiseBringsEveryTileHomeInSlotIndexOrder) {
  BuildLooseTiles({{-5, -2, 0}, {-3, -2, 0}, {-1, -2, 0}});
  looseTiles[0]->SlotIndex = 2;
  looseTiles[1]->SlotIndex = 0;
  looseTiles[2]->SlotIndex = 1;
  board->Dissolve(looseTiles[0], false);  // answered: waits out of sight
  EXPECT_EQ(looseTiles[0]->transform().position(), (Vec3{0, 100, 0}));
  looseTiles[1]->gameObject().SetActive(false);
  board->pop(looseTiles[2]);
  looseTiles[2]->canDrag = false;
  looseTiles[2]->transform().SetPosition({4, 4, 3});

  board->Initialise();
  ASSERT_EQ(board->childs.size(), 3u);
  EXPECT_EQ(board->childs[0].get(), looseTiles[1]);
  EXPECT_EQ(board->childs[1].get(), looseTiles[2]);
  EXPECT_EQ(board->childs[2].get(), looseTiles[0]);
  const Vec3 homes[] = {{-5, -2, 0}, {-3, -2, 0}, {-1, -2, 0}};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    DraggableLetter* l = looseTiles[static_cast<std::size_t>(i)];
    EXPECT_TRUE(l->gameObject().activeSelf());
    EXPECT_TRUE(l->canDrag);
    EXPECT_EQ(GroupOrder(l), 2);
    EXPECT_EQ(l->transform().position(), homes[i]);
  }

  board->Dissolve(looseTiles[1], true);  // a copy's way out: removed at once
  EXPECT_EQ(board->transform().childCount(), 2);
}

TEST_F(TilesTest, SetSpriteDressesOneTileForAWord) {
  BuildLooseTiles({{-5, -2, 0}, {-3, -2, 0}});
  board->Initialise();
  board->SpriteMaterial = Material::Create("letters");
  auto a = Square("a", 10);
  board->SetSprite(1, a, 4, 0.5f, Color{1, 0, 0, 1});
  board->SetSprite(2, Square("b", 10), 7, 0.5f, Color{});  // no such tile: nothing happens
  DraggableLetter* l = board->childs[1];
  EXPECT_EQ(l->SlotIndex, 4);
  EXPECT_EQ(l->GetSprite(), a);
  ASSERT_EQ(l->transform().childCount(), 1);
  GameObject& child = l->transform().GetChild(0)->gameObject();
  auto* r = child.GetComponent<SpriteRenderer>();
  EXPECT_EQ(r->material, board->SpriteMaterial);
  EXPECT_EQ(r->color, (Color{1, 0, 0, 1}));
  EXPECT_EQ(child.transform().localScale(), (Vec3{0.5f, 0.5f, 0.5f}));
  EXPECT_EQ(child.transform().position(), l->transform().position());
  board->SetSprite(1, Square("c", 10), 4, 0.5f, Color{});
  EXPECT_EQ(l->transform().childCount(), 1);  // the old picture went
  EXPECT_EQ(board->childs[0]->GetSprite(), nullptr);
}

}  // namespace
}  // namespace sprout
