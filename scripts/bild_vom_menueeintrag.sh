#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the program as the desktop would on a double-click of a project file: the Exec line of
# the packaged desktop entry with the example project for %f, from the unpacked package, on a
# virtual screen; saves what the screen shows as a PNG.
# Arguments: the .deb file, the PNG file to write.
set -euo pipefail
paket=$(realpath "$1")
bild=$(realpath -m "$2")
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
dpkg-deb -x "$paket" "$tmp/wurzel"
usr="$tmp/wurzel/usr"
projekt="$usr/share/flusszehrung/Beispiele/Heizungsleitung.Pro"
exec_zeile=$(sed -n 's/^Exec=//p' "$usr"/share/applications/*.desktop)
befehl=${exec_zeile//%f/\"$projekt\"}
echo "Menüeintrag: Exec=$exec_zeile"
echo "gestartet:   $befehl"

mkdir -p "$tmp/schirm" "$tmp/heim"
export PATH="$usr/bin:$PATH" HOME="$tmp/heim" XDG_DATA_HOME="$tmp/heim/.local/share"
unset FLUSSZEHRUNG_DATEN QT_QPA_PLATFORM
xvfb-run -a -s "-screen 0 1024x768x24 -br -fbdir $tmp/schirm" \
  bash -c "$befehl & sleep 6; cp $tmp/schirm/Xvfb_screen0 $tmp/schirm.xwd; kill %1"

python3 "$(dirname "$0")/xwd_nach_png.py" "$tmp/schirm.xwd" "$bild"
echo "Bild: $bild"
