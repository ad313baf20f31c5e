// SPDX-License-Identifier: GPL-3.0-or-later
#include "zustand.h"

#include "arithmetik.h"
#include "zahlen.h"

namespace {

// Writes the result of `formel` into `ziel` when every input is present.
template <typename Formel>
bool umrechnen(Projekt& P, Real& ziel, std::initializer_list<Real> eingaben, Formel formel)
{
    if (!alle_vorhanden(eingaben))
        return false;
    try {
        ziel = formel(P.Akt());
    } catch (const Rechenfehler&) {
        ziel = 0;
        return false;
    }
    Strangtexte_Fuellen(P, P.Akt_Strang);
    return true;
}

} // namespace

Real Gasdichte(Real p, Real T, Real DichteNorm)
{
    return pruefen(teilen(p * 270, T + 273) * DichteNorm);
}

Real Gasviskositaet(Real T, Real VdynNorm, Real c)
{
    const Real Tk = T + 273;
    return teilen(wurzel(Tk / 273) * VdynNorm * (1 + c / 273), 1 + teilen(c, Tk));
}

bool Dichte_Betrieb_Gas(Projekt& P)
{
    StrangRecord& r = P.Akt();
    return umrechnen(P, r.DichteBetr, {r.Tabs, r.Pabs, r.DichteNorm}, [](const StrangRecord& r) {
        return pruefen(teilen(r.Pabs * 270, r.Tabs) * r.DichteNorm);
    });
}

bool QBetr_aus_QNorm(Projekt& P)
{
    StrangRecord& r = P.Akt();
    return umrechnen(P, r.QBetr, {r.Tabs, r.Pabs, r.QNorm, r.DichteNorm, r.DichteBetr},
                     [](const StrangRecord& r) {
                         if (r.ist_Gas())
                             return pruefen(teilen(1, r.Pabs) * r.QNorm * r.Tabs / 273);
                         return teilen(r.QNorm * r.DichteNorm, r.DichteBetr);
                     });
}

bool QNorm_aus_QBetr(Projekt& P)
{
    StrangRecord& r = P.Akt();
    return umrechnen(P, r.QNorm, {r.Tabs, r.Pabs, r.QBetr, r.DichteBetr},
                     [](const StrangRecord& r) {
                         if (r.ist_Gas())
                             return teilen(r.QBetr, teilen(1, r.Pabs) * r.Tabs / 273);
                         return teilen(r.QBetr * r.DichteBetr, r.DichteNorm);
                     });
}

bool QKg_aus_QNorm(Projekt& P)
{
    StrangRecord& r = P.Akt();
    return umrechnen(P, r.QKg, {r.QNorm, r.DichteNorm},
                     [](const StrangRecord& r) { return pruefen(r.DichteNorm * r.QNorm); });
}

bool QNorm_aus_QKg(Projekt& P)
{
    StrangRecord& r = P.Akt();
    return umrechnen(P, r.QNorm, {r.QKg, r.DichteNorm},
                     [](const StrangRecord& r) { return teilen(r.QKg, r.DichteNorm); });
}

bool QBetr_aus_QKg(Projekt& P)
{
    StrangRecord& r = P.Akt();
    return umrechnen(P, r.QBetr, {r.QKg, r.DichteBetr},
                     [](const StrangRecord& r) { return teilen(r.QKg, r.DichteBetr); });
}

bool Visk_Betrieb_Gas(Projekt& P)
{
    StrangRecord& r = P.Akt();
    return umrechnen(P, r.VdynBetr, {r.VdynNorm, r.Tabs, r.c}, [](const StrangRecord& r) {
        return teilen(wurzel(r.Tabs / 273) * r.VdynNorm * (1 + r.c / 273), 1 + teilen(r.c, r.Tabs));
    });
}

bool Geschwindigkeit_Berechnen(Projekt& P)
{
    StrangRecord& r = P.Akt();
    if (!alle_vorhanden({r.QBetr, r.Querschnitt}))
        return false;
    try {
        r.W = teilen(teilen(r.QBetr, r.Querschnitt), 3600);
    } catch (const Rechenfehler&) {
        return false;
    }
    return true;
}

Reibung Reibung_am_Punkt(std::uint8_t& Bereich, Real& Re, Real& La, Real w, Real rho, Real nu,
                         Real eta, Real D, Real k, bool gas)
{
    if (!alle_vorhanden({w, D, k, gas ? eta : nu, rho}))
        return Reibung::Eingabe_fehlt;

    try {
        const Real re = gas ? pruefen(w * (D * 0.001L) * rho / eta * 1000)
                            : pruefen(w * (D * 0.001L) / nu * 1000000);
        Re = re;
        Real la;
        std::uint8_t bereich;
        if (re < 2320) {
            bereich = Bereich_Laminar;
            la = teilen(64, re);
        } else if (re < 65 * D / k) {
            bereich = Bereich_Glatt;
            const Real l = lg(re / 7);
            la = teilen(0.309L, l * l);
        } else if (re <= 1300 * D / k) {
            bereich = Bereich_Uebergang;
            la = 0.0055L * (1 + potenz(20000 * k / D + 1000000 / re, 0.333333333333L));
        } else {
            bereich = Bereich_Rauh;
            const Real l = lg(3.715L * D / k);
            la = teilen(0.25L, l * l);
        }
        La = la;
        Bereich = bereich;
        return Reibung::Berechnet;
    } catch (const Rechenfehler&) {
        Bereich = Bereich_Unberechenbar;
        return Reibung::Rechenfehler;
    }
}

bool Reibungszahl_Berechnen(Projekt& P, std::uint8_t& Bereich, Real& Re, Real& La, Real w, Real rho,
                            Real nu, Real eta)
{
    P.Strang_Sicherung = P.Akt();
    const StrangRecord& r = P.Akt();
    switch (Reibung_am_Punkt(Bereich, Re, La, w, rho, nu, eta, r.D, r.k, r.ist_Gas())) {
    case Reibung::Berechnet: return true;
    case Reibung::Eingabe_fehlt: return false;
    case Reibung::Rechenfehler: break;
    }
    // The results may be fields of the run itself: the run comes back whole, then the regime is
    // set.
    P.Akt() = P.Strang_Sicherung;
    Bereich = Bereich_Unberechenbar;
    return false;
}
