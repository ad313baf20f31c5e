// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "projekt.h"

#include <QByteArray>
#include <QString>
#include <vector>

// The result tables of runs as CSV: one row per part with the run's number and name before the
// columns of the result table, a German header, CRLF line ends, UTF-8 with byte-order mark.
// With the separator ";" numbers take the decimal separator of QLocale() (what German
// spreadsheets open directly); with any other separator they take a point.
QByteArray Ergebnisse_Csv(const Projekt& P, const std::vector<int>& straenge, QChar trenner = u';');

// Writes the text atomically; on failure `fehler` holds a German reason.
bool Csv_Schreiben(const QString& pfad, const QByteArray& inhalt, QString* fehler);
