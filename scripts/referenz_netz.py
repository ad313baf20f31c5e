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
compressible.isothermal_gas, a tee as a resistance of its K.

The third network ("heizung"): a two-pipe heating system with heat loss and a pump (suction
1.5 bar gauge; the supply leaves the pump at suction + head at 70 °C). Supply run 1 (48.3 x 2.6
mm) has pipes of 30, 20 and 15 m with a dividing tee (T1) to the supply runs 2 and 3 (33.7 x 2.6
mm; pipes of 25 and 20 m) between them. The consumers at the supply ends are given by heat load
and spread: A at run 1 (25 kW, 20 K, own loss 0.1 bar), B at run 2 (15 kW, 20 K, kv 2.5 m³/h)
and C at run 3 (10 kW, 15 K, own loss 0.15 bar); their flows are load / (c_p spread) with the
c_p of Wasser.FLU, their outlets are their inlet temperatures less the spread, and they
discharge into the returns 4 (48.3 x 2.6 mm; pipes of 15, 20 and 30 m to the pump), 5 and 6
(33.7 x 2.6 mm; 25 and 20 m). Return 6 joins run 4 at its first tee, return 5 at its second (both
T3, branch 28.5 mm, 90 degrees): the arriving legs meet at one pressure and leave with the loss
of the converging branch after Crane (fittings.K_branch_converging_Crane, referred to the
combined flow) at the temperature mixed by m c_p. The returns are solved from the pump's suction
against the flow; the head is the one that leaves the least favoured consumer exactly its own
loss (a kv gives (Q/kv)² rho/1000 bar).

