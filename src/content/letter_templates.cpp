/*
 * Draws a tracing letter's three pictures from one distance field, so that they agree texel for
 * texel. DrawLetterTemplate scales the strokes to texels, Measure records how far each nearby
 * texel lies from the closest stroke and where along it, and the colour loop turns those numbers
 * into fill, ring and dashes.
 */
#include "content/letter_templates.h"

#include <cmath>
#include <limits>
#include <map>

namespace sprout {

namespace {

constexpr Color kDash = Color::Rgb(0x8fa3c7);    // a soft blue-grey the fill's blue replaces
constexpr float kDashOn = 16, kDashPeriod = 30;  // texels along the centre line

// Gives a stroke a soft edge one texel wide: for radius 17 it is 1 up to distance 16.5, 0.5 at 17
// and 0 from 17.5.
float Coverage(float radius, float distance) {
  return Clamp01(radius + 0.5f - distance);
}

// Per texel: the distance to the nearest centre line and how far along it that point lies.
struct DistanceField {
  int w = 0, h = 0;
  std::vector<float> distance, along;
};

DistanceField Measure(const std::vector<std::vector<Vec2>>& lines, int w, int h) {
  DistanceField f{w, h, std::vector<float>(static_cast<std::size_t>(w * h), 1e9f),
                  std::vector<float>(static_cast<std::size_t>(w * h), 0)};
  // The widest stroke fades out at 24.5 texels, so nothing beyond 26 needs visiting; texels left
  // at 1e9 get zero coverage.
  const float reach = kLetterOutlineRadius + 2;
  for (const auto& line : lines) {
    float start = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
      const Vec2 a = line[i], b = i + 1 < line.size() ? line[i + 1] : line[i];
      // A line's last point starts no segment; only a single point goes on, as a zero-length
      // segment that draws a dot.
      if (i + 1 == line.size() && line.size() > 1) break;
      const Vec2 d = b - a;
      const float len2 = d.x * d.x + d.y * d.y, len = std::sqrt(len2);
      const int x0 = std::max(0, static_cast<int>(std::floor(std::min(a.x, b.x) - reach)));
      const int x1 = std::min(w - 1, static_cast<int>(std::ceil(std::max(a.x, b.x) + reach)));
      const int y0 = std::max(0, static_cast<int>(std::floor(std::min(a.y, b.y) - reach)));
      const int y1 = std::min(h - 1, static_cast<int>(std::ceil(std::max(a.y, b.y) + reach)));
      for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
          const Vec2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
          float t = len2 > 0 ? ((p.x - a.x) * d.x + (p.y - a.y) * d.y) / len2 : 0;
          t = Clamp01(t);
          const float dist = Distance(p, a + d * t);
          const std::size_t k = static_cast<std::size_t>(y * w + x);
          if (dist < f.distance[k]) {
            f.distance[k] = dist;
            // Lengths add up across a line's segments, so the dashes run on through corners and
            // start afresh with each line.
            f.along[k] = start + t * len;
          }
        }
      start += len;
    }
  }
  return f;
}

std::shared_ptr<Sprite> Make(std::vector<Color>& texels, int w, int h, Vec2 pivot, float ppu,
                             const std::string& name) {
  auto t = Texture::ForOverwrite(w, h, name);
  t->SetPixels(texels);
  return Sprite::Create(t, pivot, ppu);
}

}  // namespace

// Shapes with different strokes need different names: a repeated name and scale returns the first
// drawing without looking at the lines.
LetterTemplateSprites DrawLetterTemplate(const LetterTemplateShape& in, float scale) {
  static std::map<std::pair<std::string, float>, LetterTemplateSprites> cache;
  if (auto it = cache.find({in.name, scale}); it != cache.end()) return it->second;

  const float P = kLetterCapTexels;
  const int w = static_cast<int>(std::ceil(in.size.x * P));
  const int h = static_cast<int>(std::ceil(in.size.y * P));
  auto lines = in.lines;
  for (auto& line : lines)
    for (Vec2& p : line) p = p * P;
  const DistanceField f = Measure(lines, w, h);

  std::vector<Color> shape(f.distance.size()), outline(shape.size()), guide(shape.size());
  for (std::size_t k = 0; k < shape.size(); ++k) {
    const float d = f.distance[k];
    const float inner = Coverage(kLetterFillRadius, d);
    shape[k] = {1, 1, 1, inner};
    // Taking away the fill's share leaves a ring: nothing at distance 10, full at 20, and half
    // each where they meet at 17.
    outline[k] = {1, 1, 1, Coverage(kLetterOutlineRadius, d) * (1 - inner)};
    const bool on = std::fmod(f.along[k], kDashPeriod) < kDashOn;
    const float dash = on ? Coverage(kLetterDashRadius, d) : 0;
    Color c = Lerp(Color::White(), kDash, dash);
    c.a = std::max(inner, dash);
    guide[k] = c;
  }
  const Vec2 pivot{in.origin.x * P / static_cast<float>(w),
                   in.origin.y * P / static_cast<float>(h)};
  // At scale 2 this is 128 texels a unit, which makes the 256-texel cap height 2 units tall.
  const float ppu = P / scale;
  const std::string& name = in.name;
  LetterTemplateSprites s{Make(shape, w, h, pivot, ppu, name),
                          Make(outline, w, h, pivot, ppu, name + "_outline"),
                          Make(guide, w, h, pivot, ppu, name + "_guide")};
  cache[{in.name, scale}] = s;
  return s;
}

}  // namespace sprout
