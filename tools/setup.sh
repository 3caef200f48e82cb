#!/usr/bin/env bash
# Installs every Debian package the build, the tests and the GUI need.
# Idempotent: packages already installed are skipped.
set -euo pipefail
PKGS=(cmake ninja-build g++ clang libclang-rt-14-dev qt6-base-dev
      libgtest-dev libgmock-dev libbenchmark-dev
      libxlsxwriter-dev libpugixml-dev nlohmann-json3-dev python3-openpyxl
      fonts-liberation2 fontconfig xvfb xauth x11-apps imagemagick poppler-utils xdotool
      clang-format time qt6-translations-l10n openbox x11-utils
      dpkg-dev file)
missing=()
for p in "${PKGS[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
