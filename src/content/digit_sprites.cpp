#include "content/digit_sprites.h"

#include <cmath>
#include <string>

#include "content/glyphs.h"

namespace sprout {

namespace {

// Heights of the marks' ink, as parts of a digit's.
constexpr float kLeadingOneScale = 0.82f;
constexpr float kSuperscriptScale = 0.36f;
constexpr float kCarryPlusScale = 0.55f;

// The Western text `text` written in `numerals`, its ink `inkUnits` tall (measured on the one of
// the face that draws it), centred on its ink.
std::shared_ptr<Sprite> Mark(const std::string& text, Font font, float inkUnits,
                             float pixelsPerUnit, Numerals numerals) {
  const Font face = FontForNumerals(text, font, numerals);
  const bool eastern = face == Font::kNumerals || face == Font::kNumeralsBold;
  const char32_t one = eastern ? U'\u0661' : U'1';
  // Size by the ink of "1" so that the marks scale with the digits they sit beside.
  const int size = PixelHeightForInk(face, one, inkUnits * pixelsPerUnit);
  if (size <= 0) return nullptr;
  auto texture = GlyphTexture(WriteNumerals(text, numerals), face, size);
  if (!texture) return nullptr;
  auto sprite = Sprite::Create(std::move(texture), {0.5f, 0.5f}, pixelsPerUnit);
  sprite->name = text;
  return sprite;
}

}  // namespace

std::vector<std::shared_ptr<Sprite>> MakeDigitSprites(float pixelsPerUnit, Numerals numerals) {
  const Numerals n = DrawableNumerals(numerals);
  std::vector<std::shared_ptr<Sprite>> sprites;
  sprites.reserve(kDigitSpriteCount);
  for (char d = '0'; d <= '9'; ++d)
    sprites.push_back(Mark(std::string(1, d), Font::kRegular, kDigitHeight, pixelsPerUnit, n));
  sprites.push_back(Mark("1", Font::kBold, kDigitHeight * kLeadingOneScale, pixelsPerUnit, n));
  // Every mark is centred on its ink: the operand number that writes it chooses its place.
  sprites.push_back(Mark("+1", Font::kBold, kDigitHeight * kSuperscriptScale, pixelsPerUnit, n));
  sprites.push_back(
      Mark("\u22121", Font::kBold, kDigitHeight * kSuperscriptScale, pixelsPerUnit, n));
  sprites.push_back(Mark("+", Font::kBold, kDigitHeight * kCarryPlusScale, pixelsPerUnit, n));
  return sprites;
}

float PixelsPerUnitForScreen(int screenHeight, float orthographicSize, float safety) {
  if (screenHeight <= 0 || orthographicSize <= 0) return 0;
  return static_cast<float>(screenHeight) / (2.0f * orthographicSize) * safety;
}

}  // namespace sprout
