// SPDX-License-Identifier: GPL-3.0-or-later
// Window tests of the design dialogs: what they find is what the run then calculates to.

#include <gtest/gtest.h>

#include "auslegung_dialoge.h"
#include "hinweisgrenzen.h"
#include "meldungen.h"
#include "projektdatei.h"
#include "strang.h"
#include "testhilfen.h"
#include "vergleich.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

namespace {

class Auslegungsdialoge : public ::testing::Test {
  protected:
    // Loads the example heating line from the shipped data, points the data folder at it, then
    // prepares run 1. Projekt_Neu must come first so that loading starts from a fresh project.
    void SetUp() override
    {
        Projekt_Neu(*P);
        P->Projektdateiname = daten_pfad() + QStringLiteral("/Beispiele/Heizungsleitung.Pro");
        ASSERT_TRUE(Projekt_Laden(*P));
        P->Datenordner = daten_pfad();
        ASSERT_TRUE(Strang_Vorbereiten(*P, daten_pfad(), 1));
    }
    // Calculates the run the way the program does, with the project's notice limits. The notices
    // are collected in h and dropped; only the end pressure is returned.
    double enddruck()
    {
        std::vector<Hinweis> h;
        EXPECT_TRUE(Strang_Rechnen_Wie_Programm(*P, Projekt_Hinweisgrenzen(*P), h));
        return double(P->Akt().Pende);
    }
    std::unique_ptr<Projekt> P = std::make_unique<Projekt>();
    Meldungen_Sammeln sammler;
    int uebernommen = 0;
};

TEST_F(Auslegungsdialoge, DurchflussFindenUndUebernehmen)
{
    // The callback counts how often a result is taken over into the project.
    Durchflussdialog d(*P, daten_pfad(), [this] { ++uebernommen; });
    EXPECT_FALSE(d.B_Uebernehmen->isEnabled());
    d.E_Wert->setText(QStringLiteral("x"));
    QTest::mouseClick(d.B_Ermitteln, Qt::LeftButton);
    // "x" is not a number, so one message and no result.
    ASSERT_EQ(sammler.meldungen.size(), 1u); // not a number: said, nothing calculated
    EXPECT_FALSE(d.Ergebnis());
    // A German decimal comma; the dialog then finds a flow rate that gives the entered end
    // pressure.
    d.E_Wert->setText(QStringLiteral("3,6"));
    QTest::mouseClick(d.B_Ermitteln, Qt::LeftButton);
    ASSERT_TRUE(d.Ergebnis() && d.Ergebnis()->gefunden);
    EXPECT_TRUE(d.L_Ergebnis->text().contains(QStringLiteral("Durchfluss")));
    QTest::mouseClick(d.B_Uebernehmen, Qt::LeftButton);
    EXPECT_EQ(uebernommen, 1);
    // Taking over writes exactly the flow rate found into the current run.
    EXPECT_DOUBLE_EQ(double(P->Akt().QKg), d.Ergebnis()->punkt.qkg);
    // Recalculated with that flow rate, the run must reach the 3.6 entered.
    EXPECT_NEAR(enddruck(), 3.6, 1e-6 * 0.4);
}

TEST_F(Auslegungsdialoge, NennweiteMarkierenUndUebernehmen)
{
    Nennweitendialog d(*P, daten_pfad(), [this] { ++uebernommen; });
    const int nahtlos = d.CB_Katalog->findText(QStringLiteral("nahtlos"), Qt::MatchContains);
    // A positive index means the catalogue was found and is not the first entry.
    ASSERT_GT(nahtlos, 0);
    d.CB_Katalog->setCurrentIndex(nahtlos);
    d.CB_R->setChecked(false);
    d.E_W->setCurrentText(QStringLiteral("1,5"));
    QTest::mouseClick(d.B_Berechnen, Qt::LeftButton);
    // gewaehlt is the row the table marks, and the grid must show it as the current row.
    ASSERT_TRUE(d.Tabelle() && d.Tabelle()->gewaehlt);
    const int g = *d.Tabelle()->gewaehlt;
    EXPECT_EQ(d.SG_Groessen->currentRow(), g);
    const Groessenzeile& z = d.Tabelle()->zeilen[std::size_t(g)];
    EXPECT_LE(z.w_max, 1.5);
    // The marked row is the first size whose w_max is at or below 1.5; the row before exceeds it.
    // This also requires the marked row to be at least 1.
    EXPECT_GT(d.Tabelle()->zeilen[std::size_t(g - 1)].w_max, 1.5);
    QTest::mouseClick(d.B_Uebernehmen, Qt::LeftButton);
    EXPECT_EQ(uebernommen, 1);
    // Taking over copies the outer diameter, wall thickness and nominal size of the marked row.
    EXPECT_EQ(double(P->Akt().Ad), z.rohr.da);
    EXPECT_EQ(double(P->Akt().Wanddicke), z.rohr.s);
    EXPECT_EQ(P->Akt().Zusatz.Nennweite, z.rohr.nennweite);
    // An exact comparison: the table's end pressure comes from the same calculation as the run.
    EXPECT_EQ(enddruck(), z.enddruck);
}

} // namespace
