#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reference zeta values of the fittings given by Kv, Cv, an orifice bore or a change of size,
produced with the independent library fluids (Debian package python3-fluids). Run it offline and
commit its output:

    scripts/referenz_elemente.py > tests/data/elemente_referenz.txt

Neither the program nor its tests need fluids; the tests read only the file written here.
Every zeta is referred to the velocity in the run's pipe (diameter D)."""

import fluids
from fluids import fittings, flow_meter


def fmt(*werte):
    return " ".join(x if isinstance(x, str) else repr(float(x)) for x in werte)


print("# fluids %s: fittings.Kv_to_K, fittings.Cv_to_Kv, flow_meter.C_Reader_Harris_Gallagher,"
      % fluids.__version__)
print("# flow_meter.discharge_coefficient_to_K, fittings.contraction_conical_Crane,")
print("# fittings.diffuser_conical(method='Crane'). D and d in mm, angles in degrees.")
print("# Kv_to_K rounds its constant to 1.6e9 (the exact one is 2.592e9 pi^2 / 16 = 1.59882e9).")
print("# kv D Kv zeta")
for D, Kv in [(15, 2.312), (50, 40), (100, 160), (250, 1200)]:
    print(fmt("kv", D, Kv, fittings.Kv_to_K(Kv, D / 1000)))
print("# cv Cv Kv")
for Cv in [1, 11.6, 250]:
    print(fmt("cv", Cv, fittings.Cv_to_Kv(Cv)))
print("# blende D d zeta  (corner tappings, Re_D = 1e30, where C has reached its limit)")
for D, d in [(50, 20), (100, 50), (100, 70), (200, 60), (300, 210)]:
    mu, rho = 1e-3, 1000.0
    m = 1e30 * mu * 3.141592653589793 * (D / 1000) / 4
    C = flow_meter.C_Reader_Harris_Gallagher(D / 1000, d / 1000, rho, mu, m, taps="corner")
    print(fmt("blende", D, d, flow_meter.discharge_coefficient_to_K(D / 1000, d / 1000, C)))
print("# verengung D1 D2 winkel zeta  (fluids gives K to the small pipe: zeta = K / beta^4)")
for D1, D2, w in [(100, 50, 30), (100, 50, 180), (150, 100, 60), (80, 65, 10)]:
    K = fittings.contraction_conical_Crane(D1 / 1000, D2 / 1000, angle=w)
    print(fmt("verengung", D1, D2, w, K / (D2 / D1) ** 4))
print("# erweiterung D1 D2 winkel zeta  (K to the small, upstream pipe: the run's)")
for D1, D2, w in [(50, 100, 30), (50, 100, 180), (100, 150, 60), (65, 80, 10)]:
    print(fmt("erweiterung", D1, D2, w,
              fittings.diffuser_conical(D1 / 1000, D2 / 1000, angle=w, method="Crane")))
