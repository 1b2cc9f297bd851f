/*
 * Checks where the generator puts its pictures, how they grow and what happens to earlier ones
 * when a new request comes. The layout tests turn world positions into offsets from the holder,
 * divided by the requested distance, and compare them in creation order with tables of fractions.
 * One flag of GenerateSprites chooses between the compact patterns for 1 to 10 and rows of five.
 * The last tests step through frames to follow the growth and the clean-up.
 */
#include <memory>
#include <string>
#include <vector>

#include "platform/engine_fixture.h"
#include "platform/game_object.h"
#include "platform/sprite_renderer.h"
#include "platform/texture.h"
#include "words/number_sprite_generator.h"

namespace sprout {
namespace {

constexpr float kEps = 1e-4f;

// A generator and a picture holder at P, under a root that is scaled and turned, so that
// pictures placed by local instead of world position land elsewhere.
class PicturesTest : public testing::EngineTest {
 protected:
  static constexpr Vec3 kP{1, -2, 0};
  NumberSpriteGenerator* gen = nullptr;
  Transform* holder = nullptr;
  std::shared_ptr<Sprite> pear;

  // The holder gets its world position only after it has been put under the turned and doubled
  // root. A picture placed by local offset would then be twice as far out and 30 degrees off,
  // which the layout tests would notice.
  void SetUp() override {
    pear = Sprite::Create(Texture::Create(8, 8, Color::White()));
    pear->name = "pear";
    gen = engine.CreateObject("Generator")->AddComponent<NumberSpriteGenerator>();
    GameObject* root = engine.CreateObject("Root");
    root->transform().SetLocalScale({2, 2, 2});
    root->transform().SetLocalEulerAngles({0, 0, 30});
    holder = &engine.CreateObject("Holder", &root->transform())->transform();
    holder->SetPosition(kP);
  }

