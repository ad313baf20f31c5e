// SPDX-License-Identifier: GPL-3.0-or-later
#include "stoffwerte.h"

#include "arithmetik.h"
#include "meldungen.h"
#include "zustand.h"

namespace {

constexpr Real T_Norm = 273;

// Far beyond any real gas: a target above the law's value here is never reached.
constexpr Real C_Grenze = 1e9;

} // namespace

bool Sutterlandkonstante_Berechnen(Real& C, Real eta2, Real T2, Real eta0)
{
    C = 0;
    try {
        if (eta0 < Vorhanden || T2 + T_Norm < Vorhanden || eta2 < Vorhanden)
            return false;
        if (eta2 > Gasviskositaet(T2, eta0, C_Grenze))
            return false;
        auto erreicht = [&] { return Gasviskositaet(T2, eta0, C) >= eta2; };
        // Coarse to fine: overshoot with each step, then go back one step.
        for (Real schritt : {1e7L, 1e6L, 1e5L, 1e4L, 1000.0L, 100.0L, 10.0L, 1.0L}) {
            do
                C += schritt;
            while (!erreicht());
            C -= schritt;
        }
        do
            C += 0.1L;
        while (!erreicht());
        return true;
    } catch (const Rechenfehler&) {
        C = 0;
        return false;
    }
}

bool Ausdehnungszahl_Berechnen(Real& beta, Real T1, Real rho1, Real T2, Real rho2)
{
    if (!(T2 > T1)) {
        Meldung_Zeigen(QStringLiteral("Die erste Temperatur muß kleiner als die zweite sein"),
                       Meldungsart::Fehler);
        return false;
    }
    if (rho2 == rho1) {
        Meldung_Zeigen(
            QStringLiteral("Die erste und die zweite Dichte müssen unterschiedlich sein"),
            Meldungsart::Fehler);
        return false;
    }
    try {
        beta = -teilen(pruefen(rho2 - rho1), pruefen(T2 - T1));
        return true;
    } catch (const Rechenfehler&) {
        Meldung_Zeigen(QStringLiteral("Fehler in den Eingaben"), Meldungsart::Fehler);
        return false;
    }
}
