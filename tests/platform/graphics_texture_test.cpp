/*
 * Checks textures and sprites mostly as plain objects: texel addressing, bulk writes, versions,
 * bilinear sampling, texels supplied later, and sprite bounds. Those tests need no engine or
 * device. The last one draws through the graphics fixture to show that a sprite's rect selects its
 * part of the texture.
 */
#include <gtest/gtest.h>

#include "platform/graphics_fixture.h"
#include "platform/sprite.h"
#include "platform/texture.h"

namespace sprout {
namespace {

using testing::kBlue;
using testing::kGreen;
using testing::kRed;
using testing::Near;

// Texel (x, y) sits at index (height - 1 - y) * width + x, four bytes each. Here (2, 1) gives 0 *
// 3 + 2 = 2 and (0, 0) gives 1 * 3 + 0 = 3.
TEST(Texture, CoordinatesStartBottomLeftAndMemoryStartsWithTheTopRow) {
  Texture t(3, 2);
  t.SetPixel(0, 0, kRed);
  t.SetPixel(2, 1, kBlue);
  EXPECT_TRUE(Near(t.GetPixel(0, 0), kRed));
  EXPECT_TRUE(Near(t.GetPixel(-4, -9), kRed)) << "clamped to the edge";
  EXPECT_TRUE(Near(t.GetPixel(7, 7), kBlue));
  // Top row first in memory: blue (top right) is texel 2, red (bottom left) texel 3.
  EXPECT_EQ(t.rgba()[2 * 4 + 2], 255);
  EXPECT_EQ(t.rgba()[3 * 4 + 0], 255);
  t.SetPixel(3, 0, kGreen);  // outside: ignored
  // Reads clamp but writes do not: a clamped write would have turned this nearest texel green.
  EXPECT_TRUE(Near(t.GetPixel(2, 0), Color::Clear()));
}

TEST(Texture, SetPixelsTakesTheBottomRowFirstAndRejectsAWrongCount) {
  Texture t(2, 2, Color::White());
  const Color four[] = {kRed, kGreen, kBlue, Color::Clear()};
  t.SetPixels(four);
  EXPECT_TRUE(Near(t.GetPixel(0, 0), kRed));
  EXPECT_TRUE(Near(t.GetPixel(1, 0), kGreen));
  EXPECT_TRUE(Near(t.GetPixel(0, 1), kBlue));
  // One short of the four texels. The call must change nothing, not even the part that would fit.
  const Color three[] = {kGreen, kGreen, kGreen};
  t.SetPixels(three);
  EXPECT_TRUE(Near(t.GetPixel(0, 0), kRed));
}

TEST(Texture, ApplyChangesTheVersion) {
  Texture t(1, 1);
  auto before = t.version();
  t.Apply();
  EXPECT_NE(t.version(), before);
  EXPECT_NE(Texture(1, 1).id(), t.id());
}

// In a 2 by 2 texture the texel centres lie at 0.25 and 0.75. At u = 0.5 black and white mix
// evenly to 0.5, and at v = 0.5 alpha is halfway between 1 and 0. Beyond the outer centres the
// edge texel holds, so (0, 0) is plain black.
TEST(Texture, BilinearSamplesBlendTheNearestTexels) {
  Texture t(2, 2, Color::Clear());
  // Columns: black on the left, white on the right; bottom row opaque, top row clear.
  t.SetPixel(0, 0, {0, 0, 0, 1});
  t.SetPixel(1, 0, {1, 1, 1, 1});
  t.SetPixel(0, 1, {0, 0, 0, 0});
  t.SetPixel(1, 1, {1, 1, 1, 0});
  struct Case {
    float u, v, grey, alpha;
  } cases[] = {{0.25f, 0.25f, 0, 1}, {0.5f, 0.25f, 0.5f, 1}, {0.75f, 0.25f, 1, 1}, {0, 0, 0, 1},
               {1, 0.25f, 1, 1},     {0.25f, 0.5f, 0, 0.5f}, {0.25f, 1, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "u " << c.u << " v " << c.v);
    EXPECT_TRUE(Near(t.GetPixelBilinear(c.u, c.v), {c.grey, c.grey, c.grey, c.alpha}));
  }
}

// Texels that come later: counted when taken or dropped.
class CountedTexels : public Texture::Pending {
 public:
  CountedTexels(std::shared_ptr<Texture> made, int& taken, int& dropped)
      : made_(std::move(made)), taken_(taken), dropped_(dropped) {}
  ~CountedTexels() override { ++dropped_; }
  std::shared_ptr<Texture> Take() override {
    ++taken_;
    return made_;
  }

