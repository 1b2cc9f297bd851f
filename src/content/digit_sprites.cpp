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

// `text` with its ink `inkUnits` tall; `offset` moves the sprite's centre away from its pivot.
std::shared_ptr<Sprite> Mark(const char* text, Font font, float inkUnits, float pixelsPerUnit,
                             Vec2 offset = {}) {
  // Size by the ink of "1" so that the marks scale with the digits they sit beside.
  const int size = PixelHeightForInk(font, U'1', inkUnits * pixelsPerUnit);
  if (size <= 0) return nullptr;
  auto texture = GlyphTexture(text, font, size);
  if (!texture) return nullptr;
  const float w = static_cast<float>(texture->width()), h = static_cast<float>(texture->height());
  // A pivot outside the rect puts the drawing beside the point it is placed at.
  Vec2 pivot{0.5f - offset.x * pixelsPerUnit / w, 0.5f - offset.y * pixelsPerUnit / h};
  auto sprite = Sprite::Create(std::move(texture), pivot, pixelsPerUnit);
  sprite->name = text;
  return sprite;
}

}  // namespace

std::vector<std::shared_ptr<Sprite>> MakeDigitSprites(float pixelsPerUnit) {
  std::vector<std::shared_ptr<Sprite>> sprites;
  sprites.reserve(kDigitSpriteCount);
  for (char d = '0'; d <= '9'; ++d) {
    const std::string text(1, d);
    sprites.push_back(Mark(text.c_str(), Font::kRegular, kDigitHeight, pixelsPerUnit));
  }
  sprites.push_back(Mark("1", Font::kBold, kDigitHeight * kLeadingOneScale, pixelsPerUnit));
  // Every mark is centred on its ink: the operand number that writes it chooses its place.
  sprites.push_back(Mark("+1", Font::kBold, kDigitHeight * kSuperscriptScale, pixelsPerUnit));
  sprites.push_back(Mark("\u22121", Font::kBold, kDigitHeight * kSuperscriptScale, pixelsPerUnit));
  sprites.push_back(Mark("+", Font::kBold, kDigitHeight * kCarryPlusScale, pixelsPerUnit));
  return sprites;
}

float PixelsPerUnitForScreen(int screenHeight, float orthographicSize, float safety) {
  if (screenHeight <= 0 || orthographicSize <= 0) return 0;
  return static_cast<float>(screenHeight) / (2.0f * orthographicSize) * safety;
}

}  // namespace sprout
