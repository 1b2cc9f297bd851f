// The letter tracer through a finger on the screen: strokes in order, the snapping limits, dots,
// stars, the painted mask and the finished letter with its demonstration.
#include <gtest/gtest.h>

#include <cmath>

#include "tracing/tracer_fixture.h"

namespace sprout {
namespace {

using testing::TracerTest;

TEST_F(TracerTest, LaysTheLetterOutOnTheTracerWithItsStars) {
  EXPECT_EQ(letter->transform().position(), tracer->transform().position());
  EXPECT_FALSE(letter->Renderer()->enabled());
  EXPECT_EQ(tracer->Fill->sprite, letter->Sprite());
  ASSERT_EQ(tracer->stars.size(), 5u);  // two per line, one on the dot
  EXPECT_EQ(Stars(0)[1]->Index, 10);
  EXPECT_TRUE(tracer->stars[0]->waiting());
  EXPECT_EQ(Handle(), Point(0));
  EXPECT_EQ(tracer->curve->PointCount(), 11);
}

TEST_F(TracerTest, AStrokeTracedToItsEndMovesTheHandleToTheNextStroke) {
  TraceStroke();
  EXPECT_EQ(tracer->currentSectionIndex, 1);
  EXPECT_FALSE(tracer->DragReady);  // the handle shrinks, jumps and grows
  WaitForHandle();
  EXPECT_EQ(Handle(), Point(0));
  EXPECT_EQ(Point(0), (Vec3{0.5f, 1, 0}));
  EXPECT_TRUE(Stars(0)[0]->isPopped());
  EXPECT_TRUE(Stars(0)[1]->isPopped());
  EXPECT_EQ(Plays("star"), 2);
}

TEST_F(TracerTest, ReleasingAndPressingAgainGoesOnFromTheReachedPoint) {
  Down(Handle());
  for (int i = 1; i <= 4; ++i) Move(Point(i));
  Up();
  EXPECT_EQ(tracer->curvePosition, 4);
  Move(Point(0) + Vec3{0, 0.5f, 0});  // a finger elsewhere does nothing
  Down(Handle());
  Move(Point(5));
  EXPECT_EQ(tracer->curvePosition, 5);
}

struct SnapCase {
  const char* what;
  Vec3 finger;  // relative to curve point 0 (the next point lies 0.2 to the right)
  int expected;
};

class Snapping : public TracerTest, public ::testing::WithParamInterface<SnapCase> {};

TEST_P(Snapping, AdvancesOnlyNearTheNextPointAndAlongTheStroke) {
  const SnapCase c = GetParam();
  Down(Handle());
  Frames(1);
  Move(Point(0) + c.finger);
  EXPECT_EQ(tracer->curvePosition, c.expected) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Limits, Snapping,
    ::testing::Values(SnapCase{"0.35 beyond the next point: caught up", {0.55f, 0, 0}, 3},
                      SnapCase{"0.45 beyond the next point", {0.65f, 0, 0}, 0},
                      SnapCase{"71.6 degrees off the stroke", {0.1f, 0.3f, 0}, 1},
                      SnapCase{"80.5 degrees off the stroke", {0.05f, 0.3f, 0}, 0},
                      SnapCase{"behind the handle", {-0.1f, 0, 0}, 0}));

TEST_F(TracerTest, CatchesUpWithTheFingerAtOnceAndNeverGoesBack) {
  Down(Handle());
  Frames(1);
  // Held still 0.55 ahead: the handle goes to the point nearest the finger in one frame, and
  // stays there.
  std::vector<int> seen;
  const Vec3 finger = Point(0) + Vec3{0.55f, 0, 0};
  for (int i = 0; i < 5; ++i) {
    Move(finger);
    seen.push_back(tracer->curvePosition);
  }
  EXPECT_EQ(seen, (std::vector<int>{3, 3, 3, 3, 3}));
  Move(Point(0) - Vec3{0.1f, 0, 0});
  Move(Point(1));
  EXPECT_EQ(tracer->curvePosition, 3);
}

// A quick finger takes the handle over several points in one frame: a star among them is
// collected as the handle passes it.
TEST_F(TracerTest, AStarPassedInOneFrameIsCollectedThen) {
  LetterTracerStar* star = Stars(0)[1];
  star->Index = 5;  // between the points the handle jumps over
  Down(Handle());
  Frames(1);
  Move(Point(3));
  ASSERT_EQ(tracer->curvePosition, 3);
  EXPECT_FALSE(star->isPopped());
  Move(Point(6) - Vec3{0.05f, 0, 0});
  ASSERT_EQ(tracer->curvePosition, 6);
  EXPECT_TRUE(star->isPopped());
  Up();
}

TEST_F(TracerTest, ADotIsCompletedByThePressAlone) {
  TraceStroke();
  WaitForHandle();
  TraceStroke();
  WaitForHandle();
  ASSERT_EQ(tracer->currentSectionIndex, 2);
  ASSERT_TRUE(tracer->currentSection->isDot);
  const Vec3 dot{1.5f, -1.5f, 0};
  EXPECT_EQ(Handle(), dot);
  const int before = Plays("star");
  Down(Handle());
  EXPECT_TRUE(tracer->stars.back()->isPopped());
  EXPECT_EQ(Plays("star"), before + 1);
  // One disc at the dot: texel (3.5 * 64, 0.5 * 64).
  EXPECT_EQ(tracer->mask->texture->GetPixel(224, 32).a, 1.0f);
  EXPECT_EQ(tracer->mask->texture->GetPixel(224, 52).a, 1.0f);
  EXPECT_LT(tracer->mask->texture->GetPixel(224, 53).a, 0.5f);
  EXPECT_TRUE(tracer->completed());  // it was the last stroke
}

TEST_F(TracerTest, AStarSkippedByAFingerStillDownIsCollectedWithTheNext) {
  TraceStroke(false);  // the finger stays down at the end of stroke 0, where stroke 1 begins
  WaitForHandle();
  ASSERT_EQ(tracer->currentSectionIndex, 1);
  auto stars = Stars(1);
  for (int i = 0; i < 40 && tracer->curvePosition < 9 && tracer->currentSectionIndex == 1; ++i)
    Move(Point(tracer->curvePosition + 1));
  EXPECT_FALSE(stars[0]->isPopped());  // index 0 was never checked: no press on this stroke
  EXPECT_TRUE(stars[0]->waiting());    // prepared by the last star of stroke 0
  Move(Point(10));
  EXPECT_TRUE(stars[1]->isPopped());
  EXPECT_TRUE(stars[0]->isPopped());
  Up();
}

TEST_F(TracerTest, PaintsTheMaskWhereTheFingerWentAndOnlyThere) {
  TraceStroke();
  const Texture& t = *tracer->mask->texture;
  ASSERT_EQ(t.width(), 256);
  ASSERT_EQ(t.height(), 256);
  // Texels of the traced line y = 1 (texel row 192) from x = -1.5 to 0.5 (texel 32 to 160),
  // and of the first disc at the tracer's origin (texel 128, 128).
  auto nearPath = [](int x, int y, float r) {
    const float dx = x < 32 ? 32.0f - x : x > 160 ? x - 160.0f : 0.0f;
    const float dy = static_cast<float>(y - 192);
    const float ox = x - 128.0f, oy = y - 128.0f;
    return dx * dx + dy * dy <= r * r || ox * ox + oy * oy <= r * r;
  };
  int painted = 0;
  for (int y = 0; y < 256; ++y)
    for (int x = 0; x < 256; ++x) {
      const float a = t.GetPixel(x, y).a;
      if (a > 0.5f) {
        ++painted;
        EXPECT_TRUE(nearPath(x, y, 21.5f)) << "painted away from the path at " << x << "," << y;
      } else {
        EXPECT_NEAR(a, 50.0f / 255, 1e-3f);
        EXPECT_FALSE(nearPath(x, y, 12)) << "left clear on the path at " << x << "," << y;
      }
    }
  EXPECT_GT(painted, 0);
}

TEST_F(TracerTest, CompletionHidesTheGuideCheersAndDemonstratesTwice) {
  for (int s = 0; s < 3; ++s) {
    WaitForHandle();
    TraceStroke(s < 2);  // the press on the dot completes the letter in this very frame
  }
  ASSERT_TRUE(tracer->completed());
  const double done = engine.time();
  engine.input().FingerUp(0);
  EXPECT_FALSE(tracer->Dashed->enabled());
  EXPECT_FALSE(tracer->DragReady);
  // The trail's glides, as (start, end) times after completion.
  std::vector<std::pair<double, double>> glides;
  bool on = demo->effects->gameObject().activeSelf();
  if (on) glides.push_back({0, 0});
  for (int i = 0; i < 200; ++i) {
    Frames(1);
    const bool now = demo->effects->gameObject().activeSelf();
    if (now && !on) glides.push_back({engine.time() - done, 0});
    if (!now && on) glides.back().second = engine.time() - done;
    on = now;
  }
  // Each line is 2 units long, ten segments at 3 units a second: 0.67 s, each segment rounded
  // up to whole frames. A frame between strokes; the dot's 0.6 s and the 0.5 s pause before the
  // second run; nothing after the second run.
  ASSERT_EQ(glides.size(), 4u);
  const double f = kFrame, line = 2.0 / 3;
  for (int i = 0; i < 4; ++i) {
    const double took = glides[i].second - glides[i].first;
    EXPECT_GE(took, line - f / 2) << "glide " << i;
    EXPECT_LE(took, line + 10 * f) << "glide " << i;
  }
  EXPECT_EQ(glides[0].first, 0);
  EXPECT_NEAR(glides[1].first - glides[0].second, 1.5 * f, f) << "one frame between strokes";
  EXPECT_NEAR(glides[2].first - glides[1].second, 0.6 + 0.5 + 2.5 * f, 1.5 * f)
      << "the dot, then the pause between runs";
  EXPECT_NEAR(glides[3].first - glides[2].second, 1.5 * f, f);
  // The cheer 0.1 s after completion; fireworks absent here are skipped.
  double cheer = -1;
  for (const PlayRecord& p : Audio().plays())
    if (p.clip == "cheer") cheer = p.time - done;
  EXPECT_NEAR(cheer, 0.1, 1.5 * f);
  EXPECT_EQ(demo->transform().position(), (Vec3{1.5f, -1.5f, 0}));  // the dot, last
}

TEST_F(TracerTest, NavigationWrapsAroundTheLetterList) {
  // A second letter: the list holds both, in order.
  GameObject* other = engine.Instantiate(letter->gameObject(), letter->transform().parent());
  tracer->_letters.emplace_back(other->GetComponent<LetterTracerLetter>());
  tracer->GoPrevious();
  EXPECT_EQ(tracer->letterIndex, 1);
  EXPECT_EQ(tracer->letter.get(), tracer->_letters[1].get());
  tracer->GoNext();
  EXPECT_EQ(tracer->letterIndex, 0);
  WaitForHandle();
  EXPECT_EQ(tracer->currentSectionIndex, 0);
  EXPECT_FALSE(tracer->completed());
}

}  // namespace
}  // namespace sprout

