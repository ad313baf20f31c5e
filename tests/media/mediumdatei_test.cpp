// SPDX-License-Identifier: GPL-3.0-or-later
#include "mediumdatei.h"

#include "meldungen.h"
#include "nachschlagen.h"
#include "pruefhilfen.h"
#include "testhilfen.h"
#include "textdatei.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

namespace {

const QString Lesefehler = QStringLiteral("Fehler beim Lesen der Mediumsdatei!");
const QString Schreibfehler = QStringLiteral("Fehler beim Schreiben der Mediumsdatei!");

QByteArray crlf(const QList<QByteArray>& zeilen)
{
    QByteArray b;
    for (const QByteArray& z : zeilen)
        b += z + "\r\n";
    return b;
}

// Rows 10 and 20 °C and the end mark; the rows after it hold what a new project holds.
MediumFrecord kuehlwasser()
{
    MediumFrecord M;
    M.Mediumname = QStringLiteral("Kühlwasser");
    M.DichteNorm = 998.2L;
    for (int i = 1; i <= Max_Tabellenzeilen; ++i)
        M.Temperatur[i] = Tabellenende;
    M.Temperatur[1] = 10;
    M.Viskositaet[1] = 1.307L;
    M.Dichte[1] = 999.7L;
    M.Temperatur[2] = 20;
    M.Viskositaet[2] = 1.004L;
    M.Dichte[2] = 998.2L;
    M.cp = 4.19L;
    return M;
}

MediumGrecord stickstoff()
{
    return MediumGrecord{QStringLiteral("Stickstoff"), 1.165L, 104, 0.0176L, 1.04L};
}

class Mediumdatei : public ::testing::Test {
  protected:
    QString pfad(const QString& name) const { return QDir(ordner).filePath(name); }
    void schreiben(const QString& name, const QByteArray& inhalt)
    {
        datei_schreiben(pfad(name), inhalt);
    }

