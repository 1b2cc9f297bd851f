/*
 * Checks when coroutine sequences run, by comparing a log of labelled frame numbers with the
 * expected one. A recorder component supplies the sequences, and each step appends its label and
 * the current frame to a log that the fixture owns. The fixture creates the recorder and hands it
 * the log before a test starts anything; the test then starts sequences, advances the engine by
 * whole frames and reads the log or the scheduler's state. The order of entries therefore matters
 * as much as their frame numbers.
 */
#include <limits>
#include <string>
#include <vector>

#include "platform/engine_fixture.h"
#include "platform/game_object.h"
#include "platform/time.h"

namespace sprout {
namespace {

// Records what its sequences did, frame by frame.
class Recorder : public Component {
  SPROUT_COMPONENT(Recorder)
 public:
  // Borrowed from the test, and to be set before a sequence starts, because Note uses it
  // unchecked.
  std::vector<std::string>* log = nullptr;

  void Note(const std::string& s) { log->push_back(s + "@" + std::to_string(Time::frameCount())); }

  // The name is taken by value so that the coroutine keeps its own copy across waits; a reference
  // could dangle after the first one. With n = 2 it notes step 0 at once, step 1 a frame later and
  // the end a frame after that.
  Sequence Steps(std::string name, int n) {
    for (int i = 0; i < n; ++i) {
      Note(name + std::to_string(i));
      co_await NextFrame();
    }
    Note(name + "-end");
  }
  Sequence Wait(float s) {
    Note("wait");
    co_await WaitSeconds(s);
    Note("waited");
  }
  Sequence Parent() {
    Note("parent");
    co_await Steps("child", 2);
    Note("parent-after");
    co_await Quick();
    Note("parent-end");
  }
  // The co_return makes this a coroutine although it waits for nothing, so it ends in the step
  // that starts it.
  Sequence Quick() {
    Note("quick");
    co_return;
  }
  Sequence ManyQuick(int n) {
    for (int i = 0; i < n; ++i) co_await Quick();
    Note("many-done");
  }
  Sequence Watcher(SequenceHandle h) {
    co_await WaitFor(h);
    Note("watched");
  }
};

class SequenceTest : public testing::EngineTest {
 protected:
  std::vector<std::string> log;
  Recorder* rec = nullptr;
  void SetUp() override {
    rec = engine.CreateObject("r")->AddComponent<Recorder>();
    rec->log = &log;
  }
};

TEST_F(SequenceTest, FirstStepRunsAtOnceThenOnceAFrame) {
  rec->StartSequence(rec->Steps("s", 2));
  EXPECT_EQ(log, (std::vector<std::string>{"s0@0"}));
  Frames(3);
  EXPECT_EQ(log, (std::vector<std::string>{"s0@0", "s1@1", "s-end@2"}));
}

// Starts a sequence from its Update on the frame it is told to.
class StartsInUpdate : public Recorder {
  SPROUT_COMPONENT(StartsInUpdate)
 public:
  std::uint64_t startFrame = 2;

