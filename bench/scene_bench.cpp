// Scene loads and the draw pass on the real scenes, at a tablet's screen sizes.
//
//   SceneLoad/fresh/W/H/NAME  the scene's first load in a new process (see fresh_load.h) with
//                             the cache folder empty: the very first start
//   SceneLoad/cold/W/H/NAME   the same with the cache folder kept from a start before: the usual
//                             first visit of a later session
//                             (both the median of a few processes; counters: the fastest and the
//                             slowest of them, and the CPU the median one used in all its
//                             threads; the CPU column is this program's, starting them)
//   SceneLoad/warm/W/H/NAME   a later visit in the same process (everything made is kept)
//                             (a load ends with the first frame drawn; drawings it does not show
//                             may still be made on the worker threads then)
//   Draw/W/H/NAME             one whole draw pass of the settled scene
//   Presented/W/H/NAME        a frame and its drawing as the window does it (what changed only);
//                             counters: the share of frames drawn whole, in part, not at all
//   Screenshot/W/H/NAME       the console's screenshot (draw and PNG file) of the settled scene
// After the rows, each group of first loads is summed up: the median over the scenes and the
// slowest scene.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "fresh_load.h"
#include "load_summary.h"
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

// A later visit: the scene loaded once before in the same process.
void WarmLoad(benchmark::State& state, std::string name, int w, int h) {
  Engine e;
  e.SetScreenSize(w, h);
  OffscreenTarget target(w, h);
  Load(e, name);
  for (auto _ : state) {
    e.LoadSceneNow(name);
    e.Frame(kFrame);
    Graphics::Render(e, target.device());
  }
}

// Processes a first load is timed in (the median is reported); FIRST_LOAD_RUNS changes it.
int FirstLoadRuns() {
  const char* runs = std::getenv("FIRST_LOAD_RUNS");
  return runs && std::atoi(runs) > 0 ? std::atoi(runs) : 5;
}

// A first load in new processes; `keepCache` keeps the cache folder of a start before.
void FirstLoad(benchmark::State& state, std::string name, int w, int h, bool keepCache) {
  const std::filesystem::path cache =
      std::filesystem::temp_directory_path() / ("sprout-bench-load-" + std::to_string(getpid()));
  std::filesystem::remove_all(cache);
  std::string error;
  LoadTimes once;
  if (keepCache && !LoadInNewProcess(name, w, h, cache, once, error))
    state.SkipWithError(error.c_str());
  for (auto _ : state) {
    std::vector<LoadTimes> took;
    for (int i = 0; i < FirstLoadRuns() && error.empty(); ++i) {
      if (!keepCache) std::filesystem::remove_all(cache);
      if (LoadInNewProcess(name, w, h, cache, once, error)) took.push_back(once);
    }
    if (!error.empty()) {
      state.SkipWithError(error.c_str());
      break;
    }
    std::sort(took.begin(), took.end(),
              [](const LoadTimes& a, const LoadTimes& b) { return a.seconds < b.seconds; });
    const LoadTimes& median = took[took.size() / 2];
    state.SetIterationTime(median.seconds);
    state.counters["fastest_ms"] = took.front().seconds * 1000;
    state.counters["slowest_ms"] = took.back().seconds * 1000;
    state.counters["cpu_ms"] = median.cpuSeconds * 1000;
  }
  std::filesystem::remove_all(cache);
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

// Boards whose drawing is measured: the menu, the demonstration board, a few levels, the
// tracing and word games and two layouts of the long division.
const char* const kDrawn[] = {"IntroScene_a",  "BoardDemo_a",  "Add_level1_a",
                              "Add_level6_a",  "Sub_level4_a", "LetterTracing_a",
                              "WordTracing_a", "WordGuess_a",  "EnglishWordCompose_a",
                              "WordCompose_a", "Div_Level6_a", "Div_Level6_2_a"};

void RegisterAll() {
  RegisterScenes();
  const int sizes[][2] = {{1280, 800}, {2560, 1600}};
  const int drawSizes[][2] = {{1280, 800}, {2560, 1600}, {3840, 2160}};
  for (const std::string& name : Engine::SceneNames()) {
    for (auto [w, h] : sizes) {
      const std::string at = std::to_string(w) + "/" + std::to_string(h) + "/" + name;
      benchmark::RegisterBenchmark(("SceneLoad/fresh/" + at).c_str(), FirstLoad, name, w, h, false)
          ->Unit(benchmark::kMillisecond)
          ->UseManualTime()
          ->Iterations(1);
      benchmark::RegisterBenchmark(("SceneLoad/cold/" + at).c_str(), FirstLoad, name, w, h, true)
          ->Unit(benchmark::kMillisecond)
          ->UseManualTime()
          ->Iterations(1);
      benchmark::RegisterBenchmark(("SceneLoad/warm/" + at).c_str(), WarmLoad, name, w, h)
          ->Unit(benchmark::kMillisecond)
          ->Iterations(10);
    }
  }
  for (const char* name : kDrawn) {
    if (!Engine::HasScene(name)) continue;
    for (auto [w, h] : drawSizes) {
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
  int status = 0;
  if (sprout::LoadOnceIfAsked(argc, argv, status)) return status;
  sprout::RegisterAll();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  sprout::LoadSummary reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