 private:
  std::shared_ptr<Texture> made_;
  // Refer to the test's own counters, which therefore have to outlive this object.
  int &taken_, &dropped_;
};

TEST(Texture, LaterTexelsAreTakenOnceAtTheirFirstUseAndStayClearWhenTheyDoNotFit) {
  struct Case {
    const char* name;
    std::shared_ptr<Texture> made;
    Color expected;
  };
  for (const Case& c :
       {Case{"made", Texture::Create(3, 2, kRed), kRed}, Case{"missing", nullptr, Color::Clear()},
        Case{"another size", Texture::Create(2, 2, kRed), Color::Clear()}}) {
    SCOPED_TRACE(c.name);
    // Declared before the texture, so they are still alive if it drops its source on destruction.
    int taken = 0, dropped = 0;
    auto t = Texture::Later(3, 2, std::make_unique<CountedTexels>(c.made, taken, dropped));
    EXPECT_EQ(t->width(), 3);
    EXPECT_EQ(t->height(), 2);
    EXPECT_TRUE(t->pending());
    // Asking for the size or for pending must not fetch the texels; the first GetPixel below does.
    EXPECT_EQ(taken, 0);
    EXPECT_TRUE(Near(t->GetPixel(2, 1), c.expected));
    EXPECT_TRUE(Near(t->GetPixel(0, 0), c.expected));
    EXPECT_FALSE(t->pending());
    t->SetPixel(1, 1, kBlue);
    EXPECT_TRUE(Near(t->GetPixel(1, 1), kBlue));
    EXPECT_EQ(taken, 1);
    // The source is already gone while the texture still lives: it is released once its texels are
    // taken.
    EXPECT_EQ(dropped, 1);
  }
  int taken = 0, dropped = 0;
  auto unused = Texture::Later(3, 2, std::make_unique<CountedTexels>(nullptr, taken, dropped));
  unused.reset();
  EXPECT_EQ(taken, 0) << "a texture that dies unused never takes its texels";
  EXPECT_EQ(dropped, 1);
}

// The lower left corner is minus pivot times size, with size in texels divided by ppu. In the last
// case 32 by 16 at 16 per unit is 2 by 1, and pivot (1, 0.25) puts the corner at (-2, -0.25).
// Where the rect starts in the texture plays no part.
TEST(Sprite, BoundsPlaceThePivotAtTheOrigin) {
  auto texture = Texture::Create(64, 32);
  struct Case {
    Rect rect;
    Vec2 pivot;
    float ppu;
    Rect bounds;
  } cases[] = {{{0, 0, 64, 32}, {0.5f, 0.5f}, 100, {-0.32f, -0.16f, 0.64f, 0.32f}},
               {{0, 0, 64, 32}, {0, 0}, 32, {0, 0, 2, 1}},
               {{16, 8, 32, 16}, {1, 0.25f}, 16, {-2, -0.25f, 2, 1}}};
  for (const Case& c : cases) {
    auto s = Sprite::Create(texture, c.rect, c.pivot, c.ppu);
    Rect b = s->bounds();
    EXPECT_NEAR(b.x, c.bounds.x, 1e-5f);
    EXPECT_NEAR(b.y, c.bounds.y, 1e-5f);
    EXPECT_NEAR(b.width, c.bounds.width, 1e-5f);
    EXPECT_NEAR(b.height, c.bounds.height, 1e-5f);
  }
}

using SpriteDrawTest = testing::GraphicsTest;

TEST_F(SpriteDrawTest, SpriteOfPartOfATextureShowsOnlyThatPart) {
  // Left half red, right half blue; the sprite takes the right half.
  auto texture = Texture::Create(40, 20, kRed);
  for (int y = 0; y < 20; ++y)
    for (int x = 20; x < 40; ++x) texture->SetPixel(x, y, kBlue);
  SpriteRenderer* r = AddSprite("part", kRed, {});
  r->sprite = Sprite::Create(texture, {20, 0, 20, 20});
  Draw();
  EXPECT_TRUE(Near(At(-0.08f, 0), kBlue));
  EXPECT_TRUE(Near(At(0.08f, 0), kBlue));
  // The part is 20 texels wide and ends at x = 0.1; the whole texture would have reached 0.2 and
  // covered this point.
  EXPECT_TRUE(Near(At(0.15f, 0), testing::kBackground));
}

}  // namespace
}  // namespace sprout
