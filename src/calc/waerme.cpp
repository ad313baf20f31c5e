// SPDX-License-Identifier: GPL-3.0-or-later
#include "waerme.h"

#include "arithmetik.h"

namespace {
// Inputs of the heat-loss routines count as present from this value on.
constexpr Real Vorhanden_Waerme = 0.0001L;
} // namespace

namespace {

// The part of the heat flow that does not depend on the medium temperature: the resistance of
// the layer and of the outer film, da and di in mm. Throws Rechenfehler on an arithmetic fault.
Real waermewiderstand(Real wWind, Real da, Real di, Real lambda)
{
    da = da / 1000;
    di = di / 1000;
    const Real alpha = teilen(4.16L * potenz(wWind, 0.8L), potenz(da, 0.2L));
    return teilen(ln(da / di), 2 * lambda) + teilen(1, alpha * da);
}

} // namespace

bool Waermestrom_Berechnen(Real& q, Real wWind, Real da, Real di, Real lambda, Real Ta, Real Tm)
{
    if (!alle_vorhanden({wWind, da, di, lambda, Ta, Tm}, Vorhanden_Waerme))
        return false;
    try {
        q = teilen(Pi * (Tm - Ta), waermewiderstand(wWind, da, di, lambda));
        return true;
    } catch (const Rechenfehler&) {
        q = 0;
        return false;
    }
}

bool Temperaturabfall_Berechnen(Real& dT, Real q, Real cp, Real m)
{
    if (!alle_vorhanden({q, cp, m}, Vorhanden_Waerme))
        return false;
    try {
        dT = teilen(q, cp * 1000 * m / 3600);
        return true;
    } catch (const Rechenfehler&) {
        dT = 0;
        return false;
    }
}

namespace {

// The one layer the heat flows through: the insulation, or the pipe wall when there is none.
struct Schicht {
    Real di, da, lambda;
};

Schicht waermeschicht(const StrangRecord& r)
{
    if (r.Isolierdicke == 0)
        return {r.D, r.Ad, r.waermeleitfaehigkeit_Rohr};
    return {r.Ad, r.Ad + 2 * r.Isolierdicke, r.waermeleitfaehigkeit_Isolierung};
}

} // namespace

Waermeverlust::Waermeverlust(const StrangRecord& r) : Ta_(r.Taussen + 273), cp_(r.cp), m_(r.QKg)
{
    const Schicht s = waermeschicht(r);
    if (!alle_vorhanden({r.wWind, s.da, s.di, s.lambda, Ta_}, Vorhanden_Waerme))
        return;
    try {
        widerstand_ = waermewiderstand(r.wWind, s.da, s.di, s.lambda);
        moeglich_ = true;
    } catch (const Rechenfehler&) {
    }
}

Real Waermeverlust::je_Meter(Real Tm) const
{
    if (!moeglich_ || !(Tm >= Vorhanden_Waerme))
        return 0;
    Real q = 0;
    try {
        q = teilen(Pi * (Tm - Ta_), widerstand_);
    } catch (const Rechenfehler&) {
        return 0;
    }
    Real dT = 0;
    if (!Temperaturabfall_Berechnen(dT, q, cp_, m_))
        return 0;
    return dT;
}

Real Temperaturabfall_je_Meter(const Projekt& P, Real Tm)
{
    return Waermeverlust(P.Akt()).je_Meter(Tm);
}

void Waermeverlust_am_Anfang(Projekt& P)
{
    StrangRecord& r = P.Akt();
    if (!r.Waerme_berechnen)
        return;
    const Schicht s = waermeschicht(r);
    if (!Waermestrom_Berechnen(r.Waermestrom, r.wWind, s.da, s.di, s.lambda, r.Taussen + 273,
                               r.Tabs))
        r.Waermestrom = 0;
    if (!Temperaturabfall_Berechnen(r.dtJeMeter, r.Waermestrom, r.cp, r.QKg))
        r.dtJeMeter = 0;
}
