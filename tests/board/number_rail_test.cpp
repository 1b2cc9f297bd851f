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
  Vec3 lastMove;  // the movement in the frame of the release
  float force;    // expected fling strength
};

class FlingTest : public RailTest, public ::testing::WithParamInterface<FlingCase> {};

TEST_P(FlingTest, ReleaseFlingsTheRailOnTheNextPhysicsStepOnce) {
  const FlingCase& c = GetParam();
  constexpr float kMass = 2;
  BuildRail(0, 9, kMass, 0);
  const Vec3 at = c.onTile ? RailTile(4)->transform().position() : kOnRail;
  Down(4, at);
  MoveTo(4, at + Vec3{0.2f, 0});
  const float before = RailX();
  EXPECT_NEAR(before, 0.2f, 1e-4f);  // dragged along
  MoveAndUp(4, at + Vec3{0.2f, 0} + c.lastMove);
  EXPECT_NEAR(rail->force, c.force, 1e-5f);
  EXPECT_EQ(railBody->velocity, Vec2{});
  Frames(1);
  const float v = 200 * c.force / kMass * 0.02f;
  EXPECT_NEAR(railBody->velocity.x, v, 1e-4f);
  EXPECT_EQ(rail->force, 0);
  Frames(3);
  EXPECT_NEAR(railBody->velocity.x, v, 1e-4f);  // no second push, no damping
  EXPECT_TRUE(Copies().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Releases, FlingTest,
    ::testing::Values(FlingCase{"rail_to_the_right", false, {0.3f, 0}, 0.3f},
                      FlingCase{"rail_to_the_left", false, {-0.3f, 0.1f}, -0.3f},
                      FlingCase{"tile_to_the_right", true, {0.3f, 0}, 0.3f},
                      FlingCase{"rail_upward_does_not_fling", false, {0.1f, 0.3f}, 0},
                      FlingCase{"rail_still_does_not_fling", false, {0, 0}, 0}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(RailTest, FlungRailGlidesToRestWithinItsBounds) {
  struct Case {
    float lastMove;
    bool reachesBound;
  };
  for (Case c : {Case{-1, false}, Case{-6, true}}) {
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
