#include "content/image_ops.h"

#include <gtest/gtest.h>

namespace sprout {
namespace {

TEST(ImageOps, InkBoundsFindsTheOnlyOpaqueTexelsAndNothingInAClearTexture) {
  auto t = Texture::Create(10, 8);
  EXPECT_FALSE(InkBounds(*t).has_value());
  // SetPixel counts y from the bottom; the bounds count rows from the top.
  t->SetPixel(2, 1, Color{1, 1, 1, 1});
  t->SetPixel(6, 4, Color{1, 1, 1, 0.5f});
  auto ink = InkBounds(*t);
  ASSERT_TRUE(ink.has_value());
  EXPECT_EQ(ink->x, 2);
  EXPECT_EQ(ink->y, 8 - 1 - 4);
  EXPECT_EQ(ink->width, 5);
  EXPECT_EQ(ink->height, 4);
  // A threshold above the faint texel leaves only the opaque one.
  auto strong = InkBounds(*t, 0.6f);
  ASSERT_TRUE(strong.has_value());
  EXPECT_EQ(strong->width, 1);
  EXPECT_EQ(strong->height, 1);
}

TEST(ImageOps, CropPadsWithClearTexelsBeyondTheSource) {
  auto t = Texture::Create(4, 4, Color{1, 0, 0, 1});
  auto c = Crop(*t, PixelRect{0, 0, 4, 4}, 3);
  ASSERT_EQ(c->width(), 10);
  ASSERT_EQ(c->height(), 10);
  EXPECT_EQ(c->GetPixel(0, 0).a, 0.0f);
  EXPECT_EQ(c->GetPixel(9, 9).a, 0.0f);
  EXPECT_EQ(c->GetPixel(3, 3).r, 1.0f);
  EXPECT_EQ(c->GetPixel(6, 6).a, 1.0f);
  EXPECT_EQ(c->GetPixel(7, 6).a, 0.0f);
}

TEST(ImageOps, ResizeAveragesCoverageWithoutDarkeningColour) {
  // Red texels beside clear (black) ones: the average keeps pure red at half alpha.
  auto t = Texture::Create(4, 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; x += 2) t->SetPixel(x, y, Color{1, 0, 0, 1});
  auto r = ResizeArea(*t, 2, 2);
  ASSERT_EQ(r->width(), 2);
  Color c = r->GetPixel(1, 1);
  EXPECT_NEAR(c.r, 1.0f, 1e-3f);
  EXPECT_NEAR(c.g, 0.0f, 1e-3f);
  EXPECT_NEAR(c.a, 0.5f, 0.01f);
}

}  // namespace
}  // namespace sprout
