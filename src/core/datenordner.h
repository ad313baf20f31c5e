#pragma once

#include <QString>

// The data folder that holds the medium files and help pages, first match wins:
// the given option (--daten), the environment variable FLUSSZEHRUNG_DATEN, "Daten" beside
// the program when it exists and is writable, otherwise a per-user folder that is created
// on first use and filled with a copy of the shipped files.
QString Datenordner_Bestimmen(const QString& option = {});

// The path of a file inside the data folder.
QString Datenpfad(const QString& ordner, const QString& dateiname);
