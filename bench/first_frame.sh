#!/usr/bin/env bash
# Start to the first frame showing the menu's content, and the peak memory, for Sprout and a
# bare SDL window in turn (shown through an accelerated renderer, the usual floor, and through
# its own surface in software, as Sprout draws its window; ratios are to each), under a virtual X display at 1280x800. Sprout runs with the real
# sound path: once as the machine has it, once with SDL's file-backed device standing in for
# a sound card, both with the art cache on disk warm (the usual start); and once more as the
# very first start, with that cache empty. Prints one row per figure (median, min..max over
# the runs).
# Usage: bench/first_frame.sh [runs]   (DISPLAY_NUMBER picks the virtual display, default 77)
set -euo pipefail
runs=${1:-7}
source "$(dirname "$0")/x11/common.sh"
display=${DISPLAY_NUMBER:-77}
start_display "$display" 1280x800
export DISPLAY=:$display
now() { date +%s.%N; }

# run_sprout LABEL [ENV...]: one start of Sprout to its menu, then a clean quit. The label
# "cold" starts with an empty art cache.
run_sprout() {
  local label=$1; shift
  rm -rf "$tmp/cfg" "$tmp/log"
  [ "$label" != cold ] || rm -rf "$tmp/cache/sprout"  # the art cache; the GL shader cache stays
  local t0; t0=$(now)
  env "$@" XDG_CACHE_HOME="$tmp/cache" /usr/bin/time -f %M -o "$tmp/mem" \
    "$sprout" --config-dir "$tmp/cfg" --log "$tmp/log" &
  local timer=$!
  local line
  line=$(wait_for_line "$tmp/log" "first frame of IntroScene_a shown at" 30) || line=""
  local t1; t1=$(now)
  kill -TERM "$(pgrep -P "$timer")" 2>/dev/null || true
  wait "$timer" 2>/dev/null || true
  [ -n "$line" ] || return 0
  echo "${line##* } - $t0" | bc >>"$tmp/$label.time"
  echo "$(now) - $t1" | bc >>"$tmp/$label.exit"
  tail -1 "$tmp/mem" >>"$tmp/$label.mem"
}

run_sprout warmup  # fills the art cache
for _ in $(seq "$runs"); do
  t0=$(now)
  stamp=$(/usr/bin/time -f %M -o "$tmp/mem" "$tmp/bare_first")
  echo "$stamp - $t0" | bc >>"$tmp/bare.time"
  tail -1 "$tmp/mem" >>"$tmp/bare.mem"
  t0=$(now)
  stamp=$(/usr/bin/time -f %M -o "$tmp/mem" "$tmp/bare_first" surface)
  echo "$stamp - $t0" | bc >>"$tmp/baresurface.time"
  tail -1 "$tmp/mem" >>"$tmp/baresurface.mem"
  run_sprout nodevice
  run_sprout device SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/dev/null
  run_sprout cold
done

bare=$(median <"$tmp/bare.time")
baresurface=$(median <"$tmp/baresurface.time")
for label in bare baresurface nodevice device cold; do
  case $label in
    bare) name="bare SDL window (accelerated renderer)" ;;
    baresurface) name="bare SDL window (its surface, software)" ;;
    nodevice) name="Sprout, menu drawn, no sound device" ;;
    device) name="Sprout, menu drawn, with a sound device" ;;
    cold) name="Sprout, first start ever (no art cache)" ;;
  esac
  [ -s "$tmp/$label.time" ] || { echo "first frame  $name: no frame seen"; continue; }
  t=$(median <"$tmp/$label.time")
  printf 'first frame  %-42s %6.3f s (%s)  %.2fx / %.2fx the bare windows  peak %5.1f MB\n' \
    "$name" "$t" "$(minmax <"$tmp/$label.time")" "$(echo "$t / $bare" | bc -l)" \
    "$(echo "$t / $baresurface" | bc -l)" \
    "$(echo "$(median <"$tmp/$label.mem") / 1024" | bc -l)"
  [ ! -s "$tmp/$label.exit" ] ||
    printf 'exit         %-42s %6.3f s (%s) from the quit signal to the end\n' "$name" \
      "$(median <"$tmp/$label.exit")" "$(minmax <"$tmp/$label.exit")"
done
