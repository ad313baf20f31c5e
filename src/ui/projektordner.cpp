// SPDX-License-Identifier: GPL-3.0-or-later
#include "projektordner.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace {

// Both storing and reading cut the list to this length, so at most eight entries are shown even if
// the settings hold more.
constexpr int Hoechstens_Zuletzt = 8;

// The program's settings in the user's configuration folder.
struct Einstellungen : QSettings {
    Einstellungen() : QSettings(QStringLiteral("Flusszehrung"), QStringLiteral("Flusszehrung")) {}
};

const QString Schluessel_Ordner = QStringLiteral("Projekte/Ordner");
const QString Schluessel_Zuletzt = QStringLiteral("Projekte/Zuletzt");

} // namespace

QString Projektdialog_Ordner(const QString& projektdatei, bool benannt, const QString& datenordner,
                             const QString& programmordner)
{
    if (benannt) {
        const QString ordner = QFileInfo(projektdatei).absolutePath();
        if (QFileInfo(ordner).isDir())
            return ordner;
    }
    // A remembered folder is only used while it still exists as a directory; one that was removed
    // or renamed falls through to the next choice.
    const QString zuletzt = Einstellungen().value(Schluessel_Ordner).toString();
    if (!zuletzt.isEmpty() && QFileInfo(zuletzt).isDir())
        return zuletzt;
    // Absolute paths are compared, so different spellings of the same place still match; a data
    // folder anywhere else falls back to the documents folder.
    if (QDir(datenordner).absolutePath() ==
        QDir(programmordner + QStringLiteral("/Daten")).absolutePath())
        return datenordner;
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

void Projekt_Merken(const QString& datei)
{
    const QString pfad = QFileInfo(datei).absoluteFilePath();
    Einstellungen s;
    s.setValue(Schluessel_Ordner, QFileInfo(pfad).absolutePath());
    QStringList liste = s.value(Schluessel_Zuletzt).toStringList();
    // Removing before prepending moves a file opened again to the top instead of listing it twice:
    // with [A, B, C], opening B gives [B, A, C].
    liste.removeAll(pfad);
    liste.prepend(pfad);
    s.setValue(Schluessel_Zuletzt, liste.mid(0, Hoechstens_Zuletzt));
}

QStringList Zuletzt_Geoeffnet()
{
    return Einstellungen().value(Schluessel_Zuletzt).toStringList().mid(0, Hoechstens_Zuletzt);
}

void Zuletzt_Vergessen(const QString& datei)
{
    Einstellungen s;
    QStringList liste = s.value(Schluessel_Zuletzt).toStringList();
    // The path is not made absolute here, unlike in Projekt_Merken, so only an entry equal to the
    // string given is removed.
    liste.removeAll(datei);
    s.setValue(Schluessel_Zuletzt, liste);
}
