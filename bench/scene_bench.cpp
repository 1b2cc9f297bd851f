// Scene loads and the draw pass on the real scenes, at two screen sizes.
//
//   SceneLoad/fresh/W/H/NAME  the scene built and drawn once with every content cache emptied,
//                             the cache folder's drawings too (the very first start)
//   SceneLoad/cold/W/H/NAME   the same with the caches in memory emptied (art, glyphs) but the
//                             cache folder kept (a later start)
//   SceneLoad/warm/W/H/NAME   the same with the caches full (a later visit in a session)
//                             (a load ends with the first frame drawn; drawings it does not show
//                             may still be made on the worker threads then, and are finished
//                             before the next round)
//   Draw/W/H/NAME             one whole draw pass of the settled scene
//   Presented/W/H/NAME        a frame and its drawing as the window does it (what changed only);
//                             counters: the share of frames drawn whole, in part, not at all
//   Screenshot/W/H/NAME       the console's screenshot (draw and PNG file) of the settled scene
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "content/art.h"
#include "content/art_work.h"
#include "content/glyphs.h"
#include "platform/cache_folder.h"
#include "platform/decoder.h"
#include "platform/engine.h"
#include "platform/frame_presenter.h"
#include "platform/graphics.h"
#include "platform/headless/headless_backend.h"
#include "platform/log.h"
#include "platform/sdl/sdl_decoder.h"
#include "platform/sdl/sdl_offscreen.h"
#include "scenes/scene_catalog.h"

namespace sprout {
namespace {

constexpr double kFrame = 1.0 / 30.0;

// Loads `name` and runs frames until every component has started.
void Load(Engine& e, const std::string& name) {
  e.LoadSceneNow(name);
  for (int i = 0; i < 3 && !e.AllStarted(); ++i) e.Frame(kFrame);
  e.Frame(kFrame);
}

enum class Caches { Warm, Cold, Fresh };

void SceneLoad(benchmark::State& state, std::string name, int w, int h, Caches caches) {
  const bool cold = caches != Caches::Warm;
  Engine e;
  e.SetScreenSize(w, h);
  OffscreenTarget target(w, h);
  Load(e, name);  // fonts opened, decoders warmed: a cold load still pays for its content
  for (auto _ : state) {
    if (cold) {
      state.PauseTiming();
      e.LoadSceneNow("Empty_a");
      FinishArtWork();  // what the worker threads were still making for the scene before
      ClearArtCache();
      ClearGlyphCache();
      if (caches == Caches::Fresh && !CacheFolder().empty())
        std::filesystem::remove_all(CacheFolder() / "art");
      state.ResumeTiming();
    }
    e.LoadSceneNow(name);
    e.Frame(kFrame);
    Graphics::Render(e, target.device());
  }
}

void Draw(benchmark::State& state, std::string name, int w, int h) {
  Engine e;
  e.SetScreenSize(w, h);
  Load(e, name);
  for (int i = 0; i < 30; ++i) e.Frame(kFrame);
  OffscreenTarget target(w, h);
  for (auto _ : state) Graphics::Render(e, target.device());
}

// A frame as the window draws it: only what changed since the frame before.
void Presented(benchmark::State& state, std::string name, int w, int h) {
  Engine e;
  e.SetScreenSize(w, h);
  Load(e, name);
  for (int i = 0; i < 30; ++i) e.Frame(kFrame);
  OffscreenTarget target(w, h);
  FramePresenter presenter(target.device(), true);
  double whole = 0, part = 0, none = 0;
  for (auto _ : state) {
    e.Frame(kFrame);
    const bool drew = presenter.Draw(e);
    (drew ? (presenter.drewWhole() ? whole : part) : none) += 1;
  }
  state.counters["whole"] = benchmark::Counter(whole, benchmark::Counter::kAvgIterations);
  state.counters["part"] = benchmark::Counter(part, benchmark::Counter::kAvgIterations);
  state.counters["none"] = benchmark::Counter(none, benchmark::Counter::kAvgIterations);
}

void Screenshot(benchmark::State& state, std::string name, int w, int h) {
  Engine e;
  HeadlessBackend backend(w, h);
  e.SetBackend(&backend);
  Load(e, name);
  for (int i = 0; i < 30; ++i) e.Frame(kFrame);
  const std::string path =
      (std::filesystem::temp_directory_path() / "sprout-bench-shot.png").string();
  std::string error;
  for (auto _ : state) {
    e.Frame(kFrame);
    if (!backend.Screenshot(e, path, error)) state.SkipWithError(error.c_str());
  }
  e.SetBackend(nullptr);
  std::filesystem::remove(path);
}

// Boards whose drawing is measured: the menu, the demonstration board and a few levels.
const char* const kDrawn[] = {"IntroScene_a", "BoardDemo_a", "Add_level1_a", "Add_level6_a",
                              "Sub_level4_a"};

void RegisterAll() {
  RegisterScenes();
  Engine::RegisterScene("Empty_a", [](Engine&) {});
  const int sizes[][2] = {{1280, 800}, {2560, 1600}};
  for (const std::string& name : Engine::SceneNames()) {
    if (name == "Empty_a") continue;
    for (auto [w, h] : sizes) {
      const std::string at = std::to_string(w) + "/" + std::to_string(h) + "/" + name;
      benchmark::RegisterBenchmark(("SceneLoad/fresh/" + at).c_str(), SceneLoad, name, w, h,
                                   Caches::Fresh)
          ->Unit(benchmark::kMillisecond)
          ->Iterations(3);
      benchmark::RegisterBenchmark(("SceneLoad/cold/" + at).c_str(), SceneLoad, name, w, h,
                                   Caches::Cold)
          ->Unit(benchmark::kMillisecond)
          ->Iterations(3);
      benchmark::RegisterBenchmark(("SceneLoad/warm/" + at).c_str(), SceneLoad, name, w, h,
                                   Caches::Warm)
          ->Unit(benchmark::kMillisecond)
          ->Iterations(10);
    }
  }
  for (const char* name : kDrawn) {
    if (!Engine::HasScene(name)) continue;
    for (auto [w, h] : sizes) {
      const std::string at = std::to_string(w) + "/" + std::to_string(h) + "/" + name;
      benchmark::RegisterBenchmark(("Draw/" + at).c_str(), Draw, name, w, h)
          ->Unit(benchmark::kMillisecond);
      benchmark::RegisterBenchmark(("Presented/" + at).c_str(), Presented, name, w, h)
          ->Unit(benchmark::kMillisecond)
          ->Iterations(150);
    }
    benchmark::RegisterBenchmark((std::string("Screenshot/1280/800/") + name).c_str(), Screenshot,
                                 name, 1280, 800)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(10);
  }
}

}  // namespace
}  // namespace sprout

int main(int argc, char** argv) {
  sprout::Log::SetQuiet(true);
  sprout::SetDecoder(&sprout::SdlDecoder());
  sprout::RegisterAll();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
