/*
 * Checks that a sprite takes on the colour and size of the curve section a walker is passing,
 * gradually rather than in one jump. Build lays out the curve, the walker and the glow and has to
 * come first, since the fixture's pointers are null before it. WalkInto then runs frames until the
 * walker reaches a section, and the tests compare the sprite with that section's values. The last
 * test takes away the curve points and then the walker, and expects the sprite to stay as it was.
 */
#include "tracing/update_scale_color.h"

#include <gtest/gtest.h>

#include "platform/engine_fixture.h"
#include "platform/game_object.h"
#include "platform/transform.h"

namespace sprout {
namespace {

// The low alpha separates the two modes: 1 when alpha is ignored, 0.2 when it is kept.
constexpr Color kRed{1, 0, 0, 0.2f};
constexpr Color kGreen{0, 1, 0, 0.2f};
constexpr Color kBlue{0, 0, 1, 0.2f};

// A straight curve of three control points 2 apart whose sections carry red ×1 and green ×2
// (stepped), a slow walker on it, and a glow sprite that follows the walker's point.
class ScaleColorTest : public testing::EngineTest {
 protected:
  SimpleBezierCurve* curve = nullptr;
  SimpleBezierCurveWalker* walker = nullptr;
  UpdateScaleColor* glow = nullptr;
  SpriteRenderer* sprite = nullptr;

  void Build(bool ignoreAlpha) {
    engine.BeginBuild();
    GameObject* c = engine.CreateObject("Curve");
    curve = c->AddComponent<SimpleBezierCurve>();
    curve->BezierCurveGeneration = SimpleBezierCurveGeneration::Steps;
    curve->Resolution = 4;
    const Color colours[] = {kRed, kGreen, kBlue};
    for (int k = 0; k < 3; ++k) {
      SimpleBezierCurveControlPoint p;
      p.position = {2.0f * static_cast<float>(k), 0, 0};
      p.handleLeft = p.position - Vec3{0.5f, 0, 0};
      p.handleRight = p.position + Vec3{0.5f, 0, 0};
      // The size factors are 1, 2 and 3. Three points bound only two sections, so the tests wait
      // for factors 1 and 2.
      p.FloatValue = static_cast<float>(k + 1);
      p.ColorValue = colours[k];
      curve->ControlPoints.push_back(p);
    }
    // The curve points are computed from the control points and Resolution, so both have to be
    // complete by now.
    curve->CaluculateCurve();
    walker =
        engine.CreateObject("Walker", &c->transform())->AddComponent<SimpleBezierCurveWalker>();
    walker->Speed = 1;
    walker->AllignWithCurve = false;
    GameObject* g = engine.CreateObject("Glow");
    // A start scale other than one shows that the factor multiplies it: in the green section x
    // becomes 0.5 * 2 = 1 and z becomes 1 * 2 = 2.
    g->transform().SetLocalScale({0.5f, 0.5f, 1});
    sprite = g->AddComponent<SpriteRenderer>();
    glow = g->AddComponent<UpdateScaleColor>();
    glow->curveWalker = walker;
    glow->IgnoreAlpha = ignoreAlpha;
    engine.EndBuild();
  }

  // Frames until the walker is in `section`, then `settle` frames more.
  void WalkInto(int section, int settle) {
    // The cap keeps a walker that never arrives from hanging the test; the checks that follow
    // would then report it.
    for (int i = 0; i < 600; ++i) {
      const int k = walker->CurrentPositionIndex();
      // The index is compared with the point count first, so CurvePoints is never read past its
      // end.
      if (k < curve->PointCount() &&
          curve->CurvePoints[static_cast<std::size_t>(k)].Section >= section)
        break;
      Frames(1);
    }
    Frames(settle);
  }
};

void ExpectColour(Color actual, Color expected, float tolerance) {
  EXPECT_NEAR(actual.r, expected.r, tolerance);
  EXPECT_NEAR(actual.g, expected.g, tolerance);
  EXPECT_NEAR(actual.b, expected.b, tolerance);
  EXPECT_NEAR(actual.a, expected.a, tolerance);
}

TEST_F(ScaleColorTest, TakesEachSectionsColourAndSizeInTurnSmoothly) {
  Build(true);
  WalkInto(0, 25);
  EXPECT_EQ(glow->originalScale, (Vec3{0.5f, 0.5f, 1}));
  ExpectColour(sprite->color, {1, 0, 0, 1}, 0.02f);
  EXPECT_NEAR(sprite->transform().localScale().x, 0.5f, 0.01f);

  // Entering the green section: the first frame moves a sixth of the way, not all of it.
  WalkInto(1, 1);
  const Color first = sprite->color;
  // A sixth is about 0.17, well inside these bounds, while a jump to full green would break the
  // upper one.
  EXPECT_GT(first.g, 0.05f);
  EXPECT_LT(first.g, 0.5f);
  Frames(25);
  ExpectColour(sprite->color, {0, 1, 0, 1}, 0.02f);
  EXPECT_NEAR(sprite->transform().localScale().x, 1.0f, 0.02f);
  EXPECT_NEAR(sprite->transform().localScale().z, 2.0f, 0.04f);
}

TEST_F(ScaleColorTest, KeepsThePointsAlphaWhenAskedTo) {
  Build(false);
  WalkInto(0, 30);
  EXPECT_NEAR(sprite->color.a, 0.2f, 0.02f);
}

TEST_F(ScaleColorTest, LeavesTheSpriteAloneWithoutACurvePoint) {
  Build(true);
  // The walker is still set here but has no point to offer. Further down the reference to the
  // walker itself is emptied, the second way to have no point.
  curve->CurvePoints.clear();
  Frames(10);
  EXPECT_EQ(sprite->color, Color::White());
  EXPECT_EQ(sprite->transform().localScale(), (Vec3{0.5f, 0.5f, 1}));
  glow->curveWalker = Ref<SimpleBezierCurveWalker>();
  Frames(2);
  EXPECT_EQ(sprite->color, Color::White());
}

}  // namespace
}  // namespace sprout
