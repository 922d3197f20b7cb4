#!/usr/bin/env bash
# Topic page click -> loaded (first and again) and the process tree's memory after every
# page opened once, against a bare Qt WebEngine view, alternately, under a private Xvfb.
#   bench/run_pages.sh [ROUNDS]   (after scripts/build.sh)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bin="${BENCH_BIN:-$root/build/bin}"
. "$root/bench/private_display.sh"
start_private_display
export QTWEBENGINE_CHROMIUM_FLAGS="${QTWEBENGINE_CHROMIUM_FLAGS:-} --disable-gpu"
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
