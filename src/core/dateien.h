// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// Whole-file access for every file the programs read or write themselves. Only regular files
// are read or replaced: a folder, device, pipe or socket is refused without waiting on it.
// Every failure is told in German and names the file by its full path, whatever the system's
// language; the texts are the same for every caller.

// Files are refused above this size: no project, medium or help file comes close to it.
constexpr qint64 Hoechste_Dateigroesse = 16 * 1024 * 1024;

// Reads the whole file. On failure returns false with the German reason.
bool Datei_Lesen(const QString& pfad, QByteArray& inhalt, QString& grund);

// Replaces the file atomically: on failure the old file stays as it was and nothing is left
// beside it. Throws Fehler with the German reason.
void Datei_Schreiben(const QString& pfad, const QByteArray& inhalt);

// Why `pfad` cannot be written to, or an empty text when it can be tried: refuses an existing
// folder, device, pipe or socket. Datei_Schreiben checks this itself.
QString Schreibziel_Pruefen(const QString& pfad);

// "Die Datei „…“ kann nicht gelesen/geschrieben werden: <ursache>." with the full path.
QString Lesefehler_Text(const QString& pfad, const QString& ursache);
QString Schreibfehler_Text(const QString& pfad, const QString& ursache);
