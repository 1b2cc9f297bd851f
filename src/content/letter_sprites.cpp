#include "content/letter_sprites.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <tuple>
#include <utility>

#include "content/glyphs.h"
#include "content/image_ops.h"

namespace sprout {

namespace {

// The emoji font's bitmaps are about this tall; a larger picture would only be scaled up.
constexpr int kPictureTexels = 128;

bool IsUpper(char c) {
  return c >= 'A' && c <= 'Z';
}

// The written form's texels, rendered when they are first used: a scene holds every letter of
// the catalogue but shows only a few of them at a time.
class WrittenTexels final : public Texture::Pending {
 public:
  WrittenTexels(std::string text, int size, PixelRect rect)
      : text_(std::move(text)), size_(size), rect_(rect) {}

  std::shared_ptr<Texture> Take() override {
    auto ink = MakeGlyphTexture(text_, Font::kRegular, size_);
    if (!ink) return nullptr;
    // The ink keeps its place on the baseline: rows are counted from the top, so the written
    // texture's bottom row is the ink texture's.
    PixelRect rect = rect_;
    rect.y = ink->height() - rect.height;
    return Crop(*ink, rect, 0);
  }

 private:
  std::string text_;
  int size_;
  PixelRect rect_;  // x and size; y follows from the rendered ink
};

LetterSprites Make(char letter, float pixelsPerUnit) {
  // One font size for both cases, fixed by the cap height, so that the cases match.
  const int size = PixelHeightForInk(Font::kRegular, U'H', kCatalogueCapHeight * pixelsPerUnit);
  if (size <= 0) return {};
  const std::string text(1, letter);
  const auto box = GlyphBoxAt(Font::kRegular, static_cast<char32_t>(letter), size);
  const auto reference = GlyphBoxAt(Font::kRegular, IsUpper(letter) ? U'H' : U'x', size);
  if (!box || !reference || box->maxX <= box->minX || box->maxY <= box->minY) return {};

  // Glyph space: the pen's origin on the baseline, y up. The font's box of the ink fixes the
  // layout, so nothing is rendered yet; the ink texture (GlyphTexture) starts `m` texels left
  // of and below the ink.
  const int m = GlyphMargin(size);
  const int inkWidth = box->maxX - box->minX + 2 * m;
  const int left = std::min(0, box->minX - m);
  const int right = std::max(box->advance, box->minX - m + inkWidth);
  const int width = right - left, height = box->maxY - box->minY + 2 * m;
  const int inkX = box->minX - m - left;  // where the ink texture sits in the written one
  auto texture = Texture::Later(
      width, height,
      std::make_unique<WrittenTexels>(text, size, PixelRect{-inkX, 0, width, height}), text);

  const float baseline = static_cast<float>(m - box->minY);
  const float middle = baseline + static_cast<float>(reference->maxY) * 0.5f;
  LetterSprites out;
  out.written = Sprite::Create(texture, {0.5f, middle / static_cast<float>(height)}, pixelsPerUnit);
  out.written->name = text;
  const Rect inkRect{static_cast<float>(inkX), 0, static_cast<float>(inkWidth),
                     static_cast<float>(height)};
  const float largest = LargestLetterInk(Font::kRegular, IsUpper(letter), size);
  const float tileDensity = largest > 0 ? largest / kCatalogueTileInk : pixelsPerUnit;
  out.centred = Sprite::Create(texture, inkRect, {0.5f, 0.5f}, tileDensity);
  out.centred->name = text;
  return out;
}

}  // namespace

float LargestLetterInk(Font font, bool upper, int pixelHeight) {
  // Asked for every letter of a scene: measured once per face, case and size.
  static auto* measured = new std::map<std::tuple<Font, bool, int>, float>;
  const auto key = std::make_tuple(font, upper, pixelHeight);
  if (auto it = measured->find(key); it != measured->end()) return it->second;
  int largest = 0;
  for (char c = 'a'; c <= 'z'; ++c) {
    const char32_t glyph = static_cast<char32_t>(upper ? c - 'a' + 'A' : c);
    if (const auto box = GlyphBoxAt(font, glyph, pixelHeight))
      largest = std::max({largest, box->maxX - box->minX, box->maxY - box->minY});
  }
  return (*measured)[key] = static_cast<float>(largest);
}

LetterSprites MakeLetterSprites(char letter, float pixelsPerUnit) {
  // Kept for the process: a scene built again reuses them.
  static auto* made = new std::map<std::pair<char, float>, LetterSprites>;
  const auto key = std::make_pair(letter, pixelsPerUnit);
  if (auto it = made->find(key); it != made->end()) return it->second;
  LetterSprites s = Make(letter, pixelsPerUnit);
  if (s.written) made->emplace(key, s);
  return s;
}

std::shared_ptr<Sprite> MakePictureSprite(std::string_view picture, float pixelsPerUnit) {
  const int size = std::clamp(
      static_cast<int>(std::lround(kCataloguePictureHeight * pixelsPerUnit)), 1, kPictureTexels);
  // Fewer texels than asked may cover the same height.
  const float density = static_cast<float>(size) / kCataloguePictureHeight;
  auto sprite = GlyphSprite(picture, Font::kEmoji, size, density);
  if (sprite) sprite->name = std::string(picture);
  return sprite;
}

}  // namespace sprout
