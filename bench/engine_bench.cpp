// Frame costs of the engine layer: the per-frame walk, the draw pass and the mixer.
#include <benchmark/benchmark.h>

#include "platform/audio.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/graphics.h"
#include "platform/sdl/sdl_offscreen.h"
#include "platform/sprite_renderer.h"
#include "platform/time.h"
#include "scenes/scene_catalog.h"

namespace sprout {
namespace {

// Rewrites its transform on every frame from a sequence, so each sprite brings one resumed
// sequence and one changed transform to the frame being timed.
class Wobble : public Component {
  SPROUT_COMPONENT(Wobble)
 protected:
  void Start() override { StartSequence(Loop()); }
  Sequence Loop() {
    // The loop has no end: `co_await` hands control back each frame, and `t` grows by that frame's
    // delta only on resuming, so the first position written is sin(0) = 0.
    for (float t = 0;; t += Time::deltaTime()) {
      transform().SetLocalPosition({std::sin(t), 0, 0});
      co_await NextFrame();
    }
  }
};

// A board-sized scene: `n` sprites, each moved by its own sequence every frame.
void BuildScene(Engine& e, int n, std::shared_ptr<Sprite> sprite) {
  e.CreateObject("Camera")->AddComponent<Camera>();
  for (int i = 0; i < n; ++i) {
    GameObject* o = e.CreateObject("s" + std::to_string(i));
    // Starting places run ten to a row, 0.3 units apart: i = 23 is column 3 of row 2, at (-0.6,
    // -0.9).
    o->transform().SetLocalPosition(
        {static_cast<float>(i % 10) * 0.3f - 1.5f, static_cast<float>(i / 10) * 0.3f - 1.5f, 0});
    o->AddComponent<SpriteRenderer>()->sprite = sprite;
    o->AddComponent<Wobble>();
  }
}

void BM_Frame(benchmark::State& state) {
  Engine e;
  auto sprite = Sprite::Create(Texture::Create(64, 64, Color::White()));
  BuildScene(e, static_cast<int>(state.range(0)), sprite);
  // Untimed frames first, so that the one-off work of starting the components stays out of the
  // measurement.
  for (int i = 0; i < 5; ++i) e.Frame(1.0 / 30.0);
  for (auto _ : state) e.Frame(1.0 / 30.0);
}
BENCHMARK(BM_Frame)->Arg(100)->Arg(1000);

void BM_DrawPass(benchmark::State& state) {
  Engine e;
  e.SetScreenSize(1280, 800);
  auto sprite = Sprite::Create(Texture::Create(128, 128, Color::White()));
  BuildScene(e, static_cast<int>(state.range(0)), sprite);
  e.Frame(1.0 / 30.0);
  OffscreenTarget target(1280, 800);
  // No frame runs inside the loop, so every iteration draws the same state of the scene.
  for (auto _ : state) Graphics::Render(e, target.device());
}
BENCHMARK(BM_DrawPass)->Arg(100)->Unit(benchmark::kMillisecond);

// The demonstration board settled: every slot, tile and rail component running its frame.
void BM_BoardDemoFrame(benchmark::State& state) {
  RegisterScenes();
  Engine e;
  e.SetScreenSize(1280, 800);
  e.LoadSceneNow("BoardDemo_a");
  // Thirty frames of 1/30 s give the board one second of game time to settle before the clock
  // starts.
  for (int i = 0; i < 30; ++i) e.Frame(1.0 / 30.0);
  for (auto _ : state) e.Frame(1.0 / 30.0);
}
BENCHMARK(BM_BoardDemoFrame);

void BM_BoardDemoDraw(benchmark::State& state) {
  RegisterScenes();
  Engine e;
  e.SetScreenSize(1280, 800);
  e.LoadSceneNow("BoardDemo_a");
  for (int i = 0; i < 30; ++i) e.Frame(1.0 / 30.0);
  OffscreenTarget target(1280, 800);
  for (auto _ : state) Graphics::Render(e, target.device());
}
BENCHMARK(BM_BoardDemoDraw)->Unit(benchmark::kMillisecond);

void BM_Mix(benchmark::State& state) {
  std::vector<float> samples(48000);
  // One second of mono sound at 48000 samples a second; 0.0576 radians a sample makes about 440
  // Hz.
  for (std::size_t i = 0; i < samples.size(); ++i)
    samples[i] = std::sin(static_cast<float>(i) * 0.0576f);
  auto clip = AudioClip::FromSamples("tone", 48000, 1, samples);
  AudioSystem audio;
  for (int i = 0; i < state.range(0); ++i)
    audio.Play(clip, 0.5f, 1.0f + 0.1f * static_cast<float>(i), true);
  // 1024 frames of two floats each, allocated once so that the loop times the mixing alone.
  std::vector<float> out(1024 * 2);
  for (auto _ : state) audio.MixOutput(out.data(), 1024);
}
BENCHMARK(BM_Mix)->Arg(4)->Arg(32);

}  // namespace
}  // namespace sprout
