/*
 * Caches scaled copies of texture regions, so that a repeated draw at one size scales its texels
 * once. Get returns a stored copy or renders a new one, dropping the least recently used copies to
 * stay within the pixel budget. The cache owns the copies, so a returned texture may be gone after
 * the next Get or Forget. Forget has to follow any change to a source's pixels, or old ones would
 * still be shown.
 */
#include "platform/sdl/sdl_scaled_copies.h"

#include <algorithm>

namespace sprout {

ScaledCopies::~ScaledCopies() {
  for (Copy& c : copies_) SDL_DestroyTexture(c.texture);
}

SDL_Texture* ScaledCopies::Get(SDL_Renderer* renderer, SDL_Texture* source, int id,
                               const SDL_Rect& from, int w, int h, std::uint32_t format) {
  ++clock_;
  for (Copy& c : copies_)
    if (c.id == id && c.w == w && c.h == h && SDL_RectEquals(&c.from, &from)) {
      c.used = clock_;
      return c.texture;
    }
  const long pixels = static_cast<long>(w) * h;
  // Refused before the loop below, which would otherwise empty the cache for a copy that cannot
  // fit.
  if (pixels > budget_) return nullptr;
  // With a budget of 3000 and 2500 pixels held, a new copy of 1000 drops old ones until at most
  // 2000 remain.
  while (pixels_ + pixels > budget_ && !copies_.empty()) {
    auto oldest = std::min_element(copies_.begin(), copies_.end(),
                                   [](const Copy& a, const Copy& b) { return a.used < b.used; });
    pixels_ -= static_cast<long>(oldest->w) * oldest->h;
    SDL_DestroyTexture(oldest->texture);
    copies_.erase(oldest);
  }
  SDL_Texture* t = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_TARGET, w, h);
  if (!t) return nullptr;
  // This can run in the middle of a frame, so the target, the clip and the source's settings are
  // saved here and put back even when the copy fails.
  SDL_Texture* target = SDL_GetRenderTarget(renderer);
  SDL_Rect clip;
  SDL_RenderGetClipRect(renderer, &clip);
  const bool clipped = SDL_RenderIsClipEnabled(renderer);
  SDL_BlendMode mode;
  Uint8 r, g, b, a;
  SDL_GetTextureBlendMode(source, &mode);
  SDL_GetTextureColorMod(source, &r, &g, &b);
  SDL_GetTextureAlphaMod(source, &a);
  // The copy takes the plain texels, alpha included. Tint and blending belong to the later draw
  // and would otherwise count twice.
  SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(source, 255, 255, 255);
  SDL_SetTextureAlphaMod(source, 255);
  bool ok = SDL_SetRenderTarget(renderer, t) == 0;
  if (ok) {
    SDL_RenderSetClipRect(renderer, nullptr);
    ok = SDL_RenderCopy(renderer, source, &from, nullptr) == 0;
  }
  SDL_SetRenderTarget(renderer, target);
  SDL_RenderSetClipRect(renderer, clipped ? &clip : nullptr);
  SDL_SetTextureBlendMode(source, mode);
  SDL_SetTextureColorMod(source, r, g, b);
  SDL_SetTextureAlphaMod(source, a);
  if (!ok) {
    SDL_DestroyTexture(t);
    return nullptr;
  }
  copies_.push_back({id, from, w, h, t, clock_});
  pixels_ += pixels;
  return t;
}

void ScaledCopies::Forget(int id) {
  std::erase_if(copies_, [&](const Copy& c) {
    if (c.id != id) return false;
    pixels_ -= static_cast<long>(c.w) * c.h;
    SDL_DestroyTexture(c.texture);
    return true;
  });
}

}  // namespace sprout
