// Boards stay playable when the game's typefaces are missing: the lookup is made to fail.
#include <gtest/gtest.h>

#include "board/digits.h"
#include "content/digit_sprites.h"
#include "content/fallback_pictures.h"
#include "content/font_lookup.h"
#include "content/glyphs.h"
#include "content/numerals.h"
#include "content/texel_stats.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/sprite_renderer.h"
#include "scenes/scene_catalog.h"

namespace sprout {
namespace {

using testing::CountInk;

constexpr const char* kHouse = "\xF0\x9F\x8F\xA0";
constexpr const char* kLeft = "\xF0\x9F\x91\x88";
constexpr const char* kRight = "\xF0\x9F\x91\x89";
constexpr const char* kApple = "\xF0\x9F\x8D\x8E";

// Makes the named families look absent, as fontconfig shows it: it answers with a stand-in.
// `nothingAtAll` makes every lookup find nothing.
class MissingFonts : public ::testing::Test {
 protected:
  // Call this before asking for any glyph or path. It replaces the process-wide lookup, and the
  // lambda holds its own copies of the arguments because it goes on being called after this
  // function returns.
  void Hide(std::vector<std::string> families, bool nothingAtAll = false) {
    SetFontLookup([families, nothingAtAll](std::string_view family, bool bold) {
      if (nothingAtAll) return FontMatch{};
      for (const std::string& f : families)
        if (f == family) {
          // A real sans-serif face with `exact` forced to false: the caller gets a usable file but
          // can tell it is not the family it asked for. A family not in the list falls through to
          // the system's true answer.
          FontMatch standIn = SystemFontLookup("sans-serif", bold);
          standIn.exact = false;
          return standIn;
        }
      return SystemFontLookup(family, bold);
    });
    // Fonts found through the earlier lookup have to go, or the hidden families would still be in
    // use. Clearing the log makes the line counts in each test start from zero.
    ForgetFonts();
    Log::Clear();
  }
  void TearDown() override {
    // The lookup outlives the test, so it is reset here, and the fonts found through it are
    // forgotten after that, in the same order as in Hide.
    SetFontLookup(nullptr);
    ForgetFonts();
  }
  static std::vector<std::string> LogLinesWith(std::string_view word) {
    std::vector<std::string> out;
    for (const std::string& l : Log::All())
      if (l.find(word) != std::string::npos) out.push_back(l);
    return out;
  }
};

TEST_F(MissingFonts, TheSystemFindsTheGameFontsByFamily) {
  // The machines that build the game have them installed (scripts/install-deps).
  EXPECT_TRUE(SystemFontLookup("Andika", false).exact);
  EXPECT_TRUE(SystemFontLookup("Noto Color Emoji", false).exact);
  FontMatch none = SystemFontLookup("No Such Family Sprout", false);
  EXPECT_FALSE(none.exact);
  // The first letter is left out so that the file name matches with either a capital or a small
  // one.
  EXPECT_NE(FontPath(Font::kRegular).find("ndika"), std::string::npos);
}

TEST_F(MissingFonts, WithoutAndikaDigitsUseAnotherSansSerifFaceAndTheLogNamesThePackage) {
  Hide({"Andika"});
  const std::string path = FontPath(Font::kRegular);
  ASSERT_FALSE(path.empty());
  EXPECT_EQ(path.find("ndika"), std::string::npos) << path;
  for (Font f : {Font::kRegular, Font::kBold}) {
    auto seven = GlyphTexture("7", f, 80);
    ASSERT_TRUE(seven);
    EXPECT_GT(CountInk(*seven), 100);
    EXPECT_GT(PixelHeightForInk(f, U'1', 40), 0);
  }
  auto lines = LogLinesWith("fonts-sil-andika");
  ASSERT_EQ(lines.size(), 1u) << "one line for both weights";
  EXPECT_NE(lines[0].find("Andika font is missing"), std::string::npos) << lines[0];
  // SystemFontLookup is called directly and so goes past the replaced lookup. It gives the family
  // name of the face that stood in, which the log line has to mention.
  EXPECT_NE(lines[0].find(SystemFontLookup("sans-serif", false).family), std::string::npos)
      << lines[0];
  // A text not yet drawn in this test, so the font is used once more and the log line gets another
  // chance to repeat.
  EXPECT_TRUE(GlyphTexture("8", Font::kRegular, 80));
  EXPECT_EQ(LogLinesWith("fonts-sil-andika").size(), 1u) << "said once";
}

TEST_F(MissingFonts, WithoutTheEmojiFontPicturesAreDrawnShapes) {
  Hide({"Noto Color Emoji"});
  EXPECT_TRUE(FontPath(Font::kEmoji).empty()) << "no sans-serif stand-in for pictures";
  auto house = GlyphTexture(kHouse, Font::kEmoji, 64);
  auto left = GlyphTexture(kLeft, Font::kEmoji, 64);
  auto right = GlyphTexture(kRight, Font::kEmoji, 64);
  auto apple = GlyphTexture(kApple, Font::kEmoji, 64);
  ASSERT_TRUE(house && left && right && apple);
  for (const auto& t : {house, left, right, apple}) {
    // At least a quarter of a 64 by 64 square, 1024 texels, has to be inked, so a stray mark or
    // thin outline does not pass as a picture.
    EXPECT_GT(CountInk(*t), 64 * 64 / 4);
    EXPECT_LE(t->height(), 64 + 2 * GlyphMargin(64));
    EXPECT_GE(t->height(), 40);
  }
  // Each button keeps a picture of its own; the pictures to count are alike but there.
  EXPECT_EQ(FallbackPictureName(kHouse), "picture_house");
  EXPECT_EQ(FallbackPictureName(kLeft), "picture_point_left");
  EXPECT_EQ(FallbackPictureName(kRight), "picture_point_right");
  EXPECT_EQ(FallbackPictureName(kApple), "picture_counter");
  // The left arrow is the right one mirrored: its ink leans the other way.
  auto leftHalfInk = [](const Texture& t) {
    int n = 0;
    for (int y = 0; y < t.height(); ++y)
      for (int x = 0; x < t.width() / 2; ++x) n += t.GetPixel(x, y).a > 0.5f;
    return n;
  };
  // Makes sure the right-pointing picture has ink in that half, so the comparison below is not
  // made against an empty count.
  EXPECT_GT(leftHalfInk(*right), 0);
  EXPECT_NE(leftHalfInk(*left), leftHalfInk(*right));
  EXPECT_TRUE(GlyphTexture("5", Font::kRegular, 64)) << "letters keep their own font";
  auto lines = LogLinesWith("fonts-noto-color-emoji");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("simple shapes"), std::string::npos) << lines[0];
}

TEST_F(MissingFonts, WithNoFontAtAllTheLogStillSaysWhatToInstall) {
  Hide({}, /*nothingAtAll=*/true);
  // Letters have no drawn substitute, so the result is null, while the picture below is still
  // made. Both requests come before the log is read, since the lines are looked for only after
  // each font has been needed.
  EXPECT_FALSE(GlyphTexture("1", Font::kRegular, 50));
  EXPECT_TRUE(GlyphTexture(kHouse, Font::kEmoji, 50));
  EXPECT_EQ(LogLinesWith("fonts-sil-andika").size(), 1u);
  EXPECT_EQ(LogLinesWith("fonts-noto-color-emoji").size(), 1u);
}

TEST_F(MissingFonts, AnExerciseBoardWithoutEitherFontKeepsItsDigitsAndButtons) {
  Hide({"Andika", "Noto Color Emoji"});
  ClearGlyphCache();
  RegisterScenes();
  Engine engine;
  engine.SetScreenSize(1280, 800);
  ASSERT_TRUE(engine.LoadSceneNow("Add_level4_a"));
  // Five frames, about 0.17 s of game time, run before the board's objects are looked up.
  for (int i = 0; i < 5; ++i) engine.Frame(1.0 / 30.0);
  Digits* digits = engine.FindObjectOfType<Digits>();
  ASSERT_NE(digits, nullptr);
  for (int d = 0; d <= 9; ++d) EXPECT_TRUE(digits->At(d)) << "digit " << d;
  for (const char* button : {"Home", "Previous", "Next"}) {
    GameObject* o = engine.FindByPath(button);
    ASSERT_NE(o, nullptr) << button;
    auto* r = o->GetComponent<SpriteRenderer>();
    ASSERT_NE(r, nullptr) << button;
    EXPECT_TRUE(r->sprite) << button << " has no picture";
  }
  ClearGlyphCache();
}

// The texture names of the ten digits of a freshly made set: the text each one draws.
std::vector<std::string> DigitTexts(Numerals numerals) {
  // A digit without a sprite or texture becomes "(none)" and is not skipped, so the list keeps ten
  // entries and a failed comparison shows which digit is absent.
  std::vector<std::string> out;
  const auto set = MakeDigitSprites(100, numerals);
  for (int d = 0; d <= 9; ++d)
    out.push_back(set[static_cast<std::size_t>(d)] && set[static_cast<std::size_t>(d)]->texture
                      ? set[static_cast<std::size_t>(d)]->texture->name
                      : "(none)");
  return out;
}
// The texts DigitTexts should give when the digits are drawn in `numerals`, in the same order from
// 0 to 9.
std::vector<std::string> Written(Numerals numerals) {
  std::vector<std::string> out;
  for (int d = 0; d <= 9; ++d) out.push_back(WriteNumerals(std::to_string(d), numerals));
  return out;
}

TEST_F(MissingFonts, WithoutHarmattanEasternDigitsComeFromASansSerifFaceThatHasThem) {
  Hide({"Harmattan"});
  // Asks the system directly, past the replaced lookup, to show that the font is there and that
  // its absence below comes from Hide alone.
  ASSERT_TRUE(SystemFontLookup("Harmattan", false).exact) << "installed by scripts/install-deps";
  const std::string path = FontPath(Font::kNumerals);
  ASSERT_FALSE(path.empty());
  EXPECT_EQ(path.find("armattan"), std::string::npos) << path;
  EXPECT_EQ(DrawableNumerals(Numerals::kEastern), Numerals::kEastern);
  // The texture names prove that Eastern text was drawn, and not Western digits under an Eastern
  // setting.
  EXPECT_EQ(DigitTexts(Numerals::kEastern), Written(Numerals::kEastern));
  const auto lines = LogLinesWith("fonts-sil-harmattan");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("used in its place"), std::string::npos) << lines[0];
}

