#include "waerme.h"

#include "arithmetik.h"

namespace {
// Inputs of the heat-loss routines count as present from this value on.
constexpr Real Vorhanden_Waerme = 0.0001L;
}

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

Waermeverlust::Waermeverlust(const StrangRecord& r) : Ta_(r.Taussen + 273), cp_(r.cp), m_(r.QKg)
{
    Real di, da, lambda;
    if (r.Isolierdicke == 0) {
        di = r.D;
        da = r.Ad;
        lambda = r.waermeleitfaehigkeit_Rohr;
    } else {
        di = r.Ad;
        da = r.Ad + 2 * r.Isolierdicke;
        lambda = r.waermeleitfaehigkeit_Isolierung;
    }
    if (!alle_vorhanden({r.wWind, da, di, lambda, Ta_}, Vorhanden_Waerme))
        return;
    try {
        widerstand_ = waermewiderstand(r.wWind, da, di, lambda);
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
