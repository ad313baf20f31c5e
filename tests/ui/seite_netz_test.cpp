// SPDX-License-Identifier: GPL-3.0-or-later
// The page "Netz" as a user drives it: links typed into the tables, refused entries, the
// schematic's clicks, and the network kept current.

#include <gtest/gtest.h>

#include "hauptfenster.h"
#include "projektdatei.h"
#include "seite_netz.h"
#include "seite_teile.h"
#include "testhilfen.h"
#include "zahlen.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

namespace {

// The main window with the two-pipe heating network of the test data, on the page "Netz".
class Seite_Netz_Test : public ::testing::Test {
  protected:
    // Each test starts from a new project loaded from the two-pipe test file, with the page "Netz"
    // in front; an ASSERT here ends the test before its body runs.
    void SetUp() override
    {
        // Keeps the application from quitting when the window is destroyed between tests.
        QApplication::setQuitOnLastWindowClosed(false);
        P = neues_projekt();
        w = std::make_unique<TMainform>(*P, daten_pfad());
        w->show();
        // The page's checks all read this network, so a failed load stops the test at once instead
        // of giving follow-on failures.
        ASSERT_TRUE(w->Projekt_Laden_Aus(testdaten() + QStringLiteral("/netz_zweirohr.Pro")));
        // A plain pointer into the window; it is valid only while w lives.
        seite = w->Seite_Netzplan;
        w->TB_1->setCurrentWidget(seite);
    }
    void TearDown() override
    {
        // The focus is cleared before the window goes, so no widget of it is left as the
        // application's focus widget.
        if (QWidget* fokus = QApplication::focusWidget())
            fokus->clearFocus();
        w.reset();
    }
    // Types into a cell as the table's editor would hand it over.
    static void eintragen(QTableWidget* t, int zeile, int spalte, const QString& text)
    {
        // The cell must already hold an item, since item() returns null for an empty cell.
        t->item(zeile, spalte)->setText(text);
    }
    QString zelle(QTableWidget* t, int zeile, int spalte) const
    {
        // A missing item reads as an empty string, so checks on rows that were never filled
        // compare against empty.
        return t->item(zeile, spalte) ? t->item(zeile, spalte)->text() : QString();
    }

