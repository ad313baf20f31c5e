// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// Where the project dialogs start and which projects were opened last, kept across starts in the
// user's settings.

// The open project's folder when it has a file, else the folder used last, else the data folder
// when it lies beside the program (the classic place), else the user's documents folder.
QString Projektdialog_Ordner(const QString& projektdatei, bool benannt, const QString& datenordner,
                             const QString& programmordner);

// A project file the user opened or saved: its folder is the one used last, and it goes to the
// top of the recently opened ones (at most eight).
void Projekt_Merken(const QString& datei);

QStringList Zuletzt_Geoeffnet();
void Zuletzt_Vergessen(const QString& datei);
