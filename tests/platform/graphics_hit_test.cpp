#include <gtest/gtest.h>

#include "platform/graphics_fixture.h"
#include "platform/physics2d.h"
#include "platform/renderer.h"

namespace sprout {
namespace {

using testing::kBlue;
using testing::kGreen;
using testing::kRed;
using testing::Near;

struct HitCase {
  const char* name;
  int orderA, orderB;
  bool groupA;  // A sits in a sorting group of order 5, its own order then only counts inside
  bool aOnTop;
};

class TopmostHitTest : public testing::GraphicsTest,
                       public ::testing::WithParamInterface<HitCase> {};

TEST_P(TopmostHitTest, ThePointTestReturnsTheColliderOfTheSpriteSeen) {
  const HitCase& c = GetParam();
  Transform* parentA = nullptr;
  if (c.groupA) {
    GameObject* g = engine.CreateObject("group");
    g->AddComponent<SortingGroup>()->sortingOrder = 5;
    parentA = &g->transform();
  }
  SpriteRenderer* a = AddSprite("a", kRed, {-0.05f, 0, 0}, 20, 20, parentA);
  SpriteRenderer* b = AddSprite("b", kBlue, {0.05f, 0, 0});
  a->sortingOrder = c.orderA;
  b->sortingOrder = c.orderB;
  auto* boxA = a->gameObject().AddComponent<BoxCollider2D>();
  auto* boxB = b->gameObject().AddComponent<BoxCollider2D>();
  boxA->size = boxB->size = {0.2f, 0.2f};
  Draw();

  Collider2D* hit = Physics2D::OverlapPoint({0, 0});  // where the two overlap
  ASSERT_NE(hit, nullptr);
  EXPECT_EQ(hit, c.aOnTop ? static_cast<Collider2D*>(boxA) : boxB);
  EXPECT_TRUE(Near(At(0, 0), c.aOnTop ? kRed : kBlue)) << "what is seen is what is hit";
  EXPECT_EQ(Physics2D::OverlapPoint({-0.12f, 0}), boxA);  // only A there
  EXPECT_EQ(Physics2D::OverlapPointAll({0, 0}).front(), hit);
}

INSTANTIATE_TEST_SUITE_P(Cases, TopmostHitTest,
                         ::testing::Values(HitCase{"HigherOrderFirstMade", 1, 0, false, true},
                                           HitCase{"HigherOrderLastMade", 0, 1, false, false},
                                           HitCase{"GroupOrderCounts", -100, 1, true, true}),
                         testing::CaseName());

// A collider on an object without a renderer of its own ranks by the pictures below it that are
// drawn at the point, unless a descendant has a collider of its own: that one shows its subtree.
class ChildPictureHitTest : public testing::GraphicsTest {
 protected:
  BoxCollider2D* Collider(GameObject& o, Vec2 size) {
    auto* box = o.AddComponent<BoxCollider2D>();
    box->size = size;
    return box;
  }
};

TEST_F(ChildPictureHitTest, AButtonWhosePictureIsAChildWinsWhereThePictureIsSeen) {
  // The button's picture (order 1) covers the sprite beside it (order 0) where they overlap.
  GameObject* button = engine.CreateObject("button");
  button->transform().SetPosition({-0.05f, 0, 0});
  BoxCollider2D* buttonBox = Collider(*button, {0.2f, 0.2f});
  AddSprite("picture", kRed, {}, 20, 20, &button->transform())->sortingOrder = 1;
  SpriteRenderer* beside = AddSprite("beside", kBlue, {0.05f, 0, 0});
  BoxCollider2D* besideBox = Collider(beside->gameObject(), {0.2f, 0.2f});
  Draw();
  EXPECT_TRUE(Near(At(0, 0), kRed));
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), buttonBox);
  EXPECT_EQ(Physics2D::OverlapPoint({0.12f, 0}), besideBox);

  // Below the sprite, the button loses where the sprite is seen.
  beside->sortingOrder = 2;
  Draw();
  EXPECT_TRUE(Near(At(0, 0), kBlue));
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), besideBox);
}

TEST_F(ChildPictureHitTest, ChildrenWithCollidersOfTheirOwnKeepTheirPicturesToThemselves) {
  // A rail: a wide collider without pictures, its tiles children with colliders and pictures,
  // and a strip drawn below the tiles (order -1) that is not under the rail.
  GameObject* rail = engine.CreateObject("rail");
  BoxCollider2D* railBox = Collider(*rail, {2, 0.4f});
  SpriteRenderer* strip = AddSprite("strip", kGreen, {0.5f, 0, 0}, 100, 40);
  strip->sortingOrder = -1;
  BoxCollider2D* stripBox = Collider(strip->gameObject(), {1, 0.4f});
  BoxCollider2D* tiles[2];
  for (int i = 0; i < 2; ++i) {
    SpriteRenderer* tile =
        AddSprite("tile" + std::to_string(i), kRed, {-0.5f + static_cast<float>(i), 0, 0}, 20, 20,
                  &rail->transform());
    AddSprite("digit", kBlue, {}, 10, 10, &tile->transform())->sortingOrder = 1;
    tiles[i] = Collider(tile->gameObject(), {0.2f, 0.2f});
  }
  EXPECT_EQ(Physics2D::OverlapPoint({-0.5f, 0}), tiles[0]);
  EXPECT_EQ(Physics2D::OverlapPoint({0.5f, 0}), tiles[1]);
  EXPECT_EQ(Physics2D::OverlapPoint({0.8f, 0}), stripBox) << "the rail shows no picture itself";
  EXPECT_EQ(Physics2D::OverlapPoint({-0.8f, 0}), railBox);
  // Topmost first: the tile, the strip, then the rail below every picture.
  EXPECT_EQ(Physics2D::OverlapPointAll({0.5f, 0}),
            (std::vector<Collider2D*>{tiles[1], stripBox, railBox}));

  // A tile whose collider is off (a faded one) shows itself as part of the rail, but only where
  // it is drawn: the rail does not rise above the other tiles.
  tiles[0]->SetEnabled(false);
  EXPECT_EQ(Physics2D::OverlapPoint({-0.5f, 0}), railBox);
  EXPECT_EQ(Physics2D::OverlapPoint({0.5f, 0}), tiles[1]);
  EXPECT_EQ(Physics2D::OverlapPoint({0.8f, 0}), stripBox);
}

}  // namespace
}  // namespace sprout
