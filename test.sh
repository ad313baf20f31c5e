#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, checks the formatting, builds Flusszehrung (preset ci: with the
# standard library's checks and -Werror) and runs every test; builds the Debian package from a
# tree of its own (preset paket) and checks it; then builds the libraries without windows with
# AddressSanitizer and UBSan and runs their tests; last the fuzz targets of the file readers run
# 20 seconds each. ccache serves every tree when it is installed.
# FZ_WINDOWS=1 adds the Windows build and its tests under Wine (scripts/windows/bauen.sh).
set -euo pipefail
cd "$(dirname "$0")"

bash scripts/install-deps.sh
bash scripts/format_pruefen.sh

kerne=$(nproc 2>/dev/null || echo 2)
schritt() { echo "== $* ($(date +%T))"; }

schritt "Bauen und testen (build)"
cmake --preset ci > /dev/null
cmake --build --preset ci -j "$kerne"
ctest --preset ci -j "$kerne"

schritt "Debian-Paket (build-paket)"
cmake --preset paket > /dev/null
cmake --build --preset paket -j "$kerne"
bash scripts/paket_pruefen.sh build-paket
bash scripts/aktualisierung_pruefen.sh build-paket

schritt "AddressSanitizer und UBSan (build-sanitizer)"
cmake --preset sanitizer > /dev/null
cmake --build --preset sanitizer -j "$kerne"
ctest --preset sanitizer -j "$kerne"

schritt "Fuzz-Ziele (build-fuzz)"
bash scripts/fuzz.sh 20

if [ "${FZ_WINDOWS:-0}" = "1" ]; then
  schritt "Windows (scripts/windows/bauen.sh)"
  bash scripts/windows/bauen.sh
fi
schritt "fertig"
