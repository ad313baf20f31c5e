#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reference values for the calculation "nach heutigem Stand", produced with the independent
libraries fluids and iapws (Debian packages python3-fluids, python3-iapws). Run it offline and
commit its output:

    scripts/referenz_heute.py > tests/data/heute_referenz.txt

Neither the program nor its tests need them; the tests read only the file written here."""

import math

import fluids
import iapws
from fluids import compressible, core, fittings, friction
from iapws import IAPWS95
from iapws._iapws import _ThCond
from iapws.humidAir import Air

P_NORM = 101325.0
T_NORM = 273.15


def fmt(*werte):
    return " ".join(x if isinstance(x, str) else repr(float(x)) for x in werte)


def sutherland(eta_n, c, t):
    return eta_n * (t / T_NORM) ** 1.5 * (T_NORM + c) / (t + c)


def p2_isotherm(rho1, fd, p1, l, d, m):
    """The outlet pressure for a mass flow, from fluids' m(P2) on its subsonic branch."""
    def zu_tief(p2):
        try:
            return compressible.isothermal_gas(rho1, fd, P1=p1, P2=p2, L=l, D=d) > m
        except ValueError:  # below the sonic outlet pressure fluids refuses the state
            return True
    # On the subsonic branch m falls as P2 rises: bisection between 0 and P1.
    lo, hi = 0.0, p1
    for _ in range(200):
        mitte = 0.5 * (lo + hi)
        if zu_tief(mitte):
            lo = mitte
        else:
            hi = mitte
    return 0.5 * (lo + hi)


def main():
    print(f"# fluids {fluids.__version__}: friction.friction_factor (Method='Colebrook'),")
    print("# compressible.isothermal_gas, core.Reynolds, core.dP_from_K, friction.ft_Crane and the")
    print("# Crane functions of fluids.fittings. SI units throughout.")

    print("# lambda Re k/D lambda")
    for re in (500.0, 2000.0, 4000.0, 1e4, 1e5, 1e6, 1e7, 1e8):
        for ed in (0.0, 1e-6, 1e-5, 1e-4, 1e-3, 5e-3, 0.01, 0.05):
            if re < 2320:
                lam = 64.0 / re  # fluids returns the laminar law below its own transition
            else:
                lam = friction.friction_factor(re, ed, Method="Colebrook")
            print(fmt("lambda", re, ed, lam))

    # A liquid pipe: D, k, L, rho, nu, w -> dp = lambda L / D rho w^2 / 2
    print("# rohr D k L rho nu w dp")
    for d, k, l, rho, nu, w in (
        (0.0545, 0.05e-3, 100.0, 998.2, 1.004e-6, 1.5),
        (0.1071, 0.5e-3, 250.0, 965.3, 0.326e-6, 2.0),
        (0.0271, 0.0015e-3, 10.0, 880.0, 30e-6, 0.4),   # laminar oil
        (0.2101, 0.1e-3, 1000.0, 1030.0, 2.5e-6, 1.2),
        (0.0161, 0.0, 5.0, 998.2, 1.004e-6, 3.0),       # hydraulically smooth
    ):
        re = core.Reynolds(V=w, D=d, nu=nu)
        lam = 64.0 / re if re < 2320 else friction.friction_factor(re, k / d, Method="Colebrook")
        dp = core.dP_from_K(lam * l / d, rho, w)
        print(fmt("rohr", d, k, l, rho, nu, w, dp))

    print("# element zeta rho w dp")
    for zeta, rho, w in ((0.3, 998.2, 2.0), (6.0, 965.3, 1.5), (1.3, 880.0, 0.7), (0.02, 1030.0, 0.1)):
        print(fmt("element", zeta, rho, w, core.dP_from_K(zeta, rho, w)))

    # A gas pipe, isothermal: medium by normal density, Sutherland viscosity; given the mass
    # flow and the inlet pressure, the outlet pressure.
    print("# gas D k L T rhoN etaN C P1 m P2")
    luft = (1.293, 1.716e-5, 111.0)
    methan = (0.7175, 1.026e-5, 174.0)
    for d, k, l, t, (rho_n, eta_n, c), p1, m in (
        (0.0545, 0.05e-3, 100.0, 293.15, luft, 7e5, 0.15),
        (0.0545, 0.05e-3, 1000.0, 293.15, luft, 7e5, 0.15),
        (0.1071, 0.05e-3, 5000.0, 283.15, methan, 11e5, 0.9),
        (0.0271, 0.02e-3, 50.0, 313.15, luft, 3e5, 0.02),
        (0.0545, 0.05e-3, 1000.0, 293.15, luft, 11.01325e5, None),  # p2/p1 = 0.3
    ):
        rho1 = rho_n * (p1 / P_NORM) * (T_NORM / t)
        eta = sutherland(eta_n, c, t)
        if m is None:
            # the mass flow that gives p2 = 0.3 p1 (the Reynolds number depends on m)
            p2 = 0.3 * p1
            m = 0.1
            for _ in range(50):
                re = core.Reynolds(V=m / rho1 / (math.pi / 4 * d * d), D=d, rho=rho1, mu=eta)
                fd = friction.friction_factor(re, k / d, Method="Colebrook")
                m = compressible.isothermal_gas(rho1, fd, P1=p1, P2=p2, L=l, D=d)
        re = core.Reynolds(V=m / rho1 / (math.pi / 4 * d * d), D=d, rho=rho1, mu=eta)
        fd = friction.friction_factor(re, k / d, Method="Colebrook")
        p2 = p2_isotherm(rho1, fd, p1, l, d, m)
        print(fmt("gas", d, k, l, t, rho_n, eta_n, c, p1, m, p2))

    # A gas element: the isothermal formula with zeta in place of lambda L / D.
    print("# gaselement zeta D T rhoN P1 m P2")
    for zeta, d, t, p1, m in ((6.0, 0.0545, 293.15, 2e5, 0.1), (0.5, 0.0271, 313.15, 1.5e5, 0.03)):
        rho1 = luft[0] * (p1 / P_NORM) * (T_NORM / t)
        print(fmt("gaselement", zeta, d, t, luft[0], p1, m, p2_isotherm(rho1, zeta, p1, d, d, m)))

    handbuch()
    waerme_innen()
    realgas()


