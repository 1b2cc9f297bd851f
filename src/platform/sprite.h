// A sprite: a rectangle of a texture, with a pivot and a scale in pixels per world unit.
#pragma once

#include <memory>

#include "platform/asset.h"
#include "platform/math.h"
#include "platform/texture.h"

namespace sprout {

class Sprite : public Asset {
 public:
  Sprite() = default;

  // `rect` in texture pixels (origin bottom-left); `pivot` normalised within the rect.
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Rect rect,
                                        Vec2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100);
  // The whole texture.
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Vec2 pivot = {0.5f, 0.5f},
                                        float pixelsPerUnit = 100);

  // The drawn quad in local units, the pivot at the origin.
  Rect bounds() const;
  // The rect in normalised texture coordinates, (0, 0) at the bottom-left.
  Rect uvRect() const;

  std::shared_ptr<Texture> texture;
  Rect rect;                  // pixels in the texture, origin bottom-left
  Vec2 pivot;                 // pixels from the rect's bottom-left corner
  float pixelsPerUnit = 100;  // texture pixels per world unit
};

}  // namespace sprout
