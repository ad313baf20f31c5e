// SPDX-License-Identifier: GPL-3.0-or-later
#include "zahlen.h"

#include "pruefhilfen.h"
#include "testhilfen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

// ---------------------------------------------------------------- Zahl_Lesen

struct Lesefall {
    // The typed field text handed to Zahl_Lesen; it is also what the field should still show when
    // parsing succeeds.
    const char* text;
    // The value held before the call; on refusal it must stay unchanged and be formatted back into
    // the field.
    Real alt;
    // Expected return value of Zahl_Lesen.
    bool ok;
    Real wert;          // value afterwards
    const char* danach; // field text afterwards
};

// Parameterised fixture, so each Lesefall below runs and reports as its own test.
class Zahl_Lesen_Fall : public ::testing::TestWithParam<Lesefall> {};

// Each case uses a fresh project, passes the text and the value by reference, and checks the
// return value, the stored value and the field text together.
TEST_P(Zahl_Lesen_Fall, StoresNumberOrWritesOldValueBack)
{
    const Lesefall& f = GetParam();
    // A fresh project carries the default digit settings; the rejected cases below depend on them
    // and expect four decimals.
    auto P = neues_projekt();
    QString text = QString::fromUtf8(f.text);
    Real v = f.alt;
    EXPECT_EQ(Zahl_Lesen(*P, text, v), f.ok);
    EXPECT_EQ(v, f.wert);
    EXPECT_EQ(text, QString::fromUtf8(f.danach));
}

// Leading blanks are accepted but a trailing blank is refused ("7 " keeps 3). A lone "." reads as
// 0. Mixing both marks, as in "1.234,5", is refused, and an exponent needs digits after its sign.
// Small or large old values are written back in scientific form: 0.00001 gives " 1.0000E-0005",
// with a blank standing where a minus would go.
INSTANTIATE_TEST_SUITE_P(
    Eingaben, Zahl_Lesen_Fall,
    ::testing::Values(
        // Comma and point are both decimal marks; the field keeps what was typed.
        Lesefall{"1,25", 0, true, 1.25L, "1,25"}, Lesefall{"1.25", 0, true, 1.25L, "1.25"},
        Lesefall{"-0,5", 0, true, -0.5L, "-0,5"}, Lesefall{"+2", 0, true, 2, "+2"},
        Lesefall{" 7", 0, true, 7, " 7"}, Lesefall{"   7", 0, true, 7, "   7"},
        Lesefall{".5", 0, true, 0.5L, ".5"}, Lesefall{"5.", 0, true, 5, "5."},
        Lesefall{".", 3, true, 0, "."}, Lesefall{"-,5", 0, true, -0.5L, "-,5"},
        Lesefall{"1e3", 0, true, 1000, "1e3"}, Lesefall{"1E-2", 0, true, 0.01L, "1E-2"},
        Lesefall{"2,5e+2", 0, true, 250, "2,5e+2"},
        // Rejected: the old value comes back, formatted with 7 digits and 4 decimals.
        Lesefall{"1.234,5", 0, false, 0, "0.0000"},
        Lesefall{"1.234,5", 12.5L, false, 12.5L, "12.5000"}, Lesefall{"7 ", 3, false, 3, "3.0000"},
        Lesefall{"1,25 ", 3, false, 3, "3.0000"}, Lesefall{"", 0, false, 0, "0.0000"},
        Lesefall{"  ", 0, false, 0, "0.0000"}, Lesefall{"abc", -3, false, -3, "-3.0000"},
        Lesefall{"--1", 0, false, 0, "0.0000"}, Lesefall{"1.2.3", 0, false, 0, "0.0000"},
        Lesefall{"1e", 0, false, 0, "0.0000"}, Lesefall{"1e+", 0, false, 0, "0.0000"},
        Lesefall{"e5", 0, false, 0, "0.0000"}, Lesefall{"12 kg", 0, false, 0, "0.0000"},
        Lesefall{"x", 0.00001L, false, 0.00001L, " 1.0000E-0005"},
        Lesefall{"x", -0.00001L, false, -0.00001L, "-1.0000E-0005"},
        Lesefall{"x", 123456789, false, 123456789, " 1.2345E+0008"}));