 protected:
  void Update() override {
    if (Time::frameCount() == startFrame) StartSequence(Steps("u", 2));
  }
};

TEST_F(SequenceTest, ASequenceStartedDuringAFrameWaitsForTheNextOne) {
  auto* starter = engine.CreateObject("s")->AddComponent<StartsInUpdate>();
  starter->log = &log;
  // The first step runs inside Update on frame 2. Were the scheduler to resume it later in that
  // same frame, u1 would carry @2 as well.
  Frames(4);
  EXPECT_EQ(log, (std::vector<std::string>{"u0@2", "u1@3", "u-end@4"}));
}

TEST_F(SequenceTest, WaitSecondsCountsFrameTime) {
  rec->StartSequence(rec->Wait(0.5f));
  // 14 frames are about 0.467 s, just short of the wait.
  Frames(14);
  EXPECT_EQ(log.size(), 1u);
  Frames(1);  // 15 frames of 1/30 s make half a second
  EXPECT_EQ(log.back(), "waited@15");
}

// What the frame loop sleeps by: the time until the first waiting sequence resumes.
TEST_F(SequenceTest, NextWakeIsTheSoonestWaitAndNoneWhileOneWaitsForAFrame) {
  Scheduler& s = engine.sequences();
  EXPECT_EQ(s.NextWake(), std::numeric_limits<double>::infinity()) << "nothing waits";
  rec->StartSequence(rec->Wait(0.5f));
  SequenceHandle sooner = rec->StartSequence(rec->Wait(0.3f));
  Frames(6);  // 0.2 s
  // The shorter wait decides: 0.3 s less the 0.2 s already passed.
  EXPECT_NEAR(s.NextWake(), 0.1, 1e-6);
  s.Stop(sooner);
  EXPECT_NEAR(s.NextWake(), 0.3, 1e-6) << "a stopped sequence wakes nobody";
  SequenceHandle steps = rec->StartSequence(rec->Steps("s", 3));
  EXPECT_EQ(s.NextWake(), 0) << "a sequence that waits for the next frame";
  Frames(3);
  EXPECT_FALSE(s.IsRunning(steps));
  // Nine frames, 0.3 s, of the half-second wait are gone, and the three steps have ended, so they
  // no longer hold the answer at 0.
  EXPECT_NEAR(s.NextWake(), 0.2, 1e-6);
  Frames(6);
  EXPECT_EQ(log.back(), "waited@15");
  EXPECT_EQ(s.NextWake(), std::numeric_limits<double>::infinity());
}

TEST_F(SequenceTest, ChildRunsToItsEndBeforeParentGoesOn) {
  rec->StartSequence(rec->Parent());
  Frames(3);
  // The child's end, the parent's next step and the whole of Quick share frame 2: a finished child
  // costs its parent no extra frame.
  EXPECT_EQ(log, (std::vector<std::string>{"parent@0", "child0@0", "child1@1", "child-end@2",
                                           "parent-after@2", "quick@2", "parent-end@2"}));
}

TEST_F(SequenceTest, ManyChildrenThatFinishAtOnceDoNotGrowTheStack) {
  // If each finished child resumed its parent from a deeper call, this many would overflow the
  // stack.
  rec->StartSequence(rec->ManyQuick(100000));
  EXPECT_EQ(log.back(), "many-done@0");
  EXPECT_EQ(engine.sequences().LiveCount(), 0u);
}

TEST_F(SequenceTest, StopByHandleAndWaitingForAnother) {
  SequenceHandle h = rec->StartSequence(rec->Steps("s", 10));
  rec->StartSequence(rec->Watcher(h));
  Frames(2);
  rec->StopSequence(h);
  EXPECT_FALSE(h.Valid());
  Frames(3);
  // The watcher goes on in the frame after the stop, not inside StopSequence.
  EXPECT_EQ(log, (std::vector<std::string>{"s0@0", "s1@1", "s2@2", "watched@3"}));
}

TEST_F(SequenceTest, DeactivationAndDestructionEndSequences) {
  rec->StartSequence(rec->Steps("a", 10));
  rec->gameObject().SetActive(false);
  Frames(2);
  EXPECT_EQ(log, (std::vector<std::string>{"a0@0"}));
  // Switching the object on again does not revive the ended sequence: no a1 shows up later.
  rec->gameObject().SetActive(true);
  rec->StartSequence(rec->Steps("b", 10));
  // rec dangles from here on; the log stays readable because the fixture owns it.
  engine.DestroyImmediate(&rec->gameObject());
  Frames(2);
  EXPECT_EQ(log, (std::vector<std::string>{"a0@0", "b0@2"}));
  EXPECT_EQ(engine.sequences().LiveCount(), 0u);
}

}  // namespace
}  // namespace sprout
