#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reference values for the network solve, produced with the independent library fluids (Debian
package python3-fluids). Run it offline and commit its output:

    scripts/referenz_netz.py Daten > tests/data/netz_referenz.txt

The first network ("wasser"): a three-run water tree at 70 °C without heat loss and without a pump. Run 1 (the
root, 3 bar gauge; 48.3 x 2.6 mm, k 0.045 mm) has a pipe of 40 m, a dividing tee to run 2, a pipe
of 25 m, a dividing tee to run 3 and a pipe of 10 m, and ends at consumer A (500 kg/h). Run 2
(33.7 x 2.6 mm) has a pipe of 30 m and ends at consumer B (600 kg/h); run 3 (33.7 x 2.6 mm) a pipe
of 20 m and ends at consumer C (400 kg/h). Both tees: branch inner diameter 28.5 mm, 90 degrees;
the run takes the tee's branch loss (the picture T1), and so does the branch that starts there.
The water's density and viscosity are the row at 70 °C of the medium file Wasser.FLU.

Each pipe: Darcy-Weisbach with Colebrook-White (friction.friction_factor); each tee: the loss
coefficient of the diverging branch after Crane (fittings.K_branch_diverging_Crane), referred to
the combined flow in the run.

The second network ("luft"): a compressed-air tree with four consumers at 20 °C without heat
loss. Run 1 (the root, 7 bar gauge; 60.3 x 2.9 mm, k 0.045 mm) has pipes of 60, 40, 30 and 20 m
with a dividing tee (T1, branch 28.5 mm, 90 degrees) to runs 2, 3 and 4 between them, and ends at
consumer A (120 kg/h); runs 2, 3 and 4 (33.7 x 2.6 mm) have pipes of 25, 15 and 10 m and end at
consumers B (80 kg/h), C (60 kg/h) and D (100 kg/h). Air is an ideal gas of the norm density in
Luft.GAS with Sutherland's viscosity from the same file; pipes and tees follow fluids'
compressible.isothermal_gas, a tee as a resistance of its K."""

import math
import sys
from pathlib import Path

from fluids import compressible, fittings, friction

P_NORM = 101325.0


def wasser_bei_70(ordner):
    zeilen = Path(ordner, "Wasser.FLU").read_bytes().decode("cp1252").split("\r\n")
    werte = [float(z) for z in zeilen[2:] if z.strip()]
    for i in range(0, len(werte) - 2, 3):
        if werte[i] == 70:
            return werte[i + 2], werte[i + 1] * 1e-6  # kg/m³, m²/s
    raise SystemExit("Wasser.FLU hat keine Zeile für 70 °C")


def luft(ordner):
    zeilen = Path(ordner, "Luft.GAS").read_bytes().decode("cp1252").split("\r\n")
    return float(zeilen[1]), float(zeilen[2]), float(zeilen[3]) * 1e-3  # rho_N, C, eta_N


def p2_isotherm(rho1, fd, p1, L, D, m):
    """The outlet pressure for a mass flow (kg/s), from fluids' m(P2) by bisection."""
    lo, hi = 0.5 * p1, p1
    for _ in range(200):
        mitte = 0.5 * (lo + hi)
        if compressible.isothermal_gas(rho1, fd, P1=p1, P2=mitte, L=L, D=D) > m:
            lo = mitte
        else:
            hi = mitte
    return 0.5 * (lo + hi)


def luftnetz(ordner):
    rho_n, C, eta_n = luft(ordner)
    T = 293.15
    eta = eta_n * (273.15 + C) / (T + C) * (T / 273.15) ** 1.5
    k = 0.045e-3
    D1, D2 = 0.0603 - 2 * 0.0029, 0.0337 - 2 * 0.0026

    def dichte(p):
        return rho_n * p / P_NORM * 273.15 / T

    def rohr(p, m, D, L):
        m = m / 3600
        Re = m / (math.pi / 4 * D * D) * D / eta
        return p2_isotherm(dichte(p), friction.friction_factor(Re, k / D), p, L, D, m)

    def tee(p, m_ges, m_abzweig):
        K = fittings.K_branch_diverging_Crane(D1, 0.0285, m_ges - m_abzweig, m_abzweig, angle=90)
        return p2_isotherm(dichte(p), K, p, D1, D1, m_ges / 3600)

    m = {1: 120.0, 2: 80.0, 3: 60.0, 4: 100.0}
    ergebnis = {}
    p = 7e5 + P_NORM
    m1 = sum(m.values())
    for L, abzweig in ((60, 2), (40, 3), (30, 4)):
        p = rohr(p, m1, D1, L)
        p = tee(p, m1, m[abzweig])
        L_b = {2: 25, 3: 15, 4: 10}[abzweig]
        ergebnis[abzweig] = (p, rohr(p, m[abzweig], D2, L_b))
        m1 -= m[abzweig]
    ergebnis[1] = (7e5 + P_NORM, rohr(p, m1, D1, 20))
    return ergebnis


def main():
    ordner = sys.argv[1] if len(sys.argv) > 1 else "Daten"
    rho, nu = wasser_bei_70(ordner)
    k = 0.045e-3
    D1, D2 = 0.0483 - 2 * 0.0026, 0.0337 - 2 * 0.0026
    d_abzweig = 0.0285

    def rohr(p, m, D, L):
        A = math.pi / 4 * D * D
        w = m / 3600 / rho / A
        f = friction.friction_factor(w * D / nu, k / D)
        return p - f * L / D * rho * w * w / 2

    def tee(p, m_ges, m_abzweig, D):
        A = math.pi / 4 * D * D
        w = m_ges / 3600 / rho / A
        K = fittings.K_branch_diverging_Crane(D, d_abzweig, m_ges - m_abzweig, m_abzweig, angle=90)
        return p - K * rho * w * w / 2

    m_a, m_b, m_c = 500.0, 600.0, 400.0
    p = 3e5 + P_NORM
    p = rohr(p, m_a + m_b + m_c, D1, 40)
    p_t1 = tee(p, m_a + m_b + m_c, m_b, D1)
    p = rohr(p_t1, m_a + m_c, D1, 25)
    p_t2 = tee(p, m_a + m_c, m_c, D1)
    p1_ende = rohr(p_t2, m_a, D1, 10)
    p2_ende = rohr(p_t1, m_b, D2, 30)
    p3_ende = rohr(p_t2, m_c, D2, 20)

    print("# scripts/referenz_netz.py: fluids friction.friction_factor (Colebrook),")
    print("# fittings.K_branch_diverging_Crane, compressible.isothermal_gas; water at 70 °C from")
    print("# Wasser.FLU, air from Luft.GAS.")
    print("# netz strang nr p_anfang p_ende [bar gauge]")
    wasser = {1: (3e5 + P_NORM, p1_ende), 2: (p_t1, p2_ende), 3: (p_t2, p3_ende)}
    for name, netz in (("wasser", wasser), ("luft", luftnetz(ordner))):
        for nr, (anfang, ende) in sorted(netz.items()):
            print("%s strang %d %.12g %.12g" % (name, nr, (anfang - P_NORM) / 1e5, (ende - P_NORM) / 1e5))


if __name__ == "__main__":
    main()