// Input longer than 29 characters is cut before parsing. The field text is left as typed because
// the parse succeeds.
TEST(Zahl_Lesen, ReadsOnlyTheFirst29Characters)
{
    auto P = neues_projekt();
    const QString getippt = QStringLiteral("12345678901234567890123456789012345"); // 35 digits
    QString text = getippt;
    Real v = 0;
    ASSERT_TRUE(Zahl_Lesen(*P, text, v));
    // The expected value comes from strtold on the same 29-digit prefix, so both sides round that
    // prefix alike.
    EXPECT_EQ(v, std::strtold("12345678901234567890123456789", nullptr));
    EXPECT_EQ(text, getippt);

    // Whatever stands after character 29 is never looked at.
    text = QStringLiteral("12345678901234567890123456789xyz");
    // Succeeds even though "xyz" is not a number, because those letters sit past character 29.
    EXPECT_TRUE(Zahl_Lesen(*P, text, v));
}

TEST(Zahl_Lesen, WriteBackUsesTheProjectDigits)
{
    auto P = neues_projekt();
    P->Nachkommastellen = 2;
    QString text = QStringLiteral("kaputt");
    Real v = 1.25L;
    EXPECT_FALSE(Zahl_Lesen(*P, text, v));
    EXPECT_EQ(text, QStringLiteral("1.25"));
}

// deutsch() selects a German locale, whose decimal mark is a comma. The written-back text still
// uses a point, so the field always shows text that Zahl_Lesen can read.
TEST(Zahl_Lesen, WriteBackIgnoresTheLocale)
{
    auto gs = deutsch();
    auto P = neues_projekt();
    QString text = QStringLiteral("kaputt");
    Real v = 12.5L;
    EXPECT_FALSE(Zahl_Lesen(*P, text, v));
    EXPECT_EQ(text, QStringLiteral("12.5000"));
}

// Both signs overflow the exponent range. The old value 3 must stay, and the field must show
// "3.0000".
TEST(Zahl_Lesen, NumberTooLargeForARealIsRefused)
{
    // Such a text must never be taken as some other value (zero or infinity).
    auto P = neues_projekt();
    for (const char* t : {"1e99999", "-1e99999"}) {
        QString text = QString::fromLatin1(t);
        Real v = 3;
        EXPECT_FALSE(Zahl_Lesen(*P, text, v)) << t;
        EXPECT_EQ(v, 3) << t;
        EXPECT_EQ(text, QStringLiteral("3.0000")) << t;
    }
}

// ----------------------------------------------------------- Ganzzahl_Lesen

struct Ganzfall {
    // Typed field text for Ganzzahl_Lesen.
    const char* text;
    // Value before the call; it is kept and written back whenever the text is refused.
    std::int32_t alt;
    bool ok;
    std::int32_t wert;
    const char* danach;
};

class Ganzzahl_Lesen_Fall : public ::testing::TestWithParam<Ganzfall> {};

// Same shape as the real-number test: fresh project, value and text by reference, then return
// value, value and text are checked.
TEST_P(Ganzzahl_Lesen_Fall, StoresIntegerOrWritesOldValueBack)
{
    const Ganzfall& f = GetParam();
    auto P = neues_projekt();
    QString text = QString::fromUtf8(f.text);
    std::int32_t v = f.alt;
    EXPECT_EQ(Ganzzahl_Lesen(*P, text, v), f.ok);
    EXPECT_EQ(v, f.wert);
    EXPECT_EQ(text, QString::fromUtf8(f.danach));
}

