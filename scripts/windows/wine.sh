#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a Windows program of the cross build under Debian's wine64: the emulator of the preset
# windows (ctest starts the tests through it, the build its data step) and of the Windows scripts.
# The wine prefix is ~/.cache/flusszehrung/wine (below $XDG_CACHE_HOME if set) unless WINEPREFIX
# is given. Wine finds the DLLs of the cross Qt and of the MinGW-w64 runtime through WINEPATH, so
# that a program runs before they are put beside it.
# Aufruf: scripts/windows/wine.sh PROGRAMM.exe [ARGUMENTE…]
set -euo pipefail

cache=${XDG_CACHE_HOME:-$HOME/.cache}/flusszehrung
export WINEPREFIX=${WINEPREFIX:-$cache/wine}
export WINEARCH=win64
export WINEDEBUG=${WINEDEBUG:--all}
# No installers for Mono and Gecko: the programs need neither.
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-"mscoree=;mshtml="}
mkdir -p "$WINEPREFIX"

if [ -z "${FZ_WINEPATH:-}" ]; then
  gxx=x86_64-w64-mingw32-g++-posix
  laufzeit=$(dirname "$(realpath -e "$($gxx -print-file-name=libstdc++-6.dll)")")
  winpthread=$(dirname "$(realpath -e "$($gxx -print-file-name=libwinpthread-1.dll)")")
  qt=$(ls -d "$cache"/qt-mingw-*/bin 2>/dev/null | grep -v -- -bau | sort -V | tail -n 1)
  FZ_WINEPATH="Z:${qt//\//\\};Z:${laufzeit//\//\\};Z:${winpthread//\//\\}"
fi
export WINEPATH=$FZ_WINEPATH
exec /usr/lib/wine/wine64 "$@"
