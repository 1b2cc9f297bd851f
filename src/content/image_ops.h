// Small texel operations used while making content: finding the ink, cropping, resizing.
#pragma once

#include <memory>
#include <optional>

#include "platform/texture.h"

namespace sprout {

// A rectangle of texels; rows counted from the top, as the texels lie in memory.
struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
};

// The smallest rectangle holding every texel with alpha above `alpha`; nothing when none does.
std::optional<PixelRect> InkBounds(const Texture& texture, float alpha = 0.0f);
// A copy of `rect` grown by `margin` on every side; texels outside the source are clear.
std::shared_ptr<Texture> Crop(const Texture& texture, PixelRect rect, int margin);
// The texture resampled to `width` × `height` by averaging the area each texel covers, with
// alpha-weighted colour so that transparent texels do not darken the edges.
std::shared_ptr<Texture> ResizeArea(const Texture& texture, int width, int height);

}  // namespace sprout
