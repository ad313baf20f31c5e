// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dateien.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <optional>
#include <vector>

// Reads the file `datei` and decodes it with `dekodieren(inhalt, name, fehler)`, where name is
// the file name without extension; a file that cannot be read gives its reason in `fehler`.
template <class Dekodieren>
auto Datei_Dekodieren(const QString& datei, QStringList& fehler, Dekodieren dekodieren)
    -> decltype(dekodieren(QByteArray(), QString(), fehler))
{
    QByteArray inhalt;
    QString grund;
    if (!Datei_Lesen(datei, inhalt, grund)) {
        fehler << grund;
        return std::nullopt;
    }
    return dekodieren(inhalt, QFileInfo(datei).completeBaseName(), fehler);
}

// Every file "*<endung>" of the data folder's subfolder `unterordner`, sorted by name, read by
// `lesen(pfad, fehler)`; the files it refuses are left out.
template <class T, class Lesen>
std::vector<T> Ordner_Lesen(const QString& datenordner, const QString& unterordner,
                            const QString& endung, QStringList& fehler, Lesen lesen)
{
    std::vector<T> alle;
    const QDir ordner(QDir(datenordner).filePath(unterordner));
    for (const QString& datei :
         ordner.entryList({QLatin1Char('*') + endung}, QDir::Files, QDir::Name | QDir::IgnoreCase))
        if (std::optional<T> x = lesen(ordner.filePath(datei), fehler))
            alle.push_back(std::move(*x));
    return alle;
}
