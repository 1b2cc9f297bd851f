/*
 * Makes sprites and converts their rectangle from the texture pixels it is stored in to local
 * units for drawing and to 0..1 coordinates for sampling.
 */
#include "platform/sprite.h"

namespace sprout {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Rect rect, Vec2 pivot,
                                       float pixelsPerUnit) {
  auto s = std::make_shared<Sprite>();
  if (texture) s->name = texture->name;
  s->texture = std::move(texture);
  s->rect = rect;
  // The pivot arrives as a fraction and is kept in pixels: (0.5, 0.5) of a 64 x 32 rect becomes
  // (32, 16).
  s->pivot = {pivot.x * rect.width, pivot.y * rect.height};
  s->pixelsPerUnit = pixelsPerUnit;
  return s;
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Vec2 pivot,
                                       float pixelsPerUnit) {
  Rect whole{};
  if (texture)
    whole = {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
  return Create(std::move(texture), whole, pivot, pixelsPerUnit);
}

Rect Sprite::bounds() const {
  return {-pivot.x / pixelsPerUnit, -pivot.y / pixelsPerUnit, rect.width / pixelsPerUnit,
          rect.height / pixelsPerUnit};
}

Rect Sprite::uvRect() const {
  // Guards the divisions below; an empty rect comes back instead.
  if (!texture || texture->width() == 0 || texture->height() == 0) return {};
  float w = static_cast<float>(texture->width()), h = static_cast<float>(texture->height());
  return {rect.x / w, rect.y / h, rect.width / w, rect.height / h};
}

}  // namespace sprout
