// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "projekt.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

// The result table of a run: one row per part, the same columns on screen, on paper, in the chart
// and in exported files. A new quantity is added here: a column, its entry in the table of
// columns and its value.
enum class Ergebnisspalte {
    Nr,
    Benennung,
    Stueck,
    Hoehe,
    Zeta,
    K,
    K_Quelle,
    P_Anfang,
    T_Anfang,
    dp,
    dp_statisch,
    dt,
    Massenstrom,
    w,
    w_Aus,
    Re,
    Lambda,
};
constexpr int Anzahl_Ergebnisspalten = int(Ergebnisspalte::Lambda) + 1;

// Which runs a column is shown for (the exported files have every column).
enum class Sichtbar : std::uint8_t {
    Immer,
    Mit_Hoehen, // a run whose parts rise or fall
    Heute,      // a run whose results are by today's method
};

// What a column is: its heading and unit, the short heading of narrow printed columns, its keys in
// the JSON output (per part, per run; empty where it has none) and its printed width.
struct Spaltenangabe {
    QString name;
    QString einheit; // empty when none
    QString kurzname;
    QString schluessel_teil;
    QString schluessel_strang;
    bool eingabe = false;      // entered by the user, known without a calculation
    int nachkommastellen = -1; // -1: the project's
    int druckbreite = 0;       // 0.01 mm
    Sichtbar sichtbar = Sichtbar::Immer;
    bool text = false; // a text, left-aligned; else a number
};
const Spaltenangabe& Ergebnisspalte_Angabe(Ergebnisspalte s);

// Whether a part of run s rises or falls.
bool Strang_Hat_Hoehen(const Projekt& P, int s);
// Whether the table of run s shows the column (the exported files have every column).
bool Ergebnisspalte_Zeigen(const Projekt& P, int s, Ergebnisspalte spalte);

// German column headings with their unit ("Anfangsdruck [bar]"), in column order.
const QStringList& Ergebnisspalten_Titel();

// The number of a column for part `nr`; nothing for the name and for values that no calculation
// of this session has recorded.
std::optional<Real> Ergebniswert(const TeilRecord& t, int nr, Ergebnisspalte s);

// The value of a column for the whole run: the sum or the start or end value where the column has
// one, else nothing.
std::optional<Real> Strangwert(const Projekt& P, int s, Ergebnisspalte spalte);

// The display text of a cell with the project's decimals ("-" for an unknown value or a part
// without zeta value).
QString Ergebnistext(const TeilRecord& t, int nr, Ergebnisspalte s, int nachkommastellen);

// Where today's method took a fitting's K from: "ζ", "8·f_T", "Kv", "Crane", …; empty for a pipe
// or without such a calculation.
QString Kquelle_Text(const TeilRecord::Einlasswerte& e);

// Distance of each part's inlet from the start of the run in metres (pipes count by their
// length, fittings have none): element i - 1 for part i, element n for the run's end.
std::vector<Real> Teilpositionen(const Projekt& P, int s);

// The sentence that names a flow regime; empty for a value outside the known regimes.
QString Stroemungssatz(int bereich);
