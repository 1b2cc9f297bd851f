#include "platform/sprite_renderer.h"

#include <cmath>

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

namespace {
// An unrotated quad (corners in the order LocalCorners gives them) is cut to the screen, its
// texture coordinates cut with it, and placed on whole pixels as a rectangle copy places it
// (the corner with the smaller coordinate cut down, the size cut down): a backdrop larger than
// the screen fills only the screen, and a sprite that moves by less than a pixel draws the
// same draw again, which the frame's comparison then skips.
void FitToPixels(Vertex (&v)[4], float width, float height) {
  const bool unrotated = v[0].position.y == v[1].position.y && v[2].position.y == v[3].position.y &&
                         v[0].position.x == v[3].position.x && v[1].position.x == v[2].position.x;
  if (!unrotated) return;
  // One axis at a time: corners 0 and 3 share x and u, 1 and 2 the others; 0 and 1 share y
  // and v, 2 and 3 the others.
  auto fit = [](float& a, float& b, float& ua, float& ub, float limit) {
    float& lo = a <= b ? a : b;
    float& hi = a <= b ? b : a;
    float& ulo = a <= b ? ua : ub;
    float& uhi = a <= b ? ub : ua;
    if (hi - lo <= 0 || hi <= 0 || lo >= limit) return;  // nothing to show: culled later
    const float du = (uhi - ulo) / (hi - lo);
    if (lo < 0) {
      ulo += -lo * du;
      lo = 0;
    }
    if (hi > limit) {
      uhi -= (hi - limit) * du;
      hi = limit;
    }
    // A hair more, so that rounding in the transforms does not flip a size or an edge
    // between frames.
    constexpr float kHair = 1.0f / 256;
    const float size = std::trunc(hi - lo + kHair);
    lo = std::trunc(lo + kHair);
    hi = lo + size;
  };
  fit(v[0].position.x, v[1].position.x, v[0].uv.x, v[1].uv.x, width);
  v[3].position.x = v[0].position.x, v[3].uv.x = v[0].uv.x;
  v[2].position.x = v[1].position.x, v[2].uv.x = v[1].uv.x;
  fit(v[0].position.y, v[3].position.y, v[0].uv.y, v[3].uv.y, height);
  v[1].position.y = v[0].position.y, v[1].uv.y = v[0].uv.y;
  v[2].position.y = v[3].position.y, v[2].uv.y = v[3].uv.y;
}
}  // namespace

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
  FitToPixels(v, static_cast<float>(ctx.device.width()), static_cast<float>(ctx.device.height()));
  // Split along the corner 1 to corner 3 diagonal: SDL's software renderer recognises such a
  // pair of triangles as a rectangle and copies an unrotated sprite instead of filling it
  // texel by texel.
  static constexpr int kIndices[6] = {0, 1, 3, 1, 2, 3};
  ctx.device.SetBlendMode(blend);
  ctx.Draw(texture, v, 4, kIndices, 6);
}

}  // namespace sprout
