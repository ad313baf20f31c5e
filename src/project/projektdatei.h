// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "projekt.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// The most calculation loops a project may ask for: more would keep one calculation busy for
// minutes.
constexpr int Max_Schleifen = 1000000;

// Writes the project to P.Projektdateiname. Returns false when a value cannot be written
// (nothing is written then); throws Fehler when the file cannot be written. The write is
// atomic: the previous file stays intact on failure. A text with characters that the file
// cannot keep is named in a warning before the file is written.
bool Projekt_Speichern(const Projekt& P);

// The lines that Projekt_Speichern writes; false when a value cannot be written.
bool Projekt_Zeilen(const Projekt& P, QStringList& zeilen);

// The bytes of the project file; false when a value cannot be written.
bool Projekt_Kodieren(const Projekt& P, QByteArray& inhalt);

// Reads a project from the bytes of a project file, as Projekt_Laden reads the file: on
// failure the project stays as it was and `grund` names the line.
bool Projekt_Dekodieren(Projekt& P, const QByteArray& inhalt, QString* grund = nullptr);

// One line for every text of the project that holds a character a project file cannot keep.
QStringList Projekt_Fremdzeichen(const Projekt& P);

// Reads P.Projektdateiname. The project in memory is changed only when the whole file was
// read; otherwise it stays as it was and `grund` says why, naming the line.
bool Projekt_Laden(Projekt& P, QString* grund = nullptr);
