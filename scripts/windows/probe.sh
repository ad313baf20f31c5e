#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Tries the Windows build of Qt from scripts/windows/qt_bauen.sh: builds the small program in
# scripts/windows/probe with the cross Qt's qt-cmake into build-windows-probe, puts beside it the
# DLLs it loads (Qt, the Windows platform plugin, the MinGW-w64 runtime of the posix variant), and
# runs it under wine on a virtual screen. It shows a window and writes a PDF; the run passes when
# the PDF is one, with the program's line of text in it.
# Aufruf: scripts/windows/probe.sh
set -euo pipefail
cd "$(dirname "$0")/../.."
repo=$(pwd)

als_root=()
if [ "$(id -u)" -ne 0 ]; then
  als_root=(sudo)
fi
bash "$repo/scripts/install-deps.sh" wine64 xvfb xauth poppler-utils

qtversion=$(dpkg-query -W -f='${Version}' qt6-base-dev)
qtversion=${qtversion#*:}
qtversion=${qtversion%%[+~-]*}
cache=${XDG_CACHE_HOME:-$HOME/.cache}/flusszehrung
prefix=$cache/qt-mingw-$qtversion
if [ ! -f "$prefix/.vollstaendig" ]; then
  echo "Qt für Windows fehlt in $prefix: erst scripts/windows/qt_bauen.sh ausführen." >&2
  exit 1
fi

# --- Build ---------------------------------------------------------------------------------------
bau=$repo/build-windows-probe
rm -rf "$bau"
"$prefix/bin/qt-cmake" -S scripts/windows/probe -B "$bau" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$bau"
ziel=$bau/probe.exe
file "$ziel" | grep -q "PE32+ executable (console) x86-64" || { echo "probe.exe ist kein 64-Bit-Windows-Programm." >&2; exit 1; }

# --- The DLLs beside it ----------------------------------------------------------------------------
# Plugins first; then every DLL that one of the files imports, from the cross Qt or the MinGW-w64
# runtime, until nothing is missing. Imports found in neither place are Windows' own.
objdump=x86_64-w64-mingw32-objdump
gxx=x86_64-w64-mingw32-g++-posix
mkdir -p "$bau/platforms" "$bau/styles"
cp "$prefix/plugins/platforms/qwindows.dll" "$bau/platforms/"
if [ -f "$prefix/plugins/styles/qwindowsvistastyle.dll" ]; then
  cp "$prefix/plugins/styles/qwindowsvistastyle.dll" "$bau/styles/"
fi
laufzeit_ordner=()
for dll in libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll; do
  pfad=$(realpath -e "$($gxx -print-file-name=$dll)") || { echo "$dll fehlt bei $gxx." >&2; exit 1; }
  laufzeit_ordner+=("$(dirname "$pfad")")
done

finde_dll() {
  local ordner
  for ordner in "$prefix/bin" "${laufzeit_ordner[@]}"; do
    if [ -f "$ordner/$1" ]; then
      echo "$ordner/$1"
      return 0
    fi
  done
  return 1
}

offen=("$ziel" "$bau"/platforms/*.dll "$bau"/styles/*.dll)
while [ ${#offen[@]} -gt 0 ]; do
  datei=${offen[0]}
  offen=("${offen[@]:1}")
  while read -r import; do
    [ -e "$bau/$import" ] && continue
    if quelle=$(finde_dll "$import"); then
      cp "$quelle" "$bau/"
      offen+=("$bau/$import")
    fi
  done < <($objdump -p "$datei" | sed -n 's/^[[:space:]]*DLL Name: //p')
done
for dll in Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll Qt6PrintSupport.dll \
           libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll; do
  [ -f "$bau/$dll" ] || { echo "$dll liegt nicht neben probe.exe." >&2; exit 1; }
done
echo "Neben probe.exe: $(cd "$bau" && ls ./*.dll platforms/*.dll styles/*.dll 2>/dev/null | sed 's|^\./||' | tr '\n' ' ')"

# --- Run under wine ------------------------------------------------------------------------------
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver
export WINEPREFIX=$cache/wine
export WINEARCH=win64
export WINEDEBUG=-all
# No installers for Mono and Gecko: the program needs neither.
export WINEDLLOVERRIDES="mscoree=;mshtml="
mkdir -p "$WINEPREFIX"
pdf=probe.pdf
ausgabe=$bau/probe.out
set +e
(cd "$bau" && timeout 600 xvfb-run -a -s "-screen 0 1280x1024x24" \
   bash -c '"$1" probe.exe "$2"; ergebnis=$?; "$3" -w; exit $ergebnis' _ "$wine" "$pdf" "$wineserver") \
   >"$ausgabe" 2>"$bau/probe.err"
ergebnis=$?
set -e
"$wineserver" -k 2>/dev/null || true
cat "$ausgabe"
if [ $ergebnis -ne 0 ]; then
  echo "probe.exe endete mit $ergebnis." >&2
  tail -n 20 "$bau/probe.err" >&2
  exit 1
fi

# --- Check the PDF -------------------------------------------------------------------------------
grep -q "^Fenster gezeigt: " "$ausgabe" || { echo "probe.exe meldet kein Fenster." >&2; exit 1; }
grep -q "Plattform windows," "$ausgabe" || { echo "probe.exe lief nicht mit dem Windows-Plattform-Plugin." >&2; exit 1; }
if [ ! -s "$bau/$pdf" ] || [ "$(head -c 5 "$bau/$pdf")" != "%PDF-" ]; then
  echo "$bau/$pdf fehlt oder ist kein PDF." >&2
  exit 1
fi
pdfinfo "$bau/$pdf" | grep -q "^Pages: *1$" || { echo "$bau/$pdf hat nicht genau eine Seite." >&2; exit 1; }
text=$(pdftotext -layout "$bau/$pdf" -)
if ! grep -qF "Probe für Windows: Druckverlust Δp in bar, Größe ÄÖÜ äöü ß" <<<"$text"; then
  echo "Der Text fehlt im PDF; pdftotext liest:" >&2
  echo "$text" >&2
  exit 1
fi
echo "PDF in Ordnung: $bau/$pdf ($(stat -c %s "$bau/$pdf") Bytes)"
