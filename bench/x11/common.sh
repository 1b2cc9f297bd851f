# Shared by the whole-process benchmarks: the release build, virtual X displays, the bare SDL
# windows they are compared with, and medians.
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

# start_display N WxH: a virtual display :N of that size (Mesa's llvmpipe behind its GLX).
start_display() {
  Xvfb ":$1" -screen 0 "${2}x24" -nolisten tcp >/dev/null 2>&1 &
  displays+=($!)
  for _ in $(seq 100); do [ -e "/tmp/.X11-unix/X$1" ] && return; sleep 0.02; done
}

for c in bare_first bare_idle; do
  cc -O2 bench/x11/$c.c $(pkg-config --cflags --libs sdl2) -o "$tmp/$c"
done

# median of the numbers on standard input
median() { sort -g | awk '{a[NR]=$1} END {if (NR) print (NR%2 ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2)}'; }
minmax() { sort -g | awk 'NR==1{lo=$1} {hi=$1} END {printf "%s..%s", lo, hi}'; }

# wait_for_line FILE PATTERN [SECONDS]: the first line of FILE matching PATTERN
wait_for_line() {
  local n=$(( ${3:-20} * 100 ))
  for _ in $(seq "$n"); do
    grep -m1 -- "$2" "$1" 2>/dev/null && return 0
    sleep 0.01
  done
  return 1
}
