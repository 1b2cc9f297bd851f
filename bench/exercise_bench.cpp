// Two small jobs a board does while a child plays:
//
//   BM_MultLevel7List   the exercise list of written long multiplication (every three-digit by
//                       two-digit couple with a four- or five-digit product), built, shorn of
//                       duplicates and shuffled, with the first exercise set on its board
//   BM_TracerBrush      one disc of radius 20 painted on a 256 x 256 tracing mask and the
//                       mask's upload to a drawing device
#include <benchmark/benchmark.h>

#include "arithmetic/letter_game_manager.h"
#include "platform/engine.h"
#include "platform/render_device.h"
#include "platform/sdl/sdl_offscreen.h"
#include "platform/sprite_mask.h"
#include "platform/sprite_renderer.h"
#include "tracing/letter_tracer_draw_mask.h"

namespace sprout {
namespace {

void BM_MultLevel7List(benchmark::State& state) {
  Engine e;
  e.SetScreenSize(1280, 800);
  e.LoadSceneNow("Mult_Level7_a");
  for (int i = 0; i < 4; ++i) e.Frame(1.0 / 30.0);
  auto* manager = e.FindObjectOfType<LetterGameManager>();
  if (!manager) {
    state.SkipWithError("no Mult_Level7 board");
    return;
  }
  for (auto _ : state) {
    manager->coupleGenerated = false;
    manager->coupleIndex = 0;
    manager->Generate_Mult_Level7();
  }
  state.counters["couples"] = static_cast<double>(manager->couples.size());
}
BENCHMARK(BM_MultLevel7List)->Unit(benchmark::kMillisecond);

void BM_TracerBrush(benchmark::State& state) {
  Engine e;
  GameObject* l = e.CreateObject("Letter");
  auto* letter = l->AddComponent<SpriteRenderer>();
  // 256 x 256 texels over (-1, -1)..(1, 1)
  letter->sprite = Sprite::Create(Texture::Create(256, 256, Color::White()), {0.5f, 0.5f}, 128);
  GameObject* m = e.CreateObject("Mask");
  m->AddComponent<SpriteMask>();
  auto* mask = m->AddComponent<LetterTracerDrawMask>();
  mask->maskedSprite = letter;
  mask->Init();
  OffscreenTarget target(256, 256);
  RenderDevice& device = target.device();
  const int id = device.CreateTexture(256, 256);
  float x = -0.8f;
  for (auto _ : state) {
    mask->Drawbrush({x, 0.1f});
    device.UpdateTexture(id, mask->texture->rgba());
    x = x > 0.8f ? -0.8f : x + 0.01f;  // the finger moves along
  }
  device.DestroyTexture(id);
}
BENCHMARK(BM_TracerBrush)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sprout
