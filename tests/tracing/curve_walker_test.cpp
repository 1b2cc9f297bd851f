/*
 * Drives a curve walker through engine frames and checks where it is, which segments it takes,
 * when it stops and how it turns. Each test first calls Build, which makes the curve and the
 * walker, and then steps frames through Walk or FramesToStop. Walk records the segment starts and
 * positions that the checks read. Settings that Build does not take are changed between Build and
 * the first Walk, so that they hold from the first frame. The time bounds rest on a speed of 5
 * units a second, about 0.17 units a frame.
 */
#include "tracing/curve_walker.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/engine_fixture.h"
#include "platform/game_object.h"
#include "platform/transform.h"

namespace sprout {
namespace {

using Behaviour = SimpleBezierCurveWalkerBehaviour;
using Direction = SimpleBezierCurveWalkerDirection;

// Being off the origin, it keeps local and world positions apart, so mixing them up fails the
// position checks.
constexpr Vec3 kCurveAt{1, 2, 0};  // the curve's object; its points are local to it

// Curve points along a straight line, 0.5 apart.
std::vector<Vec3> Line(int n) {
  // n points make n - 1 segments: Line(5) ends at x = 2 and Line(11) at x = 5, both local to the
  // curve.
  std::vector<Vec3> p;
  for (int k = 0; k < n; ++k) p.push_back({0.5f * static_cast<float>(k), 0, 0});
  return p;
}

// The corners of a square of side 1, counter-clockwise.
const std::vector<Vec3> kSquare{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};

// A walker on a child of a curve's object, and what it did frame by frame.
class WalkerTest : public testing::EngineTest {
 protected:
  // Null until Build sets both pointers.
  SimpleBezierCurve* curve = nullptr;
  SimpleBezierCurveWalker* walker = nullptr;
  // An index is added only when it differs from the last one, so a segment entered and left within
  // a single frame does not appear.
  std::vector<int> starts;      // the segment starts in the order walked
  // The first entry is taken after a frame has run, so it is not the place where the walker was
  // built.
  std::vector<Vec3> positions;  // the walker's world position after each frame

  // Sets up both objects between BeginBuild and EndBuild, before any frame runs. The points are
  // numbered in the order given, and an empty list leaves a curve without points.
  void Build(const std::vector<Vec3>& points, bool closed, Behaviour b, Direction d,
             int startIndex = 0, bool is2D = true) {
    engine.BeginBuild();
    GameObject* c = engine.CreateObject("Curve");
    c->transform().SetPosition(kCurveAt);
    curve = c->AddComponent<SimpleBezierCurve>();
    curve->isClosed = closed;
    curve->is2D = is2D;
    for (std::size_t k = 0; k < points.size(); ++k)
      curve->CurvePoints.push_back(SimpleBezierCurvePoint::Create(points[k], static_cast<int>(k)));
    // The walker is not handed the curve: being a child of the curve's object is the only link
    // made here, so the parent must stay.
    walker =
        engine.CreateObject("Walker", &c->transform())->AddComponent<SimpleBezierCurveWalker>();
    walker->Behaviour = b;
    walker->Direction = d;
    walker->StartIndex = startIndex;
    engine.EndBuild();
  }

  // In world space, to match what Walk records: point 10 of Line(11) is local (5, 0, 0) and lies
  // at (6, 2, 0).
  Vec3 Point(int k) const { return curve->GetCurvePointWorldPosition(k); }

  // Adds to both records and never clears them, so several calls in one test read as one walk.
  void Walk(int frames) {
    for (int i = 0; i < frames; ++i) {
      Frames(1);
      if (starts.empty() || starts.back() != walker->CurrentPositionIndex())
        starts.push_back(walker->CurrentPositionIndex());
      positions.push_back(walker->transform().position());
    }
  }

  // The longest step between two frames' positions.
  float LongestStep() const {
    // Stays 0 with fewer than two positions. The move into the first recorded position is not
    // measured.
    float longest = 0;
    for (std::size_t i = 1; i < positions.size(); ++i)
      longest = std::max(longest, Distance(positions[i - 1], positions[i]));
    return longest;
  }

