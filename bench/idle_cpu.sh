#!/usr/bin/env bash
# The CPU a window uses while nobody touches it: Sprout on its menu and on a board, beside two
# bare SDL windows, a floor that redraws its whole surface in software 30 times a second and
# one that only draws when the system asks. Each program runs alone on a virtual display of its
# own, one after the other in interleaved rounds; its CPU counts its X server's (the share the
# display's work costs), and both parts are printed. Medians over the rounds, and the ratio to
# the 30-frames floor.
# Usage: bench/idle_cpu.sh [seconds] [WxH[,WxH...]] [rounds]   (default 10 1280x800 3)
set -euo pipefail
seconds=${1:-10}
sizes=${2:-1280x800}
rounds=${3:-3}
source "$(dirname "$0")/x11/common.sh"
settle=3  # opening animations end
programs=(frames idle IntroScene Add_level6)
for size in ${sizes//,/ }; do
  w=${size%x*} h=${size#*x}
  measure "$tmp/warmup" "$size" 0 1 $(sprout_at "$size" IntroScene)  # the art cache at this size
  measure "$tmp/warmup" "$size" 0 1 $(sprout_at "$size" Add_level6)
  for _ in $(seq "$rounds"); do
    for p in "${programs[@]}"; do
      case $p in
        frames) measure "$tmp/$size.$p" "$size" "$settle" "$seconds" "$tmp/bare_frames" "$w" "$h" ;;
        idle) measure "$tmp/$size.$p" "$size" "$settle" "$seconds" "$tmp/bare_idle" "$w" "$h" ;;
        *) measure "$tmp/$size.$p" "$size" "$settle" "$seconds" $(sprout_at "$size" "$p") ;;
      esac
    done
  done
  floor=$(awk '{print $5 + $6}' "$tmp/$size.frames" | median)
  for p in "${programs[@]}"; do
    case $p in
      frames) name="bare SDL window, 30 frames a second" ;;
      idle) name="bare SDL window, event-driven" ;;
      IntroScene) name="Sprout on the menu" ;;
      *) name="Sprout on the $p board" ;;
    esac
    [ -s "$tmp/$size.$p" ] || { echo "idle cpu  $name: no frame seen"; continue; }
    total=$(awk '{print $5 + $6}' "$tmp/$size.$p" | median)
    printf 'idle cpu  %-38s %9s %5.1f %% of a core (%s) = program %s + X server %s  %.2fx the 30-frames floor  %s frames/s\n' \
      "$name" "$size" "$total" "$(awk '{print $5 + $6}' "$tmp/$size.$p" | minmax 1)" \
      "$(median_of 5 "$tmp/$size.$p")" "$(median_of 6 "$tmp/$size.$p")" \
      "$(echo "$total / $floor" | bc -l)" "$(median_of 2 "$tmp/$size.$p")"
  done
done
echo "(over ${seconds} s after ${settle} s settling, median of $rounds interleaved rounds)"
