// SPDX-License-Identifier: GPL-3.0-or-later
#include "pumpe.h"

#include "arithmetik.h"

namespace {
// Friction loss R (bar) as a head in m.
Real reibungshoehe(Real R, Real rho)
{
    // R in bar × 100000 gives Pa, and dividing by ρ·g gives metres of head. For example, 0.1 bar
    // of water at 1000 kg/m³ gives 10000/9810 ≈ 1.02 m.
    return teilen(R * 100000, 9.81L * rho);
}
} // namespace

bool Wellenleistung(Real& PW, Real rho, Real Q, Real H, Real R, Real etaP)
{
    try {
        const Real Hg = reibungshoehe(R, rho) + H;
        // Q ÷ 3600 gives m³/s, and etaP in % ÷ 100. For example, 1000 kg/m³, 36 m³/h, 10 m total
        // head and 50 % give 1000 × 9.81 × 0.01 × 10 / 0.5 = 1962 W.
        PW = teilen(pruefen(rho * 9.81L * (Q / 3600) * Hg), etaP / 100);
        return true;
    } catch (const Rechenfehler&) {
        return false;
    }
}

bool Motorleistung(Real& PM, Real PW, Real etaM)
{
    try {
        PM = teilen(PW, etaM / 100);
        return true;
    } catch (const Rechenfehler&) {
        return false;
    }
}

bool NPSH_Anlage(Real& NPSH, Real rho, Real Q, Real H, Real R, Real A, Real pe, Real pL, Real pd)
{
    try {
        const Real HR = reibungshoehe(R, rho);
        const Real w = teilen(teilen(Q, A), 3600);
        // The velocity is Q/A in m/s after ÷ 3600, and 19.62 is 2g, so w²/19.62 is the velocity
        // head in m.
        NPSH = pruefen(teilen((pe + pL - pd) * 100000, rho * 9.81L) + H + w * w / 19.62L - HR);
        return true;
    } catch (const Rechenfehler&) {
        return false;
    }
}
