// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The data folder that holds the medium files and help pages, first match wins:
// the given option (--daten), the environment variable FLUSSZEHRUNG_DATEN, "Daten" beside
// the program when it exists and is writable (a build tree), otherwise a per-user folder.
// The per-user folder is kept up to the shipped data ("Daten" beside the program or the
// installed share/flusszehrung) at every start: a shipped file the user has not changed follows
// a new shipped content, one the user changed stays and is named once in `meldung`, the user's
// own files are never touched, and the installed folder is only read.
QString Datenordner_Bestimmen(const QString& option = {}, QString* meldung = nullptr);

// The same choice with every input given, for Datenordner_Bestimmen and its tests.
struct Datenorte {
    QString option, umgebung;
    QString programmordner; // the folder of the running program
    QString benutzerordner; // the per-user data folder
};
QString Datenordner_Waehlen(const Datenorte& orte, QString* meldung = nullptr);

// Where the shipped data of the program in `programmordner` lies: "Daten" beside it (a build)
// or the installed share/flusszehrung.
QString Mitgeliefert_Ordner(const QString& programmordner);

// The path of a file inside the data folder.
QString Datenpfad(const QString& ordner, const QString& dateiname);