def realgas():
    """Dry air after Lemmon et al. 2000 (J. Phys. Chem. Ref. Data 29, 331; iapws.humidAir.Air) as
    the reference that Peng-Robinson is held against; the critical data are those of Luft.GAS."""
    print("# luftkrit Tc pc omega  (K, Pa; Lemmon et al. 2000)")
    print(fmt("luftkrit", 132.5306, 37.86e5, 0.0335))
    print("# luftz T p Z  (Z = p M / (rho R T), M = 28.96546 g/mol, R = 8.314462618)")
    for t in (250.0, 273.15, 300.0, 350.0, 400.0, 500.0):
        for p in (1e5, 10e5, 40e5, 70e5, 100e5):
            a = Air(T=t, P=p / 1e6)
            print(fmt("luftz", t, p, p * 0.02896546 / (a.rho * 8.314462618 * t)))


def waerme_innen():
    """The medium's side of the heat loss."""
    print(f"# iapws {iapws.__version__}: water conductivity, IAPWS 2011: _ThCond(rho, T) without the")
    print("# critical enhancement, and IAPWS95(T, P).k with it; rho from IAPWS95")
    print("# wasserlambda T rho lambda lambda_IAPWS95")
    for t in (275.15, 293.15, 313.15, 333.15, 353.15, 373.15, 403.15, 433.15, 473.15):
        for p in (0.5, 1.6, 4.0):
            w = IAPWS95(T=t, P=p)
            if w.phase != "Liquid" and w.x != 0:
                continue
            print(fmt("wasserlambda", t, w.rho, _ThCond(w.rho, t), w.k))

    # Air after Lemmon et al. 2000 / Lemmon & Jacobsen 2004 (iapws.humidAir.Air) at 1.01325 bar:
    # measured-quality conductivity against which the modified Eucken relation is held.
    print("# luftlambda T eta cp M lambda  (Air(T, P=0.101325): Pa s, J/(kg K), kg/mol, W/(m K))")
    for t in (250.0, 300.0, 350.0, 400.0, 500.0):
        a = Air(T=t, P=0.101325)
        print(fmt("luftlambda", t, a.mu, a.cp * 1000, a.M / 1000, a.k))

    # Gnielinski (Int. Chem. Eng. 16, 1976, 359) with Petukhov's friction factor as printed in
    # Incropera & DeWitt, Fundamentals of Heat and Mass Transfer, eqs. 8.62 and 8.21, evaluated
    # here from the printed equations; 3.66 laminar, linear in Re between 2300 and 4000
    # (Gnielinski 2013, Int. J. Heat Mass Transfer 63, 134).
    print("# nusselt Re Pr Nu")
    def gnielinski(re, pr):
        f = (0.790 * math.log(re) - 1.64) ** -2
        return f / 8 * (re - 1000) * pr / (1 + 12.7 * math.sqrt(f / 8) * (pr ** (2 / 3) - 1))
    for re in (1000.0, 2300.0, 3000.0, 4000.0, 1e4, 1e5, 1e6):
        for pr in (0.7, 2.0, 7.0, 50.0):
            if re <= 2300:
                nu = 3.66
            elif re < 4000:
                g = (re - 2300) / 1700
                nu = (1 - g) * 3.66 + g * gnielinski(4000.0, pr)
            else:
                nu = gnielinski(re, pr)
            print(fmt("nusselt", re, pr, nu))


