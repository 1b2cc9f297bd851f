#include "platform/sprite_renderer.h"

#include <algorithm>

#include "platform/game_object.h"
#include "platform/render_device.h"
#include "platform/sprite_mask.h"
#include "platform/texture_cache.h"

namespace sprout {

SpriteRenderer::SpriteRenderer() = default;
SpriteRenderer::SpriteRenderer(const SpriteRenderer& o)
    : Renderer(o),
      sprite(o.sprite),
      color(o.color),
      material(o.material),
      flipX(o.flipX),
      flipY(o.flipY),
      maskInteraction(o.maskInteraction) {}
SpriteRenderer::~SpriteRenderer() = default;

void SpriteRenderer::Inspect(Inspector& in) {
  Field(in, "sprite", sprite);
  Field(in, "color", color);
  Field(in, "material", material);
  InspectRenderer(in);
  Field(in, "maskInteraction", maskInteraction);
  Field(in, "flipX", flipX);
  Field(in, "flipY", flipY);
}

void SpriteRenderer::LocalCorners(Vec2 out[4]) const {
  Rect b = sprite ? sprite->bounds() : Rect{};
  float x0 = b.x, x1 = b.x + b.width, y0 = b.y, y1 = b.y + b.height;
  if (flipX) x0 = -x0, x1 = -x1;
  if (flipY) y0 = -y0, y1 = -y1;
  out[0] = {x0, y0};
  out[1] = {x1, y0};
  out[2] = {x1, y1};
  out[3] = {x0, y1};
}

Rect SpriteRenderer::bounds() const {
  Vec2 corners[4];
  LocalCorners(corners);
  const Mat4& m = transform().LocalToWorld();
  Vec3 first = m.MultiplyPoint(Vec3(corners[0]));
  float minX = first.x, maxX = first.x, minY = first.y, maxY = first.y;
  for (int i = 1; i < 4; ++i) {
    Vec3 w = m.MultiplyPoint(Vec3(corners[i]));
    minX = std::min(minX, w.x);
    maxX = std::max(maxX, w.x);
    minY = std::min(minY, w.y);
    maxY = std::max(maxY, w.y);
  }
  return {minX, minY, maxX - minX, maxY - minY};
}

void SpriteRenderer::Draw(DrawContext& ctx) {
  const Sprite* shown = sprite.get();
  if (maskInteraction != SpriteMaskInteraction::None) {
    if (!masked_) masked_ = std::make_unique<MaskedSprite>();
    shown = masked_->Resolve(*this);
  }
  if (!shown || !shown->texture) return;
  int texture = TextureCache::Acquire(ctx.device, *shown->texture);
  if (texture == 0) return;

  // The masked copy has the sprite's size and pivot, so the corners are the same.
  Vec2 corners[4];
  LocalCorners(corners);
  // Device texture coordinates start at the top-left; ours at the bottom-left.
  Rect uv = shown->uvRect();
  float u0 = uv.x, u1 = uv.x + uv.width, vBottom = 1 - uv.y, vTop = 1 - (uv.y + uv.height);
  const Vec2 uvs[4] = {{u0, vBottom}, {u1, vBottom}, {u1, vTop}, {u0, vTop}};

  Color tint = color;
  BlendMode blend = BlendMode::Alpha;
  if (material) {
    tint = tint * material->color;
    blend = material->blend;
  }
  const Mat4& m = transform().LocalToWorld();
  Vertex v[4];
  for (int i = 0; i < 4; ++i)
    v[i] = {ctx.ToScreen(m.MultiplyPoint(Vec3(corners[i]))), uvs[i], tint};
  // Split along the corner 1 to corner 3 diagonal: SDL's software renderer recognises such a
  // pair of triangles as a rectangle and copies an unrotated sprite instead of filling it
  // texel by texel.
  static constexpr int kIndices[6] = {0, 1, 3, 1, 2, 3};
  ctx.device.SetBlendMode(blend);
  ctx.Draw(texture, v, 4, kIndices, 6);
}

}  // namespace sprout