  // Offsets of the pictures from P, in units of `d`, checking that `sprites` lists the
  // holder's children in order and that every picture shows the pear.
  std::vector<Vec2> Offsets(float d) const {
    std::vector<Vec2> out;
    // The list and the children must match one to one, so anything left under the holder fails
    // here.
    EXPECT_EQ(gen->sprites.size(), static_cast<std::size_t>(holder->childCount()));
    for (std::size_t i = 0; i < gen->sprites.size(); ++i) {
      const SpriteRenderer* r = gen->sprites[i];
      EXPECT_EQ(&r->transform(), holder->GetChild(static_cast<int>(i)));
      EXPECT_EQ(r->sprite, pear);
      // The positions are world positions, and the holder must still stand at P for the difference
      // to mean anything.
      const Vec3 at = r->transform().position() - kP;
      // Dividing by the distance makes the tables independent of it: with 0.9, a picture 0.3 to
      // the right becomes 1/3.
      out.push_back({at.x / d, at.y / d});
    }
    return out;
  }
};

void ExpectOffsets(const std::vector<Vec2>& got, const std::vector<Vec2>& want,
                   const std::string& what) {
  // Stops before the loop, which would otherwise read past the shorter list.
  ASSERT_EQ(got.size(), want.size()) << what;
  for (std::size_t i = 0; i < got.size(); ++i) {
    EXPECT_NEAR(got[i].x, want[i].x, kEps) << what << " picture " << i;
    EXPECT_NEAR(got[i].y, want[i].y, kEps) << what << " picture " << i;
  }
}

// The order of the offsets is part of what is checked, so reordering a table changes the test.
struct LayoutCase {
  int number;
  std::vector<Vec2> offsets;  // in units of the distance, in creation order
};

// The offsets in quarters, thirds and halves of the distance: 1/4, 1/3, 1/2, 2/3 and 3/4.
constexpr float kQ = 0.25f, kT = 1.0f / 3, kH = 0.5f, kTT = 2.0f / 3, kTQ = 0.75f;

// Four pictures above and four below, at x = -1, -1/3, 1/3 and 1, with a ninth on the middle line
// at -2/3. Ten adds its mirror image at 2/3 as the last picture.
const std::vector<Vec2> kNine = {{-1, kT}, {-1, -kT}, {-kT, kT}, {-kT, -kT}, {-kTT, 0},
                                 {kT, kT}, {kT, -kT}, {1, kT},   {1, -kT}};

std::vector<Vec2> Ten() {
  std::vector<Vec2> v = kNine;
  v.push_back({kTT, 0});
  return v;
}

class CompactPattern : public PicturesTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(CompactPattern, PlacesThePicturesAroundTheParent) {
  const LayoutCase& c = GetParam();
  // The arguments after the holder are the distance, the switch to rows of five, the full scale
  // and the growing time in seconds.
  gen->GenerateSprites(c.number, pear, holder, 0.9f, false, 1, 0.4f);
  ExpectOffsets(Offsets(0.9f), c.offsets, std::to_string(c.number));
}

INSTANTIATE_TEST_SUITE_P(
    Counts, CompactPattern,
    ::testing::Values(
        LayoutCase{1, {{0, 0}}}, LayoutCase{2, {{kQ, 0}, {-kQ, 0}}},
        LayoutCase{3, {{kT, 0}, {0, kT}, {-kT, 0}}},
        LayoutCase{4, {{kQ, kQ}, {-kQ, kQ}, {-kQ, -kQ}, {kQ, -kQ}}},
        LayoutCase{5, {{kT, kT}, {-kT, kT}, {-kT, -kT}, {kT, -kT}, {0, 0}}},
        LayoutCase{6, {{kH, kT}, {-kH, kT}, {0, kT}, {0, -kT}, {-kH, -kT}, {kH, -kT}}},
        LayoutCase{7,
                   {{kTT, kT}, {-kTT, kT}, {0, kT}, {0, -kT}, {-kT, 0}, {-kTT, -kT}, {kTT, -kT}}},
        LayoutCase{8,
                   {{-kTQ, kT},
                    {-kTQ, -kT},
                    {-kQ, kT},
                    {-kQ, -kT},
                    {kQ, kT},
                    {kQ, -kT},
                    {kTQ, kT},
                    {kTQ, -kT}}},
        LayoutCase{9, kNine}, LayoutCase{10, Ten()},
        // Outside 1..10 the pattern has no picture.
        LayoutCase{0, {}}, LayoutCase{11, {}}, LayoutCase{-3, {}}));

class RowsOfFive : public PicturesTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(RowsOfFive, GrowToTheRightOfTheParent) {
  const LayoutCase& c = GetParam();
  gen->GenerateSprites(c.number, pear, holder, 0.9f, true, 1, 0.4f);
  ExpectOffsets(Offsets(0.9f), c.offsets, std::to_string(c.number));
}

// Pictures stand half a distance apart. Up to five share one line through the parent; from six on,
// the first five move up by a quarter and the rest go a quarter below. The lower row does not
// wrap: for 12 it holds seven pictures and ends at x = 6 × 0.5 = 3.
INSTANTIATE_TEST_SUITE_P(
    Counts, RowsOfFive,
    ::testing::Values(
        LayoutCase{1, {{0, 0}}}, LayoutCase{3, {{0, 0}, {kH, 0}, {1, 0}}},
        LayoutCase{5, {{0, 0}, {kH, 0}, {1, 0}, {1.5f, 0}, {2, 0}}},
        LayoutCase{6, {{0, kQ}, {kH, kQ}, {1, kQ}, {1.5f, kQ}, {2, kQ}, {0, -kQ}}},
        LayoutCase{7, {{0, kQ}, {kH, kQ}, {1, kQ}, {1.5f, kQ}, {2, kQ}, {0, -kQ}, {kH, -kQ}}},
        // Rows of five are not bounded by ten.
        LayoutCase{12,
                   {{0, kQ},
                    {kH, kQ},
                    {1, kQ},
                    {1.5f, kQ},
                    {2, kQ},
                    {0, -kQ},
                    {kH, -kQ},
                    {1, -kQ},
                    {1.5f, -kQ},
                    {2, -kQ},
                    {2.5f, -kQ},
                    {3, -kQ}}},
        LayoutCase{0, {}}, LayoutCase{-2, {}}));

TEST_F(PicturesTest, SevenAtTheOriginWithDistanceOne) {
  // At the origin the world positions are the offsets themselves, so they are read directly;
  // Offsets would subtract P.
  holder->SetPosition({});
  gen->GenerateSprites(7, pear, holder, 1, false, 1, 0.4f);
  const std::vector<Vec3> want = {{0.667f, 0.333f, 0}, {-0.667f, 0.333f, 0}, {0, 0.333f, 0},
                                  {0, -0.333f, 0},     {-0.333f, 0, 0},      {-0.667f, -0.333f, 0},
                                  {0.667f, -0.333f, 0}};
  ASSERT_EQ(gen->sprites.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) {
    // The expected values are rounded to three places. 0.667 is about 0.0003 away from 2/3, more
    // than kEps allows, hence the wider tolerance.
    EXPECT_NEAR(gen->sprites[i]->transform().position().x, want[i].x, 1e-3f) << i;
    EXPECT_NEAR(gen->sprites[i]->transform().position().y, want[i].y, 1e-3f) << i;
  }
}

TEST_F(PicturesTest, PicturesGrowTogetherOverTheSproutTimeFromTheNextFrame) {
  const float scale = 0.5f;
  Frames(1);  // the request comes during play, with a frame time already running
  gen->GenerateSprites(4, pear, holder, 1, false, scale, 0.4f);
  ASSERT_EQ(gen->sprites.size(), 4u);
  // The pictures exist at once but stay at zero size until a frame has passed.
  for (auto& r : gen->sprites) EXPECT_EQ(r->transform().localScale(), (Vec3{0, 0, 0}));
  // Frame k adds 1/30 s: scale × k / 12, full from the twelfth frame (0.4 s) on.
  for (int k = 1; k <= 16; ++k) {
    Frames(1);
    // At frame 6, for example, this is 0.5 × 6 / 12 = 0.25. The cap covers the four frames after
    // growth has ended.
    const float want = scale * std::min(static_cast<float>(k) / 12, 1.0f);
    for (auto& r : gen->sprites) {
      const Vec3 s = r->transform().localScale();
      EXPECT_NEAR(s.x, want, 1e-4f) << "frame " << k;
      EXPECT_NEAR(s.y, want, 1e-4f) << "frame " << k;
      EXPECT_NEAR(s.z, want, 1e-4f) << "frame " << k;
    }
  }
  // The comparison is exact here, so the growth has to finish on the full scale itself and not
  // merely close to it.
  for (auto& r : gen->sprites) EXPECT_EQ(r->transform().localScale(), Vec3::One() * scale);
}

TEST_F(PicturesTest, APictureRemovedWhileGrowingIsSkipped) {
  gen->GenerateSprites(3, pear, holder, 1, false, 1, 0.4f);
  Frames(3);
  // Three frames in, the pictures are at a quarter of their size, so the removal falls in the
  // middle of the growth.
  engine.DestroyImmediate(&gen->sprites[1]->gameObject());
  Frames(15);
  // The entry stays in the list as an empty reference, so the indices of the other pictures do not
  // shift and readers of the list must check each one.
  EXPECT_FALSE(gen->sprites[1]);
  EXPECT_EQ(gen->sprites[0]->transform().localScale(), Vec3::One());
  EXPECT_EQ(gen->sprites[2]->transform().localScale(), Vec3::One());
}

TEST_F(PicturesTest, ANewRequestEmptiesTheParentFirst) {
  // A child the generator did not make, to show that the whole holder is emptied.
  engine.CreateObject("Old", holder);
  gen->GenerateSprites(5, pear, holder, 1, false, 1, 0.4f);
  Frames(3);  // the first grow is still running
  // A copy is kept because the next request replaces the list; its references then show whether
  // the old pictures are gone.
  std::vector<Ref<SpriteRenderer>> first = gen->sprites;
  gen->GenerateSprites(2, pear, holder, 1, true, 0.8f, 0.4f);

  // Checked without running a frame: the old children must be gone as soon as the call returns.
  ASSERT_EQ(holder->childCount(), 2);
  EXPECT_EQ(gen->sprites.size(), 2u);
  for (auto& r : first) EXPECT_FALSE(r) << "pictures of the first request are gone";
  for (Transform* c : holder->children()) EXPECT_NE(c->gameObject().name, "Old");
  Frames(20);  // both grows have ended
  // The first request aimed at scale 1. Ending on exactly 0.8 shows that its unfinished growth did
  // not touch the new pictures.
  for (auto& r : gen->sprites) EXPECT_EQ(r->transform().localScale(), Vec3::One() * 0.8f);

  // A request for none still clears the holder and the list.
  gen->GenerateSprites(0, pear, holder, 1, false, 1, 0.4f);
  EXPECT_EQ(holder->childCount(), 0);
  EXPECT_TRUE(gen->sprites.empty());
}

}  // namespace
}  // namespace sprout
