#!/usr/bin/env bash
# Installs what is missing, builds everything with AddressSanitizer and
# UndefinedBehaviorSanitizer, runs all tests through ctest, then every fuzz
# target for a few seconds. Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
jobs=$(nproc)

# Formatting first: it takes a second and fails before a long build.
bash tools/check_format.sh

# The core alone, without Qt: proves the boundary.
cmake -S . -B build-core -G Ninja -DCMAKE_BUILD_TYPE=Debug -DMIRTA_WITH_GUI=OFF -DMIRTA_TESTS=OFF -DMIRTA_WERROR=ON >/dev/null
cmake --build build-core -j "$jobs"

cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DMIRTA_SANITIZE=ON -DMIRTA_BENCH=ON -DMIRTA_WERROR=ON >/dev/null
cmake --build build-test -j "$jobs"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/tools/lsan.supp
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build-test --output-on-failure -j "$jobs" --timeout 300

# Every reader under libFuzzer for a few seconds each.
if ls fuzz/fuzz_*.cpp >/dev/null 2>&1; then
  CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug -DMIRTA_WITH_GUI=OFF -DMIRTA_TESTS=OFF \
    -DMIRTA_SANITIZE=ON -DMIRTA_FUZZ=ON >/dev/null
  cmake --build build-fuzz -j "$jobs"
  for f in build-fuzz/bin/fuzz_*; do
    name=$(basename "$f")
    corpus=fuzz/corpus/${name#fuzz_}
    mkdir -p build-fuzz/corpus-$name
    args=(build-fuzz/corpus-$name)
    [ -d "$corpus" ] && args+=("$corpus")
    echo "fuzzing $name"
    "$f" -max_total_time="${FUZZ_SECONDS:-15}" -timeout=10 -rss_limit_mb=4096 "${args[@]}" 2>build-fuzz/$name.log \
      || { tail -50 build-fuzz/$name.log; exit 1; }
    tail -1 build-fuzz/$name.log
  done
fi
echo "all tests passed"
