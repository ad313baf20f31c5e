// SPDX-License-Identifier: GPL-3.0-or-later
#include "datenordner.h"

#include "dateien.h"
#include "fehler.h"
#include "programminfo.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// Written into the user's folder after it has been filled; holds the version that filled it.
const QString Marke = QStringLiteral(".flusszehrung-version");

bool beschreibbarer_ordner(const QString& pfad)
{
    const QFileInfo info(pfad);
    return info.isDir() && info.isWritable();
}

void kopieren_wo_fehlend(const QString& von, const QString& nach)
{
    QDir().mkpath(nach);
    QDirIterator it(von, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString quelle = it.next();
        const QString ziel = nach + QLatin1Char('/') + QDir(von).relativeFilePath(quelle);
        QDir().mkpath(QFileInfo(ziel).absolutePath());
        if (!QFileInfo::exists(ziel) && QFile::copy(quelle, ziel))
            // The installed files are read-only; the user's copies must not be.
            QFile::setPermissions(ziel,
                                  QFile::permissions(ziel) | QFile::WriteOwner | QFile::ReadOwner);
    }
}

QString marke_lesen(const QString& ordner)
{
    QByteArray inhalt;
    QString grund;
    return Datei_Lesen(QDir(ordner).filePath(Marke), inhalt, grund)
               ? QString::fromUtf8(inhalt).trimmed()
               : QString();
}

void marke_schreiben(const QString& ordner, const QString& version)
{
    try {
        Datei_Schreiben(QDir(ordner).filePath(Marke), version.toUtf8() + '\n');
    } catch (const Fehler&) {
        // Without the mark the shipped files are offered again at the next start; nothing is lost.
    }
}

} // namespace

QString Datenordner_Waehlen(const Datenorte& orte)
{
    if (!orte.option.isEmpty())
        return QDir(orte.option).absolutePath();
    if (!orte.umgebung.isEmpty())
        return QDir(orte.umgebung).absolutePath();
    const QString beim_programm = orte.programmordner + QStringLiteral("/Daten");
    if (beschreibbarer_ordner(beim_programm))
        return beim_programm;
    // FZ_DATEN_INSTALLIERT: the installed data folder relative to the installed programs.
    const QString installiert =
        QDir::cleanPath(orte.programmordner + QStringLiteral("/" FZ_DATEN_INSTALLIERT));
    const QString mitgeliefert = QFileInfo(beim_programm).isDir() ? beim_programm : installiert;
    const QString& benutzer = orte.benutzerordner;
    if (QFileInfo(mitgeliefert).isDir() && marke_lesen(benutzer) != orte.version) {
        kopieren_wo_fehlend(mitgeliefert, benutzer);
        marke_schreiben(benutzer, orte.version);
    }
    QDir().mkpath(benutzer);
    return benutzer;
}

QString Datenordner_Bestimmen(const QString& option)
{
    return Datenordner_Waehlen({option, qEnvironmentVariable("FLUSSZEHRUNG_DATEN"),
                                QCoreApplication::applicationDirPath(),
                                QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
                                    QStringLiteral("/Daten"),
                                Programmversion()});
}

QString Datenpfad(const QString& ordner, const QString& dateiname)
{
    return QDir(ordner).filePath(dateiname);
}
