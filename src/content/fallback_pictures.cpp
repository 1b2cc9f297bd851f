#include "content/fallback_pictures.h"

#include <string>

#include "content/art.h"
#include "content/image_ops.h"

namespace sprout {

namespace {

struct Stand {
  std::string_view emoji, drawing;
};

// The pictures the game uses as buttons or marks; every other one becomes a counter.
constexpr Stand kStands[] = {
    {"\xF0\x9F\x8F\xA0", "picture_house"},        // house: back to the level cards
    {"\xF0\x9F\x91\x88", "picture_point_left"},   // hand pointing left: previous exercise
    {"\xF0\x9F\x91\x89", "picture_point_right"},  // hand pointing right: next exercise
    {"\xF0\x9F\x8C\xB1", "picture_sprout"},       // seedling: the greeting on the first screen
};

}  // namespace

std::string_view FallbackPictureName(std::string_view text) {
  for (const Stand& s : kStands)
    if (s.emoji == text) return s.drawing;
  return "picture_counter";
}

std::shared_ptr<Texture> FallbackPicture(std::string_view text, int pixelHeight, int margin) {
  if (pixelHeight <= 0) return nullptr;
  auto drawn = ArtTexture(FallbackPictureName(text), pixelHeight, pixelHeight);
  if (!drawn) return nullptr;
  auto ink = InkBounds(*drawn);
  if (!ink) return nullptr;
  auto out = Crop(*drawn, *ink, margin);
  if (out) out->name = std::string(text);
  return out;
}

}  // namespace sprout
