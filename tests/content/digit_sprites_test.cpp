#include "content/digit_sprites.h"

#include <gtest/gtest.h>

#include "content/image_ops.h"
#include "content/texel_stats.h"

namespace sprout {
namespace {

using testing::CountInk;

// Renders the set at a 4K tablet's scale and at a small window's, once for the suite.
class DigitSprites : public ::testing::Test {
 protected:
  static constexpr float kTablet = 640.0f;
  static constexpr float kWindow = 120.0f;
  static void SetUpTestSuite() {
    // Held through pointers so that the sets are made when the suite starts and freed when it
    // ends, not at program start and exit.
    tablet_ = new std::vector<std::shared_ptr<Sprite>>(MakeDigitSprites(kTablet));
    window_ = new std::vector<std::shared_ptr<Sprite>>(MakeDigitSprites(kWindow));
  }
  static void TearDownTestSuite() {
    delete tablet_;
    delete window_;
  }
  // The height of a sprite's ink in world units.
  static float InkHeight(const Sprite& s) {
    auto ink = InkBounds(*s.texture);
    // A texture without ink counts as height 0, which fails the height checks instead of crashing
    // them.
    return ink ? static_cast<float>(ink->height) / s.pixelsPerUnit : 0.0f;
  }
  static std::vector<std::shared_ptr<Sprite>>* tablet_;
  static std::vector<std::shared_ptr<Sprite>>* window_;
};
std::vector<std::shared_ptr<Sprite>>* DigitSprites::tablet_ = nullptr;
std::vector<std::shared_ptr<Sprite>>* DigitSprites::window_ = nullptr;

TEST_F(DigitSprites, EverySpriteExistsHasInkAndDiffersFromTheOthers) {
  const auto& set = *tablet_;
  ASSERT_EQ(set.size(), static_cast<std::size_t>(kDigitSpriteCount));
  for (std::size_t i = 0; i < set.size(); ++i) {
    ASSERT_TRUE(set[i]) << i;
    ASSERT_TRUE(set[i]->texture) << i;
    EXPECT_GT(CountInk(*set[i]->texture, 0.5f), 500) << i;
    EXPECT_FLOAT_EQ(set[i]->pixelsPerUnit, kTablet) << i;
  }
  // Each pair is compared once, so a sprite drawn twice under two indices is found.
  for (std::size_t i = 0; i < set.size(); ++i)
    for (std::size_t j = i + 1; j < set.size(); ++j)
      EXPECT_FALSE(testing::SameTexels(*set[i]->texture, *set[j]->texture)) << i << " " << j;
}

TEST_F(DigitSprites, DigitsHaveTheirWorldHeightAtEveryResolution) {
  for (int d = 0; d <= 9; ++d) {
    const Sprite& big = *(*tablet_)[static_cast<std::size_t>(d)];
    const Sprite& small = *(*window_)[static_cast<std::size_t>(d)];
    EXPECT_NEAR(InkHeight(big), kDigitHeight, 0.03f) << d;
    EXPECT_NEAR(InkHeight(small), kDigitHeight, 0.03f) << d;
    // Crisp: the texels follow the resolution asked for rather than being scaled up.
    EXPECT_NEAR(
        static_cast<float>(big.texture->height()) / static_cast<float>(small.texture->height()),
        kTablet / kWindow, 0.3f)
        << d;
    // The bounds start at a corner, so adding half the size gives the centre, which must be the
    // sprite's origin.
    Rect b = big.bounds();
    EXPECT_NEAR(b.x + b.width / 2, 0.0f, 1e-3f) << d;
    EXPECT_NEAR(b.y + b.height / 2, 0.0f, 1e-3f) << d;
  }
  // At 640 texels per unit this asks for a zero more than 0.53 units high.
  EXPECT_GT(InkHeight(*(*tablet_)[0]) * kTablet, 340.0f);
}

TEST_F(DigitSprites, LeadingOneIsASmallerBolderOne) {
  const Sprite& one = *(*tablet_)[1];
  const Sprite& lead = *(*tablet_)[kLeadingOne];
  const float h1 = InkHeight(one), hl = InkHeight(lead);
  EXPECT_LT(hl, h1 * 0.95f);
  EXPECT_GT(hl, h1 * 0.6f);
  // Bold: more ink for its height squared than the regular one.
  auto density = [](const Sprite& s, float h) {
    // Height times pixels per unit is the height in texels, so the result does not depend on
    // scale. A merely shrunken one would keep the same density; 15 percent more means thicker
    // strokes.
    return static_cast<float>(CountInk(*s.texture, 0.5f)) /
           (h * h * s.pixelsPerUnit * s.pixelsPerUnit);
  };
  EXPECT_GT(density(lead, hl), density(one, h1) * 1.15f);
}

// The operand number places the plus-one and minus-one marks itself (inside the digit's own
// column), so they are centred on their ink and small beside a digit.
TEST_F(DigitSprites, SuperscriptsAreSmallAndCentredOnTheirInk) {
  for (int mark : {kPlusOne, kMinusOne}) {
    for (const auto* set : {tablet_, window_}) {
      const Sprite& s = *(*set)[static_cast<std::size_t>(mark)];
      const Rect b = s.bounds();
      // The 8 is taken from the same set, so mark and digit share one scale.
      const Rect digit = (*set)[8]->bounds();
      EXPECT_NEAR(b.x + b.width / 2, 0.0f, 1e-3f) << mark;
      EXPECT_NEAR(b.y + b.height / 2, 0.0f, 1e-3f) << mark;
      EXPECT_LT(b.height, digit.height * 0.6f) << mark;
      EXPECT_GT(b.width, b.height) << mark << ": the sign and the one side by side";
    }
  }
}

TEST_F(DigitSprites, CarryPlusIsSmallAndCentred) {
  const Sprite& plus = *(*tablet_)[kCarryPlus];
  Rect b = plus.bounds();
  EXPECT_NEAR(b.x + b.width / 2, 0.0f, 1e-3f);
  // Measures the ink rather than the bounds, so clear margins in the texture do not count.
  EXPECT_LT(InkHeight(plus), kDigitHeight * 0.5f);
}

// Eastern Arabic digits: each drawn from its own glyph at the Western digits' height, under the
// Western name the boards know it by; the carry's plus sign is no digit and stays as it is.
TEST_F(DigitSprites, EasternDigitsAreTheirOwnGlyphsUnderTheWesternNames) {
  const auto eastern = MakeDigitSprites(kWindow, Numerals::kEastern);
  const auto& western = *window_;
  ASSERT_EQ(eastern.size(), western.size());
  for (std::size_t i = 0; i < eastern.size(); ++i) {
    SCOPED_TRACE(i);
    ASSERT_TRUE(eastern[i] && eastern[i]->texture);
    EXPECT_EQ(eastern[i]->name, western[i]->name);
    const Rect b = eastern[i]->bounds();
    EXPECT_NEAR(b.x + b.width / 2, 0.0f, 1e-3f);
    EXPECT_NEAR(b.y + b.height / 2, 0.0f, 1e-3f);
    for (std::size_t j = i + 1; j < eastern.size(); ++j)
      EXPECT_FALSE(testing::SameTexels(*eastern[i]->texture, *eastern[j]->texture)) << j;
  }
  for (int i = 0; i < kCarryPlus; ++i) {
    SCOPED_TRACE(i);
    const std::string& drawn = eastern[static_cast<std::size_t>(i)]->texture->name;
    EXPECT_EQ(drawn, WriteNumerals(western[static_cast<std::size_t>(i)]->name, Numerals::kEastern));
    EXPECT_FALSE(testing::SameTexels(*eastern[static_cast<std::size_t>(i)]->texture,
                                     *western[static_cast<std::size_t>(i)]->texture));
  }
  EXPECT_EQ(eastern[kCarryPlus]->texture, western[kCarryPlus]->texture);
  // As tall as the Western digits (the Eastern zero is a small dot), and none taller.
  EXPECT_NEAR(InkHeight(*eastern[1]), kDigitHeight, 0.03f);
  for (int d = 0; d <= 9; ++d)
    EXPECT_LT(InkHeight(*eastern[static_cast<std::size_t>(d)]), kDigitHeight * 1.1f) << d;
  EXPECT_LT(InkHeight(*eastern[0]), kDigitHeight * 0.5f);
}

TEST(PixelsPerUnitForScreen, FollowsTheScreenAndTheCamera) {
  struct Case {
    int screen;
    float ortho, safety, expected;
  };
  // The camera shows twice its ortho size in height, so 2160 / (2 x 1.68) = 642.857; the safety
  // factor multiplies that, as in 238.095 x 1.5 = 357.143. A screen or camera size of zero must
  // give 0, not a division by zero.
  for (const Case& c : {Case{2160, 1.68f, 1.0f, 642.857f}, Case{800, 1.68f, 1.0f, 238.095f},
                        Case{800, 1.68f, 1.5f, 357.143f}, Case{1080, 2.0f, 1.0f, 270.0f},
                        Case{0, 1.68f, 1.0f, 0.0f}, Case{800, 0.0f, 1.0f, 0.0f}})
    EXPECT_NEAR(PixelsPerUnitForScreen(c.screen, c.ortho, c.safety), c.expected, 0.01f)
        << c.screen << " " << c.ortho;
}

}  // namespace
}  // namespace sprout
