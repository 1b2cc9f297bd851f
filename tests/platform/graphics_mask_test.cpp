/*
 * Checks how sprite masks limit where a renderer shows. The fixture lays a green stroke over a
 * mask of the same size whose halves differ in alpha; a test then changes the mask, the stroke or
 * their place in the hierarchy, draws, and reads a pixel in each half. Green means the stroke
 * passed the mask there, background that it was cut away. Further tests cover which renderers a
 * mask affects, several masks together, and the point query, which needs no drawing.
 */
#include <gtest/gtest.h>

#include "platform/graphics_fixture.h"
#include "platform/renderer.h"
#include "platform/sprite_mask.h"

namespace sprout {
namespace {

using testing::kBackground;
using testing::kGreen;
using testing::Near;

constexpr auto kInside = SpriteMaskInteraction::VisibleInsideMask;
constexpr auto kOutside = SpriteMaskInteraction::VisibleOutsideMask;

// A 40 × 40 "letter" mask at the origin: its left half opaque, its right half at alpha 0.3;
// and a green 40 × 40 stroke over it. Samples at x = -0.1 (left) and x = 0.1 (right).
class MaskTest : public testing::GraphicsTest {
 protected:
  SpriteMask* mask = nullptr;
  SpriteRenderer* stroke = nullptr;

