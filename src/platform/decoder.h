// Image and font decoding, which the backend provides (SDL_image and SDL_ttf on the desktop).
//
// The program installs a decoder at start-up, before anything is loaded. Without one every load
// fails with a reason, and the game shows nothing where the picture or the glyph would be.
#pragma once

#include <memory>
#include <optional>
#include <string>

namespace sprout {

class Texture;

// Where one glyph's ink lies at the face's size, in pixels from the origin (y up); `advance`
// is the step to the next glyph.
struct GlyphBox {
  int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
};

// An open font file at one pixel size.
class FontFace {
 public:
  virtual ~FontFace() = default;
  // Changes the size in pixels; false when the face cannot take it (a bitmap-only face).
  virtual bool SetPixelSize(int pixels) = 0;
  // The glyph's box at the current size; empty when the face has no such glyph.
  virtual std::optional<GlyphBox> Glyph(char32_t glyph) = 0;
  // Whether the face draws `glyph` itself (a face without it would draw its box of "no such
  // glyph"). A face that can tell no better says yes whenever it has a box for it.
  virtual bool HasGlyph(char32_t glyph) { return Glyph(glyph).has_value(); }
  // `text` (UTF-8) in white on clear, its coverage in the alpha (a colour face keeps its own
  // colours); null with a reason in `error`.
  virtual std::shared_ptr<Texture> Render(const std::string& text, std::string& error) = 0;
};

class Decoder {
 public:
  virtual ~Decoder() = default;
  // An image file (PNG, SVG at its natural size, ...), named after its path; null with a
  // reason in `error`.
  virtual std::shared_ptr<Texture> LoadImage(const std::string& path, std::string& error) = 0;
  // An SVG file rasterised at `width` × `height` (one of them 0 keeps the aspect).
  virtual std::shared_ptr<Texture> LoadSvg(const std::string& path, int width, int height,
                                           std::string& error) = 0;
  // SVG text rasterised as LoadSvg rasterises a file, named `name`. Null with a reason in
  // `error` (also when this decoder reads SVG files only).
  virtual std::shared_ptr<Texture> LoadSvgText(const std::string& svg, const std::string& name,
                                               int width, int height, std::string& error) {
    (void)svg, (void)name, (void)width, (void)height;
    error = "this decoder reads SVG files only";
    return nullptr;
  }
  // A font file opened at `pixels`; null with a reason in `error`.
  virtual std::unique_ptr<FontFace> OpenFont(const std::string& path, int pixels,
                                             std::string& error) = 0;
};

// The decoder in use; null until one is installed.
Decoder* CurrentDecoder();
// Installs `decoder` (kept by the caller, alive while in use); null removes it.
void SetDecoder(Decoder* decoder);

}  // namespace sprout
