#include "content/letter_sprites.h"

#include <gtest/gtest.h>

#include <optional>

namespace sprout {
namespace {

constexpr float kPpu = 120;

// Rows (texels from the sprite's pivot, y up) of the lowest and highest ink in its rect.
struct InkRows {
  float bottom = 0, top = 0, left = 0, right = 0;
};

std::optional<InkRows> Ink(const Sprite& s) {
  std::optional<InkRows> out;
  const int x0 = static_cast<int>(s.rect.x), y0 = static_cast<int>(s.rect.y);
  for (int y = y0; y < y0 + static_cast<int>(s.rect.height); ++y)
    for (int x = x0; x < x0 + static_cast<int>(s.rect.width); ++x) {
      if (s.texture->GetPixel(x, y).a < 0.5f) continue;
      const float px = static_cast<float>(x - x0) - s.pivot.x + 0.5f;
      const float py = static_cast<float>(y - y0) - s.pivot.y + 0.5f;
      if (!out) out = InkRows{py, py, px, px};
      out->bottom = std::min(out->bottom, py);
      out->top = std::max(out->top, py);
      out->left = std::min(out->left, px);
      out->right = std::max(out->right, px);
    }
  return out;
}

struct BaselineCase {
  const char* flat;   // letters that sit on the baseline
  const char* below;  // letters that reach below it
};

class WrittenLetters : public ::testing::TestWithParam<BaselineCase> {};

// Placed at one height, the letters of a case stand on one baseline, and descenders go below.
TEST_P(WrittenLetters, StandOnOneBaseline) {
  const BaselineCase& c = GetParam();
  std::optional<float> baseline;
  for (const char* p = c.flat; *p; ++p) {
    auto s = MakeLetterSprites(*p, kPpu).written;
    ASSERT_TRUE(s) << *p;
    const auto ink = Ink(*s);
    ASSERT_TRUE(ink) << *p;
    if (!baseline) baseline = ink->bottom;
    // Round letters overshoot the baseline a little, as the font draws them.
    EXPECT_NEAR(ink->bottom, *baseline, 0.03f * kPpu) << *p;
  }
  for (const char* p = c.below; *p; ++p) {
    const auto ink = Ink(*MakeLetterSprites(*p, kPpu).written);
    ASSERT_TRUE(ink) << *p;
    EXPECT_LT(ink->bottom, *baseline - 0.15f * kPpu) << *p;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, WrittenLetters,
                         ::testing::Values(BaselineCase{"xzaemnrsuvw", "gpqy"},
                                           BaselineCase{"HEFTLZXAMNW", "Q"}));

TEST(WrittenLetters, CapsAreCentredOnTheirPivotAtTheCatalogueHeight) {
  const auto ink = Ink(*MakeLetterSprites('H', kPpu).written);
  ASSERT_TRUE(ink);
  EXPECT_NEAR(ink->top - ink->bottom, kCatalogueCapHeight * kPpu, 3);
  EXPECT_NEAR(ink->top, -ink->bottom, 2);
}

TEST(WrittenLetters, AreAsWideAsTheirInkAndTheFontsSpacing) {
  for (char c : {'i', 'l', 'm', 'W', 'j', 'f'}) {
    const LetterSprites s = MakeLetterSprites(c, kPpu);
    ASSERT_TRUE(s.written && s.centred) << c;
    EXPECT_GE(s.written->rect.width, s.centred->rect.width) << c;
    const auto ink = Ink(*s.written);
    // The pivot is the middle of the written width; the ink lies inside it.
    EXPECT_NEAR(s.written->pivot.x, s.written->rect.width / 2, 0.5f);
    EXPECT_GE(ink->left, -s.written->rect.width / 2) << c;
    EXPECT_LE(ink->right, s.written->rect.width / 2) << c;
  }
  // A narrow letter gets its side bearings: "i" in a word is wider than its ink and margin.
  const LetterSprites i = MakeLetterSprites('i', kPpu);
  EXPECT_GT(i.written->rect.width, i.centred->rect.width + 2);
}

TEST(CentredLetters, AreCentredOnTheirInk) {
  for (char c : {'g', 'a', 'T', 'j', 'Q'}) {
    const auto s = MakeLetterSprites(c, kPpu).centred;
    ASSERT_TRUE(s) << c;
    const auto ink = Ink(*s);
    ASSERT_TRUE(ink) << c;
    EXPECT_NEAR(ink->top, -ink->bottom, 1.5f) << c;
    EXPECT_NEAR(ink->right, -ink->left, 1.5f) << c;
  }
}

TEST(Pictures, AreColouredAndAsTallAsAskedWithNoMoreTexelsThanTheFontHas) {
  for (float density : {40.0f, 120.0f}) {
    auto s = MakePictureSprite("\xF0\x9F\x90\xB1", density);  // a cat's face
    ASSERT_TRUE(s);
    const auto ink = Ink(*s);
    ASSERT_TRUE(ink);
    const float height = (ink->top - ink->bottom) / s->pixelsPerUnit;
    EXPECT_NEAR(height, kCataloguePictureHeight, 0.2f) << density;
    // The font's bitmaps are about 128 texels tall; more would add no detail.
    EXPECT_LE(ink->top - ink->bottom, std::min(density * kCataloguePictureHeight, 128.0f) + 1)
        << density;
    const Color middle = s->texture->GetPixel(s->texture->width() / 2, s->texture->height() / 2);
    EXPECT_FALSE(middle.r == middle.g && middle.g == middle.b);
  }
}

}  // namespace
}  // namespace sprout
