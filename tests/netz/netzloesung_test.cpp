// SPDX-License-Identifier: GPL-3.0-or-later
#include "netzloesung.h"

#include "hinweisgrenzen.h"
#include "meldungen.h"
#include "netzhilfen.h"
#include "strang.h"
#include "strangeingabe.h"
#include "testhilfen.h"
#include "vergleich.h"

#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <numbers>

namespace {

// Run s of P calculated alone by the program's routine from a start state and a mass flow.
heute::Strangergebnis allein(const Projekt& P, int s, Netzpunkt anfang)
{
    auto W = std::make_unique<Projekt>(P);
    Meldungen_Sammeln sammler;
    EXPECT_TRUE(Strang_Vorbereiten(*W, daten_pfad(), s));
    W->Akt().Prel = anfang.p;
    W->Akt().Trel = anfang.T;
    Betriebszustand_Neu(*W, true);
    Normmenge_Setzen(*W, anfang.m / W->Akt().DichteNorm);
    heute::Strangergebnis e;
    std::vector<Hinweis> hinweise;
    EXPECT_TRUE(Strang_Rechnen_Wie_Programm(*W, Hinweisgrenzen{}, hinweise, {}, &e));
    return e;
}

class Netzloesung : public ::testing::Test {
  protected:
    Meldungen_Sammeln sammler;
};

} // namespace

// Flows add up from the consumers, every T-piece's Q2 follows, the pump gives the index circuit
// exactly its own loss, and the returns meet the suction and the junction.
TEST_F(Netzloesung, TwoPipeWaterNetworkBalances)
{
    auto P = heiznetz();
    const Netzergebnis e = Netz_Berechnen(*P, daten_pfad());
    ASSERT_TRUE(e.berechnet) << e.meldungen.join(u'\n').toStdString();
    ASSERT_EQ(e.straenge.size(), 4u);

    const Strang_Im_Netz& vor = *e.strang(1);
    EXPECT_DOUBLE_EQ(vor.anfang.m, 1500);
    EXPECT_DOUBLE_EQ(vor.ende.m, 900);
    EXPECT_EQ(vor.Q2, std::vector<double>{600});
    EXPECT_DOUBLE_EQ(e.strang(3)->anfang.m, 900);
    EXPECT_DOUBLE_EQ(e.strang(3)->ende.m, 1500);
    EXPECT_EQ(e.strang(3)->Q2, std::vector<double>{600});

    // The branch starts where the T-piece's loss leaves it; the returns end at the pump's
    // suction and at the junction's pressure.
    const heute::Teilergebnis& t1 = vor.teile[1];
    EXPECT_NEAR(e.strang(2)->anfang.p, heute::bar_Ueberdruck(t1.ein.p - t1.dp), 1e-12);
    EXPECT_NEAR(e.strang(3)->ende.p, 1, 1e-9);
    const heute::Teilergebnis& t3 = e.strang(3)->teile[1];
    EXPECT_NEAR(e.strang(4)->ende.p, heute::bar_Ueberdruck(t3.ein.p), 1e-9);
    for (const Strang_Im_Netz& s : e.straenge)
        EXPECT_NEAR(s.ende.T, 70, 1e-9) << s.nr; // no heat loss

    ASSERT_EQ(e.verbraucher.size(), 2u);
    const Verbraucher_Im_Netz& index = e.verbraucher[std::size_t(e.unguenstigster)];
    EXPECT_NEAR(index.ueberschuss, 0, 1e-9);
    EXPECT_NEAR(e.foerderdruck, vor.anfang.p - 1, 1e-12);
    for (const Verbraucher_Im_Netz& c : e.verbraucher) {
        EXPECT_NEAR(c.verfuegbar, c.ein.p - c.aus.p, 1e-12);
        EXPECT_GE(c.ueberschuss, -1e-9);
        if (&c != &index) {
            EXPECT_GT(c.kv, 0);
            EXPECT_NEAR(c.autoritaet, c.ueberschuss / c.verfuegbar, 1e-12);
        }
    }
    EXPECT_GT(e.leistung, 0);
    EXPECT_GT(e.volumen, 0);

    // The junctions of the schematic: the root, the T-pieces with the flow arriving, the
    // consumers and the pump.
    using Art = Netzknoten::Art;
    std::vector<std::pair<Art, int>> knoten;
    for (const Netzknoten& k : e.knoten)
        knoten.emplace_back(k.art, k.strang);
    EXPECT_EQ(knoten, (std::vector<std::pair<Art, int>>{{Art::Wurzel, 1},
                                                        {Art::TStueck, 1},
                                                        {Art::Verbraucher, 1},
                                                        {Art::Verbraucher, 2},
                                                        {Art::TStueck, 3},
                                                        {Art::Pumpe, 3}}));
    EXPECT_EQ(e.knoten[1].anderer, 2);
    EXPECT_DOUBLE_EQ(e.knoten[1].zustand.m, 1500);
    EXPECT_EQ(e.knoten[2].anderer, 3);
    EXPECT_DOUBLE_EQ(e.knoten[5].zustand.p, e.strang(3)->ende.p);
}

