#!/usr/bin/env bash
# Time from start to the first frame on screen, for Sprout and for a bare SDL window, under a
# virtual X display. Usage: bench/first_frame.sh [runs]
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-5}
command -v Xvfb >/dev/null || { echo "needs Xvfb (apt-get install xvfb)"; exit 1; }
cmake --preset release >/dev/null && cmake --build --preset release -j "$(nproc)" >/dev/null
tmp=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null; rm -rf "$tmp"' EXIT
Xvfb :77 -screen 0 1280x800x24 >/dev/null 2>&1 & xvfb=$!
sleep 1
cat > "$tmp/bare.c" <<'C'
#include <SDL.h>
#include <stdio.h>
int main(void) {
  Uint64 t0 = SDL_GetPerformanceCounter();
  SDL_Init(SDL_INIT_VIDEO);
  SDL_Window* w = SDL_CreateWindow("bare", 0, 0, 1280, 800, 0);
  SDL_Renderer* r = SDL_CreateRenderer(w, -1, 0);
  SDL_SetRenderDrawColor(r, 200, 200, 200, 255);
  SDL_RenderClear(r);
  SDL_RenderPresent(r);
  printf("%.3f\n", (double)(SDL_GetPerformanceCounter() - t0) / SDL_GetPerformanceFrequency());
  return 0;
}
C
cc "$tmp/bare.c" $(pkg-config --cflags --libs sdl2) -o "$tmp/bare"
for i in $(seq "$runs"); do
  start=$(date +%s.%N)
  DISPLAY=:77 "$tmp/bare" >/dev/null
  bare=$(echo "$(date +%s.%N) - $start" | bc)
  rm -f "$tmp/log"
  start=$(date +%s.%N)
  DISPLAY=:77 SDL_AUDIODRIVER=dummy build/release/sprout --config-dir "$tmp" --log "$tmp/log" &
  pid=$!
  until grep -q "first frame" "$tmp/log" 2>/dev/null; do sleep 0.005; done
  game=$(echo "$(date +%s.%N) - $start" | bc)
  kill $pid; wait $pid 2>/dev/null || true
  echo "run $i: bare window ${bare}s, sprout ${game}s"
done