// Hex is written with "$" or "0x", and its digits are case-insensitive. The accepted range is
// exactly that of int32. "$80000000" and "$FFFFFFFF" are refused rather than wrapped to a negative
// number. Write-back uses no decimals: 5 becomes " 5", while 0 stays "0". 12345678 is too wide and
// becomes " 1E+0007".
INSTANTIATE_TEST_SUITE_P(
    Eingaben, Ganzzahl_Lesen_Fall,
    ::testing::Values(
        Ganzfall{"42", 0, true, 42, "42"}, Ganzfall{"  42", 0, true, 42, "  42"},
        Ganzfall{"-17", 0, true, -17, "-17"}, Ganzfall{"+5", 0, true, 5, "+5"},
        Ganzfall{"$FF", 0, true, 255, "$FF"}, Ganzfall{"$ff", 0, true, 255, "$ff"},
        Ganzfall{"0x1A", 0, true, 26, "0x1A"},
        Ganzfall{"2147483647", 0, true, 2147483647, "2147483647"},
        Ganzfall{"-2147483648", 0, true, std::numeric_limits<std::int32_t>::min(), "-2147483648"},
        // Rejected: the old value is written back with 0 decimals.
        Ganzfall{"100.0", 100, false, 100, "100"}, Ganzfall{"1,5", 5, false, 5, " 5"},
        Ganzfall{"", 0, false, 0, "0"}, Ganzfall{"7 ", -3, false, -3, "-3"},
        Ganzfall{"1e3", 100, false, 100, "100"}, Ganzfall{"12a", 100, false, 100, "100"},
        Ganzfall{"$", 100, false, 100, "100"}, Ganzfall{"0x", 100, false, 100, "100"},
        Ganzfall{"$G1", 100, false, 100, "100"}, Ganzfall{"2147483648", 100, false, 100, "100"},
        Ganzfall{"-2147483649", 100, false, 100, "100"},
        Ganzfall{"99999999999", 100, false, 100, "100"},
        Ganzfall{"$7FFFFFFF", 0, true, 2147483647, "$7FFFFFFF"},
        Ganzfall{"$80000000", 100, false, 100, "100"},
        Ganzfall{"$FFFFFFFF", 100, false, 100, "100"},
        Ganzfall{"x", 12345678, false, 12345678, " 1E+0007"}));

// --------------------------------------------------------- Zahl_Formatieren

struct Formatfall {
    Real x;
    int m, n;
    const char* text;
};

// Zahl_Formatieren is a pure function of its three arguments, so no project or locale is set up
// here.
class Zahl_Formatieren_Fall : public ::testing::TestWithParam<Formatfall> {};

TEST_P(Zahl_Formatieren_Fall, GivesTheWriteBackText)
{
    const Formatfall& f = GetParam();
    EXPECT_EQ(Zahl_Formatieren(f.x, f.m, f.n), QString::fromLatin1(f.text));
}

// With 7 and 4, fixed form rounds the last decimal (0.123456 gives "0.1235"), and 9.99996 rounds
// up to "10.0000". Scientific form cuts the mantissa instead: 1.99999e-6 gives " 1.9999E-0006".
// 1234567 still fits, but 12345678 and -1234567 need eight characters and switch to scientific.
INSTANTIATE_TEST_SUITE_P(
    Werte, Zahl_Formatieren_Fall,
    ::testing::Values(
        Formatfall{12.5L, 7, 4, "12.5000"}, Formatfall{-3, 7, 4, "-3.0000"},
        Formatfall{0, 7, 4, "0.0000"}, Formatfall{0, 7, 2, "0.00"}, Formatfall{0, 7, 0, "0"},
        Formatfall{-0.5L, 7, 4, "-0.5000"}, Formatfall{3.14159L, 7, 2, "3.14"},
        Formatfall{0.123456L, 7, 4, "0.1235"},
        // Rounding the fraction carries into the integer part.
        Formatfall{9.99996L, 7, 4, "10.0000"},
        // Only a one-digit integer without decimals is padded to two characters.
        Formatfall{5, 7, 0, " 5"}, Formatfall{-5, 7, 0, "-5"}, Formatfall{100, 7, 0, "100"},
        // Seven integer characters still fit; the minus sign counts as one.
        Formatfall{1234567, 7, 4, "1234567.0000"}, Formatfall{12345678, 7, 4, " 1.2345E+0007"},
        Formatfall{-1234567, 7, 4, "-1.2345E+0006"},
        // Scientific form: the mantissa is cut, never rounded.
        Formatfall{123456789, 7, 4, " 1.2345E+0008"},
        Formatfall{1.99999e-6L, 7, 4, " 1.9999E-0006"}, Formatfall{0.00001L, 7, 4, " 1.0000E-0005"},
        Formatfall{-0.00001L, 7, 4, "-1.0000E-0005"}, Formatfall{0.00004L, 7, 4, " 4.0000E-0005"},
        Formatfall{1e20L, 7, 4, " 1.0000E+0020"}, Formatfall{123456789, 7, 0, " 1E+0008"},
        Formatfall{123456789, 7, 2, " 1.23E+0008"}));

