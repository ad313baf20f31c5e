#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the example projects of Daten/Beispiele from the shipped medium files.

The run state at the start (flows, densities, viscosities, velocity, Reynolds number, flow
regime, friction factor, heat loss) is derived as the program derives it while the data is
entered, and the parts carry the names and zeta values of the parts page. The results are left
empty here; the examples are shipped calculated, so calculate them afterwards:
  /usr/bin/python3 scripts/beispiele_erzeugen.py Daten
  for f in Daten/Beispiele/*.Pro; do build/bin/flusszehrung-cli berechnen "$f" --daten Daten -o "$f"; done
"""
import math
import os
import sys


def zahl(x):
    if x == 0:
        return "0"
    t = "%.15g" % x
    if "e" in t:
        mant, exp = t.split("e")
        t = "%sE%d" % (mant, int(exp))
    return t


def fluessigkeit_lesen(pfad):
    z = open(pfad, encoding="cp1252", newline="").read().split("\r\n")
    tabelle = []
    i = 2
    while float(z[i]) <= 500:
        tabelle.append((float(z[i]), float(z[i + 1]), float(z[i + 2])))
        i += 3
    return tabelle, float(z[i + 3])


def interpolieren(tabelle, t, spalte):
    for a, b in zip(tabelle, tabelle[1:]):
        if a[0] <= t <= b[0]:
            return a[spalte] + (t - a[0]) / (b[0] - a[0]) * (b[spalte] - a[spalte])
    raise ValueError(t)


def gas_lesen(pfad):
    z = open(pfad, encoding="cp1252", newline="").read().split("\r\n")
    return float(z[1]), float(z[2]), float(z[3]), float(z[4])


def reibungszahl(gasfoermig, w, d, k, rho, nu, eta):
    """Reynolds number, regime word and friction factor of the run's start state."""
    if gasfoermig:
        re = w * (d * 0.001) * rho / eta * 1000
    else:
        re = w * (d * 0.001) / nu * 1000000
    if re < 2320:
        return re, "Laminar", 64 / re
    if re < 65 * d / k:
        return re, "Glatt", 0.309 / math.log10(re / 7) ** 2
    if re <= 1300 * d / k:
        return re, "Uebergangsbereich", 0.0055 * (1 + (20000 * k / d + 1000000 / re) ** 0.333333333333)
    return re, "Rauh", 0.25 / math.log10(3.715 * d / k) ** 2


def waermeverlust(ad, iso, trel, cp, qkg, wwind=5.0, taussen=-20.0, lam=0.06):
    """Heat flow per metre through the insulation and the temperature drop per metre."""
    da, di = (ad + 2 * iso) / 1000, ad / 1000
    alpha = 4.16 * wwind ** 0.8 / da ** 0.2
    q = math.pi * (trel + 273 - (taussen + 273)) / (math.log(da / di) / (2 * lam) + 1 / (alpha * da))
    return q, q / (cp * 1000 * qkg / 3600)


def strang(name, medium, gasfoermig, ad, wand, k, prel, trel, qnorm, dn, dnb, vkn, vkb, vdn, vdb,
           c, cp, iso, waerme, teile, aussen=True):
    d = ad - 2 * wand
    quer = (d / 1000) ** 2 * 3.1417 / 4
    if gasfoermig:
        qbetr = (1 / (prel + 1)) * qnorm * (trel + 273) / 273
    else:
        qbetr = qnorm * dn / dnb
    w = qbetr / quer / 3600
    re, bereich, la = reibungszahl(gasfoermig, w, d, k, dnb, vkb, vdb)
    qkg = dn * qnorm
    wwind, taussen = (5.0, -20.0) if aussen else (0.1, 10.0)
    q, dtm = waermeverlust(ad, iso, trel, cp, qkg, wwind, taussen) if waerme else (0, 0)
    felder = [qbetr, qnorm, qkg, k, ad, d, quer, prel + 1, prel, trel, trel + 273, dn, dnb,
              vkn, vkb, vdn, vdb, la, re, w, c]
    zeilen = [zahl(x) for x in felder]
    zeilen += [medium, name, "0", "Gasfoermig" if gasfoermig else "Fluessig", bereich,
               "0", "0", zahl(trel), zahl(prel), zahl(wand), zahl(iso), "-1" if aussen else "0", zahl(q),
               zahl(dtm), "Glaswolle", "C-Stahl", "0.06", "50", zahl(wwind), zahl(taussen), zahl(cp),
               str(len(teile)),
               "-1" if waerme else "0"]
    return zeilen


def teil(stueck, name, zeta, typ=100, winkel=0, d2=-1, s2=-1, q2=-1, einheit="Null"):
    d2i = d2 - 2 * s2 if d2 > 0 else -1
    return [zahl(stueck), name, zahl(zeta), str(typ), str(winkel), zahl(d2i), zahl(d2), zahl(s2),
            zahl(q2), "0", "0", "0", einheit, "0", "0", "0", "0", "0"]


def schreiben(pfad, straenge, teile):
    zeilen = [str(len(straenge)), "100"]
    for s in straenge:
        zeilen += s
    for t in teile:
        zeilen += t
    with open(pfad, "wb") as f:
        f.write(("\r\n".join(zeilen) + "\r\n").encode("cp1252"))


def main():
    daten = sys.argv[1] if len(sys.argv) > 1 else "Daten"
    ordner = os.path.join(daten, "Beispiele")
    os.makedirs(ordner, exist_ok=True)

    tab, cp = fluessigkeit_lesen(os.path.join(daten, "Wasser.FLU"))
    t = 90
    heizung_teile = [
        teil(1, "Schieber", 0.5),
        teil(1, "Schmutzfänger", 2.0),
        teil(40, "Rohr", -1, typ=0),
        teil(2, "Bogen 90° r = 1,5 x d", 0.4),
        teil(1, "T-Stück 90° , Type T1", -1, typ=1, winkel=90, d2=60.3, s2=2.9, q2=4,
             einheit="Nm3"),
        teil(60, "Rohr", -1, typ=0),
        teil(3, "Bogen 45° r = 1,5 x d", 0.24),
        teil(1, "Rückschlagklappe", 1.5),
        teil(25, "Rohr", -1, typ=0),
        teil(1, "Schieber", 0.5),
    ]
    heizung = strang("Vorlauf Halle 2", "Wasser.FLU", False, 114.3, 3.6, 0.05, 4, t, 20,
                     interpolieren(tab, 20, 2), interpolieren(tab, t, 2),
                     interpolieren(tab, 20, 1), interpolieren(tab, t, 1), 0, 0, 0, cp, 40, True,
                     heizung_teile)
    schreiben(os.path.join(ordner, "Heizungsleitung.Pro"), [heizung], heizung_teile)

    dn, c, vn, cpg = gas_lesen(os.path.join(daten, "Luft.GAS"))
    prel, tl = 7, 20
    luft_teile = [
        teil(1, "Kugelhahn", 0.5),
        teil(30, "Rohr", -1, typ=0),
        teil(1, "T-Stück 90° , Type T1", -1, typ=1, winkel=90, d2=33.7, s2=2.6, q2=60,
             einheit="Nm3"),
        teil(25, "Rohr", -1, typ=0),
        teil(3, "Winkel 90° ", 1.5),
        teil(1, "T-Stück 90° , Type T3", -1, typ=3, winkel=90, d2=42.4, s2=2.6, q2=100,
             einheit="Nm3"),
        teil(2, "Bogen 90° r = 3 x d", 0.3),
        teil(15, "Rohr", -1, typ=0),
        teil(1, "T-Stück 90° , Type T2", -1, typ=2, winkel=90, d2=33.7, s2=2.6, q2=250,
             einheit="Nm3"),
        teil(8, "Rohr", -1, typ=0),
        teil(1, "Eckventil", 4.0),
    ]
    dichte = (prel + 1) * 270 / (tl + 273) * dn
    vdb = math.sqrt((tl + 273) / 273) * vn * (1 + c / 273) / (1 + c / (tl + 273))
    luft = strang("Druckluft Werkstatt", "Luft.GAS", True, 60.3, 2.9, 0.05, prel, tl, 400, dn,
                  dichte, 0, 0, vn, vdb, c, cpg, 0, False, luft_teile)
    schreiben(os.path.join(ordner, "Druckluftleitung.Pro"), [luft], luft_teile)


if __name__ == "__main__":
    main()