    // The data folder is a subfolder, so that "../" leads somewhere that exists.
    QTemporaryDir wurzel;
    QString ordner = [this] {
        QDir(wurzel.path()).mkdir(QStringLiteral("Daten"));
        return wurzel.filePath(QStringLiteral("Daten"));
    }();
    Meldungen_Sammeln sammler;
};

// -------------------------------------------------------------- file form

TEST_F(Mediumdatei, ThreeRowsGiveTwelveCrLfLines)
{
    const struct {
        bool deutsch;
        QList<QByteArray> zeilen;
    } faelle[] = {
        {true,
         {"K\xFChlwasser", "998,2", "10", "1,307", "999,7", "20", "1,004", "998,2", "99999", "0",
          "0", "4,19"}},
        {false,
         {"K\xFChlwasser", "998.2", "10", "1.307", "999.7", "20", "1.004", "998.2", "99999", "0",
          "0", "4.19"}},
    };
    for (const auto& f : faelle) {
        auto gs = f.deutsch ? deutsch() : englisch();
        const MediumFrecord M = kuehlwasser();
        ASSERT_TRUE(Fluessigkeit_Schreiben(ordner, QStringLiteral("Wasser.FLU"), M));
        EXPECT_EQ(datei_lesen(pfad(QStringLiteral("Wasser.FLU"))), crlf(f.zeilen)) << f.deutsch;

        MediumFrecord zurueck = M;
        zurueck.Mediumname = QStringLiteral("anders");
        zurueck.DichteNorm = zurueck.cp = 0;
        zurueck.Dichte[2] = 0;
        ASSERT_TRUE(Fluessigkeit_Lesen(ordner, QStringLiteral("Wasser.FLU"), zurueck));
        EXPECT_TRUE(zurueck == M);
    }
    EXPECT_TRUE(sammler.meldungen.empty());
}

TEST_F(Mediumdatei, WritingStopsAtTheFirstRowAbove500)
{
    auto gs = englisch();
    MediumFrecord M = kuehlwasser();
    M.Temperatur[3] = 600;
    M.Viskositaet[3] = 0.2L;
    M.Dichte[3] = 900;
    ASSERT_TRUE(Fluessigkeit_Schreiben(ordner, QStringLiteral("heiss.FLU"), M));
    const QList<QByteArray> zeilen = datei_lesen(pfad(QStringLiteral("heiss.FLU"))).split('\n');
    ASSERT_EQ(zeilen.size(), 13); // 12 lines and nothing after the last line end
    EXPECT_EQ(zeilen[8], QByteArray("600\r"));
    EXPECT_EQ(zeilen[11], QByteArray("4.19\r"));
}

TEST_F(Mediumdatei, FullTableOf49RowsAndEndMark)
{
    auto gs = deutsch();
    MediumFrecord M = kuehlwasser();
    for (int i = 1; i <= 49; ++i) {
        M.Temperatur[i] = -40 + 10 * i;
        M.Viskositaet[i] = 100.0L / i;
        M.Dichte[i] = 1100 - 3.25L * i;
    }
    M.Temperatur[50] = Tabellenende;
    ASSERT_TRUE(Fluessigkeit_Schreiben(ordner, QStringLiteral("voll.FLU"), M));
    EXPECT_EQ(datei_lesen(pfad(QStringLiteral("voll.FLU"))).count("\r\n"), 3 * 50 + 3);

    MediumFrecord zurueck;
    ASSERT_TRUE(Fluessigkeit_Lesen(ordner, QStringLiteral("voll.FLU"), zurueck));
    for (int i = 1; i <= 50; ++i) {
        EXPECT_EQ(zurueck.Temperatur[i], M.Temperatur[i]) << i;
        EXPECT_NEAR(double(zurueck.Viskositaet[i]), double(M.Viskositaet[i]), 1e-13) << i;
        EXPECT_EQ(zurueck.Dichte[i], M.Dichte[i]) << i;
    }
}

TEST_F(Mediumdatei, NameOf45CharactersIsReadAs40)
{
    const QString lang =
        QStringLiteral("Wärmeträgeröl für die Heizkreise der Halle Süd und Nord").left(45);
    ASSERT_EQ(lang.size(), 45);
    schreiben(QStringLiteral("lang.FLU"),
              Windows1252_Kodieren(lang) +
                  "\r\n1050\r\n20\r\n4\r\n1050\r\n99999\r\n0\r\n0\r\n3,6\r\n");
    MediumFrecord M;
    ASSERT_TRUE(Fluessigkeit_Lesen(ordner, QStringLiteral("lang.FLU"), M));
    EXPECT_EQ(M.Mediumname.str(), lang.left(40));

    schreiben(QStringLiteral("lang.GAS"),
              Windows1252_Kodieren(lang) + "\r\n1,2\r\n113\r\n0,018\r\n1,005\r\n");
    MediumGrecord G;
    ASSERT_TRUE(Gas_Lesen(ordner, QStringLiteral("lang.GAS"), G));
    EXPECT_EQ(G.Mediumname.str(), lang.left(40));
}

TEST_F(Mediumdatei, LastRowAt600IsAnOrdinaryRowForTheLookUps)
{
    // Lines after cp are ignored.
    schreiben(QStringLiteral("heiss.FLU"), "Thermo\xF6l\r\n998\r\n10\r\n1,3\r\n999,7\r\n20\r\n1,"
                                           "0\r\n998,2\r\n600\r\n0,2\r\n900\r\n4,2\r\nNotiz\r\n");
    auto P = neues_projekt();
    ASSERT_TRUE(Fluessigkeit_Lesen(ordner, QStringLiteral("heiss.FLU"), P->Akt_Fluessigkeit));
    const MediumFrecord& M = P->Akt_Fluessigkeit;
    EXPECT_EQ(M.Mediumname.str(), QStringLiteral("Thermoöl"));
    EXPECT_EQ(M.Temperatur[3], 600);
    EXPECT_EQ(M.Dichte[3], 900);
    EXPECT_EQ(M.cp, 4.2L);
    EXPECT_EQ(M.Temperatur[4], Tabellenende); // rows after the file's table keep what they held

    Real rho = 0;
    ASSERT_TRUE(Dichte_Bei(*P, rho, 300));
    EXPECT_NEAR(double(rho), 998.2 + (300.0 - 20) / (600 - 20) * (900 - 998.2), 1e-9);
    EXPECT_TRUE(Dichte_Bei(*P, rho, 600));
    EXPECT_EQ(rho, 900);
}

TEST_F(Mediumdatei, ByteOrderMarkAndBareLineFeeds)
{
    schreiben(QStringLiteral("bom.FLU"),
              QByteArray("\xEF\xBB\xBF") +
                  QStringLiteral("Kältemittel\n1400,5\n-40\n0,5\n1500\n99999\n0\n0\n1,3").toUtf8());
    MediumFrecord M;
    ASSERT_TRUE(Fluessigkeit_Lesen(ordner, QStringLiteral("bom.FLU"), M));
    EXPECT_EQ(M.Mediumname.str(), QStringLiteral("Kältemittel"));
    EXPECT_EQ(M.DichteNorm, 1400.5L);
    EXPECT_EQ(M.Temperatur[1], -40);
    EXPECT_EQ(M.cp, 1.3L);
}

TEST_F(Mediumdatei, FileWrittenInOneLocaleReadsInTheOther)
{
    for (bool deutsch_schreiben : {true, false}) {
        const MediumFrecord F = kuehlwasser();
        const MediumGrecord G = stickstoff();
        {
            auto gs = deutsch_schreiben ? deutsch() : englisch();
            ASSERT_TRUE(Fluessigkeit_Schreiben(ordner, QStringLiteral("w.FLU"), F));
            ASSERT_TRUE(Gas_Schreiben(ordner, QStringLiteral("n.GAS"), G));
        }
        auto gs = deutsch_schreiben ? englisch() : deutsch();
        MediumFrecord f;
        MediumGrecord g;
        EXPECT_TRUE(Fluessigkeit_Lesen(ordner, QStringLiteral("w.FLU"), f));
        EXPECT_TRUE(Gas_Lesen(ordner, QStringLiteral("n.GAS"), g));
        for (int i = 1; i <= 3; ++i) {
            EXPECT_EQ(f.Temperatur[i], F.Temperatur[i]);
            EXPECT_EQ(f.Viskositaet[i], F.Viskositaet[i]);
            EXPECT_EQ(f.Dichte[i], F.Dichte[i]);
        }
        EXPECT_EQ(f.DichteNorm, F.DichteNorm);
        EXPECT_TRUE(g == G);
    }
    EXPECT_TRUE(sammler.meldungen.empty());
}

TEST_F(Mediumdatei, SavingNamesACharacterTheFileCannotKeep)
{
    MediumGrecord G = stickstoff();
    G.Mediumname = QStringLiteral("R-1234\u2248yf");
    ASSERT_TRUE(Gas_Schreiben(ordner, QStringLiteral("R1234.GAS"), G));
    ASSERT_EQ(sammler.meldungen.size(), 1u);
    EXPECT_EQ(sammler.meldungen[0].art, Meldungsart::Warnung);
    EXPECT_TRUE(sammler.meldungen[0].text.contains(
        QStringLiteral("Mediumname „R-1234\u2248yf“: „\u2248“ (U+2248)")))
        << sammler.meldungen[0].text.toStdString();
    EXPECT_TRUE(datei_lesen(pfad(QStringLiteral("R1234.GAS"))).startsWith("R-1234?yf\r\n"));
}

TEST_F(Mediumdatei, GasRoundTrip)
{
    auto gs = deutsch();
    const MediumGrecord G = stickstoff();
    ASSERT_TRUE(Gas_Schreiben(ordner, QStringLiteral("N2.GAS"), G));
    EXPECT_EQ(datei_lesen(pfad(QStringLiteral("N2.GAS"))),
              QByteArray("Stickstoff\r\n1,165\r\n104\r\n0,0176\r\n1,04\r\n"));
    MediumGrecord zurueck;
    ASSERT_TRUE(Gas_Lesen(ordner, QStringLiteral("N2.GAS"), zurueck));
    EXPECT_TRUE(zurueck == G);

    // Lines after the fifth are ignored.
    schreiben(QStringLiteral("mehr.GAS"), "Luft\r\n1,2\r\n113\r\n0,018\r\n1,005\r\nNotiz\r\nx\r\n");
    ASSERT_TRUE(Gas_Lesen(ordner, QStringLiteral("mehr.GAS"), zurueck));
    EXPECT_EQ(zurueck.cp, 1.005L);
    EXPECT_TRUE(sammler.meldungen.empty());
}

// ------------------------------------------------------------ failed reads

struct Lesefall {
    const char* was;
    std::function<QByteArray()> inhalt; // nullptr: no file at all
    QString name = QStringLiteral("t.FLU");
};

QByteArray gueltig()
{
    return QByteArray("Wasser\r\n998,2\r\n10\r\n1,307\r\n999,7\r\n20\r\n1,004\r\n998,"
                      "2\r\n99999\r\n0\r\n0\r\n4,19\r\n");
}

QByteArray erste_zeilen(int n)
{
    QList<QByteArray> z = gueltig().split('\n');
    QByteArray b;
    for (int i = 0; i < n; ++i)
        b += z[i] + '\n';
    return b;
}

QByteArray zeile_ersetzen(int nr, const QByteArray& text)
{
    QList<QByteArray> z = gueltig().split('\n');
    z[nr - 1] = text + '\r';
    return z.join('\n');
}

// The trailing section [Flusszehrung]: read only by this program, written back with the keys it
// does not know, and never where a file had none.
TEST_F(Mediumdatei, AbschnittFlusszehrung)
{
    auto gs = deutsch();
    const QByteArray klassisch_gas = "Methan\r\n0,7175\r\n164\r\n0,01026\r\n2,165\r\n";
    schreiben(QStringLiteral("m.GAS"), klassisch_gas + "Notiz\r\n[Flusszehrung]\r\nTkrit=190.564"
                                                       "\r\nFarbe=blau\r\npkrit=45.992\r\n"
                                                       "omega=0.01142\r\n");
    MediumGrecord G;
    ASSERT_TRUE(Gas_Lesen(ordner, QStringLiteral("m.GAS"), G));
    EXPECT_EQ(G.cp, 2.165L);
    EXPECT_TRUE(G.Kritisch);
    EXPECT_EQ(G.Tkrit, Real(190.564));
    EXPECT_EQ(G.pkrit, Real(45.992));
    EXPECT_EQ(G.omega, Real(0.01142));
    EXPECT_EQ(G.Zusatz, QStringList{QStringLiteral("Farbe=blau")});
    ASSERT_TRUE(Gas_Schreiben(ordner, QStringLiteral("m2.GAS"), G));
    EXPECT_EQ(datei_lesen(pfad(QStringLiteral("m2.GAS"))),
              klassisch_gas + "[Flusszehrung]\r\nTkrit=190.564\r\npkrit=45.992\r\n"
                              "omega=0.01142\r\nFarbe=blau\r\n");
    // Two of the three make no real gas and stay in the file as they were.
    schreiben(QStringLiteral("halb.GAS"), klassisch_gas + "[Flusszehrung]\r\nTkrit=190.564\r\n"
                                                          "omega=0.01142\r\n");
    ASSERT_TRUE(Gas_Lesen(ordner, QStringLiteral("halb.GAS"), G));
    EXPECT_FALSE(G.Kritisch);
    ASSERT_TRUE(Gas_Schreiben(ordner, QStringLiteral("halb2.GAS"), G));
    EXPECT_EQ(datei_lesen(pfad(QStringLiteral("halb2.GAS"))),
              datei_lesen(pfad(QStringLiteral("halb.GAS"))));

    // A liquid: one conductivity per table row (10 and 20 °C); a count that does not fit the
    // table is kept as a line of its own.
    schreiben(QStringLiteral("w.FLU"),
              gueltig() + "[Flusszehrung]\r\nWaermeleitfaehigkeit=0.58; 0.598\r\n");
    MediumFrecord F;
    ASSERT_TRUE(Fluessigkeit_Lesen(ordner, QStringLiteral("w.FLU"), F));
    EXPECT_EQ(F.cp, 4.19L);
    EXPECT_EQ(F.Waermeleitfaehigkeit, (std::vector<Real>{Real(0.58), Real(0.598)}));
    ASSERT_TRUE(Fluessigkeit_Schreiben(ordner, QStringLiteral("w2.FLU"), F));
    EXPECT_EQ(datei_lesen(pfad(QStringLiteral("w2.FLU"))),
              datei_lesen(pfad(QStringLiteral("w.FLU"))));
    schreiben(QStringLiteral("drei.FLU"),
              gueltig() + "[Flusszehrung]\r\nWaermeleitfaehigkeit=0.58 0.598 0.61\r\n");
    ASSERT_TRUE(Fluessigkeit_Lesen(ordner, QStringLiteral("drei.FLU"), F));
    EXPECT_TRUE(F.Waermeleitfaehigkeit.empty());
    EXPECT_EQ(F.Zusatz, QStringList{QStringLiteral("Waermeleitfaehigkeit=0.58 0.598 0.61")});

    // Without the section nothing is added.
    schreiben(QStringLiteral("ohne.FLU"), gueltig());
    ASSERT_TRUE(Fluessigkeit_Lesen(ordner, QStringLiteral("ohne.FLU"), F));
    ASSERT_TRUE(Fluessigkeit_Schreiben(ordner, QStringLiteral("ohne2.FLU"), F));
    EXPECT_EQ(datei_lesen(pfad(QStringLiteral("ohne2.FLU"))), gueltig());
    EXPECT_TRUE(sammler.meldungen.empty());
}

TEST_F(Mediumdatei, FailedLiquidReadLeavesTheRecordAndSaysWhy)
{
    QByteArray ohne_ende = "Wasser\r\n998\r\n";
    for (int i = 1; i <= 50; ++i)
        ohne_ende += QByteArray::number(i) + "\r\n1\r\n999\r\n";
    ohne_ende += "4,19\r\n";
    QByteArray muell;
    for (int i = 0; i < 4096; ++i)
        muell += static_cast<char>((i * 7919 + 13) % 256);

    const Lesefall faelle[] = {
        {"no file", nullptr},
        {"empty file", [] { return QByteArray(); }},
        {"name only", [] { return QByteArray("Wasser\r\n"); }},
        {"ends inside the table", [] { return erste_zeilen(7); }},
        {"cp missing", [] { return erste_zeilen(11); }},
        {"thousands point", [] { return zeile_ersetzen(2, "1.234,5"); }},
        {"unit", [] { return zeile_ersetzen(4, "1,307 cSt"); }},
        {"empty number line", [] { return zeile_ersetzen(5, ""); }},
        {"NUL bytes",
         [] {
             return zeile_ersetzen(3, QByteArray("1\0"
                                                 "0",
                                                 3));
         }},
        {"number too large", [] { return zeile_ersetzen(5, QByteArray(100000, '9')); }},
        {"no row above 500 in 50 rows", [&] { return ohne_ende; }},
        {"binary garbage", [&] { return muell; }},
        {"UTF-16 text without numbers", [] { return QByteArray("\xFF\xFEW\0a\0s\0", 8); }},
    };
    auto gs = englisch();
    for (const Lesefall& f : faelle) {
        SCOPED_TRACE(f.was);
        QFile::remove(pfad(f.name));
        if (f.inhalt)
            schreiben(f.name, f.inhalt());
        sammler.leeren();
        MediumFrecord M = kuehlwasser();
        const MediumFrecord vorher = M;
        EXPECT_FALSE(Fluessigkeit_Lesen(ordner, f.name, M));
        EXPECT_TRUE(M == vorher);
        ASSERT_EQ(sammler.meldungen.size(), 1u);
        EXPECT_EQ(sammler.meldungen[0].text, Lesefehler);
        EXPECT_FALSE(sammler.meldungen[0].details.isEmpty());
    }
}

TEST_F(Mediumdatei, ReasonNamesTheLineAndTheTextFound)
{
    schreiben(QStringLiteral("t.FLU"), zeile_ersetzen(7, "kaputt"));
    MediumFrecord M = kuehlwasser();
    EXPECT_FALSE(Fluessigkeit_Lesen(ordner, QStringLiteral("t.FLU"), M));
    ASSERT_EQ(sammler.meldungen.size(), 1u);
    const QString details = sammler.meldungen[0].details;
    EXPECT_TRUE(details.contains(QStringLiteral("kaputt"))) << details.toStdString();
    EXPECT_TRUE(details.contains(QRegularExpression(QStringLiteral("\\b7\\b"))))
        << details.toStdString();
}

TEST_F(Mediumdatei, FailedGasReadLeavesTheRecord)
{
    const Lesefall faelle[] = {
        {"no file", nullptr, QStringLiteral("t.GAS")},
        {"empty file", [] { return QByteArray(); }, QStringLiteral("t.GAS")},
        {"four lines", [] { return QByteArray("Luft\r\n1,2\r\n113\r\n0,018\r\n"); },
         QStringLiteral("t.GAS")},
        {"bad number", [] { return QByteArray("Luft\r\n1,2\r\nxyz\r\n0,018\r\n1,005\r\n"); },
         QStringLiteral("t.GAS")},
        {"comma and point", [] { return QByteArray("Luft\r\n1,2.5\r\n113\r\n0,018\r\n1,005\r\n"); },
         QStringLiteral("t.GAS")},
    };
    for (const Lesefall& f : faelle) {
        SCOPED_TRACE(f.was);
        QFile::remove(pfad(f.name));
        if (f.inhalt)
            schreiben(f.name, f.inhalt());
        sammler.leeren();
        MediumGrecord G = stickstoff();
        EXPECT_FALSE(Gas_Lesen(ordner, f.name, G));
        EXPECT_TRUE(G == stickstoff());
        ASSERT_EQ(sammler.meldungen.size(), 1u);
        EXPECT_EQ(sammler.meldungen[0].text, Lesefehler);
        EXPECT_FALSE(sammler.meldungen[0].details.isEmpty());
    }
}

// ------------------------------------------------------------ names with paths

TEST_F(Mediumdatei, NamesWithPathsAreRefusedEvenWhenTheFileExists)
{
    // Good files wait outside the data folder and in a subfolder of it.
    datei_schreiben(wurzel.filePath(QStringLiteral("x.FLU")), gueltig());
    datei_schreiben(wurzel.filePath(QStringLiteral("x.GAS")),
                    "Luft\r\n1,2\r\n113\r\n0,018\r\n1,005\r\n");
    QDir(ordner).mkdir(QStringLiteral("unter"));
    schreiben(QStringLiteral("unter/x.FLU"), gueltig());
    schreiben(QStringLiteral("unter/x.GAS"), "Luft\r\n1,2\r\n113\r\n0,018\r\n1,005\r\n");

    for (const char* n : {"../x", "unter/x", "..\\x", "unter\\x", "./../x"}) {
        SCOPED_TRACE(n);
        const QString fl = QString::fromLatin1(n) + QStringLiteral(".FLU");
        const QString gas = QString::fromLatin1(n) + QStringLiteral(".GAS");

        sammler.leeren();
        MediumFrecord F = kuehlwasser();
        EXPECT_FALSE(Fluessigkeit_Lesen(ordner, fl, F));
        EXPECT_TRUE(F == kuehlwasser());
        MediumGrecord G = stickstoff();
        EXPECT_FALSE(Gas_Lesen(ordner, gas, G));
        EXPECT_TRUE(G == stickstoff());
        ASSERT_EQ(sammler.meldungen.size(), 2u);
        for (const Meldung& m : sammler.meldungen) {
            EXPECT_EQ(m.text, Lesefehler);
            EXPECT_FALSE(m.details.isEmpty());
        }

        sammler.leeren();
        const QByteArray fl_vorher = datei_lesen(wurzel.filePath(QStringLiteral("x.FLU")));
        EXPECT_FALSE(Fluessigkeit_Schreiben(ordner, fl, kuehlwasser()));
        EXPECT_FALSE(Gas_Schreiben(ordner, gas, stickstoff()));
        EXPECT_EQ(sammler.meldungen.size(), 2u);
        EXPECT_EQ(datei_lesen(wurzel.filePath(QStringLiteral("x.FLU"))), fl_vorher);
        EXPECT_EQ(datei_lesen(pfad(QStringLiteral("unter/x.FLU"))), gueltig());
    }
}

// ------------------------------------------------------------ failed writes

TEST_F(Mediumdatei, LiquidWithoutRowAbove500IsNotWritten)
{
    MediumFrecord M = kuehlwasser();
    for (int i = 1; i <= Max_Tabellenzeilen; ++i)
        M.Temperatur[i] = i; // 50 rows, none above 500
    schreiben(QStringLiteral("alt.FLU"), gueltig());

    EXPECT_FALSE(Fluessigkeit_Schreiben(ordner, QStringLiteral("neu.FLU"), M));
    EXPECT_FALSE(Fluessigkeit_Schreiben(ordner, QStringLiteral("alt.FLU"), M));
    EXPECT_FALSE(QFileInfo::exists(pfad(QStringLiteral("neu.FLU"))));
    EXPECT_EQ(datei_lesen(pfad(QStringLiteral("alt.FLU"))), gueltig());
    ASSERT_EQ(sammler.meldungen.size(), 2u);
    EXPECT_EQ(sammler.meldungen[0].text, Schreibfehler);
    EXPECT_EQ(sammler.meldungen[1].text, Schreibfehler);
}

TEST_F(Mediumdatei, ValueThatIsNoNumberIsNotWritten)
{
    MediumFrecord F = kuehlwasser();
    F.Dichte[2] = std::numeric_limits<Real>::quiet_NaN();
    MediumGrecord G = stickstoff();
    G.c = std::numeric_limits<Real>::infinity();
    EXPECT_FALSE(Fluessigkeit_Schreiben(ordner, QStringLiteral("nan.FLU"), F));
    EXPECT_FALSE(Gas_Schreiben(ordner, QStringLiteral("inf.GAS"), G));
    EXPECT_FALSE(QFileInfo::exists(pfad(QStringLiteral("nan.FLU"))));
    EXPECT_FALSE(QFileInfo::exists(pfad(QStringLiteral("inf.GAS"))));
    ASSERT_EQ(sammler.meldungen.size(), 2u);
    EXPECT_EQ(sammler.meldungen[0].text, Schreibfehler);
    EXPECT_EQ(sammler.meldungen[1].text, Schreibfehler);
}

TEST_F(Mediumdatei, UnwritableFile)
{
    // The liquid leaves it to the general error display, the gas reports it itself.
    const QString fehlt = wurzel.filePath(QStringLiteral("fehlt"));
    EXPECT_THROW(Fluessigkeit_Schreiben(fehlt, QStringLiteral("w.FLU"), kuehlwasser()), Fehler);
    EXPECT_FALSE(Gas_Schreiben(fehlt, QStringLiteral("n.GAS"), stickstoff()));
    ASSERT_EQ(sammler.meldungen.size(), 1u);
    EXPECT_EQ(sammler.meldungen[0].text, Schreibfehler);
    EXPECT_FALSE(QFileInfo::exists(fehlt));
}

#if defined(Q_OS_UNIX)
TEST_F(Mediumdatei, InterruptedWriteKeepsTheOldFile)
{
    schreiben(QStringLiteral("w.FLU"), gueltig());
    schreiben(QStringLiteral("n.GAS"), "Luft\r\n1,2\r\n113\r\n0,018\r\n1,005\r\n");
    MediumFrecord F = kuehlwasser();
    for (int i = 1; i <= 49; ++i) {
        F.Temperatur[i] = i;
        F.Viskositaet[i] = 1.0L / (i + 2);
        F.Dichte[i] = 1000.0L / (i + 2);
    }
    F.Temperatur[50] = Tabellenende;
    MediumGrecord G = stickstoff();
    G.Mediumname = QString(40, u'N');
    {
        Dateigroesse_Begrenzen grenze(60);
        EXPECT_THROW(Fluessigkeit_Schreiben(ordner, QStringLiteral("w.FLU"), F), Fehler);
        EXPECT_FALSE(Gas_Schreiben(ordner, QStringLiteral("n.GAS"), G));
    }
    EXPECT_EQ(datei_lesen(pfad(QStringLiteral("w.FLU"))), gueltig());
    EXPECT_EQ(datei_lesen(pfad(QStringLiteral("n.GAS"))),
              QByteArray("Luft\r\n1,2\r\n113\r\n0,018\r\n1,005\r\n"));
    EXPECT_EQ(QDir(ordner).entryList(QDir::Files).size(), 2);
}
#endif

} // namespace
