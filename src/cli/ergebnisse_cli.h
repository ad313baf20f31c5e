// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "berichte.h"
#include "projekt.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>

// Velocity, Reynolds number and friction factor at a part's inlet as JSON fields "w", "Re" and
// "lambda"; null where no calculation of this call recorded them.
void Einlasswerte_Json(QJsonObject& teil, const TeilRecord& t);

// The warnings for the printed runs whose results are not valid (none, stale, failed, of the
// other method): the run of the reports, and with the sums every run.
QStringList Unberechnet_Warnungen(const Projekt& P, int druck_strang, const Berichtsauswahl& a);

// Reads the value of --csv-trenner: one character that can separate fields.
bool Csv_Trenner_Lesen(const QString& text, QChar& trenner);