// The pump's powers at the head with its reserve: hydraulic V̇·Δp, and the shaft power that at
// its efficiency, none where the project gives no efficiency. The head itself stays.
TEST_F(Netzloesung, PumpPowerAtTheReserveAndEfficiency)
{
    const struct {
        Real reserve, wirkungsgrad;
    } faelle[] = {{0, 0}, {10, 0}, {0, 50}, {15, 62.5L}};
    double foerderdruck = 0;
    for (const auto& f : faelle) {
        SCOPED_TRACE(double(f.reserve));
        SCOPED_TRACE(double(f.wirkungsgrad));
        auto P = heiznetz();
        P->Netz.Reserve = f.reserve;
        P->Netz.Wirkungsgrad = f.wirkungsgrad;
        const Netzergebnis e = Netz_Berechnen(*P, daten_pfad());
        ASSERT_TRUE(e.berechnet) << e.meldungen.join(u'\n').toStdString();
        if (foerderdruck == 0)
            foerderdruck = e.foerderdruck;
        EXPECT_NEAR(e.foerderdruck, foerderdruck, 1e-12);
        const double dp = foerderdruck * (1 + double(f.reserve) / 100) * 1e5; // Pa
        EXPECT_NEAR(e.foerderdruck_reserve * 1e5, dp, 1e-6);
        const double hydraulisch = e.pumpenvolumenstrom / 3600 * dp; // W
        EXPECT_NEAR(e.leistung, hydraulisch, 1e-9 * hydraulisch);
        const double welle = f.wirkungsgrad > 0 ? hydraulisch / double(f.wirkungsgrad / 100) : 0;
        EXPECT_NEAR(e.wellenleistung, welle, 1e-9 * hydraulisch);
    }
}

// Each run of the network is the run routine's result for its inlet state and flow, for water
// and for compressed air.
TEST_F(Netzloesung, EveryRunIsTheRunRoutineAtItsInlet)
{
    for (auto netz : {heiznetz, luftbaum}) {
        auto P = netz();
        const Netzergebnis e = Netz_Berechnen(*P, daten_pfad());
        ASSERT_TRUE(e.berechnet) << e.meldungen.join(u'\n').toStdString();
        for (const Strang_Im_Netz& n : e.straenge) {
            if (netz == heiznetz && n.nr == 3)
                continue; // calculated in two pieces, from its junction on
            auto Q = netz();
            auto q2 = n.Q2.begin();
            for (int t = 1; t <= Q->Straenge[n.nr].Anz_Teile; ++t)
                if (Q->Teile[n.nr][t].Typ >= 1 && Q->Teile[n.nr][t].Typ <= 6)
                    Q->Teile[n.nr][t].Q2 = *q2++;
            const heute::Strangergebnis a = allein(*Q, n.nr, n.anfang);
            EXPECT_NEAR(heute::bar_Ueberdruck(a.ende.p), n.ende.p, 1e-12) << n.nr;
            EXPECT_NEAR(heute::Grad_C(a.ende.T), n.ende.T, 1e-12) << n.nr;
        }
    }
}

// A T2 carries the run straight on with the flow after it (its Q2); the branch starts after the
// handbook's loss into the branch.
TEST_F(Netzloesung, T2GivesTheBranchTheBranchLoss)
{
    auto P = heiznetz();
    P->Teile[1][2].Typ = 2;
    const Netzergebnis e = Netz_Berechnen(*P, daten_pfad());
    ASSERT_TRUE(e.berechnet) << e.meldungen.join(u'\n').toStdString();
    const Strang_Im_Netz& vor = *e.strang(1);
    EXPECT_EQ(vor.Q2, std::vector<double>{900});
    const heute::Teilergebnis& t = vor.teile[1];
    const double D = double(P->Straenge[1].D) / 1000;
    const double K = heute::TStueck_K_Crane(1, 90, D, 0.0285, 900, 600);
    const double w = t.m / t.rho / (std::numbers::pi / 4 * D * D);
    EXPECT_NEAR(e.strang(2)->anfang.p, heute::bar_Ueberdruck(t.ein.p - K * t.rho * w * w / 2),
                1e-12);
    // The straight leg, whose flow slows, loses far less (here it even regains a little).
    EXPECT_GT(heute::bar_Ueberdruck(vor.teile[2].ein.p), e.strang(2)->anfang.p + 5e-4);
}

