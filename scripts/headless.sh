# Sourced: starts Xvfb and openbox on a free display when there is no display, and
# stops them when the calling script exits.
start_headless() {
  export QTWEBENGINE_CHROMIUM_FLAGS="${QTWEBENGINE_CHROMIUM_FLAGS:-} --disable-gpu"
  if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then return 0; fi
  local n
  for n in $(seq 90 140); do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || break
  done
  export DISPLAY=":$n"
  Xvfb "$DISPLAY" -screen 0 1600x1000x24 -nolisten tcp >/dev/null 2>&1 &
  HEADLESS_XVFB=$!
  for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
  openbox >/dev/null 2>&1 &
  HEADLESS_WM=$!
  sleep 0.5
  trap stop_headless EXIT
}

stop_headless() {
  [ -n "${HEADLESS_WM:-}" ] && kill "$HEADLESS_WM" 2>/dev/null || true
  [ -n "${HEADLESS_XVFB:-}" ] && kill "$HEADLESS_XVFB" 2>/dev/null || true
  wait 2>/dev/null || true
}
