// Keeps the mascot where it covers nothing of the exercise: its rig stands, as large as fits,
// in a free part of the screen (preferably low and near a side), and moves away the moment
// anything the child needs (every sprite but the backdrop and the overlays; tiles only while
// they rest) comes under it.
// When nothing fits even at `minScale`, the rig is hidden.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/component.h"

namespace sprout {

class Sprite;
class SpriteRenderer;

class PenStand : public Component {
  SPROUT_COMPONENT(PenStand)
 public:
  // Chooses a place now; false (and the rig hidden) when none fits.
  bool Place();
  // The rig's footprint in the world at its present place and scale.
  Rect WorldFootprint() const;
  // Whether anything of the board (tiles too, with `withTiles`), grown by `grow` on every
  // side, overlaps `r`.
  bool Covers(Rect r, float grow, bool withTiles) const;

  Rect footprint{-0.5f, 0, 1, 1.4f};  // the rig at scale 1, local units, its foot at the origin
  float maxScale = 1;
  float minScale = 0.45f;
  float margin = 0.12f;  // air kept between the rig and the board when a place is chosen
  bool shown = false;    // a place was found

  void Inspect(Inspector& in) override;

 protected:
  void LateUpdate() override;

 private:
  int CollectObstacles();
  // Whether a renderer of the board (tiles aside) that changed since the last look now
  // overlaps `foot`: one that moved or took another sprite, or any of them once a renderer
  // was enabled or disabled anywhere. The board's renderers are kept in `watched_`, so a
  // quiet frame reads nothing but their transforms' version numbers.
  bool ComesUnder(Rect foot);

  struct Watched {
    const SpriteRenderer* renderer;
    unsigned version;  // of its transform
    const Sprite* sprite;
  };

  static constexpr int kMaxObstacles = 256;
  std::array<Rect, kMaxObstacles> obstacles_{};
  Rect placedFor_{};  // the camera's view the place was chosen for
  int hiddenFrames_ = 0;
  std::vector<Watched> watched_;
  std::uint64_t watchedGeneration_ = 0;  // Renderer::Generation() when `watched_` was taken
};

}  // namespace sprout
