// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "auslegung.h"
#include "druckflaeche.h"

#include <QByteArray>

// The report "Auslegung" of the current run under the title block: the flow found with the end
// pressure asked for and the method, or the size table with the chosen limits and the size marked.
void Auslegung_Drucken(Druckflaeche& F, Projekt& P, const Durchflussergebnis& e);
void Auslegung_Drucken(Druckflaeche& F, Projekt& P, const Groessentabelle& t);

// The same as a PDF file's bytes.
QByteArray Auslegung_Pdf(Projekt& P, const Durchflussergebnis& e);
QByteArray Auslegung_Pdf(Projekt& P, const Groessentabelle& t);

// The cells of a size's row as the dialog and the report show them: size, inner diameter,
// highest velocity, gradient, loss, end pressure, heat loss, content per metre and of the run,
// pressure rating, the limits met.
QStringList Groesse_Zellen(const Groessenzeile& z);

// "ja", or "nein: " and the limits a size misses ("w", "R", "p Ende", "Δp", "PN"); for a size
// that could not be calculated, why.
QString Groesse_Grenzentext(const Groessenzeile& z);
