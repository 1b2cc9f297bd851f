// A settled exercise board runs its frames without allocating: slots, tiles, the rail, the
// operand numbers and the controller all keep their per-frame work in place.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "platform/audio.h"
#include "platform/engine.h"
#include "scenes/scene_catalog.h"

// The replaced operators below pair malloc with free; g++ cannot see that through inlining.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {
std::atomic<long> g_allocations{0};
std::atomic<bool> g_counting{false};
}  // namespace

// Every plain form is replaced, so that each allocation meets the matching release.
static void* Counted(std::size_t n) {
  if (g_counting) ++g_allocations;
  return std::malloc(n ? n : 1);
}
void* operator new(std::size_t n) {
  if (void* p = Counted(n)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t n) {
  if (void* p = Counted(n)) return p;
  throw std::bad_alloc();
}
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
  return Counted(n);
}
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept {
  return Counted(n);
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete[](void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
  std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
  std::free(p);
}

namespace sprout {
namespace {

class SettledFrameTest : public ::testing::TestWithParam<const char*> {};

TEST_P(SettledFrameTest, AllocatesNothing) {
  RegisterScenes();
  Audio().Reset();
  Engine engine;
  engine.SetScreenSize(1280, 800);
  ASSERT_TRUE(engine.LoadSceneNow(GetParam()));
  for (int i = 0; i < 90; ++i) engine.Frame(1.0 / 30.0);  // dealt, opened, glowing
  g_allocations = 0;
  g_counting = true;
  for (int i = 0; i < 60; ++i) engine.Frame(1.0 / 30.0);
  g_counting = false;
  EXPECT_EQ(g_allocations.load(), 0) << GetParam();
}

INSTANTIATE_TEST_SUITE_P(Boards, SettledFrameTest,
                         ::testing::Values("BoardDemo_a", "Add_level1_a", "Add_level4_a",
                                           "Comp_level1_a", "Sub_level4_a"),
                         [](const auto& p) {
                           return std::string(p.param).substr(0, std::string(p.param).size() - 2);
                         });

}  // namespace
}  // namespace sprout
