#include "content/digit_sprites.h"

#include <cmath>
#include <string>

#include "content/glyphs.h"

namespace sprout {

namespace {

// Heights of the marks' ink, as parts of a digit's.
constexpr float kLeadingOneScale = 0.82f;
constexpr float kSuperscriptScale = 0.36f;
constexpr float kCarryPlusScale = 0.40f;

// The Western text `text` written in `numerals`, its ink `inkUnits` tall (measured on the
// numerals' one). Eastern digits differ in height (a zero is a small dot): `onLine` keeps each
// where it stands on the line, a 1 being the line's full height, instead of centring its ink.
std::shared_ptr<Sprite> Mark(const std::string& text, Font font, float inkUnits,
                             float pixelsPerUnit, Numerals numerals, bool onLine = false) {
  const std::string written = WriteNumerals(text, numerals);
  const Font face = FontForNumerals(text, font, numerals);
  const char32_t one = numerals == Numerals::kEastern ? U'\u0661' : U'1';
  // Size by the ink of "1" so that the marks scale with the digits they sit beside.
  const int size = PixelHeightForInk(face, one, inkUnits * pixelsPerUnit);
  if (size <= 0) return nullptr;
  auto texture = GlyphTexture(written, face, size);
  if (!texture) return nullptr;
  // How far the ink's middle stands above the middle of a 1, in texels.
  float lift = 0;
  if (onLine && numerals == Numerals::kEastern && text.size() == 1) {
    const auto box = GlyphBoxAt(face, static_cast<char32_t>(0x660 + (text[0] - '0')), size);
    const auto line = GlyphBoxAt(face, one, size);
    if (box && line) lift = static_cast<float>(box->minY + box->maxY - line->minY - line->maxY) / 2;
  }
  const float h = static_cast<float>(texture->height());
  // A pivot off the middle puts the ink that much above or below the point it is placed at.
  auto sprite = Sprite::Create(std::move(texture), {0.5f, 0.5f - lift / h}, pixelsPerUnit);
  sprite->name = text;
  return sprite;
}

}  // namespace

std::vector<std::shared_ptr<Sprite>> MakeDigitSprites(float pixelsPerUnit, Numerals numerals) {
  const Numerals n = DrawableNumerals(numerals);
  std::vector<std::shared_ptr<Sprite>> sprites;
  sprites.reserve(kDigitSpriteCount);
  for (char d = '0'; d <= '9'; ++d)
    sprites.push_back(Mark(std::string(1, d), Font::kRegular, kDigitHeight, pixelsPerUnit, n,
                           /*onLine=*/true));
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
