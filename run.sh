#!/usr/bin/env bash
# Installs what is missing, builds Flusszehrung and starts it.
# Without arguments the example project is calculated with the command-line tool;
# with arguments they are passed on to it (see README.md).
set -euo pipefail
cd "$(dirname "$0")"

bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
cmake --build build -j "$(nproc 2>/dev/null || echo 2)"

if [ $# -eq 0 ]; then
  set -- berechnen Daten/Beispiele/Heizungsleitung.Pro
fi
exec build/bin/flusszehrung-cli "$@"
