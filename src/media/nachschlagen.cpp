#include "nachschlagen.h"

#include "fehler.h"
#include "meldungen.h"
#include "zahlen.h"

#include <cmath>

namespace {

const QString Ergaenzen = QStringLiteral("\rBite ergänzen Sie die Mediendatei.");

enum class Ergebnis { Gefunden, Ausserhalb };

// The common core of the look-ups. Throws when the table has no end mark within its rows.
Ergebnis nachschlagen(Projekt& P, const Tabelle<Real, Max_Tabellenzeilen>& Wert, Real T, Real& aus)
{
    if (Ausserhalb_Tabelle(P, T))
        return Ergebnis::Ausserhalb;
    const Real* Temp = P.Akt_Fluessigkeit.Temperatur.begin();
    const Real* W = Wert.begin();
    for (int i = 0; i < Max_Tabellenzeilen; ++i) {
        if (Temp[i] == T) {
            aus = W[i];
            return Ergebnis::Gefunden;
        }
    }
    for (int i = 0; i + 1 < Max_Tabellenzeilen; ++i) {
        if (Temp[i] < T && T < Temp[i + 1]) {
            const Real y = Linear_Interpolieren(Temp[i], T, Temp[i + 1], W[i], W[i + 1]);
            if (!std::isfinite(y))
                throw Fehler(QStringLiteral("Rechenfehler bei der Interpolation in der Mediumstabelle."));
            aus = y;
            return Ergebnis::Gefunden;
        }
    }
    // Only a table out of order gets here: the output keeps its value.
    Strangtexte_Fuellen(P, P.Akt_Strang);
    return Ergebnis::Gefunden;
}

QString temperaturtext(Real T)
{
    return QString::number(static_cast<double>(std::nearbyint(T)), 'f', 0);
}

// Density or viscosity at T; a missing value leaves its message in Tabellenmeldung.
bool wert_bei(Projekt& P, const Tabelle<Real, Max_Tabellenzeilen>& Wert, Real& aus, Real T,
              const QString& groesse)
{
    if (T < -100000)
        return false;
    try {
        if (nachschlagen(P, Wert, T, aus) == Ergebnis::Gefunden)
            return true;
        P.Tabellenmeldung =
            QStringLiteral("Für ") + temperaturtext(T) + QStringLiteral(" °C liegt kein ") + groesse +
            QStringLiteral(" vor") + Ergaenzen;
        return false;
    } catch (const Fehler&) {
        aus = 0;
        return false;
    }
}

} // namespace

bool Ausserhalb_Tabelle(const Projekt& P, Real T)
{
    const Real* Temp = P.Akt_Fluessigkeit.Temperatur.begin();
    if (Temp[0] == Tabellenende)
        return true;
    int ende = 1;
    while (ende < Max_Tabellenzeilen && Temp[ende] != Tabellenende)
        ++ende;
    if (ende == Max_Tabellenzeilen)
        throw Fehler(QStringLiteral("Die Tabelle der Flüssigkeit „%1“ hat keine Endmarke.")
                         .arg(P.Akt_Fluessigkeit.Mediumname.str()));
    return T < Temp[0] || T > Temp[ende - 1];
}

bool Dichte_Norm_Bestimmen(Projekt& P, Real& aus)
{
    Real wert = aus;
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
    return wert_bei(P, P.Akt_Fluessigkeit.Dichte, aus, T, QStringLiteral("Dichtewert"));
}

bool Viskositaet_Bei(Projekt& P, Real& aus, Real T)
{
    return wert_bei(P, P.Akt_Fluessigkeit.Viskositaet, aus, T, QStringLiteral("Viskositätswert"));
}

bool VkinNorm_Bestimmen(Projekt& P)
{
    return Viskositaet_Bei(P, P.Akt().VkinNorm, 20);
}

Real Linear_Interpolieren(Real x1, Real x, Real x2, Real y1, Real y2)
{
    return y2 + (x - x2) / (x1 - x2) * (y1 - y2);
}

Real Viskositaet_Interpolieren(Real T1, Real v1, Real T2, Real v2, Real T)
{
    const Real a = std::log(std::log(v1));
    const Real b = std::log(std::log(v2));
    const Real r = a + (T - T1) * (b - a) / (T2 - T1);
    return std::exp(std::exp(r));
}
