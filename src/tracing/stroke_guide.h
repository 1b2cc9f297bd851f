// The guide curve of a chained stroke with its curve points evenly spaced along the stroke, so
// that the handle, the demonstration and the painted fill move alike along every part of it
// (a straight piece and a round one, a long piece and a short one).
#pragma once

#include <vector>

#include "platform/math.h"
#include "tracing/simple_bezier_curve.h"
#include "tracing/stroke_font.h"

namespace sprout {

// A stroke's guide: `points` run along the stroke one even gap apart, at most the spacing asked
// for, and every corner of the stroke is one of them (so no corner is cut). `controls` are the
// points 0, R, 2R, ... (R = `resolution`) with handles along the stroke, one for each piece of
// the stroke's StrokeControlPoints, so that a stroke carries as many stars as it has pieces.
struct StrokeGuide {
  std::vector<SimpleBezierCurveControlPoint> controls;
  int resolution = 1;
  std::vector<Vec2> points;

  // Moves every point and handle through `f` (a glyph point to a template point, say).
  template <class F>
  void Map(F f) {
    for (Vec2& p : points) p = f(p);
    for (auto& c : controls) {
      c.position = Vec3(f(c.position.xy()));
      c.handleLeft = Vec3(f(c.handleLeft.xy()));
      c.handleRight = Vec3(f(c.handleRight.xy()));
    }
  }
  // Gives `curve` these control points, resolution and curve points (Section by piece, values
  // and colours zero), and measures its length.
  void ApplyTo(SimpleBezierCurve& curve) const;
};

// The guide of a chained stroke, in glyph units, with gaps of at most `spacing`. Empty for a
// dot.
StrokeGuide EvenStrokeGuide(const GlyphStroke& stroke, float spacing);

// The centre lines of a glyph's strokes in glyph units: exactly the curve points of the guide
// curves a template carries (a dot is a single point).
std::vector<std::vector<Vec2>> GlyphCenterLines(const StrokeGlyph& glyph);

}  // namespace sprout
