/*
 * Works on RGBA texels in memory, four bytes each with alpha last, rows packed without padding.
 * The rectangle that InkBounds finds can go straight to Crop, which copies it with a clear border,
 * while ResizeArea scales a whole texture by way of per-axis weights from Spans. Sources are only
 * read, and each result is a new texture that takes its source's name. Both makers start from
 * Texture::ForOverwrite, so their loops have to write every output byte, the clear ones included.
 */
#include "content/image_ops.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace sprout {

std::optional<PixelRect> InkBounds(const Texture& texture, float alpha) {
  const int w = texture.width(), h = texture.height();
  const std::uint8_t* px = texture.rgba();
  // The largest alpha byte that is not above `alpha`: the test is one compare a texel.
  int clear = -1;
  while (clear < 255 && FromByte(static_cast<std::uint8_t>(clear + 1)) <= alpha) ++clear;
  // Inverted bounds: the first row with ink replaces them all, and maxX still at -1 after the loop
  // means no ink was found.
  int minX = w, minY = h, maxX = -1, maxY = -1;
  for (int y = 0; y < h; ++y) {
    const std::uint8_t* alphas = px + static_cast<std::ptrdiff_t>(y) * w * 4 + 3;
    int first = 0, last = w - 1;
    while (first < w && alphas[first * 4] <= clear) ++first;
    // Leaving here also protects the scan from the right, which has no bound of its own and relies
    // on column `first` to stop it.
    if (first == w) continue;
    while (alphas[last * 4] <= clear) --last;
    minX = std::min(minX, first);
    maxX = std::max(maxX, last);
    minY = std::min(minY, y);
    maxY = y;
  }
  if (maxX < 0) return std::nullopt;
  return PixelRect{minX, minY, maxX - minX + 1, maxY - minY + 1};
}

std::shared_ptr<Texture> Crop(const Texture& texture, PixelRect rect, int margin) {
  margin = std::max(margin, 0);
  const int outW = rect.width + 2 * margin, outH = rect.height + 2 * margin;
  auto out = Texture::ForOverwrite(outW, outH, texture.name);
  const int srcW = texture.width(), srcH = texture.height();
  // The part of each row that lies inside the source, in source columns; the rest is clear.
  const int sx0 = std::clamp(rect.x - margin, 0, srcW);
  const int sx1 = std::clamp(rect.x - margin + outW, sx0, srcW);
  // Clear texels before the copied part. With rect.x 2, width 3, margin 4 and a source 6 wide,
  // outW is 11 and the copy starts at source column -2: sx0 is 0, sx1 is 6 and dx0 is 2, so a row
  // is 2 clear, 6 copied and 3 clear texels.
  const int dx0 = sx0 - (rect.x - margin);
  const auto rowBytes = static_cast<std::size_t>(outW) * 4;
  for (int y = 0; y < outH; ++y) {
    std::uint8_t* row = out->rgba() + static_cast<std::ptrdiff_t>(y) * outW * 4;
    const int sy = rect.y - margin + y;
    // A rectangle wholly left of the source gives a dx0 beyond outW, so this test must come before
    // the memset of `left` bytes.
    if (sy < 0 || sy >= srcH || sx1 <= sx0) {
      std::memset(row, 0, rowBytes);
      continue;
    }
    const auto left = static_cast<std::size_t>(dx0) * 4;
    const auto inside = static_cast<std::size_t>(sx1 - sx0) * 4;
    std::memset(row, 0, left);
    std::memcpy(row + left, texture.rgba() + (static_cast<std::ptrdiff_t>(sy) * srcW + sx0) * 4,
                inside);
    std::memset(row + left + inside, 0, rowBytes - left - inside);
  }
  return out;
}

namespace {

// The source texels one output texel covers along an axis, with the overlap of each.
struct Span {
  int first = 0;
  std::vector<float> weights;
};

// Needs `out` above zero. From 5 texels to 2 the step is 2.5: the first span starts at 0 with
// weights 1, 1, 0.5, the second at 2 with 0.5, 1, 1. Weights add up to about the step, not to 1,
// so the caller divides by their total.
std::vector<Span> Spans(int source, int out) {
  const float step = static_cast<float>(source) / static_cast<float>(out);
  std::vector<Span> spans(static_cast<std::size_t>(out));
  for (int o = 0; o < out; ++o) {
    const float v0 = static_cast<float>(o) * step, v1 = v0 + step;
    Span& s = spans[static_cast<std::size_t>(o)];
    s.first = static_cast<int>(v0);
    for (int i = s.first; i < source && static_cast<float>(i) < v1; ++i)
      s.weights.push_back(std::min(v1, static_cast<float>(i + 1)) -
                          std::max(v0, static_cast<float>(i)));
  }
  return spans;
}

}  // namespace

std::shared_ptr<Texture> ResizeArea(const Texture& texture, int width, int height) {
  width = std::max(width, 1);
  height = std::max(height, 1);
  const int srcW = texture.width(), srcH = texture.height();
  if (srcW == 0 || srcH == 0) return Texture::Create(width, height, Color::Clear(), texture.name);
  // Every texel is written below.
  auto out = Texture::ForOverwrite(width, height, texture.name);
  float level[256];
  for (int b = 0; b < 256; ++b) level[b] = FromByte(static_cast<std::uint8_t>(b));
  const std::vector<Span> columns = Spans(srcW, width), rows = Spans(srcH, height);
  const std::uint8_t* src = texture.rgba();
  std::uint8_t* d = out->rgba();
  for (const Span& row : rows) {
    for (const Span& column : columns) {
      float r = 0, g = 0, b = 0, a = 0, area = 0;
      for (std::size_t j = 0; j < row.weights.size(); ++j) {
        const float wy = row.weights[j];
        const std::uint8_t* line =
            src +
            (static_cast<std::ptrdiff_t>(row.first) + static_cast<std::ptrdiff_t>(j)) * srcW * 4;
        for (std::size_t i = 0; i < column.weights.size(); ++i) {
          const float wgt = column.weights[i] * wy;
          const std::uint8_t* p =
              line +
              (static_cast<std::ptrdiff_t>(column.first) + static_cast<std::ptrdiff_t>(i)) * 4;
          const float pa = level[p[3]] * wgt;
          r += level[p[0]] * pa;
          g += level[p[1]] * pa;
          b += level[p[2]] * pa;
          a += pa;
          area += wgt;
        }
      }
      // Dividing by the summed alpha undoes the weighting: opaque red and a clear texel in equal
      // shares give r 0.5 and a 0.5, so full red at half alpha.
      if (a > 0) {
        d[0] = ToByte(r / a);
        d[1] = ToByte(g / a);
        d[2] = ToByte(b / a);
      } else {
        d[0] = d[1] = d[2] = 0;
      }
      d[3] = area > 0 ? ToByte(a / area) : 0;
      d += 4;
    }
  }
  out->Apply();
  return out;
}

}  // namespace sprout
