#!/usr/bin/env bash
# Every benchmark, one row per figure: the engine's frame costs, scene loads (a first load in a
# new process, fresh and cold, and a warm one, every scene, 1280x800 and 2560x1600), the draw
# pass and the screenshot on real boards, the long multiplication's list and a tracing brush
# stroke, the start to the first drawn menu with its peak memory, and the idle window's CPU.
# (bench/resolution.sh, the side-by-side run at three sizes, is run on its own.)
# Usage: bench/run_all.sh [benchmark filter]   (the filter narrows the in-process benchmarks)
set -euo pipefail
cd "$(dirname "$0")/.."
filter=${1:-.}
cmake --preset bench >/dev/null && cmake --build --preset bench -j "${JOBS:-4}" >/dev/null
XDG_CACHE_HOME=$(mktemp -d) && export XDG_CACHE_HOME
trap 'rm -rf "$XDG_CACHE_HOME"' EXIT
for b in bench_engine bench_scenes; do
  build/bench/bench/$b --benchmark_filter="$filter" --benchmark_color=false 2>/dev/null |
    grep -v -e '^-' -e '^Benchmark' -e '^Run on' -e '^CPU' -e '^  L' -e '^Load' -e '^\*\*\*'
done
bench/first_frame.sh
bench/idle_cpu.sh