  // Frames until the walk stops (at most `limit`); the first one starts it.
  int FramesToStop(int limit) {
    // One frame must run before IsWalking is asked, as the walk starts in it. A result equal to
    // the limit can also mean that the walker is still going, so a caller that cares checks
    // IsWalking itself.
    Walk(1);
    int n = 1;
    while (walker->IsWalking() && n < limit) {
      Walk(1);
      ++n;
    }
    return n;
  }
};

// Compares each axis with a small tolerance, since the positions are sums of float steps.
void ExpectAt(Vec3 actual, Vec3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-5f);
  EXPECT_NEAR(actual.y, expected.y, 1e-5f);
  EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

TEST_F(WalkerTest, OnceForwardWalksAnOpenCurveToItsLastPointAndStops) {
  // Ten segments of 0.5 at 5 units a second: 0.1 s each, plus at most a frame each, as the
  // overshoot past a segment's end is dropped.
  Build(Line(11), false, Behaviour::Once, Direction::forward);
  // At 30 frames a second the bounds below allow 30 to 41 frames, so the limit of 200 only ends a
  // walk that fails to stop.
  const int frames = FramesToStop(200);
  EXPECT_FALSE(walker->IsWalking());
  EXPECT_GE(frames * kFrame, 1.0);
  EXPECT_LE(frames * kFrame, 1.0 + 11 * kFrame);
  ExpectAt(walker->transform().position(), Point(10));
  // Point 10 is missing because no segment starts there: the index stays at 9 while the walker
  // rests on the last point.
  EXPECT_EQ(starts, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  // More frames after the stop must not move it on or start the walk again.
  Walk(10);
  ExpectAt(walker->transform().position(), Point(10));
  EXPECT_EQ(walker->curvePointslength, 11);
}

struct WalkCase {
  // Also becomes the test's name, so gtest needs it to be unique and free of spaces and
  // punctuation.
  const char* name;
  bool closed;
  Behaviour behaviour;
  Direction direction;
  int startIndex;
  // Compared only as far as this list goes, since an endless walk gets further than the entries
  // given here.
  std::vector<int> starts;  // segment starts in walking order
  int endsOn;               // -1: still walking after the frames
  // Crossing Line(5) from end to end covers about 2 units in a frame, above the 1.5 checked for,
  // while a glide covers about 0.17.
  bool jumps;               // a jump from one end of an open curve to the other
  // gtest finds this by argument lookup and prints the name for a failing case instead of the raw
  // bytes.
  friend void PrintTo(const WalkCase& c, std::ostream* os) { *os << c.name; }
};

class WalkBehaviours : public WalkerTest, public ::testing::WithParamInterface<WalkCase> {};

TEST_P(WalkBehaviours, WalkTheirSegmentsInOrder) {
  const WalkCase& c = GetParam();
  // Five points 0.5 apart, or the square's four corners.
  Build(c.closed ? kSquare : Line(5), c.closed, c.behaviour, c.direction, c.startIndex);
  Walk(c.endsOn >= 0 ? 120 : static_cast<int>(c.starts.size()) * 8);
  // The smaller size keeps the range inside starts when the walk fell short; the lists then differ
  // in length and the comparison fails.
  std::vector<int> walked(starts.begin(),
                          starts.begin() + std::min(starts.size(), c.starts.size()));
  EXPECT_EQ(walked, c.starts);
  if (c.endsOn >= 0) {
    EXPECT_FALSE(walker->IsWalking());
    ExpectAt(walker->transform().position(), Point(c.endsOn));
  } else {
    EXPECT_TRUE(walker->IsWalking());
  }
  // A glide moves at most Speed × frame time a frame (a segment's end is reached exactly).
  if (c.jumps)
    EXPECT_GT(LongestStep(), 1.5f);
  else
    EXPECT_LE(LongestStep(), 5 * kFrame + 1e-4);
}

// A segment goes by the point it leaves, in either direction. Backward from 3 on the open line the
// walker leaves 3, 2 and 1 and ends on 0, which is not listed. Looping backward, it jumps from 0
// to 4, so 4 follows 1. A closed curve adds the segment between points 3 and 0, so ping-pong there
// comes back to 0 before it turns and leaves 0 towards 3.
INSTANTIATE_TEST_SUITE_P(Cases, WalkBehaviours,
                         ::testing::Values(WalkCase{"OnceClosedEndsOnTheFirstPoint",
                                                    true,
                                                    Behaviour::Once,
                                                    Direction::forward,
                                                    0,
                                                    {0, 1, 2, 3},
                                                    0,
                                                    false},
                                           WalkCase{"OnceBackwardOpen",
                                                    false,
                                                    Behaviour::Once,
                                                    Direction::backward,
                                                    3,
                                                    {3, 2, 1},
                                                    0,
                                                    false},
                                           WalkCase{"OnceBackwardClosedFromTheStartGoesRound",
                                                    true,
                                                    Behaviour::Once,
                                                    Direction::backward,
                                                    0,
                                                    {0, 3, 2, 1},
                                                    0,
                                                    false},
                                           WalkCase{"LoopOpenJumpsBackToTheStart",
                                                    false,
                                                    Behaviour::Loop,
                                                    Direction::forward,
                                                    0,
                                                    {0, 1, 2, 3, 0, 1, 2},
                                                    -1,
                                                    true},
                                           WalkCase{"LoopClosedGlidesOverTheClosingSegment",
                                                    true,
                                                    Behaviour::Loop,
                                                    Direction::forward,
                                                    0,
                                                    {0, 1, 2, 3, 0, 1, 2, 3, 0},
                                                    -1,
                                                    false},
                                           WalkCase{"LoopBackwardOpenJumpsToTheEnd",
                                                    false,
                                                    Behaviour::Loop,
                                                    Direction::backward,
                                                    2,
                                                    {2, 1, 4, 3, 2, 1, 4},
                                                    -1,
                                                    true},
                                           WalkCase{"LoopBackwardClosed",
                                                    true,
                                                    Behaviour::Loop,
                                                    Direction::backward,
                                                    1,
                                                    {1, 0, 3, 2, 1, 0, 3},
                                                    -1,
                                                    false},
                                           WalkCase{"PingPongOpenTurnsAtBothEnds",
                                                    false,
                                                    Behaviour::PingPong,
                                                    Direction::forward,
                                                    0,
                                                    {0, 1, 2, 3, 4, 3, 2, 1, 0, 1, 2},
                                                    -1,
                                                    false},
                                           WalkCase{"PingPongClosedGoesRoundThenBack",
                                                    true,
                                                    Behaviour::PingPong,
                                                    Direction::forward,
                                                    0,
                                                    {0, 1, 2, 3, 0, 3, 2, 1, 0, 1},
                                                    -1,
                                                    false}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(WalkerTest, AStartIndexPastTheEndStartsOnTheLastPoint) {
  std::vector<Vec3> points = Line(20);
  Build(points, false, Behaviour::Once, Direction::backward, 99);
  Walk(1);
  // 99 is cut down to 19, the last index of 20 points. Backward from there a segment lies ahead,
  // so the walker sets off at once.
  EXPECT_EQ(walker->CurrentPositionIndex(), 19);
  // One frame's travel is about 0.17: below 0.2 shows that it began at point 19, above 0 that it
  // has already moved.
  EXPECT_LT(Distance(walker->transform().position(), Point(19)), 0.2f);
  EXPECT_GT(Distance(walker->transform().position(), Point(19)), 0);
}

// Segments shorter than a frame's travel: the rest of a step goes on past each joint, so the
// walk keeps its speed (2 units at 5 a second: 12 frames) and every frame moves it the same.
TEST_F(WalkerTest, KeepsItsSpeedOverSegmentsShorterThanAFramesStep) {
  // 41 points make 40 segments of 0.05, so a single step of about 0.17 crosses three joints or
  // more.
  std::vector<Vec3> points;
  for (int k = 0; k <= 40; ++k) points.push_back({0.05f * static_cast<float>(k), 0, 0});
  Build(points, false, Behaviour::Once, Direction::forward);
  const int frames = FramesToStop(100);
  EXPECT_NEAR(frames, 12, 1);
  ExpectAt(walker->transform().position(), Point(40));
  // The last step is left out, as it may be cut short at the end point. The line is straight, so
  // the distance between two positions equals the path walked, even across joints.
  for (std::size_t i = 1; i + 1 < positions.size(); ++i)
    EXPECT_NEAR(Distance(positions[i - 1], positions[i]), 5 * kFrame, 1e-4) << i;
}

// A start index past the end puts the walker on the last point, even when it has nowhere to go.
TEST_F(WalkerTest, AStartIndexPastTheEndIsPlacedOnTheLastPoint) {
  Build(Line(20), false, Behaviour::Once, Direction::forward, 99);
  Walk(2);
  EXPECT_FALSE(walker->IsWalking());
  ExpectAt(walker->transform().position(), Point(19));
}

// Index 4 is in range for five points, so nothing is cut down here; there is simply no segment
// ahead.
TEST_F(WalkerTest, OnceForwardFromTheLastPointOfAnOpenCurveStaysOnIt) {
  Build(Line(5), false, Behaviour::Once, Direction::forward, 4);
  Walk(5);
  EXPECT_FALSE(walker->IsWalking());
  ExpectAt(walker->transform().position(), Point(4));
}

TEST_F(WalkerTest, PausesAndResumesThroughIsWalking) {
  Build(Line(11), false, Behaviour::Once, Direction::forward);
  // Four frames fall far short of the 30 or more that the whole curve takes, so the pause comes in
  // mid-walk.
  Walk(4);
  walker->SetIsWalking(false);
  const Vec3 held = walker->transform().position();
  Walk(10);
  ExpectAt(walker->transform().position(), held);
  // Resuming must go on to the end of the curve, not just set the flag.
  walker->SetIsWalking(true);
  FramesToStop(200);
  ExpectAt(walker->transform().position(), Point(10));
}

TEST_F(WalkerTest, PassesAPointRepeatedInOneFrame) {
  // A zero-length segment between points 1 and 2.
  Build({{0, 0, 0}, {0.5f, 0, 0}, {0.5f, 0, 0}, {1, 0, 0}}, false, Behaviour::Once,
        Direction::forward);
  FramesToStop(100);
  ExpectAt(walker->transform().position(), Point(3));
  // Dividing by the zero length would give NaN. It could be gone again by the last frame, so each
  // recorded position is checked.
  for (const Vec3& p : positions) EXPECT_FALSE(std::isnan(p.x));
}

TEST_F(WalkerTest, WithoutCurvePointsDoesNothing) {
  Build({}, false, Behaviour::Loop, Direction::forward);
  // There is no curve point to compare with, so the place before the first frame is the reference.
  const Vec3 before = walker->transform().position();
  Walk(5);
  EXPECT_FALSE(walker->IsWalking());
  ExpectAt(walker->transform().position(), before);
}

TEST_F(WalkerTest, OnOnePointStaysThere) {
  // The point lies off the curve's own origin, at (1.25, 2.5, 0) in the world, so the walker has
  // to be put on it. Whether it counts as walking is left open.
  Build({{0.25f, 0.5f, 0}}, false, Behaviour::Loop, Direction::forward);
  Walk(5);
  ExpectAt(walker->transform().position(), Point(0));
}

// The angle about z, in [-180, 180).
float Heading(const Transform& t) {
  // Holds for angles from 0 up to 360: 270 becomes -90, and exactly 180 becomes -180.
  float z = t.eulerAngles().z;
  return z >= 180 ? z - 360 : z;
}

struct FacingCase {
  bool canWalkBackward;
  // Compared by size only, because 180 and -180 are the same heading.
  float heading;  // degrees about z once turned
};

class WalkerFacing : public WalkerTest, public ::testing::WithParamInterface<FacingCase> {};

// Walking backwards along a line that runs to +x (whose forward direction is 0 degrees).
TEST_P(WalkerFacing, BackwardsKeepsFacingForwardOnlyWhenAllowed) {
  const FacingCase& c = GetParam();
  Build(Line(40), false, Behaviour::Once, Direction::backward, 39);
  walker->AllignWithCurveCanWalkBackward = c.canWalkBackward;
  // 90 degrees is equally far from both expected headings, 0 and 180, so the first-frame check
  // suits either case: a sixth of 90 is 15 degrees, whichever way it turns.
  walker->transform().SetEulerAngles({0, 0, 90});
  Walk(1);
  // Smoothing 5 at 30 frames a second turns a sixth of the way in one frame.
  const float first = Heading(walker->transform());
  EXPECT_NEAR(std::fabs(first - 90), 90.0f / 6, 2.0f);
  // With a sixth of the rest turned each frame, 61 frames leave far less than half a degree. The
  // 19.5 units of the line take about 117 frames, so the walker is still moving when it is
  // measured.
  Walk(60);
  EXPECT_NEAR(std::fabs(Heading(walker->transform())), std::fabs(c.heading), 0.5f);
}

// When allowed to walk backward it keeps facing +x, at 0 degrees; otherwise it turns to its
// direction of travel, -x, at 180.
INSTANTIATE_TEST_SUITE_P(Cases, WalkerFacing,
                         ::testing::Values(FacingCase{true, 0}, FacingCase{false, 180}));

TEST_F(WalkerTest, OffTheViewPlaneLooksAlongTheSegment) {
  Build(Line(40), false, Behaviour::Once, Direction::forward, 0, false);
  walker->AllignWithCurveSmoothing = 30;  // turns fully within a frame
  Walk(3);
  // Off the plane the local z axis is the one that points along the segment, here +x.
  const Vec3 forward = walker->transform().rotation().Rotate({0, 0, 1});
  EXPECT_NEAR(forward.x, 1, 1e-3f);
  EXPECT_NEAR(forward.y, 0, 1e-3f);
  // The up axis must stay upright too: facing +x alone would still allow a roll about the line.
  const Vec3 up = walker->transform().rotation().Rotate({0, 1, 0});
  EXPECT_NEAR(up.y, 1, 1e-3f);
}

TEST_F(WalkerTest, WithoutAligningKeepsItsRotation) {
  Build(kSquare, true, Behaviour::Loop, Direction::forward);
  walker->AllignWithCurve = false;
  walker->transform().SetEulerAngles({0, 0, 30});
  // Twenty frames at about 6 a side take the walker round at least two corners, where aligning
  // would have changed its heading.
  Walk(20);
  EXPECT_NEAR(Heading(walker->transform()), 30, 1e-3f);
}

}  // namespace
}  // namespace sprout
