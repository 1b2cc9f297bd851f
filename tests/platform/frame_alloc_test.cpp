// The per-frame path must not allocate once a scene has settled.
#include <atomic>
#include <cstdlib>
#include <new>

#include "platform/engine_fixture.h"
#include "platform/game_object.h"
#include "platform/physics2d.h"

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

// Moves every frame and keeps a sequence that waits a frame or a while, forever.
class Busy : public Component {
  SPROUT_COMPONENT(Busy)
 public:
  int ticks = 0;

 protected:
  void Start() override { StartSequence(Loop()); }
  void Update() override {
    ++ticks;
    transform().SetLocalPosition({static_cast<float>(ticks % 7), 0, 0});
  }
  void FixedUpdate() override { (void)Physics2D::OverlapPoint({0, 0}); }
  Sequence Loop() {
    for (;;) {
      co_await NextFrame();
      co_await WaitSeconds(0.1f);
    }
  }
};

TEST(FrameAllocationTest, SettledFramesAllocateNothing) {
  Engine engine;
  for (int i = 0; i < 50; ++i) {
    GameObject* o = engine.CreateObject("busy" + std::to_string(i));
    o->AddComponent<Busy>();
    o->AddComponent<BoxCollider2D>();
  }
  for (int i = 0; i < 30; ++i) engine.Frame(1.0 / 30.0);  // let every list reach its size
  g_allocations = 0;
  g_counting = true;
  for (int i = 0; i < 90; ++i) engine.Frame(1.0 / 30.0);
  g_counting = false;
  EXPECT_EQ(g_allocations.load(), 0);
  EXPECT_EQ(engine.FindByPath("busy3")->GetComponent<Busy>()->ticks, 120);
}

}  // namespace
}  // namespace sprout
