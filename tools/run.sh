#!/usr/bin/env bash
# Installs what is missing, builds and starts mirta54 with the delivered data
# and the sample project.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMIRTA_TESTS=OFF >/dev/null
cmake --build build --target mirta54 mirta54-cli mirta_data
sample="build/bin/Beispiel.dh"
if [ -f "$sample" ]; then exec build/bin/mirta54 "$sample"; else exec build/bin/mirta54; fi
