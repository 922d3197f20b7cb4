# Sourced by the benchmarks: a private Xvfb without a window manager, stopped on exit.
start_private_display() {
  local n
  for n in $(seq 150 199); do [ -e /tmp/.X11-unix/X$n ] || [ -e /tmp/.X$n-lock ] || break; done
  export DISPLAY=:$n
  Xvfb "$DISPLAY" -screen 0 1600x1000x24 -nolisten tcp >/dev/null 2>&1 &
  BENCH_XVFB=$!
  trap 'kill $BENCH_XVFB 2>/dev/null' EXIT
  for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
}
