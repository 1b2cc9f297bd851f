// Tasks driven one frame per Tick: how a chain parks and goes on, what a child that finishes at
// once costs, what destroying a chain part way runs, and how results and exceptions come back.
#include "platform/frame_task.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace sprout {
namespace {

using Log = std::vector<std::string>;

// Notes `name` with the Tick it happened in; the log and the tick count belong to the test.
struct Notes {
  Log* log;
  const int* tick;
  void operator()(const std::string& name) const {
    log->push_back(name + "@" + std::to_string(*tick));
  }
};

FrameTask<int> Frames(Notes note, std::string name, int frames) {
  note(name);
  for (int i = 0; i < frames; ++i) co_await NextTaskFrame{};
  note(name + "-end");
  co_return frames;
}

// Awaits a child of each length in turn and adds up what they return.
FrameTask<int> Children(Notes note, std::vector<int> lengths) {
  int sum = 0;
  for (std::size_t i = 0; i < lengths.size(); ++i)
    sum += co_await Frames(note, "c" + std::to_string(i), lengths[i]);
  note("parent-end");
  co_return sum;
}

// Ticks `task` to its end, counting the ticks in `tick`.
template <class T>
void TickToEnd(FrameTask<T>& task, int& tick) {
  for (tick = 1; !task.Tick(); ++tick) ASSERT_LT(tick, 10'000) << "never ended";
}

TEST(FrameTask, ChildrenRunInTurnAndTheParentGoesOnInTheTickTheyEnd) {
  struct Case {
    const char* name;
    std::vector<int> lengths;
    Log expected;
  } cases[] = {
      {"one child of two frames", {2}, {"c0@1", "c0-end@3", "parent-end@3"}},
      {"children that finish at once cost no tick",
       {0, 0, 1, 0},
       {"c0@1", "c0-end@1", "c1@1", "c1-end@1", "c2@1", "c2-end@2", "c3@2", "c3-end@2",
        "parent-end@2"}},
      {"the next child starts in the tick the one before ends",
       {1, 2},
       {"c0@1", "c0-end@2", "c1@2", "c1-end@4", "parent-end@4"}},
      {"no children", {}, {"parent-end@1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Log log;
    int tick = 0;
    FrameTask<int> task = Children({&log, &tick}, c.lengths);
    EXPECT_TRUE(log.empty()) << "a task starts at its first Tick";
    TickToEnd(task, tick);
    EXPECT_EQ(log, c.expected);
    int sum = 0;
    for (int n : c.lengths) sum += n;
    EXPECT_EQ(task.result(), sum);
    EXPECT_TRUE(task.Tick()) << "an ended task stays ended";
  }
}

// A chain `depth` tasks deep whose innermost waits `frames` frames before each level below
// notes its end.
FrameTask<int> Nested(Notes note, int depth, int frames) {
  if (depth == 0) {
    for (int i = 0; i < frames; ++i) {
      note("leaf" + std::to_string(i));
      co_await NextTaskFrame{};
    }
    co_return 0;
  }
  const int below = co_await Nested(note, depth - 1, frames);
  co_await NextTaskFrame{};  // each level waits a frame of its own once its child ended
  note("level" + std::to_string(depth));
  co_return below + 1;
}

TEST(FrameTask, TickResumesTheInnermostTaskAndUnwindsLevelByLevel) {
  Log log;
  int tick = 0;
  FrameTask<int> task = Nested({&log, &tick}, 3, 2);
  TickToEnd(task, tick);
  EXPECT_EQ(task.result(), 3);
  const Log expected{"leaf0@1", "leaf1@2", "level1@4", "level2@5", "level3@6"};
  EXPECT_EQ(log, expected);
}

FrameTask<> Nothing() {
  co_return;
}
FrameTask<bool> Yes() {
  co_return true;
}

// Many children that finish at once, in a row: the parent goes on each time within its own
// await, so the stack does not grow with their number.
FrameTask<int> ManyAtOnce(int n) {
  int yes = 0;
  for (int i = 0; i < n; ++i) {
    co_await Nothing();
    yes += co_await Yes();
    if (i % 50'000 == 0) co_await NextTaskFrame{};
  }
  co_return yes;
}

TEST(FrameTask, ALongRowOfChildrenThatFinishAtOnceRunsFlat) {
  constexpr int kChildren = 200'000;
  FrameTask<int> task = ManyAtOnce(kChildren);
  int tick = 0;
  TickToEnd(task, tick);
  EXPECT_EQ(task.result(), kChildren);
  EXPECT_EQ(tick, 5) << "one frame waited every 50000 children";
}

// A chain that unwinds through thousands of levels in one Tick once its innermost task ends.
FrameTask<int> Deep(int depth) {
  if (depth == 0) {
    co_await NextTaskFrame{};
    co_return 0;
  }
  co_return 1 + co_await Deep(depth - 1);
}

TEST(FrameTask, ADeepChainEndsInTheTickItsInnermostTaskEnds) {
  FrameTask<int> task = Deep(2'000);
  EXPECT_FALSE(task.Tick());
  EXPECT_TRUE(task.Tick());
  EXPECT_EQ(task.result(), 2'000);
}

// Notes its name when it goes away.
struct Goodbye {
  Log* log;
  std::string name;
  ~Goodbye() { log->push_back(name); }
};

FrameTask<> Holding(Log* log, int depth) {
  Goodbye g{log, "level" + std::to_string(depth)};
  auto owned = std::make_unique<std::string>(200, 'x');  // leaked if the frame were not freed
  if (depth == 0) {
    for (;;) co_await NextTaskFrame{};
  }
  co_await Holding(log, depth - 1);
  log->push_back("never");
}

TEST(FrameTask, DestroyingAParkedChainRunsEveryLocalsDestructorInnermostFirst) {
  for (int ticks : {0, 1, 3}) {
    SCOPED_TRACE(ticks);
    Log log;
    {
      FrameTask<> task = Holding(&log, 2);
      for (int i = 0; i < ticks; ++i) EXPECT_FALSE(task.Tick());
      EXPECT_TRUE(log.empty());
    }
    const Log expected = ticks == 0 ? Log{} : Log{"level0", "level1", "level2"};
    EXPECT_EQ(log, expected);
  }
}

TEST(FrameTask, AMovedTaskGoesOnWhereItWas) {
  Log log;
  int tick = 0;
  FrameTask<int> first = Children({&log, &tick}, {1, 1});
  tick = 1;
  EXPECT_FALSE(first.Tick());
  FrameTask<int> moved = std::move(first);
  EXPECT_TRUE(first.Done()) << "nothing is left in the moved-from task";
  for (tick = 2; !moved.Tick(); ++tick) ASSERT_LT(tick, 10);
  EXPECT_EQ(moved.result(), 2);
  const Log expected{"c0@1", "c0-end@2", "c1@2", "c1-end@3", "parent-end@3"};
  EXPECT_EQ(log, expected);
}

FrameTask<std::unique_ptr<std::string>> Made(std::string text, int frames) {
  for (int i = 0; i < frames; ++i) co_await NextTaskFrame{};
  if (text.empty()) throw std::invalid_argument("nothing to make");
  co_return std::make_unique<std::string>(text);
}

// Awaits Made and says what came back, or what went wrong.
FrameTask<std::string> Outcome(std::string text, int frames) {
  try {
    std::unique_ptr<std::string> made = co_await Made(text, frames);
    co_return "made " + *made;
  } catch (const std::invalid_argument& e) {
    co_return std::string("failed: ") + e.what();
  }
}

TEST(FrameTask, ResultsAndExceptionsComeBackWhereTheChildIsAwaited) {
  struct Case {
    std::string text;
    int frames;
    std::string expected;
  } cases[] = {
      {"tile", 0, "made tile"},
      {"tile", 2, "made tile"},
      {"", 0, "failed: nothing to make"},
      {"", 3, "failed: nothing to make"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected + " after " + std::to_string(c.frames));
    FrameTask<std::string> task = Outcome(c.text, c.frames);
    int tick = 0;
    TickToEnd(task, tick);
    EXPECT_EQ(tick, c.frames + 1);
    EXPECT_EQ(task.result(), c.expected);
  }
}

TEST(FrameTask, AnExceptionThatLeavesTheRootIsThrownFromTick) {
  FrameTask<std::unique_ptr<std::string>> task = Made("", 1);
  EXPECT_FALSE(task.Tick());
  EXPECT_THROW(task.Tick(), std::invalid_argument);
  EXPECT_TRUE(task.Tick()) << "thrown once; the task has ended";
}

TEST(FrameTask, RunToEndRunsAFrameWheneverTheTaskWaits) {
  Log log;
  int tick = 0;
  FrameTask<int> task = Children({&log, &tick}, {2, 0, 3});
  int frames = 0;
  EXPECT_EQ(RunToEnd(task, [&] { tick = ++frames; }), 5);
  EXPECT_EQ(frames, 5);
  const Log expected{"c0@0", "c0-end@2", "c1@2", "c1-end@2", "c2@2", "c2-end@5", "parent-end@5"};
  EXPECT_EQ(log, expected);
}

}  // namespace
}  // namespace sprout
