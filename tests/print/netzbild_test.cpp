// SPDX-License-Identifier: GPL-3.0-or-later
// The network's schematic: where runs and junctions lie, what is marked as the index circuit,
// and what a point of the drawing hits.

#include <gtest/gtest.h>

#include "aufzeichnung.h"
#include "netzbild.h"
#include "projektdatei.h"
#include "testhilfen.h"
#include "verlauf.h"

#include <algorithm>
#include <set>

namespace {

// The two-pipe heating network of the test data: supply 1 (the root) divides at a T-piece into
// supply 2; consumers "Lüfter" (end of 1) and "Platten" (end of 2) discharge into returns 3 and
// 4; 4 joins 3, and 3 ends at the pump.
struct Zweirohrnetz : ::testing::Test {
    void SetUp() override
    {
        P->Projektdateiname = testdaten() + QStringLiteral("/netz_zweirohr.Pro");
        ASSERT_TRUE(Projekt_Laden(*P));
        g = Netz_Bilden(*P);
        ASSERT_TRUE(g.ok()) << g.gruende.join(u'\n').toStdString();
        e = Netz_Berechnen(*P, daten_pfad());
        ASSERT_TRUE(e.berechnet) << e.meldungen.join(u'\n').toStdString();
        b = Netzbild_Anlegen(*P, g, &e);
    }
    const Netzbild::Linie& linie(int strang) const
    {
        return *std::find_if(b.linien.begin(), b.linien.end(),
                             [&](const auto& l) { return l.strang == strang; });
    }
    std::vector<const Netzbild::Punkt*> punkte(Netzknoten::Art art) const
    {
        std::vector<const Netzbild::Punkt*> v;
        for (const Netzbild::Punkt& p : b.punkte)
            if (p.art == art)
                v.push_back(&p);
        return v;
    }
    std::unique_ptr<Projekt> P = neues_projekt();
    Netzgraph g;
    Netzergebnis e;
    Netzbild b;
};

TEST_F(Zweirohrnetz, EveryRunHasARowSuppliesRunRightReturnsLeft)
{
    ASSERT_EQ(b.zeilen, 4);
    std::set<int> zeilen;
    for (const Netzbild::Linie& l : b.linien) {
        zeilen.insert(l.zeile);
        EXPECT_EQ(l.ruecklauf, l.strang >= 3) << l.strang;
        EXPECT_EQ(l.x1 < l.x0, l.ruecklauf) << l.strang;
        for (double x : {l.x0, l.x1}) {
            EXPECT_GE(x, 0) << l.strang;
            EXPECT_LE(x, 1) << l.strang;
        }
    }
    EXPECT_EQ(zeilen.size(), 4u);
    EXPECT_EQ(linie(1).zeile, 0);
    EXPECT_TRUE(linie(1).text.startsWith(QStringLiteral("1 ")));

    // The branch starts right below its T-piece on the root, the returns below their consumers.
    const auto tstuecke = punkte(Netzknoten::Art::TStueck);
    const auto tstueck_von_1 = std::find_if(tstuecke.begin(), tstuecke.end(),
                                            [](const auto* p) { return p->strang == 1; });
    ASSERT_NE(tstueck_von_1, tstuecke.end());
    EXPECT_DOUBLE_EQ(linie(2).x0, (*tstueck_von_1)->x);
    for (const Netzbild::Punkt* v : punkte(Netzknoten::Art::Verbraucher)) {
        const int ruecklauf = P->Straenge[v->strang].Netz.Ruecklauf;
        EXPECT_DOUBLE_EQ(linie(ruecklauf).x0, v->x) << v->text.toStdString();
    }
    // The pump closes the loop to the left of the root's start.
    ASSERT_EQ(punkte(Netzknoten::Art::Pumpe).size(), 1u);
    EXPECT_EQ(punkte(Netzknoten::Art::Pumpe)[0]->strang, 3);
}

TEST_F(Zweirohrnetz, IndexCircuitAndStatesComeWithTheResultOnly)
{
    const Verbraucher_Im_Netz& index = e.verbraucher[std::size_t(e.unguenstigster)];
    const int ruecklauf = P->Straenge[index.strang].Netz.Ruecklauf;
    for (const Netzbild::Linie& l : b.linien) {
        // The index consumer's run, its return, the root and the main return carry its flow.
        const bool erwartet =
            l.strang == index.strang || l.strang == ruecklauf || l.strang == 1 || l.strang == 3;
        EXPECT_EQ(l.index, erwartet) << l.strang;
    }
    int markiert = 0;
    for (const Netzbild::Punkt* v : punkte(Netzknoten::Art::Verbraucher)) {
        markiert += v->index;
        EXPECT_EQ(v->index, v->strang == index.strang);
        EXPECT_TRUE(v->zustand.contains(QStringLiteral(" bar, T = "))) << v->zustand.toStdString();
    }
    EXPECT_EQ(markiert, 1);

    const Netzbild ohne = Netzbild_Anlegen(*P, g, nullptr);
    EXPECT_EQ(ohne.zeilen, b.zeilen);
    for (const Netzbild::Punkt& p : ohne.punkte) {
        EXPECT_TRUE(p.zustand.isEmpty());
        EXPECT_FALSE(p.index);
    }
    for (const Netzbild::Linie& l : ohne.linien)
        EXPECT_FALSE(l.index);
}

TEST_F(Zweirohrnetz, APointOfTheDrawingHitsItsRunOrSymbol)
{
    const int breite = 19000, fang = 150, zeile = Netzbild_Zeilenhoehe();
    // Positions as the drawing puts them: margins of 5 mm and 28 mm, the line in a row's lower
    // third.
    const auto px = [&](double u) { return 500 + u * (breite - 500 - 2800); };
    const auto py = [&](int z) { return z * zeile + zeile * 2 / 3; };
    for (std::size_t i = 0; i < b.linien.size(); ++i) {
        const Netzbild::Linie& l = b.linien[i];
        const double xm = px((l.x0 + l.x1) / 2);
        EXPECT_EQ(Netzbild_Linie_Bei(b, breite, {xm, double(py(l.zeile))}, fang), int(i))
            << l.strang;
    }
    for (std::size_t i = 0; i < b.punkte.size(); ++i) {
        const Netzbild::Punkt& p = b.punkte[i];
        const int j = Netzbild_Punkt_Bei(b, breite, {px(p.x) + 20, double(py(p.zeile))}, fang);
        ASSERT_GE(j, 0);
        EXPECT_EQ(b.punkte[std::size_t(j)].x, p.x);
        EXPECT_EQ(b.punkte[std::size_t(j)].zeile, p.zeile);
    }
    EXPECT_EQ(Netzbild_Punkt_Bei(b, breite, {double(breite), double(py(b.zeilen + 2))}, fang), -1);
    EXPECT_EQ(Netzbild_Linie_Bei(b, breite, {double(breite), double(py(b.zeilen + 2))}, fang), -1);
}

TEST_F(Zweirohrnetz, DrawingNamesRunsConsumersAndThePumpAndMarksTheIndexInRed)
{
    Aufzeichnung F;
    Netzbild_Malen(F, b, 0, 0, 19000);
    for (const char* text : {"1 Vorlauf Haupt", "Lüfter", "Platten", "Pumpe"})
        EXPECT_NE(F.finden(QString::fromUtf8(text)), nullptr) << text;
    int rot = 0;
    QRgb farbe = 0xff000000;
    for (const Aufzeichnung::Aufruf& a : F.seiten[0]) {
        if (a.art == Aufzeichnung::Art::Farbe)
            farbe = a.farbe;
        if (a.art == Aufzeichnung::Art::Linie) {
            rot += qRed(farbe) > 150 && qGreen(farbe) < 50;
            EXPECT_LE(a.y, b.zeilen * Netzbild_Zeilenhoehe());
            EXPECT_GE(a.x, 0);
            EXPECT_LE(a.x, 19000);
        }
    }
    EXPECT_GT(rot, 0);
}

TEST_F(Zweirohrnetz, PathChartRunsFromTheRootThroughEachConsumerToThePump)
{
    for (std::size_t i = 0; i < e.verbraucher.size(); ++i) {
        const Verbraucher_Im_Netz& c = e.verbraucher[i];
        SCOPED_TRACE(c.name.toStdString());
        QStringList namen;
        const Verlauf v = Netzpfad_Verlauf(*P, g, e, int(i), namen);
        ASSERT_EQ(v.reihen.size(), 2u);
        const auto& druck = v.reihen[0].punkte;
        ASSERT_EQ(druck.size(), v.teil_x.size());
        EXPECT_EQ(namen.size() + 1, druck.size()); // the end is named by the chart
        EXPECT_DOUBLE_EQ(druck.front().y, e.strang(1)->anfang.p);
        EXPECT_DOUBLE_EQ(druck.back().y, e.strang(3)->ende.p);
        EXPECT_DOUBLE_EQ(v.reihen[1].punkte.front().y, e.strang(1)->anfang.T);
        // Over the consumer the pressure falls by what is available to it, at one distance.
        bool gefunden = false;
        for (std::size_t k = 1; k < druck.size(); ++k) {
            EXPECT_GE(druck[k].x, druck[k - 1].x);
            if (druck[k].x == druck[k - 1].x &&
                std::abs(druck[k - 1].y - druck[k].y - c.verfuegbar) < 1e-9)
                gefunden = true;
        }
        EXPECT_TRUE(gefunden);
    }
    QStringList namen;
    EXPECT_TRUE(Netzpfad_Verlauf(*P, g, e, 99, namen).leer());
}

} // namespace
