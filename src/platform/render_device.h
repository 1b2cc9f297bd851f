// The small drawing interface every backend implements: textures made and updated, tinted
// and transformed triangles drawn in order. A GLES2/WebGL device can sit beside the SDL one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>

#include "platform/math.h"

namespace sprout {

// How drawn pixels combine with what is already there.
enum class BlendMode { Alpha, Additive };

// A rectangle of whole pixels, origin at the top left.
struct ScreenRect {
  int x = 0, y = 0, width = 0, height = 0;
  bool empty() const { return width <= 0 || height <= 0; }
  bool Overlaps(const ScreenRect& o) const {
    return x < o.x + o.width && o.x < x + width && y < o.y + o.height && o.y < y + height;
  }
};

struct Vertex {
  Vec2 position;  // screen pixels, origin at the top left
  Vec2 uv;        // texture coordinates in [0, 1], (0, 0) at the top-left corner
  Color color;    // multiplies the texel
};

// The frame a partial redraw draws from: its draws, numbered in drawing order.
struct RedrawFrame {
  // Draws the draws [first, last) that touch `area` (all of them when `area` is null), after
  // clearing (`area`, or everything) when `first` is 0.
  std::function<void(const ScreenRect* area, std::size_t first, std::size_t last)> draw;
  std::size_t count = 0;  // draws in the frame
  // The leading draws that do not move: a device may keep them drawn in a layer of its own and
  // start each region from it. `stableChanged`: they differ from those of the last Redraw.
  std::size_t stable = 0;
  bool stableChanged = true;
};

class RenderDevice {
 public:
  // Forgets the device's uploads in the texture cache (texture_cache.cpp).
  virtual ~RenderDevice();
  // An RGBA texture (bytes R, G, B, A in memory); returns its id (> 0), or 0 on failure.
  virtual int CreateTexture(int width, int height) = 0;
  // Replaces all texels; `rgba` holds width × height pixels, row-major from the top row.
  virtual void UpdateTexture(int id, const std::uint8_t* rgba) = 0;
  virtual void DestroyTexture(int id) = 0;
  // Sets every pixel (inside Redraw, every pixel it may change) to `c`.
  virtual void Clear(Color c) = 0;
  // Draws `indexCount` indices into `vertices` as triangles; texture 0 draws plain colour.
  virtual void DrawTriangles(int texture, const Vertex* vertices, int vertexCount,
                             const int* indices, int indexCount) = 0;
  // Blending for the draws that follow; Graphics resets it to Alpha before each renderer.
  virtual void SetBlendMode(BlendMode) {}
  // Redraws only the regions `rects` of what the device shows, from `frame` (see RedrawFrame):
  // afterwards every pixel inside the regions is as if the whole frame had been drawn, every
  // pixel outside as it was. False when the device cannot (then nothing was drawn).
  virtual bool Redraw(std::span<const ScreenRect> /*rects*/, const RedrawFrame& /*frame*/) {
    return false;
  }
  virtual int width() const = 0;
  virtual int height() const = 0;
};

}  // namespace sprout
