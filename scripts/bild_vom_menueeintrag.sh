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

python3 - "$tmp/schirm.xwd" "$bild" <<'PY'
# XWD (header in network byte order, pixels 32 bit) to PNG, cut to what is not the black root.
import struct, sys, zlib
daten = open(sys.argv[1], 'rb').read()
kopf = struct.unpack('>25I', daten[:100])
groesse, breite, hoehe, byte_order, bpp, zeile, ncolors = kopf[0], kopf[4], kopf[5], kopf[7], kopf[11], kopf[12], kopf[19]
assert bpp == 32
anfang = groesse + 12 * ncolors
def punkt(x, y):
    i = anfang + y * zeile + 4 * x
    b, g, r = (daten[i], daten[i + 1], daten[i + 2]) if byte_order == 0 else (daten[i + 3], daten[i + 2], daten[i + 1])
    return bytes((r, g, b))
zeilen = [b''.join(punkt(x, y) for x in range(breite)) for y in range(hoehe)]
schwarz = b'\0\0\0' * breite
ys = [y for y in range(hoehe) if zeilen[y] != schwarz]
xs = [x for x in range(breite) if any(zeilen[y][3 * x:3 * x + 3] != b'\0\0\0' for y in ys[::8])]
x0, x1, y0, y1 = min(xs), max(xs) + 1, min(ys), max(ys) + 1
roh = b''.join(b'\0' + zeilen[y][3 * x0:3 * x1] for y in range(y0, y1))
def stueck(art, inhalt):
    return struct.pack('>I', len(inhalt)) + art + inhalt + struct.pack('>I', zlib.crc32(art + inhalt))
png = b'\x89PNG\r\n\x1a\n' + stueck(b'IHDR', struct.pack('>IIBBBBB', x1 - x0, y1 - y0, 8, 2, 0, 0, 0)) \
      + stueck(b'IDAT', zlib.compress(roh, 9)) + stueck(b'IEND', b'')
open(sys.argv[2], 'wb').write(png)
PY
echo "Bild: $bild"
