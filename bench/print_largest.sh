#!/usr/bin/env bash
# All reports of the largest project to PDF with mirta54-cli: time and peak memory.
# Usage: bench/print_largest.sh BUILD_DIR   (a Release build with -DMIRTA_BENCH=ON)
set -euo pipefail
build=${1:-build-rel}
out=$(mktemp -d)
"$build/bin/make_largest_project" "$out/largest.dh"
export QT_QPA_PLATFORM=offscreen
/usr/bin/time -f "print all to PDF: %e s elapsed, %M KB peak" \
  "$build/bin/mirta54-cli" print "$out/largest.dh" --pdf "$out/largest.pdf" --part all
ls -la "$out/largest.pdf"
rm -rf "$out"