  // The base SetUp comes first because it makes the camera and sets the screen size that the scene
  // is drawn with.
  void SetUp() override {
    GraphicsTest::SetUp();
    // Alpha 0.3 lies between the cutoffs 0.2 and 0.5 in the table below, so the right half passes
    // one and fails the other.
    auto shape = Texture::Create(40, 40, {1, 1, 1, 0.3f}, "letter");
    for (int y = 0; y < 40; ++y)
      for (int x = 0; x < 20; ++x) shape->SetPixel(x, y, Color::White());
    mask = engine.CreateObject("mask")->AddComponent<SpriteMask>();
    mask->sprite = Sprite::Create(shape);
    stroke = AddSprite("stroke", kGreen, {}, 40, 40);
    stroke->maskInteraction = kInside;
  }
  Color Left() { return At(-0.1f, 0); }
  Color Right() { return At(0.1f, 0); }
};

struct CutoffCase {
  const char* name;
  SpriteMaskInteraction interaction;
  float cutoff;
  bool leftShown, rightShown;
};

class MaskCutoffTest : public MaskTest, public ::testing::WithParamInterface<CutoffCase> {};

TEST_P(MaskCutoffTest, ShowsTexelsByTheMaskAlphaTest) {
  const CutoffCase& c = GetParam();
  stroke->maskInteraction = c.interaction;
  mask->alphaCutoff = c.cutoff;
  Draw();
  EXPECT_TRUE(Near(Left(), c.leftShown ? kGreen : kBackground));
  EXPECT_TRUE(Near(Right(), c.rightShown ? kGreen : kBackground));
}

// At cutoff 0.5 the left half (alpha 1) is on the shape and the right (0.3) is not; Outside shows
// the complement. At 0.2 both halves count, so Inside shows everything and Outside nothing. The
// last row fixes the edge: alpha 1 still passes a cutoff of 1, so equality counts as on the shape.
INSTANTIATE_TEST_SUITE_P(
    Cases, MaskCutoffTest,
    ::testing::Values(CutoffCase{"Unmasked", SpriteMaskInteraction::None, 0.5f, true, true},
                      CutoffCase{"Inside", kInside, 0.5f, true, false},
                      CutoffCase{"Outside", kOutside, 0.5f, false, true},
                      CutoffCase{"InsideLowCutoff", kInside, 0.2f, true, true},
                      CutoffCase{"OutsideLowCutoff", kOutside, 0.2f, false, false},
                      CutoffCase{"InsideCutoffAtFullAlpha", kInside, 1.0f, true, false}),
    testing::CaseName());

TEST_F(MaskTest, FollowsTheMaskAndTheRendererWhenEitherMoves) {
  Draw();
  ASSERT_TRUE(Near(Left(), kGreen));
  // Mask half a sprite to the right: its opaque half now covers [0, 0.2].
  mask->transform().SetPosition({0.2f, 0, 0});
  Draw();
  // The mask now spans 0 to 0.4, so this point is outside its sprite altogether.
  EXPECT_TRUE(Near(Left(), kBackground));
  EXPECT_TRUE(Near(Right(), kGreen));
  // Turned half round, the opaque half lies on the mask's right: [0.2, 0.4], off the stroke.
  mask->transform().SetLocalEulerAngles({0, 0, 180});
  Draw();
  // Still within the mask's rect, but under its faint half, which now covers 0 to 0.2.
  EXPECT_TRUE(Near(Right(), kBackground));
  // The stroke follows to where the shape now is.
  stroke->transform().SetPosition({0.3f, 0, 0});
  Draw();
  EXPECT_TRUE(Near(At(0.3f, 0), kGreen));
  // On the stroke, which spans 0.1 to 0.5, yet under the faint half.
  EXPECT_TRUE(Near(At(0.15f, 0), kBackground));
}

TEST_F(MaskTest, TexelsPaintedAfterApplyAreMaskedToo) {
  // The traced stroke starts empty and is painted in, the way a child's finger fills it.
  Texture& canvas = *stroke->sprite->texture;
  canvas.Fill(Color::Clear());
  canvas.Apply();
  // Draws the empty canvas once, so that the green below has to arrive as an update to a texture
  // already in use.
  Draw();
  EXPECT_TRUE(Near(Left(), kBackground));
  canvas.Fill(kGreen);
  canvas.Apply();
  Draw();
  EXPECT_TRUE(Near(Left(), kGreen));
  EXPECT_TRUE(Near(Right(), kBackground));
}

TEST_F(MaskTest, MaskTexelsChangedAfterApplyReshapeIt) {
  // Draws with the old shape first; a mask result kept from this draw must not survive the Apply
  // below.
  Draw();
  Texture& shape = *mask->sprite->texture;
  shape.Fill(Color::White());
  shape.Apply();
  Draw();
  EXPECT_TRUE(Near(Right(), kGreen));
}

enum class Scope { SameGroup, OtherGroup, OrderAboveRange, OrderAtBack, OtherLayer, MaskDisabled };
struct ScopeCase {
  const char* name;
  Scope scope;
  bool affected;
};

class MaskScopeTest : public MaskTest, public ::testing::WithParamInterface<ScopeCase> {};

TEST_P(MaskScopeTest, AffectsOnlyRenderersInItsGroupLayerAndRange) {
  mask->backSortingOrder = 0;
  mask->frontSortingOrder = 5;
  stroke->sortingOrder = 3;
  GameObject* letter = engine.CreateObject("letter");
  letter->AddComponent<SortingGroup>();
  mask->transform().SetParent(&letter->transform());
  GameObject* other = engine.CreateObject("other");
  other->AddComponent<SortingGroup>();
  // The starting point satisfies every condition: same group, same layer, and order 3 within the
  // range 0 to 5. Each case then breaks one of them.
  stroke->transform().SetParent(&letter->transform());
  switch (GetParam().scope) {
    case Scope::SameGroup:
      break;
    case Scope::OtherGroup:
      stroke->transform().SetParent(&other->transform());
      break;
    case Scope::OrderAboveRange:
      stroke->sortingOrder = 6;
      break;
    case Scope::OrderAtBack:
      // An order equal to the back of the range is already outside it, so the lower bound is
      // exclusive.
      stroke->sortingOrder = 0;
      break;
    case Scope::OtherLayer:
      stroke->sortingLayer = SortingLayer::Ui;
      break;
    case Scope::MaskDisabled:
      mask->SetEnabled(false);
      break;
  }
  // The predicate and the drawn picture must give the same answer, so both are checked.
  EXPECT_EQ(mask->Affects(*stroke), GetParam().affected);
  Draw();
  // Shown inside a mask that does not apply, the stroke shows nowhere.
  EXPECT_TRUE(Near(Left(), GetParam().affected ? kGreen : kBackground));
  EXPECT_TRUE(Near(Right(), kBackground));
}

INSTANTIATE_TEST_SUITE_P(Cases, MaskScopeTest,
                         ::testing::Values(ScopeCase{"SameGroup", Scope::SameGroup, true},
                                           ScopeCase{"OtherGroup", Scope::OtherGroup, false},
                                           ScopeCase{"OrderAboveRange", Scope::OrderAboveRange,
                                                     false},
                                           ScopeCase{"OrderAtBack", Scope::OrderAtBack, false},
                                           ScopeCase{"OtherLayer", Scope::OtherLayer, false},
                                           ScopeCase{"MaskDisabled", Scope::MaskDisabled, false}),
                         testing::CaseName());

TEST_F(MaskTest, TwoMasksRevealTheirUnion) {
  auto* second = engine.CreateObject("second")->AddComponent<SpriteMask>();
  second->sprite = mask->sprite;
  second->transform().SetPosition({0.2f, 0, 0});  // its opaque half covers [0, 0.2]
  Draw();
  EXPECT_TRUE(Near(Left(), kGreen));
  EXPECT_TRUE(Near(Right(), kGreen));
  // Outside now means outside both shapes. Each sample lies on the opaque half of one mask, so
  // neither shows, though each is off the other mask's shape.
  stroke->maskInteraction = kOutside;
  Draw();
  EXPECT_TRUE(Near(Left(), kBackground));
  EXPECT_TRUE(Near(Right(), kBackground));
}

// The mask's rect spans 0.3 to 0.7 in x, with the opaque half from 0.3 to 0.5. The last point
// would be on the shape if the mask were still at the origin, so it shows that the query follows
// the transform.
TEST_F(MaskTest, ContainsTellsWhetherAWorldPointIsOnTheShape) {
  mask->transform().SetPosition({0.5f, 0.5f, 0});
  EXPECT_TRUE(mask->Contains({0.4f, 0.5f}));
  EXPECT_FALSE(mask->Contains({0.6f, 0.5f}));   // the faint half
  EXPECT_FALSE(mask->Contains({0.25f, 0.5f}));  // beyond the sprite's rect
  EXPECT_FALSE(mask->Contains({-0.1f, 0}));
}

}  // namespace
}  // namespace sprout
