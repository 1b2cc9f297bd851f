/*
 * Checks how text becomes glyph textures: ink trimmed to a margin, white letters, coloured emoji,
 * caching in memory and on disk, and quiet failure when a font is missing. The memory cache, the
 * font overrides and the log outlive a single test, so the tests drain the log before counting its
 * lines and put overrides back when they end. The last suite empties the memory cache between two
 * requests and counts renderings, so a glyph that is not drawn again must have come from the cache
 * folder.
 */
#include "content/glyphs.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <string>

#include "content/art_work.h"
#include "content/counting_fonts.h"
#include "content/image_ops.h"
#include "content/texel_stats.h"
#include "platform/log.h"

namespace sprout {
namespace {

using testing::CountInk;

struct TrimCase {
  const char* text;
  Font font;
  int size;
};

class GlyphTrim : public ::testing::TestWithParam<TrimCase> {};

// The ink fills the texture up to a clear margin on every side, whatever the font.
TEST_P(GlyphTrim, InkReachesTheMarginAndNoFurther) {
  const TrimCase& c = GetParam();
  auto t = GlyphTexture(c.text, c.font, c.size);
  ASSERT_TRUE(t);
  auto ink = InkBounds(*t);
  ASSERT_TRUE(ink.has_value());
  const int m = GlyphMargin(c.size);
  EXPECT_EQ(ink->x, m);
  EXPECT_EQ(ink->y, m);
  // The gap on the far side is what remains after the ink: a texture 50 wide with ink at x 3 and
  // 44 wide leaves 50 - 3 - 44 = 3.
  EXPECT_EQ(t->width() - ink->x - ink->width, m);
  EXPECT_EQ(t->height() - ink->y - ink->height, m);
}

INSTANTIATE_TEST_SUITE_P(Fonts, GlyphTrim,
                         ::testing::Values(TrimCase{"A", Font::kRegular, 80},
                                           TrimCase{"gy", Font::kBold, 120},
                                           TrimCase{"\xF0\x9F\x8D\x8E", Font::kEmoji, 64}));

TEST(Glyphs, LettersAreWhiteSoThatATintColoursThem) {
  auto t = GlyphTexture("Ab7", Font::kRegular, 90);
  ASSERT_TRUE(t);
  int inked = 0;
  for (int i = 0; i < t->width() * t->height(); ++i) {
    const std::uint8_t* p = t->rgba() + i * 4;
    // Clear texels show no colour, so only inked ones have to be white.
    if (p[3] == 0) continue;
    ++inked;
    EXPECT_GE(p[0], 250);
    EXPECT_GE(p[1], 250);
    EXPECT_GE(p[2], 250);
    // One wrong texel is enough; stopping here keeps a bad texture from printing a failure for
    // every texel.
    if (p[0] < 250 || p[1] < 250 || p[2] < 250) break;
  }
  // Without this count a wholly clear texture would pass, because the loop would have skipped
  // every texel.
  EXPECT_GT(inked, 500);
}

TEST(Glyphs, EmojiKeepTheirColoursAndScaleWithTheSize) {
  auto small = GlyphTexture("\xF0\x9F\x8D\x8E", Font::kEmoji, 54);  // a red apple
  auto large = GlyphTexture("\xF0\x9F\x8D\x8E", Font::kEmoji, 216);
  ASSERT_TRUE(small);
  ASSERT_TRUE(large);
  int red = 0;
  for (int i = 0; i < large->width() * large->height(); ++i) {
    const std::uint8_t* p = large->rgba() + i * 4;
    // A texel counts as red when it is nearly opaque and its red exceeds its green by more than
    // 80: red 220 with green 100 counts, red 220 with green 150 does not.
    if (p[3] > 200 && p[0] > p[1] + 80) ++red;
  }
  EXPECT_GT(red, CountInk(*large) / 4);
  // The margin depends on the size, so it is taken off both heights before they are compared. The
  // sizes 216 and 54 then give a ratio of 4.
  const float inkSmall = static_cast<float>(small->height() - 2 * GlyphMargin(54));
  const float inkLarge = static_cast<float>(large->height() - 2 * GlyphMargin(216));
  EXPECT_NEAR(inkLarge / inkSmall, 4.0f, 0.15f);
  // About as tall as the size asked for: the strike's ink fills most of its em.
  EXPECT_GT(inkLarge, 216 * 0.7f);
  EXPECT_LT(inkLarge, 216 * 1.2f);
}

TEST(Glyphs, TexturesAreCachedByTextFontAndSize) {
  auto a = GlyphTexture("5", Font::kRegular, 64);
  ASSERT_TRUE(a);
  // These compare pointers, not texels: the same three arguments must return the very same
  // texture, and a change in any one of them another.
  EXPECT_EQ(GlyphTexture("5", Font::kRegular, 64), a);
  EXPECT_NE(GlyphTexture("5", Font::kRegular, 65), a);
  EXPECT_NE(GlyphTexture("5", Font::kBold, 64), a);
  EXPECT_NE(GlyphTexture("6", Font::kRegular, 64), a);
  ClearGlyphCache();
  auto again = GlyphTexture("5", Font::kRegular, 64);
  ASSERT_TRUE(again);
  // The old texture is still held by a, so the new one cannot sit at its address and the pointers
  // must differ, although the texels are equal.
  EXPECT_NE(again, a);
  EXPECT_TRUE(testing::SameTexels(*again, *a));
}

TEST(Glyphs, SpriteIsCentredAtTheAskedScale) {
  auto s = GlyphSprite("8", Font::kRegular, 100, 250.0f);
  ASSERT_TRUE(s);
  Rect b = s->bounds();
  EXPECT_NEAR(b.x, -b.width / 2, 1e-4f);
  EXPECT_NEAR(b.y, -b.height / 2, 1e-4f);
  // At 250 texels to a unit, a texture 100 texels tall makes a sprite 0.4 units tall.
  EXPECT_NEAR(b.height, static_cast<float>(s->texture->height()) / 250.0f, 1e-5f);
}

TEST(Glyphs, InkHeightMatchesTheSizeChosenForIt) {
  for (float target : {40.0f, 200.0f, 352.0f}) {
    const int size = PixelHeightForInk(Font::kRegular, U'0', target);
    ASSERT_GT(size, 0);
    auto t = GlyphTexture("0", Font::kRegular, size);
    ASSERT_TRUE(t);
    auto ink = InkBounds(*t);
    ASSERT_TRUE(ink.has_value());
    // The allowance grows with the target, from 2.7 texels at 40 to about 12 at 352. The fixed 1.5
    // covers rounding to whole texels, which weighs most on small glyphs.
    EXPECT_NEAR(static_cast<float>(ink->height), target, target * 0.03f + 1.5f) << target;
  }
}

TEST(Glyphs, TextWithoutInkGivesNothingAndLogsNothing) {
  // Drops the lines that earlier tests left, so the check at the end sees only what these calls
  // log.
  Log::TakeRecent();
  EXPECT_FALSE(GlyphTexture("", Font::kRegular, 40));
  EXPECT_FALSE(GlyphTexture("   ", Font::kRegular, 40));
  EXPECT_FALSE(GlyphTexture("A", Font::kRegular, 0));
  EXPECT_TRUE(Log::TakeRecent().empty());
}

TEST(Glyphs, AMissingFontLogsOnceAndDrawsNothing) {
  // The font has to be found to begin with, or the empty path further down would prove nothing
  // about the override.
  ASSERT_FALSE(FontPath(Font::kBold).empty());
  // The destructor also runs when a failed ASSERT leaves the test early, so the missing font
  // cannot leak into later tests.
  struct Restore {
    ~Restore() { OverrideFontFile(Font::kBold, {}); }
  } restore;
  Log::TakeRecent();
  OverrideFontFile(Font::kBold, "/nonexistent/sprout-test/Missing-Bold.ttf");
  EXPECT_TRUE(FontPath(Font::kBold).empty());
  EXPECT_FALSE(GlyphTexture("1", Font::kBold, 50));
  EXPECT_FALSE(GlyphSprite("2", Font::kBold, 60, 100));
  EXPECT_EQ(PixelHeightForInk(Font::kBold, U'1', 30), 0);
  // Every lookup above failed for the same font, yet together they leave a single line.
  EXPECT_EQ(Log::TakeRecent().size(), 1u);
  // The other fonts are untouched, and restoring the search finds the font again.
  EXPECT_TRUE(GlyphTexture("1", Font::kRegular, 50));
  OverrideFontFile(Font::kBold, {});
  EXPECT_TRUE(GlyphTexture("1", Font::kBold, 50));
}

struct KeptCase {
  // Becomes the end of the test's name, where googletest accepts only letters, digits and
  // underscores.
  const char* name;
  Font font;
  const char* text;
};

// A copy of a font and a cache folder of their own.
class KeptPictures : public testing::CountedFonts, public ::testing::WithParamInterface<KeptCase> {
 protected:
  void SetUp() override {
    // The process id keeps test programs that run side by side apart, and clearing the folder
    // first removes what an interrupted run with the same id may have left.
    dir_ =
        std::filesystem::temp_directory_path() / ("sprout-pictures-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    ASSERT_FALSE(FontPath(GetParam().font).empty());
    font_ = dir_ / "face.ttf";
    // The test changes the font's modification time, so it works on a copy and leaves the
    // installed file alone. The path is looked up before the override is set, while it still names
    // the installed font.
    std::filesystem::copy_file(FontPath(GetParam().font), font_);
    ::setenv("XDG_CACHE_HOME", (dir_ / "cache").c_str(), 1);
    CountedFonts::SetUp();
    OverrideFontFile(GetParam().font, font_.string());
  }
  void TearDown() override {
    // Comes first, while the font copy, the override and the cache folder are all still in place.
    FinishArtWork();
    CountedFonts::TearDown();
    OverrideFontFile(GetParam().font, {});
    ::unsetenv("XDG_CACHE_HOME");
    std::filesystem::remove_all(dir_);
  }
  // The picture as a later start makes it: nothing in memory, the cache folder kept.
  std::shared_ptr<Texture> MadeAfresh(int size) {
    FinishArtWork();
    ClearGlyphCache();
    auto t = GlyphTexture(GetParam().text, GetParam().font, size);
    // Callers read the rendering count right after this returns, so the texels have to be asked
    // for here.
    if (t) t->rgba();  // the texels are taken
    return t;
  }
  std::filesystem::path dir_, font_;
};

// A picture (and a letter, which at a tablet's size takes longer to draw than to read) is made
// once: a later start reads it from the cache folder, texel for texel, until the font file
// changes.
TEST_P(KeptPictures, AreReadBackUntilTheFontChanges) {
  const auto first = MadeAfresh(70);
  ASSERT_TRUE(first);
  EXPECT_EQ(counting_.rendered, 1);
  const auto again = MadeAfresh(70);
  ASSERT_TRUE(again);
  // Still 1: the memory cache was emptied in between, so the second picture came from the folder.
  EXPECT_EQ(counting_.rendered, 1);
  ASSERT_EQ(again->width(), first->width());
  ASSERT_EQ(again->height(), first->height());
  EXPECT_EQ(std::memcmp(again->rgba(), first->rgba(),
                        static_cast<std::size_t>(first->width()) * first->height() * 4),
            0);
  EXPECT_EQ(again->name, first->name);
  // Another size is another picture.
  ASSERT_TRUE(MadeAfresh(50));
  EXPECT_EQ(counting_.rendered, 2);
  // An updated font draws it afresh.
  std::filesystem::last_write_time(font_,
                                   std::filesystem::last_write_time(font_) + std::chrono::hours(1));
  ASSERT_TRUE(MadeAfresh(70));
  // Size 70 was kept at the start, so this third rendering is due to the font's new time alone,
  // not to a new size.
  EXPECT_EQ(counting_.rendered, 3);
}

INSTANTIATE_TEST_SUITE_P(Faces, KeptPictures,
                         ::testing::Values(KeptCase{"Picture", Font::kEmoji, "\xF0\x9F\x8D\x8E"},
                                           KeptCase{"Digit", Font::kBold, "7"},
                                           KeptCase{"Word", Font::kRegular, "sun"}),
                         [](const auto& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace sprout
