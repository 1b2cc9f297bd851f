#!/usr/bin/env bash
# Sprout side by side with a bare window at a tablet's sizes: the menu, a tracing board, a long
# division and a word game, beside a bare SDL window that redraws its whole surface in software
# 30 times a second, at each size. Each program runs alone on a virtual display of its own,
# in interleaved rounds; figures are medians over the rounds:
#   ms a frame   CPU (program and X server) over the frames its loop ran
#   % of a core  program + X server
#   fps          frames its loop ran a second (a still board sleeps and runs fewer), and the
#                95th percentile of the interval between them
#   shown/s      frames it presented to the window a second
#   MB           peak memory (resident) of the whole run; first  start to the first frame shown
# Then the table by scene and size, and how CPU and memory grow from the smallest size to the
# largest beside the bare window's growth.
# Usage: bench/resolution.sh [rounds] [WxH[,WxH...]] [seconds]
#        (default 3 1280x800,2560x1600,3840x2160 4; about seven minutes)
set -euo pipefail
rounds=${1:-3}
sizes=${2:-1280x800,2560x1600,3840x2160}
seconds=${3:-4}
settle=${SETTLE:-3}
source "$(dirname "$0")/x11/common.sh"
programs=(bare IntroScene LetterTracing Div_Level6 WordGuess)
sizes=(${sizes//,/ })

run() {  # run PROGRAM SIZE OUT SETTLE SECONDS
  local w=${2%x*} h=${2#*x}
  if [ "$1" = bare ]; then
    measure "$3" "$2" "$4" "$5" "$tmp/bare_frames" "$w" "$h"
  else
    measure "$3" "$2" "$4" "$5" $(sprout_at "$2" "$1")
  fi
}
# the art cache on disk made at each size, as a later start finds it
for size in "${sizes[@]}"; do
  for p in "${programs[@]:1}"; do run "$p" "$size" "$tmp/warmup" 0 0; done
done
for _ in $(seq "$rounds"); do
  for size in "${sizes[@]}"; do
    for p in "${programs[@]}"; do run "$p" "$size" "$tmp/$p.$size" "$settle" "$seconds"; done
  done
done

# figure PROGRAM SIZE COLUMN: the median of one column of measure's rows
figure() { [ -s "$tmp/$1.$2" ] && median_of "$3" "$tmp/$1.$2" || echo "-"; }
total() { [ -s "$tmp/$1.$2" ] && awk '{print $5 + $6}' "$tmp/$1.$2" | median | xargs printf '%.1f' || echo "-"; }
name() { [ "$1" = bare ] && echo "bare window, 30 fps" || echo "$1"; }

printf '%-20s %9s %8s %7s %15s %7s %8s %7s %7s %6s\n' program size "ms/frame" "%core" "(prog + X)" fps \
  "p95 ms" shown/s "peak MB" first
for p in "${programs[@]}"; do
  for size in "${sizes[@]}"; do
    printf '%-20s %9s %8s %7s %15s %7s %8s %7s %7s %6s\n' "$(name "$p")" "$size" "$(figure "$p" "$size" 7)" \
      "$(total "$p" "$size")" "($(figure "$p" "$size" 5) + $(figure "$p" "$size" 6))" \
      "$(figure "$p" "$size" 2)" "$(figure "$p" "$size" 4)" "$(figure "$p" "$size" 3)" \
      "$(figure "$p" "$size" 10)" "$(figure "$p" "$size" 1)"
  done
done
echo
echo "ms a frame / % of a core / peak MB, fps, p95 ms, first frame s (median of $rounds interleaved rounds, ${seconds} s each after ${settle} s)"
printf '| scene |'; for size in "${sizes[@]}"; do printf ' %s |' "$size"; done; echo
printf '|---|'; for _ in "${sizes[@]}"; do printf -- '---|'; done; echo
for p in "${programs[@]}"; do
  printf '| %s |' "$(name "$p")"
  for size in "${sizes[@]}"; do
    printf ' %s / %s / %s, %s fps, p95 %s, %s s |' "$(figure "$p" "$size" 7)" "$(total "$p" "$size")" \
      "$(figure "$p" "$size" 10)" "$(figure "$p" "$size" 2)" "$(figure "$p" "$size" 4)" \
      "$(figure "$p" "$size" 1)"
  done
  echo
done
small=${sizes[0]} large=${sizes[${#sizes[@]}-1]}
if [ "$small" != "$large" ]; then
  echo
  pixels=$(echo "${large%x*} * ${large#*x} / (${small%x*} * ${small#*x})" | bc -l)
  printf 'from %s to %s (%.1fx the pixels): CPU and peak memory grow\n' "$small" "$large" "$pixels"
  for p in "${programs[@]}"; do
    a=$(total "$p" "$small") b=$(total "$p" "$large")
    m=$(figure "$p" "$small" 10) n=$(figure "$p" "$large" 10)
    [ "$a" != - ] && [ "$b" != - ] && [ "$m" != - ] && [ "$n" != - ] || continue
    printf '  %-20s CPU %5.1fx  memory %5.1fx\n' "$(name "$p")" "$(echo "$b / $a" | bc -l)" \
      "$(echo "$n / $m" | bc -l)"
  done
fi
