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

# The in-process suites again, built with the address and undefined-behaviour sanitisers.
cmake -S "$root" -B "$root/build-sanitize" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DPROJECT1_SANITIZE=ON >/dev/null
cmake --build "$root/build-sanitize" --parallel
cd "$root/build-sanitize"
ctest --output-on-failure --timeout 300 -j "$(nproc)" -L inprocess
