#!/usr/bin/env bash
# CPU used by the window over 20 s while nobody touches it: Sprout on its menu and on a board,
# beside a bare event-driven SDL window, each on its own virtual display, all at once.
# Usage: bench/idle_cpu.sh [seconds] [WxH]
set -euo pipefail
seconds=${1:-20}
size=${2:-1280x800}
source "$(dirname "$0")/x11/common.sh"
ticks=$(getconf CLK_TCK)
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }

declare -A pids
start_display 81 "$size"
DISPLAY=:81 "$tmp/bare_idle" & pids[bare]=$!
n=82
for scene in IntroScene Add_level6; do
  start_display $n "$size"
  mkdir -p "$tmp/$scene"
  DISPLAY=:$n SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/dev/null XDG_CACHE_HOME="$tmp/cache" \
    "$sprout" --scene "$scene" --size "$size" --config-dir "$tmp/$scene" --log "$tmp/$scene.log" &
  pids[$scene]=$!
  n=$((n + 1))
done
for scene in IntroScene Add_level6; do
  wait_for_line "$tmp/$scene.log" "first frame of ${scene}_a shown" 30 >/dev/null ||
    echo "idle cpu  $scene: no frame seen"
done
sleep 3  # opening animations end
declare -A before
for k in "${!pids[@]}"; do before[$k]=$(cpu_ticks "${pids[$k]}"); done
sleep "$seconds"
for k in bare IntroScene Add_level6; do
  used=$(( $(cpu_ticks "${pids[$k]}") - before[$k] ))
  case $k in
    bare) name="bare SDL window (event-driven)" ;;
    IntroScene) name="Sprout on the menu" ;;
    Add_level6) name="Sprout on the Add_level6 board" ;;
  esac
  printf 'idle cpu  %-34s %s %5.1f %% of a core over %s s\n' "$name" "$size" \
    "$(echo "100 * $used / $ticks / $seconds" | bc -l)" "$seconds"
done
for k in "${!pids[@]}"; do kill -TERM "${pids[$k]}" 2>/dev/null || true; done
for k in "${!pids[@]}"; do wait "${pids[$k]}" 2>/dev/null || true; done
