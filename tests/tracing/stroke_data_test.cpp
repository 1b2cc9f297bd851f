// The stroke language and the letters written in it: every glyph loads, starts inside its box,
// is written in the taught direction, and its curve points lie on the letter's drawn fill.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/engine.h"
#include "scenes/tracing_scenes.h"
#include "tracing/letter_tracer_letter.h"
#include "tracing/simple_bezier_curve.h"
#include "tracing/stroke_font.h"
#include "tracing/stroke_guide.h"

namespace sprout {
namespace {

// A character added here needs a glyph in the font, because the direction and template tests use
// the result of Find directly.
constexpr const char* kAll = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

// The message is matched as a part of the reported error, which may say more around it.
struct BadLine {
  const char* text;
  const char* message;
};

TEST(StrokeLanguage, SkipsLinesItCannotReadAndNamesThem) {
  // Cases with two lines open a good glyph first, so that the error comes from the second line and
  // not from the lack of a glyph. The arc from 90 to 90 has all its numbers but covers no angle.
  const BadLine cases[] = {
      {"glyph a", "a glyph needs one character and a width"},
      {"glyph ab 0.5", "a glyph needs one character and a width"},
      {"stroke line 0 0 1 1", "a stroke before any glyph"},
      {"glyph a 0.5\nstroke line 0 0 1", "a line needs pairs of points"},
      {"glyph a 0.5\nstroke arc 0 0 1 1 90 90", "an arc needs a sweep"},
      {"glyph a 0.5\nstroke arc 0 0 1 1 90", "an arc needs centre, radii and two angles"},
      {"glyph a 0.5\nstroke line 0 0 one 1", "a value is not a number"},
      {"glyph a 0.5\nstroke curve 0 0 1 1", "unknown segment 'curve'"},
      {"glyph a 0.5\ndot 0.1", "a dot needs one point"},
      {"glyph a 0.5\nwiggle", "unknown word 'wiggle'"},
      {"metrics xheight high", "a metric is not a number"},
  };
  for (const BadLine& c : cases) {
    std::vector<std::string> errors;
    const StrokeFont f = ParseStrokeFont(c.text, &errors);
    ASSERT_EQ(errors.size(), 1u) << c.text;
    EXPECT_NE(errors[0].find(c.message), std::string::npos) << errors[0];
    // A glyph whose heading was good may remain, but a stroke that failed halfway must not leave a
    // part of itself in it.
    for (const auto& g : f.glyphs) EXPECT_TRUE(g.strokes.empty()) << c.text;
  }
}

TEST(StrokeLanguage, ReadsNamedHeightsJoinedSegmentsAndDots) {
  std::vector<std::string> errors;
  // The bar joins the line and the arc into one stroke, written without lifting the finger; the
  // dot is a stroke of its own. That makes two strokes, the first with two segments.
  const StrokeFont f = ParseStrokeFont(
      "metrics xheight 0.5 descender -0.3  # comment\n"
      "glyph i 0.2\n"
      "  stroke line 0.1 xh 0.1 base | arc 0.2 0 0.1 0.1 180 360\n"
      "  dot 0.1 cap\n",
      &errors);
  EXPECT_TRUE(errors.empty());
  const StrokeGlyph* g = f.Find('i');
  ASSERT_NE(g, nullptr);
  ASSERT_EQ(g->strokes.size(), 2u);
  // The name xh stands for the height set by the metrics line, 0.5.
  EXPECT_EQ(g->strokes[0].Start(), (Vec2{0.1f, 0.5f}));
  EXPECT_EQ(g->strokes[0].segments.size(), 2u);
  EXPECT_TRUE(g->strokes[1].isDot);
  // The text sets no cap height, so cap takes its default of 1.
  EXPECT_EQ(g->strokes[1].dot, (Vec2{0.1f, 1}));
  // A missing glyph is a null pointer, not an error.
  EXPECT_EQ(f.Find('j'), nullptr);
}

TEST(StrokeConversion, ArcsBecomeQuarterPiecesOnTheEllipseAndLinesShortPieces) {
  GlyphStroke s;
  // The numbers are centre (0, 0), radii 2 and 1, and the two angles. A sweep of 360 degrees makes
  // four quarters and so five control points, with the first and the last both at the top.
  s.segments = {{true, 0, 0, 2, 1, 90, 450}};  // a whole ellipse from the top, anticlockwise
  auto points = StrokeControlPoints(s);
  ASSERT_EQ(points.size(), 5u);
  for (const auto& p : points)
    EXPECT_NEAR(p.position.x * p.position.x / 4 + p.position.y * p.position.y, 1, 1e-4f);
  EXPECT_NEAR(points[1].position.x, -2, 1e-4f);  // a quarter on: the left end
  // The sampled curve stays within a hair of the ellipse between the control points too.
  SimpleBezierCurve c;
  // The curve needs no engine or object here, since CaluculateCurve works from the fields. Four
  // pieces at resolution 12 give 49 samples.
  c.ControlPoints = points;
  c.Resolution = 12;
  c.CaluculateCurve();
  for (const auto& p : c.CurvePoints) {
    // On the ellipse this is 1 whatever the angle. A cubic can only approximate an elliptic arc,
    // hence the small tolerance.
    const float r = std::sqrt(p.position.x * p.position.x / 4 + p.position.y * p.position.y);
    EXPECT_NEAR(r, 1, 2e-3f);
  }
  GlyphStroke line;
  line.segments = {{false, 0, 0, 1, 0, 0, 0}};
  EXPECT_EQ(StrokeControlPoints(line, 0.3f).size(), 5u);  // four pieces of 0.25
  // A segment starting away from the previous end is reached by a straight piece.
  line.segments.push_back({false, 1, 1, 1, 2, 0, 0});
  // A piece length of 10 keeps each line whole, so the points are (0, 0), (1, 0), (1, 1) and (1,
  // 2). The piece from (1, 0) to (1, 1) is the one that bridges the gap.
  auto joined = StrokeControlPoints(line, 10);
  ASSERT_EQ(joined.size(), 4u);
  EXPECT_EQ(joined[2].position, (Vec3{1, 1, 0}));
}

class Letters : public ::testing::Test {
 protected:
  const StrokeFont& font = LetterStrokes();
};

TEST_F(Letters, EveryLetterAndDigitLoadsAndStartsInsideItsBox) {
  const StrokeMetrics& m = font.metrics;
  for (const char* c = kAll; *c; ++c) {
    const StrokeGlyph* g = font.Find(*c);
    // Assertions rather than expectations, because the following lines dereference the glyph.
    ASSERT_NE(g, nullptr) << *c;
    ASSERT_FALSE(g->strokes.empty()) << *c;
    for (const GlyphStroke& s : g->strokes) {
      const Vec2 p = s.Start();
      // The edges count as inside. The box reaches from the descender, below the base line, up to
      // the cap height, and each glyph has its own width.
      EXPECT_TRUE(p.x >= 0 && p.x <= g->width && p.y >= m.descender && p.y <= m.capHeight)
          << *c << " starts at " << p.x << "," << p.y;
    }
  }
}

TEST_F(Letters, StrokesRunDownOrAcrossAndRoundLettersTurnAnticlockwiseFromTheTopRight) {
  for (const char* c = kAll; *c; ++c) {
    if (*c == 'r') continue;  // its arch rises from the stem
    for (const GlyphStroke& s : font.Find(*c)->strokes) {
      // A dot has no direction, and back() below needs at least one segment.
      if (s.isDot) continue;
      const Vec2 a = s.Start(), b = s.segments.back().End();
      // Only the two ends are compared, so a stroke may rise on its way. One that closes on
      // itself, as a full round does, ends level with its start and passes as across.
      const bool down = a.y > b.y + 1e-3f;
      const bool across = std::abs(a.y - b.y) <= 1e-3f && a.x <= b.x + 1e-3f;
      EXPECT_TRUE(down || across) << *c << ": from " << a.x << "," << a.y << " to " << b.x << ","
                                  << b.y;
    }
  }
  for (char c : std::string("acdgoqCGOQ0")) {
    const StrokeGlyph* g = font.Find(c);
    const auto lines = GlyphCenterLines(*g);
    // The round part has to be the first stroke of these letters; later strokes, such as a stem,
    // aren't looked at.
    const auto& line = lines.front();
    float area = 0, cx = 0, cy = 0;
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
      // The cross products add up to twice the signed area, positive for an anticlockwise turn
      // with y upwards: the unit square from (0, 0) by way of (1, 0) gives 2. For an open line
      // such as that of c it is the area swept as seen from the origin.
      area += line[i].x * line[i + 1].y - line[i + 1].x * line[i].y;
      cx += line[i].x;
      cy += line[i].y;
    }
    // The last point is left out of the mean because on a closed line it repeats the first and
    // would pull the centre towards the start.
    cx /= static_cast<float>(line.size() - 1);
    cy /= static_cast<float>(line.size() - 1);
    EXPECT_GT(area, 0) << c << " turns clockwise";
    EXPECT_GT(line.front().x, cx) << c;
    EXPECT_GT(line.front().y, cy) << c;
  }
}

TEST_F(Letters, TemplatesHonourTheCurveInvariantsAndTheirPointsLieOnTheFill) {
  Engine engine;
  // With a scale other than 1, a factor left out on either side moves the points away from the
  // fill.
  const float scale = 1.5f;
  for (const char* c = kAll; *c; ++c) {
    const StrokeGlyph& g = *font.Find(*c);
    LetterTracerLetter* t = BuildLetterTemplate(engine, nullptr, g, font.metrics, scale);
    // The drawing must get the same glyph, metrics and scale as the template, or the points and
    // the texels wouldn't match.
    const LetterTemplateSprites art = DrawGlyphTemplate(g, font.metrics, scale);
    const Sprite& s = *art.shape;
    const Texture& tex = *s.texture;
    ASSERT_EQ(t->Sections().size(), g.strokes.size()) << *c;
    for (LetterTracerSection* section : t->Sections()) {
      std::vector<Vec3> points;
      if (section->isDot) {
        // A dot has no curve to read: the place of its section is its only point.
        points.push_back(section->transform().localPosition());
      } else {
        auto* curve = section->GetComponent<SimpleBezierCurve>();
        ASSERT_NE(curve, nullptr) << *c;
        const int n = static_cast<int>(curve->ControlPoints.size()), r = curve->Resolution;
        // This is the count of an open curve, so even a round letter like o is stored open, with
        // its end lying on its start.
        ASSERT_EQ(curve->PointCount(), (n - 1) * r + 1) << *c;
        for (int k = 0; k < n; ++k)
          EXPECT_EQ(curve->CurvePoints[static_cast<std::size_t>(k * r)].position,
                    curve->ControlPoints[static_cast<std::size_t>(k)].position)
              << *c;
        for (const auto& p : curve->CurvePoints) points.push_back(p.position);
      }
      // Template units to texels: the pivot sits at the sprite's origin.
      for (Vec3 p : points) {
        // With a pivot at 100 and 64 pixels per unit, for instance, a point at 0.5 falls in texel
        // 132. The range is asserted before the texel is read.
        const int x = static_cast<int>(s.pivot.x + p.x * s.pixelsPerUnit);
        const int y = static_cast<int>(s.pivot.y + p.y * s.pixelsPerUnit);
        ASSERT_TRUE(x >= 0 && y >= 0 && x < tex.width() && y < tex.height()) << *c;
        EXPECT_GT(tex.GetPixel(x, y).a, 0.9f) << *c << " at " << x << "," << y;
        // The stroke is thick: ink 14 texels on from its centre line, across or along.
        EXPECT_GT(tex.GetPixel(x + 14, y).a + tex.GetPixel(x, y + 14).a, 0.9f) << *c;
      }
    }
    // The template's origin, where the mask paints its first disc, is clear of every stroke.
    for (int dy = 0; dy <= 20; ++dy)
      for (int dx = -20; dx <= 20; ++dx) {
        // This keeps to a radius of 20 texels, as 20 * 20 = 400, in the half at and above the
        // origin. Places outside the texture are passed over, as they hold no ink.
        if (dx * dx + dy * dy > 400) continue;
        const int x = static_cast<int>(s.pivot.x) + dx, y = static_cast<int>(s.pivot.y) + dy;
        if (x >= 0 && y >= 0 && x < tex.width() && y < tex.height()) {
          EXPECT_EQ(tex.GetPixel(x, y).a, 0) << *c;
        }
      }
    // The height covers descender to cap height plus a pad at both ends, and dividing by it gives
    // texels per glyph unit. The scale has no part in this, so the detail of the drawing is
    // expected to be the same at any template size.
    EXPECT_NEAR(tex.height() / (font.metrics.capHeight - font.metrics.descender + 2 * kGlyphPad),
                kLetterCapTexels, 1);
    // The outline and the guide share the shape's size and pivot.
    EXPECT_EQ(art.outline->rect, s.rect);
    // Sprites are placed by their pivot, so a different one would show the guide shifted against
    // the letter.
    EXPECT_EQ(art.guide->pivot, s.pivot);
  }
}

// Evenly spaced curve points, so that the handle and the demonstration move alike along every
// part of a stroke: no gap between two curve points is more than a fifth off the stroke's mean
// gap, and none is longer than the spacing asked for.
TEST_F(Letters, GuideCurvePointsAreEvenlySpacedAlongEveryStroke) {
  Engine engine;
  for (const char* c = kAll; *c; ++c) {
    const StrokeGlyph& g = *font.Find(*c);
    LetterTracerLetter* t = BuildLetterTemplate(engine, nullptr, g, font.metrics, 1);
    for (LetterTracerSection* section : t->Sections()) {
      if (section->isDot) continue;
      const auto& points = section->GetComponent<SimpleBezierCurve>()->CurvePoints;
      std::vector<float> gaps;
      for (std::size_t i = 0; i + 1 < points.size(); ++i)
        gaps.push_back(Distance(points[i].position, points[i + 1].position));
      ASSERT_FALSE(gaps.empty()) << *c;
      float mean = 0;
      for (float d : gaps) mean += d;
      mean /= static_cast<float>(gaps.size());
      for (std::size_t i = 0; i < gaps.size(); ++i) {
        EXPECT_NEAR(gaps[i], mean, mean * 0.2f)
            << *c << " stroke " << section->Index << " gap " << i;
        EXPECT_LE(gaps[i], kStrokePointSpacing * 1.01f) << *c;
      }
    }
  }
}

}  // namespace
}  // namespace sprout
