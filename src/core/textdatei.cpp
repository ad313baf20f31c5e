// SPDX-License-Identifier: GPL-3.0-or-later
#include "textdatei.h"

#include "fehler.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

namespace {

// Windows-1252 differs from Latin-1 only in 0x80..0x9F; 0 marks the five unused codes.
constexpr char16_t cp1252_80_9F[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Files are refused above this size: no medium or project file comes close to it.
constexpr qint64 Hoechste_Dateigroesse = 16 * 1024 * 1024;

} // namespace

QString Windows1252_Dekodieren(const QByteArray& bytes)
{
    QString s(bytes.size(), Qt::Uninitialized);
    QChar* ziel = s.data();
    for (char b : bytes) {
        const auto u = static_cast<unsigned char>(b);
        const bool abweichend = u >= 0x80 && u <= 0x9F && cp1252_80_9F[u - 0x80] != 0;
        *ziel++ = abweichend ? QChar(cp1252_80_9F[u - 0x80]) : QChar(u);
    }
    return s;
}

QByteArray Windows1252_Kodieren(const QString& text)
{
    QByteArray b;
    b.reserve(text.size());
    for (QChar c : text) {
        const char16_t u = c.unicode();
        // Latin-1 as it is, and the five codes that Windows-1252 leaves unused, so that such a
        // byte read from a file is written back unchanged.
        const bool unbenutzt = u >= 0x80 && u <= 0x9F && cp1252_80_9F[u - 0x80] == 0;
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF) || unbenutzt) {
            b += static_cast<char>(u);
            continue;
        }
        char ersatz = '?';
        for (int i = 0; i < 32; ++i)
            if (cp1252_80_9F[i] == u && u != 0)
                ersatz = static_cast<char>(0x80 + i);
        b += ersatz;
    }
    return b;
}

QStringList Zeilen_Zerlegen(const QByteArray& inhalt)
{
    QString text;
    if (inhalt.startsWith("\xEF\xBB\xBF")) {
        text = QString::fromUtf8(inhalt.mid(3));
    } else if (inhalt.startsWith("\xFF\xFE")) {
        auto dekoder = QStringDecoder(QStringDecoder::Utf16LE);
        text = dekoder(inhalt.mid(2));
    } else if (inhalt.startsWith("\xFE\xFF")) {
        auto dekoder = QStringDecoder(QStringDecoder::Utf16BE);
        text = dekoder(inhalt.mid(2));
    } else {
        text = Windows1252_Dekodieren(inhalt);
    }
    QStringList zeilen;
    qsizetype anfang = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != u'\r' && c != u'\n')
            continue;
        zeilen << text.mid(anfang, i - anfang);
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        anfang = i + 1;
    }
    if (anfang < text.size())
        zeilen << text.mid(anfang);
    return zeilen;
}

bool Zeilen_Lesen(const QString& pfad, QStringList& zeilen, QString& grund)
{
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) {
        grund = QStringLiteral("Die Datei „%1“ kann nicht geöffnet werden: %2")
                    .arg(QDir::toNativeSeparators(pfad), f.errorString());
        return false;
    }
    // Read at most one byte more than allowed: devices and pipes report no size of their own.
    const QByteArray inhalt = f.read(Hoechste_Dateigroesse + 1);
    if (inhalt.size() > Hoechste_Dateigroesse) {
        grund = QStringLiteral("Die Datei „%1“ ist größer als %2 MB; so große Projekt- oder "
                               "Mediumsdateien gibt es nicht.")
                    .arg(QDir::toNativeSeparators(pfad))
                    .arg(Hoechste_Dateigroesse / (1024 * 1024));
        return false;
    }
    zeilen = Zeilen_Zerlegen(inhalt);
    return true;
}

void Zeilen_Schreiben(const QString& pfad, const QStringList& zeilen)
{
    QByteArray inhalt;
    for (const QString& z : zeilen) {
        inhalt += Windows1252_Kodieren(z);
        inhalt += "\r\n";
    }
    QSaveFile f(pfad);
    // Unbuffered, so that a failing write is seen here and not lost inside commit().
    if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || f.write(inhalt) != inhalt.size() ||
        !f.flush() || !f.commit()) {
        throw Fehler(QStringLiteral("Die Datei „%1“ kann nicht geschrieben werden: %2")
                         .arg(QDir::toNativeSeparators(pfad), f.errorString()));
    }
}

QString Mediumname_Pruefen(const QString& name)
{
    if (name.contains(u'/') || name.contains(u'\\') || name.contains(QStringLiteral("..")))
        return QStringLiteral("Der Name der Mediumsdatei „%1“ ist kein einfacher Dateiname. "
                              "Mediumsdateien liegen immer im Datenordner; Pfadangaben "
                              "(„/“, „\\“ oder „..“) sind nicht erlaubt.")
            .arg(name);
    if (name.trimmed().isEmpty())
        return QStringLiteral("Der Name der Mediumsdatei ist leer.");
    return {};
}
