#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs every Debian package that building, running and testing Flusszehrung need.
# Idempotent: packages already present are skipped; apt-get update runs once, only when needed.
# With package names as arguments it installs those instead (the Windows scripts use it so).
set -euo pipefail

PAKETE=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-liberation2 xvfb xauth poppler-utils
  qt6-translations-l10n
  dpkg-dev file lintian desktop-file-utils appstream shared-mime-info libglib2.0-bin
  librsvg2-bin devscripts binutils bash-completion x11-utils
  clang libclang-rt-dev
  ccache clang-format
)

if [ $# -gt 0 ]; then
  PAKETE=("$@")
fi

fehlend=()
for p in "${PAKETE[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    fehlend+=("$p")
  fi
done

if [ ${#fehlend[@]} -eq 0 ]; then
  exit 0
fi

echo "Installiere fehlende Pakete: ${fehlend[*]}"
als_root=()
if [ "$(id -u)" -ne 0 ]; then
  als_root=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${als_root[@]}" apt-get update -q
"${als_root[@]}" apt-get install -y -q --no-install-recommends "${fehlend[@]}"
