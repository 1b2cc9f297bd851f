// The letter catalogue's sprites: every letter in Andika in two forms, and the pictures of
// letters and words from the emoji font.
//
// The written form is the letter as it stands in a word: as wide as the font steps to the next
// letter (so letters placed edge to edge are spaced as the font spaces them), with its pivot in
// the middle of that width and half a case-height above the baseline, so that every letter of a
// case shares one baseline when placed at the same height. The centred form is the same ink
// trimmed to a small margin and pivoted at its own middle, for tiles, drawn smaller (see
// kCatalogueTileInk).
#pragma once

#include <memory>
#include <string_view>

#include "content/glyphs.h"
#include "platform/sprite.h"

namespace sprout {

// How tall an upper-case letter is at scale 1, world units; lower case uses the same font size.
inline constexpr float kCatalogueCapHeight = 1.5f;
// How tall a picture is at scale 1, world units.
inline constexpr float kCataloguePictureHeight = 1.5f;
// The centred forms of one case are drawn to one size, at which the largest ink of that case
// (the height of a "j" or the width of a "W") is this many world units at scale 1: each letter
// of the case then fits the same square, and a tile sized for one fits them all.
inline constexpr float kCatalogueTileInk = 1.2f;

struct LetterSprites {
  std::shared_ptr<Sprite> written;
  std::shared_ptr<Sprite> centred;  // shares the written form's texture
};

// Both forms of `letter` (an ASCII letter; its case is kept) at `pixelsPerUnit` texels a world
// unit; null sprites when the font is missing. Made once per letter and density, then shared;
// the glyph is rendered at the first use of the texels (texture.h), laid out before from the
// font's box of its ink.
LetterSprites MakeLetterSprites(char letter, float pixelsPerUnit);
// The largest width or height of the ink of the ASCII letters of one case (`upper`) in `font`
// at a font size of `pixelHeight`, in pixels; 0 without the font.
float LargestLetterInk(Font font, bool upper, int pixelHeight);
// The emoji `picture` `kCataloguePictureHeight` tall, pivoted at its centre, at `pixelsPerUnit`
// texels a unit or at the emoji font's own detail when that is less; null when it has no ink (a
// drawing stands in when the emoji font is missing, see glyphs.h). Shared like every glyph.
std::shared_ptr<Sprite> MakePictureSprite(std::string_view picture, float pixelsPerUnit);

}  // namespace sprout
