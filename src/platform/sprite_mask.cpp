/*
 * Finds the masks that shape a sprite renderer and composes the sprite it should draw. Enabled
 * masks sit in one registry for the whole process; Resolve snapshots those that affect the
 * renderer into scratch_ and compares them with masks_, the set behind the cached copy. Only what
 * differs is redone, coverage before composite, because BuildComposite reads the coverage_ that
 * BuildCoverage fills. Masks are tested at the sprite's texel centres, so the copy has the
 * sprite's own size in pixels.
 */
#include "platform/sprite_mask.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/game_object.h"
#include "platform/sprite_renderer.h"

namespace sprout {

namespace {
// Holds plain pointers that own nothing, so a mask has to be taken out before it goes away.
std::vector<SpriteMask*>& Registry() {
  static std::vector<SpriteMask*> all;
  return all;
}

// The search starts at the object itself and passes over disabled groups; null stands for no
// group, so two ungrouped objects compare equal in Affects.
const SortingGroup* NearestGroup(const GameObject& o) {
  for (const GameObject* p = &o; p; p = p->parent())
    if (auto* g = p->GetComponent<SortingGroup>(); g && g->enabled()) return g;
  return nullptr;
}

int Pixels(float size) {
  return std::max(0, static_cast<int>(std::lround(size)));
}
}  // namespace

void SpriteMask::Inspect(Inspector& in) {
  Field(in, "sprite", sprite);
  Field(in, "alphaCutoff", alphaCutoff);
  Field(in, "sortingLayer", sortingLayer);
  Field(in, "backSortingOrder", backSortingOrder);
  Field(in, "frontSortingOrder", frontSortingOrder);
}

const std::vector<SpriteMask*>& SpriteMask::All() {
  return Registry();
}
void SpriteMask::OnEnable() {
  Registry().push_back(this);
}
void SpriteMask::OnDisable() {
  std::erase(Registry(), this);
}
void SpriteMask::OnDestroy() {
  std::erase(Registry(), this);
}

bool SpriteMask::Affects(const SpriteRenderer& r) const {
  if (r.maskInteraction == SpriteMaskInteraction::None || !sprite || !sprite->texture) return false;
  // The registry is shared between engines, so masks of another engine are turned away here.
  if (!isActiveAndEnabled() || &r.engine() != &engine()) return false;
  if (NearestGroup(gameObject()) != NearestGroup(r.gameObject())) return false;
  // The lower bound is exclusive: with back 0 and front 5, orders 1 to 5 are masked and 0 is not.
  return r.sortingLayer == sortingLayer && r.sortingOrder > backSortingOrder &&
         r.sortingOrder <= frontSortingOrder;
}

bool SpriteMask::ContainsLocal(Vec2 local) const {
  if (!sprite || !sprite->texture) return false;
  const Sprite& s = *sprite;
  // Local units to pixels inside the sprite's rect.
  float px = local.x * s.pixelsPerUnit + s.pivot.x, py = local.y * s.pixelsPerUnit + s.pivot.y;
  if (px < 0 || py < 0 || px >= s.rect.width || py >= s.rect.height) return false;
  const Texture& t = *s.texture;
  float u = (s.rect.x + px) / static_cast<float>(t.width());
  float v = (s.rect.y + py) / static_cast<float>(t.height());
  return t.GetPixelBilinear(u, v).a >= alphaCutoff;
}

bool SpriteMask::Contains(Vec2 world) const {
  Vec3 local = transform().InverseTransformPoint(Vec3(world, transform().position().z));
  return ContainsLocal(local.xy());
}

const Sprite* MaskedSprite::Resolve(const SpriteRenderer& r) {
  const Sprite* src = r.sprite.get();
  if (!src || !src->texture) return nullptr;
  bool inside = r.maskInteraction == SpriteMaskInteraction::VisibleInsideMask;

  const Mat4& toWorld = r.transform().LocalToWorld();
  scratch_.clear();
  for (const SpriteMask* m : SpriteMask::All()) {
    if (!m->Affects(r)) continue;
    const Sprite& ms = *m->sprite;
    MaskState st;
    st.mask = m;
    st.sprite = {ms.texture->id(), ms.texture->version(), ms.rect, ms.pivot, ms.pixelsPerUnit};
    st.cutoff = m->alphaCutoff;
    // Renderer to world, then world to mask: only the relative placement enters the comparison.
    Mat4 rel = m->transform().WorldToLocal() * toWorld;
    const float a[6] = {rel.m[0], rel.m[1], rel.m[4], rel.m[5], rel.m[12], rel.m[13]};
    std::copy(a, a + 6, st.affine);
    scratch_.push_back(st);
  }
  if (scratch_.empty()) return inside ? nullptr : src;

  SourceState s{
      {src->texture->id(), src->texture->version(), src->rect, src->pivot, src->pixelsPerUnit},
      r.flipX,
      r.flipY,
      inside};
  int w = Pixels(src->rect.width), h = Pixels(src->rect.height);
  // The texture's id and version are left out: new texels in the source alter the composite but
  // not which texels a mask covers.
  bool geometryChanged = !valid_ || s.sprite.rect != source_.sprite.rect ||
                         s.sprite.pivot != source_.sprite.pivot ||
                         s.sprite.pixelsPerUnit != source_.sprite.pixelsPerUnit ||
                         s.flipX != source_.flipX || s.flipY != source_.flipY;
  bool coverageStale = geometryChanged || scratch_ != masks_;
  if (coverageStale) {
    // BuildCoverage reads masks_, so the new set must be in place first; swapping also keeps both
    // buffers for reuse.
    masks_.swap(scratch_);
    BuildCoverage(r, w, h);
  }
  if (coverageStale || s != source_) {
    source_ = s;
    valid_ = true;
    BuildComposite(*src, w, h, inside);
  }
  // Still owned by composite_; a later call may redraw or replace it.
  return composite_.get();
}

void MaskedSprite::BuildCoverage(const SpriteRenderer& r, int w, int h) {
  const Sprite& src = *r.sprite;
  coverage_.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0);
  float sx = r.flipX ? -1.0f : 1.0f, sy = r.flipY ? -1.0f : 1.0f;
  for (int y = 0; y < h; ++y) {
    // Texel centre in the renderer's local units.
    float ly = sy * (static_cast<float>(y) + 0.5f - src.pivot.y) / src.pixelsPerUnit;
    for (int x = 0; x < w; ++x) {
      // With pivot x 16 and 100 pixels per unit, texel 0 lies at (0.5 - 16) / 100 = -0.155, or
      // 0.155 when flipped.
      float lx = sx * (static_cast<float>(x) + 0.5f - src.pivot.x) / src.pixelsPerUnit;
      std::uint8_t& covered = coverage_[static_cast<std::size_t>(y * w + x)];
      for (const MaskState& m : masks_) {
        const float* a = m.affine;
        Vec2 p{a[0] * lx + a[2] * ly + a[4], a[1] * lx + a[3] * ly + a[5]};
        if (m.mask->ContainsLocal(p)) {
          covered = 1;
          break;
        }
      }
    }
  }
}