def handbuch():
    """Crane TP-410 (2009): the four tee equations, f_T, valves and bends."""
    print("# tee Typ angle D_run D_branch Q_straight Q_branch K  (T1 branch diverging, T2 run")
    print("# diverging, T3 branch converging, T4 run converging; K referred to the combined flow)")
    tees = {
        1: fittings.K_branch_diverging_Crane,
        2: fittings.K_run_diverging_Crane,
        3: fittings.K_branch_converging_Crane,
        4: fittings.K_run_converging_Crane,
    }
    for typ, f in tees.items():
        for winkel in (30.0, 45.0, 60.0, 90.0):
            for d_run, d_branch in ((0.1071, 0.1071), (0.1071, 0.0825), (0.1071, 0.0545),
                                    (0.1071, 0.0285)):
                for anteil in (0.1, 0.35, 0.5, 0.7, 1.0):
                    q_branch = anteil
                    q_run = 1.0 - anteil
                    k = f(d_run, d_branch, q_run, q_branch, angle=winkel)
                    print(fmt("tee", typ, winkel, d_run, d_branch, q_run, q_branch, k))

    durchmesser = (0.0161, 0.0272, 0.0545, 0.1071, 0.2101, 0.3048, 0.5)
    # ft_Crane takes one of the two iterations of Clamond's algorithm from 1 cm up (within 3e-6);
    # the second column is Colebrook solved to the end for the same Re and roughness.
    print("# ft D ft_Crane Colebrook(7.5e6 D, 3.4126825352925e-5 D^-1.0112)")
    for d in durchmesser:
        genau = friction.Clamond(7.5e6 * d, 3.4126825352925e-5 * d**-1.0112, fast=False)
        print(fmt("ft", d, friction.ft_Crane(d), genau))

    print("# armatur kind D K  (full bore, no size change)")
    armaturen = {
        "schieber": lambda d: fittings.K_gate_valve_Crane(d, d, 0.0),
        "geradesitz": lambda d: fittings.K_globe_valve_Crane(d, d),
        "schraegsitz": lambda d: fittings.K_angle_valve_Crane(d, d, style=0),
        "eckventil": lambda d: fittings.K_angle_valve_Crane(d, d, style=1),
        "hahn": lambda d: fittings.K_plug_valve_Crane(d, d, 0.0, style=0),
        "kugelhahn": lambda d: fittings.K_ball_valve_Crane(d, d, 0.0),
        "klappe": lambda d: fittings.K_butterfly_valve_Crane(d, style=0),
        "rueckschlagklappe": lambda d: fittings.K_swing_check_valve_Crane(d, angled=True),
        "rueckschlagventil": lambda d: fittings.K_lift_check_valve_Crane(d, d, angled=False),
    }
    for art, f in armaturen.items():
        for d in durchmesser:
            print(fmt("armatur", art, d, f(d)))

    print("# bogen r/d angle D K  (bend_rounded_Crane) and gehrung angle D K (bend_miter, Crane)")
    for r in (1.0, 1.5, 3.0, 5.0, 10.0):
        for winkel in (45.0, 90.0):
            for d in (0.0272, 0.1071, 0.3048):
                print(fmt("bogen", r, winkel, d, fittings.bend_rounded_Crane(d, winkel, bend_diameters=r)))
    for winkel in (45.0, 90.0):
        for d in (0.0272, 0.1071, 0.3048):
            print(fmt("gehrung", winkel, d, fittings.bend_miter(winkel, Di=d, method="Crane")))

    print("# einlauf r/d K (entrance_rounded, Crane; r/d 0: entrance_sharp), auslauf K")
    print(fmt("einlauf", 0.0, fittings.entrance_sharp(method="Crane")))
    for r in (0.02, 0.05, 0.1, 0.15, 0.3):
        print(fmt("einlauf", r, fittings.entrance_rounded(1.0, r, method="Crane")))
    print(fmt("auslauf", fittings.exit_normal()))


if __name__ == "__main__":
    main()
