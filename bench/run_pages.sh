#!/usr/bin/env bash
# Topic page click -> loaded (first and again) and the process tree's memory after every
# page opened once, against a bare Qt WebEngine view, alternately, under a private Xvfb.
#   bench/run_pages.sh [ROUNDS]   (after scripts/build.sh)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bin="${BENCH_BIN:-$root/build/bin}"
for n in $(seq 150 199); do [ -e /tmp/.X11-unix/X$n ] || [ -e /tmp/.X$n-lock ] || break; done
export DISPLAY=:$n QTWEBENGINE_CHROMIUM_FLAGS="${QTWEBENGINE_CHROMIUM_FLAGS:-} --disable-gpu"
Xvfb "$DISPLAY" -screen 0 1600x1000x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null' EXIT
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
cd "$bin"
: >/tmp/pages-program.txt
: >/tmp/pages-bare.txt
for _ in $(seq "${1:-5}"); do
  ./page_bench program 2>/dev/null >>/tmp/pages-program.txt
  ./page_bench bare 2>/dev/null >>/tmp/pages-bare.txt
done
median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
for col in 1 2 3; do
  p=$(cut -d' ' -f$col /tmp/pages-program.txt | median)
  b=$(cut -d' ' -f$col /tmp/pages-bare.txt | median)
  name=$(echo "first-open-ms reopen-ms tree-MiB" | cut -d' ' -f$col)
  awk -v n="$name" -v a="$p" -v b="$b" 'BEGIN {printf "%-14s program %8.1f  bare %8.1f  ratio %.2fx\n", n, a, b, a / b}'
done
