#include "datenordner.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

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
        if (!QFileInfo::exists(ziel))
            QFile::copy(quelle, ziel);
    }
}

} // namespace

QString Datenordner_Bestimmen(const QString& option)
{
    if (!option.isEmpty())
        return QDir(option).absolutePath();
    const QString umgebung = qEnvironmentVariable("FLUSSZEHRUNG_DATEN");
    if (!umgebung.isEmpty())
        return QDir(umgebung).absolutePath();
    const QString beim_programm = QCoreApplication::applicationDirPath() + QStringLiteral("/Daten");
    if (beschreibbarer_ordner(beim_programm))
        return beim_programm;
    const QString benutzer =
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/Daten");
    if (!QFileInfo::exists(benutzer) && QFileInfo(beim_programm).isDir())
        kopieren_wo_fehlend(beim_programm, benutzer);
    QDir().mkpath(benutzer);
    return benutzer;
}

QString Datenpfad(const QString& ordner, const QString& dateiname)
{
    return QDir(ordner).filePath(dateiname);
}
