// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Line files as medium and project files are kept: Windows-1252 with CR LF on writing;
// on reading a UTF-8 or UTF-16 byte-order mark is honoured, any other file is Windows-1252,
// and CR, LF or CR LF end a line.
QString Windows1252_Dekodieren(const QByteArray& bytes);
QByteArray Windows1252_Kodieren(const QString& text);
QStringList Zeilen_Zerlegen(const QByteArray& inhalt);

// Reads all lines of a file. On failure returns false with a German reason.
bool Zeilen_Lesen(const QString& pfad, QStringList& zeilen, QString& grund);

// Writes the lines atomically: the old file stays intact when the write fails.
// Throws Fehler with a German reason on failure.
void Zeilen_Schreiben(const QString& pfad, const QStringList& zeilen);

// A medium file name is a bare name inside the data folder. Returns an empty text for a
// valid name, otherwise the German reason for refusing it.
QString Mediumname_Pruefen(const QString& name);
