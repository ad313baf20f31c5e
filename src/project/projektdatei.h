// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "projekt.h"

#include <QString>

// Writes the project to P.Projektdateiname. Returns false when a value cannot be written
// (nothing is written then); throws Fehler when the file cannot be written. The write is
// atomic: the previous file stays intact on failure.
bool Projekt_Speichern(const Projekt& P);

// The lines that Projekt_Speichern writes; false when a value cannot be written.
bool Projekt_Zeilen(const Projekt& P, QStringList& zeilen);

// Reads P.Projektdateiname. The project in memory is changed only when the whole file was
// read; otherwise it stays as it was and `grund` says why, naming the line.
bool Projekt_Laden(Projekt& P, QString* grund = nullptr);
