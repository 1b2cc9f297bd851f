#include "platform/sdl/sdl_scaled_copies.h"

#include <algorithm>

namespace sprout {

namespace {
// A copy not drawn for this many frames goes: about two seconds, long enough for a sprite that
// is only sometimes inside a redrawn region to keep its copy.
constexpr std::uint64_t kKeepFrames = 60;

bool Same(const CopyKey& a, const CopyKey& b) {
  return a.id == b.id && a.w == b.w && a.h == b.h && SDL_RectEquals(&a.from, &b.from) &&
         a.tint.r == b.tint.r && a.tint.g == b.tint.g && a.tint.b == b.tint.b &&
         a.tint.a == b.tint.a;
}

long Area(const CopyKey& k) {
  return static_cast<long>(k.w) * k.h;
}
}  // namespace

ScaledCopies::~ScaledCopies() {
  for (Copy& c : copies_) SDL_DestroyTexture(c.texture);
}

template <class Pred>
void ScaledCopies::DropIf(Pred drop) {
  std::erase_if(copies_, [&](const Copy& c) {
    if (!drop(c)) return false;
    pixels_ -= Area(c.key);
    SDL_DestroyTexture(c.texture);
    return true;
  });
}

SDL_Texture* ScaledCopies::Get(SDL_Renderer* renderer, SDL_Texture* source, const CopyKey& key,
                               std::uint32_t format) {
  if (SDL_Texture* made = Find(key)) return made;
  const long pixels = Area(key);
  if (pixels > budget_) return nullptr;
  // The sprite's copies at the sizes and tints it no longer has: one frame's grace, as a
  // texture drawn twice at once (two sprites of one picture) keeps both.
  DropIf([&](const Copy& c) {
    return c.key.id == key.id && SDL_RectEquals(&c.key.from, &key.from) && c.usedFrame + 1 < frame_;
  });
  while (pixels_ + pixels > budget_ && !copies_.empty()) {
    const SDL_Texture* oldest =
        std::min_element(copies_.begin(), copies_.end(), [](const Copy& a, const Copy& b) {
          return a.used < b.used;
        })->texture;
    DropIf([&](const Copy& c) { return c.texture == oldest; });
  }
  SDL_Texture* t = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_TARGET, key.w, key.h);
  if (!t) return nullptr;
  SDL_Texture* target = SDL_GetRenderTarget(renderer);
  SDL_Rect clip;
  SDL_RenderGetClipRect(renderer, &clip);
  const bool clipped = SDL_RenderIsClipEnabled(renderer);
  SDL_BlendMode mode;
  Uint8 r, g, b, a;
  SDL_GetTextureBlendMode(source, &mode);
  SDL_GetTextureColorMod(source, &r, &g, &b);
  SDL_GetTextureAlphaMod(source, &a);
  // Without blending the copy takes each texel times the tint, as the renderer's tinted
  // blending would form it before blending.
  SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(source, key.tint.r, key.tint.g, key.tint.b);
  SDL_SetTextureAlphaMod(source, key.tint.a);
  bool ok = SDL_SetRenderTarget(renderer, t) == 0;
  if (ok) {
    SDL_RenderSetClipRect(renderer, nullptr);
    ok = SDL_RenderCopy(renderer, source, &key.from, nullptr) == 0;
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
  copies_.push_back({key, t, clock_, frame_});
  pixels_ += pixels;
  return t;
}

SDL_Texture* ScaledCopies::Find(const CopyKey& key) {
  ++clock_;
  for (Copy& c : copies_)
    if (Same(c.key, key)) {
      c.used = clock_;
      c.usedFrame = frame_;
      return c.texture;
    }
  return nullptr;
}

void ScaledCopies::NextFrame() {
  ++frame_;
  DropIf([&](const Copy& c) { return c.usedFrame + kKeepFrames < frame_; });
}

void ScaledCopies::Forget(int id) {
  DropIf([&](const Copy& c) { return c.key.id == id; });
}

}  // namespace sprout
