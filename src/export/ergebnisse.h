// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "projekt.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

// The result table of a run: one row per part, the same columns on screen, on paper and in
// exported files.
enum class Ergebnisspalte {
    Nr,
    Benennung,
    Stueck,
    Zeta,
    P_Anfang,
    T_Anfang,
    dp,
    dt,
    w,
    Re,
    Lambda,
};
constexpr int Anzahl_Ergebnisspalten = int(Ergebnisspalte::Lambda) + 1;

// German column headings, in column order.
const QStringList& Ergebnisspalten_Titel();
// Short headings for narrow printed columns: name and unit (empty when none).
const QList<std::pair<QString, QString>>& Ergebnisspalten_Kurztitel();

// The number of a column for part `nr`; nothing for the name and for inlet values that no
// calculation of this session has recorded.
std::optional<Real> Ergebniswert(const TeilRecord& t, int nr, Ergebnisspalte s);

// The display text of a cell with the project's decimals ("-" for an unknown value or a part
// without zeta value).
QString Ergebnistext(const TeilRecord& t, int nr, Ergebnisspalte s, int nachkommastellen);

// Distance of each part's inlet from the start of the run in metres (pipes count by their
// length, fittings have none): element i - 1 for part i, element n for the run's end.
std::vector<Real> Teilpositionen(const Projekt& P, int s);

// The sentence that names a flow regime; empty for a value outside the known regimes.
QString Stroemungssatz(int bereich);
