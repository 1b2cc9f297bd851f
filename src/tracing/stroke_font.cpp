/*
 * Turns stroke-language text into glyphs, and a glyph's strokes into Bezier control points. The
 * parser works line by line: a glyph line opens a glyph, and later dots and strokes go to the
 * newest one. Metric names become numbers as they are read, so a metrics line affects only the
 * lines after it. Conversion is a separate step that grows one chain of control points, each piece
 * starting where the last one ended.
 */
#include "tracing/stroke_font.h"

#include <cmath>
#include <cstdlib>
#include <sstream>

namespace sprout {

namespace {

constexpr float kJoin = 0.03f;  // a segment starting this near the previous end continues it

Vec2 OnEllipse(const StrokeSegment& s, float degrees) {
  const float r = degrees * kDeg2Rad;
  return {s.a + s.c * std::cos(r), s.b + s.d * std::sin(r)};
}

// Splits a line into text tokens.
std::vector<std::string> Tokens(std::string_view line) {
  std::vector<std::string> out;
  std::istringstream in{std::string(line)};
  for (std::string t; in >> t;) out.push_back(t);
  return out;
}

// A metric name gives its current value; other text must be a finite number from first to last
// character, so "0.5x" and "inf" both fail. On failure out may already be overwritten, so use it
// only when the result is true.
bool Number(const std::string& t, const StrokeMetrics& m, float& out) {
  if (t == "base") return out = 0, true;
  if (t == "xh") return out = m.xHeight, true;
  if (t == "mid") return out = m.xHeight / 2, true;
  if (t == "cap") return out = m.capHeight, true;
  if (t == "cmid") return out = m.capHeight / 2, true;
  if (t == "desc") return out = m.descender, true;
  char* end = nullptr;
  out = std::strtof(t.c_str(), &end);
  return end && *end == 0 && end != t.c_str() && std::isfinite(out);
}

// Reads the numbers of tokens [from, to); false when one is not a number.
bool Numbers(const std::vector<std::string>& t, std::size_t from, std::size_t to,
             const StrokeMetrics& m, std::vector<float>& out) {
  out.clear();
  for (std::size_t i = from; i < to; ++i) {
    float v = 0;
    if (!Number(t[i], m, v)) return false;
    out.push_back(v);
  }
  return true;
}

// Reads "line x y x y ..." and "arc cx cy rx ry from to" segments separated by "|".
bool ReadSegments(const std::vector<std::string>& t, const StrokeMetrics& m,
                  std::vector<StrokeSegment>& out, std::string& why) {
  // Token 0 is the word "stroke". Each pass takes a segment word and its values up to the next
  // "|", then steps over the bar. On failure, segments read earlier remain in out, and the caller
  // drops the whole stroke.
  std::size_t i = 1;
  std::vector<float> v;
  while (i < t.size()) {
    std::size_t end = i + 1;
    while (end < t.size() && t[end] != "|") ++end;
    if (!Numbers(t, i + 1, end, m, v)) return why = "a value is not a number", false;
    if (t[i] == "line") {
      if (v.size() < 4 || v.size() % 2) return why = "a line needs pairs of points", false;
      // Neighbouring points share an end, so six values, or three points, give two segments, at k
      // = 0 and k = 2.
      for (std::size_t k = 0; k + 3 < v.size(); k += 2)
        out.push_back({false, v[k], v[k + 1], v[k + 2], v[k + 3], 0, 0});
    } else if (t[i] == "arc") {
      if (v.size() != 6) return why = "an arc needs centre, radii and two angles", false;
      if (v[4] == v[5]) return why = "an arc needs a sweep", false;
      out.push_back({true, v[0], v[1], v[2], v[3], v[4], v[5]});
    } else {
      return why = "unknown segment '" + t[i] + "'", false;
    }
    i = end + 1;
  }
  if (out.empty()) return why = "a stroke without segments", false;
  return true;
}

SimpleBezierCurveControlPoint Control(Vec2 p) {
  SimpleBezierCurveControlPoint c;
  c.position = Vec3(p);
  c.handleLeft = c.handleRight = c.position;
  return c;
}

// Appends one cubic piece from the chain's last control point to `to`.
void Piece(std::vector<SimpleBezierCurveControlPoint>& out, Vec2 handle1, Vec2 handle2, Vec2 to) {
  // The chain must already hold a point. That point is shared: its incoming handle belongs to the
  // piece before, and only its outgoing handle is set here.
  out.back().handleRight = Vec3(handle1);
  auto c = Control(to);
  c.handleLeft = Vec3(handle2);
  out.push_back(c);
}

void AddLine(std::vector<SimpleBezierCurveControlPoint>& out, Vec2 from, Vec2 to, float maxLine) {
  // The small allowance keeps rounding from adding a piece: a quotient just above 2 still gives 2,
  // while 0.7 / 0.3 gives 3. A zero-length line still gives one piece. maxLine must be above zero.
  const int n = std::max(1, static_cast<int>(std::ceil(Distance(from, to) / maxLine - 1e-4f)));
  for (int k = 0; k < n; ++k) {
    Vec2 a = from + (to - from) * (static_cast<float>(k) / static_cast<float>(n));
    Vec2 b = from + (to - from) * (static_cast<float>(k + 1) / static_cast<float>(n));
    Piece(out, a + (b - a) / 3, a + (b - a) * (2.0f / 3), b);
  }
}

void AddArc(std::vector<SimpleBezierCurveControlPoint>& out, const StrokeSegment& s) {
  const float sweep = s.f - s.e;
  // The count uses the size of the sweep and the step keeps its sign: 40 to 400 gives four steps
  // of 90, and 100 to 0 gives two of -50.
  const int n = std::max(1, static_cast<int>(std::ceil(std::abs(sweep) / 90.0f - 1e-4f)));
  const float step = sweep / static_cast<float>(n);
  // Handle length of a cubic that follows a circular arc of `step`, as a share of the radius;
  // scaled per axis it follows the ellipse as well.
  const float k = 4.0f / 3.0f * std::tan(step * kDeg2Rad / 4);
  // For a step of 90, k is about 0.552. A negative step makes k negative, which turns the tangents
  // round for clockwise arcs.
  auto tangent = [&](float deg) {
    const float r = deg * kDeg2Rad;
    return Vec2{-s.c * std::sin(r), s.d * std::cos(r)} * k;
  };
  for (int i = 0; i < n; ++i) {
    const float a0 = s.e + step * static_cast<float>(i), a1 = a0 + step;
    // The last point comes from End() itself, so rounding in the added steps cannot move the arc's
    // end.
    const Vec2 p0 = OnEllipse(s, a0), p1 = i + 1 == n ? s.End() : OnEllipse(s, a1);
    Piece(out, p0 + tangent(a0), p1 - tangent(a1), p1);
  }
}

}  // namespace

Vec2 StrokeSegment::Start() const {
  return arc ? OnEllipse(*this, e) : Vec2{a, b};
}

Vec2 StrokeSegment::End() const {
  return arc ? OnEllipse(*this, f) : Vec2{c, d};
}

Vec2 GlyphStroke::Start() const {
  if (isDot || segments.empty()) return dot;
  return segments.front().Start();
}

Vec2 GlyphToTemplate(const StrokeGlyph& glyph, const StrokeMetrics& metrics, Vec2 p, float scale) {
  // With width 0.62, descender -0.4 and scale 2, the baseline point (0.31, 0) maps to (0, 1.12).
  return Vec2{p.x - glyph.width / 2, p.y - (metrics.descender - kGlyphPad)} * scale;
}

const StrokeGlyph* StrokeFont::Find(char letter) const {
  // The first match wins when a letter is defined twice. The pointer refers into glyphs, so adding
  // a glyph can invalidate it.
  for (const auto& g : glyphs)
    if (g.letter == letter) return &g;
  return nullptr;
}

StrokeFont ParseStrokeFont(std::string_view text, std::vector<std::string>* errors) {
  StrokeFont font;
  int number = 0;
  auto fail = [&](const std::string& why) {
    if (errors) errors->push_back("line " + std::to_string(number) + ": " + why);
  };
  std::istringstream in{std::string(text)};
  for (std::string line; std::getline(in, line);) {
    ++number;
    // Comments are cut after the line is counted, so reported numbers match the text even past
    // blank or comment-only lines.
    if (auto hash = line.find('#'); hash != std::string::npos) line.resize(hash);
    const auto t = Tokens(line);
    if (t.empty()) continue;
    std::vector<float> v;
    if (t[0] == "metrics") {
      for (std::size_t i = 1; i + 1 < t.size(); i += 2) {
        float value = 0;
        if (!Number(t[i + 1], font.metrics, value)) {
          fail("a metric is not a number");
        } else if (t[i] == "xheight") {
          font.metrics.xHeight = value;
        } else if (t[i] == "descender") {
          font.metrics.descender = value;
        } else {
          fail("unknown metric '" + t[i] + "'");
        }
      }
    } else if (t[0] == "glyph") {
      float width = 0;
      if (t.size() != 3 || t[1].size() != 1 || !Number(t[2], font.metrics, width) || width <= 0) {
        fail("a glyph needs one character and a width");
        continue;
      }
      font.glyphs.push_back({t[1][0], width, {}});
    } else if (font.glyphs.empty()) {
      fail("a stroke before any glyph");
    } else if (t[0] == "dot") {
      if (!Numbers(t, 1, t.size(), font.metrics, v) || v.size() != 2) {
        fail("a dot needs one point");
        continue;
      }
      GlyphStroke s;
      s.isDot = true;
      s.dot = {v[0], v[1]};
      font.glyphs.back().strokes.push_back(s);
    } else if (t[0] == "stroke") {
      GlyphStroke s;
      std::string why;
      if (!ReadSegments(t, font.metrics, s.segments, why)) {
        fail(why);
        continue;
      }
      font.glyphs.back().strokes.push_back(std::move(s));
    } else {
      fail("unknown word '" + t[0] + "'");
    }
  }
  return font;
}

std::vector<SimpleBezierCurveControlPoint> StrokeControlPoints(const GlyphStroke& stroke,
                                                               float maxLine) {
  std::vector<SimpleBezierCurveControlPoint> out;
  if (stroke.isDot || stroke.segments.empty()) return out;
  out.push_back(Control(stroke.segments.front().Start()));
  for (const StrokeSegment& s : stroke.segments) {
    const Vec2 here = out.back().position.xy();
    Vec2 start = s.Start();
    // A gap above kJoin gets a straight piece. A smaller one is absorbed, as the next piece simply
    // starts at the chain's last point: a line from 0.52 after an end at 0.50 is drawn from 0.50.
    if (Distance(here, start) > kJoin) AddLine(out, here, start, maxLine);
    if (s.arc) {
      AddArc(out, s);
    } else {
      AddLine(out, out.back().position.xy(), s.End(), maxLine);
    }
  }
  return out;
}

}  // namespace sprout
