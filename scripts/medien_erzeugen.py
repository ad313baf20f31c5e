#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the shipped medium files of the data folder.

Every value and its source is listed in Daten/QUELLEN.md. In short:
- water from the IAPWS formulations (Debian package python3-iapws): density from IAPWS-95,
  dynamic viscosity from the IAPWS 2008 formulation; below 100 °C at 1.01325 bar, from
  100 °C on for the saturated liquid;
- water/ethylene glycol from the correlations of Melinder (IIR 2010);
- heating oil EL and a mineral heat-transfer oil from typical values, with the temperature
  dependence after ASTM D1250 / ISO 91-1 (density) and ASTM D341 (viscosity);
- gases: norm density after DIN 1871 (0 °C, 1.01325 bar), Sutherland parameters after White,
  methane fitted to the CRC Handbook, cp from the NIST-JANAF tables.
Run: /usr/bin/python3 scripts/medien_erzeugen.py Daten
"""
import math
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


def schreiben(pfad, zeilen):
    with open(pfad, "wb") as f:
        f.write(("\r\n".join(zeilen) + "\r\n").encode("cp1252"))


def fluessigkeit(pfad, name, tabelle, cp):
    """tabelle: rows (°C, cSt, kg/m³); the norm density is the density at 20 °C."""
    dichte20 = [d for t, _, d in tabelle if t == 20]
    assert dichte20, name + ": the table must hold 20 °C"
    assert all(a[0] < b[0] for a, b in zip(tabelle, tabelle[1:])), name
    assert len(tabelle) <= 49, name
    zeilen = [name, zahl(dichte20[0])]
    for temp, visk, dichte in tabelle:
        assert visk > 0 and dichte > 0, (name, temp)
        zeilen += [zahl(temp), zahl(visk), zahl(dichte)]
    zeilen += ["99999", "0", "0", zahl(cp)]
    schreiben(pfad, zeilen)


def gas(pfad, name, dichte_norm, c, vnorm, cp, kritisch):
    """kritisch: critical temperature (K), critical pressure (bar absolute), acentric factor; they
    go into the section [Flusszehrung] after the classic lines, which only this program reads."""
    tkrit, pkrit, omega = kritisch
    schreiben(pfad, [name, zahl(dichte_norm), zahl(c), zahl(vnorm), zahl(cp), "[Flusszehrung]",
                     "Tkrit=%s" % zahl(tkrit), "pkrit=%s" % zahl(pkrit), "omega=%s" % zahl(omega)])


# Critical point and acentric factor of each gas (sources in QUELLEN.md): K, bar, -.
KRITISCH = {
    "Luft": (132.5306, 37.86, 0.0335),
    "Stickstoff": (126.192, 33.958, 0.0372),
    "Sauerstoff": (154.581, 50.43, 0.0222),
    "Kohlendioxid": (304.1282, 73.773, 0.22394),
    "Wasserstoff": (33.145, 12.964, -0.219),
    "Argon": (150.687, 48.63, -0.00219),
    "Methan": (190.564, 45.992, 0.01142),
}


# ------------------------------------------------------------------ water

def wasser():
    zeilen = []
    for t in range(0, 201, 10):
        T = t + 273.15
        w = IAPWS95(T=T, P=0.101325) if t < 100 else IAPWS95(T=T, x=0)
        eta = _Viscosity(w.rho, T)  # Pa s
        zeilen.append((t, round(eta / w.rho * 1e6, 4), round(w.rho, 2)))
    cp = IAPWS95(T=293.15, P=0.101325).cp  # kJ/(kg K)
    return zeilen, round(cp, 3)


# ------------------------------------------------------ water/ethylene glycol

# Melinder, Å.: Properties of Secondary Working Fluids for Indirect Systems, 2nd ed.,
# International Institute of Refrigeration, Paris 2010: ethylene glycol/water,
# f(x, t) = sum c[i][j] (x - xm)^i (t - tm)^j with x in mass percent and t in °C.
# The coefficients as published there (transcribed in NREL's SecondaryCoolantProps).
MEG_XM, MEG_TM = 30.8462, 31.728
MEG_DICHTE = (  # kg/m³
    (1.0340e03, -4.7810e-01, -2.6920e-03, 4.7250e-06),
    (1.3110e00, -6.8760e-03, 4.8050e-05, 1.6900e-08),
    (7.4900e-05, 7.8550e-05, -3.9950e-07, 4.9820e-09),
    (-1.0620e-04, 1.2290e-06, -1.1530e-08),
    (-9.6230e-07, -7.2110e-08),
    (4.8910e-08,),
)
MEG_VISKOSITAET = (  # ln(mPa s)
    (4.7050e-01, -2.5500e-02, 1.7820e-04, -7.6690e-07),
    (2.4710e-02, -1.1710e-04, 1.0520e-06, -1.6340e-08),
    (3.3280e-06, 1.0860e-06, 1.0510e-08, -6.4750e-10),
    (1.6590e-06, 3.1570e-09, 4.0630e-10),
    (3.0890e-08, 1.8310e-10),
    (-1.8650e-09,),
)
MEG_CP = (  # J/(kg K)
    (3.7370e03, 2.9300e00, -4.6750e-03, -1.3890e-05),
    (-1.7990e01, 1.0460e-01, -4.1470e-04, 1.8470e-7),
    (-9.9330e-02, 3.5160e-04, 5.1090e-06, -7.1380e-08),
    (2.6100e-03, -1.1890e-06, -1.6430e-7),
    (1.5370e-05, -4.2720e-07),
    (-1.6180e-06,),
)
MEG_GEFRIERPUNKT = (  # °C, a function of x alone (t - tm is taken as tm itself)
    (-1.5250e01, -1.5660e-06, -2.2780e-07, 2.1690e-09),
    (-8.0800e-01, -1.3390e-06, 2.0470e-08, -2.7170e-11),
    (-1.3340e-02, 6.3220e-08, 2.3730e-10, -2.1830e-12),
    (-7.2930e-05, 1.7640e-09, -2.4420e-11),
    (1.0060e-06, -7.6620e-11),
    (1.1400e-09,),
)


def melinder(koeffizienten, x, dt):
    return sum(c * (x - MEG_XM) ** i * dt ** j
               for i, zeile in enumerate(koeffizienten) for j, c in enumerate(zeile))


def massenprozent(volumenprozent):
    """Mass percent of glycol for a mixture of volume parts at 20 °C (before mixing)."""
    rho_glykol, rho_wasser = 1113.5, 998.2  # kg/m³ at 20 °C
    g = volumenprozent * rho_glykol
    return 100 * g / (g + (100 - volumenprozent) * rho_wasser)


def wasserglykol(volumenprozent):
    x = massenprozent(volumenprozent)
    gefrierpunkt = melinder(MEG_GEFRIERPUNKT, x, MEG_TM)
    zeilen = []
    for t in range(-10, 101, 10):
        assert t > gefrierpunkt + 3, (volumenprozent, t, gefrierpunkt)
        rho = melinder(MEG_DICHTE, x, t - MEG_TM)
        eta = math.exp(melinder(MEG_VISKOSITAET, x, t - MEG_TM))  # mPa s
        zeilen.append((t, round(eta / rho * 1000, 4), round(rho, 1)))
    cp = melinder(MEG_CP, x, 20 - MEG_TM) / 1000
    return zeilen, round(cp, 3)


# ------------------------------------------------------------ mineral oils

def dichte_astm_d1250(rho15, k0, k1, t):
    """Density at t °C from the density at 15 °C (ASTM D1250-80 / ISO 91-1 / DIN 51757)."""
    alpha = k0 / rho15 ** 2 + k1 / rho15
    dt = t - 15
    return rho15 * math.exp(-alpha * dt * (1 + 0.8 * alpha * dt))


def _z(nu):
    return nu + 0.7 + math.exp(-1.47 - 1.84 * nu - 0.51 * nu * nu)


def _nu(z):
    y = z - 0.7
    return y - math.exp(-0.7487 - 3.295 * y + 0.6119 * y * y - 0.3193 * y ** 3)


def viskositaet_astm_d341(punkt1, punkt2, t):
    """Kinematic viscosity at t °C on the straight line of ASTM D341-09 through two points."""
    (t1, n1), (t2, n2) = punkt1, punkt2
    lz1 = math.log10(math.log10(_z(n1)))
    lz2 = math.log10(math.log10(_z(n2)))
    lt1, lt2 = math.log10(t1 + 273.15), math.log10(t2 + 273.15)
    b = (lz1 - lz2) / (lt2 - lt1)
    a = lz1 + b * lt1
    return _nu(10 ** 10 ** (a - b * math.log10(t + 273.15)))


def cp_cragoe(rho15, t):
    """Heat capacity of a petroleum liquid in kJ/(kg K) after Cragoe (NBS Misc. Publ. 97)."""
    s = rho15 / 999.0  # specific gravity 60/60 °F
    t_f = t * 1.8 + 32
    return (0.388 + 0.00045 * t_f) / math.sqrt(s) * 4.1868


def mineraloel(rho15, k0, k1, punkt1, punkt2, temperaturen):
    zeilen = [(t, round(viskositaet_astm_d341(punkt1, punkt2, t), 3),
               round(dichte_astm_d1250(rho15, k0, k1, t), 1)) for t in temperaturen]
    return zeilen, round(cp_cragoe(rho15, 20), 3)


# Heating oil EL (DIN 51603-1: at most 860 kg/m³ at 15 °C, at most 6.0 mm²/s at 20 °C):
# typical values of a middle distillate; density in ASTM D1250 table 54B (fuel oils).
HEIZOEL_RHO15 = 845.0
HEIZOEL_PUNKTE = ((20, 4.5), (40, 2.9))
TABELLE_54B = (186.9696, 0.4862)

# Mineral heat-transfer oil of viscosity grade ISO VG 32 (DIN 51519) with viscosity index 100:
# 32 mm²/s at 40 °C, 5.4 mm²/s at 100 °C (ISO 3448); density in ASTM D1250 table 54D
# (lubricating oils).
THERMOOEL_RHO15 = 870.0
THERMOOEL_PUNKTE = ((40, 32.0), (100, 5.4))
TABELLE_54D = (0.0, 0.6278)


# ------------------------------------------------------------------- gases

# Sutherland parameters for T0 = 273 K: White, F. M.: Viscous Fluid Flow, table 1-2.
# (norm density kg/m³ after DIN 1871, mu0 in Pa s, S in K)
# Heat capacities: NIST-JANAF Cp° at 298.15 K in J/(mol K) divided by the molar mass g/mol.
JANAF = {"N2": (29.124, 28.0134), "O2": (29.376, 31.9988), "CO2": (37.129, 44.0095),
         "CH4": (35.639, 16.0425), "H2": (28.836, 2.01588), "Ar": (20.786, 39.948)}
LUFT_ANTEILE = {"N2": 0.78084, "O2": 0.20946, "Ar": 0.00934, "CO2": 0.0004}  # mole fractions

# CRC Handbook of Chemistry and Physics, "Viscosity of Gases" (Huber, Harvey): methane at
# the low-pressure limit, µPa s at 200, 300 and 400 K.
METHAN_CRC = ((200.0, 7.7), (300.0, 11.1), (400.0, 14.2))


def cp_janaf(stoff):
    cp, m = JANAF[stoff]
    return cp / m


def cp_luft():
    cp = sum(x * JANAF[s][0] for s, x in LUFT_ANTEILE.items())
    m = sum(x * JANAF[s][1] for s, x in LUFT_ANTEILE.items())
    return cp / m


def sutherland_anpassen(punkte, t0=273.0):
    """mu0 (at t0) and S of the Sutherland law fitted to the points by relative least squares."""
    beste = None
    for zehntel in range(500, 4001):
        s = zehntel / 10
        f = [(t / t0) ** 1.5 * (t0 + s) / (t + s) / mu for t, mu in punkte]
        mu0 = sum(f) / sum(v * v for v in f)
        fehler = sum((mu0 * v - 1) ** 2 for v in f)
        if beste is None or fehler < beste[0]:
            beste = (fehler, mu0, s)
    return beste[1], beste[2]


def gase():
    methan_mu0, methan_s = sutherland_anpassen(METHAN_CRC)
    # (file, name, norm density, S in K, mu0 in µPa s, cp in kJ/(kg K))
    return [
        ("Luft.GAS", "Luft", 1.2930, 111, 17.16, cp_luft()),
        ("Stickstoff.GAS", "Stickstoff", 1.2504, 107, 16.63, cp_janaf("N2")),
        ("Sauerstoff.GAS", "Sauerstoff", 1.4290, 139, 19.19, cp_janaf("O2")),
        ("Kohlendioxid.GAS", "Kohlendioxid", 1.9768, 222, 13.70, cp_janaf("CO2")),
        ("Wasserstoff.GAS", "Wasserstoff", 0.08988, 97, 8.411, cp_janaf("H2")),
        ("Argon.GAS", "Argon", 1.7837, 144, 21.25, cp_janaf("Ar")),
        ("Methan.GAS", "Methan", 0.7175, round(methan_s), round(methan_mu0, 2), cp_janaf("CH4")),
    ]


def main():
    ordner = sys.argv[1] if len(sys.argv) > 1 else "Daten"
    os.makedirs(ordner, exist_ok=True)

    zeilen, cp = wasser()
    fluessigkeit(os.path.join(ordner, "Wasser.FLU"), "Wasser", zeilen, cp)
    for prozent in (30, 34):
        zeilen, cp = wasserglykol(prozent)
        fluessigkeit(os.path.join(ordner, "Wasserglykol%d.FLU" % prozent),
                     "Wasser-Glykol %d Vol.-%%" % prozent, zeilen, cp)
    zeilen, cp = mineraloel(HEIZOEL_RHO15, *TABELLE_54B, *HEIZOEL_PUNKTE, range(0, 81, 10))
    fluessigkeit(os.path.join(ordner, "HeizoelEL.FLU"), "Heizöl EL", zeilen, cp)
    zeilen, cp = mineraloel(THERMOOEL_RHO15, *TABELLE_54D, *THERMOOEL_PUNKTE, range(0, 301, 10))
    fluessigkeit(os.path.join(ordner, "Thermooel.FLU"), "Wärmeträgeröl ISO VG 32", zeilen, cp)

    for datei, name, dichte, s, mu0, cp in gase():
        # The files hold the viscosity in cP (mPa s).
        gas(os.path.join(ordner, datei), name, dichte, s, round(mu0 / 1000, 6), round(cp, 3), KRITISCH[name])


if __name__ == "__main__":
    main()
