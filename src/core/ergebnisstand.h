// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "projekt.h"

#include <QString>
#include <QStringList>
#include <cstdint>

// The name of a method as the pages, the reports and the command line show it.
QString Verfahrensname(Rechenverfahren v);

// The fingerprint of what run s's results depend on when calculated by method `v`: the run's
// entries, its parts' entries, its medium file's bytes (read from P.Datenordner) and the
// project's settings that method uses. Names of the run and its parts are left out.
std::uint64_t Strang_Fingerabdruck(const Projekt& P, int s, Rechenverfahren v);

// The fingerprint as the project file writes it (16 hexadecimal digits) and back.
QString Fingerabdruck_Text(std::uint64_t abdruck);
bool Fingerabdruck_Lesen(QStringView text, std::uint64_t& abdruck);

// True when run s holds any result at all: a part with an inlet state or a loss.
bool Strang_Hat_Ergebnisse(const Projekt& P, int s);

// Records a calculation of run s that just ended: calculated by the project's method for the
// inputs it has now, or failed with `grund`.
void Ergebnis_Festhalten(Projekt& P, int s, bool berechnet, const QString& grund = {});

// Whether the results a run holds may be shown as its results now.
enum class Ergebnislage {
    Nicht_Berechnet,   // the run holds no results
    Berechnet,         // calculated in this session for its present inputs
    Aus_Datei,         // read from a file that says they belong to its present inputs
    Ungeprueft,        // read from a file that does not say what they belong to
    Geaendert,         // inputs, medium file or settings changed since
    Anderes_Verfahren, // calculated by the other method than the project's
    Fehlgeschlagen,    // the last calculation failed
};

struct Ergebnisbefund {
    Ergebnislage lage = Ergebnislage::Nicht_Berechnet;
    Rechenverfahren verfahren = Rechenverfahren::Klassisch; // of the results held
    QString grund;                                          // Fehlgeschlagen: why
    std::int64_t zeit = 0; // when calculated, ms since 1970; 0 when not known

    // The results are those of the run's present inputs, or at least not known to be stale
    // (a file of an older version): they are shown as results and counted in totals.
    bool gilt() const
    {
        return lage == Ergebnislage::Berechnet || lage == Ergebnislage::Aus_Datei ||
               lage == Ergebnislage::Ungeprueft;
    }
    // The state in words: "berechnet", "nicht berechnet", "Eingaben geändert", …
    QString text() const;
    // The state, and for valid results the method and, when known, the date of the calculation:
    // "berechnet, klassisch, 17.12.2026 08:15".
    QString beschreibung() const;
    // The line that pages and reports show with a run's results: "Ergebnis: " and the above.
    QString zeile() const;
};

Ergebnisbefund Ergebnis_Pruefen(const Projekt& P, int s);

// The sum of the runs' temperature and pressure losses over the runs whose results are valid;
// the others are named with their state.
struct Strangsumme {
    Real dt = 0, dp = 0;
    int gezaehlt = 0, straenge = 0;
    int klassisch = 0, heute = 0; // counted runs by method
    QStringList ausgelassen;      // "Strang 3 (Eingaben geändert)"

    // "Summe über alle 5 Stränge (klassisch)." or "Summe über 3 von 5 Strängen (…)." and, when
    // runs were left out, "Nicht in der Summe: Strang 2 (nicht berechnet), …".
    QStringList texte() const;
};
Strangsumme Strangsumme_Bilden(const Projekt& P);
