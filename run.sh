#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds Flusszehrung and starts the program.
# Arguments are passed on to it (for example a project file to open).
set -euo pipefail
cd "$(dirname "$0")"

bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
cmake --build build -j "$(nproc 2>/dev/null || echo 2)" --target flusszehrung flusszehrung-cli daten

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  cat >&2 <<'TEXT'
Flusszehrung braucht eine grafische Oberfläche, aber es ist keine Anzeige vorhanden
(weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt).

Ohne Bildschirm starten Sie das Programm in einem virtuellen X-Server:
    xvfb-run ./run.sh

Berechnen und Drucken gehen auch ohne Fenster mit dem Kommandozeilenwerkzeug:
    build/bin/flusszehrung-cli berechnen Daten/Beispiele/Heizungsleitung.Pro --daten Daten
    build/bin/flusszehrung-cli drucken Daten/Beispiele/Heizungsleitung.Pro -o bericht.pdf --daten Daten
TEXT
  exit 1
fi
exec build/bin/flusszehrung "$@"