namespace sprout {
namespace {

using testing::TracerTest;

// A finger lifted while the handle moves on to the next stroke is let go: a later press that
// begins off the handle (the mouse is always finger 0) never pulls it.
TEST_F(TracerTest, AFingerLiftedWhileTheHandleMovesOnIsLetGo) {
  TraceStroke(false);
  ASSERT_EQ(tracer->currentSectionIndex, 1);
  ASSERT_FALSE(tracer->DragReady);
  Up();
  WaitForHandle();
  EXPECT_FALSE(tracer->dragging);
  Down(Point(0) + Vec3{1, -0.5f, 0});  // well off the handle
  for (int i = 1; i <= 4; ++i) Move(Point(i));
  EXPECT_EQ(tracer->curvePosition, 0);
  Up();
}

// The handle takes a press as soon as it is shown, while it is still growing: at a new letter
// and at the next stroke alike.
TEST_F(TracerTest, TheHandleTakesAPressWhileItGrows) {
  for (const bool nextStroke : {false, true}) {
    SCOPED_TRACE(nextStroke ? "the next stroke" : "a new letter");
    tracer->Restart();
    if (nextStroke) {
      WaitForHandle();
      TraceStroke();
    }
    const int stroke = tracer->currentSectionIndex;
    Transform& h = tracer->drag->transform();
    auto growing = [&] {
      return h.gameObject().activeSelf() && h.localScale().x > 0 &&
             h.localScale().x < tracer->dragLocalScale.x &&
             Distance(h.position(), tracer->curve->GetCurvePointWorldPosition(0)) < 1e-4f;
    };
    for (int i = 0; i < 30 && !growing(); ++i) Frames(1);
    ASSERT_TRUE(growing());
    Down(Handle());
    for (int i = 1; i <= 3; ++i) Move(Point(i));
    EXPECT_EQ(tracer->currentSectionIndex, stroke);
    EXPECT_EQ(tracer->curvePosition, 3);
    Up();
  }
}

}  // namespace
}  // namespace sprout

namespace sprout {
namespace {

using testing::TracerTest;

// On strokes of many short segments (0.05 apart, under a frame's travel) the demonstration
// still glides at 3 units a second: what is left of a frame's step goes on past a joint.
TEST_F(TracerTest, TheDemonstrationKeepsItsPaceOverShortSegments) {
  for (int s = 0; s < 2; ++s) {
    WaitForHandle();
    TraceStroke();
  }
  for (LetterTracerSection* s : letter->Sections())
    if (auto* c = s->GetComponent<SimpleBezierCurve>()) {
      c->Resolution = 40;
      c->CaluculateCurve();
    }
  WaitForHandle();
  TraceStroke();  // the dot: the letter is done and the demonstration begins
  ASSERT_TRUE(tracer->completed());
  const GameObject& trail = demo->effects->gameObject();
  ASSERT_TRUE(trail.activeSelf());
  int frames = 0;
  while (trail.activeSelf() && frames < 100) {
    Frames(1);
    ++frames;
  }
  // 2 units at 3 units a second: 20 frames.
  EXPECT_NEAR(frames, 20, 1);
}

}  // namespace
}  // namespace sprout
