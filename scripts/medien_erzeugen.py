#!/usr/bin/python3
"""Writes the shipped medium files of the data folder.

Water comes from the IAPWS formulations (Debian package python3-iapws): density from
IAPWS-95, dynamic viscosity from the IAPWS 2008 formulation; below 100 °C at 1.01325 bar,
from 100 °C on for the saturated liquid. Run: /usr/bin/python3 scripts/medien_erzeugen.py Daten
"""
import os
import sys

from iapws import IAPWS95
from iapws._iapws import _Viscosity


def zahl(x):
    """Shortest text with at most 15 significant digits, as the program writes it."""
    t = ("%.15g" % x)
    if "e" in t:
        mant, exp = t.split("e")
        t = "%sE%d" % (mant, int(exp))
    return t


def fluessigkeit(pfad, name, dichte_norm, zeilen, cp):
    lines = [name, zahl(dichte_norm)]
    for temp, visk, dichte in zeilen:
        lines += [zahl(temp), zahl(visk), zahl(dichte)]
    lines += ["99999", "0", "0", zahl(cp)]
    with open(pfad, "wb") as f:
        f.write(("\r\n".join(lines) + "\r\n").encode("cp1252"))


def gas(pfad, name, dichte_norm, c, vnorm, cp):
    lines = [name, zahl(dichte_norm), zahl(c), zahl(vnorm), zahl(cp)]
    with open(pfad, "wb") as f:
        f.write(("\r\n".join(lines) + "\r\n").encode("cp1252"))


def wasser():
    zeilen = []
    for t in range(0, 201, 10):
        T = t + 273.15
        w = IAPWS95(T=T, P=0.101325) if t < 100 else IAPWS95(T=T, x=0)
        eta = _Viscosity(w.rho, T)  # Pa s
        zeilen.append((t, round(eta / w.rho * 1e6, 4), round(w.rho, 2)))
    dichte20 = [z[2] for z in zeilen if z[0] == 20][0]
    return dichte20, zeilen


def main():
    ordner = sys.argv[1] if len(sys.argv) > 1 else "Daten"
    os.makedirs(ordner, exist_ok=True)
    dichte20, zeilen = wasser()
    fluessigkeit(os.path.join(ordner, "Wasser.FLU"), "Wasser", dichte20, zeilen, 4.18)
    # Air: norm state 0 °C, 1.01325 bar (DIN 1343); viscosity and Sutherland constant after VDI-Wärmeatlas.
    gas(os.path.join(ordner, "Luft.GAS"), "Luft", 1.293, 113, 0.01716, 1.005)


if __name__ == "__main__":
    main()
