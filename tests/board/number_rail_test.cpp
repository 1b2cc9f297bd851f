#include "board/draggable_letters_slider.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "board/draggable_letter.h"
#include "board/draggable_letters_slider_move_button.h"
#include "board/tiles_fixture.h"

namespace sprout {
namespace {

using testing::TilesTest;

// A point on the rail between tiles 4 and 5 of a 0..9 rail (and between the middle tiles of the
// longer ones): a press there takes the rail itself.
constexpr Vec3 kOnRail{0.7f, TilesTest::kRailY, 0};

class RailTest : public TilesTest {
 protected:
  DraggableLettersSliderMoveButton* button = nullptr;

  // An arrow button at (6, 3) that slides the rail by `move`.
  void AddButton(float move) {
    engine.BeginBuild();
    GameObject* o = engine.CreateObject("Arrow");
    o->transform().SetPosition({6, 3, 0});
    o->AddComponent<BoxCollider2D>();
    button = o->AddComponent<DraggableLettersSliderMoveButton>();
    button->move = move;
    engine.EndBuild();
    Frames(1);
  }
  void Tap(int finger, Vec3 at) {
    Down(finger, at);
    Up(finger);
  }
  float RailX() const { return rail->transform().position().x; }
  // Drags the rail itself far to the right, then far to the left, and reports where it stopped.
  std::pair<float, float> DragToBothEnds() {
    Down(9, kOnRail);
    MoveTo(9, kOnRail + Vec3{150, 0});
    float right = RailX();
    MoveTo(9, kOnRail + Vec3{-150, 0});
    float left = RailX();
    for (int i = 0; i < 4; ++i) MoveTo(9, kOnRail + Vec3{-150, 0});  // rests: no throw
    Up(9);
    return {left, right};
  }
};

// --- Layout -------------------------------------------------------------------------------------

struct LayoutCase {
  int start, end;
  int mid;
  float first, last;  // local x of the first and last tile
};

class RailLayoutTest : public RailTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(RailLayoutTest, TilesSitAroundTheMiddleNumberAndBoundTheRail) {
  const LayoutCase& c = GetParam();
  BuildRail(c.start, c.end);
  ASSERT_EQ(rail->transform().childCount(), c.end - c.start + 1);
  const float count = static_cast<float>(c.end - c.start + 1);
  for (int n = c.start; n <= c.end; ++n) {
    SCOPED_TRACE(n);
    DraggableLetter* tile = RailTile(n);
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->NumberValue, n);
    EXPECT_NEAR(tile->transform().localPosition().x, 1.4f * static_cast<float>(n - c.mid), 1e-4f);
    EXPECT_EQ(tile->transform().localScale(), (Vec3{0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(tile->SpriteRenderer->sortingOrder, 1);
    EXPECT_FLOAT_EQ(tile->SpriteRenderer->color.r, static_cast<float>(n - c.start) / count);
    EXPECT_EQ(tile->SpriteRenderer->color.g, 1);
  }
  EXPECT_NEAR(rail->minPosition, c.first, 1e-4f);
  EXPECT_NEAR(rail->maxPosition, c.last, 1e-4f);
  auto [left, right] = DragToBothEnds();
  EXPECT_NEAR(left, -c.last, 1e-4f);    // the last tile at world x 0
  EXPECT_NEAR(right, -c.first, 1e-4f);  // the first tile at world x 0
}

INSTANTIATE_TEST_SUITE_P(Ranges, RailLayoutTest,
                         ::testing::Values(LayoutCase{0, 9, 4, -5.6f, 7.0f},
                                           LayoutCase{0, 18, 9, -12.6f, 12.6f},
                                           LayoutCase{0, 12, 6, -8.4f, 8.4f},
                                           LayoutCase{0, 99, 49, -68.6f, 70.0f},
                                           LayoutCase{1, 10, 5, -5.6f, 7.0f}));

TEST_F(RailTest, EmptyRangeRemovesTheTilesAndKeepsTheBounds) {
  BuildRail(0, 9);
  rail->StartNumber = 5;
  rail->EndNumber = 3;
  rail->Initialise();
  Frames(2);
  EXPECT_EQ(rail->transform().childCount(), 0);
  EXPECT_NEAR(rail->minPosition, -5.6f, 1e-4f);
  EXPECT_NEAR(rail->maxPosition, 7.0f, 1e-4f);
}

TEST_F(RailTest, TilesShowTheirNumberInOneOrTwoDigits) {
  BuildRail(0, 99);
  struct Case {
    int n;
    std::vector<std::pair<int, float>> digitsAt;  // digit sprite and its local x, in child order
  };
  const Case cases[] = {
      {7, {{7, 0}}}, {42, {{2, 0.21f}, {4, -0.21f}}}, {90, {{0, 0.21f}, {9, -0.21f}}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    DraggableLetter* tile = RailTile(c.n);
    ASSERT_EQ(tile->transform().childCount(), static_cast<int>(c.digitsAt.size()));
    for (std::size_t i = 0; i < c.digitsAt.size(); ++i) {
      Transform* d = tile->transform().GetChild(static_cast<int>(i));
      auto* r = d->gameObject().GetComponent<SpriteRenderer>();
      ASSERT_NE(r, nullptr);
      EXPECT_EQ(r->sprite, digits->DigitsSprites[static_cast<std::size_t>(c.digitsAt[i].first)]);
      EXPECT_EQ(r->sortingOrder, 2);
      EXPECT_EQ(r->color, rail->DigitFillColor);
      EXPECT_NEAR(d->localPosition().x, c.digitsAt[i].second, 1e-6f);
      EXPECT_EQ(d->localScale(), (Vec3{0.7f, 0.7f, 0.7f}));
    }
    EXPECT_EQ(tile->GetSprite(),
              digits->DigitsSprites[static_cast<std::size_t>(c.digitsAt[0].first)]);
  }
}

// --- Fling
// ----------------------------------------------------------------------------------------

struct FlingCase {
  const char* name;
  bool onTile;    // the finger pulls tile 4 sideways rather than the rail itself
  int stillFor;   // frames the finger rests after its 0.2 to the right, before the last move
  Vec3 lastMove;  // the movement in the frame of the release
  float speed;    // the rail's speed once flung: the finger's over its last tenth of a second
};

class FlingTest : public RailTest, public ::testing::WithParamInterface<FlingCase> {};

TEST_P(FlingTest, ReleaseFlingsTheRailAtTheFingersSpeedOnTheNextPhysicsStepOnce) {
  const FlingCase& c = GetParam();
  constexpr float kMass = 2;
  BuildRail(0, 9, kMass, 0);
  const Vec3 at = c.onTile ? RailTile(4)->transform().position() : kOnRail;
  Down(4, at);
  MoveTo(4, at + Vec3{0.2f, 0});
  const float before = RailX();
  EXPECT_NEAR(before, 0.2f, 1e-4f);  // dragged along
  for (int i = 0; i < c.stillFor; ++i) MoveTo(4, at + Vec3{0.2f, 0});
  MoveAndUp(4, at + Vec3{0.2f, 0} + c.lastMove);
  EXPECT_NEAR(rail->force, c.speed, 1e-3f);
  EXPECT_EQ(railBody->velocity, Vec2{});
  Frames(1);
  EXPECT_NEAR(railBody->velocity.x, c.speed, 1e-3f);
  EXPECT_EQ(rail->force, 0);
  Frames(3);
  EXPECT_NEAR(railBody->velocity.x, c.speed, 1e-3f);  // no second push, no damping
  EXPECT_TRUE(Copies().empty());
}

// Frames are 1/30 s: a tenth of a second holds the last three moves.
INSTANTIATE_TEST_SUITE_P(
    Releases, FlingTest,
    ::testing::Values(FlingCase{"rail_to_the_right", false, 0, {0.3f, 0}, 0.5f * 15},
                      FlingCase{"rail_back_to_the_left", false, 0, {-0.3f, 0.1f}, -0.1f * 15},
                      FlingCase{"tile_to_the_right", true, 0, {0.3f, 0}, 0.5f * 15},
                      FlingCase{"rail_lifted_a_frame_after_its_move", false, 0, {0, 0}, 0.2f * 15},
                      FlingCase{"rail_thrown_after_a_rest", false, 4, {0.3f, 0}, 0.3f * 10},
                      FlingCase{"rail_upward_does_not_fling", false, 0, {0.1f, 0.3f}, 0},
                      FlingCase{"rail_rested_before_the_lift_does_not_fling", false, 4, {0, 0}, 0}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(RailTest, FlungRailGlidesToRestWithinItsBounds) {
  struct Case {
    float lastMove;
    bool reachesBound;
  };
  for (Case c : {Case{-0.1f, false}, Case{-6, true}}) {
    SCOPED_TRACE(c.lastMove);
    BuildRail(0, 9, 1, 3);
    Down(5, kOnRail);
    MoveAndUp(5, kOnRail + Vec3{c.lastMove, 0});
    float last = RailX();
    for (int i = 0; i < 150; ++i) {
      Frames(1);
      EXPECT_LE(RailX(), last + 1e-6f);  // always leftward
      EXPECT_GE(RailX(), -7.0f - 1e-5f);
      last = RailX();
    }
    EXPECT_LT(RailX(), -0.5f);
    EXPECT_LT(std::abs(railBody->velocity.x), 0.05f);
    if (c.reachesBound)
      EXPECT_NEAR(RailX(), -7.0f, 1e-5f);
    else
      EXPECT_GT(RailX(), -6.0f);
    engine.DestroyImmediate(&board->gameObject());
    engine.DestroyImmediate(tileTemplate);
  }
}

// --- Arrow buttons
// ----------------------------------------------------------------------------------

TEST_F(RailTest, ArrowButtonSlidesTheRailInPointEightSeconds) {
  struct Case {
    float move, end;
  };
  BuildRail(0, 9);
  for (Case c : {Case{1.4f, 1.4f}, Case{-2.8f, -1.4f}, Case{10, 5.6f}}) {
    SCOPED_TRACE(c.move);
    AddButton(c.move);
    const float from = RailX();
    auto at = [&](int steps) {
      float p = from + c.move * std::min(static_cast<float>(steps) / 24, 1.0f);
      return std::max(-7.0f, std::min(p, 5.6f));
    };
    Down(1, {6, 3, 0});  // the first step runs in the frame of the press
    EXPECT_NEAR(RailX(), at(1), 1e-4f);
    EXPECT_FALSE(rail->canDrag);
    Up(1);
    Frames(10);
    EXPECT_NEAR(RailX(), at(12), 1e-4f);
    Tap(2, {6, 3, 0});  // ignored while the slide runs
    Frames(9);          // 23 steps
    EXPECT_FALSE(rail->canDrag);
    Frames(3);
    EXPECT_NEAR(RailX(), c.end, 1e-4f);
    EXPECT_TRUE(rail->canDrag);
    Frames(5);
    EXPECT_NEAR(RailX(), c.end, 1e-4f);
    engine.DestroyImmediate(&button->gameObject());
  }
}

TEST_F(RailTest, ArrowSlideTowardAnEndStaysInsideTheBoundsEveryFrame) {
  // A slide longer than the way left never passes the end and never comes back: every frame the
  // rail is inside its bounds and has moved only toward the end.
  struct Case {
    int end;
    bool strip;  // arrows at the ends of a shown strip
    float move;
  };
  for (Case c : {Case{9, false, 20}, Case{9, false, -20}, Case{99, false, 200}, Case{9, true, 20},
                 Case{9, true, -20}, Case{99, true, -200}}) {
    SCOPED_TRACE(::testing::Message()
                 << "0.." << c.end << " strip " << c.strip << " by " << c.move);
    BuildRail(0, c.end);
    if (c.strip) {
      rail->windowMin = -3;
      rail->windowMax = 3;
    }
    AddButton(c.move);
    const float low = rail->LowX(), high = rail->HighX();
    const float end = c.move > 0 ? high : low;
    float last = RailX();
    Down(1, {6, 3, 0});
    Up(1);
    for (int frame = 0; frame < 30; ++frame) {
      SCOPED_TRACE(frame);
      EXPECT_GE(RailX(), low - 1e-4f);
      EXPECT_LE(RailX(), high + 1e-4f);
      EXPECT_GE((RailX() - last) * c.move, -1e-6f);  // monotonic
      last = RailX();
      Frames(1);
    }
    EXPECT_NEAR(RailX(), end, 1e-4f);
    engine.DestroyImmediate(&button->gameObject());
    engine.DestroyImmediate(&board->gameObject());
    engine.DestroyImmediate(tileTemplate);
  }
}

// --- The strip between the arrows
// -------------------------------------------------------------------

// Tiles show in the strip [-3, 3]; the arrows, 0.4 wide, sit just outside it at x -3.4 and 3.4.
class RailStripTest : public RailTest {
 protected:
  static constexpr float kStrip = 3, kArrowX = 3.4f, kArrowHalf = 0.2f;
  DraggableLettersSliderMoveButton* left = nullptr;
  DraggableLettersSliderMoveButton* right = nullptr;

  void BuildStrip(int start, int end) {
    BuildRail(start, end);
    rail->windowMin = -kStrip;
    rail->windowMax = kStrip;
    rail->fadeWidth = 0.1f;
    engine.BeginBuild();
    left = Arrow("ArrowLeft", -kArrowX, 2.8f);  // brings the smaller numbers in
    right = Arrow("ArrowRight", kArrowX, -2.8f);
    engine.EndBuild();
    Frames(1);
  }
  DraggableLettersSliderMoveButton* Arrow(const char* name, float x, float move) {
    GameObject* o = engine.CreateObject(name);
    o->transform().SetPosition({x, kRailY, -0.1f});
    auto* r = o->AddComponent<SpriteRenderer>();
    r->sprite = Sprite::Create(Texture::Create(40, 40, Color::White()), {0.5f, 0.5f}, 100);
    r->sortingLayer = SortingLayer::Ui;
    o->AddComponent<CircleCollider2D>()->radius = kArrowHalf;
    auto* b = o->AddComponent<DraggableLettersSliderMoveButton>();
    b->move = move;
    return b;
  }
  static bool Faded(const DraggableLettersSliderMoveButton* b) {
    return b->picture->color.a < 0.5f;
  }
  float HalfTile() const { return RailTile(rail->StartNumber)->SpriteRenderer->bounds().width / 2; }
  // Every tile that shows stays clear of the arrows; only wholly shown tiles can be taken.
  void ExpectTilesClearOfTheArrows() {
    for (int n = rail->StartNumber; n <= rail->EndNumber; ++n) {
      DraggableLetter* tile = RailTile(n);
      const Rect b = tile->SpriteRenderer->bounds();
      const float alpha = tile->SpriteRenderer->color.a;
      if (alpha > 0) {
        EXPECT_GE(b.x, -kArrowX + kArrowHalf) << n;
        EXPECT_LE(b.x + b.width, kArrowX - kArrowHalf) << n;
      }
      const bool whole = b.x >= -kStrip - 1e-3f && b.x + b.width <= kStrip + 1e-3f;
      EXPECT_EQ(tile->_collider->enabled(), whole) << n;
      EXPECT_EQ(alpha == 1, whole) << n;
      for (Transform* digit : tile->transform().children())
        EXPECT_EQ(digit->gameObject().GetComponent<SpriteRenderer>()->color.a, alpha) << n;
    }
  }
};

TEST_F(RailStripTest, EndTilesStopAtTheEndsOfTheStripOnShortAndLongRails) {
  struct Case {
    int start, end;
  };
  for (Case c : {Case{0, 9}, Case{0, 30}, Case{0, 99}, Case{0, 3}}) {
    SCOPED_TRACE(c.end);
    BuildStrip(c.start, c.end);
    const float half = HalfTile();
    const auto [leftEnd, rightEnd] = DragToBothEnds();
    const float first = rail->minPosition, last = rail->maxPosition;  // local x: the rail at 0
    if (last - first + 2 * half <= 2 * kStrip) {
      // A rail shorter than the strip sits in its middle and does not move.
      EXPECT_NEAR(leftEnd, -(first + last) / 2, 1e-4f);
      EXPECT_NEAR(rightEnd, -(first + last) / 2, 1e-4f);
    } else {
      EXPECT_NEAR(leftEnd + last + half, kStrip, 1e-4f);     // the last tile at the right end
      EXPECT_NEAR(rightEnd + first - half, -kStrip, 1e-4f);  // the first tile at the left end
    }
    // At each end the end tile shows whole and can be taken.
    for (float x : {leftEnd, rightEnd}) {
      rail->transform().SetPosition({x, kRailY, 0});
      Frames(1);
      ExpectTilesClearOfTheArrows();
      EXPECT_TRUE(RailTile(c.start)->_collider->enabled() || x == leftEnd);
      EXPECT_TRUE(RailTile(c.end)->_collider->enabled() || x == rightEnd);
    }
    for (auto* o : {&left->gameObject(), &right->gameObject(), &board->gameObject(), tileTemplate})
      engine.DestroyImmediate(o);
  }
}

TEST_F(RailStripTest, TilesPastTheStripFadeAndCannotBeTaken) {
  BuildStrip(0, 30);
  // The rail scrolled by a finger from one end to the other, a little every frame.
  Down(9, kOnRail);
  Vec3 finger = kOnRail;
  for (int i = 0; i < 80; ++i) {
    finger = finger + Vec3{0.37f, 0};
    MoveTo(9, finger);
  }
  for (int i = 0; i < 160; ++i) {
    finger = finger - Vec3{0.37f, 0};
    MoveTo(9, finger);
    ExpectTilesClearOfTheArrows();
    if (::testing::Test::HasFailure()) break;
  }
  Up(9);
  // A tile half past the right end: pulling it up takes nothing.
  rail->transform().SetPosition({0, kRailY, 0});
  Frames(1);
  int straddling = -1;
  for (int n = 0; n <= 30 && straddling < 0; ++n) {
    const Rect b = RailTile(n)->SpriteRenderer->bounds();
    if (b.x < kStrip && b.x + b.width > kStrip) straddling = n;
  }
  if (straddling < 0) {  // none there at this phase: shift the rail by half a tile
    rail->transform().SetPosition({0.7f, kRailY, 0});
    Frames(1);
    for (int n = 0; n <= 30 && straddling < 0; ++n) {
      const Rect b = RailTile(n)->SpriteRenderer->bounds();
      if (b.x < kStrip && b.x + b.width > kStrip) straddling = n;
    }
  }
  ASSERT_GE(straddling, 0);
  DraggableLetter* tile = RailTile(straddling);
  EXPECT_LT(tile->SpriteRenderer->color.a, 1);
  const Vec3 at = tile->transform().position() - Vec3{0.1f, 0};  // on its visible part
  Down(3, at);
  MoveTo(3, at + Vec3{0, 0.3f});
  MoveTo(3, at + Vec3{0, 0.6f});
  EXPECT_FALSE(tile->dragging);
  EXPECT_TRUE(Copies().empty());
  Up(3);
}

TEST_F(RailStripTest, AHeldTileScrolledPastTheStripFadesAndGivesNoCopyUntilBack) {
  BuildStrip(0, 30);
  DraggableLetter* tile = RailTile(16);  // at x 1.4, wholly shown
  Vec3 finger = tile->transform().position();
  Down(4, finger);
  for (int i = 0; i < 6; ++i) {  // dragged sideways: the rail carries it to x 3.2
    finger = finger + Vec3{0.3f, 0};
    MoveTo(4, finger);
    ExpectTilesClearOfTheArrows();
  }
  EXPECT_EQ(tile->SpriteRenderer->color.a, 0);
  for (int i = 0; i < 2; ++i) {
    finger = finger + Vec3{0, 0.3f};
    MoveTo(4, finger);
  }
  EXPECT_TRUE(Copies().empty());
  for (int i = 0; i < 6; ++i) {  // and back into the strip
    finger = finger - Vec3{0.3f, 0};
    MoveTo(4, finger);
  }
  EXPECT_EQ(tile->SpriteRenderer->color.a, 1);
  MoveTo(4, finger + Vec3{0, 0.3f});
  EXPECT_EQ(Copies().size(), 1u);
  Up(4);
}

TEST_F(RailStripTest, AnArrowFadesAtOnceWhenTheRailCannotMoveItsWayAndThenIgnoresTaps) {
  BuildStrip(0, 9);
  EXPECT_FALSE(Faded(left));
  EXPECT_FALSE(Faded(right));
  const float high = rail->HighX();
  // Slides to the left end; every frame the arrow looks faded exactly when the rail is there.
  for (int tap = 0; tap < 4; ++tap) {
    Down(1, left->transform().position());
    Up(1);
    for (int frame = 0; frame < 26; ++frame) {
      EXPECT_EQ(Faded(left), RailX() >= high - 1e-3f) << tap << " " << frame;
      EXPECT_FALSE(Faded(right));
      Frames(1);
    }
  }
  ASSERT_NEAR(RailX(), high, 1e-4f);
  EXPECT_TRUE(Faded(left));
  // A tap on the faded arrow does nothing at all: the rail stays free for the fingers.
  Down(2, left->transform().position());
  EXPECT_TRUE(rail->canDrag);
  Up(2);
  Frames(10);
  EXPECT_NEAR(RailX(), high, 1e-4f);
  // The other way the rail can move; the first arrow is active again as soon as it does.
  Down(3, right->transform().position());
  EXPECT_LT(RailX(), high);
  EXPECT_FALSE(Faded(left));
  Up(3);
  Frames(30);
  // A frozen rail moves no way: both arrows fade until the next exercise.
  rail->DisableDrag();
  Frames(1);
  EXPECT_TRUE(Faded(left));
  EXPECT_TRUE(Faded(right));
  rail->Initialise();
  Frames(2);
  EXPECT_FALSE(Faded(left));
  EXPECT_FALSE(Faded(right));
}

TEST_F(RailTest, MovingRailTicksEveryHalfUnitAtTheEffectsVolume) {
  SetBoardEffectsVolume([] { return 0.5f; });
  BuildRail(0, 9);
  AddButton(1.2f);
  Tap(1, {6, 3, 0});
  Frames(30);
  ASSERT_NEAR(RailX(), 1.2f, 1e-4f);
  std::vector<PlayRecord> ticks;
  for (const PlayRecord& p : Audio().plays())
    if (p.clip == "tick") ticks.push_back(p);
  ASSERT_EQ(ticks.size(), 2u);
  for (const PlayRecord& p : ticks) {
    EXPECT_FLOAT_EQ(p.volume, 0.5f);
    EXPECT_FLOAT_EQ(p.pitch, 0.9f);
  }
}

TEST_F(RailTest, FrozenRailIgnoresFingersUntilTheNextInitialise) {
  BuildRail(0, 9);
  AddButton(1.4f);
  rail->DisableDrag();
  Tap(1, {6, 3, 0});
  Frames(30);
  EXPECT_EQ(RailX(), 0);
  Down(2, kOnRail);
  MoveTo(2, kOnRail + Vec3{1, 0});
  Up(2);
  EXPECT_EQ(RailX(), 0);
  const Vec3 tile = RailTile(4)->transform().position();
  Down(3, tile);
  MoveTo(3, tile + Vec3{0, 0.3f});
  MoveTo(3, tile + Vec3{0, 0.6f});
  Up(3);
  EXPECT_TRUE(Copies().empty());

  rail->Initialise();
  Frames(2);
  Down(4, tile);
  MoveTo(4, tile + Vec3{0, 0.3f});
  EXPECT_EQ(Copies().size(), 1u);
  Up(4);
}

}  // namespace
}  // namespace sprout

namespace sprout {
namespace {

// An exercise finished, or the next one dealt, while an arrow's slide still runs.
TEST_F(RailTest, ASlideRunningWhenTheRailFreezesOrIsRebuiltEndsWithoutUndoingIt) {
  BuildRail(0, 9);
  AddButton(1.4f);
  Tap(1, {6, 3, 0});
  Frames(5);
  rail->DisableDrag();  // the exercise is complete mid-slide
  Frames(30);           // the slide's 0.8 s are over
  EXPECT_FALSE(rail->canDrag);
  EXPECT_FALSE(rail->CanMove(1));
  EXPECT_FALSE(rail->CanMove(-1));
  for (DraggableLetter* tile : rail->gameObject().GetComponentsInChildren<DraggableLetter>(true))
    EXPECT_FALSE(tile->canDrag);

  rail->Initialise();  // the next exercise; a slide starts and the rail is rebuilt under it
  Frames(2);
  Tap(2, {6, 3, 0});
  Frames(3);
  rail->Initialise();
  Frames(30);
  EXPECT_EQ(rail->transform().localPosition().x, 0);
  EXPECT_TRUE(rail->canDrag);
}

}  // namespace
}  // namespace sprout
