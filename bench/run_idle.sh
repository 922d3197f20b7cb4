#!/usr/bin/env bash
# Idle cost: the program started on a private Xvfb with openbox, left on its main page, and
# the CPU time (user + system) of it and all its child processes over a stretch of seconds,
# as a share of one core; then the same for a bare Qt window (bench/bare_window.cpp).
#   bench/run_idle.sh [SECONDS]   (default 60; after scripts/build.sh)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bin="${BENCH_BIN:-$root/build/bin}"
seconds="${1:-60}"
. "$root/bench/private_display.sh"
start_private_display
openbox --sm-disable >/dev/null 2>&1 &
wm=$!
app=
trap '[ -n "$app" ] && kill $app 2>/dev/null; kill $wm 2>/dev/null; kill $BENCH_XVFB 2>/dev/null' EXIT
for _ in $(seq 50); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break; sleep 0.1; done
export QTWEBENGINE_CHROMIUM_FLAGS="${QTWEBENGINE_CHROMIUM_FLAGS:-} --disable-gpu"
cd "$bin"
hz=$(getconf CLK_TCK)

# Clock ticks of user and system time used by PID and every live descendant, with the
# time of the children they have already waited for.
tree_ticks() {
  local total=0 pid
  for pid in $(descendants "$1"); do
    # The fields after the command name, which may hold spaces: utime is the 12th of them.
    local stat
    stat=$(cat "/proc/$pid/stat" 2>/dev/null) || continue
    set -- ${stat##*) }
    total=$((total + ${12} + ${13} + ${14} + ${15}))
  done
  echo $total
}
descendants() {
  local pid=$1 child
  echo "$pid"
  for child in $(cat /proc/"$pid"/task/*/children 2>/dev/null); do descendants "$child"; done
}

# Starts COMMAND, waits until its window (named NAME, or any of its windows when NAME is
# empty) is mapped, lets it settle for 2 s and prints the CPU share over the stretch.
measure() {
  local label=$1 name=$2
  shift 2
  "$@" >/dev/null 2>&1 &
  app=$!
  local match=(--pid "$app")
  [ -n "$name" ] && match=(--name "$name")
  if ! timeout 30 xdotool search --sync --onlyvisible "${match[@]}" >/dev/null 2>&1; then
    echo "$label: no window mapped within 30 s" >&2
    return 1
  fi
  sleep 2
  local t0 t1 w0 w1
  t0=$(tree_ticks $app)
  w0=$(date +%s%N)
  sleep "$seconds"
  t1=$(tree_ticks $app)
  w1=$(date +%s%N)
  awk -v l="$label" -v d=$((t1 - t0)) -v hz="$hz" -v ns=$((w1 - w0)) -v p="$(descendants $app | wc -l)" \
    'BEGIN {s = ns / 1e9; printf "%-28s %6.2f %% of one core (%.2f s CPU in %.1f s, %d processes)\n", l, d / hz / s * 100, d / hz, s, p}'
  kill $app 2>/dev/null
  wait $app 2>/dev/null || true
  app=
}

echo "load before: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores; ${seconds} s each"
measure "Project1, main page" "ГЛАВНАЯ СТРАНИЦА" ./Project1
measure "bare Qt window" "" ./bare_window
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)  (target for the program: <= 1 %)"