TEST_F(MissingFonts, WithNoFaceThatHasEasternDigitsTheyStayWesternAndTheLogSaysSoOnce) {
  // Harmattan missing, and the only stand-in is Andika, which has no Eastern digits.
  SetFontLookup([](std::string_view family, bool bold) {
    FontMatch andika = SystemFontLookup("Andika", bold);
    andika.exact = family == "Andika";
    return family == "Noto Color Emoji" ? SystemFontLookup(family, bold) : andika;
  });
  // This test sets its own lookup without Hide, so it has to repeat the forgetting and the log
  // clearing itself.
  ForgetFonts();
  Log::Clear();
  EXPECT_EQ(DrawableNumerals(Numerals::kEastern), Numerals::kWestern);
  // Eastern digits are asked for and Western ones are expected: the set falls back as a whole, so
  // a board never mixes the two.
  EXPECT_EQ(DigitTexts(Numerals::kEastern), Written(Numerals::kWestern));
  // Asking for the Eastern glyph directly does not switch to Western. It gives no texture, so a
  // caller has to choose its numerals through DrawableNumerals first.
  EXPECT_FALSE(GlyphTexture(WriteNumerals("7", Numerals::kEastern), Font::kNumerals, 80))
      << "no box of a missing glyph";
  const auto lines = LogLinesWith("fonts-sil-harmattan");
  ASSERT_EQ(lines.size(), 1u) << "one line for both weights and every use";
  EXPECT_NE(lines[0].find("Western digits"), std::string::npos) << lines[0];
}

}  // namespace
}  // namespace sprout
