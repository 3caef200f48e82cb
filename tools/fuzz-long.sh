#!/usr/bin/env bash
# Runs every fuzz target for a longer time and prints the coverage it reached
# (libFuzzer's cov: edges and ft: features). Not part of CI.
#
#   bash tools/fuzz-long.sh [MINUTES] [TARGET...]     (default 10 minutes, every target)
#
# New inputs go to build-fuzz/corpus-<target>; the seed corpora in fuzz/corpus
# are read only. A crash stops the script with the reproducer's path.
set -euo pipefail
cd "$(dirname "$0")/.."
minutes=${1:-10}
shift || true
bash tools/setup.sh
CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug -DMIRTA_WITH_GUI=OFF -DMIRTA_TESTS=OFF \
  -DMIRTA_SANITIZE=ON -DMIRTA_FUZZ=ON >/dev/null
cmake --build build-fuzz -j "$(nproc)"
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=($(cd build-fuzz/bin && ls fuzz_*))
printf '%-22s %10s %10s %12s\n' target cov ft runs
for name in "${targets[@]}"; do
  corpus=fuzz/corpus/${name#fuzz_}
  mkdir -p build-fuzz/corpus-$name build-fuzz/artifacts-$name
  args=(build-fuzz/corpus-$name)
  [ -d "$corpus" ] && args+=("$corpus")
  log=build-fuzz/$name-long.log
  if ! build-fuzz/bin/$name -max_total_time=$((minutes * 60)) -timeout=10 -rss_limit_mb=4096 \
       -artifact_prefix=build-fuzz/artifacts-$name/ -print_final_stats=1 "${args[@]}" 2>"$log"; then
    tail -40 "$log"
    echo "$name failed: see build-fuzz/artifacts-$name/" >&2
    exit 1
  fi
  last=$(grep -E '^#[0-9]+' "$log" | tail -1)
  cov=$(sed -n 's/.* cov: \([0-9]*\).*/\1/p' <<<"$last")
  ft=$(sed -n 's/.* ft: \([0-9]*\).*/\1/p' <<<"$last")
  runs=$(sed -n 's/^#\([0-9]*\).*/\1/p' <<<"$last")
  printf '%-22s %10s %10s %12s\n' "$name" "$cov" "$ft" "$runs"
done
