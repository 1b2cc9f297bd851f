// Text rendered with the system's fonts: Andika for letters, digits and signs, Harmattan for
// Eastern Arabic digits (numerals.h), Noto Color Emoji for pictures. Glyphs come out white with
// alpha so a sprite renderer's colour tints them; emoji keep their own colours. Everything is made
// at first use and cached.
//
// Fonts are found through fontconfig (see font_lookup.h), or in the content pack when one is in
// use (content_pack.h), which also holds the emoji pictures. Without Andika, letters and digits
// use any installed sans-serif face; without Harmattan, Eastern Arabic digits come from the
// sans-serif face when it has them (else the digits stay Western); without the emoji font,
// pictures are simple drawings (see fallback_pictures.h). Either way one log line names the
// Debian package to install.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/decoder.h"
#include "platform/sprite.h"
#include "platform/texture.h"

namespace sprout {

// kNumerals and kNumeralsBold draw Eastern Arabic digits (and the signs beside them).
enum class Font { kRegular, kBold, kEmoji, kNumerals, kNumeralsBold };

// The font file in use for `font` (a stand-in face included); empty when none is found.
std::string FontPath(Font font);
// Uses `path` for `font` from now on (a port that ships its own fonts, tests); empty restores
// the system search. Forgets what was cached for that font.
void OverrideFontFile(Font font, std::string path);

// The font size in pixels at which the ink of `glyph` is `inkPixels` tall; 0 without the font.
int PixelHeightForInk(Font font, char32_t glyph, float inkPixels);

// Where the ink of `glyph` lies and how far it advances at a font size of `pixelHeight` pixels
// (pixels from the pen's origin on the baseline, y up); none without the font or the glyph.
// Not for emoji, whose bitmaps are scaled.
std::optional<GlyphBox> GlyphBoxAt(Font font, char32_t glyph, int pixelHeight);

// `text` (UTF-8) at a font size of `pixelHeight` pixels, trimmed to its ink plus a small clear
// margin. Null when the font is missing (logged once) or the text has no ink.
std::shared_ptr<Texture> GlyphTexture(std::string_view text, Font font, int pixelHeight);
// The same glyph made afresh and not kept, for a caller that keeps what it makes from it.
std::shared_ptr<Texture> MakeGlyphTexture(std::string_view text, Font font, int pixelHeight);
// The same as a sprite pivoted at its centre, `pixelsPerUnit` texels to a world unit.
std::shared_ptr<Sprite> GlyphSprite(std::string_view text, Font font, int pixelHeight,
                                    float pixelsPerUnit);
// The clear border GlyphTexture leaves around the ink at a font size.
int GlyphMargin(int pixelHeight);

// A family the glyphs look up, in the weight asked (`sansFallback`: any sans-serif face
// stands in when it is missing).
struct FontFamily {
  std::string family;
  bool bold = false;
  bool sansFallback = false;
  bool pictures = false;  // the emoji font: its glyphs are kept as pictures, not the font
};
// Every family looked up, one entry per font of Font (the emoji font included).
std::vector<FontFamily> FontFamilies();
// The emoji `text` at the emoji font's own detail, trimmed to its ink: what pictures of every
// size are scaled from. Null without the emoji font.
std::shared_ptr<Texture> EmojiStrikePicture(std::string_view text);

// Drops every cached glyph (the fonts stay open).
void ClearGlyphCache();
// Closes every font and drops every glyph, so the next glyph looks its font up again (after
// SetFontLookup).
void ForgetFonts();

}  // namespace sprout
