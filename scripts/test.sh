#!/usr/bin/env bash
# Installs what is missing, builds, and runs every suite through CTest, under Xvfb and
# openbox when there is no display.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh"
. "$root/scripts/headless.sh"
start_headless
cd "$root/build"
ctest --output-on-failure --timeout 300 -j "$(nproc)"
