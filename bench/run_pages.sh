#!/usr/bin/env bash
# Topic page click -> loaded (first and again) and the process tree's memory after every
# page was opened and left once (and with every page left open), against a bare Qt
# WebEngine view, alternately, under a private Xvfb.
#   bench/run_pages.sh [ROUNDS]   (after scripts/build.sh)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bin="${BENCH_BIN:-$root/build/bin}"
. "$root/bench/private_display.sh"
start_private_display
export QTWEBENGINE_CHROMIUM_FLAGS="${QTWEBENGINE_CHROMIUM_FLAGS:-} --disable-gpu"
# The bare program is plain Qt: as root, Chromium's sandbox must be turned off for it too.
[ "$(id -u)" = 0 ] && export QTWEBENGINE_DISABLE_SANDBOX=1
cd "$bin"
: >/tmp/pages-program.txt
: >/tmp/pages-bare.txt
: >/tmp/pages-all-shown.txt
for _ in $(seq "${1:-5}"); do
  ./page_bench program 2>/dev/null >>/tmp/pages-program.txt
  ./page_bench bare 2>/dev/null >>/tmp/pages-bare.txt
  ./page_bench program all-shown 2>/dev/null >>/tmp/pages-all-shown.txt
done
median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
for col in 1 2 3; do
  p=$(cut -d' ' -f$col /tmp/pages-program.txt | median)
  b=$(cut -d' ' -f$col /tmp/pages-bare.txt | median)
  name=$(echo "first-open-ms reopen-ms tree-MiB" | cut -d' ' -f$col)
  awk -v n="$name" -v a="$p" -v b="$b" 'BEGIN {printf "%-14s program %8.1f  bare %8.1f  ratio %.2fx\n", n, a, b, a / b}'
done
# The same memory with every page left on the screen (opened from the main page again each time).
p=$(cut -d' ' -f3 /tmp/pages-all-shown.txt | median)
b=$(cut -d' ' -f3 /tmp/pages-bare.txt | median)
awk -v a="$p" -v b="$b" 'BEGIN {printf "%-14s program %8.1f  bare %8.1f  ratio %.2fx\n", "tree-MiB shown", a, b, a / b}'
