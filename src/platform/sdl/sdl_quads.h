// The shapes of draw that SDL's software renderer draws its own way: an unrotated textured
// rectangle becomes a copy of a rectangle of texels, and a clipped, scaled copy samples other
// texels than an unclipped one.
#pragma once

#include "platform/render_device.h"

namespace sprout {

struct RectangleQuad {
  const Vertex* lo = nullptr;  // the top-left corner
  const Vertex* hi = nullptr;  // the bottom-right one
  float minX = 0, minY = 0, maxX = 0, maxY = 0;
};

// Whether `v` (4 vertices, 6 indices) is an unrotated rectangle of one colour, at least a
// pixel wide and high, whose texture coordinates follow its axes; fills `q` when it is.
bool AsRectangle(const Vertex* v, int vertexCount, int indexCount, RectangleQuad& q);

// Whether drawing `v` clipped to `clip` gives every pixel inside the colour of an unclipped
// draw, on SDL's software renderer: true for plain colour and for triangles (both filled
// pixel by pixel) and for textured triangles that SDL cannot take for halves of a rectangle
// or that lie inside the clip; false when an axis-aligned rectangle of them (which SDL copies
// as a scaled rectangle) may cross its edge.
bool ClipsExactly(bool textured, const Vertex* v, const int* indices, int indexCount,
                  const ScreenRect& clip);

}  // namespace sprout
