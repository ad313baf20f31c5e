#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Converts a screen dump of Xvfb (XWD, header in network byte order, 32-bit pixels) to a PNG,
# cut to what is not the black root window.
# Aufruf: xwd_nach_png.py SCHIRM.xwd BILD.png
import struct
import sys
import zlib

daten = open(sys.argv[1], 'rb').read()
kopf = struct.unpack('>25I', daten[:100])
groesse, breite, hoehe, byte_order, bpp, zeile, ncolors = (kopf[0], kopf[4], kopf[5], kopf[7],
                                                           kopf[11], kopf[12], kopf[19])
assert bpp == 32
anfang = groesse + 12 * ncolors


def punkt(x, y):
    i = anfang + y * zeile + 4 * x
    if byte_order == 0:
        b, g, r = daten[i], daten[i + 1], daten[i + 2]
    else:
        b, g, r = daten[i + 3], daten[i + 2], daten[i + 1]
    return bytes((r, g, b))


zeilen = [b''.join(punkt(x, y) for x in range(breite)) for y in range(hoehe)]
schwarz = b'\0\0\0' * breite
ys = [y for y in range(hoehe) if zeilen[y] != schwarz]
xs = [x for x in range(breite) if any(zeilen[y][3 * x:3 * x + 3] != b'\0\0\0' for y in ys[::8])]
x0, x1, y0, y1 = min(xs), max(xs) + 1, min(ys), max(ys) + 1
roh = b''.join(b'\0' + zeilen[y][3 * x0:3 * x1] for y in range(y0, y1))


def stueck(art, inhalt):
    return struct.pack('>I', len(inhalt)) + art + inhalt + struct.pack('>I', zlib.crc32(art + inhalt))


png = (b'\x89PNG\r\n\x1a\n' +
       stueck(b'IHDR', struct.pack('>IIBBBBB', x1 - x0, y1 - y0, 8, 2, 0, 0, 0)) +
       stueck(b'IDAT', zlib.compress(roh, 9)) + stueck(b'IEND', b''))
open(sys.argv[2], 'wb').write(png)
