// SPDX-License-Identifier: GPL-3.0-or-later
#include "strangeingabe.h"

#include "rechenhilfen.h"
#include "rohrmasse.h"
#include "zustand.h"

#include <gtest/gtest.h>

namespace {

// The water run of the calculation tests with its geometry from 108 x 4: D = 100 mm.
class Strangeingabe : public ::testing::Test {
  protected:
    void SetUp() override
    {
        P = wasserstrang();
        Wanddicke_Setzen(*P, 4);
    }
    StrangRecord& r() { return P->Akt(); }
    std::unique_ptr<Projekt> P;
};

} // namespace

// The outer diameter takes the wall of the project's series; a wall typed afterwards counts
// when it leaves an inside, else it becomes 0 and the inner diameter stays. (The cases stood as
// window tests, tests/ui/hauptfenster_test.cpp, Rohrabmessungen.)
TEST_F(Strangeingabe, Rohrgeometrie)
{
    struct Fall {
        const char* name;
        int reihe;
        const char* durchmesser;
        Real wanddicke; // typed after the diameter; negative: none
        Real Wanddicke, D;
    };
    const Fall faelle[] = {
        {"ListeReihe3", 3, "114,3", -1, 3.6L, 107.1L},
        {"ListeReihe1", 1, "610", -1, 5, 600},
        {"KeinListeneintrag", 3, "100", -1, 0, 100},
        {"WandGetippt", 3, "114,3", 4.5L, 4.5L, 105.3L},
        {"WandZuDick", 3, "114,3", 60, 0, 107.1L},
    };
    for (const Fall& f : faelle) {
        P->Wanddickenreihe = f.reihe;
        const QString text = QString::fromLatin1(f.durchmesser);
        Aussendurchmesser_Setzen(*P, QString(text).replace(u',', u'.').toDouble(),
                                 int(Durchmesserliste().indexOf(text)));
        if (f.wanddicke >= 0)
            Wanddicke_Setzen(*P, f.wanddicke);
        EXPECT_NEAR(r().Wanddicke, f.Wanddicke, 1e-12) << f.name;
        EXPECT_NEAR(r().D, f.D, 1e-12) << f.name;
        EXPECT_NEAR(r().Querschnitt, (f.D / 1000) * (f.D / 1000) * 3.1417L / 4, 1e-15) << f.name;
        EXPECT_GT(r().W, 0) << f.name << ": the velocity follows";
    }
}

// A new start pressure or temperature: the absolute state, then the operating values.
TEST_F(Strangeingabe, BetriebszustandNeu)
{
    r().Prel = 2.5L;
    Betriebszustand_Neu(*P, false);
    EXPECT_EQ(r().Pabs, 3.5L);
    EXPECT_EQ(r().Tabs, 293) << "the temperature stays";
    r().Trel = 35.5L;
    Betriebszustand_Neu(*P, true);
    EXPECT_EQ(r().Tabs, 308.5L);
    EXPECT_EQ(r().DichteBetr, 1000) << "from the table at 35.5 °C";
    EXPECT_NEAR(r().QBetr, 18 * PI, 1e-12);
    EXPECT_NEAR(r().W, 18 * PI / 3600 / Querschnitt_Bei(100), 1e-12);
    EXPECT_EQ(r().Stroemungsbereich, Bereich_Rauh);
}

TEST_F(Strangeingabe, BetriebszustandDesGases)
{
    P = luftstrang();
    Wanddicke_Setzen(*P, r().Wanddicke);
    r().Prel = 1;
    Betriebszustand_Neu(*P, false);
    EXPECT_EQ(r().Pabs, 2);
    EXPECT_NEAR(r().DichteBetr, Gasdichte(r().Pabs, r().Trel, r().DichteNorm), 1e-12);
    EXPECT_NEAR(r().QBetr, r().QNorm / r().Pabs * r().Tabs / 273, 1e-9);
}

// Each flow field sets its flow; the other two follow from it, then velocity and regime. (The
// conversions stood as window tests, tests/ui/hauptfenster_test.cpp, Strangeingaben.)
TEST_F(Strangeingabe, Mengen)
{
    struct Fall {
        const char* name;
        void (*setzen)(Projekt&, Real);
        Real menge;
        Real QNorm, QBetr, QKg;
    };
    const Fall faelle[] = {
        {"Norm", Normmenge_Setzen, 12.5L, 12.5L, 12.5L, 12500},
        {"Betrieb", Betriebsmenge_Setzen, 7.25L, 7.25L, 7.25L, 7250},
        {"Masse", [](Projekt& P, Real q) { EXPECT_TRUE(Massestrom_Setzen(P, q)); }, 2500.5L,
         2.5005L, 2.5005L, 2500.5L},
    };
    for (const Fall& f : faelle) {
        f.setzen(*P, f.menge);
        EXPECT_NEAR(r().QNorm, f.QNorm, 1e-9) << f.name;
        EXPECT_NEAR(r().QBetr, f.QBetr, 1e-9) << f.name;
        EXPECT_NEAR(r().QKg, f.QKg, 1e-9) << f.name;
        EXPECT_NEAR(r().W, f.QBetr / 3600 / Querschnitt_Bei(100), 1e-12) << f.name;
        EXPECT_NE(r().Stroemungsbereich, Bereich_Leer) << f.name;
    }
}

