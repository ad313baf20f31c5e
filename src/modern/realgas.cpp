// SPDX-License-Identifier: GPL-3.0-or-later
// The real gas by the cubic equation of state of Peng & Robinson (1976).
#include "heute.h"

#include <cmath>

namespace heute {

double Peng_Robinson_Z(double T, double p, double Tkrit, double pkrit, double omega)
{
    // Peng & Robinson 1976, Ind. Eng. Chem. Fundam. 15, 59: a = 0.45724 R² Tc² / pc alpha(T),
    // b = 0.07780 R Tc / pc. Above the critical temperature alpha follows Boston & Mathias
    // 1980 (Proc. 2nd Int. Conf. Phase Equilibria, Berlin, 823), which keeps air within 1 % of
    // its reference equation up to 100 bar where Peng-Robinson's own alpha does not. So are
    // methane, nitrogen and carbon dioxide from a reduced temperature of 1.8 or up to half their
    // critical pressure; closer to the critical point Z comes out too small, for methane by up
    // to 2.7 % (250 K, 75 bar), for nitrogen 1.5 % (200 K, 50 bar).
    const double m = 0.37464 + 1.54226 * omega - 0.26992 * omega * omega;
    const double Tr = T / Tkrit;
    double alpha;
    if (Tr > 1) {
        const double d = 1 + m / 2;
        const double c = 1 - 1 / d;
        alpha = std::exp(2 * c * (1 - std::pow(Tr, d)));
    } else {
        const double s = 1 + m * (1 - std::sqrt(Tr));
        alpha = s * s;
    }
    const double A = 0.45724 * alpha * (p / pkrit) / (Tr * Tr);
    const double B = 0.07780 * (p / pkrit) / Tr;
    // Z³ - (1 - B) Z² + (A - 3B² - 2B) Z - (AB - B² - B³) = 0; the largest root is the gas's.
    // Newton from above it descends monotonically: the cubic rises and is convex there.
    const double c2 = -(1 - B), c1 = A - 3 * B * B - 2 * B, c0 = -(A * B - B * B - B * B * B);
    double Z = 2 + A + 2 * B;
    for (int n = 0; n < 200; ++n) {
        const double f = ((Z + c2) * Z + c1) * Z + c0;
        const double df = (3 * Z + 2 * c2) * Z + c1;
        const double neu = Z - f / df;
        if (!(df > 0) || std::abs(neu - Z) <= 1e-15 * Z) {
            Z = neu;
            break;
        }
        Z = neu;
    }
    return Z;
}

double Realgasfaktor(const Medium& m, double p, double T)
{
    if (!m.gas || !m.realgas)
        return 1;
    return Peng_Robinson_Z(T, p, m.Tkrit, m.pkrit, m.omega);
}

} // namespace heute
