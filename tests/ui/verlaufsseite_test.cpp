// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "ergebnisexport.h"
#include "ergebnistabelle.h"
#include "hauptfenster.h"
#include "hinweise.h"
#include "meldungen.h"
#include "pruefhilfen.h"
#include "seite_berechnung.h"
#include "seite_eingabe.h"
#include "strang_hinweise.h"
#include "testhilfen.h"
#include "vergleichsansicht.h"
#include "verlaufsanzeige.h"
#include "verlaufsseite.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

QString datenordner()
{
    return daten_pfad();
}

// The main window with the heating example loaded, on the page "Verlauf und Tabelle".
class Verlaufsseite_Test : public ::testing::Test {
  protected:
    void SetUp() override
    {
        QApplication::setQuitOnLastWindowClosed(false);
        P = neues_projekt();
        w = std::make_unique<TMainform>(*P, datenordner());
        w->show();
        ASSERT_TRUE(
            w->Projekt_Laden_Aus(datenordner() + QStringLiteral("/Beispiele/Heizungsleitung.Pro")));
        seite = w->Seite_Verlauf;
    }
    void TearDown() override
    {
        if (QWidget* fokus = QApplication::focusWidget())
            fokus->clearFocus();
        w.reset();
    }
    void berechnen()
    {
        w->TB_1->setCurrentWidget(w->TabSheet4);
        w->B_Berechnen_4Click();
        w->TB_1->setCurrentWidget(seite);
    }

    std::unique_ptr<Projekt> P;
    std::unique_ptr<TMainform> w;
    Verlaufsseite* seite = nullptr;
};

TEST_F(Verlaufsseite_Test, ZeigtDieErgebnisseDerDateiUndNachDerBerechnungAuchGeschwindigkeiten)
{
    const int n = P->Akt().Anz_Teile;
    ASSERT_GT(n, 3);
    w->TB_1->setCurrentWidget(seite);
    const QAbstractItemModel* m = seite->Tabelle->model();
    ASSERT_EQ(m->rowCount(), n);
    // Shipped calculated: pressures from the file, velocities unknown until a calculation.
    EXPECT_EQ(m->index(n - 1, int(Ergebnisspalte::P_Anfang)).data().toString(),
              Ergebnistext(P->Teil(n), n, Ergebnisspalte::P_Anfang, P->Nachkommastellen));
    EXPECT_EQ(m->index(0, int(Ergebnisspalte::w)).data().toString(), QStringLiteral("-"));
    // Pressure and temperature of both methods, the second dashed.
    const auto reihen = [this](bool gestrichelt) {
        int n = 0;
        for (const Verlaufsreihe& r : seite->Verlaufsbild->Inhalt().reihen)
            n += r.gestrichelt == gestrichelt;
        return n;
    };
    EXPECT_EQ(reihen(false), 2);
    EXPECT_EQ(reihen(true), 2);

    berechnen();
    EXPECT_EQ(reihen(false), 3);
    EXPECT_EQ(reihen(true), 2);
    EXPECT_NE(m->index(0, int(Ergebnisspalte::w)).data().toString(), QStringLiteral("-"));
    EXPECT_EQ(m->index(0, int(Ergebnisspalte::Re)).data().toString(),
              Ergebnistext(P->Teil(1), 1, Ergebnisspalte::Re, P->Nachkommastellen));

    // The tooltip at the start of the pressure curve names part 1 and its inlet values.
    seite->Verlaufsbild->resize(800, 400);
    seite->Verlaufsbild->grab(); // lays the chart out
    const Verlauf& v = seite->Verlaufsbild->Inhalt();
    EXPECT_EQ(v.reihen[0].punkte[0].y, double(P->Teil(1).P_Anfang));
    QString tip;
    for (int x = 0; x < 800 && tip.isEmpty(); x += 2)
        for (int y = 0; y < 400 && tip.isEmpty(); y += 2)
            tip = seite->Verlaufsbild->Tooltip_Bei({x, y});
    EXPECT_TRUE(tip.contains(QStringLiteral("Überdruck [bar]"))) << tip.toStdString();

    // Velocity can be switched off.
    seite->CB_Geschwindigkeit->setChecked(false);
    EXPECT_FALSE(seite->Verlaufsbild->Inhalt().geschwindigkeit);
    berechnen();
    EXPECT_FALSE(seite->Verlaufsbild->Inhalt().geschwindigkeit); // stays off after a calculation
}

