#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds Flusszehrung, runs every test and checks the Debian package;
# then builds the libraries without windows a second time with AddressSanitizer and UBSan and runs
# their tests; last the fuzz targets of the file readers run 20 seconds each.
set -euo pipefail
cd "$(dirname "$0")"

bash scripts/install-deps.sh

kerne=$(nproc 2>/dev/null || echo 2)

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$kerne"
(cd build && ctest --output-on-failure -j "$kerne")
bash scripts/paket_pruefen.sh build

cmake -S . -B build-sanitizer -G Ninja -DCMAKE_BUILD_TYPE=Debug \
      -DFZ_SANITIZE=ON -DFZ_NUR_KERN=ON -DFZ_BENCH=OFF
cmake --build build-sanitizer -j "$kerne"
(cd build-sanitizer && ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
   ctest --output-on-failure -j "$kerne")

bash scripts/fuzz.sh 20
