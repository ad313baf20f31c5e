// SPDX-License-Identifier: GPL-3.0-or-later
#include "textdatei.h"

#include "pruefhilfen.h"
#include "testhilfen.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// ------------------------------------------------------------- Windows-1252

TEST(Windows1252, EuroUmlautsAndSignsMapBothWays)
{
    const struct {
        char16_t zeichen;
        unsigned char byte;
    } faelle[] = {
        {u'€', 0x80}, {u'‚', 0x82}, {u'„', 0x84}, {u'…', 0x85}, {u'‰', 0x89},      {u'Š', 0x8A},
        {u'Œ', 0x8C}, {u'Ž', 0x8E}, {u'‘', 0x91}, {u'’', 0x92}, {u'“', 0x93},      {u'”', 0x94},
        {u'–', 0x96}, {u'—', 0x97}, {u'™', 0x99}, {u'š', 0x9A}, {u'ž', 0x9E},      {u'Ÿ', 0x9F},
        {u'ä', 0xE4}, {u'ö', 0xF6}, {u'ü', 0xFC}, {u'Ä', 0xC4}, {u'Ö', 0xD6},      {u'Ü', 0xDC},
        {u'ß', 0xDF}, {u'°', 0xB0}, {u'³', 0xB3}, {u'µ', 0xB5}, {u'\u00A0', 0xA0}, {u'A', 0x41},
    };
    for (const auto& f : faelle) {
        const QString zeichen(QChar(f.zeichen));
        const QByteArray byte(1, static_cast<char>(f.byte));
        EXPECT_EQ(Windows1252_Kodieren(zeichen), byte) << int(f.byte);
        EXPECT_EQ(Windows1252_Dekodieren(byte), zeichen) << int(f.byte);
    }
    EXPECT_EQ(Windows1252_Kodieren(QStringLiteral("Kühlsole 30 % – 5 €")),
              QByteArray("K\xFChlsole 30 % \x96 5 \x80"));
}

TEST(Windows1252, EveryByteSurvivesDecodeAndEncode)
{
    // The five codes Windows-1252 leaves unused too: a file read and saved again stays the same.
    QByteArray alle;
    for (int b = 0; b < 256; ++b)
        alle += static_cast<char>(b);
    const QString text = Windows1252_Dekodieren(alle);
    EXPECT_EQ(text.size(), alle.size());
    EXPECT_EQ(Windows1252_Kodieren(text), alle);
}

TEST(Windows1252, CharacterOutsideTheCodePageTakesOneByte)
{
    // Line lengths and the line count must not change on writing.
    const QByteArray b = Windows1252_Kodieren(QStringLiteral("a\u03A9b\u4E2Dc"));
    EXPECT_EQ(b.size(), 5);
    EXPECT_EQ(b.front(), 'a');
    EXPECT_EQ(b.back(), 'c');
    EXPECT_FALSE(b.contains('\r'));
    EXPECT_FALSE(b.contains('\n'));
}

// ------------------------------------------------------ lines and byte marks

QByteArray utf16(const QString& s, bool little_endian)
{
    QByteArray b = little_endian ? QByteArray("\xFF\xFE", 2) : QByteArray("\xFE\xFF", 2);
    for (QChar c : s) {
        const char lo = static_cast<char>(c.unicode() & 0xFF);
        const char hi = static_cast<char>(c.unicode() >> 8);
        b += little_endian ? lo : hi;
        b += little_endian ? hi : lo;
    }
    return b;
}

TEST(Zeilen_Zerlegen, HonoursTheByteOrderMark)
{
    const QString text = QStringLiteral("Kältemittel €\r\n1,5\r\n");
    const QStringList erwartet{QStringLiteral("Kältemittel €"), QStringLiteral("1,5")};
    EXPECT_EQ(Zeilen_Zerlegen(QByteArray("\xEF\xBB\xBF") + text.toUtf8()), erwartet);
    EXPECT_EQ(Zeilen_Zerlegen(utf16(text, true)), erwartet);
    EXPECT_EQ(Zeilen_Zerlegen(utf16(text, false)), erwartet);
    EXPECT_EQ(Zeilen_Zerlegen(QByteArray("K\xE4ltemittel \x80\r\n1,5\r\n")), erwartet);
}

TEST(Zeilen_Zerlegen, WithoutMarkTheFileIsWindows1252)
{
    // UTF-8 bytes without a mark are not guessed: they stay two characters.
    EXPECT_EQ(Zeilen_Zerlegen(QByteArray("K\xC3\xA4lte")), QStringList{QStringLiteral("KÃ¤lte")});
}