TEST_F(Verlaufsseite_Test, SortiertNachZahlenUndKopiertAlsTabulatortext)
{
    berechnen();
    Ergebnistabelle* t = seite->Tabelle;
    const int n = P->Akt().Anz_Teile;
    // Descending by pressure loss: numbers, not texts, decide ("10,5" after "9,1" as text).
    t->sortByColumn(int(Ergebnisspalte::dp), Qt::DescendingOrder);
    Real groesste = 0;
    int teil = 0;
    for (int i = 1; i <= n; ++i)
        if (P->Teil(i).dp_Teil > groesste) {
            groesste = P->Teil(i).dp_Teil;
            teil = i;
        }
    EXPECT_EQ(t->model()->index(0, 0).data().toString(), QString::number(teil));

    const QStringList zeilen = t->Als_Text().split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(zeilen.size(), n + 1);
    // A level run leaves out the columns of the height, a classic one those of the K used.
    QStringList titel = Ergebnisspalten_Titel();
    for (const char16_t* t : {u"Höhenänderung [m]", u"statisch [bar]", u"K verwendet", u"K nach"})
        titel.removeAll(QString::fromUtf16(t));
    EXPECT_EQ(zeilen[0], titel.join(u'\t'));
    EXPECT_TRUE(zeilen[1].startsWith(QString::number(teil) + u'\t'));
    EXPECT_EQ(zeilen[1].split(u'\t').size(), Anzahl_Ergebnisspalten - 4);

    // Chosen rows only, in the order shown; Strg+C puts them on the clipboard.
    t->selectRow(2);
    QTest::keyClick(t, Qt::Key_C, Qt::ControlModifier);
    const QStringList kopiert = QApplication::clipboard()->text().split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(kopiert.size(), 2);
    EXPECT_EQ(kopiert[1], zeilen[3]);
    t->sortByColumn(0, Qt::AscendingOrder);
    EXPECT_EQ(t->model()->index(0, 0).data().toString(), QStringLiteral("1"));

    // A run that rises shows them; today's method shows the K it used.
    P->Teil(n).Zusatz.Hoehe = 0.5L;
    P->Verfahren = Rechenverfahren::Heute;
    berechnen();
    EXPECT_EQ(t->Als_Text().section(u'\n', 0, 0), Ergebnisspalten_Titel().join(u'\t'));
}

TEST_F(Verlaufsseite_Test, ExportiertDenAktuellenOderAlleStraenge)
{
    berechnen();
    QTemporaryDir ordner;
    const QString datei = QDir(ordner.path()).filePath(QStringLiteral("e.csv"));
    ASSERT_TRUE(Ergebnisse_Exportieren_Nach(*P, datei, false));
    const QByteArray inhalt = datei_lesen(datei);
    EXPECT_TRUE(inhalt.startsWith("\xEF\xBB\xBF"));
    EXPECT_EQ(inhalt.count("\r\n"), P->Akt().Anz_Teile + 1);
    Meldungen_Sammeln sammler;
    EXPECT_FALSE(Ergebnisse_Exportieren_Nach(
        *P, QDir(ordner.path()).filePath(QStringLiteral("x/e.csv")), true));
    ASSERT_EQ(sammler.meldungen.size(), 1);
    EXPECT_EQ(sammler.meldungen[0].art, Meldungsart::Fehler);
    EXPECT_TRUE(
        w->Ergebnisseexportieren1->text().startsWith(QStringLiteral("Ergebnisse exportieren")));
}

