#!/usr/bin/env bash
# The soak: every window of the program opened and left through its own controls many times
# over (bench/soak_bench.cpp), on a private Xvfb with openbox; prints the memory, window and
# timer figures after the first round and at the end.
#   bench/run_soak.sh [soak_bench options, e.g. --rounds 20]   (after scripts/build.sh)
# Qt's and the engine's messages go to /tmp/soak-stderr.txt.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bin="${BENCH_BIN:-$root/build/bin}"
. "$root/bench/private_display.sh"
start_private_display
openbox --sm-disable >/dev/null 2>&1 &
wm=$!
trap 'kill $wm 2>/dev/null; kill $BENCH_XVFB 2>/dev/null' EXIT
for _ in $(seq 50); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break; sleep 0.1; done
export QTWEBENGINE_CHROMIUM_FLAGS="${QTWEBENGINE_CHROMIUM_FLAGS:-} --disable-gpu"
cd "$bin"
echo "load before: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"
status=0
./soak_bench "$@" 2>/tmp/soak-stderr.txt || status=$?
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
exit $status
