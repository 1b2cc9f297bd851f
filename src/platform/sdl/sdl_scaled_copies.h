// Scaled copies of textures for SDL's software renderer, kept while they are drawn.
//
// The software renderer blends a scaled copy texel by texel in a slow general loop, but
// blends an unscaled one fast; and it clips an unscaled copy without moving a pixel. So a
// sprite drawn smaller or larger than its texture is scaled once into a texture of its drawn
// size (nearest texel, no blending) and that copy is blended while the sprite keeps its size.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace sprout {

class ScaledCopies {
 public:
  // Copies cost at most `budget` pixels together; the least recently drawn go first.
  explicit ScaledCopies(long budget = 0) : budget_(budget) {}
  ~ScaledCopies();
  ScaledCopies(const ScaledCopies&) = delete;
  ScaledCopies& operator=(const ScaledCopies&) = delete;

  // The texels `from` of `source` (device texture `id`) scaled to w × h, made with
  // `renderer` in `format`; null when it cannot be made.
  SDL_Texture* Get(SDL_Renderer* renderer, SDL_Texture* source, int id, const SDL_Rect& from, int w,
                   int h, std::uint32_t format);
  // Drops the copies of device texture `id` (its texels changed, or it is gone).
  void Forget(int id);
  void SetBudget(long pixels) { budget_ = pixels; }

 private:
  struct Copy {
    int id;
    SDL_Rect from;
    int w, h;
    SDL_Texture* texture;
    std::uint64_t used;
  };
  std::vector<Copy> copies_;
  long budget_, pixels_ = 0;
  std::uint64_t clock_ = 0;
};

}  // namespace sprout