void MaskedSprite::BuildComposite(const Sprite& src, int w, int h, bool inside) {
  if (!composite_ || !composite_->texture || composite_->texture->width() != w ||
      composite_->texture->height() != h) {
    composite_ = Sprite::Create(Texture::Create(w, h, Color::Clear(), src.name + " (masked)"));
  }
  // Create put the pivot at the centre; the source's is already in pixels and is copied as it is.
  composite_->pivot = src.pivot;
  composite_->pixelsPerUnit = src.pixelsPerUnit;
  const Texture& from = *src.texture;
  Texture& to = *composite_->texture;
  int x0 = static_cast<int>(std::lround(src.rect.x)),
      y0 = static_cast<int>(std::lround(src.rect.y));
  for (int y = 0; y < h; ++y) {
    // Memory rows run top first in both textures.
    int fromRow = from.height() - 1 - std::clamp(y0 + y, 0, from.height() - 1);
    // The clamps repeat edge texels where the rect reaches past the texture.
    const std::uint8_t* in = from.rgba() + static_cast<std::size_t>(fromRow) *
                                               static_cast<std::size_t>(from.width()) * 4;
    std::uint8_t* out =
        to.rgba() + static_cast<std::size_t>(h - 1 - y) * static_cast<std::size_t>(w) * 4;
    for (int x = 0; x < w; ++x) {
      const std::uint8_t* texel =
          in + static_cast<std::size_t>(std::clamp(x0 + x, 0, from.width() - 1)) * 4;
      std::memcpy(out + static_cast<std::size_t>(x) * 4, texel, 4);
      bool covered = coverage_[static_cast<std::size_t>(y * w + x)] != 0;
      // Inside keeps the covered texels and outside keeps the uncovered; the others lose only
      // their alpha.
      if (covered != inside) out[static_cast<std::size_t>(x) * 4 + 3] = 0;
    }
  }
  to.Apply();
}

}  // namespace sprout
