#!/usr/bin/env bash
# mirta54-cli on the largest project against `wc -l` on the same file, run
# side by side: each round runs `wc -l`, `check` and `calc -o` one after the
# other, and the ratio of each round's times is taken; the medians of RUNS
# rounds (default 21, at least 11) are printed. Wall times: measure on a quiet
# machine (no build or test running), a loaded one slows `wc -l` more than the
# program and flatters the ratios.
# Usage: bench/cli_speed.sh [BUILD_DIR] [RUNS]   (a Release build with -DMIRTA_BENCH=ON)
set -euo pipefail
build=${1:-build-rel}
runs=${2:-21}
((runs < 11)) && runs=11
cli="$build/bin/mirta54-cli"
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
"$build/bin/make_largest_project" "$out/MAX.dh" >/dev/null

median() { sort -g | awk '{v[NR]=$1} END {print v[int((NR+1)/2)]}'; }

# Microseconds from bash itself (EPOCHREALTIME): no extra process is timed.
now() { echo "${EPOCHREALTIME/[.,]/}"; }
: >"$out/rounds"
"$cli" check "$out/MAX.dh" >/dev/null  # the file in the page cache, the program loaded once
for _ in $(seq "$runs"); do
  t0=$(now)
  wc -l "$out/MAX.dh" >/dev/null
  t1=$(now)
  "$cli" check "$out/MAX.dh" >/dev/null
  t2=$(now)
  "$cli" calc "$out/MAX.dh" -o "$out/OUT.dh" >/dev/null
  t3=$(now)
  echo "$((t1 - t0)) $((t2 - t1)) $((t3 - t2))" >>"$out/rounds"
done
wc_us=$(awk '{print $1}' "$out/rounds" | median)
check_us=$(awk '{print $2}' "$out/rounds" | median)
calc_us=$(awk '{print $3}' "$out/rounds" | median)
check_ratio=$(awk '{print $2 / $1}' "$out/rounds" | median)
calc_ratio=$(awk '{print $3 / $1}' "$out/rounds" | median)
size=$(stat -c %s "$out/MAX.dh")
lines=$(wc -l <"$out/MAX.dh")
load=$(cut -d' ' -f1 /proc/loadavg)
awk -v w="$wc_us" -v k="$check_us" -v c="$calc_us" -v kr="$check_ratio" -v cr="$calc_ratio" \
  -v s="$size" -v l="$lines" -v n="$runs" -v load="$load" 'BEGIN {
  printf "MAX.dh: %d bytes, %d lines; %d paired rounds, medians; load average %s\n", s, l, n, load
  printf "wc -l:                        %8.1f ms\n", w / 1e3
  printf "mirta54-cli check:            %8.1f ms   ratio %5.1f (goal 4)\n", k / 1e3, kr
  printf "mirta54-cli calc -o OUT.dh:   %8.1f ms   ratio %5.1f (goal 8)\n", c / 1e3, cr
}'
