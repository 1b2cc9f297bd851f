#!/usr/bin/env bash
# Start to the first frame showing the menu's content, and the memory, for Sprout and two bare
# SDL windows in interleaved rounds on a virtual X display. The floor the start is held to is
# the bare window that fills its own surface in software, as Sprout draws its window; the other
# bare window shows its frame through an accelerated renderer and so also pays for the GL
# start-up (Mesa's llvmpipe here), a floor Sprout does not have to pay. Sprout runs with the
# real sound path: once as the machine has it, once with SDL's file-backed device standing in
# for a sound card, both with the art cache on disk warm (the usual start), and once more as
# the very first start, with that cache empty. Memory: the peak when the first frame is shown,
# the peak once the menu has run SETTLE seconds more (default 3) and the peak of the whole run
# up to the quit. Prints one row per figure (median, min..max over the rounds).
# Usage: bench/first_frame.sh [rounds] [WxH]   (default 7 1280x800)
set -euo pipefail
runs=${1:-7}
size=${2:-1280x800}
settle=${SETTLE:-3}
source "$(dirname "$0")/x11/common.sh"
w=${size%x*} h=${size#*x}
start_display "$size"
export DISPLAY=$display

# run_sprout LABEL [ENV...]: one start of Sprout to its menu, SETTLE seconds on it, then a clean
# quit. The label "cold" starts with an empty art cache.
run_sprout() {
  local label=$1; shift
  rm -rf "$tmp/cfg" "$tmp/log"
  [ "$label" != cold ] || rm -rf "$tmp/cache/sprout"  # the art cache; the GL shader cache stays
  local t0; t0=$(now)
  env "$@" XDG_CACHE_HOME="$tmp/cache" "${on_program_core[@]}" /usr/bin/time -f %M -o "$tmp/mem" \
    "$sprout" --size "$size" --config-dir "$tmp/cfg" --log "$tmp/log" 2>/dev/null &
  local timer=$! line pid
  line=$(wait_for_line "$tmp/log" "first frame of IntroScene_a shown at" 30) || line=""
  pid=$(pgrep -P "$timer") || pid=""
  [ -z "$pid" ] || peak_kb "$pid" >"$tmp/first.kb"
  [ -z "$line" ] || [ -z "$pid" ] || { sleep "$settle"; peak_kb "$pid" >"$tmp/settled.kb"; }
  local t1; t1=$(now)
  kill -TERM "$pid" 2>/dev/null || true
  wait "$timer" 2>/dev/null || true
  [ -n "$line" ] || return 0
  echo "${line##* } - $t0" | bc >>"$tmp/$label.time"
  echo "$(now) - $t1" | bc >>"$tmp/$label.exit"
  cat "$tmp/first.kb" >>"$tmp/$label.firstkb"
  cat "$tmp/settled.kb" >>"$tmp/$label.settledkb"
  tail -1 "$tmp/mem" >>"$tmp/$label.mem"
}

# run_bare LABEL MODE: one start of a bare window to its first present; it ends at once
run_bare() {
  local t0 stamp; t0=$(now)
  stamp=$("${on_program_core[@]}" /usr/bin/time -f %M -o "$tmp/mem" "$tmp/bare_first" "$2" "$w" "$h")
  echo "$stamp - $t0" | bc >>"$tmp/$1.time"
  tail -1 "$tmp/mem" >>"$tmp/$1.mem"
}

run_sprout warmup  # fills the art cache
for _ in $(seq "$runs"); do
  run_bare baresurface surface
  run_bare bare accelerated
  run_sprout nodevice
  run_sprout device SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/dev/null
  run_sprout cold
done

mb() { [ -s "$1" ] && printf '%5.1f' "$(echo "$(median <"$1") / 1024" | bc -l)" || printf '    -'; }
bare=$(median <"$tmp/bare.time")
baresurface=$(median <"$tmp/baresurface.time")
echo "first frame at $size, median of $runs interleaved rounds"
for label in baresurface bare nodevice device cold; do
  case $label in
    baresurface) name="bare SDL window (its surface, software)" ;;
    bare) name="bare SDL window (accelerated; pays GL start-up)" ;;
    nodevice) name="Sprout, menu drawn, no sound device" ;;
    device) name="Sprout, menu drawn, with a sound device" ;;
    cold) name="Sprout, first start ever (no art cache)" ;;
  esac
  [ -s "$tmp/$label.time" ] || { echo "first frame  $name: no frame seen"; continue; }
  t=$(median <"$tmp/$label.time")
  printf 'first frame  %-48s %6.3f s (%s)  %.2fx the software floor (%.2fx the GL one)\n' \
    "$name" "$t" "$(minmax <"$tmp/$label.time")" "$(echo "$t / $baresurface" | bc -l)" \
    "$(echo "$t / $bare" | bc -l)"
  printf 'memory       %-48s peak MB at the first frame %s, settled %s, whole run %s\n' "$name" \
    "$(mb "$tmp/$label.firstkb")" "$(mb "$tmp/$label.settledkb")" "$(mb "$tmp/$label.mem")"
  [ ! -s "$tmp/$label.exit" ] ||
    printf 'exit         %-48s %6.3f s (%s) from the quit signal to the end\n' "$name" \
      "$(median <"$tmp/$label.exit")" "$(minmax <"$tmp/$label.exit")"
done
