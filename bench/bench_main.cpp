// The benchmarks' main: pictures and glyphs decoded as the program decodes them.
#include <benchmark/benchmark.h>

#include "platform/decoder.h"
#include "platform/log.h"
#include "platform/sdl/sdl_decoder.h"

int main(int argc, char** argv) {
  sprout::Log::SetQuiet(true);
  sprout::SetDecoder(&sprout::SdlDecoder());
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
