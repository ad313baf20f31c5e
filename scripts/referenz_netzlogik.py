#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reference values for the tree logic of the network solve: the flows summed from the
consumers, the temperatures mixed where returns join, each consumer's available differential
pressure, own loss, surplus, kv and authority, the index circuit and the pump head. The per-run
results of the program (the output of "flusszehrung-cli netz --json") are taken as given; the
links and the consumers come from the project file's own section, the heat capacity from the
medium file. Run it offline and commit its output:

    flusszehrung-cli netz tests/data/netz_zweirohr.Pro --json --daten Daten \\
        > tests/data/netz_zweirohr.json
    scripts/referenz_netzlogik.py tests/data/netz_zweirohr.Pro tests/data/netz_zweirohr.json \\
        Daten/Wasser.FLU > tests/data/netz_zweirohr_logik.txt"""

import json
import math
import sys
from pathlib import Path


def abschnitt(pro):
    zeilen = Path(pro).read_bytes().decode("cp1252").split("\r\n")
    werte = {}
    drin = False
    for z in zeilen:
        if z.strip().lower() == "[flusszehrung]":
            drin = True
        elif drin and "=" in z:
            k, v = z.split("=", 1)
            werte[k.strip()] = v.strip()
    return werte


def main():
    pro, ergebnis, medium = sys.argv[1:4]
    a = abschnitt(pro)
    e = json.loads(Path(ergebnis).read_text(encoding="utf-8"))
    cp = float(Path(medium).read_bytes().decode("cp1252").split("\r\n")[-2])
    strang = {s["nr"]: s for s in e["straenge"]}

    def zahl(k, s):
        return float(a.get("%s.%d" % (k, s), "0"))

    links = {}  # run -> [(part, linked run)]
    for k, v in a.items():
        if k.startswith("Netz."):
            _, s, t = k.split(".")
            links.setdefault(int(s), []).append((int(t), int(v)))
    for s in links:
        links[s].sort()
    verbraucher = sorted(int(k.split(".")[1]) for k in a if k.startswith("Verbraucher."))
    ruecklauf = {s: int(zahl("Ruecklauf", s)) for s in verbraucher}
    rueck = set(ruecklauf.values())

    def menge_verbraucher(s):
        m = zahl("Verbraucher_Menge", s)
        return m if m > 0 else zahl("Verbraucher_Leistung", s) * 3600 / (cp * zahl("Verbraucher_Spreizung", s))

    def ende_vorlauf(s):
        return menge_verbraucher(s)

    def anfang_vorlauf(s):
        return ende_vorlauf(s) + sum(anfang_vorlauf(b) for _, b in links.get(s, []))

    def anfang_ruecklauf(r):
        return menge_verbraucher(next(s for s, x in ruecklauf.items() if x == r))

    def ende_ruecklauf(r):
        return anfang_ruecklauf(r) + sum(ende_ruecklauf(b) for _, b in links.get(r, []))

    print("# scripts/referenz_netzlogik.py from the program's per-run results; bar, °C, kg/h")
    for s in sorted(strang):
        if s in rueck:
            print("menge %d %.17g %.17g" % (s, anfang_ruecklauf(s), ende_ruecklauf(s)))
        else:
            print("menge %d %.17g %.17g" % (s, anfang_vorlauf(s), ende_vorlauf(s) if s in verbraucher else 0))
    for s in sorted(rueck):
        for t, b in links.get(s, []):
            teil = strang[s]["teile"][t - 1]
            m_a, T_a = teil["m"], teil["T"] - teil["dT"]
            m_b, T_b = strang[b]["ende"]["m"], strang[b]["ende"]["T"]
            print("mischung %d %d %.17g" % (s, t, (m_a * cp * T_a + m_b * cp * T_b) / (m_a * cp + m_b * cp)))
    werte = []
    for c in e["verbraucher"]:
        s = c["strang"]
        m, rho = menge_verbraucher(s), c["rho"]
        verfuegbar = strang[s]["ende"]["p"] - strang[ruecklauf[s]]["anfang"]["p"]
        kv_v = zahl("Verbraucher_Kv", s)
        verlust = zahl("Verbraucher_Verlust", s) or (m / rho / kv_v) ** 2 * rho / 1000
        rest = verfuegbar - verlust
        kv = m / rho * math.sqrt(rho / 1000 / rest) if rest > 0 else 0
        werte.append((rest, c["name"]))
        print("verbraucher %d %.17g %.17g %.17g %.17g %.17g %.17g" % (
            s, m, verfuegbar, verlust, rest, kv, rest / verfuegbar if rest > 0 else 0))
    print("unguenstigster %s" % min(werte)[1])
    wurzel = int(a["Netzwurzel"])
    print("foerderdruck %.17g" % (strang[wurzel]["anfang"]["p"] - float(a["Pumpe_Saugdruck"])))


if __name__ == "__main__":
    main()
