#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reference values for the calculation "nach heutigem Stand", produced with the independent
library fluids (Debian package python3-fluids). Run it offline and commit its output:

    scripts/referenz_heute.py > tests/data/heute_referenz.txt

Neither the program nor its tests need fluids; the tests read only the file written here."""

import math

import fluids
from fluids import compressible, core, friction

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
    print("# compressible.isothermal_gas, core.Reynolds, core.dP_from_K. SI units throughout.")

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


if __name__ == "__main__":
    main()
