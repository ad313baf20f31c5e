#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reference values for the calculation "nach heutigem Stand", produced with the independent
libraries fluids and iapws (Debian packages python3-fluids, python3-iapws). Run it offline and
commit its output:

    scripts/referenz_heute.py > tests/data/heute_referenz.txt

The reference equations of state of methane, nitrogen and carbon dioxide are evaluated here
from their papers' coefficients (no library has them offline).

Neither the program nor its tests need them; the tests read only the file written here."""

import math

import fluids
import iapws
from fluids import compressible, core, fittings, friction
from iapws import IAPWS95
from iapws._iapws import _ThCond
from iapws.humidAir import Air
from scipy import optimize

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
    realgas_stoffe()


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


# Reference equations of state in the reduced Helmholtz energy, residual part only: what Z needs.
# Terms: power n d^d t^t exp(-d^l) (l = 0: no exponential), Gaussian bell-shaped
# n d^d t^t exp(-eta (d - eps)^2 - beta (t - gamma)^2), and the non-analytic terms of Span and
# Wagner near the critical point. Coefficients as published in the papers named with each gas.
def _alphar(g, delta, tau):
    a = 0.0
    for n, d, t, l in g["potenz"]:
        a += n * delta**d * tau**t * (math.exp(-(delta**l)) if l else 1.0)
    for n, d, t, eta, beta, gamma, eps in g["gauss"]:
        a += n * delta**d * tau**t * math.exp(-eta * (delta - eps) ** 2 - beta * (tau - gamma) ** 2)
    for n, a_, b_, beta, A, B, C, D in g.get("nichtanalytisch", ()):
        theta = (1 - tau) + A * ((delta - 1) ** 2) ** (1 / (2 * beta))
        Delta = theta**2 + B * ((delta - 1) ** 2) ** a_
        psi = math.exp(-C * (delta - 1) ** 2 - D * (tau - 1) ** 2)
        a += n * Delta**b_ * delta * psi
    return a


def _z(g, T, rho_mol):
    """Z = 1 + delta * d(alphar)/d(delta), the derivative by a central difference."""
    delta, tau = rho_mol / g["rhoc"], g["Tc"] / T
    h = 1e-6 * delta
    return 1 + delta * (_alphar(g, delta + h, tau) - _alphar(g, delta - h, tau)) / (2 * h)


def _dichte(g, T, p):
    """The gas-side root of p = rho R T Z: from the ideal gas upward to the first sign change."""
    f = lambda rho: rho * g["R"] * T * _z(g, T, rho) - p
    rho = 0.5 * p / (g["R"] * T)
    schritt = 0.02 * p / (g["R"] * T)
    while f(rho + schritt) < 0:
        rho += schritt
    return optimize.brentq(f, rho, rho + schritt, xtol=1e-14, rtol=1e-14)


def _potenz(n, d, t, l):
    return list(zip(n, d, t, l))


# Setzmann, Wagner: J. Phys. Chem. Ref. Data 20 (1991) 1061.
METHAN = {
    "Tc": 190.564, "rhoc": 10139.128, "pc": 45.992e5, "R": 8.31451, "M": 0.0160428,
    "omega": 0.01142,
    "potenz": _potenz(
        [0.04367901028, 0.6709236199, -1.765577859, 0.8582330241, -1.206513052, 0.512046722,
         -0.0004000010791, -0.01247842423, 0.03100269701, 0.001754748522, -3.171921605e-06,
         -2.24034684e-06, 2.947056156e-07, 0.1830487909, 0.1511883679, -0.4289363877,
         0.06894002446, -0.01408313996, -0.0306305483, -0.02969906708, -0.01932040831,
         -0.1105739959, 0.09952548995, 0.008548437825, -0.06150555662, -0.04291792423,
         -0.0181320729, 0.0344590476, -0.00238591945, -0.01159094939, 0.06641693602,
         -0.0237154959, -0.03961624905, -0.01387292044, 0.03389489599, -0.002927378753],
        [1, 1, 1, 2, 2, 2, 2, 3, 4, 4, 8, 9, 10, 1, 1, 1, 2, 4, 5, 6, 1, 2, 3, 4, 4, 3, 5, 5, 8,
         2, 3, 4, 4, 4, 5, 6],
        [-0.5, 0.5, 1, 0.5, 1, 1.5, 4.5, 0, 1, 3, 1, 3, 3, 0, 1, 2, 0, 0, 2, 2, 5, 5, 5, 2, 4, 12,
         8, 10, 10, 10, 14, 12, 18, 22, 18, 14],
        [0] * 13 + [1] * 7 + [2] * 5 + [3] * 4 + [4] * 7),
    "gauss": [(9.324799946e-05, 2, 2, 20, 200, 1.07, 1), (-6.287171518, 0, 0, 40, 250, 1.11, 1),
              (12.71069467, 0, 1, 40, 250, 1.11, 1), (-6.423953466, 0, 2, 40, 250, 1.11, 1)],
    # a state the paper's equation gives (T K, rho mol/m3, p Pa), to check this evaluation
    "probe": (209.6204, 9125.2152, 7085356.490582595),
}

# Span, Lemmon, Jacobsen, Wagner, Yokozeki: J. Phys. Chem. Ref. Data 29 (2000) 1361.
STICKSTOFF = {
    "Tc": 126.192, "rhoc": 11183.9, "pc": 33.958e5, "R": 8.31451, "M": 0.02801348,
    "omega": 0.0372,
    "potenz": _potenz(
        [0.924803575275, -0.492448489428, 0.661883336938, -1.92902649201, -0.0622469309629,
         0.349943957581, 0.564857472498, -1.61720005987, -0.481395031883, 0.421150636384,
         -0.0161962230825, 0.172100994165, 0.00735448924933, 0.0168077305479,
         -0.00107626664179, -0.0137318088513, 0.000635466899859, 0.00304432279419,
         -0.0435762336045, -0.0723174889316, 0.0389644315272, -0.021220136391,
         0.00408822981509, -5.51990017984e-05, -0.0462016716479, -0.00300311716011,
         0.0368825891208, -0.0025585684622, 0.00896915264558, -0.0044151337035,
         0.00133722924858, 0.000264832491957],
        [1, 1, 2, 2, 3, 3, 1, 1, 1, 3, 3, 4, 6, 6, 7, 7, 8, 8, 1, 2, 3, 4, 5, 8, 4, 5, 5, 8, 3, 5,
         6, 9],
        [0.25, 0.875, 0.5, 0.875, 0.375, 0.75, 0.5, 0.75, 2, 1.25, 3.5, 1, 0.5, 3, 0, 2.75, 0.75,
         2.5, 4, 6, 6, 3, 3, 6, 16, 11, 15, 12, 12, 7, 4, 16],
        [0] * 6 + [1] * 12 + [2] * 6 + [3] * 4 + [4] * 4),
    "gauss": [(19.6688194015, 1, 0, 20, 325, 1.16, 1), (-20.911560073, 1, 1, 20, 325, 1.16, 1),
              (0.0167788306989, 3, 2, 15, 300, 1.13, 1), (2627.67566274, 2, 3, 25, 275, 1.25, 1)],
    "probe": (63.151, 24.069587548073116, 12519.79537858119),
}

# Span, Wagner: J. Phys. Chem. Ref. Data 25 (1996) 1509.
KOHLENDIOXID = {
    "Tc": 304.1282, "rhoc": 10624.9063, "pc": 73.773e5, "R": 8.31451, "M": 0.0440098,
    "omega": 0.22394,
    "potenz": _potenz(
        [0.388568232032, 2.93854759427, -5.5867188535, -0.767531995925, 0.317290055804,
         0.548033158978, 0.122794112203, 2.16589615432, 1.58417351097, -0.231327054055,
         0.0581169164314, -0.553691372054, 0.489466159094, -0.0242757398435, 0.0624947905017,
         -0.121758602252, -0.370556852701, -0.0167758797004, -0.11960736638, -0.0456193625088,
         0.0356127892703, -0.00744277271321, -0.00173957049024, -0.0218101212895,
         0.0243321665592, -0.0374401334235, 0.143387157569, -0.134919690833, -0.0231512250535,
         0.0123631254929, 0.00210583219729, -0.000339585190264, 0.00559936517716,
         -0.000303351180556],
        [1, 1, 1, 1, 2, 2, 3, 1, 2, 4, 5, 5, 5, 6, 6, 6, 1, 1, 4, 4, 4, 7, 8, 2, 3, 3, 5, 5, 6, 7,
         8, 10, 4, 8],
        [0, 0.75, 1, 2, 0.75, 2, 0.75, 1.5, 1.5, 2.5, 0, 1.5, 2, 0, 1, 2, 3, 6, 3, 6, 8, 6, 0, 7,
         12, 16, 22, 24, 16, 24, 8, 2, 28, 14],
        [0] * 7 + [1] * 9 + [2] * 7 + [3] * 3 + [4] * 6 + [5, 6]),
    "gauss": [(-213.654886883, 2, 1, 25, 325, 1.16, 1), (26641.5691493, 2, 0, 25, 300, 1.19, 1),
              (-24027.2122046, 2, 1, 25, 300, 1.19, 1), (-283.41603424, 3, 3, 15, 275, 1.25, 1),
              (212.472844002, 3, 3, 20, 275, 1.22, 1)],
    "nichtanalytisch": [(-0.666422765408, 3.5, 0.875, 0.3, 0.7, 0.3, 10, 275),
                        (0.726086323499, 3.5, 0.925, 0.3, 0.7, 0.3, 10, 275),
                        (0.0550686686128, 3, 0.875, 0.3, 0.7, 1, 12.5, 275)],
    "probe": (216.592, 312.6777588871105, 517964.36480694986),
}


def realgas_stoffe():
    """Methane, nitrogen and carbon dioxide by their reference equations of state (the ones the
    NIST Webbook gives), evaluated here from the papers' coefficients; Peng-Robinson is held
    against them with the critical data of the shipped gas files."""
    stoffe = (("methan", METHAN, "Setzmann, Wagner, J. Phys. Chem. Ref. Data 20 (1991) 1061",
               (250.0, 300.0, 350.0, 400.0)),
              ("stickstoff", STICKSTOFF, "Span et al., J. Phys. Chem. Ref. Data 29 (2000) 1361",
               (200.0, 250.0, 300.0, 400.0)),
              ("kohlendioxid", KOHLENDIOXID, "Span, Wagner, J. Phys. Chem. Ref. Data 25 (1996) 1509",
               (400.0, 450.0, 500.0)))
    print("# realkrit Stoff Tc pc omega  (K, Pa) and realz Stoff T p Z: Z = p / (rho R T) of the")
    print("# reference equation named above each gas; the check against a state of the equation's")
    print("# own paper must agree to 1e-6 before a value is written.")
    for name, g, quelle, temperaturen in stoffe:
        T, rho, p = g["probe"]
        pruef = rho * g["R"] * T * _z(g, T, rho)
        assert abs(pruef / p - 1) < 1e-6, (name, pruef, p)
        print(f"# {name}: {quelle}")
        print(fmt("realkrit", name, g["Tc"], g["pc"], g["omega"]))
        for t in temperaturen:
            for p in (1e5, 10e5, 25e5, 50e5, 75e5, 100e5):
                rho = _dichte(g, t, p)
                print(fmt("realz", name, t, p, p / (rho * g["R"] * t)))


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
