// What the letter and word catalogue costs a scene: building its objects with their sprites
// and pictures, and making one spoken clip new or reading it back from the cache.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "content/glyphs.h"
#include "content/speech.h"
#include "platform/engine.h"
#include "words/catalogue_builder.h"

namespace sprout {
namespace {

// Texels a world unit at scale 1: half of a 720-pixel-high screen seeing 3.36 units, as the
// catalogue's letters and pictures are drawn at half their size or less.
constexpr float kPixelsPerUnit = 107;

// Arg 0: the first build in the process (nothing rendered yet); 1: a build of the scene again.
void BM_BuildLetterCatalogue(benchmark::State& state) {
  const auto lines = LoadLetterLines();
  float density = kPixelsPerUnit;
  for (auto _ : state) {
    if (state.range(0) == 0) {
      ClearGlyphCache();
      density += 0.001f;  // letters are kept per density: a new one is made afresh
    }
    Engine engine;
    benchmark::DoNotOptimize(BuildEnglishLetters(engine, lines, density));
  }
}
BENCHMARK(BM_BuildLetterCatalogue)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_BuildWordCatalogue(benchmark::State& state) {
  const auto words1 = LoadWordLines(1), words2 = LoadWordLines(2);
  for (auto _ : state) {
    if (state.range(0) == 0) ClearGlyphCache();
    Engine engine;
    benchmark::DoNotOptimize(BuildEnglishWords(engine, words1, words2, kPixelsPerUnit));
  }
}
BENCHMARK(BM_BuildWordCatalogue)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_SynthesiseWord(benchmark::State& state) {
  Speech("").Say("warm up");  // espeak-ng starts once per process
  for (auto _ : state) {
    Speech speech("");  // keeps nothing: every clip is made anew
    benchmark::DoNotOptimize(speech.Say("elephant"));
  }
}
BENCHMARK(BM_SynthesiseWord)->Unit(benchmark::kMillisecond);

void BM_ReadCachedWord(benchmark::State& state) {
  const auto folder = std::filesystem::temp_directory_path() /
                      ("sprout-bench-speech-" + std::to_string(::getpid()));
  Speech(folder.string()).Say("elephant");
  for (auto _ : state) {
    Speech speech(folder.string());  // a later run of the program
    benchmark::DoNotOptimize(speech.Say("elephant"));
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_ReadCachedWord)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sprout