// A flow of 0 in any of the three empties all three and the regime.
TEST_F(Strangeingabe, MengeNullLeertAlleDrei)
{
    for (auto setzen : {Normmenge_Setzen, Betriebsmenge_Setzen,
                        +[](Projekt&P, Real q) { EXPECT_TRUE(Massestrom_Setzen(P, q)); }}) {
        Massestrom_Setzen(*P, 20600);
        ASSERT_NEAR(r().QNorm, 20.6L, 1e-9);
        setzen(*P, 0);
        EXPECT_EQ(r().QNorm, 0);
        EXPECT_EQ(r().QBetr, 0);
        EXPECT_EQ(r().QKg, 0);
        EXPECT_EQ(r().W, 0);
        EXPECT_EQ(r().Stroemungsbereich, Bereich_Leer);
    }
}

TEST_F(Strangeingabe, MassestromOhneNormdichteBleibtStehen)
{
    r().DichteNorm = 0;
    const StrangRecord vorher = r();
    EXPECT_FALSE(Massestrom_Setzen(*P, 500));
    EXPECT_EQ(r(), vorher);
}

// A run that changes its state loses its medium and its start state; the same state changes
// nothing.
TEST_F(Strangeingabe, AggregatzustandWechseln)
{
    r().Trel = 50;
    r().Prel = 3;
    const StrangRecord vorher = r();
    EXPECT_FALSE(Aggregatzustand_Wechseln(*P, Fluessig));
    EXPECT_EQ(r(), vorher);
    ASSERT_TRUE(Aggregatzustand_Wechseln(*P, Gasfoermig));
    EXPECT_EQ(r().Aggregatzustand, Gasfoermig);
    EXPECT_EQ(r().Mediumdatei.str(), QString::fromLatin1(Kein_Medium));
    EXPECT_EQ(r().Trel, 20);
    EXPECT_EQ(r().Tabs, 293);
    EXPECT_EQ(r().Prel, 1);
    EXPECT_EQ(r().Pabs, 2);
    for (Real v : {r().DichteNorm, r().DichteBetr, r().VkinNorm, r().VkinBetr, r().W, r().Re})
        EXPECT_EQ(v, 0);
    EXPECT_EQ(r().Stroemungsbereich, Bereich_Leer);
    EXPECT_EQ(r().QNorm, vorher.QNorm) << "the flow stays";
    EXPECT_EQ(r().Ad, vorher.Ad) << "and the pipe";
}

TEST_F(Strangeingabe, WaermeUndAussen)
{
    r().Waermestrom = 12;
    r().dtJeMeter = 0.5L;
    Waerme_Berechnen_Setzen(*P, false);
    EXPECT_FALSE(r().Waerme_berechnen);
    EXPECT_EQ(r().Waermestrom, 0);
    EXPECT_EQ(r().dtJeMeter, 0);
    struct Fall {
        bool aussen;
        Real wWind, Taussen;
    };
    for (const Fall& f : {Fall{false, 0.1L, 10}, Fall{true, 5, -20}}) {
        Aussen_Setzen(*P, f.aussen);
        EXPECT_EQ(r().Aussen, f.aussen);
        EXPECT_EQ(r().wWind, f.wWind);
        EXPECT_EQ(r().Taussen, f.Taussen);
    }
}

// A catalogue size does what typing its outer diameter, wall, roughness and conductivity does,
// to the last bit, and the run keeps the choice; the used pipe takes the used roughness.
TEST_F(Strangeingabe, KatalogrohrWieGetippt)
{
    Rohrkatalog katalog;
    katalog.name = QStringLiteral("Probe");
    katalog.material = QStringLiteral("Probestahl");
    katalog.reihen = {QStringLiteral("leicht"), QStringLiteral("schwer")};
    const Katalogrohr rohr{QStringLiteral("DN 100"), 114.3, 3.6, 0.05, 0.4, 45, 16};
    for (bool gebraucht : {false, true}) {
        SCOPED_TRACE(gebraucht);
        auto getippt = wasserstrang();
        Aussendurchmesser_Setzen(*getippt, 114.3L, -1);
        Wanddicke_Setzen(*getippt, 3.6L);
        getippt->Akt().k = gebraucht ? 0.4L : 0.05L;
        Geschwindigkeit_und_Bereich(*getippt);
        getippt->Akt().waermeleitfaehigkeit_Rohr = 45;
        getippt->Akt().Rohrmaterial = QStringLiteral("Probestahl");
        getippt->Akt().Zusatz = {QStringLiteral("Probe"), QStringLiteral("DN 100"),
                                 QStringLiteral("schwer"), gebraucht};

        Katalogrohr_Setzen(*P, katalog, 1, rohr, gebraucht);
        EXPECT_EQ(r(), getippt->Akt());
        EXPECT_NEAR(r().D, 107.1, 1e-12);
        EXPECT_GT(r().W, 0);
    }
    // A catalogue without a material keeps the run's.
    katalog.material.clear();
    r().Rohrmaterial = QStringLiteral("eigenes");
    Katalogrohr_Setzen(*P, katalog, 0, rohr, false);
    EXPECT_EQ(r().Rohrmaterial, QStringLiteral("eigenes"));
    EXPECT_EQ(r().Zusatz.Reihe, QStringLiteral("leicht"));
}
