// SPDX-License-Identifier: GPL-3.0-or-later
#include "mitgeliefert.h"

#include "dateien.h"
#include "fehler.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>

namespace {

// The record lies hidden in the target folder `nach`, next to the copies it describes.
const QString Aufzeichnung = QStringLiteral(".mitgeliefert");
const QString Kein_Hash = QStringLiteral("-");

// What the record holds for one file: the shipped content last seen and the content as copied
// ("-" when the user's own version was kept).
struct Eintrag {
    QString geliefert;
    QString kopiert;
    bool operator==(const Eintrag&) const = default;
};
using Eintraege = QMap<QString, Eintrag>;

// The SHA-256 of the file's bytes in hex; an empty string when the file cannot be read, which
// Mitgeliefert_Abgleichen takes as a reason to skip the file.
QString inhalt_hash(const QString& pfad)
{
    QByteArray inhalt;
    QString grund;
    if (!Datei_Lesen(pfad, inhalt, grund))
        return {};
    return QString::fromLatin1(
        QCryptographicHash::hash(inhalt, QCryptographicHash::Sha256).toHex());
}

// The record's first line names the shipped folder it was filled from.
const QString Quelle = QStringLiteral("Quelle: ");

// Each record line is "geliefert kopiert path". A path may contain spaces, so the tokens after the
// second are joined again. Lines with fewer than three tokens are dropped. A missing record gives
// an empty map, so every shipped file is then compared as new.
Eintraege lesen(const QString& nach, QString* quelle = nullptr)
{
    Eintraege e;
    QByteArray inhalt;
    QString grund;
    if (!Datei_Lesen(QDir(nach).filePath(Aufzeichnung), inhalt, grund))
        return e;
    for (const QString& zeile : QString::fromUtf8(inhalt).split(u'\n', Qt::SkipEmptyParts)) {
        if (zeile.startsWith(Quelle)) {
            if (quelle)
                *quelle = zeile.mid(Quelle.size());
            continue;
        }
        const QStringList teile = zeile.split(u' ');
        if (teile.size() >= 3)
            e.insert(teile.mid(2).join(u' '), {teile[0], teile[1]});
    }
    return e;
}

void schreiben(const QString& von, const QString& nach, const Eintraege& e)
{
    // The first line names the absolute shipped folder; the entries follow in the map's order,
    // sorted by path.
    QByteArray inhalt = (Quelle + QDir(von).absolutePath()).toUtf8() + '\n';
    for (auto it = e.begin(); it != e.end(); ++it)
        inhalt += (it->geliefert + u' ' + it->kopiert + u' ' + it.key()).toUtf8() + '\n';
    try {
        Datei_Schreiben(QDir(nach).filePath(Aufzeichnung), inhalt);
    } catch (const Fehler&) {
        // Without the record the next start compares again; a changed file is still kept.
    }
}

QStringList gelieferte_dateien(const QString& von)
{
    QStringList dateien;
    // All files below `von`, recursively, as paths relative to it; sorting keeps the order of work
    // and of the kept list stable.
    QDirIterator it(von, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        dateien << QDir(von).relativeFilePath(it.next());
    dateien.sort();
    return dateien;
}

bool kopieren(const QString& quelle, const QString& ziel)
{
    QDir().mkpath(QFileInfo(ziel).absolutePath());
    // The old copy is removed first because QFile::copy does not overwrite an existing file.
    QFile::remove(ziel);
    if (!QFile::copy(quelle, ziel))
        return false;
    // The installed files are read-only; the user's copies must not be.
    QFile::setPermissions(ziel, QFile::permissions(ziel) | QFile::WriteOwner | QFile::ReadOwner);
    return true;
}

} // namespace

QStringList Mitgeliefert_Abgleichen(const QString& von, const QString& nach)
{
    QStringList behalten;
    if (!QFileInfo(von).isDir())
        return behalten;
    QDir().mkpath(nach);
    QString aufgezeichnet; // the shipped folder the record names
    Eintraege e = lesen(nach, &aufgezeichnet);
    const Eintraege vorher = e;
    for (const QString& datei : gelieferte_dateien(von)) {
        const QString quelle = QDir(von).filePath(datei);
        const QString ziel = QDir(nach).filePath(datei);
        const QString neu = inhalt_hash(quelle);
        if (neu.isEmpty())
            continue;
        const auto alt = e.constFind(datei);
        if (alt != e.constEnd() && alt->geliefert == neu)
            continue; // nothing new shipped: the user's copy, or its absence, stays as it is
        const bool vorhanden = QFileInfo::exists(ziel);
        const QString jetzt = vorhanden ? inhalt_hash(ziel) : QString();
        // A copy that already equals the new content is only recorded. A missing copy, or one
        // still equal to what was last copied, is replaced. Any other copy is the user's: it is
        // kept and named. Its geliefert becomes the new hash, so it is named only until the next
        // shipment; kopiert stays, or is "-" when there was no entry, so it keeps counting as
        // changed.
        if (vorhanden && jetzt == neu) {
            e[datei] = {neu, neu};
        } else if (!vorhanden || (alt != e.constEnd() && jetzt == alt->kopiert)) {
            // A failed copy leaves the entry as it was, so the next start tries again.
            if (!kopieren(quelle, ziel))
                continue;
            e[datei] = {neu, neu};
        } else {
            behalten << datei;
            e[datei] = {neu, alt != e.constEnd() ? alt->kopiert : Kein_Hash};
        }
    }
    // The record is rewritten only when an entry changed or the files now come from another
    // folder.
    if (e != vorher || aufgezeichnet != QDir(von).absolutePath())
        schreiben(von, nach, e);
    return behalten;
}

QStringList Mitgeliefert_Abweichend(const QString& von, const QString& nach)
{
    QStringList abweichend;
    for (const QString& datei : gelieferte_dateien(von)) {
        const QString ziel = QDir(nach).filePath(datei);
        if (!QFileInfo::exists(ziel) || inhalt_hash(ziel) != inhalt_hash(QDir(von).filePath(datei)))
            abweichend << datei;
    }
    return abweichend;
}

void Mitgeliefert_Wiederherstellen(const QString& von, const QString& nach,
                                   const QStringList& dateien)
{
    // Entries of files not restored here stay as they were; each restored file is recorded as
    // shipped and copied alike, so it follows later shipments again.
    Eintraege e = lesen(nach);
    for (const QString& datei : dateien) {
        const QString quelle = QDir(von).filePath(datei);
        if (!kopieren(quelle, QDir(nach).filePath(datei)))
            throw Fehler(QStringLiteral("„%1“ konnte nicht wiederhergestellt werden.")
                             .arg(QDir::toNativeSeparators(QDir(nach).filePath(datei))));
        const QString h = inhalt_hash(quelle);
        e[datei] = {h, h};
    }
    schreiben(von, nach, e);
}

QString Abgleich_Meldung(const QStringList& behalten, const QString& von)
{
    // An empty list gives an empty text, so callers can test isEmpty before showing anything.
    if (behalten.isEmpty())
        return {};
    return QStringLiteral("Diese mitgelieferten Dateien haben Sie geändert; sie bleiben, wie sie "
                          "sind, obwohl eine neue Fassung mitgeliefert wird:\n  %1\n"
                          "Die neue Fassung liegt in „%2“. Zurückholen lässt sie sich mit "
                          "„Datei → Mitgelieferte Dateien wiederherstellen…“.")
        .arg(behalten.join(QStringLiteral("\n  ")), QDir::toNativeSeparators(von));
}

// Only the record's "Quelle: " line is used; without a record or that line the result is empty.
QString Mitgeliefert_Quelle(const QString& nach)
{
    QString quelle;
    lesen(nach, &quelle);
    return quelle;
}
