/*
 * Builds small scenes in the fixture's engine, renders them offscreen and compares single pixels
 * with the colour that should win there. The cases cover stacking, placement under a parent, tint
 * and blending, what hides a renderer, and when texel writes reach the screen. The parameterised
 * suites set up a scene from a table row, call Draw, then read with At. At returns what the last
 * Draw left behind, so a changed scene needs another Draw before it is checked.
 */
#include <gtest/gtest.h>

#include "platform/graphics_fixture.h"
#include "platform/renderer.h"

namespace sprout {
namespace {

using testing::GraphicsTest;
using testing::kBackground;
using testing::kBlue;
using testing::kGreen;
using testing::kRed;
using testing::Near;

// --- Drawing order -------------------------------------------------------------------------

struct OrderCase {
  // A is made before B and both cover the same pixels, so the keys below and that order of
  // creation decide the winner. The camera sits at z = -10, so the smaller z is the nearer one.
  const char* name;
  int layerA, orderA;
  float zA;
  int layerB, orderB;
  float zB;
  bool aOnTop;
};

class DrawOrderTest : public GraphicsTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(DrawOrderTest, TopSpriteIsTheOneSeen) {
  const OrderCase& c = GetParam();
  SpriteRenderer* a = AddSprite("a", kRed, {0, 0, c.zA});
  SpriteRenderer* b = AddSprite("b", kBlue, {0, 0, c.zB});
  a->sortingLayer = c.layerA;
  a->sortingOrder = c.orderA;
  b->sortingLayer = c.layerB;
  b->sortingOrder = c.orderB;
  Draw();
  // The sprites lie exactly over each other and are opaque, so this one pixel names the winner.
  EXPECT_TRUE(Near(At(0, 0), c.aOnTop ? kRed : kBlue));
}

// Layer outranks order, order outranks distance, and creation breaks the tie. In
// OrderBeatsDistance A is 15 units from the camera and B 5, yet order 1 beats order 0. With equal
// keys the later sprite, B, covers A, so a sort that left ties in arbitrary order could fail the
// last row.
INSTANTIATE_TEST_SUITE_P(
    Cases, DrawOrderTest,
    ::testing::Values(OrderCase{"HigherOrderOnTop", 0, 1, 0, 0, 0, 0, true},
                      OrderCase{"LowerOrderBelowThoughMadeLater", 0, 0, 0, 0, -1, 0, true},
                      OrderCase{"LayerBeatsOrder", SortingLayer::Ui, -5, 0, 0, 50, 0, true},
                      OrderCase{"OrderBeatsDistance", 0, 1, 5, 0, 0, -5, true},
                      OrderCase{"NearerOnTopAtEqualOrder", 0, 0, -1, 0, 0, 1, true},
                      OrderCase{"LaterMadeOnTopWhenAllEqual", 0, 0, 0, 0, 0, 0, false}),
    testing::CaseName());

TEST_F(GraphicsTest, SortingGroupKeepsItsSubtreeTogether) {
  // Red and blue share a group at order 0; blue is above red inside it. Green, outside the
  // group at order 5, lies between their own orders but is drawn above the whole group.
  GameObject* group = engine.CreateObject("group");
  group->AddComponent<SortingGroup>()->sortingOrder = 0;
  SpriteRenderer* red = AddSprite("red", kRed, {-0.05f, 0, 0}, 20, 20, &group->transform());
  SpriteRenderer* blue = AddSprite("blue", kBlue, {-0.05f, 0, 0}, 20, 20, &group->transform());
  red->sortingOrder = 0;
  blue->sortingOrder = 10;
  // Covers x from 0 to 0.2, while the group covers -0.15 to 0.05, so the two overlap from 0 to
  // 0.05. Sorted one by one, blue with order 10 would hide green with order 5 there.
  AddSprite("green", kGreen, {0.1f, 0, 0})->sortingOrder = 5;
  // A second group placed below the first: its high inner order does not lift it.
  GameObject* low = engine.CreateObject("low");
  low->AddComponent<SortingGroup>()->sortingOrder = -1;
  // Covers the same area as red and blue, so if its 1000 counted outside its own group, white
  // would show at x = -0.1.
  AddSprite("white", Color::White(), {-0.05f, 0, 0}, 20, 20, &low->transform())->sortingOrder =
      1000;
  Draw();
  EXPECT_TRUE(Near(At(-0.1f, 0), kBlue));   // inside the group: its own order
  EXPECT_TRUE(Near(At(0.02f, 0), kGreen));  // green over the whole group
  EXPECT_TRUE(Near(At(0.15f, 0), kGreen));
}

// --- Placement through the transform --------------------------------------------------------

struct Sample {
  float x, y;
  Color color;
};
struct PlacementCase {
  const char* name;
  Vec3 parentPosition;
  float parentRotationZ;
  float parentScale;
  Vec3 position;
  Vec2 pivot;
  bool flipX;
  Rect bounds;
  // The test reads all four, so a row that lists fewer would still have the missing ones checked,
  // at (0, 0).
  Sample samples[4];
};

class PlacementTest : public GraphicsTest, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(PlacementTest, LandsOnThePixelsOfItsWorldQuad) {
  // A 20 × 10 sprite, left half red, right half blue.
  const PlacementCase& c = GetParam();
  GameObject* parent = engine.CreateObject("parent");
  parent->transform().SetLocalPosition(c.parentPosition);
  parent->transform().SetLocalEulerAngles({0, 0, c.parentRotationZ});
  parent->transform().SetLocalScale({c.parentScale, c.parentScale, 1});
  // Starts all blue and has its left ten columns painted red. No Apply is needed before the first
  // draw, which uploads the texels as they stand.
  auto texture = Texture::Create(20, 10, kBlue);
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 10; ++x) texture->SetPixel(x, y, kRed);
  GameObject* o = engine.CreateObject("sprite", &parent->transform());
  o->transform().SetLocalPosition(c.position);
  auto* r = o->AddComponent<SpriteRenderer>();
  r->sprite = Sprite::Create(texture, c.pivot);
  r->flipX = c.flipX;
  Draw();
  for (const Sample& s : c.samples) {
    SCOPED_TRACE(::testing::Message() << "at (" << s.x << ", " << s.y << ")");
    EXPECT_TRUE(Near(At(s.x, s.y), s.color));
  }
  // The box is axis-aligned, so a quarter turn swaps its width and height.
  Rect b = r->bounds();
  EXPECT_NEAR(b.x, c.bounds.x, 1e-5f);
  EXPECT_NEAR(b.y, c.bounds.y, 1e-5f);
  EXPECT_NEAR(b.width, c.bounds.width, 1e-5f);
  EXPECT_NEAR(b.height, c.bounds.height, 1e-5f);
}

// At 100 texels per unit the sprite is 0.2 by 0.1 units. In the last row the parent's scale makes
// it 0.4 by 0.2, and the turn makes that 0.2 wide and 0.4 high. The child's offset of 0.25 doubles
// to 0.5 and turns to point up, so from (0.5, 0) the centre lands on (0.5, 0.5) and the box starts
// at (0.4, 0.3).
INSTANTIATE_TEST_SUITE_P(
    Cases, PlacementTest,
    ::testing::Values(PlacementCase{"CentredAtOrigin",
                                    {},
                                    0,
                                    1,
                                    {},
                                    {0.5f, 0.5f},
                                    false,
                                    {-0.1f, -0.05f, 0.2f, 0.1f},
                                    {{-0.05f, 0, kRed},
                                     {0.05f, 0, kBlue},
                                     {0, 0.08f, kBackground},
                                     {-0.15f, 0, kBackground}}},
                      PlacementCase{"FlipMirrorsAboutThePivot",
                                    {},
                                    0,
                                    1,
                                    {},
                                    {0.5f, 0.5f},
                                    true,
                                    {-0.1f, -0.05f, 0.2f, 0.1f},
                                    {{-0.05f, 0, kBlue},
                                     {0.05f, 0, kRed},
                                     {0, 0.08f, kBackground},
                                     {0.15f, 0, kBackground}}},
                      PlacementCase{"PivotAtBottomLeft",
                                    {},
                                    0,
                                    1,
                                    {0.3f, 0.2f, 0},
                                    {0, 0},
                                    false,
                                    {0.3f, 0.2f, 0.2f, 0.1f},
                                    {{0.35f, 0.25f, kRed},
                                     {0.45f, 0.25f, kBlue},
                                     {0.25f, 0.25f, kBackground},
                                     {0.35f, 0.15f, kBackground}}},
                      // Parent at (0.5, 0), turned a quarter anticlockwise and doubled: the child's
                      // local +x points up the screen, so red (local left) lies below blue.
                      PlacementCase{"UnderRotatedScaledParent",
                                    {0.5f, 0, 0},
                                    90,
                                    2,
                                    {0.25f, 0, 0},
                                    {0.5f, 0.5f},
                                    false,
                                    {0.4f, 0.3f, 0.2f, 0.4f},
                                    {{0.5f, 0.4f, kRed},
                                     {0.5f, 0.6f, kBlue},
                                     {0.5f, 0.25f, kBackground},
                                     {0.35f, 0.5f, kBackground}}}),
    testing::CaseName());

// --- Colour ---------------------------------------------------------------------------------

struct TintCase {
  const char* name;
  Color color;
  // Read only when withMaterial is set, as is blend; otherwise the renderer keeps the material it
  // was made with.
  Color materialColor;
  BlendMode blend;
  bool withMaterial;
  Color expected;
};

class TintTest : public GraphicsTest, public ::testing::WithParamInterface<TintCase> {};

TEST_P(TintTest, MultipliesTexelsAndBlends) {
  const TintCase& c = GetParam();
  SpriteRenderer* r = AddSprite("white", Color::White(), {});
  r->color = c.color;
  if (c.withMaterial) r->material = Material::Create("m", c.materialColor, c.blend);
  Draw();
  // The texels are white, so the source colour is the renderer's colour times the material's, if
  // it has one. The tolerance is nearly four steps of a byte, which leaves room for rounding in
  // both the tint and the blend.
  EXPECT_TRUE(Near(At(0, 0), c.expected, 0.015f));
}

// The background is 0.2 grey. White at half alpha gives 1 * 0.5 + 0.2 * 0.5 = 0.6. Additive keeps
// the background whole, so red becomes 0.5 + 0.2 = 0.7 while green and blue stay at 0.2. Full red
// at alpha 0.5 must give the same 0.7, because alpha weighs the source before it is added.
INSTANTIATE_TEST_SUITE_P(
    Cases, TintTest,
    ::testing::Values(
        TintCase{"ColourTints", kRed, {}, BlendMode::Alpha, false, kRed},
        TintCase{"HalfAlphaBlendsWithBackground",
                 {1, 1, 1, 0.5f},
                 {},
                 BlendMode::Alpha,
                 false,
                 {0.6f, 0.6f, 0.6f, 1}},
        TintCase{"MaterialTintMultiplies", {1, 1, 0, 1}, kGreen, BlendMode::Alpha, true, kGreen},
        TintCase{"AdditiveAdds",
                 {0.5f, 0, 0, 1},
                 Color::White(),
                 BlendMode::Additive,
                 true,
                 {0.7f, 0.2f, 0.2f, 1}},
        TintCase{"AdditiveWeighsByAlpha",
                 {1, 0, 0, 0.5f},
                 Color::White(),
                 BlendMode::Additive,
                 true,
                 {0.7f, 0.2f, 0.2f, 1}}),
    testing::CaseName());

// --- What is drawn at all -------------------------------------------------------------------

enum class Hide {
  Nothing,
  DisableRenderer,
  DeactivateObject,
  DeactivateParent,
  DestroyObject,
  DropSprite
};
struct HideCase {
  const char* name;
  Hide hide;
};

class VisibilityTest : public GraphicsTest, public ::testing::WithParamInterface<HideCase> {};

TEST_P(VisibilityTest, OnlyEnabledRenderersOnActiveObjectsDraw) {
  GameObject* parent = engine.CreateObject("parent");
  SpriteRenderer* r = AddSprite("red", kRed, {}, 20, 20, &parent->transform());
  switch (GetParam().hide) {
    // The control case: it proves that the sprite does show here, without which the background
    // seen in the other cases would mean nothing.
    case Hide::Nothing:
      break;
    case Hide::DisableRenderer:
      r->SetEnabled(false);
      break;
    case Hide::DeactivateObject:
      r->gameObject().SetActive(false);
      break;
    case Hide::DeactivateParent:
      parent->SetActive(false);
      break;
    case Hide::DestroyObject:
      // Ends the renderer along with its object, so r must not be used after the switch; the check
      // below reads pixels only.
      engine.DestroyImmediate(&r->gameObject());
      break;
    case Hide::DropSprite:
      // The renderer stays enabled on an active object, so rendering itself has to skip the null
      // sprite.
      r->sprite.reset();
      break;
  }
  Draw();
  EXPECT_TRUE(Near(At(0, 0), GetParam().hide == Hide::Nothing ? kRed : kBackground));
}

INSTANTIATE_TEST_SUITE_P(Cases, VisibilityTest,
                         ::testing::Values(HideCase{"Shown", Hide::Nothing},
                                           HideCase{"DisabledRenderer", Hide::DisableRenderer},
                                           HideCase{"InactiveObject", Hide::DeactivateObject},
                                           HideCase{"InactiveParent", Hide::DeactivateParent},
                                           HideCase{"DestroyedObject", Hide::DestroyObject},
                                           HideCase{"NoSprite", Hide::DropSprite}),
                         testing::CaseName());

TEST_F(GraphicsTest, ReenabledRendererDrawsAgainAndBackgroundFollowsTheCamera) {
  SpriteRenderer* r = AddSprite("red", kRed, {});
  r->SetEnabled(false);
  // Differs from the fixture's grey, so seeing green proves that the colour is read from the
  // camera at draw time.
  camera->backgroundColor = kGreen;
  Draw();
  EXPECT_TRUE(Near(At(0, 0), kGreen));
  r->SetEnabled(true);
  Draw();
  EXPECT_TRUE(Near(At(0, 0), kRed));
}

// --- Texel writes ---------------------------------------------------------------------------

TEST_F(GraphicsTest, TexelWritesShowAfterApply) {
  SpriteRenderer* r = AddSprite("canvas", Color::White(), {});
  Texture& t = *r->sprite->texture;
  // Uploads the white texels first. Without this draw the red rows would go up with the first
  // upload, Apply or not, and the check before Apply would fail.
  Draw();
  // Five rows are 0.05 units, so red will cover y from -0.1 to -0.05: the sample at -0.08 falls
  // inside it, the one at 0.05 does not.
  for (int y = 0; y < 5; ++y)  // the bottom quarter of the texture
    for (int x = 0; x < 20; ++x) t.SetPixel(x, y, kRed);
  Draw();
  EXPECT_TRUE(Near(At(0, -0.08f), Color::White())) << "drawn before Apply";
  t.Apply();
  Draw();
  EXPECT_TRUE(Near(At(0, -0.08f), kRed));  // row 0 is the bottom row on screen too
  EXPECT_TRUE(Near(At(0, 0.05f), Color::White()));
  t.Fill(kBlue);
  t.Apply();
  Draw();
  EXPECT_TRUE(Near(At(0, -0.08f), kBlue));
}

}  // namespace
}  // namespace sprout
