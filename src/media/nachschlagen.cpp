// SPDX-License-Identifier: GPL-3.0-or-later
#include "nachschlagen.h"

#include "fehler.h"
#include "meldungen.h"
#include "zahlen.h"

#include <algorithm>
#include <cmath>

namespace {

const QString Ergaenzen = QStringLiteral("\rBite ergänzen Sie die Mediendatei.");

enum class Ergebnis { Gefunden, Ausserhalb };

// The common core of the look-ups. Throws when the table has no end mark within its rows.
Ergebnis nachschlagen(Projekt& P, const Tabelle<Real, Max_Tabellenzeilen>& Wert, Real T, Real& aus)
{
    // Throws through Ausserhalb_Tabelle when there is no end mark. A T outside the first to last
    // row returns Ausserhalb and leaves aus unchanged.
    if (Ausserhalb_Tabelle(P, T))
        return Ergebnis::Ausserhalb;
    const Real* Temp = P.Akt_Fluessigkeit.Temperatur.begin();
    const Real* W = Wert.begin();
    // An exact hit is searched over all positions first, those beyond the end mark included.
    for (int i = 0; i < Max_Tabellenzeilen; ++i) {
        if (Temp[i] == T) {
            aus = W[i];
            return Ergebnis::Gefunden;
        }
    }
    // Otherwise the first pair of neighbours that strictly bracket T is interpolated. For example,
    // 20 → 998 and 40 → 992 give 995 at T 30.
    for (int i = 0; i + 1 < Max_Tabellenzeilen; ++i) {
        if (Temp[i] < T && T < Temp[i + 1]) {
            const Real y = Linear_Interpolieren(Temp[i], T, Temp[i + 1], W[i], W[i + 1]);
            // The Fehler thrown here is caught in wert_bei, which sets aus to 0.
            if (!std::isfinite(y))
                throw Fehler(
                    QStringLiteral("Rechenfehler bei der Interpolation in der Mediumstabelle."));
            aus = y;
            return Ergebnis::Gefunden;
        }
    }
    // Only a table out of order gets here: the output keeps its value.
    Strangtexte_Fuellen(P, P.Akt_Strang);
    return Ergebnis::Gefunden;
}

// The prepared form of the core: the same row and the same interpolation, found by halving.
Ergebnis nachschlagen(const Tabellensuche& t, const Tabelle<Real, Max_Tabellenzeilen>& Wert, Real T,
                      Real& aus)
{
    if (T < t.kleinste() || T > t.groesste())
        return Ergebnis::Ausserhalb;
    const Real* Temp = t.medium().Temperatur.begin();
    const Real* W = Wert.begin();
    // lower_bound gives the first row not below T: either an exact hit, or T lies between rows i -
    // 1 and i.
    const int i = t.zeile_ab(T);
    if (Temp[i] == T) {
        aus = W[i];
        return Ergebnis::Gefunden;
    }
    const Real y = Linear_Interpolieren(Temp[i - 1], T, Temp[i], W[i - 1], W[i]);
    if (!std::isfinite(y))
        throw Fehler(QStringLiteral("Rechenfehler bei der Interpolation in der Mediumstabelle."));
    aus = y;
    return Ergebnis::Gefunden;
}

enum class Groesse { Dichte, Viskositaet };

// Density or viscosity at T; a missing value leaves its message in Tabellenmeldung.
bool wert_bei(Projekt& P, const Tabellensuche* t, Groesse g, Real& aus, Real T)
{
    // A T below -100000 fails without a message and leaves aus unchanged.
    if (T < -100000)
        return false;
    const MediumFrecord& M = P.Akt_Fluessigkeit;
    const auto& Wert = g == Groesse::Dichte ? M.Dichte : M.Viskositaet;
    try {
        // The halving search runs only when t was built ordered and T is finite; a NaN T takes the
        // row-by-row path.
        const bool schnell = t && t->geordnet() && std::isfinite(T);
        if ((schnell ? nachschlagen(*t, Wert, T, aus) : nachschlagen(P, Wert, T, aus)) ==
            Ergebnis::Gefunden)
            return true;
        // The message rounds T to whole degrees.
        P.Tabellenmeldung =
            QStringLiteral("Für ") +
            QString::number(static_cast<double>(std::nearbyint(T)), 'f', 0) +
            (g == Groesse::Dichte ? QStringLiteral(" °C liegt kein Dichtewert vor")
                                  : QStringLiteral(" °C liegt kein Viskositätswert vor")) +
            Ergaenzen;
        return false;
    } catch (const Fehler&) {
        // A missing end mark or a failed interpolation gives 0 and false without setting
        // Tabellenmeldung.
        aus = 0;
        return false;
    }
}

} // namespace

