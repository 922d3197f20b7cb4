#!/usr/bin/env bash
# Number button -> first frame, the program against a bare QMediaPlayer with a QVideoWidget,
# alternately, under a private Xvfb.   bench/run_video.sh [ROUNDS]   (after scripts/build.sh)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bin="${BENCH_BIN:-$root/build/bin}"
. "$root/bench/private_display.sh"
start_private_display
cd "$bin"
file="$bin/video/1.wmv"
p=(); b=()
for _ in $(seq "${1:-10}"); do
  p+=("$(./video_bench program "$file" 2>/dev/null)")
  b+=("$(./video_bench bare "$file" 2>/dev/null)")
done
median() { printf '%s\n' "$@" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
mp=$(median "${p[@]}"); mb=$(median "${b[@]}")
echo "program: number button -> first frame ${mp} ms (median of ${#p[@]})"
echo "bare QMediaPlayer + QVideoWidget: ${mb} ms"
awk -v a="$mp" -v b="$mb" 'BEGIN {printf "ratio %.2fx\n", a / b}'
