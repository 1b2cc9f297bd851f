// The paintable mask over a letter: a texture the size of the letter's sprite, cleared to alpha
// 50 of 255 (outside a mask whose cut-off lies above that) and painted with opaque discs where
// the finger went (inside). The letter's fill shows inside it, the dashed guide outside.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "platform/component.h"
#include "platform/sprite.h"
#include "platform/texture.h"

namespace sprout {

class SpriteMask;
class SpriteRenderer;

class LetterTracerDrawMask : public Component {
  SPROUT_COMPONENT(LetterTracerDrawMask)
 public:
  // The alpha of a cleared texel, of 255.
  static constexpr int kClearAlpha = 50;

  // A fresh cleared mask with the size, pivot and scale of maskedSprite's sprite, handed to the
  // sprite mask on this object; then one disc at this object's own position.
  void Init();
  // One opaque disc at a world point, then the upload. `clear` is not used.
  void Drawbrush(Vec2 mouseWorldPosition, bool clear = false);
  // The texel under a world point, through maskedSprite's world bounds (truncated towards zero;
  // may lie outside the texture). Only `worldPosition` is used.
  std::pair<int, int> PixelPosition(Vec2 worldPosition, const Transform* spriteTransform,
                                    Vec2 pivot) const;
  // Sets every texel within `brSize` of (x, y) to `c`; texels outside the texture are skipped.
  bool DrawBrush(int mouse_pixel_x, int mouse_pixel_y, Color c, Texture& t, int brSize);
  // Every texel back to the cleared colour, then the upload.
  void Clear();
  // Every texel of `t` to the cleared colour, without an upload.
  void ClearTexture(Texture& t);
  void Inspect(Inspector& in) override;

  Ref<SpriteRenderer> maskedSprite;
  Ref<SpriteMask> sm;
  std::shared_ptr<Sprite> s;
  std::shared_ptr<Texture> texture;
  std::vector<Color> clearColors;
  int brushSize = 20;
};

}  // namespace sprout
