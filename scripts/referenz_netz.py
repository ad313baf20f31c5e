#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reference values for the network solve, produced with the independent library fluids (Debian
package python3-fluids). Run it offline and commit its output:

    scripts/referenz_netz.py Daten > tests/data/netz_referenz.txt

The network: a three-run water tree at 70 °C without heat loss and without a pump. Run 1 (the
root, 3 bar gauge; 48.3 x 2.6 mm, k 0.045 mm) has a pipe of 40 m, a dividing tee to run 2, a pipe
of 25 m, a dividing tee to run 3 and a pipe of 10 m, and ends at consumer A (500 kg/h). Run 2
(33.7 x 2.6 mm) has a pipe of 30 m and ends at consumer B (600 kg/h); run 3 (33.7 x 2.6 mm) a pipe
of 20 m and ends at consumer C (400 kg/h). Both tees: branch inner diameter 28.5 mm, 90 degrees;
the run takes the tee's branch loss (the picture T1), and so does the branch that starts there.
The water's density and viscosity are the row at 70 °C of the medium file Wasser.FLU.

Each pipe: Darcy-Weisbach with Colebrook-White (friction.friction_factor); each tee: the loss
coefficient of the diverging branch after Crane (fittings.K_branch_diverging_Crane), referred to
the combined flow in the run."""

import math
import sys
from pathlib import Path

from fluids import fittings, friction

P_NORM = 101325.0


def wasser_bei_70(ordner):
    zeilen = Path(ordner, "Wasser.FLU").read_bytes().decode("cp1252").split("\r\n")
    werte = [float(z) for z in zeilen[2:] if z.strip()]
    for i in range(0, len(werte) - 2, 3):
        if werte[i] == 70:
            return werte[i + 2], werte[i + 1] * 1e-6  # kg/m³, m²/s
    raise SystemExit("Wasser.FLU hat keine Zeile für 70 °C")


def main():
    rho, nu = wasser_bei_70(sys.argv[1] if len(sys.argv) > 1 else "Daten")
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
    print("# fittings.K_branch_diverging_Crane; water at 70 °C from Wasser.FLU.")
    print("# strang nr p_anfang p_ende [bar gauge]")
    for nr, anfang, ende in ((1, 3e5 + P_NORM, p1_ende), (2, p_t1, p2_ende), (3, p_t2, p3_ende)):
        print("strang %d %.12g %.12g" % (nr, (anfang - P_NORM) / 1e5, (ende - P_NORM) / 1e5))


if __name__ == "__main__":
    main()
