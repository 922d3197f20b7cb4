#!/usr/bin/env bash
# Installs what is missing, builds and starts the program. Without a display it starts the
# program under Xvfb, saves a screenshot of the main page, prints its path and ends it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh"
bin="$root/build/bin"
# The videos are named relative to the working directory.
cd "$bin"
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec ./Project1
fi

. "$root/scripts/headless.sh"
start_headless
./Project1 &
app=$!
if ! timeout 30 xdotool search --sync --onlyvisible --name "ГЛАВНАЯ СТРАНИЦА" >/dev/null; then
  kill "$app" 2>/dev/null || true
  echo "The main page did not appear within 30 s." >&2
  exit 1
fi
sleep 1
mkdir -p "$root/build/screenshots"
shot="$root/build/screenshots/main-page.png"
import -window root "$shot"
kill "$app" 2>/dev/null || true
wait "$app" 2>/dev/null || true
echo "Screenshot of the main page: $shot"
