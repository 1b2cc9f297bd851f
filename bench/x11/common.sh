# Shared by the whole-process benchmarks: the bench build, virtual X displays, the bare SDL
# windows the game is compared with, the frame clock, one measured run, and medians.
# Programs run pinned to one core and their X servers to another (BENCH_CORES="P X", default the
# machine's last two cores), so that a run is not shared with what else the machine does.
command -v Xvfb >/dev/null || { echo "needs Xvfb (apt-get install xvfb)"; exit 1; }
[ -x /usr/bin/time ] || { echo "needs /usr/bin/time (apt-get install time)"; exit 1; }
cd "$(dirname "${BASH_SOURCE[0]}")/../.."
cmake --preset bench >/dev/null && cmake --build --preset bench -j "${JOBS:-4}" >/dev/null
sprout=build/bench/sprout
tmp=$(mktemp -d)
displays=()
cleanup() {
  for p in "${displays[@]}"; do kill "$p" 2>/dev/null || true; done
  rm -rf "$tmp"
}
trap cleanup EXIT
allowed=()
IFS=, read -ra ranges <<<"$(awk '/Cpus_allowed_list/ {print $2}' /proc/self/status)"
for r in "${ranges[@]}"; do
  for ((c = ${r%-*}; c <= ${r#*-}; c++)); do allowed+=("$c"); done
done
n=${#allowed[@]}
default_cores="${allowed[$((n > 1 ? n - 2 : 0))]} ${allowed[$((n - 1))]}"
read -r program_core x_core <<<"${BENCH_CORES:-$default_cores}"
on_program_core=(taskset -c "$program_core")
ticks_per_second=$(getconf CLK_TCK)

for c in bare_first bare_idle bare_frames; do
  cc -O2 bench/x11/$c.c $(pkg-config --cflags --libs sdl2) -o "$tmp/$c"
done
cc -O2 -shared -fPIC bench/x11/frame_clock.c $(pkg-config --cflags sdl2) -ldl -o "$tmp/frame_clock.so"

now() { date +%s.%N; }

# start_display WxH: a virtual display of that size of its own (Mesa's llvmpipe behind its
# GLX) on the X core; sets $display (":N") and $xpid.
start_display() {
  local n=$((100 + $$ % 400))
  while [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; do n=$((n + 1)); done
  taskset -c "$x_core" Xvfb ":$n" -screen 0 "${1}x24" -nolisten tcp >/dev/null 2>&1 &
  xpid=$!
  displays+=("$xpid")
  display=:$n
  for _ in $(seq 200); do [ -e "/tmp/.X11-unix/X$n" ] && return; sleep 0.01; done
}
stop_display() {
  kill "$xpid" 2>/dev/null || true
  wait "$xpid" 2>/dev/null || true
}

# CPU ticks a process has used, its waited-for children included
cpu_ticks() { awk '{print $14 + $15 + $16 + $17}' "/proc/$1/stat" 2>/dev/null || echo 0; }
# its peak resident memory so far, in kB
peak_kb() { awk '/^VmHWM/ {print $2}' "/proc/$1/status" 2>/dev/null || echo 0; }

# sprout_at WxH SCENE: the command line of Sprout showing SCENE in a window of that size, with
# SDL's file-backed sound device standing in for a sound card, and the art cache of the run.
sprout_at() {
  mkdir -p "$tmp/config"
  echo env SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/dev/null XDG_CACHE_HOME="$tmp/cache" \
    "$sprout" --scene "$2" --size "$1" --config-dir "$tmp/config" --log /dev/null
}

# measure OUT WxH SETTLE SECONDS COMMAND...: runs COMMAND on a display of its own, waits for its
# first frame, lets it settle SETTLE seconds, then watches it SECONDS seconds, and appends to OUT
# one row of figures:
#   first-frame-s loop-fps shown-fps p95-frame-ms program-% x-% cpu-ms-a-frame
#   peak-MB-at-first-frame settled-peak-MB whole-run-peak-MB
# (loop frames are the program's passes through its event poll, shown frames its presents to the
# window; the CPU is the program's and its X server's, in % of a core, and the ms of CPU a
# frame counts both over the loop frames; "-" where there is no frame to count).
measure() {
  local out=$1 size=$2 settle=$3 seconds=$4
  shift 4
  start_display "$size"
  local clock=$tmp/clock
  : >"$clock"
  local t0 pid="" first=""
  t0=$(now)
  DISPLAY=$display "${on_program_core[@]}" /usr/bin/time -f %M -o "$tmp/mem" \
    env LD_PRELOAD="$tmp/frame_clock.so" FRAME_CLOCK_FILE="$clock" "$@" >/dev/null 2>&1 &
  local timer=$!
  for _ in $(seq 3000); do
    [ -n "$pid" ] || pid=$(pgrep -P "$timer") || pid=""
    first=$(grep -m1 '^p' "$clock" | cut -d' ' -f2) || first=""
    [ -n "$first" ] && [ -n "$pid" ] && break
    sleep 0.01
  done
  if [ -z "$first" ] || [ -z "$pid" ]; then
    echo "no frame seen from: $*" >&2
    kill -TERM "$pid" 2>/dev/null || true
    wait "$timer" 2>/dev/null || true
    stop_display
    return 0
  fi
  local first_kb; first_kb=$(peak_kb "$pid")
  sleep "$settle"
  local p0 x0 a p1 x1 b
  p0=$(cpu_ticks "$pid"); x0=$(cpu_ticks "$xpid"); a=$(now)
  sleep "$seconds"
  p1=$(cpu_ticks "$pid"); x1=$(cpu_ticks "$xpid"); b=$(now)
  local settled_kb; settled_kb=$(peak_kb "$pid")
  kill -TERM "$pid" 2>/dev/null || true
  wait "$timer" 2>/dev/null || true
  stop_display
  # the intervals between loop frames, sorted, for their 95th percentile
  awk -v a="$a" -v b="$b" '$1 == "f" && $2 >= a && $2 <= b { if (n++) print ($2 - last) * 1000; last = $2 }' \
    "$clock" | sort -g >"$tmp/intervals"
  local p95; p95=$(awk '{d[NR]=$1} END {if (NR) printf "%.1f", d[int(0.95 * (NR - 1)) + 1]; else print "-"}' \
    "$tmp/intervals")
  awk -v a="$a" -v b="$b" -v t0="$t0" -v first="$first" -v hz="$ticks_per_second" -v p95="$p95" \
    -v prog=$((p1 - p0)) -v x=$((x1 - x0)) -v fkb="$first_kb" -v skb="$settled_kb" \
    -v peak="$(tail -1 "$tmp/mem")" '
    $2 >= a && $2 <= b { if ($1 == "f") nf++; else if ($1 == "p") np++ }
    END {
      span = b - a
      cpu = (prog + x) / hz / span
      printf "%.3f %.1f %.1f %s %.1f %.1f %s %.0f %.0f %.0f\n", first - t0, nf / span, np / span,
        p95, 100 * prog / hz / span, 100 * x / hz / span,
        nf ? sprintf("%.2f", 1000 * cpu / (nf / span)) : "-", fkb / 1024, skb / 1024, peak / 1024
    }' "$clock" >>"$out"
}

# median COLUMN FILE: the median of that column of FILE ("-" when the column has no numbers)
median_of() {
  awk -v c="$1" '$c != "-" {print $c}' "$2" | sort -g |
    awk '{a[NR]=$1} END {if (!NR) print "-"; else print (NR%2 ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2)}'
}

# median of the numbers on standard input
median() { sort -g | awk '{a[NR]=$1} END {if (NR) print (NR%2 ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2)}'; }
# minmax [DECIMALS]: the least and the greatest of the numbers on standard input
minmax() { sort -g | awk -v d="${1:-3}" 'NR==1{lo=$1} {hi=$1} END {printf "%.*f..%.*f", d, lo, d, hi}'; }

# wait_for_line FILE PATTERN [SECONDS]: the first line of FILE matching PATTERN
wait_for_line() {
  local n=$(( ${3:-20} * 100 ))
  for _ in $(seq "$n"); do
    grep -m1 -- "$2" "$1" 2>/dev/null && return 0
    sleep 0.01
  done
  return 1
}