bool Ausserhalb_Tabelle(const Projekt& P, Real T)
{
    const Real* Temp = P.Akt_Fluessigkeit.Temperatur.begin();
    // An end mark at the first position means no rows, so every T is outside.
    if (Temp[0] == Tabellenende)
        return true;
    int ende = 1;
    while (ende < Max_Tabellenzeilen && Temp[ende] != Tabellenende)
        ++ende;
    if (ende == Max_Tabellenzeilen)
        throw Fehler(QStringLiteral("Die Tabelle der Flüssigkeit „%1“ hat keine Endmarke.")
                         .arg(P.Akt_Fluessigkeit.Mediumname.str()));
    // The range is the first row to the row before the end mark; it takes the rows as ascending.
    return T < Temp[0] || T > Temp[ende - 1];
}

bool Dichte_Norm_Bestimmen(Projekt& P, Real& aus)
{
    Real wert = aus;
    // Fixed at 20 °C. A Fehler from nachschlagen is not caught here and reaches the caller.
    if (nachschlagen(P, P.Akt_Fluessigkeit.Dichte, 20, wert) == Ergebnis::Ausserhalb) {
        Meldung_Zeigen(QStringLiteral("Für 20°C  liegt kein Dichtewert vor") + Ergaenzen,
                       Meldungsart::Warnung);
        return false;
    }
    aus = wert;
    return true;
}

bool Dichte_Bei(Projekt& P, Real& aus, Real T)
{
    return wert_bei(P, nullptr, Groesse::Dichte, aus, T);
}

bool Viskositaet_Bei(Projekt& P, Real& aus, Real T)
{
    return wert_bei(P, nullptr, Groesse::Viskositaet, aus, T);
}

bool Dichte_Bei(Projekt& P, const Tabellensuche& t, Real& aus, Real T)
{
    // The prepared search is used only when it was built for this project's current liquid;
    // otherwise rows are searched one by one.
    return wert_bei(P, &t.medium() == &P.Akt_Fluessigkeit ? &t : nullptr, Groesse::Dichte, aus, T);
}

bool Viskositaet_Bei(Projekt& P, const Tabellensuche& t, Real& aus, Real T)
{
    return wert_bei(P, &t.medium() == &P.Akt_Fluessigkeit ? &t : nullptr, Groesse::Viskositaet, aus,
                    T);
}

Tabellensuche::Tabellensuche(const MediumFrecord& M) : M_(M)
{
    const Real* Temp = M.Temperatur.begin();
    int n = 0;
    while (n < Max_Tabellenzeilen && Temp[n] != Tabellenende)
        ++n;
    if (n == 0 || n == Max_Tabellenzeilen)
        return; // empty, or no end mark: the row-by-row search reports it
    zeilen_ = n;
    // Needs a strictly ascending order: two equal neighbours leave geordnet_ false.
    for (int i = 0; i + 1 < n; ++i)
        if (!(Temp[i] < Temp[i + 1]))
            return;
    for (int i = n; i < Max_Tabellenzeilen; ++i)
        if (!(Temp[i] < Temp[0] || Temp[i] > Temp[n - 1]))
            return; // an exact hit beyond the end mark would win in the row-by-row search
    geordnet_ = true;
}

int Tabellensuche::zeile_ab(Real T) const
{
    const Real* Temp = M_.Temperatur.begin();
    // Searches the first zeilen_ rows, whose strict ascending order the constructor checked.
    return static_cast<int>(std::lower_bound(Temp, Temp + zeilen_, T) - Temp);
}

bool VkinNorm_Bestimmen(Projekt& P)
{
    return Viskositaet_Bei(P, P.Akt().VkinNorm, 20);
}

Real Linear_Interpolieren(Real x1, Real x, Real x2, Real y1, Real y2)
{
    // The straight line through (x1, y1) and (x2, y2), taken at x. With x1 == x2 the result is not
    // finite, which the look-ups refuse.
    return y2 + (x - x2) / (x1 - x2) * (y1 - y2);
}

Real Viskositaet_Interpolieren(Real T1, Real v1, Real T2, Real v2, Real T)
{
    // Interpolates linearly in log(log(v)) against T. It needs v1 and v2 above 1; at or below 1
    // the double logarithm is not finite.
    const Real a = std::log(std::log(v1));
    const Real b = std::log(std::log(v2));
    const Real r = a + (T - T1) * (b - a) / (T2 - T1);
    return std::exp(std::exp(r));
}
