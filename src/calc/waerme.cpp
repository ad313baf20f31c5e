#include "waerme.h"

#include "arithmetik.h"

namespace {
// Inputs of the heat-loss routines count as present from this value on.
constexpr Real Vorhanden_Waerme = 0.0001L;
}

bool Waermestrom_Berechnen(Real& q, Real wWind, Real da, Real di, Real lambda, Real Ta, Real Tm)
{
    if (!alle_vorhanden({wWind, da, di, lambda, Ta, Tm}, Vorhanden_Waerme))
        return false;
    try {
        da = da / 1000;
        di = di / 1000;
        const Real alpha = teilen(4.16L * potenz(wWind, 0.8L), potenz(da, 0.2L));
        q = teilen(Pi * (Tm - Ta), teilen(ln(da / di), 2 * lambda) + teilen(1, alpha * da));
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

Real Temperaturabfall_je_Meter(const Projekt& P, Real Tm)
{
    const StrangRecord& r = P.Akt();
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
    Real q = 0;
    if (!Waermestrom_Berechnen(q, r.wWind, da, di, lambda, r.Taussen + 273, Tm))
        return 0;
    Real dT = 0;
    if (!Temperaturabfall_Berechnen(dT, q, r.cp, r.QKg))
        return 0;
    return dT;
}
