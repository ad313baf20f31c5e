// SPDX-License-Identifier: GPL-3.0-or-later
#include "datenordner.h"

#include "dateien.h"
#include "fehler.h"
#include "mitgeliefert.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

bool beschreibbarer_ordner(const QString& pfad)
{
    const QFileInfo info(pfad);
    return info.isDir() && info.isWritable();
}

} // namespace

QString Datenordner_Waehlen(const Datenorte& orte, QString* meldung)
{
    if (!orte.option.isEmpty())
        return QDir(orte.option).absolutePath();
    if (!orte.umgebung.isEmpty())
        return QDir(orte.umgebung).absolutePath();
    const QString beim_programm = orte.programmordner + QStringLiteral("/Daten");
    if (beschreibbarer_ordner(beim_programm))
        return beim_programm;
    const QString mitgeliefert = Mitgeliefert_Ordner(orte.programmordner);
    const QString& benutzer = orte.benutzerordner;
    const QStringList behalten = Mitgeliefert_Abgleichen(mitgeliefert, benutzer);
    if (meldung)
        *meldung = Abgleich_Meldung(behalten, mitgeliefert);
    QDir().mkpath(benutzer);
    return benutzer;
}

QString Mitgeliefert_Ordner(const QString& programmordner)
{
    const QString beim_programm = programmordner + QStringLiteral("/Daten");
    // FZ_DATEN_INSTALLIERT: the installed data folder relative to the installed programs.
    const QString installiert =
        QDir::cleanPath(programmordner + QStringLiteral("/" FZ_DATEN_INSTALLIERT));
    return QFileInfo(beim_programm).isDir() ? beim_programm : installiert;
}

QString Datenordner_Bestimmen(const QString& option, QString* meldung)
{
    return Datenordner_Waehlen({option, qEnvironmentVariable("FLUSSZEHRUNG_DATEN"),
                                QCoreApplication::applicationDirPath(),
                                QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
                                    QStringLiteral("/Daten")},
                               meldung);
}

QString Datenpfad(const QString& ordner, const QString& dateiname)
{
    return QDir(ordner).filePath(dateiname);
}
