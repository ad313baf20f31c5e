#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Flusszehrung for Windows in one command, on Debian:
#  1. Qt and GoogleTest for Windows (scripts/windows/qt_bauen.sh, gtest_bauen.sh; kept in
#     ~/.cache/flusszehrung and used again),
#  2. both programs and the tests below the windows (preset windows, build-windows); ctest runs
#     the tests under Wine,
#  3. both examples and the generated full project calculated under Wine and compared with the
#     Linux build (scripts/windows/vergleich.sh; the Linux tools come from build, preset ci),
#  4. the installer (NSIS) and the portable ZIP from the installation, and a test of the
#     installer and the ZIP under Wine (scripts/windows/installer_pruefen.sh).
# It ends with the paths of the installer and the ZIP.
# Aufruf: scripts/windows/bauen.sh
# Umgebung: FZ_JOBS (parallele Übersetzungen, Vorgabe: Zahl der Kerne)
set -euo pipefail
cd "$(dirname "$0")/../.."
repo=$(pwd)
jobs=${FZ_JOBS:-$(nproc 2>/dev/null || echo 2)}
schritt() { echo "== $* ($(date +%T))"; }

bash scripts/install-deps.sh g++-mingw-w64-x86-64-posix googletest wine64 xvfb xauth nsis zip \
  icoutils librsvg2-bin qt6-translations-l10n python3 cmake ninja-build

schritt "Qt und GoogleTest für Windows"
FZ_JOBS=$jobs bash scripts/windows/qt_bauen.sh
FZ_JOBS=$jobs bash scripts/windows/gtest_bauen.sh

schritt "Programme und Tests für Windows (build-windows)"
cache=${XDG_CACHE_HOME:-$HOME/.cache}/flusszehrung
qt=$(ls -d "$cache"/qt-mingw-[0-9]* | grep -v -- -bau | sort -V | tail -n 1)
gtest=$(ls -d "$cache"/gtest-mingw-[0-9]* | grep -v -- -bau | sort -V | tail -n 1)
cmake --preset windows -DFZ_WINDOWS_PREFIXE="$qt;$gtest" > /dev/null
cmake --build --preset windows -j "$jobs"

schritt "Tests unter Wine"
ctest --preset windows -j "$jobs"

schritt "Linux und Windows rechnen gleich"
cmake --preset ci > /dev/null
cmake --build --preset ci -j "$jobs" --target flusszehrung-cli projekt_erzeugen
bash scripts/windows/vergleich.sh build build-windows

schritt "Installationsprogramm und ZIP"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build-windows/CMakeCache.txt)
paket=build-windows/paket
rm -rf "$paket"
mkdir -p "$paket"
inst=$paket/Flusszehrung
cmake --install build-windows --prefix "$inst" > /dev/null
# Without debug information (the runtime DLLs of MinGW-w64 and the cross Qt carry much of it).
find "$inst" \( -name '*.exe' -o -name '*.dll' \) -exec x86_64-w64-mingw32-strip --strip-unneeded {} +

# Every DLL that a program or plugin imports lies beside it, or is one of Windows' own.
fehlend=$(for f in "$inst"/*.exe "$inst"/*.dll "$inst"/*/*.dll; do
  x86_64-w64-mingw32-objdump -p "$f" | sed -n 's/^[[:space:]]*DLL Name: //p'
done | sort -u | while read -r dll; do
  [ -e "$inst/$dll" ] || case ${dll,,} in
    qt6*|lib*) echo "$dll" ;;
  esac
done)
if [ -n "$fehlend" ]; then
  echo "In der Installation fehlen: $fehlend" >&2
  exit 1
fi

# The installer names its files one by one, and the uninstaller removes exactly those.
dateien=$(realpath "$paket")/dateien.nsh
entfernen=$(realpath "$paket")/entfernen.nsh
(cd "$inst" && find . -mindepth 1 -type d | sort | sed 's|^\./||') > "$paket/ordner.txt"
(cd "$inst" && find . -type f | sort | sed 's|^\./||') > "$paket/dateien.txt"
{
  echo '; Made by scripts/windows/bauen.sh: the files of the installation.'
  echo 'SetOutPath "$INSTDIR"'
  while read -r d; do
    [ "$(dirname "$d")" = "." ] && echo "File \"$(realpath "$inst/$d")\""
  done < "$paket/dateien.txt"
  while read -r o; do
    echo "SetOutPath \"\$INSTDIR\\${o//\//\\}\""
    while read -r d; do
      [ "$(dirname "$d")" = "$o" ] && echo "File \"$(realpath "$inst/$d")\""
    done < "$paket/dateien.txt"
  done < "$paket/ordner.txt"
  echo 'SetOutPath "$INSTDIR"'
} > "$dateien"
{
  echo '; Made by scripts/windows/bauen.sh: what the uninstaller removes.'
  while read -r d; do echo "Delete \"\$INSTDIR\\${d//\//\\}\""; done < "$paket/dateien.txt"
  sort -r "$paket/ordner.txt" | while read -r o; do echo "RMDir \"\$INSTDIR\\${o//\//\\}\""; done
} > "$entfernen"

installer=$(realpath "$paket")/Flusszehrung-$version-Setup.exe
makensis -V2 -INPUTCHARSET UTF8 \
  -DVERSION="$version" -DQUELLE="$(realpath "$inst")" -DAUSGABE="$installer" \
  -DSYMBOL="$(realpath build-windows/src/app/de.flusszehrung.Flusszehrung.ico)" \
  -DDATEIEN="$dateien" -DENTFERNEN="$entfernen" packaging/windows/flusszehrung.nsi

# The portable ZIP: the same files, the shipped data as Daten beside the programs, which the
# program then takes as its data folder.
zip=$(realpath "$paket")/Flusszehrung-$version-portabel.zip
portabel=$paket/zip/Flusszehrung-$version
mkdir -p "$paket/zip"
cp -a "$inst" "$portabel"
mv "$portabel/Mitgeliefert" "$portabel/Daten"
(cd "$paket/zip" && TZ=UTC zip -q -r -X "$zip" "Flusszehrung-$version")
rm -rf "$paket/zip"

schritt "Installationsprogramm unter Wine"
bash scripts/windows/installer_pruefen.sh "$installer"

schritt "fertig"
echo "Installationsprogramm: $installer ($(du -h "$installer" | cut -f1))"
echo "ZIP: $zip ($(du -h "$zip" | cut -f1))"
