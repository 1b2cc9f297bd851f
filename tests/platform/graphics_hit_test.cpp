#include <gtest/gtest.h>

#include "platform/graphics_fixture.h"
#include "platform/physics2d.h"
#include "platform/renderer.h"

namespace sprout {
namespace {

using testing::kBlue;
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

}  // namespace
}  // namespace sprout