// Compressed air: the consumers discharge to the open, and the valve's kv is the gas form.
TEST_F(Netzloesung, CompressedAirTreeThrottlesByTheGasForm)
{
    const Netzergebnis e = Netz_Berechnen(*luftbaum(), daten_pfad());
    ASSERT_TRUE(e.berechnet) << e.meldungen.join(u'\n').toStdString();
    EXPECT_NEAR(e.strang(1)->anfang.m, 360, 1e-9);
    // The run routine got exactly the network's flows.
    for (const Strang_Im_Netz& s : e.straenge)
        EXPECT_NEAR(s.teile.front().m * 3600, s.anfang.m, 1e-9 * s.anfang.m) << s.nr;
    for (const Verbraucher_Im_Netz& c : e.verbraucher) {
        EXPECT_NEAR(c.verfuegbar, c.ein.p, 1e-12);
        EXPECT_NEAR(c.kv, Kv_Gas(c.m, c.rho, c.ein.p + 1.01325, c.ueberschuss), 1e-12);
    }
    EXPECT_FALSE(e.pumpe);
}

// Without a pump the root's pressure is given and a return ends at 0 bar gauge.
TEST_F(Netzloesung, WithoutAPumpTheRootPressureIsGiven)
{
    auto P = heiznetz();
    P->Netz.Pumpe = false;
    const Netzergebnis e = Netz_Berechnen(*P, daten_pfad());
    ASSERT_TRUE(e.berechnet) << e.meldungen.join(u'\n').toStdString();
    EXPECT_NEAR(e.strang(1)->anfang.p, 3, 1e-12);
    EXPECT_NEAR(e.strang(3)->ende.p, 0, 1e-9);
    EXPECT_FALSE(e.pumpe);
}

// A refused network and a run that cannot be calculated name their reason.
TEST_F(Netzloesung, FailuresNameTheirReason)
{
    auto P = heiznetz();
    P->Verfahren = Rechenverfahren::Klassisch;
    Netzergebnis e = Netz_Berechnen(*P, daten_pfad());
    EXPECT_FALSE(e.berechnet);
    EXPECT_TRUE(e.meldungen.join(u' ').contains(QStringLiteral("nach heutigem Stand")));

    P = heiznetz();
    P->Teile[3][2].d2_innen = 0;
    e = Netz_Berechnen(*P, daten_pfad());
    EXPECT_FALSE(e.berechnet);
    EXPECT_TRUE(e.meldungen.join(u' ').startsWith(
        QStringLiteral("Strang 3 „Rücklauf Haupt“, Teil 2: Das T-Stück braucht")))
        << e.meldungen.join(u' ').toStdString();

    // A consumer given by its heat load has no flow in a medium without a heat capacity.
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    QByteArray wasser = datei_lesen(daten_pfad() + QStringLiteral("/Wasser.FLU"));
    wasser.replace("\r\n4.184", "\r\n0");
    datei_schreiben(ordner.filePath(QStringLiteral("Wasser.FLU")), wasser);
    e = Netz_Berechnen(*heiznetz_mit_waerme(), ordner.path());
    EXPECT_FALSE(e.berechnet);
    EXPECT_TRUE(e.meldungen.join(u' ').contains(
        QStringLiteral("Strang 1 „Vorlauf Haupt“: Das Medium hat keine Wärmekapazität")))
        << e.meldungen.join(u' ').toStdString();
}

// Water at 1000 kg/m³ through kv 1 loses 1 bar at 1 m³/h; a gas at a small pressure ratio
// comes near the liquid form.
TEST(Kv, LiquidAndGasForms)
{
    EXPECT_DOUBLE_EQ(Kv_Fluessigkeit(1000, 1000, 1), 1);
    EXPECT_DOUBLE_EQ(Kv_Fluessigkeit(2000, 1000, 0.25), 4);
    EXPECT_NEAR(Kv_Gas(100, 1.2, 1000, 0.01) / Kv_Fluessigkeit(100, 1.2, 0.01), 1, 1e-3);
    // The expansion factor: at x = 0.36, Y = 1 - 0.36 / 2.16.
    EXPECT_NEAR(Kv_Gas(100, 5, 10, 3.6), 100 / (31.6 * (1 - 0.36 / 2.16) * std::sqrt(3.6 * 5)),
                1e-12);
}

