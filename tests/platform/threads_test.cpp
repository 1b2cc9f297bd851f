#include "platform/threads.h"

#include <gtest/gtest.h>

#include <thread>

namespace sprout {
namespace {

TEST(RunBeside, BothAreDoneWhenItReturnsTheWorkOnItsOwnThreadOnlyWhereThereAreThreads) {
  const std::thread::id caller = std::this_thread::get_id();
  std::thread::id workedOn, meanwhileOn;
  bool workDone = false;
  // `meanwhile` may see the work unfinished; only the return waits for it.
  RunBeside(
      [&] {
        workedOn = std::this_thread::get_id();
        workDone = true;
      },
      [&] { meanwhileOn = std::this_thread::get_id(); });
  EXPECT_TRUE(workDone);
  EXPECT_EQ(meanwhileOn, caller);
  EXPECT_EQ(workedOn != caller, SPROUT_THREADS == 1);
}

}  // namespace
}  // namespace sprout
