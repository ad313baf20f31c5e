// SPDX-License-Identifier: GPL-3.0-or-later
// The shipped data folder: every medium file loads with the program's readers and its values
// are in the units the program expects; every help page is there.
#include "mediumdatei.h"

#include "meldungen.h"
#include "nachschlagen.h"
#include "pruefhilfen.h"
#include "testhilfen.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

QString datenordner()
{
    return daten_pfad();
}

QStringList dateien(const char* muster)
{
    return QDir(datenordner()).entryList({QString::fromLatin1(muster)}, QDir::Files, QDir::Name);
}

TEST(Mitgelieferte_Daten, EveryLiquidLoadsAndItsTableCovers20Degrees)
{
    const QStringList namen = dateien("*.FLU");
    for (const char* noetig : {"Wasser.FLU", "Wasserglykol30.FLU", "Wasserglykol34.FLU",
                               "HeizoelEL.FLU", "Thermooel.FLU"})
        EXPECT_TRUE(namen.contains(QString::fromLatin1(noetig))) << noetig;

    for (const QString& name : namen) {
        SCOPED_TRACE(name.toStdString());
        Meldungen_Sammeln sammler;
        auto P = neues_projekt();
        ASSERT_TRUE(Fluessigkeit_Lesen(datenordner(), name, P->Akt_Fluessigkeit));
        EXPECT_TRUE(sammler.meldungen.empty());
        const MediumFrecord& M = P->Akt_Fluessigkeit;
        EXPECT_FALSE(M.Mediumname.str().isEmpty());

        // Rows strictly ascending up to the end mark: the look-ups rely on it.
        int zeilen = 0;
        while (zeilen < Max_Tabellenzeilen && M.Temperatur[zeilen + 1] != Tabellenende)
            ++zeilen;
        ASSERT_LT(zeilen, Max_Tabellenzeilen);
        for (int i = 1; i < zeilen; ++i)
            EXPECT_LT(M.Temperatur[i], M.Temperatur[i + 1]) << i;

        Real dichte = 0;
        Real viskositaet = 0;
        ASSERT_TRUE(Dichte_Bei(*P, dichte, 20)) << P->Tabellenmeldung.toStdString();
        ASSERT_TRUE(Viskositaet_Bei(*P, viskositaet, 20)) << P->Tabellenmeldung.toStdString();
        // The norm state of a liquid is 20 °C.
        EXPECT_DOUBLE_EQ(static_cast<double>(M.DichteNorm), static_cast<double>(dichte));
        // kg/m³, cSt and kJ/(kg K), not g/cm³, m²/s or J/(kg K).
        EXPECT_GT(dichte, 600);
        EXPECT_LT(dichte, 1500);
        EXPECT_GT(viskositaet, 0.5);
        EXPECT_LT(viskositaet, 1000);
        EXPECT_GT(M.cp, 1);
        EXPECT_LT(M.cp, 5);
        for (int i = 1; i <= zeilen; ++i) {
            EXPECT_GT(M.Viskositaet[i], 0) << i;
            EXPECT_GT(M.Dichte[i], 0) << i;
        }
    }
}

TEST(Mitgelieferte_Daten, EveryGasLoadsWithValuesInTheProgramsUnits)
{
    const QStringList namen = dateien("*.GAS");
    for (const char* noetig : {"Luft.GAS", "Stickstoff.GAS", "Sauerstoff.GAS", "Kohlendioxid.GAS",
                               "Methan.GAS", "Wasserstoff.GAS"})
        EXPECT_TRUE(namen.contains(QString::fromLatin1(noetig))) << noetig;

    for (const QString& name : namen) {
        SCOPED_TRACE(name.toStdString());
        Meldungen_Sammeln sammler;
        MediumGrecord G;
        ASSERT_TRUE(Gas_Lesen(datenordner(), name, G));
        EXPECT_TRUE(sammler.meldungen.empty());
        EXPECT_FALSE(G.Mediumname.str().isEmpty());
        EXPECT_GT(G.DichteNorm, 0.05); // kg/m³ at 0 °C and 1.01325 bar
        EXPECT_LT(G.DichteNorm, 3);
        EXPECT_GT(G.VNorm, 0.005); // cP, not Pa s
        EXPECT_LT(G.VNorm, 0.05);
        EXPECT_GT(G.c, 50); // K
        EXPECT_LT(G.c, 400);
        EXPECT_GT(G.cp, 0.3); // kJ/(kg K)
        EXPECT_LT(G.cp, 15);
    }
}

TEST(Mitgelieferte_Daten, AHelpPageForEveryTopicWithAFile)
{
    const char* themen[] = {"Allgemeines über das Programm",
                            "Eingeben der Strangdaten",
                            "Anzeige der Strangdaten",
                            "Eingeben der Teile",
                            "Flusszehrungberechnung",
                            "Pumpenauslegung",
                            "Druckendialog",
                            "Optionendialog",
                            "Mediendialog für Flüssigkeiten",
                            "Mediendialog für Gase",
                            "Berechnen der Ausdehnungskonstante für Flüssigkeiten",
                            "Berechnen der Sutterlandkonstante",
                            "Ansicht aller Ergebnisse",
                            "Hinweise zur Berechnung",
                            "Prüfsammlung und Prüfbericht",
                            "Höhen und Formstücke nach Handbuch",
                            "Durchfluss ermitteln",
                            "Nennweite ermitteln",
                            "Netz und hydraulischer Abgleich"};
    for (const char* thema : themen) {
        SCOPED_TRACE(thema);
        QFile seite(QDir(datenordner()).filePath(QString::fromUtf8(thema) + ".RTF"));
        ASSERT_TRUE(seite.open(QIODevice::ReadOnly));
        EXPECT_TRUE(seite.read(5) == "{\\rtf");
    }
    // A blank topic name has no page.
    EXPECT_FALSE(QFile::exists(QDir(datenordner()).filePath(QStringLiteral(" .RTF"))));
    EXPECT_EQ(dateien("*.RTF").size(), qsizetype(std::size(themen)));
}

} // namespace
