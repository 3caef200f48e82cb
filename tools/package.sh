#!/usr/bin/env bash
# Builds the Debian package mirta54_<version>_amd64.deb from this checkout:
# a Release build with Debian's hardening flags, without tests, then cpack.
# Usage: bash tools/package.sh [OUT_DIR]   (default: the checkout's folder)
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(realpath -m "${1:-.}")
bash tools/setup.sh  # dpkg-dev (dpkg-shlibdeps) and file are among its packages
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
build=build-package
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DMIRTA_TESTS=OFF \
  -DCMAKE_INSTALL_PREFIX=/usr \
  -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" >/dev/null
cmake --build "$build" -j "$(nproc)"
(cd "$build" && cpack -G DEB >/dev/null)
mkdir -p "$out"
deb=$(ls "$build"/mirta54_*_amd64.deb)
cp "$deb" "$out/"
echo "$out/$(basename "$deb")"