TEST(Zeilen_Zerlegen, CrLfAndCrLfEachEndALine)
{
    const struct {
        const char* inhalt;
        QStringList zeilen;
    } faelle[] = {
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb\n", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\r\nb", {"a", "b"}},
        {"a\rb\nc\r\nd", {"a", "b", "c", "d"}},
        {"a\r\n\r\nb\r\n", {"a", "", "b"}},
        {"a\n\rb", {"a", "", "b"}},
        {"\r\n", {""}},
        {"a\r\n\r\n", {"a", ""}},
        {"", {}},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(Zeilen_Zerlegen(QByteArray(f.inhalt)), f.zeilen)
            << QByteArray(f.inhalt).toHex().constData();
}

// ------------------------------------------------------------ file access

class Textdatei : public ::testing::Test {
  protected:
    QString pfad(const QString& name) const { return ordner.filePath(name); }
    QTemporaryDir ordner;
};

TEST_F(Textdatei, WritesWindows1252WithCrLfAfterEveryLine)
{
    const QString p = pfad(QStringLiteral("a.txt"));
    datei_schreiben(p, QByteArray(500, 'x')); // a longer old file leaves nothing behind
    Zeilen_Schreiben(p, {QStringLiteral("Wasser ä €"), QString(), QStringLiteral("0,3")});
    EXPECT_EQ(datei_lesen(p), QByteArray("Wasser \xE4 \x80\r\n\r\n0,3\r\n"));

    QStringList zeilen;
    QString grund;
    ASSERT_TRUE(Zeilen_Lesen(p, zeilen, grund)) << grund.toStdString();
    EXPECT_EQ(zeilen,
              (QStringList{QStringLiteral("Wasser ä €"), QString(), QStringLiteral("0,3")}));
}

TEST_F(Textdatei, WritingIntoAMissingFolderThrows)
{
    const QString p = pfad(QStringLiteral("fehlt/a.txt"));
    EXPECT_THROW(Zeilen_Schreiben(p, {QStringLiteral("x")}), Fehler);
    EXPECT_FALSE(QFileInfo::exists(p));
    EXPECT_FALSE(QFileInfo::exists(pfad(QStringLiteral("fehlt"))));
}

TEST_F(Textdatei, WritingOverAFolderThrowsAndLeavesIt)
{
    const QString p = pfad(QStringLiteral("ordner"));
    ASSERT_TRUE(QDir(ordner.path()).mkdir(QStringLiteral("ordner")));
    datei_schreiben(p + QStringLiteral("/drin.txt"), "bleibt");
    EXPECT_THROW(Zeilen_Schreiben(p, {QStringLiteral("x")}), Fehler);
    EXPECT_TRUE(QFileInfo(p).isDir());
    EXPECT_EQ(datei_lesen(p + QStringLiteral("/drin.txt")), QByteArray("bleibt"));
}

#if defined(Q_OS_UNIX)
TEST_F(Textdatei, InterruptedWriteLeavesTheOldFileIntact)
{
    // A full disk breaks a write off; small files (a medium file, a short project) and
    // large ones must both keep the old file.
    const QString p = pfad(QStringLiteral("alt.txt"));
    const QByteArray alt("1\r\n100\r\n");
    for (int zeilen : {20, 20000}) {
        SCOPED_TRACE(zeilen);
        datei_schreiben(p, alt);
        const QStringList neu(zeilen, QStringLiteral("0,333333333333333"));
        {
            Dateigroesse_Begrenzen grenze(200);
            EXPECT_THROW(Zeilen_Schreiben(p, neu), Fehler);
        }
        EXPECT_EQ(datei_lesen(p), alt);
        // No half-written file is left beside it.
        EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files),
                  QStringList{QStringLiteral("alt.txt")});
    }
}
#endif

TEST_F(Textdatei, ReadingAMissingFileGivesAReason)
{
    QStringList zeilen{QStringLiteral("bleibt")};
    QString grund;
    EXPECT_FALSE(Zeilen_Lesen(pfad(QStringLiteral("fehlt.txt")), zeilen, grund));
    EXPECT_FALSE(grund.isEmpty());
    EXPECT_FALSE(Zeilen_Lesen(ordner.path(), zeilen, grund)); // a folder is no file
    EXPECT_FALSE(grund.isEmpty());
}

// ------------------------------------------------------- medium file names

TEST(Mediumname_Pruefen, OnlyBareNamesPass)
{
    for (const char* gut : {"Wasser.FLU", "Luft.GAS", "Kein Medium", "glykol 30%.flu", "N2.GAS"})
        EXPECT_TRUE(Mediumname_Pruefen(QString::fromLatin1(gut)).isEmpty()) << gut;
    for (const char* schlecht : {"../x.FLU", "..\\x.FLU", "a/b.FLU", "a\\b.FLU", "/etc/passwd",
                                 "C:\\Daten\\x.FLU", "..", "Daten/../../x.GAS", ""}) {
        const QString grund = Mediumname_Pruefen(QString::fromLatin1(schlecht));
        EXPECT_FALSE(grund.isEmpty()) << schlecht;
    }
}

} // namespace