    // Declared before w, so it is destroyed after the window, which was built on *P.
    std::unique_ptr<Projekt> P;
    std::unique_ptr<TMainform> w;
    Seite_Netz* seite = nullptr;
};

// Only SetUp runs before this test, so the page shows the network as soon as it is in front.
TEST_F(Seite_Netz_Test, ShowingThePageCalculatesTheNetwork)
{
    const Netzergebnis& e = seite->Ergebnis();
    // On failure the page's message tells why the network was not calculated.
    ASSERT_TRUE(e.berechnet) << seite->L_Meldung->text().toStdString();
    EXPECT_EQ(seite->Verbraucher->rowCount(), int(e.verbraucher.size()));
    // The test project has four runs.
    EXPECT_EQ(seite->Straenge->rowCount(), 4);
    // Rows of the consumer table follow the order of e.verbraucher, so the index of the worst run
    // is also its row.
    EXPECT_TRUE(zelle(seite->Verbraucher, e.unguenstigster, 0)
                    .endsWith(QStringLiteral("(ungünstigster Strang)")));
    EXPECT_TRUE(seite->L_Pumpe->text().startsWith(QStringLiteral("Pumpe: Förderdruck ")));
    EXPECT_EQ(seite->Bild->Inhalt().zeilen, 4);
    EXPECT_EQ(seite->E_Wurzel->value(), 1);
    // The linked T-pieces show the branch flow of the network.
    int mit_netzmenge = 0;
    // Column 5 of the T-piece table holds the branch flow; only linked T-pieces fill it, and the
    // test data has two of them.
    for (int z = 0; z < seite->TStuecke->rowCount(); ++z)
        mit_netzmenge += !zelle(seite->TStuecke, z, 5).isEmpty();
    EXPECT_EQ(mit_netzmenge, 2);
    // A branch flow entered by hand gives way to the network's, and the page says so; without
    // entries there is nothing to say.
    const auto ersetzte = [&] {
        // Recalculates and counts the cells in column 5 that carry a tooltip, which marks a
        // replaced entry. The message must mention "ersetzt" exactly when at least one was
        // replaced.
        seite->Netz_Berechnen_Zeigen();
        int n = 0;
        for (int z = 0; z < seite->TStuecke->rowCount(); ++z)
            n += !seite->TStuecke->item(z, 5)->toolTip().isEmpty();
        EXPECT_EQ(n > 0, seite->L_Meldung->text().contains(QStringLiteral("ersetzt")));
        return n;
    };
    // Runs and parts are 1-based. Clearing the unit of every linked T-piece removes all hand
    // entries, so the first count is 0.
    for (int s = 1; s <= P->Anzahl_Straenge; ++s)
        for (int t = 1; t <= P->Straenge[s].Anz_Teile; ++t)
            if (P->Teile[s][t].Zusatz.Netz != 0)
                P->Teile[s][t].Q2_Einheit = Einheit_Null;
    EXPECT_EQ(ersetzte(), 0);
    // Part 2 of run 1 gets a hand flow of 123 kg; both value fields are set so the entry is
    // complete.
    P->Teile[1][2].Q2 = P->Teile[1][2].Q2_Kg = 123;
    P->Teile[1][2].Q2_Einheit = Einheit_Kg;
    // Only a linked T-piece has its entry replaced, so the count of 1 relies on this link.
    ASSERT_NE(P->Teile[1][2].Zusatz.Netz, 0);
    EXPECT_EQ(ersetzte(), 1);
    EXPECT_EQ(double(P->Teile[1][2].Q2_Kg), 123); // the entry stays
}

TEST_F(Seite_Netz_Test, EnteredLinksReachTheProjectAndBadOnesAreRefused)
{
    // Run 2's link data from before all entries; row 1 of the link table belongs to run 2.
    const StrangRecord::Netzangaben vorher = P->Straenge[2].Netz;
    struct Fall {
        int spalte;
        const char* text;
        bool angenommen;
    };
    // Column 3 takes a decimal with a comma but refuses a word and a negative number; column 8
    // refuses both "2,5" and "99999". The two accepted cases come last, so the final record holds
    // both of them.
    const Fall faelle[] = {
        {3, "abc", false},   {3, "-5", false},   {8, "2,5", false},
        {8, "99999", false}, {3, "450,5", true}, {2, "Bad", true},
    };
    for (const Fall& f : faelle) {
        // Each case compares against the state just before it, so an accepted entry must change
        // the record relative to the previous case.
        const StrangRecord::Netzangaben alt = P->Straenge[2].Netz;
        eintragen(seite->Verknuepfungen, 1, f.spalte, QString::fromUtf8(f.text));
        if (f.angenommen) {
            EXPECT_NE(P->Straenge[2].Netz, alt) << f.text;
        } else {
            EXPECT_EQ(P->Straenge[2].Netz, alt) << f.text;
            EXPECT_TRUE(seite->L_Meldung->text().contains(QStringLiteral("keine gültige Angabe")))
                << f.text;
        }
    }
    // "450,5" is read with the German decimal comma.
    EXPECT_EQ(double(P->Straenge[2].Netz.Menge), 450.5);
    EXPECT_EQ(P->Straenge[2].Netz.Verbraucher, QStringLiteral("Bad"));
    EXPECT_NE(P->Straenge[2].Netz, vorher);
    // The network follows: the consumer's new name is in the results.
    bool gefunden = false;
    // startsWith because a row's name may carry a suffix such as "(ungünstigster Strang)".
    for (int z = 0; z < seite->Verbraucher->rowCount(); ++z)
        gefunden |= zelle(seite->Verbraucher, z, 0).startsWith(QStringLiteral("Bad"));
    EXPECT_TRUE(gefunden);
    // An accepted entry also marks the project as changed.
    EXPECT_TRUE(w->Projekt_Geaendert());
}

TEST_F(Seite_Netz_Test, ThePumpsEfficiencyGivesItsShaftPower)
{
    // With no efficiency entered, the pump line leaves out the shaft power.
    EXPECT_FALSE(seite->L_Pumpe->text().contains(QStringLiteral("Wellenleistung")));
    // 120, -3 and a non-number are all refused; the stored efficiency stays 0 and the message
    // names the field.
    for (const char* text : {"120", "-3", "x"}) {
        seite->E_Wirkungsgrad->setText(QString::fromUtf8(text));
        // setText does not emit editingFinished, so the signal is sent by hand as leaving the
        // field would send it.
        Q_EMIT seite->E_Wirkungsgrad->editingFinished();
        EXPECT_EQ(double(P->Netz.Wirkungsgrad), 0) << text;
        EXPECT_TRUE(seite->L_Meldung->text().contains(QStringLiteral("Wirkungsgrad"))) << text;
    }
    seite->E_Wirkungsgrad->setText(QStringLiteral("62,5"));
    Q_EMIT seite->E_Wirkungsgrad->editingFinished();
    // The entry is a percentage: 62,5 is stored as 62.5.
    EXPECT_EQ(double(P->Netz.Wirkungsgrad), 62.5);
    EXPECT_TRUE(seite->L_Pumpe->text().contains(QStringLiteral("Wellenleistung")));
    // Shaft power is the hydraulic power divided by the efficiency as a fraction; for example, 1
    // kW at 62.5 % gives 1.6 kW.
    EXPECT_NEAR(seite->Ergebnis().wellenleistung, seite->Ergebnis().leistung / 0.625, 1e-9);
}

TEST_F(Seite_Netz_Test, ALinkThatMakesNoTreeIsExplainedAndNothingIsDrawn)
{
    // Run 4 continues into run 1, the root: fed twice and a circle.
    eintragen(seite->Verknuepfungen, 3, 1, QStringLiteral("1"));
    // Row 3 of the link table is run 4, and column 1 is the run it continues into.
    EXPECT_EQ(P->Straenge[4].Netz.Weiter, 1);
    EXPECT_FALSE(seite->Ergebnis().berechnet);
    EXPECT_FALSE(seite->L_Meldung->text().isEmpty());
    // With no tree, nothing is drawn and no consumer rows are listed.
    EXPECT_EQ(seite->Bild->Inhalt().zeilen, 0);
    EXPECT_EQ(seite->Verbraucher->rowCount(), 0);
    // Taken back, the network is there again.
    eintragen(seite->Verknuepfungen, 3, 1, QString());
    // An empty entry removes the link, and the network is calculated again.
    EXPECT_TRUE(seite->Ergebnis().berechnet);
}

TEST_F(Seite_Netz_Test, AClassicProjectIsToldToUseTodaysMethod)
{
    // Only the project's method is changed; the network data is still the loaded one.
    P->Verfahren = Rechenverfahren::Klassisch;
    seite->Netz_Berechnen_Zeigen();
    EXPECT_FALSE(seite->Ergebnis().berechnet);
    EXPECT_TRUE(seite->L_Meldung->text().contains(QStringLiteral("nach heutigem Stand")));
}

TEST_F(Seite_Netz_Test, AClickOnARunChoosesItADoubleClickShowsItsParts)
{
    Netzanzeige* bild = seite->Bild;
    // A fixed width of 900 pixels fixes the usable width used below.
    bild->resize(900, bild->sizeHint().height());
    const Netzbild& b = bild->Inhalt();
    // Where run 2's line lies in pixels.
    const Netzbild::Linie& l = *std::find_if(b.linien.begin(), b.linien.end(),
                                             [](const auto& x) { return x.strang == 2; });
    // Pixels per millimetre. The x position is a 5 mm offset plus the midpoint of the line's x0
    // and x1, taken as fractions of the width left after 33 mm; at 96 dpi that is about 900 − 33 ×
    // 3.78 ≈ 775 pixels.
    const double mm = bild->logicalDpiX() / 25.4;
    const double nutzbar = bild->width() - (5 + 28) * mm;
    // Row heights count 2540 to the inch, so they are hundredths of a millimetre. The point lies
    // half a row down, then l.zeile rows, then two thirds of a row.
    const QPoint punkt(int(5 * mm + (l.x0 + l.x1) / 2 * nutzbar),
                       int((Netzbild_Zeilenhoehe() / 2 + l.zeile * Netzbild_Zeilenhoehe() +
                            Netzbild_Zeilenhoehe() * 2 / 3) /
                           2540.0 * bild->logicalDpiY()));
    // The click below only makes sense if this point hits run 2.
    ASSERT_EQ(bild->Strang_Bei(punkt), 2);
    EXPECT_TRUE(bild->Tooltip_Bei(punkt).contains(QStringLiteral("Strang 2")));
    QTest::mouseClick(bild, Qt::LeftButton, {}, punkt);
    // A single click makes run 2 the current run.
    EXPECT_EQ(P->Akt_Strang, 2);
    // The run's parts as the network calculated them.
    const Strang_Im_Netz* r = seite->Ergebnis().strang(2);
    // The parts table shows the network's results for run 2, one row per part.
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(seite->Teile->rowCount(), P->Straenge[2].Anz_Teile);
    EXPECT_TRUE(seite->L_Teile->text().startsWith(QStringLiteral("Strang 2")));
    // Column 2 of the first row is the first part's inlet pressure, shown as gauge pressure in bar
    // with 4 digits.
    EXPECT_EQ(zelle(seite->Teile, 0, 2), Textzahl(heute::bar_Ueberdruck(r->teile[0].ein.p), 4));
    // A single click leaves the page in front.
    EXPECT_EQ(w->TB_1->currentWidget(), static_cast<QWidget*>(seite));
    QTest::mouseDClick(bild, Qt::LeftButton, {}, punkt);
    // A double click switches to the parts page.
    EXPECT_EQ(w->TB_1->currentWidget(), static_cast<QWidget*>(w->TabSheet3));
}

} // namespace
