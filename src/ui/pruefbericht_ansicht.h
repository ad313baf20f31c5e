// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

// Calculates the verification set of the data folder beside the event loop and shows its report
// in a print preview, from where it is printed or saved as a PDF file.
void Pruefbericht_Zeigen(QWidget* eltern, const QString& datenordner);
