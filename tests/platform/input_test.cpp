/*
 * Feeds finger, mouse and key events to the engine's input, then runs frames and checks what each
 * one reports. Events sent between two frames show up in the next frame, except that a finger's
 * later phases wait when they would hide an earlier one. The touch tests compare the whole phase
 * list, so a surplus or missing touch fails as well as a wrong phase.
 */
#include "platform/input.h"
#include "platform/engine_fixture.h"

namespace sprout {
namespace {

using Phases = std::vector<TouchPhase>;

Phases PhasesOf(const Engine& e) {
  Phases p;
  for (const Touch& t : e.input().touches()) p.push_back(t.phase);
  return p;
}

class TouchPhaseTest : public testing::EngineTest {};

TEST_F(TouchPhaseTest, OneFingerLivesThroughEachPhaseForOneFrame) {
  engine.input().FingerDown(3, {10, 10});
  Frames(1);
  EXPECT_EQ(PhasesOf(engine), Phases{TouchPhase::Began});
  EXPECT_EQ(engine.input().touches()[0].fingerId, 3);
  Frames(1);
  EXPECT_EQ(PhasesOf(engine), Phases{TouchPhase::Stationary});
  engine.input().FingerMove(3, {15, 8});
  Frames(1);
  EXPECT_EQ(PhasesOf(engine), Phases{TouchPhase::Moved});
  // The delta is the new position minus the old: (15 - 10, 8 - 10). The parentheses keep the macro
  // from splitting its arguments at the comma inside the braces.
  EXPECT_EQ(engine.input().touches()[0].deltaPosition, (Vec2{5, -2}));
  engine.input().FingerUp(3);
  Frames(1);
  EXPECT_EQ(PhasesOf(engine), Phases{TouchPhase::Ended});
  Frames(1);
  EXPECT_TRUE(PhasesOf(engine).empty());
}

TEST_F(TouchPhaseTest, DownAndUpWithinOneFrameStillReportsBothPhases) {
  engine.input().FingerDown(0, {1, 1});
  engine.input().FingerUp(0);
  Frames(1);
  EXPECT_EQ(PhasesOf(engine), Phases{TouchPhase::Began});
  Frames(1);
  EXPECT_EQ(PhasesOf(engine), Phases{TouchPhase::Ended});
  Frames(1);
  EXPECT_TRUE(PhasesOf(engine).empty());
}

TEST_F(TouchPhaseTest, AFingerLiftedAndPressedAgainWithinOneFrameEndsBeforeItBeginsAgain) {
  // The mouse is always finger 0: a lift and the next press can reach the same frame. Both
  // presses must be told apart by their finger, so the new one begins once the old has ended.
  engine.input().FingerDown(0, {1, 1});
  // Two frames take the first press past Began, so the lift can be reported in the very next
  // frame.
  Frames(2);
  engine.input().FingerUp(0);
  engine.input().FingerDown(0, {9, 9});
  engine.input().FingerMove(0, {9, 8});
  Frames(1);
  EXPECT_EQ(PhasesOf(engine), Phases{TouchPhase::Ended});
  // The ending touch keeps its own last position; the waiting press at (9, 9) must not leak into
  // it.
  EXPECT_EQ(engine.input().touches()[0].position, (Vec2{1, 1}));
  Frames(1);
  EXPECT_EQ(PhasesOf(engine), Phases{TouchPhase::Began});
  // The move made while the press waited is folded into Began, with no separate Moved frame.
  EXPECT_EQ(engine.input().touches()[0].position, (Vec2{9, 8}));
  engine.input().FingerUp(0);
  Frames(1);
  EXPECT_EQ(PhasesOf(engine), Phases{TouchPhase::Ended});
  Frames(1);
  EXPECT_TRUE(PhasesOf(engine).empty());
}

TEST_F(TouchPhaseTest, FingersKeepTheOrderInWhichTheyTouched) {
  engine.input().FingerDown(7, {1, 1});
  Frames(1);
  engine.input().FingerDown(2, {5, 5});
  engine.input().FingerUp(7, /*cancelled=*/true);
  Frames(1);
  EXPECT_EQ(PhasesOf(engine), (Phases{TouchPhase::Canceled, TouchPhase::Began}));
  Frames(1);
  // Finger 7 is gone after its Canceled frame, so finger 2 moves up to index 0.
  ASSERT_EQ(engine.input().touches().size(), 1u);
  EXPECT_EQ(engine.input().touches()[0].fingerId, 2);
}

TEST_F(TouchPhaseTest, MouseButtonsAndKeysLastOneFrameWhenPressed) {
  engine.input().MouseButton(0, true);
  engine.input().KeyEvent('g', true);
  Frames(1);
  EXPECT_TRUE(engine.input().mouseDown(0));
  EXPECT_TRUE(engine.input().mouseHeld(0));
  EXPECT_TRUE(engine.input().keyDown('g'));
  Frames(1);
  EXPECT_FALSE(engine.input().mouseDown(0));
  EXPECT_TRUE(engine.input().mouseHeld(0));
  EXPECT_FALSE(engine.input().keyDown('g'));
  EXPECT_TRUE(engine.input().keyHeld('g'));
  engine.input().MouseButton(0, false);
  Frames(1);
  EXPECT_TRUE(engine.input().mouseUp(0));
  EXPECT_FALSE(engine.input().mouseHeld(0));
}

}  // namespace
}  // namespace sprout
