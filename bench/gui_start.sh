#!/usr/bin/env bash
# Start of the program window on the largest project: from the start of the
# process to the main window painted with the project opened (the program
# prints that moment and quits when MIRTA54_QUIT_WHEN_SHOWN is set). Median of
# RUNS starts (default 11) under Xvfb, or on the offscreen platform with
# --offscreen. Wall times: measure on a quiet machine.
# Usage: bench/gui_start.sh [BUILD_DIR] [RUNS] [--offscreen]
#        (a Release build with -DMIRTA_BENCH=ON; Xvfb from the package xvfb)
set -euo pipefail
build=${1:-build-rel}
runs=${2:-11}
platform=${3:-}
out=$(mktemp -d)
xvfb_pid=
cleanup() {
  [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$out"
}
trap cleanup EXIT
"$build/bin/make_largest_project" "$out/MAX.dh" >/dev/null

if [[ $platform == --offscreen ]]; then
  export QT_QPA_PLATFORM=offscreen
else
  export QT_QPA_PLATFORM=xcb
  display=:$((90 + RANDOM % 100))
  Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  export DISPLAY=$display
  for _ in $(seq 50); do
    [[ -e /tmp/.X11-unix/X${display#:} ]] && break
    sleep 0.1
  done
fi
export MIRTA54_QUIT_WHEN_SHOWN=1
# A program folder of its own that the runs may write into (settings, autosave).
mkdir "$out/program"
cp -r "$(dirname "$0")/../data/." "$out/program/"
cp "$build/bin/mirta54" "$out/program/"

median() { sort -g | awk '{v[NR]=$1} END {print v[int((NR+1)/2)]}'; }
timeout 60 "$out/program/mirta54" "$out/MAX.dh" >/dev/null 2>&1 || true  # libraries and file in the cache
: >"$out/starts"
for _ in $(seq "$runs"); do
  t0=${EPOCHREALTIME/[.,]/}
  shown=$( (timeout 60 "$out/program/mirta54" "$out/MAX.dh" 2>/dev/null || true) | awk '/^shown / {print $2}')
  [[ -n $shown ]] || { echo "the window did not show"; exit 1; }
  echo $((shown - t0)) >>"$out/starts"
done
awk -v m="$(median <"$out/starts")" -v n="$runs" -v p="$QT_QPA_PLATFORM" -v load="$(cut -d' ' -f1 /proc/loadavg)" \
  'BEGIN { printf "mirta54 MAX.dh, process start to window shown (%s): %.0f ms, median of %d; load average %s\n", p, m / 1e3, n, load }'