// The notes of a calculation mark their parts in the table and stand in the list below it; the
// calculation page counts them. A run not calculated in this window shows none, and a
// recalculation replaces them.
TEST_F(Verlaufsseite_Test, HinweiseMarkierenIhreTeileUndStehenInDerListe)
{
    const auto gs = deutsch(); // the notes write numbers like the pages
    const int n = P->Akt().Anz_Teile;
    const QAbstractItemModel* m = seite->Tabelle->model();
    auto markiert = [&](int zeile) {
        return !m->index(zeile, 0).data(Qt::DecorationRole).isNull();
    };
    // The parts with a velocity note of the project's method, from the list.
    auto geschwindigkeit = [&] {
        QList<int> teile;
        for (int z = 0; z < seite->Hinweisliste->rowCount(); ++z)
            if (seite->Hinweisliste->item(z, 1)->text() == QStringLiteral("Geschwindigkeit") &&
                seite->Hinweisliste->item(z, 2)->text() == QStringLiteral("klassisch")) {
                EXPECT_TRUE(seite->Hinweisliste->item(z, 3)->text().startsWith(
                    QStringLiteral("Strömungsgeschwindigkeit ")));
                teile << seite->Hinweisliste->item(z, 0)->text().mid(5).toInt();
            }
        return teile;
    };

    // Loaded, not calculated: results from the file, no notes.
    w->TB_1->setCurrentWidget(seite);
    EXPECT_FALSE(seite->Hinweisliste->isVisible());
    EXPECT_EQ(seite->Hinweisliste->rowCount(), 0);
    for (int z = 0; z < n; ++z)
        EXPECT_FALSE(markiert(z)) << z;

    berechnen(); // water below 3 m/s: no velocity notes
    EXPECT_EQ(geschwindigkeit(), QList<int>{});
    const int andere = seite->Hinweisliste->rowCount();

    // A limit below the run's velocity: a note on every part.
    P->Grenzgeschwindigkeit_Fluessigkeit = 0.01L;
    berechnen();
    ASSERT_TRUE(seite->Hinweisliste->isVisible());
    const int alle_hinweise = seite->Hinweisliste->rowCount();
    EXPECT_GE(alle_hinweise, andere + n);
    EXPECT_GT(seite->Hinweisliste->height(), 20);
    QList<int> alle;
    for (int z = 0; z < n; ++z) {
        SCOPED_TRACE(z);
        alle << z + 1;
        EXPECT_TRUE(markiert(z));
        EXPECT_TRUE(m->index(z, 0)
                        .data(Qt::ToolTipRole)
                        .toString()
                        .contains(QStringLiteral("über dem üblichen Auslegungswert von 0,01 m/s")));
    }
    EXPECT_EQ(geschwindigkeit(), alle);
    // The chart marks the same parts.
    QList<int> marken;
    for (const Verlaufsmarke& marke : seite->Verlaufsbild->Inhalt().marken)
        if (!marke.fehler)
            marken << marke.teil;
    EXPECT_EQ(marken.size(), n);
    // The copied table stays the results alone.
    EXPECT_FALSE(seite->Tabelle->Als_Text().contains(QStringLiteral("Strömungsgeschwindigkeit")));
    w->TB_1->setCurrentWidget(w->TabSheet4);
    w->B_Berechnen_4Click();
    EXPECT_TRUE(w->TabSheet4->L_Hinweise->text().startsWith(
        QStringLiteral("%1 Hinweise").arg(alle_hinweise)))
        << w->TabSheet4->L_Hinweise->text().toStdString();
    EXPECT_TRUE(
        w->TabSheet4->L_Hinweise->text().endsWith(QStringLiteral("– siehe „Verlauf und Tabelle“")));
    EXPECT_NE(w->TabSheet4->SG_Berechnung_Ergebniss->item(0, 0)->background().color(),
              QColor(Qt::white));

    // Another page and back: the notes stay with the run's results.
    w->TB_1->setCurrentWidget(w->Eingabe_Strangdaten);
    w->TB_1->setCurrentWidget(seite);
    EXPECT_EQ(geschwindigkeit(), alle);

    P->Grenzgeschwindigkeit_Fluessigkeit = 3;
    berechnen();
    EXPECT_EQ(geschwindigkeit(), QList<int>{});
    EXPECT_EQ(seite->Hinweisliste->rowCount(), andere);
}

} // namespace

