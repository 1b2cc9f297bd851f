#include "content/image_ops.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace sprout {

std::optional<PixelRect> InkBounds(const Texture& texture, float alpha) {
  const int w = texture.width(), h = texture.height();
  const std::uint8_t* px = texture.rgba();
  // The largest alpha byte that is not above `alpha`: the test is one compare a texel.
  int clear = -1;
  while (clear < 255 && FromByte(static_cast<std::uint8_t>(clear + 1)) <= alpha) ++clear;
  int minX = w, minY = h, maxX = -1, maxY = -1;
  for (int y = 0; y < h; ++y) {
    const std::uint8_t* row = px + static_cast<std::ptrdiff_t>(y) * w * 4;
    for (int x = 0; x < w; ++x) {
      if (row[x * 4 + 3] <= clear) continue;
      minX = std::min(minX, x);
      maxX = std::max(maxX, x);
      minY = std::min(minY, y);
      maxY = std::max(maxY, y);
    }
  }
  if (maxX < 0) return std::nullopt;
  return PixelRect{minX, minY, maxX - minX + 1, maxY - minY + 1};
}

std::shared_ptr<Texture> Crop(const Texture& texture, PixelRect rect, int margin) {
  margin = std::max(margin, 0);
  const int outW = rect.width + 2 * margin, outH = rect.height + 2 * margin;
  auto out = Texture::Create(outW, outH, Color::Clear(), texture.name);
  const int srcW = texture.width(), srcH = texture.height();
  for (int y = 0; y < outH; ++y) {
    const int sy = rect.y - margin + y;
    if (sy < 0 || sy >= srcH) continue;
    // Copy the part of the row that lies inside the source.
    const int sx0 = std::max(rect.x - margin, 0);
    const int sx1 = std::min(rect.x - margin + outW, srcW);
    if (sx1 <= sx0) continue;
    const int dx0 = sx0 - (rect.x - margin);
    std::memcpy(out->rgba() + (static_cast<std::ptrdiff_t>(y) * outW + dx0) * 4,
                texture.rgba() + (static_cast<std::ptrdiff_t>(sy) * srcW + sx0) * 4,
                static_cast<std::size_t>(sx1 - sx0) * 4);
  }
  return out;
}

std::shared_ptr<Texture> ResizeArea(const Texture& texture, int width, int height) {
  width = std::max(width, 1);
  height = std::max(height, 1);
  auto out = Texture::Create(width, height, Color::Clear(), texture.name);
  const int srcW = texture.width(), srcH = texture.height();
  if (srcW == 0 || srcH == 0) return out;
  const float sx = static_cast<float>(srcW) / static_cast<float>(width);
  const float sy = static_cast<float>(srcH) / static_cast<float>(height);
  const std::uint8_t* src = texture.rgba();
  for (int y = 0; y < height; ++y) {
    // The source span [y0, y1) this output row covers; every source row weighs its overlap.
    const float y0 = static_cast<float>(y) * sy, y1 = y0 + sy;
    for (int x = 0; x < width; ++x) {
      const float x0 = static_cast<float>(x) * sx, x1 = x0 + sx;
      float r = 0, g = 0, b = 0, a = 0, area = 0;
      for (int iy = static_cast<int>(y0); iy < srcH && static_cast<float>(iy) < y1; ++iy) {
        const float wy =
            std::min(y1, static_cast<float>(iy + 1)) - std::max(y0, static_cast<float>(iy));
        for (int ix = static_cast<int>(x0); ix < srcW && static_cast<float>(ix) < x1; ++ix) {
          const float wx =
              std::min(x1, static_cast<float>(ix + 1)) - std::max(x0, static_cast<float>(ix));
          const float wgt = wx * wy;
          const std::uint8_t* p = src + (static_cast<std::ptrdiff_t>(iy) * srcW + ix) * 4;
          const float pa = FromByte(p[3]) * wgt;
          r += FromByte(p[0]) * pa;
          g += FromByte(p[1]) * pa;
          b += FromByte(p[2]) * pa;
          a += pa;
          area += wgt;
        }
      }
      std::uint8_t* d = out->rgba() + (static_cast<std::ptrdiff_t>(y) * width + x) * 4;
      if (a > 0) {
        d[0] = ToByte(r / a);
        d[1] = ToByte(g / a);
        d[2] = ToByte(b / a);
      }
      d[3] = area > 0 ? ToByte(a / area) : 0;
    }
  }
  out->Apply();
  return out;
}

}  // namespace sprout
