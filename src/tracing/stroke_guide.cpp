#include "tracing/stroke_guide.h"

#include <algorithm>
#include <cmath>

namespace sprout {

namespace {

constexpr int kDense = 64;  // samples of one cubic piece while the stroke is measured
// A joint that turns by more than about 15 degrees is a corner, and stays one of the points.
constexpr float kCornerCos = 0.966f;

using Polyline = std::vector<Vec2>;

bool Corner(const SimpleBezierCurveControlPoint& c) {
  const Vec2 in = (c.position - c.handleLeft).xy(), out = (c.handleRight - c.position).xy();
  if (in.Length() <= 0 || out.Length() <= 0) return true;
  const Vec2 a = in.Normalized(), b = out.Normalized();
  return a.x * b.x + a.y * b.y < kCornerCos;
}

float LengthOf(const Polyline& p) {
  float l = 0;
  for (std::size_t i = 0; i + 1 < p.size(); ++i) l += Distance(p[i], p[i + 1]);
  return l;
}

// Appends the points 1 ... m of `m` even gaps along `p` (point 0 is the last one already in
// `out`: runs share their corners), or all m + 1 of them when `out` is empty.
void Resample(const Polyline& p, int m, std::vector<Vec2>& out) {
  const float total = LengthOf(p);
  std::size_t seg = 0;
  float start = 0;  // the length along `p` at p[seg]
  for (int k = out.empty() ? 0 : 1; k <= m; ++k) {
    if (k == m) {
      out.push_back(p.back());
      break;
    }
    const float at = total * static_cast<float>(k) / static_cast<float>(m);
    while (seg + 2 < p.size() && start + Distance(p[seg], p[seg + 1]) < at) {
      start += Distance(p[seg], p[seg + 1]);
      ++seg;
    }
    const float d = Distance(p[seg], p[seg + 1]);
    out.push_back(d > 0 ? p[seg] + (p[seg + 1] - p[seg]) * ((at - start) / d) : p[seg]);
  }
}

// The stroke split at its corners, each run densely sampled along its cubic pieces.
std::vector<Polyline> Runs(const std::vector<SimpleBezierCurveControlPoint>& chain) {
  std::vector<Polyline> runs(1, Polyline{chain[0].position.xy()});
  for (std::size_t i = 0; i + 1 < chain.size(); ++i) {
    if (i > 0 && Corner(chain[i])) runs.push_back({chain[i].position.xy()});
    for (int j = 1; j <= kDense; ++j)
      runs.back().push_back(SimpleBezierCurve::BezierPathCalculatePoint(
                                chain[i].position, chain[i].handleRight, chain[i + 1].handleLeft,
                                chain[i + 1].position, static_cast<float>(j) / kDense)
                                .xy());
  }
  return runs;
}

}  // namespace

StrokeGuide EvenStrokeGuide(const GlyphStroke& stroke, float spacing) {
  StrokeGuide g;
  const auto chain = StrokeControlPoints(stroke);
  if (chain.empty()) return g;
  if (chain.size() == 1) {
    g.controls = chain;
    g.points = {chain[0].position.xy()};
    return g;
  }
  const std::vector<Polyline> runs = Runs(chain);
  const int pieces = static_cast<int>(chain.size()) - 1;
  std::vector<float> lengths;
  float total = 0;
  for (const Polyline& r : runs) total += lengths.emplace_back(LengthOf(r));
  // R gaps a piece, as few as keep them within `spacing`; each run then takes its share of
  // the gaps, one at a time where they are widest, so that all come out about the same.
  int r = std::max(4, static_cast<int>(std::ceil(total / (static_cast<float>(pieces) * spacing))));
  if (r * pieces < static_cast<int>(runs.size())) r = static_cast<int>(runs.size());
  std::vector<int> gaps(runs.size(), 1);
  for (int left = r * pieces - static_cast<int>(runs.size()); left > 0; --left) {
    std::size_t widest = 0;
    for (std::size_t j = 1; j < runs.size(); ++j)
      if (lengths[j] * static_cast<float>(gaps[widest]) >
          lengths[widest] * static_cast<float>(gaps[j]))
        widest = j;
    ++gaps[widest];
  }
  for (std::size_t j = 0; j < runs.size(); ++j) Resample(runs[j], gaps[j], g.points);
  g.resolution = r;
  // The control points, with handles a third of a piece long along the stroke either side.
  const float reach = static_cast<float>(r) / 3;
  for (int k = 0; k <= pieces; ++k) {
    const auto i = static_cast<std::size_t>(k * r);
    SimpleBezierCurveControlPoint c;
    c.position = c.handleLeft = c.handleRight = Vec3(g.points[i]);
    if (i > 0) c.handleLeft = Vec3(g.points[i] + (g.points[i - 1] - g.points[i]) * reach);
    if (i + 1 < g.points.size())
      c.handleRight = Vec3(g.points[i] + (g.points[i + 1] - g.points[i]) * reach);
    g.controls.push_back(c);
  }
  return g;
}

void StrokeGuide::ApplyTo(SimpleBezierCurve& curve) const {
  curve.ControlPoints = controls;
  curve.Resolution = resolution;
  curve.CurvePoints.clear();
  const int last = static_cast<int>(points.size()) - 1;
  for (int i = 0; i <= last; ++i)
    curve.CurvePoints.push_back(
        SimpleBezierCurvePoint::Create(Vec3(points[static_cast<std::size_t>(i)]), i / resolution));
  curve.CalculateLength();
}

std::vector<std::vector<Vec2>> GlyphCenterLines(const StrokeGlyph& glyph) {
  std::vector<std::vector<Vec2>> out;
  for (const GlyphStroke& s : glyph.strokes)
    out.push_back(s.isDot ? std::vector<Vec2>{s.dot}
                          : EvenStrokeGuide(s, kStrokePointSpacing).points);
  return out;
}

}  // namespace sprout
