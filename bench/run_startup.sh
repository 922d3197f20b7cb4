#!/usr/bin/env bash
# Start-up of the program against a bare Qt Widgets window and the same window with shared
# GL contexts, alternately, on a private Xvfb without a window manager.
#   bench/run_startup.sh [ROUNDS]   (after scripts/build.sh)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bin="$root/build/bin"
for n in $(seq 150 199); do [ -e /tmp/.X11-unix/X$n ] || [ -e /tmp/.X$n-lock ] || break; done
export DISPLAY=:$n
Xvfb "$DISPLAY" -screen 0 1600x1000x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null' EXIT
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
cd "$bin"
./startup_bench "${1:-15}" "Project1=./Project1" "bare=./bare_window" "bare+GL=./bare_window --gl"
