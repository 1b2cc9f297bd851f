#!/usr/bin/env bash
# The browser game against the native one: navigation to the menu's first frame in headless
# chromium with a warm browser cache, side by side with the native game's start to its first
# frame in a window on a virtual X display (interleaved rounds), and what the page downloads,
# gzipped as scripts/serve-web sends it. Build the page first (scripts/build-web).
# Usage: bench/web_first_frame.sh [rounds] [WxH]   (default 7 1280x800)
set -euo pipefail
runs=${1:-7}
size=${2:-1280x800}
source "$(dirname "$0")/x11/common.sh"
repo=$(pwd)
web=$repo/build/web
[ -f "$web/index.html" ] || { echo "no page in $web: run scripts/build-web first" >&2; exit 2; }
start_display "$size"
export DISPLAY=$display

node_dir=$repo/build/web-test/node
if [ ! -d "$node_dir/node_modules/playwright-core" ]; then
  PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm install --prefix "$node_dir" --no-audit --no-fund -s playwright-core@1.66.1
fi
cp "$repo/bench/web/first_frame.mjs" "$node_dir/bench_first_frame.mjs"
port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
"$repo/scripts/serve-web" --port "$port" "$web" >/dev/null 2>&1 &
server=$!
trap 'kill $server 2>/dev/null; cleanup' EXIT
sleep 1
node "$node_dir/bench_first_frame.mjs" "http://127.0.0.1:$port/index.html" "$runs" "$size" \
  "${on_program_core[@]}" "$repo/$sprout"

echo "download, gzipped as served:"
total=0
for f in "$web"/*; do
  bytes=$(gzip -6c "$f" | wc -c)
  total=$((total + bytes))
  printf '  %-14s %8.2f MB (%.2f MB raw)\n' "$(basename "$f")" "$(echo "$bytes / 1048576" | bc -l)" \
    "$(echo "$(stat -c %s "$f") / 1048576" | bc -l)"
done
printf '  %-14s %8.2f MB\n' total "$(echo "$total / 1048576" | bc -l)"
