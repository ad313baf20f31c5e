// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "projekt.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// Medium files in the data folder: liquids ".FLU", gases ".GAS", one value per line.
// `name` is a bare file name inside `ordner`. A read that fails reports why and leaves the
// record as it was.
bool Fluessigkeit_Lesen(const QString& ordner, const QString& name, MediumFrecord& M);
bool Fluessigkeit_Schreiben(const QString& ordner, const QString& name, const MediumFrecord& M);
bool Gas_Lesen(const QString& ordner, const QString& name, MediumGrecord& M);
bool Gas_Schreiben(const QString& ordner, const QString& name, const MediumGrecord& M);

// The same without the file: from and to the bytes of a medium file. A failed read leaves the
// record as it was and gives the reason; `name` is the file name the reason mentions.
bool Fluessigkeit_Dekodieren(const QByteArray& inhalt, const QString& name, MediumFrecord& M,
                             QString& grund);
bool Gas_Dekodieren(const QByteArray& inhalt, const QString& name, MediumGrecord& M,
                    QString& grund);
bool Fluessigkeit_Kodieren(const MediumFrecord& M, QByteArray& inhalt, QString& grund);
bool Gas_Kodieren(const MediumGrecord& M, QByteArray& inhalt, QString& grund);

// The trailing section's lines as the records keep them (`Zusatz`): the value text of the first
// line "schluessel=..." (empty when there is none), and the lines without those of the keys.
QString Abschnittswert(const QStringList& zeilen, const QString& schluessel);
QStringList Abschnitt_Ohne(const QStringList& zeilen, const QStringList& schluessel);
