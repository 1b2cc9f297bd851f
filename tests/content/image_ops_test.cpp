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

// Every texel of a crop is the source's where it lies inside the source and all zero bytes
// elsewhere, wherever the rectangle reaches out of the source.
TEST(ImageOps, CropCopiesTheSourceAndClearsEverythingElse) {
  constexpr int kW = 5, kH = 4;
  auto t = Texture::Create(kW, kH);
  for (int i = 0; i < kW * kH * 4; ++i) t->rgba()[i] = static_cast<std::uint8_t>(i + 1);
  const struct {
    PixelRect rect;
    int margin;
  } cases[] = {
      {{0, 0, kW, kH}, 0}, {{1, 1, 2, 2}, 1}, {{-3, 0, 4, 2}, 0},  {{3, -2, 4, 5}, 2},
      {{0, 2, kW, 4}, 1},  {{7, 0, 3, 3}, 0}, {{-9, -9, 3, 3}, 1}, {{0, 0, 40, 20}, 0},
  };
  for (const auto& c : cases) {
    auto out = Crop(*t, c.rect, c.margin);
    const int w = c.rect.width + 2 * c.margin, h = c.rect.height + 2 * c.margin;
    ASSERT_EQ(out->width(), w);
    ASSERT_EQ(out->height(), h);
    int wrong = 0;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const int sx = c.rect.x - c.margin + x, sy = c.rect.y - c.margin + y;
        const bool inside = sx >= 0 && sy >= 0 && sx < kW && sy < kH;
        for (int k = 0; k < 4; ++k) {
          const std::uint8_t want = inside ? t->rgba()[(sy * kW + sx) * 4 + k] : 0;
          wrong += out->rgba()[(y * w + x) * 4 + k] != want;
        }
      }
    EXPECT_EQ(wrong, 0) << c.rect.x << "," << c.rect.y << " " << c.rect.width << "x"
                        << c.rect.height << " margin " << c.margin;
  }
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
  // Where nothing is covered the texels are clear, colour and all.
  auto clear = ResizeArea(*Texture::Create(6, 6), 3, 3);
  for (int i = 0; i < 3 * 3 * 4; ++i) ASSERT_EQ(clear->rgba()[i], 0) << i;
}

}  // namespace
}  // namespace sprout