// ------------------------------------------------- display texts of a run

TEST(Anzeigezahl, UsesTheDecimalSeparatorOfTheLocale)
{
    // One value and digit count, with the texts expected under the German and the English locale.
    struct Fall {
        Real x;
        int n;
        const char* deutsch;
        const char* englisch;
    };
    // The 18-digit integer part in the last row still prints in full, with no grouping.
    const Fall faelle[] = {
        {1.23456L, 4, "1,2346", "1.2346"},
        {0, 4, "0,0000", "0.0000"},
        {-20, 4, "-20,0000", "-20.0000"},
        {123456.789L, 4, "123456,7890", "123456.7890"}, // no thousands separator
        {1.23456L, 2, "1,23", "1.23"},
        {7, 0, "7", "7"},
        {123456789012345678.0L, 4, "123456789012345678,0000", "123456789012345678.0000"},
    };
    // Each case is formatted twice, once in each inner block, so both separators are checked for
    // every value.
    for (const Fall& f : faelle) {
        {
            auto gs = deutsch();
            EXPECT_EQ(Anzeigezahl(f.x, f.n), QString::fromLatin1(f.deutsch));
        }
        {
            auto gs = englisch();
            EXPECT_EQ(Anzeigezahl(f.x, f.n), QString::fromLatin1(f.englisch));
        }
    }
}

// A 19-digit integer part turns scientific; the size limit of 24 keeps it from being padded out to
// fixed width.
TEST(Anzeigezahl, MoreThan18IntegerDigitsTurnScientific)
{
    auto gs = deutsch();
    const QString t = Anzeigezahl(1234567890123456789.0L, 4);
    EXPECT_TRUE(t.contains(u'E') || t.contains(u'e')) << t.toStdString();
    EXPECT_LT(t.size(), 24) << t.toStdString();
}

// Every display text belongs to the run field of the same name.
struct Textfeld {
    // Used only in failure messages to say which field went wrong.
    const char* name;
    // Member pointer to the numeric value in the run record.
    Real StrangRecord::*feld;
    // Member pointer to the matching display text.
    QString Stringrecord::*text;
};

// Both member pointers come from the one name, so every pair in the table is right by
// construction. A name missing from either record stops the build.
#define FELD(n)                                                                                    \
    Textfeld                                                                                       \
    {                                                                                              \
#n, &StrangRecord::n, &Stringrecord::n                                                     \
    }
