#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts flusszehrung.exe of the Windows build under Wine on a virtual screen with an example
# project, shows the page of the calculation, calculates the first run (F9, sent with xdotool)
# and saves what the screen shows as
# a PNG (the picture of the README's section "Für Windows" is made so).
# Aufruf: scripts/windows/bild_unter_wine.sh [BILD.png] [WINDOWS-BAU]
#         (Vorgabe: docs/windows.png und build-windows)
set -euo pipefail
cd "$(dirname "$0")/../.."
repo=$(pwd)
bild=$(realpath -m "${1:-docs/windows.png}")
bau=$(realpath "${2:-build-windows}")
bash scripts/install-deps.sh xvfb xauth xdotool wine64 python3
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/schirm"

export FZ_PROGRAMM="$bau/bin/flusszehrung.exe"
export FZ_PROJEKT="Z:$repo/Daten/Beispiele/Heizungsleitung.Pro"
export FZ_WINE="$repo/scripts/windows/wine.sh"
export FZ_SCHIRM="$tmp/schirm/Xvfb_screen0" FZ_KOPIE="$tmp/schirm.xwd"
# A wine prefix of its own: the end of the run ends every program in it.
export WINEPREFIX=${XDG_CACHE_HOME:-$HOME/.cache}/flusszehrung/wine-bild
unset QT_QPA_PLATFORM FLUSSZEHRUNG_DATEN
xvfb-run -a -s "-screen 0 1024x768x24 -br -fbdir $tmp/schirm" bash -c '
  "$FZ_WINE" "$FZ_PROGRAMM" "$FZ_PROJEKT" &
  fenster=""
  for _ in $(seq 120); do
    fenster=$(xdotool search --onlyvisible --name "Flusszehrung" 2>/dev/null | head -n 1) && [ -n "$fenster" ] && break
    sleep 1
  done
  [ -n "$fenster" ] || { echo "Das Fenster erscheint nicht." >&2; exit 1; }
  sleep 3
  # The page "Flusszehrungberechnung" (a click on its tab also gives the window the keyboard,
  # there being no window manager), then F9: the current run is calculated.
  xdotool mousemove --window "$fenster" 508 28 click 1
  sleep 2
  xdotool key F9
  sleep 5
  cp "$FZ_SCHIRM" "$FZ_KOPIE"
  /usr/lib/wine/wineserver -k
'
python3 "$repo/scripts/xwd_nach_png.py" "$tmp/schirm.xwd" "$bild"
echo "Bild: $bild"
