#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Compares two JSON results of flusszehrung-cli berechnen --json: the same structure, the same
# texts and truth values, numbers equal within a relative 1e-12 (within 1e-12 absolute where one
# of them is 0). Lists every value that differs with its place (exit code 1 when one does), and
# the first of the values that are within the bounds but not equal to the last bit.
# Aufruf: json_vergleich.py ERWARTET.json IST.json
import json
import sys

GRENZE = 1e-12


def zahl(x):
    return isinstance(x, (int, float)) and not isinstance(x, bool)


def vergleichen(a, b, ort, abweichungen, gezaehlt):
    if zahl(a) and zahl(b):
        gezaehlt[0] += 1
        if a == b:
            return
        if a == 0 or b == 0:
            gleich = abs(a - b) <= GRENZE
            art = "absolut"
            unterschied = abs(a - b)
        else:
            unterschied = abs(a - b) / max(abs(a), abs(b))
            gleich = unterschied <= GRENZE
            art = "relativ"
        text = f"{ort}: {a!r} / {b!r} ({art} {unterschied:.1e})"
        if gleich:
            gezaehlt[1].append(text)
        else:
            abweichungen.append(text)
        return
    if type(a) is not type(b):
        abweichungen.append(f"{ort}: {a!r} / {b!r} (verschiedene Art)")
        return
    if isinstance(a, dict):
        for k in sorted(set(a) | set(b)):
            if k not in a or k not in b:
                abweichungen.append(f"{ort}.{k}: fehlt {'links' if k not in a else 'rechts'}")
            else:
                vergleichen(a[k], b[k], f"{ort}.{k}", abweichungen, gezaehlt)
    elif isinstance(a, list):
        if len(a) != len(b):
            abweichungen.append(f"{ort}: {len(a)} / {len(b)} Einträge")
        for i, (x, y) in enumerate(zip(a, b)):
            vergleichen(x, y, f"{ort}[{i}]", abweichungen, gezaehlt)
    elif a != b:
        abweichungen.append(f"{ort}: {a!r} / {b!r}")


def main():
    if len(sys.argv) != 3:
        print("Aufruf: json_vergleich.py ERWARTET.json IST.json", file=sys.stderr)
        return 2
    with open(sys.argv[1], encoding="utf-8") as f:
        erwartet = json.load(f)
    with open(sys.argv[2], encoding="utf-8") as f:
        ist = json.load(f)
    abweichungen = []
    gezaehlt = [0, []]  # numbers, those within the bounds but not equal to the last bit
    vergleichen(erwartet, ist, "$", abweichungen, gezaehlt)
    for a in abweichungen:
        print("  über 1e-12: " + a)
    for a in gezaehlt[1][:10]:
        print("  nicht bitgleich: " + a)
    print(f"{gezaehlt[0]} Zahlen, {len(gezaehlt[1])} nicht bitgleich, {len(abweichungen)} "
          f"Abweichungen über 1e-12")
    return 1 if abweichungen else 0


if __name__ == "__main__":
    sys.exit(main())
