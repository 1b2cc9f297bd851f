// The per-frame path must not allocate once a scene has settled.
#include "platform/engine_fixture.h"
#include "platform/game_object.h"
#include "platform/physics2d.h"
#include "support/allocation_counter.h"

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
  testing::StartCountingAllocations();
  for (int i = 0; i < 90; ++i) engine.Frame(1.0 / 30.0);
  EXPECT_EQ(testing::StopCountingAllocations(), 0);
  EXPECT_EQ(engine.FindByPath("busy3")->GetComponent<Busy>()->ticks, 120);
}

}  // namespace
}  // namespace sprout
