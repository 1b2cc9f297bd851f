/*
 * Turns finger positions into a texture that the sprite mask reads. Init must run first: it builds
 * the texture from the masked letter's sprite, and until then Drawbrush and Clear return without
 * doing anything. A stroke passes from Drawbrush through PixelPosition, which picks the texel, to
 * DrawBrush, which stamps the disc. DrawBrush and ClearTexture only write texels, so their callers
 * end with Apply.
 */
#include "tracing/letter_tracer_draw_mask.h"

#include "board/utils.h"
#include "platform/sprite_mask.h"
#include "platform/sprite_renderer.h"

namespace sprout {

void LetterTracerDrawMask::Init() {
  sm = GetComponent<SpriteMask>();
  // Without a sprite to measure, no texture is made, and the texture checks in the other methods
  // then turn their work off.
  if (!maskedSprite || !maskedSprite->sprite) return;
  const Sprite& letter = *maskedSprite->sprite;
  const int w = static_cast<int>(letter.rect.width), h = static_cast<int>(letter.rect.height);
  if (w < 1 || h < 1) return;
  texture = Texture::Create(w, h, Color::Clear(), "LetterMask");
  // Kept for the life of the mask so that ClearTexture can write all texels in one call.
  clearColors.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h),
                     Color{0, 0, 0, static_cast<float>(kClearAlpha) / 255.0f});
  s = Sprite::Create(texture, Utils::GetPivot(letter), letter.pixelsPerUnit);
  ClearTexture(*texture);
  texture->Apply();
  if (sm) sm->sprite = s;
  Drawbrush(transform().position().xy());
}

void LetterTracerDrawMask::Drawbrush(Vec2 mouseWorldPosition, bool) {
  if (!texture) return;
  auto [x, y] = PixelPosition(mouseWorldPosition, nullptr, {});
  DrawBrush(x, y, Color::White(), *texture, brushSize);
  texture->Apply();
}

std::pair<int, int> LetterTracerDrawMask::PixelPosition(Vec2 worldPosition, const Transform*,
                                                        Vec2) const {
  if (!maskedSprite || !texture) return {0, 0};
  const Rect b = maskedSprite->bounds();
  // Empty bounds would divide by zero below.
  if (b.width <= 0 || b.height <= 0) return {0, 0};
  // With bounds from x = -2, 4 wide, and a texture 200 wide, world x = 1 gives 3 / 4 * 200 = texel
  // 150. The far edge gives 200, one past the last texel, which DrawBrush skips.
  return {
      static_cast<int>((worldPosition.x - b.x) / b.width * static_cast<float>(texture->width())),
      static_cast<int>((worldPosition.y - b.y) / b.height * static_cast<float>(texture->height()))};
}

bool LetterTracerDrawMask::DrawBrush(int x, int y, Color c, Texture& t, int r) {
  for (int dy = -r; dy <= r; ++dy)
    for (int dx = -r; dx <= r; ++dx) {
      // Keeps the square loop to a disc: for r = 20 the offset (12, 16) gives 400 and is painted,
      // while (15, 15) gives 450 and is not.
      if (dx * dx + dy * dy > r * r) continue;
      const int px = x + dx, py = y + dy;
      if (px < 0 || py < 0 || px >= t.width() || py >= t.height()) continue;
      t.SetPixel(px, py, c);
    }
  return true;
}

void LetterTracerDrawMask::Clear() {
  if (!texture) return;
  ClearTexture(*texture);
  texture->Apply();
}

void LetterTracerDrawMask::ClearTexture(Texture& t) {
  // The stored colours fit only a texture with the same number of texels; one of another size is
  // filled instead.
  if (clearColors.size() ==
      static_cast<std::size_t>(t.width()) * static_cast<std::size_t>(t.height()))
    t.SetPixels(clearColors);
  else
    t.Fill(Color{0, 0, 0, static_cast<float>(kClearAlpha) / 255.0f});
}

void LetterTracerDrawMask::Inspect(Inspector& in) {
  Field(in, "maskedSprite", maskedSprite);
  Field(in, "sm", sm);
  Field(in, "s", s);
  Field(in, "texture", texture);
  Field(in, "brushSize", brushSize);
}

}  // namespace sprout