// Fields that are not in this table, such as Anz_Schleifen and c, are checked separately below as
// left alone.
const Textfeld Textfelder[] = {
    FELD(QBetr),
    FELD(QNorm),
    FELD(QKg),
    FELD(k),
    FELD(Ad),
    FELD(D),
    FELD(Pabs),
    FELD(Prel),
    FELD(Trel),
    FELD(Tabs),
    FELD(DichteNorm),
    FELD(DichteBetr),
    FELD(VkinNorm),
    FELD(VkinBetr),
    FELD(VdynNorm),
    FELD(VdynBetr),
    FELD(La),
    FELD(Re),
    FELD(W),
    FELD(dp),
    FELD(dt),
    FELD(Pende),
    FELD(Tende),
    FELD(Wanddicke),
    FELD(Isolierdicke),
    FELD(Waermestrom),
    FELD(dtJeMeter),
    FELD(waermeleitfaehigkeit_Isolierung),
    FELD(waermeleitfaehigkeit_Rohr),
    FELD(wWind),
    FELD(Taussen),
    FELD(cp),
};
#undef FELD

TEST(Strangtexte_Fuellen, EachTextShowsItsOwnField)
{
    // Pins the table size, so a change to the entry count fails the build until the test is
    // revisited.
    static_assert(std::size(Textfelder) == 32);
    auto gs = deutsch();
    auto P = neues_projekt();
    // Creates run 3 before its record is written through P->Straenge[3].
    Strang_Initialisieren(*P, 3);
    StrangRecord& r = P->Straenge[3];
    // Each field gets its own value, index plus 1.25, so a text filled from the wrong field shows
    // the wrong number. Index 0 gets 1.25, shown as "1,2500" in German with 4 decimals.
    for (std::size_t i = 0; i < std::size(Textfelder); ++i)
        r.*Textfelder[i].feld = Real(i + 1) + 0.25L;
    // The texts and value that are not in the table get markers and 99, so it can be checked that
    // Strangtexte_Fuellen does not write them.
    P->Strangtexte.Anz_Schleifen = QStringLiteral("bleibt");
    P->Strangtexte.c = QStringLiteral("bleibt auch");
    r.c = 99;

    Strangtexte_Fuellen(*P, 3);

    for (std::size_t i = 0; i < std::size(Textfelder); ++i)
        EXPECT_EQ(P->Strangtexte.*Textfelder[i].text, QStringLiteral("%1,2500").arg(i + 1))
            << Textfelder[i].name;
    EXPECT_EQ(P->Strangtexte.Anz_Schleifen, QStringLiteral("bleibt"));
    EXPECT_EQ(P->Strangtexte.c, QStringLiteral("bleibt auch"));
}

// Display texts follow both the locale and Nachkommastellen. With 0 decimals, 1.23456 gives "1"
// with no padding, unlike the write-back of Zahl_Formatieren.
TEST(Strangtexte_Fuellen, FollowsLocaleAndDecimals)
{
    struct Fall {
        bool deutsch;
        int nachkomma;
        const char* W;
    };
    const Fall faelle[] = {
        {true, 4, "1,2346"}, {false, 4, "1.2346"}, {true, 2, "1,23"}, {false, 0, "1"}};
    for (const Fall& f : faelle) {
        auto gs = f.deutsch ? deutsch() : englisch();
        auto P = neues_projekt();
        P->Nachkommastellen = f.nachkomma;
        P->Straenge[1].W = 1.23456L;
        Strangtexte_Fuellen(*P, 1);
        EXPECT_EQ(P->Strangtexte.W, QString::fromLatin1(f.W)) << f.deutsch << ' ' << f.nachkomma;
    }
}

// Indexes 0 and 51 both throw Fehler and must leave Strangtexte exactly as before, so nothing is
// partly filled.
TEST(Strangtexte_Fuellen, RunOutsideTheTableThrows)
{
    auto P = neues_projekt();
    const Stringrecord vorher = P->Strangtexte;
    EXPECT_THROW(Strangtexte_Fuellen(*P, 51), Fehler);
    EXPECT_THROW(Strangtexte_Fuellen(*P, 0), Fehler);
    EXPECT_EQ(P->Strangtexte, vorher);
}

// ------------------------------------------------------------ text helpers