// The command-line tool calculates as the window does: for both examples it gives every run the
// same notes (of the project's method, of the other method and of their comparison).
TEST_F(Verlaufsseite_Test, KommandozeileGibtDieHinweiseDesFensters)
{
    if (!QFileInfo::exists(cli_pfad()))
        GTEST_SKIP() << "flusszehrung-cli ist nicht gebaut";
    for (const char* name : {"Heizungsleitung", "Druckluftleitung"}) {
        SCOPED_TRACE(name);
        const QString datei = datenordner() + QStringLiteral("/Beispiele/%1.Pro").arg(name);
        ASSERT_TRUE(w->Projekt_Laden_Aus(datei));
        w->Alle_Straenge_Berechnen1Click();

        QProcess cli;
        cli.start(cli_pfad(), {QStringLiteral("berechnen"), QStringLiteral("--json"),
                               QStringLiteral("--daten"), datenordner(), datei});
        ASSERT_TRUE(cli.waitForFinished(60000));
        const QJsonArray straenge = QJsonDocument::fromJson(cli.readAllStandardOutput())
                                        .object()
                                        .value("straenge")
                                        .toArray();
        ASSERT_EQ(straenge.size(), P->Anzahl_Straenge);
        int hinweise = 0;
        for (int s = 1; s <= P->Anzahl_Straenge; ++s) {
            const QJsonArray fenster = Hinweise_Json(w->Hinweise.Von(*P, s));
            hinweise += int(fenster.size());
            EXPECT_EQ(straenge[s - 1].toObject().value("hinweise").toArray(), fenster)
                << "Strang " << s;
        }
        EXPECT_GT(hinweise, 0);
    }
}

namespace {

// The comparison window names the flow through each part and why the methods differ: behind the
// heating example's T-piece (part 5) today's method carries less, and its pipes lose more heat.
TEST_F(Verlaufsseite_Test, VergleichZeigtMengeUndUrsache)
{
    const auto gs = deutsch();
    TVergleichDlg v(*P);
    v.FormActivate();
    if (qEnvironmentVariableIsSet("FZ_BILD"))
        v.grab().save(qEnvironmentVariable("FZ_BILD"));
    const QTableWidget* g = v.SG_Vergleich;
    ASSERT_EQ(g->columnCount(), 10);
    EXPECT_EQ(g->horizontalHeaderItem(2)->text(), QStringLiteral("Menge [Nm³/h]"));
    EXPECT_EQ(g->horizontalHeaderItem(9)->text(), QStringLiteral("Ursache"));
    EXPECT_FALSE(g->item(0, 2)->text().contains(u'/'));
    // Part 1, a valve of the list, takes the handbook's K today.
    EXPECT_EQ(g->item(0, 9)->text(), QStringLiteral("Beiwert nach dem Handbuch (Crane)"));
    EXPECT_TRUE(g->item(5, 2)->text().contains(QStringLiteral(" / ")));
    EXPECT_EQ(g->item(5, 9)->text(),
              QStringLiteral("Strom hinter T-Stück geändert (klassisch 20,0 / heute 16,0 Nm³/h); "
                             "Wärme: freie Konvektion und Strahlung"));
}

} // namespace

// The other method's curves are calculated once for what the run holds, and anew when it changes.
TEST_F(Verlaufsseite_Test, KurvenDesAnderenVerfahrensFolgenDenEingaben)
{
    const auto gestrichelt = [this] {
        std::vector<double> y;
        for (const Verlaufsreihe& r : seite->Verlaufsbild->Inhalt().reihen)
            if (r.gestrichelt)
                for (const Verlaufspunkt& p : r.punkte)
                    y.push_back(p.y);
        return y;
    };
    w->TB_1->setCurrentWidget(seite);
    const std::vector<double> vorher = gestrichelt();
    ASSERT_FALSE(vorher.empty());
    w->TB_1->setCurrentWidget(w->TabSheet4);
    w->TB_1->setCurrentWidget(seite);
    EXPECT_EQ(gestrichelt(), vorher);

    P->Akt().Prel += 1; // another start pressure
    seite->Aktualisieren();
    EXPECT_NE(gestrichelt(), vorher);
    P->Akt().Prel -= 1;
    seite->Aktualisieren();
    EXPECT_EQ(gestrichelt(), vorher);
}