// Consumers given by heat load and spread: their flow follows from the medium's heat capacity,
// their outlet is colder by the spread, and where the returns join the temperatures mix by
// enthalpy.
TEST_F(Netzloesung, HeatLoadsSetTheFlowsAndReturnsMix)
{
    auto P = heiznetz_mit_waerme();
    const Netzergebnis e = Netz_Berechnen(*P, daten_pfad());
    ASSERT_TRUE(e.berechnet) << e.meldungen.join(u'\n').toStdString();

    auto Q = heiznetz();
    ASSERT_TRUE(Strang_Vorbereiten(*Q, daten_pfad(), 1)); // the medium's heat capacity
    const double cp = double(Q->Straenge[1].cp);
    ASSERT_EQ(e.verbraucher.size(), 2u);
    const Verbraucher_Im_Netz& platten = e.verbraucher[1];
    EXPECT_EQ(platten.name, QStringLiteral("Platten"));
    EXPECT_NEAR(platten.m, 12 * 3600 / (cp * 15), 1e-9);
    EXPECT_NEAR(platten.aus.T, platten.ein.T - 15, 1e-9);
    EXPECT_LT(e.strang(1)->ende.T, 70); // the pipes lose heat

    // The return main after its junction starts at the mixed temperature.
    const Strang_Im_Netz& haupt = *e.strang(3);
    const Strang_Im_Netz& zweig = *e.strang(4);
    const heute::Teilergebnis& t = haupt.teile[1];
    const double T_haupt = heute::Grad_C(t.ein.T - t.dT);
    const double m_haupt = t.m * 3600;
    const double gemischt =
        (m_haupt * T_haupt + zweig.ende.m * zweig.ende.T) / (m_haupt + zweig.ende.m);
    EXPECT_NEAR(heute::Grad_C(haupt.teile[2].ein.T), gemischt, 1e-9);
    EXPECT_NEAR(haupt.ende.m, m_haupt + zweig.ende.m, 1e-9);
    // The kv-given consumer's own loss: (Q / kv)² ρ / 1000.
    EXPECT_GT(platten.verlust, 0);
}

// The valve table turns each throttling consumer's kv into the presetting to choose.
TEST_F(Netzloesung, ValveTableGivesThePresetting)
{
    Netzergebnis e;
    e.verbraucher.resize(4);
    e.verbraucher[0].kv = 0.55;
    e.verbraucher[1].kv = 0.01;
    e.verbraucher[2].kv = 9;
    const Armaturtabelle t{
        QStringLiteral("Probe"), QStringLiteral("Probe"), {{1, 0.1}, {2, 0.2}, {3, 0.4}, {4, 0.7}}};
    Voreinstellungen_Waehlen(e, t);
    EXPECT_EQ(e.verbraucher[0].voreinstellung, QStringLiteral("3.5"));
    EXPECT_EQ(e.verbraucher[1].voreinstellung, QStringLiteral("kv unter der kleinsten Stufe"));
    EXPECT_EQ(e.verbraucher[2].voreinstellung, QStringLiteral("kv über der größten Stufe"));
    EXPECT_TRUE(e.verbraucher[3].voreinstellung.isEmpty()); // the index circuit throttles nothing
    // The window and the reports show the step with the regional separator, the reasons as they
    // stand.
    const QLocale vorher;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(Voreinstellung_Text(e.verbraucher[0]), QStringLiteral("3,5"));
    EXPECT_EQ(Voreinstellung_Text(e.verbraucher[1]), e.verbraucher[1].voreinstellung);
    EXPECT_TRUE(Voreinstellung_Text(e.verbraucher[3]).isEmpty());
    QLocale::setDefault(vorher);
}

// The notes of a run calculated in pieces name the run's own parts.
TEST_F(Netzloesung, NotesNameTheRunsOwnParts)
{
    auto P = heiznetz();
    P->Straenge[3].Ad = 17.2L; // far too narrow after the junction
    P->Straenge[3].D = 17.2L - 2 * 2.6L;
    P->Netz.Pumpe = false;
    P->Straenge[1].Prel = 16;
    const Netzergebnis e = Netz_Berechnen(*P, daten_pfad());
    ASSERT_TRUE(e.berechnet) << e.meldungen.join(u'\n').toStdString();
    const std::vector<Hinweis>& h = e.strang(3)->hinweise;
    EXPECT_TRUE(std::any_of(h.begin(), h.end(), [](const Hinweis& x) { return x.Teil == 3; }));
}
