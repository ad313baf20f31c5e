// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "projekt.h"

#include <QString>

class QWidget;

// Menu Datei → "Ergebnisse exportieren…": asks for the current run or all runs and a file name,
// then writes the CSV file.
void Ergebnisse_Exportieren(QWidget* eltern, const Projekt& P, const QString& ordner);

// Writes the results of the current run, or of all runs, as CSV; false after showing the reason.
bool Ergebnisse_Exportieren_Nach(const Projekt& P, const QString& pfad, bool alle_straenge);