Every pipe is insulated (20 mm, 0.04 W/(m K); steel wall 50 W/(m K)) and lies in air at 10 °C
that crosses it at 5 m/s. Along it dT/dx = -q'(T) / (m c_p) and dp/dx = -f rho w² / (2 D) are
integrated together (scipy's solve_ivp), with q' = (T - T_air) / (R_in + R_wall + R_ins + R_out):
the inner film by Gnielinski (water conductivity after Ramires et al. 1995), the wall and the
insulation as cylindrical layers, outside forced and natural convection (air from fluids'
ATMOSPHERE_1976 at the film temperature) and radiation with emissivity 0.9, at the surface
temperature that balances them. The water's density and viscosity come from the rows of
Wasser.FLU, the density linear and the viscosity's logarithm linear in temperature between rows."""

import math
import sys
from pathlib import Path

from fluids import compressible, fittings, friction
from fluids.atmosphere import ATMOSPHERE_1976
from scipy.integrate import solve_ivp
from scipy.optimize import brentq

P_NORM = 101325.0


def wasser_bei_70(ordner):
    zeilen = Path(ordner, "Wasser.FLU").read_bytes().decode("cp1252").split("\r\n")
    werte = [float(z) for z in zeilen[2:] if z.strip()]
    for i in range(0, len(werte) - 2, 3):
        if werte[i] == 70:
            return werte[i + 2], werte[i + 1] * 1e-6  # kg/m³, m²/s
    raise SystemExit("Wasser.FLU hat keine Zeile für 70 °C")


def wassertabelle(ordner):
    """The rows of Wasser.FLU (K, kg/m³, m²/s) and its c_p (J/(kg K))."""
    zeilen = [z for z in Path(ordner, "Wasser.FLU").read_bytes().decode("cp1252").split("\r\n")]
    werte = [float(z) for z in zeilen[2:] if z.strip()]
    tabelle = []
    i = 0
    while werte[i] != 99999:
        tabelle.append((werte[i] + 273.15, werte[i + 2], werte[i + 1] * 1e-6))
        i += 3
    return tabelle, werte[-1] * 1e3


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


SIGMA = 5.670374419e-8  # W/(m² K⁴)


class Wasser:
    def __init__(self, ordner):
        self.tabelle, self.cp = wassertabelle(ordner)

    def werte(self, T):
        """Density (kg/m³) and dynamic viscosity (Pa s) at T (K)."""
        t = self.tabelle
        i = next(i for i in range(1, len(t)) if T <= t[i][0])
        a = (T - t[i - 1][0]) / (t[i][0] - t[i - 1][0])
        rho = t[i - 1][1] + a * (t[i][1] - t[i - 1][1])
        nu = math.exp(math.log(t[i - 1][2]) + a * (math.log(t[i][2]) - math.log(t[i - 1][2])))
        return rho, nu * rho

    @staticmethod
    def leitfaehigkeit(T):
        """W/(m K), Ramires et al., J. Phys. Chem. Ref. Data 24 (1995) 1377."""
        t = T / 298.15
        return 0.6065 * (-1.48445 + 4.12292 * t - 1.63866 * t * t)


def alpha_aussen(Da, Ts, Ta, w_luft, eps):
    """Convection around a horizontal cylinder in a cross-wind, forced (Churchill & Bernstein
    1977) and natural (Churchill & Chu 1975) combined as Nu³ = Nu_F³ + Nu_N³ (Churchill 1977),
    and radiation to surroundings at the air temperature."""
    Tf = 0.5 * (Ts + Ta)
    atm = ATMOSPHERE_1976(0.0, dT=Tf - 288.15)
    cp_luft = 1007.0  # J/(kg K), near 300 K
    nu = atm.mu / atm.rho
    Pr = atm.mu * cp_luft / atm.k
    Re = w_luft * Da / nu
    Nu_F = 0.3 + (0.62 * Re**0.5 * Pr ** (1 / 3) / (1 + (0.4 / Pr) ** (2 / 3)) ** 0.25
                  * (1 + (Re / 282000) ** (5 / 8)) ** (4 / 5))
    Ra = 9.80665 / Tf * abs(Ts - Ta) * Da**3 / (nu * nu) * Pr
    Nu_N = (0.60 + 0.387 * Ra ** (1 / 6) / (1 + (0.559 / Pr) ** (9 / 16)) ** (8 / 27)) ** 2
    Nu = (Nu_F**3 + Nu_N**3) ** (1 / 3)
    strahlung = eps * SIGMA * (Ts * Ts + Ta * Ta) * (Ts + Ta)
    return Nu * atm.k / Da + strahlung


def waermestrom(T, Ta, w_luft, D, Ad, s_iso, lam_rohr, lam_iso, alpha_innen, eps):
    """Heat flow per metre (W/m) from water at T through the layers into the air at Ta."""
    Da = Ad + 2 * s_iso
    R = (1 / (math.pi * D * alpha_innen) + math.log(Ad / D) / (2 * math.pi * lam_rohr)
         + math.log(Da / Ad) / (2 * math.pi * lam_iso))

    def rest(Ts):
        q = (T - Ts) / R
        return q - alpha_aussen(Da, Ts, Ta, w_luft, eps) * math.pi * Da * (Ts - Ta)

    Ts = brentq(rest, Ta + 1e-9 * (T - Ta), T, xtol=1e-14, rtol=1e-15)
    return (T - Ts) / R


def heiznetz(ordner):
    w = Wasser(ordner)
    k, T_luft, w_luft, eps = 0.045e-3, 283.15, 5.0, 0.9
    rohre = {"gross": (0.0483, 0.0026), "klein": (0.0337, 0.0026)}
    d_abzweig = 0.0285

    def rohr(p, T, m, groesse, L):
        """Pressure (Pa) and temperature (K) after a pipe of L m for m kg/h from (p, T)."""
        Ad, s = rohre[groesse]
        D = Ad - 2 * s
        A = math.pi / 4 * D * D
        m = m / 3600

        def ableitung(x, y):
            T = y[1]
            rho, eta = w.werte(T)
            Re = m * D / (A * eta)
            Pr = eta * w.cp / w.leitfaehigkeit(T)
            f_glatt = (1.82 * math.log10(Re) - 1.64) ** -2
            Nu = (f_glatt / 8 * (Re - 1000) * Pr
                  / (1 + 12.7 * math.sqrt(f_glatt / 8) * (Pr ** (2 / 3) - 1)))
            alpha_innen = Nu * w.leitfaehigkeit(T) / D
            q = waermestrom(T, T_luft, w_luft, D, Ad, 0.020, 50.0, 0.04, alpha_innen, eps)
            v = m / (rho * A)
            f = friction.friction_factor(Re, k / D)
            return [-f / D * rho * v * v / 2, -q / (m * w.cp)]

        loesung = solve_ivp(ableitung, (0, L), [p, T], method="DOP853", rtol=1e-12, atol=1e-9)
        return loesung.y[0][-1], loesung.y[1][-1]

    def tee_verlust(T, m_ges, m_abzweig, zusammen):
        """Loss (Pa) of a tee on the run 48.3 x 2.6 mm, referred to its combined flow."""
        D = 0.0483 - 2 * 0.0026
        rho, _ = w.werte(T)
        if zusammen:
            K = fittings.K_branch_converging_Crane(D, d_abzweig, m_ges - m_abzweig, m_abzweig, 90)
        else:
            K = fittings.K_branch_diverging_Crane(D, d_abzweig, m_ges - m_abzweig, m_abzweig, 90)
        v = m_ges / 3600 / (rho * math.pi / 4 * D * D)
        return K * rho * v * v / 2

    def mischen(m1, T1, m2, T2):
        return (m1 * w.cp * T1 + m2 * w.cp * T2) / ((m1 + m2) * w.cp)

    # Consumers: heat load kW, spread K, own loss bar or kv m³/h
    last = {"A": (25, 20), "B": (15, 20), "C": (10, 15)}
    m = {c: q * 3600 / (w.cp / 1e3 * dT) for c, (q, dT) in last.items()}
    saug, T_wurzel = 1.5e5 + P_NORM, 343.15

    # Supply: pressures relative to the root's start, temperatures from it
    m1 = m["A"] + m["B"] + m["C"]
    p, T = rohr(0.0, T_wurzel, m1, "gross", 30)
    p_t1 = p - tee_verlust(T, m1, m["B"], False)
    T_t1 = T
    p, T = rohr(p_t1, T, m1 - m["B"], "gross", 20)
    p_t2 = p - tee_verlust(T, m1 - m["B"], m["C"], False)
    T_t2 = T
    ende = {"A": rohr(p_t2, T, m["A"], "gross", 15), "B": rohr(p_t1, T_t1, m["B"], "klein", 25),
            "C": rohr(p_t2, T_t2, m["C"], "klein", 20)}

    # The returns' temperatures with the flow, their pressures relative to the end, then from the
    # suction against the flow
    T_aus = {c: ende[c][1] - last[c][1] for c in last}
    dp5, T5 = rohr(0.0, T_aus["B"], m["B"], "klein", 25)
    dp6, T6 = rohr(0.0, T_aus["C"], m["C"], "klein", 20)
    dp4a, T = rohr(0.0, T_aus["A"], m["A"], "gross", 15)
    m4 = m["A"] + m["C"]
    T = mischen(m["A"], T, m["C"], T6)
    v1 = tee_verlust(T, m4, m["C"], True)
    dp4b, T = rohr(0.0, T, m4, "gross", 20)
    T = mischen(m4, T, m["B"], T5)
    v2 = tee_verlust(T, m1, m["B"], True)
    dp4c, T4_ende = rohr(0.0, T, m1, "gross", 30)
    # dp* are the pipes' end pressures from 0 Pa, i.e. minus their losses
    p_t3_zweite = saug - dp4c + v2
    p_t3_erste = p_t3_zweite - dp4b + v1
    p_aus = {"A": p_t3_erste - dp4a, "B": p_t3_zweite - dp5, "C": p_t3_erste - dp6}

    def eigenverlust(c):
        if c == "B":
            rho, _ = w.werte(ende[c][1])
            return (m[c] / rho / 2.5) ** 2 * rho / 1000 * 1e5
        return {"A": 0.1e5, "C": 0.15e5}[c]

    # The head that leaves the least favoured consumer exactly its own loss
    p_wurzel = max(p_aus[c] + eigenverlust(c) - ende[c][0] for c in last)
    ergebnis = {
        1: (p_wurzel, T_wurzel, p_wurzel + ende["A"][0], ende["A"][1]),
        2: (p_wurzel + p_t1, T_t1, p_wurzel + ende["B"][0], ende["B"][1]),
        3: (p_wurzel + p_t2, T_t2, p_wurzel + ende["C"][0], ende["C"][1]),
        4: (p_aus["A"], T_aus["A"], saug, T4_ende),
        5: (p_aus["B"], T_aus["B"], p_t3_zweite, T5),
        6: (p_aus["C"], T_aus["C"], p_t3_erste, T6),
    }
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
    print("# Wasser.FLU, air from Luft.GAS; the heating network also with")
    print("# fittings.K_branch_converging_Crane, its heat loss integrated by scipy's solve_ivp.")
    print("# netz strang nr p_anfang p_ende [bar gauge]")
    wasser = {1: (3e5 + P_NORM, p1_ende), 2: (p_t1, p2_ende), 3: (p_t2, p3_ende)}
    for name, netz in (("wasser", wasser), ("luft", luftnetz(ordner))):
        for nr, (anfang, ende) in sorted(netz.items()):
            print("%s strang %d %.12g %.12g" % (name, nr, (anfang - P_NORM) / 1e5, (ende - P_NORM) / 1e5))
    print("# netz strang nr p_anfang p_ende [bar gauge] T_anfang T_ende [°C]")
    for nr, (p_a, T_a, p_e, T_e) in sorted(heiznetz(ordner).items()):
        print("heizung strang %d %.12g %.12g %.12g %.12g"
              % (nr, (p_a - P_NORM) / 1e5, (p_e - P_NORM) / 1e5, T_a - 273.15, T_e - 273.15))


if __name__ == "__main__":
    main()
