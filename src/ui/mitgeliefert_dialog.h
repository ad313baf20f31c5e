// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

// "Mitgelieferte Dateien wiederherstellen…": lists the shipped files whose copy in the data
// folder differs from what is shipped or is missing, and puts back the ones the user ticks.
void Mitgelieferte_Dateien_Wiederherstellen(QWidget* eltern, const QString& datenordner);
