/*
 * Judges shapes from vertex data alone, without drawing or keeping state: one test reduces a quad
 * to two opposite corners and its bounds, the other holds textured triangles against a slightly
 * shrunken clip. Coordinates are compared exactly, so a corner off by a rounding error already
 * counts as not axis-aligned.
 */
#include "platform/sdl/sdl_quads.h"

#include <algorithm>

namespace sprout {

// On success `q` points into `v`, so it is valid only as long as those vertices; on failure it is
// left untouched.
bool AsRectangle(const Vertex* v, int vertexCount, int indexCount, RectangleQuad& q) {
  if (vertexCount != 4 || indexCount != 6) return false;
  float minX = v[0].position.x, maxX = minX, minY = v[0].position.y, maxY = minY;
  for (int i = 1; i < 4; ++i) {
    minX = std::min(minX, v[i].position.x);
    maxX = std::max(maxX, v[i].position.x);
    minY = std::min(minY, v[i].position.y);
    maxY = std::max(maxY, v[i].position.y);
  }
  // An unrotated rectangle of one colour whose texture coordinates follow its axes.
  const Vertex* lo = nullptr;
  const Vertex* hi = nullptr;
  for (int i = 0; i < 4; ++i) {
    const Vec2 p = v[i].position;
    if ((p.x != minX && p.x != maxX) || (p.y != minY && p.y != maxY)) return false;
    if (v[i].color.r != v[0].color.r || v[i].color.g != v[0].color.g ||
        v[i].color.b != v[0].color.b || v[i].color.a != v[0].color.a)
      return false;
    if (p.x == minX && p.y == minY) lo = &v[i];
    if (p.x == maxX && p.y == maxY) hi = &v[i];
  }
  // A side under one pixel would truncate to zero when the caller turns the size into whole
  // pixels.
  if (!lo || !hi || maxX - minX < 1 || maxY - minY < 1) return false;
  // Mirrored coordinates pass, since each vertex is compared with the corner sharing its x or y; a
  // picture turned a quarter fails.
  for (int i = 0; i < 4; ++i)
    if ((v[i].position.x == minX ? v[i].uv.x != lo->uv.x : v[i].uv.x != hi->uv.x) ||
        (v[i].position.y == minY ? v[i].uv.y != lo->uv.y : v[i].uv.y != hi->uv.y))
      return false;
  q = {lo, hi, minX, minY, maxX, maxY};
  return true;
}

bool ClipsExactly(bool textured, const Vertex* v, const int* indices, int indexCount,
                  const ScreenRect& clip) {
  if (!textured) return true;
  // A clip at x 10, 20 wide, allows 11 to 29.
  const auto x0 = static_cast<float>(clip.x + 1), y0 = static_cast<float>(clip.y + 1);
  const auto x1 = static_cast<float>(clip.x + clip.width - 1);
  const auto y1 = static_cast<float>(clip.y + clip.height - 1);
  // SDL makes a copy of two triangles only when both have a right angle between legs along
  // the axes; such a triangle is safe only well inside the clip.
  for (int i = 0; i + 2 < indexCount; i += 3) {
    const Vec2 p[3] = {v[indices[i]].position, v[indices[i + 1]].position,
                       v[indices[i + 2]].position};
    bool rightAngled = false;
    for (int k = 0; k < 3; ++k) {
      const Vec2 a = p[k], b = p[(k + 1) % 3], c = p[(k + 2) % 3];
      rightAngled |= (a.x == b.x && a.y == c.y) || (a.y == b.y && a.x == c.x);
    }
    if (!rightAngled) continue;
    for (const Vec2& q : p)
      if (q.x < x0 || q.y < y0 || q.x > x1 || q.y > y1) return false;
  }
  return true;
}

}  // namespace sprout
