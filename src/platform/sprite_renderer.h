// Draws a sprite as one textured quad through its object's transform, tinted by its colour and
// its material, optionally shown only inside or only outside the sprite masks that affect it.
#pragma once

#include <memory>
#include <string_view>

#include "platform/material.h"
#include "platform/renderer.h"
#include "platform/sprite.h"

namespace sprout {

enum class SpriteMaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };
template <>
struct EnumNames<SpriteMaskInteraction> {
  static constexpr std::string_view names[] = {"None", "VisibleInsideMask", "VisibleOutsideMask"};
};

class MaskedSprite;

class SpriteRenderer : public Renderer {
  SPROUT_COMPONENT(SpriteRenderer)
 public:
  SpriteRenderer();
  SpriteRenderer(const SpriteRenderer& o);  // copies the fields; a masked copy is rebuilt
  ~SpriteRenderer() override;

  void Inspect(Inspector& in) override;
  void Draw(DrawContext& ctx) override;
  // World bounding box of the drawn quad (a point at the object when there is no sprite).
  Rect bounds() const override;
  // Corners of the quad in local units (bottom-left, bottom-right, top-right, top-left of the
  // sprite's texels); a flip mirrors them about the pivot.
  void LocalCorners(Vec2 out[4]) const;

  std::shared_ptr<Sprite> sprite;
  Color color = Color::White();
  std::shared_ptr<Material> material;  // null: untinted, normal alpha blending
  bool flipX = false;
  bool flipY = false;
  SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::None;

 private:
  std::unique_ptr<MaskedSprite> masked_;  // made when first drawn with a mask interaction
};

}  // namespace sprout
