// SPDX-License-Identifier: GPL-3.0-or-later
#include "textdatei.h"

#include "dateien.h"
#include "meldungen.h"

#include <QDir>
#include <QFileInfo>
#include <QStringDecoder>

namespace {

// Windows-1252 differs from Latin-1 only in 0x80..0x9F; 0 marks the five unused codes.
constexpr char16_t cp1252_80_9F[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

} // namespace

// Each byte becomes exactly one UTF-16 unit, so the result has as many characters as the input has
// bytes. A byte in one of the five unused codes keeps its Latin-1 value, which cp1252_byte maps
// back to the same byte, so such bytes survive a read and write unchanged.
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

namespace {

// The byte for a UTF-16 unit, or -1 when Windows-1252 has no such character.
int cp1252_byte(char16_t u)
{
    // Latin-1 as it is, and the five codes that Windows-1252 leaves unused, so that such a
    // byte read from a file is written back unchanged.
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF) ||
        (u >= 0x80 && u <= 0x9F && cp1252_80_9F[u - 0x80] == 0))
        return u;
    // Any other unit is looked up in the table; a match at index i gives byte 0x80 + i.
    for (int i = 0; i < 32; ++i)
        if (cp1252_80_9F[i] == u)
            return 0x80 + i;
    return -1;
}

} // namespace

QByteArray Windows1252_Kodieren(const QString& text)
{
    QByteArray b(text.size(), Qt::Uninitialized);
    char* ziel = b.data();
    for (QChar c : text) {
        const int byte = cp1252_byte(c.unicode());
        *ziel++ = byte < 0 ? '?' : static_cast<char>(byte);
    }
    return b;
}

qsizetype Fremdzeichen_Stelle(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i)
        if (cp1252_byte(text[i].unicode()) < 0)
            return i;
    return -1;
}

QString Zeichen_Beschreiben(QStringView text, qsizetype stelle)
{
    // A surrogate pair is joined into one code point and quoted whole. A tab gives only "U+0009"
    // because it is not printable, and U+1F600 keeps all five hex digits because rightJustified
    // only pads.
    char32_t code = text[stelle].unicode();
    qsizetype laenge = 1;
    if (text[stelle].isHighSurrogate() && stelle + 1 < text.size() &&
        text[stelle + 1].isLowSurrogate()) {
        code = QChar::surrogateToUcs4(text[stelle], text[stelle + 1]);
        laenge = 2;
    }
    const QString nummer =
        QStringLiteral("U+") +
        QString::number(static_cast<uint>(code), 16).toUpper().rightJustified(4, u'0');
    if (QChar::isSurrogate(code) || !QChar::isPrint(code))
        return nummer;
    return QStringLiteral("„%1“ (%2)").arg(text.mid(stelle, laenge).toString(), nummer);
}

QString Fremdzeichen_Zeile(const QString& was, const QString& text)
{
    // Only the first character that cannot be encoded is named.
    const qsizetype stelle = Fremdzeichen_Stelle(text);
    if (stelle < 0)
        return {};
    return QStringLiteral("%1 „%2“: %3").arg(was, text, Zeichen_Beschreiben(text, stelle));
}

void Fremdzeichen_Warnen(const QString& pfad, const QStringList& funde)
{
    if (funde.isEmpty())
        return;
    Meldung_Zeigen(
        QStringLiteral("Die Datei „%1“ kann nicht alle Zeichen aufnehmen (nur Windows-1252); "
                       "diese werden als „?“ gespeichert:\n%2")
            .arg(QDir::toNativeSeparators(QFileInfo(pfad).absoluteFilePath()), funde.join(u'\n')),
        Meldungsart::Warnung);
}

