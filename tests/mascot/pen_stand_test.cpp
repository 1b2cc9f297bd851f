// Where the stand puts the rig: as large as fits, low and near a side, away from whatever
// comes under it, never pushed by a tile in passing, and hidden when nothing fits.
#include <gtest/gtest.h>

#include "mascot/pen_stand.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/renderer.h"
#include "platform/sprite_renderer.h"
#include "platform/texture.h"

namespace sprout {
namespace {

bool Overlap(const Rect& a, const Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

class PenStandTest : public ::testing::Test {
 protected:
  Engine engine;
  PenStand* stand = nullptr;

  void SetUp() override {
    engine.SetScreenSize(800, 400);  // a view of 8 x 4 units
    GameObject* cam = engine.CreateObject("Camera");
    cam->transform().SetPosition({0, 0, -10});
    cam->AddComponent<Camera>()->orthographicSize = 2;
    GameObject* rig = engine.CreateObject("Rig");
    stand = rig->AddComponent<PenStand>();
    stand->footprint = {-0.5f, 0, 1, 2};
    stand->margin = 0.1f;
    // The rig's own drawing never counts against it.
    Block("Art", {0, 1}, {1, 2}, SortingLayer::Default, &rig->transform());
  }
  // A w x h sprite centred at `at` on `layer`.
  GameObject* Block(const char* name, Vec2 at, Vec2 size, int layer, Transform* parent = nullptr) {
    GameObject* o = engine.CreateObject(name, parent);
    o->transform().SetPosition({at.x, at.y, 0});
    auto* r = o->AddComponent<SpriteRenderer>();
    r->sprite = Sprite::Create(Texture::Create(10, 10, Color::White()), {0.5f, 0.5f}, 10);
    r->sortingLayer = layer;
    o->transform().SetLocalScale({size.x, size.y, 1});
    return o;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Frame(1.0 / 30.0);
  }
  bool Clear(const GameObject* o) const {
    return !Overlap(stand->WorldFootprint(), o->GetComponent<SpriteRenderer>()->bounds());
  }
};

TEST_F(PenStandTest, StandsFullSizeLowAndNearASideClearOfTheBoard) {
  GameObject* board = Block("Board", {0, 0}, {5, 4}, SortingLayer::Board);
  Frames(1);
  ASSERT_TRUE(stand->shown);
  EXPECT_EQ(stand->transform().localScale().x, 1.f);
  const Rect f = stand->WorldFootprint();
  EXPECT_TRUE(Clear(board));
  EXPECT_NEAR(f.y, -2 + 0.04f, 0.06f);  // on the floor of the view
  EXPECT_TRUE(f.x < -2.5f || f.x > 2.5f);
}

TEST_F(PenStandTest, MovesWhenTheBoardGrowsUnderItButNotForATileInPassing) {
  Frames(1);
  const Vec3 first = stand->transform().position();
  GameObject* tile = Block("Tile", {first.x, first.y + 1}, {0.6f, 0.6f}, SortingLayer::Tiles);
  Frames(2);
  EXPECT_EQ(stand->transform().position(), first);
  engine.Destroy(tile);
  GameObject* number = Block("Number", {first.x, first.y + 1}, {0.6f, 0.6f}, SortingLayer::Default);
  Frames(2);
  EXPECT_NE(stand->transform().position(), first);
  EXPECT_TRUE(Clear(number));
}

// The stand watches only what changed on the board; each way a board sprite can come under the
// rig without being created there must still move it.
TEST_F(PenStandTest, MovesForEveryWayTheBoardComesUnderIt) {
  struct Case {
    const char* name;
    void (*change)(GameObject& sprite, GameObject& holder, Vec3 foot);
  };
  const Case cases[] = {
      {"moved onto it",
       [](GameObject& o, GameObject&, Vec3 foot) {
         o.transform().SetPosition({foot.x, foot.y + 1, 0});
       }},
      {"carried by its parent",
       [](GameObject&, GameObject& holder, Vec3 foot) {
         holder.transform().SetPosition({2 * foot.x, foot.y + 1 - 1.5f, 0});
       }},
      {"given a larger picture",
       [](GameObject& o, GameObject&, Vec3) {
         o.GetComponent<SpriteRenderer>()->sprite =
             Sprite::Create(Texture::Create(300, 60, Color::White()), {0.5f, 0.5f}, 10);
       }},
      {"grown",
       [](GameObject& o, GameObject&, Vec3) {
         o.transform().SetLocalScale({16, 4, 1});
       }},
      {"switched on",
       [](GameObject& o, GameObject&, Vec3 foot) {
         o.SetActive(false);
         o.transform().SetPosition({foot.x, foot.y + 1, 0});
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Frames(1);
    const Vec3 first = stand->transform().position();
    // Far from the rig, under a holder at the origin, pulsing while nothing else changes.
    GameObject* holder = engine.CreateObject("Holder");
    GameObject* o =
        Block("Number", {-first.x, 1.5f}, {0.6f, 0.6f}, SortingLayer::Board, &holder->transform());
    Frames(3);
    ASSERT_EQ(stand->transform().position(), first);
    c.change(*o, *holder, first);
    Frames(1);
    if (!o->activeSelf()) {
      o->SetActive(true);
      Frames(1);
    }
    ASSERT_TRUE(stand->shown);
    EXPECT_TRUE(Clear(o));
    engine.Destroy(holder);
  }
}

TEST_F(PenStandTest, ShrinksToFitAndHidesWhenNothingFits) {
  Block("Left", {-2.5f, 0}, {3, 4}, SortingLayer::Board);             // leaves x in [-1, 4]
  Block("Right", {2.75f, 0}, {2.5f, 4}, SortingLayer::Ui);            // leaves x in [-1, 1.5]
  Block("Middle", {0.25f, 0.9f}, {2.5f, 2.2f}, SortingLayer::Board);  // leaves y below -0.2
  Frames(1);
  ASSERT_TRUE(stand->shown);
  const float s = stand->transform().localScale().x;
  EXPECT_LT(s, 1.f);
  EXPECT_GE(s, stand->minScale);
  const Rect f = stand->WorldFootprint();
  EXPECT_LE(f.y + f.height, -0.2f - stand->margin + 1e-3f);

  Block("Everything", {0, 0}, {8, 4}, SortingLayer::Board);
  engine.SetScreenSize(802, 401);  // asks for a new place: there is none
  Frames(1);
  EXPECT_FALSE(stand->shown);
  EXPECT_EQ(stand->transform().localScale().x, 0.f);
}

}  // namespace
}  // namespace sprout
