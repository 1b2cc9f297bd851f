// Touch tests of a busy board: many components asking about their colliders each frame while
// three fingers press and lift, over a scene of many colliders.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "board/utils.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/physics2d.h"

namespace sprout {
namespace {

// Asks every frame whether a press began on its collider, as tiles and buttons do.
class PressTester : public Component {
  SPROUT_COMPONENT(PressTester)
 public:
  const Collider2D* box = nullptr;
  int presses = 0;

 protected:
  void Update() override {
    Touch t;
    if (Utils::InputDown(box, t)) ++presses;
  }
};

// `n` colliders in a grid, each with a component asking about it; the camera sees them all.
void BuildBoard(Engine& e, int n) {
  e.SetScreenSize(1280, 800);
  e.CreateObject("Camera")->AddComponent<Camera>()->orthographicSize = 4;
  for (int i = 0; i < n; ++i) {
    GameObject* o = e.CreateObject("c" + std::to_string(i));
    o->transform().SetPosition(
        {static_cast<float>(i % 20) * 0.6f - 6, static_cast<float>(i / 20) * 0.6f - 3, 0});
    auto* box = o->AddComponent<BoxCollider2D>();
    box->size = {0.5f, 0.5f};
    o->AddComponent<PressTester>()->box = box;
  }
}

// One iteration: three fingers come down (one frame), then lift (one frame).
void BM_PressAndLiftFrames(benchmark::State& state) {
  Engine e;
  BuildBoard(e, static_cast<int>(state.range(0)));
  e.Frame(1.0 / 30.0);
  const Vec2 at[3] = {{300, 300}, {640, 400}, {900, 500}};
  for (auto _ : state) {
    for (int f = 0; f < 3; ++f) e.input().FingerDown(f, at[f]);
    e.Frame(1.0 / 30.0);
    for (int f = 0; f < 3; ++f) e.input().FingerUp(f);
    e.Frame(1.0 / 30.0);
  }
}
BENCHMARK(BM_PressAndLiftFrames)->Arg(50)->Arg(200);

}  // namespace
}  // namespace sprout
