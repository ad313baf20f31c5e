// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Small builders for the calculation tests: media tables, runs and parts.

#include "meldungen.h"
#include "projekt.h"
#include "testhilfen.h"

#include <cmath>
#include <initializer_list>
#include <numbers>

constexpr Real PI = std::numbers::pi_v<Real>;

struct Tabellenzeile {
    Real T, nu, rho;
};

// Fills the table of the current liquid and closes it with the end mark.
inline void fluessigkeit_setzen(Projekt& P, std::initializer_list<Tabellenzeile> zeilen)
{
    MediumFrecord& f = P.Akt_Fluessigkeit;
    f.Mediumname = QStringLiteral("Testwasser");
    int i = 1;
    for (const Tabellenzeile& z : zeilen) {
        f.Temperatur[i] = z.T;
        f.Viskositaet[i] = z.nu;
        f.Dichte[i] = z.rho;
        ++i;
    }
    for (; i <= Max_Tabellenzeilen; ++i) {
        f.Temperatur[i] = Tabellenende;
        f.Viskositaet[i] = 0;
        f.Dichte[i] = 0;
    }
}

// Roughness that puts lambda exactly where we want it in the rough regime:
// lambda = 0.25 / lg(3.715 D / k)^2  =>  k = 3.715 D / 10^(0.5 / sqrt(lambda)).
inline Real rauhigkeit_fuer(Real D, Real lambda)
{
    return 3.715L * D / std::pow(10.0L, 0.5L / std::sqrt(lambda));
}

// Liquid run, DN 100 (D = 100 mm), rho = 1000 and nu = 0.1 cSt between 0 and 100 °C, 2 m/s,
// lambda = 0.02 (Re = 2e6 lies above 1300 D / k = 1.2e6), 2 bar gauge, 20 °C, one sub-step.
// QNorm = 18 pi m³/h: w = 18 pi / (pi / 4 * 0.1²) / 3600 = 2 m/s.
inline std::unique_ptr<Projekt> wasserstrang()
{
    auto P = neues_projekt();
    fluessigkeit_setzen(*P, {{0, 0.1L, 1000}, {100, 0.1L, 1000}});
    StrangRecord& r = P->Akt();
    r.Strangname = QStringLiteral("Vorlauf");
    r.Mediumdatei = QStringLiteral("Testwasser.FLU");
    r.Aggregatzustand = Fluessig;
    r.Ad = 108;
    r.D = 100;
    r.k = rauhigkeit_fuer(100, 0.02L);
    r.DichteNorm = r.DichteBetr = 1000;
    r.QNorm = r.QBetr = 18 * PI;
    r.QKg = 1000 * r.QNorm;
    r.Prel = 2;
    r.Pabs = 3;
    r.Trel = 20;
    r.Tabs = 293;
    r.VkinNorm = r.VkinBetr = 0.1L;
    r.cp = 4.19L;
    r.Waerme_berechnen = false;
    P->Anz_Schleifen = 1;
    return P;
}

// Air-like gas run in DN 100: rho_N 1.293, c 110 K, eta_N 0.0171 cP, 5000 Nm³/h,
// lambda = 0.02 in the rough regime, 1 bar gauge, 0 °C, one sub-step.
inline std::unique_ptr<Projekt> luftstrang()
{
    auto P = neues_projekt();
    StrangRecord& r = P->Akt();
    r.Strangname = QStringLiteral("Druckluft");
    r.Mediumdatei = QStringLiteral("Luft.GAS");
    r.Aggregatzustand = Gasfoermig;
    r.Ad = 108;
    r.D = 100;
    r.k = rauhigkeit_fuer(100, 0.02L);
    r.DichteNorm = 1.293L;
    r.c = 110;
    r.VdynNorm = 0.0171L;
    r.QNorm = 5000;
    r.Prel = 1;
    r.Pabs = 2;
    r.Trel = 0;
    r.Tabs = 273;
    r.DichteBetr = 2 * 270.0L / 273 * 1.293L;
    r.cp = 1.005L;
    r.Waerme_berechnen = false;
    P->Anz_Schleifen = 1;
    return P;
}

inline TeilRecord rohr(Real L)
{
    TeilRecord t;
    t.Typ = Typ_Rohr;
    t.Stueck = L;
    t.Benennung = QStringLiteral("Rohr");
    return t;
}

inline TeilRecord element(Real zeta, Real anzahl = 1)
{
    TeilRecord t;
    t.Typ = Typ_Element;
    t.Stueck = anzahl;
    t.Zeta = zeta;
    t.Benennung = QStringLiteral("Ventil");
    return t;
}

inline TeilRecord tstueck(int typ, int winkel, Real d2_innen, Real Q2, std::uint8_t einheit)
{
    TeilRecord t;
    t.Typ = typ;
    t.Stueck = 1;
    t.Benennung = QStringLiteral("T-Stück");
    t.Abzweigwinkel = winkel;
    t.d2_innen = d2_innen;
    t.Q2 = Q2;
    t.Q2_Einheit = einheit;
    return t;
}

// Puts the parts into the current run, from part 1 on.
inline void teile_setzen(Projekt& P, std::initializer_list<TeilRecord> teile)
{
    int i = 0;
    for (const TeilRecord& t : teile)
        P.Teil(++i) = t;
    P.Akt().Anz_Teile = i;
}