Zeilenfolge::Zeilenfolge(const QByteArray& inhalt)
{
    // A byte-order mark decides the encoding and is dropped. Without one, every byte is read as
    // Windows-1252, so a UTF-8 file without a mark is decoded byte by byte.
    if (inhalt.startsWith("\xEF\xBB\xBF")) {
        text_ = QString::fromUtf8(inhalt.mid(3));
    } else if (inhalt.startsWith("\xFF\xFE")) {
        auto dekoder = QStringDecoder(QStringDecoder::Utf16LE);
        text_ = dekoder(inhalt.mid(2));
    } else if (inhalt.startsWith("\xFE\xFF")) {
        auto dekoder = QStringDecoder(QStringDecoder::Utf16BE);
        text_ = dekoder(inhalt.mid(2));
    } else {
        text_ = Windows1252_Dekodieren(inhalt);
    }
}

// Example "ab\r\ncd": the first call stops at the CR, returns "ab" and also skips the LF, leaving
// pos_ at 4. The second returns "cd" and sets pos_ past the end, so the third returns false. A
// final line ending adds no empty line, but "a\n\n" gives "a" and "".
bool Zeilenfolge::naechste(QStringView& zeile)
{
    const qsizetype n = text_.size();
    if (pos_ >= n)
        return false;
    const QChar* t = text_.constData();
    qsizetype i = pos_;
    while (i < n && t[i] != u'\r' && t[i] != u'\n')
        ++i;
    zeile = QStringView(t + pos_, i - pos_);
    if (i + 1 < n && t[i] == u'\r' && t[i + 1] == u'\n')
        ++i;
    pos_ = i + 1;
    ++nr_;
    return true;
}

qsizetype Zeilenfolge::anzahl() const
{
    // Counting runs on a copy that starts at this object's position and count, so the result
    // includes lines already read and this sequence keeps its place.
    Zeilenfolge rest(*this);
    QStringView z;
    while (rest.naechste(z)) {
    }
    return rest.gelesen();
}

QStringList Zeilen_Zerlegen(const QByteArray& inhalt)
{
    Zeilenfolge folge(inhalt);
    QStringList zeilen;
    QStringView z;
    while (folge.naechste(z))
        zeilen << z.toString();
    return zeilen;
}

bool Zeilen_Lesen(const QString& pfad, QStringList& zeilen, QString& grund)
{
    QByteArray inhalt;
    if (!Datei_Lesen(pfad, inhalt, grund))
        return false;
    // zeilen is assigned only after a successful read, so on failure it keeps its previous
    // content.
    zeilen = Zeilen_Zerlegen(inhalt);
    return true;
}

QByteArray Zeilen_Kodieren(const QStringList& zeilen)
{
    // Every line, the last one included, ends in CR LF; one byte per character plus two per line
    // makes the reservation exact.
    qsizetype laenge = 0;
    for (const QString& z : zeilen)
        laenge += z.size() + 2;
    QByteArray inhalt;
    inhalt.reserve(laenge);
    for (const QString& z : zeilen) {
        inhalt += Windows1252_Kodieren(z);
        inhalt += "\r\n";
    }
    return inhalt;
}

void Zeilen_Schreiben(const QString& pfad, const QStringList& zeilen)
{
    // No warning is given here; characters that Windows-1252 cannot hold are written as "?".
    Datei_Schreiben(pfad, Zeilen_Kodieren(zeilen));
}

QString Mediumname_Pruefen(const QString& name)
{
    // The path test comes first, so "../x" gets the path reason. ".." is refused anywhere in the
    // name, and a name of spaces only counts as empty.
    if (name.contains(u'/') || name.contains(u'\\') || name.contains(QStringLiteral("..")))
        return QStringLiteral("Der Name der Mediumsdatei „%1“ ist kein einfacher Dateiname. "
                              "Mediumsdateien liegen immer im Datenordner; Pfadangaben "
                              "(„/“, „\\“ oder „..“) sind nicht erlaubt.")
            .arg(name);
    if (name.trimmed().isEmpty())
        return QStringLiteral("Der Name der Mediumsdatei ist leer.");
    return {};
}