TEST(Pfad_Abschneiden, KeepsTheFolderWithItsSeparator)
{
    // Both backslash and slash are treated as folder separators, and the trailing separator is
    // kept.
    const std::pair<const char*, const char*> faelle[] = {
        {"C:\\Projekte\\Anlage.Pro", "C:\\Projekte\\"},
        {"C:\\Anlage.Pro", "C:\\"},
        {"C:\\Projekte\\", "C:\\Projekte\\"},
        {"\\", "\\"},
        {"Anlage.Pro", "A"},
        {"x", "x"},
        {"", ""},
        {"/home/nutzer/Anlage.Pro", "/home/nutzer/"},
    };
    for (const auto& [ein, aus] : faelle)
        EXPECT_EQ(Pfad_Abschneiden(QString::fromLatin1(ein)), QString::fromLatin1(aus)) << ein;
}

TEST(Komma_Zu_Punkt, ReplacesEveryComma)
{
    // Every comma becomes a point, even when several make the result an invalid number. A null
    // string stays null.
    EXPECT_EQ(Komma_Zu_Punkt(QStringLiteral("1,5")), QStringLiteral("1.5"));
    EXPECT_EQ(Komma_Zu_Punkt(QStringLiteral("1,2,3")), QStringLiteral("1.2.3"));
    EXPECT_EQ(Komma_Zu_Punkt(QStringLiteral("1.5")), QStringLiteral("1.5"));
    EXPECT_EQ(Komma_Zu_Punkt(QString()), QString());
}

TEST(Mediumname_Kurz, DropsTheExtensionAndCapitalisesAToZ)
{
    // The part from the dot on is dropped, and only an ASCII first letter is capitalised. A name
    // without a dot stays as it is.
    const std::pair<const char*, const char*> faelle[] = {
        {"Wasser.FLU", "Wasser"},
        {"glykol.FLU", "Glykol"},
        {"luft.GAS", "Luft"},
        {"Kein Medium", "Kein Medium"},
        {"\xC3\xB6l.FLU", "\xC3\xB6l"}, // umlauts stay
        {"", ""},
    };
    for (const auto& [ein, aus] : faelle)
        EXPECT_EQ(Mediumname_Kurz(QString::fromUtf8(ein)), QString::fromUtf8(aus)) << ein;
}

// ------------------------------------------------------ numbers in files

struct Dateizahlfall {
    Real x;
    const char* deutsch; // the English text is the same with a point
};

class Dateizahl_Fall : public ::testing::TestWithParam<Dateizahlfall> {};

// The same value is written under both locales. The English expectation is the German text with
// its comma replaced.
TEST_P(Dateizahl_Fall, ShortestTextWithTheLocaleSeparator)
{
    const Dateizahlfall& f = GetParam();
    const QString de = QString::fromLatin1(f.deutsch);
    QString en = de;
    en.replace(u',', u'.');
    QString text;
    {
        auto gs = deutsch();
        ASSERT_TRUE(Dateizahl_Schreiben(f.x, text));
        EXPECT_EQ(text, de);
    }
    {
        auto gs = englisch();
        ASSERT_TRUE(Dateizahl_Schreiben(f.x, text));
        EXPECT_EQ(text, en);
    }
}

// Texts are the shortest form with at most 15 significant digits. 1/3 gives fifteen 3s, and
// 12345678.9012345678 rounds to "12345678,9012346". 0.00001 and 999999999999999 still print in
// fixed form.
INSTANTIATE_TEST_SUITE_P(Werte, Dateizahl_Fall,
                         ::testing::Values(Dateizahlfall{0, "0"}, Dateizahlfall{0.3L, "0,3"},
                                           Dateizahlfall{998.2L, "998,2"},
                                           Dateizahlfall{99999, "99999"}, Dateizahlfall{293, "293"},
                                           Dateizahlfall{-20, "-20"}, Dateizahlfall{0.06L, "0,06"},
                                           Dateizahlfall{-0.0185L, "-0,0185"},
                                           Dateizahlfall{123456.789L, "123456,789"},
                                           Dateizahlfall{1.0L / 3, "0,333333333333333"},
                                           Dateizahlfall{2.0L / 3, "0,666666666666667"},
                                           Dateizahlfall{12345678.9012345678L, "12345678,9012346"},
                                           Dateizahlfall{0.00001L, "0,00001"},
                                           Dateizahlfall{999999999999999.0L, "999999999999999"}));

