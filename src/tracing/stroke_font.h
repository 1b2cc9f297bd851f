// The stroke language of the tracing letters: each glyph is a list of strokes in writing order,
// each stroke a dot or a chain of lines and elliptic arcs, in a unit box (baseline 0, cap
// height 1). Loading converts every chained stroke into the control points and handles of a
// guide curve.
//
//   metrics xheight 0.6 descender -0.4
//   glyph a 0.62                          # the letter and its width
//     stroke arc 0.30 mid 0.25 0.3 40 400  # centre, radii, from and to angle (degrees; growing
//     stroke line 0.55 xh 0.55 base        #   angles turn counter-clockwise)
//   glyph i 0.2
//     stroke line 0.1 xh 0.1 base
//     dot 0.1 0.85
//
// Segments of one stroke are joined with "|"; a segment starting away from where the previous
// one ended is reached by a straight piece. A number may be written as a metric's name: base,
// xh, mid (half the x-height), cap, cmid (half the cap height), desc.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/math.h"
#include "tracing/simple_bezier_curve.h"

namespace sprout {

struct StrokeMetrics {
  float xHeight = 0.6f;
  float capHeight = 1;
  float descender = -0.4f;
};

// One segment of a stroke: a line from (a, b) to (c, d), or an arc about (a, b) with radii
// (c, d) from angle e to angle f.
struct StrokeSegment {
  bool arc = false;
  float a = 0, b = 0, c = 0, d = 0, e = 0, f = 0;
  Vec2 Start() const;
  Vec2 End() const;
};

struct GlyphStroke {
  bool isDot = false;
  Vec2 dot;  // where a dot is pressed
  std::vector<StrokeSegment> segments;
  // Where the stroke begins: the dot, or the first segment's start.
  Vec2 Start() const;
};

struct StrokeGlyph {
  char letter = 0;
  float width = 0;
  std::vector<GlyphStroke> strokes;
};

struct StrokeFont {
  StrokeMetrics metrics;
  std::vector<StrokeGlyph> glyphs;
  // The glyph for `letter` (case-sensitive), or null.
  const StrokeGlyph* Find(char letter) const;
};

// Clear room around a glyph's box in its template and sprites, glyph units: wide enough that a
// brush disc at the template's origin never reaches a stroke.
inline constexpr float kGlyphPad = 0.16f;
// A glyph point in its template's local units at `scale` world units per glyph unit. The
// template's origin is the middle of the bottom edge of the glyph's padded box, so that every
// template stands on the same line and is centred across.
Vec2 GlyphToTemplate(const StrokeGlyph& glyph, const StrokeMetrics& metrics, Vec2 p, float scale);

// Guide curves come out with their curve points at most this far apart, glyph units.
inline constexpr float kStrokePointSpacing = 0.04f;

// Reads the language above. Lines that cannot be read are skipped, each with a message in
// `errors` (when given) naming its line number.
StrokeFont ParseStrokeFont(std::string_view text, std::vector<std::string>* errors = nullptr);

// The control points of a chained stroke, in glyph units: lines split into pieces of at most
// `maxLine` units with handles on their thirds, arcs into pieces of at most 90 degrees with
// tangent handles. Consecutive pieces share their control point. Empty for a dot.
std::vector<SimpleBezierCurveControlPoint> StrokeControlPoints(const GlyphStroke& stroke,
                                                               float maxLine = 0.3f);

}  // namespace sprout
