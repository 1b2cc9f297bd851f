// Drawn copies of textures for SDL's software renderer, kept while they are drawn.
//
// The software renderer blends a scaled copy texel by texel in a slow general loop, and so it
// does any copy that is tinted (colour or alpha modulated) or that has another channel order
// than what it is drawn on; an unscaled, untinted copy of the same channel order it blends in
// its fast loop, and it clips one without moving a pixel. So a sprite drawn at another size
// than its texture, or tinted, is copied once at its drawn size with its tint applied (nearest
// texel, the same products the slow loop forms) in the channel order of the drawing surface,
// and that copy is blended while the sprite keeps its size and tint.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace sprout {

// What a copy holds: the texels `from` of device texture `id`, scaled to w × h, tinted.
struct CopyKey {
  int id = 0;
  SDL_Rect from{};
  int w = 0, h = 0;
  SDL_Color tint{255, 255, 255, 255};
};

class ScaledCopies {
 public:
  // Copies cost at most `budget` pixels together; the least recently drawn go first.
  explicit ScaledCopies(long budget = 0) : budget_(budget) {}
  ~ScaledCopies();
  ScaledCopies(const ScaledCopies&) = delete;
  ScaledCopies& operator=(const ScaledCopies&) = delete;

  // The copy `key` of `source`, made with `renderer` in `format`; null when it cannot be made.
  SDL_Texture* Get(SDL_Renderer* renderer, SDL_Texture* source, const CopyKey& key,
                   std::uint32_t format);
  // The copy `key` when it is made already (it then counts as drawn), else null.
  SDL_Texture* Find(const CopyKey& key);
  // Drops the copies of device texture `id` (its texels changed, or it is gone).
  void Forget(int id);
  // A new frame: copies not drawn for a while go (a sprite that grows, fades or changes
  // colour leaves one behind each frame).
  void NextFrame();
  void SetBudget(long pixels) { budget_ = pixels; }
  long pixels() const { return pixels_; }  // the pixels the copies hold together

 private:
  struct Copy {
    CopyKey key;
    SDL_Texture* texture;
    std::uint64_t used;       // Get's clock, for the budget
    std::uint64_t usedFrame;  // the frame it was last drawn in
  };
  template <class Pred>
  void DropIf(Pred drop);  // destroys the copies `drop` picks

  std::vector<Copy> copies_;
  long budget_, pixels_ = 0;
  std::uint64_t clock_ = 0, frame_ = 0;
};

}  // namespace sprout
