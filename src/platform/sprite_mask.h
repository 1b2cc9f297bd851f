// Sprite masks: a sprite's shape (its texels with alpha at least the cut-off) that lets masked
// sprite renderers show only inside it, or only outside it.
//
// A mask affects a sprite renderer when the renderer's maskInteraction is not None, both sit in
// the same sorting group (the nearest enabled one above them, or none), the renderer is on the
// mask's sortingLayer, and backSortingOrder < renderer.sortingOrder <= frontSortingOrder. Inside
// means inside any affecting mask; a renderer shown inside with no mask affecting it shows nothing.
//
// The software renderer has no blend modes to do this on the device, so the masked texels are
// composed on the CPU into a copy of the sprite; every device then draws the same pixels.
#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "platform/component.h"
#include "platform/renderer.h"
#include "platform/sprite.h"

namespace sprout {

class SpriteRenderer;

class SpriteMask : public Component {
  SPROUT_COMPONENT(SpriteMask)
 public:
  void Inspect(Inspector& in) override;

  // True when this mask shapes what `r` shows (the rule above).
  bool Affects(const SpriteRenderer& r) const;
  // True when the world point lies on a texel of the shape.
  bool Contains(Vec2 world) const;
  // True when a point in the mask's local units lies on a texel of the shape.
  bool ContainsLocal(Vec2 local) const;

  // Every enabled mask on an active object, in enable order.
  static const std::vector<SpriteMask*>& All();

  std::shared_ptr<Sprite> sprite;
  float alphaCutoff = 0.5f;  // texels with at least this alpha belong to the shape
  int sortingLayer = SortingLayer::Default;
  int backSortingOrder = std::numeric_limits<int>::min();
  int frontSortingOrder = std::numeric_limits<int>::max();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
};

// The cached masked copy of one sprite renderer's sprite. Which texels are covered is redone
// when a mask, its sprite or cut-off, the renderer's sprite geometry or flips, or the placement
// of the renderer relative to a mask changes; the copy's texels are redone when the coverage or
// the sprite's texels (its texture version) change.
class MaskedSprite {
 public:
  // The sprite to draw for `r`: its own, the masked copy, or null when nothing shows.
  const Sprite* Resolve(const SpriteRenderer& r);

 private:
  struct SpriteState {
    std::uint32_t textureId = 0;
    std::uint64_t version = 0;
    Rect rect;
    Vec2 pivot;
    float pixelsPerUnit = 0;
    bool operator==(const SpriteState&) const = default;
  };
  struct MaskState {
    const SpriteMask* mask = nullptr;
    SpriteState sprite;
    float cutoff = 0;
    float affine[6] = {};  // renderer local units to mask local units (x, y only)
    bool operator==(const MaskState&) const = default;
  };
  struct SourceState {
    SpriteState sprite;
    bool flipX = false, flipY = false, inside = true;
    bool operator==(const SourceState&) const = default;
  };
  void BuildCoverage(const SpriteRenderer& r, int w, int h);
  void BuildComposite(const Sprite& src, int w, int h, bool inside);

  std::vector<MaskState> masks_, scratch_;
  SourceState source_;
  bool valid_ = false;
  std::vector<std::uint8_t> coverage_;  // 1 where a mask covers the texel, bottom row first
  std::shared_ptr<Sprite> composite_;
};

}  // namespace sprout
