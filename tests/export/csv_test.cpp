// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "calc/rechenhilfen.h"
#include "csv.h"
#include "ergebnisse.h"
#include "pruefhilfen.h"
#include "strang.h"

#include <QDir>
#include <QTemporaryDir>

namespace {

const QByteArray Bom("\xEF\xBB\xBF");

QStringList zeilen(const QByteArray& csv)
{
    EXPECT_TRUE(csv.startsWith(Bom));
    const QString text = QString::fromUtf8(csv.mid(Bom.size()));
    EXPECT_TRUE(text.endsWith(QStringLiteral("\r\n")));
    QStringList z = text.split(QStringLiteral("\r\n"));
    z.removeLast();
    return z;
}

std::unique_ptr<Projekt> zwei_straenge()
{
    auto P = wasserstrang();
    teile_setzen(*P, {element(6), rohr(100)});
    P->Teil(1).Benennung = QStringLiteral("Ventil; \"DN 100\"");
    P->Teil(2).Benennung = QStringLiteral("=SUMME(A1)");
    EXPECT_TRUE(Strang_Berechnen(*P));
    P->Anzahl_Straenge = 2;
    P->Straenge[2] = P->Straenge[1];
    P->Straenge[2].Strangname = QStringLiteral("Rücklauf");
    P->Teile[2] = P->Teile[1];
    P->Teile[2][1].Einlass = {}; // as read from a file
    return P;
}

TEST(Csv, DeutscheTabelleMitSemikolonUndKomma)
{
    const auto de = deutsch();
    auto P = zwei_straenge();
    const QStringList z = zeilen(Ergebnisse_Csv(*P, {1, 2}));
    ASSERT_EQ(z.size(), 5);
    EXPECT_EQ(z[0],
              QStringLiteral(
                  "Strang;Strangname;Nr.;Benennung;Stück / Länge [m];Höhenänderung [m];Zetawert;"
                  "K verwendet;K nach;Anfangsdruck [bar];Anfangstemperatur [°C];Differenzdruck "
                  "[bar];statisch [bar];"
                  "Differenztemperatur [K];Massenstrom [kg/h];Geschwindigkeit Eintritt [m/s];"
                  "Geschwindigkeit Austritt [m/s];Re;λ;Ergebnisstand"));
    // Quotes around a text with separator or quote; a leading "=" cannot become a formula.
    EXPECT_EQ(z[1].section(u';', 0, 5), QStringLiteral("1;Vorlauf;1;\"Ventil; \"\"DN 100\"\"\";1"));
    EXPECT_EQ(z[2].section(u';', 0, 3), QStringLiteral("1;Vorlauf;2;'=SUMME(A1)"));
    const QStringList f = z[1].split(u';');
    // After the quoted name (which holds one separator) every field is a number with a comma.
    EXPECT_EQ(f.size(), 2 + Anzahl_Ergebnisspalten + 1 + 1); // and the state
    EXPECT_EQ(f[6], QStringLiteral("0"));                    // a level part
    EXPECT_EQ(f[7], QStringLiteral("6"));
    EXPECT_EQ(f[8], QString()); // no K of today's method
    EXPECT_EQ(f[9], QString());
    EXPECT_EQ(f[10], QStringLiteral("2"));
    const auto zahl = [](QString t) { return t.replace(u',', u'.').toDouble(); };
    EXPECT_EQ(zahl(f[12]), double(P->Teil(1).dp_Teil)); // shortest text, read back exactly
    EXPECT_TRUE(f[12].startsWith(QStringLiteral("0,127")));
    EXPECT_EQ(f[13], QStringLiteral("0"));
    EXPECT_EQ(zahl(f[15]), double(P->Teil(1).Einlass.m));
    EXPECT_EQ(zahl(f[16]), double(P->Teil(1).Einlass.w));
    EXPECT_EQ(zahl(f[17]), double(P->Teil(1).Einlass.w_Aus));
    EXPECT_EQ(z[3].section(u';', 0, 2), QStringLiteral("2;Rücklauf;1"));
    // Unknown flow, velocities, Re, λ stay empty; the last field says what the run's results are.
    EXPECT_TRUE(z[3].endsWith(QStringLiteral(";;;;;;aus der Datei, nicht geprüft")))
        << z[3].toStdString();
    EXPECT_FALSE(z[4].section(u';', 0, -2).endsWith(QStringLiteral(";;;")));
}

TEST(Csv, KommaAlsTrennerNimmtDenPunkt)
{
    const auto de = deutsch();
    auto P = zwei_straenge();
    const QStringList z = zeilen(Ergebnisse_Csv(*P, {2}, u','));
    ASSERT_EQ(z.size(), 3);
    EXPECT_TRUE(
        z[0].startsWith(QStringLiteral("Strang,Strangname,Nr.,Benennung,Stück / Länge [m],")));
    EXPECT_EQ(z[1].section(u',', 0, 4),
              QStringLiteral("2,Rücklauf,1,\"Ventil; \"\"DN 100\"\"\",1"));
    const QStringList f = z[2].split(u',');
    // The state "aus der Datei, nicht geprüft" stands quoted; its comma splits it here.
    ASSERT_EQ(f.size(), 2 + Anzahl_Ergebnisspalten + 2);
    EXPECT_EQ(f.last(), QStringLiteral(" nicht geprüft\""));
    bool ok = false;
    EXPECT_EQ(f[2 + int(Ergebnisspalte::P_Anfang)].toDouble(&ok), double(P->Teile[2][2].P_Anfang));
    EXPECT_TRUE(ok);
}

TEST(Csv, SchreibtAtomarUndNenntDenFehler)
{
    QTemporaryDir ordner;
    const QString pfad = QDir(ordner.path()).filePath(QStringLiteral("e.csv"));
    QString fehler;
    ASSERT_TRUE(Csv_Schreiben(pfad, "abc", &fehler));
    EXPECT_EQ(datei_lesen(pfad), "abc");
    const QString falsch = QDir(ordner.path()).filePath(QStringLiteral("fehlt/e.csv"));
    EXPECT_FALSE(Csv_Schreiben(falsch, "abc", &fehler));
    EXPECT_TRUE(fehler.startsWith(QStringLiteral("Die Datei „%1“ kann nicht geschrieben werden")
                                      .arg(QDir::toNativeSeparators(falsch))));
}

} // namespace
