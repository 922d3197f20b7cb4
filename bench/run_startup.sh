#!/usr/bin/env bash
# Start-up of the program against a bare Qt Widgets window, then on the GL path against the same
# window with shared GL contexts, each pair alternately, on a private Xvfb without a window manager.
#   bench/run_startup.sh [ROUNDS]   (after scripts/build.sh)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bin="${BENCH_BIN:-$root/build/bin}"
. "$root/bench/private_display.sh"
start_private_display
cd "$bin"
./startup_bench "${1:-15}" "Project1=./Project1" "bare=./bare_window"
# The path taken where there is a graphics processor (shared GL contexts), against its own floor.
./startup_bench "${1:-15}" "Project1+GL=env QTWEBENGINE_CHROMIUM_FLAGS=--use-gl=desktop ./Project1" \
  "bare+GL=./bare_window --gl"
