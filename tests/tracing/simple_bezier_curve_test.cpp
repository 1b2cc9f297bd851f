/*
 * Samples curves from control points and checks what comes out: point counts and sections, values
 * and colours by mode, lengths, and positions by fraction or in world space. Make sets a
 * component's fields and then calls CaluculateCurve, so a test can read CurvePoints straight away
 * without running a frame. Wave supplies bent paths for the sampling rules, Straight an evenly
 * spaced line whose lengths can be worked out by hand. A section starts at its control point, and
 * a closed curve has one more section, from the last control point back to the first.
 */
#include "tracing/simple_bezier_curve.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/engine_fixture.h"

namespace sprout {
namespace {

using Generation = SimpleBezierCurveGeneration;

// The handles are positions in the same space as the point itself, not offsets from it.
SimpleBezierCurveControlPoint Point(Vec3 p, Vec3 left, Vec3 right, float value = 0,
                                    Color color = Color::Clear()) {
  SimpleBezierCurveControlPoint c;
  c.position = p;
  c.handleLeft = left;
  c.handleRight = right;
  c.FloatValue = value;
  c.ColorValue = color;
  return c;
}

// A wavy path of n control points with handles off to both sides.
std::vector<SimpleBezierCurveControlPoint> Wave(int n) {
  std::vector<SimpleBezierCurveControlPoint> out;
  for (int k = 0; k < n; ++k) {
    float x = static_cast<float>(k), y = (k % 2) ? 1.0f : -0.5f;
    // Value k and red 0.1 k tell which control point a sample took its data from; the expectations
    // of the generation modes are worked out from these two.
    out.push_back(Point({x, y, 0}, {x - 0.3f, y + 0.7f, 0}, {x + 0.4f, y - 0.6f, 0},
                        static_cast<float>(k), Color{0.1f * static_cast<float>(k), 0, 1, 1}));
  }
  return out;
}

class CurveTest : public testing::EngineTest {
 protected:
  // The fields must be set before CaluculateCurve, which samples from them; a later change to them
  // shows only after another call.
  SimpleBezierCurve* Make(std::vector<SimpleBezierCurveControlPoint> points, int resolution = 10,
                          bool closed = false, Generation g = Generation::Lerp) {
    auto* c = engine.CreateObject("Curve")->AddComponent<SimpleBezierCurve>();
    c->ControlPoints = std::move(points);
    c->Resolution = resolution;
    c->isClosed = closed;
    c->BezierCurveGeneration = g;
    c->CaluculateCurve();
    return c;
  }
  // A straight two-point curve from (0, 0) to (len, 0) with handles at its thirds.
  SimpleBezierCurve* Straight(float len, int resolution = 10) {
    // Handles on the thirds make the cubic linear: x = len * t. With len 3 and resolution 10 the
    // points therefore lie 0.3 apart, which the length and fraction tests count on.
    return Make({Point({0, 0, 0}, {0, 0, 0}, {len / 3, 0, 0}),
                 Point({len, 0, 0}, {2 * len / 3, 0, 0}, {len, 0, 0})},
                resolution);
  }
};

struct SamplingCase {
  int controlPoints, resolution;
  bool closed;
  int expectedCount;
};

class CurveSampling : public CurveTest, public ::testing::WithParamInterface<SamplingCase> {};

TEST_P(CurveSampling, CountsSectionsAndControlPointsOnTheirCurvePoints) {
  const SamplingCase c = GetParam();
  auto* curve = Make(Wave(c.controlPoints), c.resolution, c.closed);
  ASSERT_EQ(curve->PointCount(), c.expectedCount);
  // Control point k must sit exactly on curve point k * resolution. The comparison has no
  // tolerance because t starts again from 0 in each section, so rounding in one section doesn't
  // carry into the next.
  for (int k = 0; k < c.controlPoints; ++k)
    EXPECT_EQ(curve->CurvePoints[static_cast<std::size_t>(k * c.resolution)].position,
              curve->ControlPoints[static_cast<std::size_t>(k)].position)
        << "control point " << k;
  for (int i = 0; i < curve->PointCount(); ++i) {
    // With 5 open control points at resolution 10, points 0 to 9 belong to section 0, and the
    // final point 40 gets section 4, the index of the last control point, although no section sets
    // out from there.
    int section = std::min(i / c.resolution, c.controlPoints - 1);
    EXPECT_EQ(curve->CurvePoints[static_cast<std::size_t>(i)].Section, section) << "point " << i;
  }
}

// An open curve has (n - 1) * R + 1 points, the extra one being its end: 5 control points at 10
// give 41. A closed curve has n * R, since its end is its first point and isn't repeated: 5 at 10
// give 50.
INSTANTIATE_TEST_SUITE_P(
    Table, CurveSampling,
    ::testing::Values(SamplingCase{2, 10, false, 11}, SamplingCase{2, 10, true, 20},
                      SamplingCase{5, 10, false, 41}, SamplingCase{5, 10, true, 50},
                      SamplingCase{3, 1, false, 3}, SamplingCase{4, 7, true, 28},
                      SamplingCase{6, 3, false, 16}));

TEST_F(CurveTest, OpenTwoPointCurveHasTheBezierPointInItsMiddle) {
  auto pts = Wave(2);
  auto* c = Make(pts);
  Vec3 mid = SimpleBezierCurve::BezierPathCalculatePoint(pts[0].position, pts[0].handleRight,
                                                         pts[1].handleLeft, pts[1].position, 0.5f);
  // Point 5 is reached by adding 0.1 five times, so the tolerance leaves room for rounding against
  // an exact t of 0.5.
  EXPECT_NEAR(c->CurvePoints[5].position.x, mid.x, 1e-5f);
  EXPECT_NEAR(c->CurvePoints[5].position.y, mid.y, 1e-5f);
}

TEST_F(CurveTest, ClosedCurveReturnsAlongTheLastRightAndFirstLeftHandles) {
  auto pts = Wave(2);
  auto* c = Make(pts, 10, true);
  ASSERT_EQ(c->PointCount(), 20);
  EXPECT_EQ(c->CurvePoints[10].position, pts[1].position);
  // Points 10 to 19 are the way back. Here t grows by addition, as it does in the curve, and the
  // last sample stands at about 0.9, short of the first point.
  float t = 0;
  for (int j = 0; j < 10; ++j, t += 0.1f) {
    Vec3 e = SimpleBezierCurve::BezierPathCalculatePoint(pts[1].position, pts[1].handleRight,
                                                         pts[0].handleLeft, pts[0].position, t);
    EXPECT_NEAR(c->CurvePoints[static_cast<std::size_t>(10 + j)].position.x, e.x, 1e-5f);
    EXPECT_NEAR(c->CurvePoints[static_cast<std::size_t>(10 + j)].position.y, e.y, 1e-5f);
    EXPECT_EQ(c->CurvePoints[static_cast<std::size_t>(10 + j)].Section, 1);
  }
}

TEST_F(CurveTest, TheSectionParameterIsAccumulatedInSinglePrecision) {
  // A Lerp from 0 to 1 writes t itself as each point's value.
  for (int r : {3, 7, 10}) {
    auto* c = Make({Point({0, 0, 0}, {}, {}, 0), Point({1, 0, 0}, {}, {}, 1)}, r);
    // The exact comparison works only if t is summed here in the same way: j * step rounds
    // differently from j additions of the step.
    float t = 0;
    for (int j = 0; j < r; ++j) {
      EXPECT_EQ(c->CurvePoints[static_cast<std::size_t>(j)].FloatValue, t) << r << ":" << j;
      t += 1.0f / static_cast<float>(r);
    }
    // The end value comes from the control point and not from t, which would miss it: 0.1f added
    // ten times gives 1.0000001.
    EXPECT_EQ(c->CurvePoints.back().FloatValue, 1.0f);
  }
}

// Expectations are functions of section i and step j within it, so that one test body serves each
// mode.
struct GenerationCase {
  Generation mode;
  // Value and colour expected at curve point j of section i (R = 4, values i, colours r = 0.1 i).
  float (*value)(int i, int j);
  Color (*color)(int i, int j);
};

class CurveGeneration : public CurveTest, public ::testing::WithParamInterface<GenerationCase> {};

TEST_P(CurveGeneration, GivesValuesAndColoursByMode) {
  const GenerationCase g = GetParam();
  auto* c = Make(Wave(3), 4, false, g.mode);
  // The loop stops before the last point, which follows a rule of its own below. At resolution 4,
  // point 6 is step 2 of section 1, so Lerp expects 1.5 and a red of 0.15.
  for (int p = 0; p + 1 < c->PointCount(); ++p) {
    const auto& pt = c->CurvePoints[static_cast<std::size_t>(p)];
    Color e = g.color(p / 4, p % 4);
    EXPECT_NEAR(pt.FloatValue, g.value(p / 4, p % 4), 1e-5f) << p;
    EXPECT_NEAR(pt.ColorValue.r, e.r, 1e-5f) << p;
    EXPECT_NEAR(pt.ColorValue.b, e.b, 1e-5f) << p;
    EXPECT_NEAR(pt.ColorValue.a, e.a, 1e-5f) << p;
    // IntValue is compared as a colour in spite of its name, and stays clear in each mode listed
    // below.
    EXPECT_EQ(pt.IntValue, Color::Clear());
  }
  // The last point of an open curve carries the last control point's own values.
  EXPECT_EQ(c->CurvePoints.back().FloatValue, 2.0f);
  // This holds even for None, whose other points ignore the control points' values and colours.
  EXPECT_EQ(c->CurvePoints.back().ColorValue, c->ControlPoints.back().ColorValue);
}

// Discrete writes the control point's data on the first point of a section and leaves the rest at
// 0 and clear. Steps holds it through the section, Lerp blends towards the next control point, and
// None writes none of it.
INSTANTIATE_TEST_SUITE_P(
    Modes, CurveGeneration,
    ::testing::Values(
        GenerationCase{
            Generation::Discrete,
            [](int i, int j) { return j == 0 ? static_cast<float>(i) : 0.0f; },
            [](int i, int j) {
              return j == 0 ? Color{0.1f * static_cast<float>(i), 0, 1, 1} : Color::Clear();
            }},
        GenerationCase{Generation::Steps, [](int i, int) { return static_cast<float>(i); },
                       [](int i, int) {
                         return Color{0.1f * static_cast<float>(i), 0, 1, 1};
                       }},
        GenerationCase{Generation::Lerp,
                       [](int i, int j) { return static_cast<float>(i) + 0.25f * j; },
                       [](int i, int j) {
                         return Color{0.1f * (static_cast<float>(i) + 0.25f * j), 0, 1, 1};
                       }},
        GenerationCase{Generation::None, [](int, int) { return 0.0f; },
                       [](int, int) {
                         // Opaque black, unlike the clear colour in the gaps of Discrete; the
                         // check of alpha tells the two apart.
                         return Color{0, 0, 0, 1};
                       }}));

TEST_F(CurveTest, OneControlPointGivesOnePointAndNoneKeepsTheOldPoints) {
  auto* c = Make({Point({2, 3, 0}, {1, 1, 0}, {4, 4, 0}, 5, Color::White())});
  ASSERT_EQ(c->PointCount(), 1);
  EXPECT_EQ(c->CurvePoints[0].position, (Vec3{2, 3, 0}));
  // The value 5 and the white of a lone control point aren't passed on: only its position is.
  EXPECT_EQ(c->CurvePoints[0].FloatValue, 0.0f);
  EXPECT_EQ(c->CurvePoints[0].ColorValue, Color::Clear());
  EXPECT_EQ(c->CalculateLength(), 0.0f);
  EXPECT_EQ(c->GetCurvePointPosition(0.7f), (Vec3{2, 3, 0}));

  // Clearing the control points and recalculating leaves the earlier point in place, so a count
  // above zero doesn't prove that control points exist.
  c->ControlPoints.clear();
  c->CaluculateCurve();
  EXPECT_EQ(c->PointCount(), 1);
}

TEST_F(CurveTest, ResolutionBelowOneWritesNoSectionPoints) {
  // The count still follows (n - 1) * R + 1, here 2 * 0 + 1.
  auto* c = Make(Wave(3), 0);
  ASSERT_EQ(c->PointCount(), 1);  // only the open curve's final point
  EXPECT_EQ(c->CurvePoints[0].position, c->ControlPoints.back().position);
}

TEST_F(CurveTest, EmptyCurveMeasuresNothing) {
  // Made without Make, so nothing has been sampled and there are no points to read.
  auto* c = engine.CreateObject("Empty")->AddComponent<SimpleBezierCurve>();
  EXPECT_EQ(c->CalculateLength(), 0.0f);
  EXPECT_EQ(c->CalculateLength(0, 1), 0.0f);
  EXPECT_EQ(c->GetCurvePointPosition(0.5f), (Vec3{}));
}

TEST_F(CurveTest, LengthIsThePolylineWithTheClosingSegmentWhenClosed) {
  auto* open = Straight(3);
  EXPECT_NEAR(open->CalculateLength(), 3.0f, 1e-5f);
  EXPECT_NEAR(open->Length, 3.0f, 1e-5f);
  // A closed straight curve goes out and back along the same line.
  auto* closed = Make(
      {Point({0, 0, 0}, {0, 0, 0}, {1, 0, 0}), Point({3, 0, 0}, {2, 0, 0}, {2, 0, 0})}, 10, true);
  // The last sample lies at t = 0.9 of the way back, at x = 0.057. Without the segment from there
  // to the first point the length would come to 5.943.
  EXPECT_NEAR(closed->CalculateLength(), 6.0f, 1e-4f);
}

struct FractionCase {
  float from, to, expected;
};

TEST_F(CurveTest, LengthBetweenFractionsOfThePointSequence) {
  auto* c = Straight(3);  // 10 segments of 0.3
  // A fraction counts along the points: 0.05 of ten segments is half of the first one, and up to
  // 0.1 leaves 0.15. A reversed range measures 0, and ends outside 0 to 1 are clamped, so -1 to
  // 0.5 measures 1.5.
  const FractionCase cases[] = {{0.3f, 0.3f, 0},      {0.8f, 0.2f, 0},      {0, 1, 3},
                                {0.25f, 0.75f, 1.5f}, {0.05f, 0.1f, 0.15f}, {-1, 0.5f, 1.5f},
                                {0.9f, 2, 0.3f}};
  for (auto f : cases)
    EXPECT_NEAR(c->CalculateLength(f.from, f.to), f.expected, 1e-4f) << f.from << ".." << f.to;
  EXPECT_NEAR(c->CalculateLength(0, 1), c->CalculateLength(), 1e-5f);

  // On a closed curve the last fractions run over the closing segment.
  auto* closed = Make(
      {Point({0, 0, 0}, {0, 0, 0}, {1, 0, 0}), Point({3, 0, 0}, {2, 0, 0}, {2, 0, 0})}, 10, true);
  EXPECT_NEAR(closed->CalculateLength(0, 1), closed->CalculateLength(), 1e-4f);
  // Twenty points make twenty segments with the closing one, and 0.975 * 20 = 19.5 lies halfway
  // along it.
  EXPECT_NEAR(closed->CalculateLength(0.975f, 1),
              0.5f * Distance(closed->CurvePoints.back().position, closed->CurvePoints[0].position),
              1e-4f);
}

TEST_F(CurveTest, PositionByFractionOfTheLength) {
  auto* open = Straight(3);
  EXPECT_EQ(open->GetCurvePointPosition(0), open->CurvePoints.front().position);
  EXPECT_NEAR(open->GetCurvePointPosition(0.5f).x, 1.5f, 1e-5f);
  EXPECT_NEAR(open->GetCurvePointPosition(0.1f).x, 0.3f, 1e-5f);
  // The ends are exact and fractions beyond them are clamped, so callers may overshoot.
  EXPECT_EQ(open->GetCurvePointPosition(1), open->CurvePoints.back().position);
  EXPECT_EQ(open->GetCurvePointPosition(7), open->CurvePoints.back().position);
  EXPECT_EQ(open->GetCurvePointPosition(-2), open->CurvePoints.front().position);

  auto* closed = Make(Wave(3), 10, true);
  // The full length of a closed curve leads back to its start, not to its last sample.
  EXPECT_EQ(closed->GetCurvePointPosition(1), closed->CurvePoints.front().position);
}

TEST_F(CurveTest, WorldPositionsFollowTheCurvesObject) {
  auto* c = Straight(3);
  // The curve was sampled before its object moved. Curve points are local, so the world position
  // needs no recalculation.
  c->transform().SetLocalPosition({1, 2, 0});
  c->transform().SetLocalScale({2, 2, 1});
  c->transform().SetLocalEulerAngles({0, 0, 90});
  // Scaling gives (6, 0), the quarter turn (0, 6) and the move (1, 8).
  Vec3 p = c->GetCurvePointWorldPosition(10);  // (3, 0) scaled, turned, moved
  EXPECT_NEAR(p.x, 1.0f, 1e-4f);
  EXPECT_NEAR(p.y, 8.0f, 1e-4f);
  Vec3 q = c->GetControlPointWorldPosition(1);
  EXPECT_NEAR(q.x, p.x, 1e-4f);
  EXPECT_NEAR(q.y, p.y, 1e-4f);
  // With two control points, 1 is the last valid index; an index on either side of the range
  // throws instead of yielding a position.
  EXPECT_THROW(c->GetControlPointWorldPosition(2), std::out_of_range);
  EXPECT_THROW(c->GetControlPointWorldPosition(-1), std::out_of_range);
}

TEST(CurveControlPoint, ChangePositionKeepsTheHandlesOffsetsAndFlattenDropsDepth) {
  auto p = Point({1, 1, 2}, {0, 2, 3}, {3, 0, 4});
  // The point moves by (4, -2, 0) and the handles go with it: the left one from (0, 2, 3) to (4,
  // 0, 3), still (-1, 1, 1) away.
  p.ChangePosition({5, -1, 2});
  EXPECT_EQ(p.handleLeft - p.position, (Vec3{-1, 1, 1}));
  EXPECT_EQ(p.handleRight - p.position, (Vec3{2, -1, 2}));
  // Each depth becomes 0 by itself, so the handles lose their depth relative to the point as well.
  p.Flatten2D();
  EXPECT_EQ(p.position.z, 0.0f);
  EXPECT_EQ(p.handleLeft.z, 0.0f);
  EXPECT_EQ(p.handleRight.z, 0.0f);
}

}  // namespace
}  // namespace sprout
