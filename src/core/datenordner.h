// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The data folder that holds the medium files and help pages, first match wins:
// the given option (--daten), the environment variable FLUSSZEHRUNG_DATEN, "Daten" beside
// the program when it exists and is writable (a build tree), otherwise a per-user folder.
// The per-user folder is filled from the shipped data: "Daten" beside the program or the
// installed share/flusszehrung; files it already has are kept, so the user's own media and
// changes survive, and the installed folder is only read.
QString Datenordner_Bestimmen(const QString& option = {});

// The same choice with every input given, for Datenordner_Bestimmen and its tests.
struct Datenorte {
    QString option, umgebung;
    QString programmordner; // the folder of the running program
    QString benutzerordner; // the per-user data folder
    QString version;        // a new version adds the shipped files the user's folder lacks
};
QString Datenordner_Waehlen(const Datenorte& orte);

// The path of a file inside the data folder.
QString Datenpfad(const QString& ordner, const QString& dateiname);