// Just below the fixed range (0.000001) and at 16 integer digits (1e15), the text turns
// scientific. Each text must read back to exactly the same value.
TEST(Dateizahl_Schreiben, ScientificBelowTenMicroAndAbove15IntegerDigits)
{
    auto gs = deutsch();
    for (Real x : {0.000001L, -0.0000012345L, 1e15L, 1.5e20L, -1e300L, 1e-300L}) {
        QString text;
        ASSERT_TRUE(Dateizahl_Schreiben(x, text));
        EXPECT_TRUE(text.contains(u'E')) << text.toStdString();
        Real zurueck = 0;
        ASSERT_TRUE(Dateizahl_Lesen(text, zurueck)) << text.toStdString();
        EXPECT_EQ(zurueck, x) << text.toStdString();
    }
}

TEST(Dateizahl_Schreiben, NotFiniteFails)
{
    // NaN and both infinities must make Dateizahl_Schreiben return false.
    for (Real x : {std::numeric_limits<Real>::quiet_NaN(), std::numeric_limits<Real>::infinity(),
                   -std::numeric_limits<Real>::infinity()}) {
        QString text = QStringLiteral("vorher");
        EXPECT_FALSE(Dateizahl_Schreiben(x, text));
    }
}

TEST(Dateizahl_Lesen, AcceptsCommaAndPointInAnyLocale)
{
    // Reading accepts either mark under either locale, so a file saved under one locale loads
    // under the other.
    for (bool de : {true, false}) {
        auto gs = de ? deutsch() : englisch();
        for (const char* t : {"0,3", "0.3"}) {
            Real v = 0;
            EXPECT_TRUE(Dateizahl_Lesen(QString::fromLatin1(t), v)) << t;
            EXPECT_EQ(v, 0.3L) << t;
        }
    }
}

TEST(Dateizahl_Lesen, RefusesWhatIsNoPlainNumber)
{
    auto gs = deutsch();
    // Grouped numbers, a trailing mark and an overflowing exponent are all refused, and the target
    // keeps its old value 7.
    for (const char* t :
         {"", "abc", "1.234,5", "1,234.5", "12 kg", "1e", "0,3,", "--1", "1e99999"}) {
        Real v = 7;
        EXPECT_FALSE(Dateizahl_Lesen(QString::fromLatin1(t), v)) << t;
        EXPECT_EQ(v, 7) << t;
    }
}

TEST(Dateizahl, WritingWhatWasReadGivesTheSameText)
{
    // Saving a loaded file must not drift: text -> value -> text is stable.
    auto gs = deutsch();
    // The values include non-terminating fractions, very small and very large magnitudes, and
    // negatives, so rounding to 15 digits is exercised in both fixed and scientific form.
    for (Real x : {1.0L / 3, 3.14159265358979323846L, 0.1L, 1e-7L / 3, 2e20L / 3, 998.95L, -273.15L,
                   0.00001L, 123456789012.345678L}) {
        QString eins, zwei;
        Real v = 0;
        ASSERT_TRUE(Dateizahl_Schreiben(x, eins));
        ASSERT_TRUE(Dateizahl_Lesen(eins, v));
        ASSERT_TRUE(Dateizahl_Schreiben(v, zwei));
        EXPECT_EQ(eins, zwei);
        // The value read back is only required to be within a relative 1e-14 of x, because the
        // text keeps 15 digits.
        EXPECT_NEAR(double(v), double(x), std::abs(double(x)) * 1e-14);
    }
}

} // namespace
