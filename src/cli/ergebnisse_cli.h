// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "berichte.h"
#include "projekt.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>

// A part's columns of the result table as JSON fields under their keys; null where no calculation
// of this call recorded a value.
void Teilwerte_Json(QJsonObject& teil, const TeilRecord& t, int nr);
// The run's values of the columns that have one for the whole run.
void Strangwerte_Json(QJsonObject& strang, const Projekt& P, int s);

// The result table of run s as text with aligned columns, each line indented by two blanks.
QString Ergebnistabelle_Text(const Projekt& P, int s);

// The warnings for the printed runs whose results are not valid (none, stale, failed, of the
// other method): the run of the reports, and with the sums every run.
QStringList Unberechnet_Warnungen(const Projekt& P, int druck_strang, const Berichtsauswahl& a);

// Reads the value of --csv-trenner: one character that can separate fields.
bool Csv_Trenner_Lesen(const QString& text, QChar& trenner);
