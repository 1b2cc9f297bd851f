#include "content/letter_sprites.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <optional>
#include <string>

#include "content/counting_fonts.h"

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

using LetterRendering = testing::CountedFonts;

// A catalogue holds every letter but shows a few: a letter's glyph is rendered when its texels
// are first used, once, and never for letters that are only laid out.
TEST_F(LetterRendering, WaitsForTheFirstUseOfTheTexels) {
  constexpr float kUnusedDensity = 91;  // made by no other test
  const LetterSprites a = MakeLetterSprites('a', kUnusedDensity);
  const LetterSprites b = MakeLetterSprites('B', kUnusedDensity);
  ASSERT_TRUE(a.written && b.written);
  EXPECT_EQ(counting_.rendered, 0);
  EXPECT_TRUE(a.written->texture->rgba());
  EXPECT_EQ(counting_.rendered, 1);
  // The centred form shares the texels; the upper-case B was never used.
  EXPECT_TRUE(a.centred->texture->rgba());
  EXPECT_EQ(counting_.rendered, 1);
}

// The centred form holds exactly the glyph's ink texture (its ink and margin), although its
// layout is fixed from the font's box of the ink before anything is rendered. That box is
// rounded out, so it may hold one clear column more on the right. Every letter of both cases at
// the densities of a few screens.
TEST(CentredLetters, HoldExactlyTheGlyphsInkTexture) {
  for (float density : {kPpu, 159.0f, 238.0f, 263.0f, 476.0f}) {
    const int size = PixelHeightForInk(Font::kRegular, U'H', kCatalogueCapHeight * density);
    for (char lower = 'a'; lower <= 'z'; ++lower)
      for (char c : {lower, static_cast<char>(lower - 'a' + 'A')}) {
        const auto s = MakeLetterSprites(c, density).centred;
        const auto ink = GlyphTexture(std::string(1, c), Font::kRegular, size);
        ASSERT_TRUE(s && ink) << c;
        ASSERT_EQ(s->rect.height, ink->height()) << c << " at " << density;
        const int extra = static_cast<int>(s->rect.width) - ink->width();
        ASSERT_TRUE(extra == 0 || extra == 1) << c << " at " << density << ": " << extra;
        // Both keep their rows top first and the ink texture is as tall as the written one.
        const int x0 = static_cast<int>(s->rect.x);
        ASSERT_LE(x0 + static_cast<int>(s->rect.width), s->texture->width()) << c;
        const auto w = static_cast<std::size_t>(s->texture->width());
        const auto row = static_cast<std::size_t>(ink->width()) * 4;
        int differing = 0;
        for (std::size_t y = 0; y < static_cast<std::size_t>(ink->height()); ++y) {
          const std::uint8_t* written =
              s->texture->rgba() + (y * w + static_cast<std::size_t>(x0)) * 4;
          differing += std::memcmp(written, ink->rgba() + y * row, row) != 0;
          if (extra == 1) differing += written[row + 3] != 0;
        }
        EXPECT_EQ(differing, 0) << "rows differ: " << c << " at " << density;
      }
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
