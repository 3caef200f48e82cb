#!/usr/bin/env bash
# Open + full recalculation + save of the largest project with mirta54-cli,
# against `wc -l` on the same file, measured side by side: the median of five
# runs each and their ratio.
# Usage: bench/cli_speed.sh BUILD_DIR   (a Release build with -DMIRTA_BENCH=ON)
set -euo pipefail
build=${1:-build-rel}
runs=5
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
"$build/bin/make_largest_project" "$out/MAX.dh" >/dev/null

median() { sort -n | awk '{v[NR]=$1} END {print v[int((NR+1)/2)]}'; }

# Microseconds from bash itself (EPOCHREALTIME): no extra process is timed.
: >"$out/wc.us"
: >"$out/calc.us"
for _ in $(seq "$runs"); do
  t0=${EPOCHREALTIME/[.,]/}
  wc -l "$out/MAX.dh" >/dev/null
  t1=${EPOCHREALTIME/[.,]/}
  "$build/bin/mirta54-cli" calc "$out/MAX.dh" -o "$out/OUT.dh" >/dev/null
  t2=${EPOCHREALTIME/[.,]/}
  echo $((t1 - t0)) >>"$out/wc.us"
  echo $((t2 - t1)) >>"$out/calc.us"
done
wc_us=$(median <"$out/wc.us")
calc_us=$(median <"$out/calc.us")
size=$(stat -c %s "$out/MAX.dh")
lines=$(wc -l <"$out/MAX.dh")
awk -v w="$wc_us" -v c="$calc_us" -v s="$size" -v l="$lines" 'BEGIN {
  printf "MAX.dh: %d bytes, %d lines\n", s, l
  printf "wc -l:                     %8.1f ms (median of 5)\n", w / 1e3
  printf "mirta54-cli calc -o OUT.dh: %8.1f ms (median of 5)\n", c / 1e3
  printf "ratio: %.1f\n", c / w
}'
