// SPDX-License-Identifier: GPL-3.0-or-later
#include "netzgraph.h"

#include "netzhilfen.h"
#include "testhilfen.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

std::vector<int> reihenfolge(const Netzgraph& g)
{
    std::vector<int> nr;
    for (const Netzstrang& n : g.straenge)
        nr.push_back(n.nr);
    return nr;
}

} // namespace

// Each run comes after the run feeding it and after the runs joining it; every run knows what
// feeds it, where it ends, and which side it belongs to.
TEST(Netzgraph, TwoPipeNetworkInCalculationOrder)
{
    auto P = heiznetz();
    P->Anzahl_Straenge = 5; // a run the root does not reach is no part of it
    Strang_Initialisieren(*P, 5);
    const Netzgraph g = Netz_Bilden(*P);
    ASSERT_TRUE(g.ok()) << g.gruende.join(u'\n').toStdString();
    EXPECT_EQ(reihenfolge(g), (std::vector<int>{1, 2, 4, 3}));

    const Netzstrang& abzweig = *g.strang(2);
    EXPECT_EQ(abzweig.zulauf, Zulauf::Abzweig);
    EXPECT_EQ(abzweig.von, 1);
    EXPECT_EQ(abzweig.von_teil, 2);
    EXPECT_EQ(abzweig.ablauf, Ablauf::Verbraucher);
    EXPECT_FALSE(abzweig.ruecklauf);

    const Netzstrang& rueck = *g.strang(4);
    EXPECT_EQ(rueck.zulauf, Zulauf::Verbraucher);
    EXPECT_EQ(rueck.von, 2);
    EXPECT_EQ(rueck.ablauf, Ablauf::Zusammenfluss);
    EXPECT_EQ(rueck.nach, 3);
    EXPECT_EQ(rueck.nach_teil, 2);
    EXPECT_TRUE(rueck.ruecklauf);

    const Netzstrang& haupt = *g.strang(3);
    EXPECT_EQ(haupt.ablauf, Ablauf::Pumpe);
    EXPECT_EQ(haupt.tstuecke, std::vector<int>{2});
    EXPECT_EQ(haupt.tstueck_strang, std::vector<int>{4});

    P->Netz.Pumpe = false;
    EXPECT_EQ(Netz_Bilden(*P).strang(3)->ablauf, Ablauf::Offen);
}

TEST(Netzgraph, OnlyProjectsWithLinksHaveANetwork)
{
    auto P = neues_projekt();
    EXPECT_FALSE(Netz_Vorhanden(*P));
    P->Teile[1][1].Zusatz.Netz = 2;
    EXPECT_FALSE(Netz_Vorhanden(*P)); // a part beyond the run's parts
    P->Straenge[1].Anz_Teile = 1;
    EXPECT_TRUE(Netz_Vorhanden(*P));
    EXPECT_TRUE(Netz_Vorhanden(*heiznetz()));
}

// Every inconsistent link is refused with a reason naming the runs.
TEST(Netzgraph, InconsistentLinksAreRefusedWithTheRuns)
{
    struct Fall {
        const char* was;
        std::function<void(Projekt&)> aendern;
        const char* grund;
    } faelle[] = {
        {"classic method", [](Projekt& P) { P.Verfahren = Rechenverfahren::Klassisch; },
         "Verknüpfte Stränge werden nur „nach heutigem Stand“ berechnet."},
        {"no root", [](Projekt& P) { P.Netz.Wurzel = 0; }, "Das Projekt hat keine Netzwurzel"},
        {"root beyond the runs", [](Projekt& P) { P.Netz.Wurzel = 7; },
         "Die Netzwurzel Strang 7 gibt es nicht."},
        {"link to a missing run", [](Projekt& P) { P.Teile[1][2].Zusatz.Netz = 9; },
         "Strang 1 „Vorlauf Haupt“ nennt Strang 9 (Teil 2), den es nicht gibt."},
        {"ring main",
         [](Projekt& P) {
             P.Straenge[2].Netz = {};
             P.Straenge[2].Netz.Weiter = 5;
             P.Anzahl_Straenge = 5;
             Strang_Initialisieren(P, 5);
             P.Straenge[5].Mediumdatei = QStringLiteral("Wasser.FLU");
             tstueck_anhaengen(P, 1, 3, 28.5L, 5);
         },
         "Die Stränge Strang 1 „Vorlauf Haupt“ → Strang 2 „Vorlauf B“ → Strang 5 → Strang 1 "
         "„Vorlauf Haupt“ bilden einen Kreis."},
        {"root fed again", [](Projekt& P) { P.Straenge[3].Netz.Weiter = 1; },
         "bilden einen Kreis."},
        {"run fed twice", [](Projekt& P) { P.Straenge[2].Netz.Ruecklauf = 3; },
         "Strang 3 „Rücklauf Haupt“ wird mehrfach gespeist: von Strang 1 „Vorlauf Haupt“ und "
         "von Strang 2 „Vorlauf B“."},
        {"branch of another medium",
         [](Projekt& P) { P.Straenge[2].Mediumdatei = QStringLiteral("Wasserglykol30.FLU"); },
         "Strang 2 „Vorlauf B“ (Medium „Wasserglykol30.FLU“) hängt an Strang 1 „Vorlauf Haupt“ "
         "(Medium „Wasser.FLU“): verknüpfte Stränge führen dasselbe Medium."},
        {"return joining with another medium",
         [](Projekt& P) { P.Straenge[4].Mediumdatei = QStringLiteral("Wasserglykol30.FLU"); },
         "Strang 4 „Rücklauf B“ (Medium „Wasserglykol30.FLU“) hängt an Strang 3 „Rücklauf "
         "Haupt“ (Medium „Wasser.FLU“)"},
        {"joined run fed by nothing", [](Projekt& P) { P.Straenge[2].Netz.Ruecklauf = 0; },
         "Am T-Stück (Teil 2) von Strang 3 „Rücklauf Haupt“ fließt nichts zu: Strang 4 "
         "„Rücklauf B“ wird von keinem Strang und keinem Verbraucher gespeist."},
        {"joining T-piece without a link", [](Projekt& P) { P.Teile[3][2].Zusatz.Netz = 0; },
         "Das T-Stück T3 (Teil 2 von Strang 3 „Rücklauf Haupt“): es fließt nichts zu, es ist mit "
         "keinem Strang verknüpft."},
        {"dividing T-piece without a link", [](Projekt& P) { tstueck_anhaengen(P, 2, 1, 20, 0); },
         "Das T-Stück T1 (Teil 2 von Strang 2 „Vorlauf B“) führt aus dem Netz"},
        {"consumer without a flow", [](Projekt& P) { P.Straenge[2].Netz.Menge = 0; },
         "Der Verbraucher „Heizkörper B“ am Ende von Strang 2 „Vorlauf B“ hat keine Menge"},
        {"heat load without a spread",
         [](Projekt& P) {
             P.Straenge[2].Netz.Menge = 0;
             P.Straenge[2].Netz.Leistung = 12;
         },
         "hat keine Menge"},
        {"supply end without anything", [](Projekt& P) { P.Straenge[2].Netz = {}; },
         "Der Verbraucher „“ am Ende von Strang 2 „Vorlauf B“ hat keine Menge"},
        {"end linked twice", [](Projekt& P) { P.Straenge[4].Netz.Weiter = 3; },
         "Das Ende von Strang 4 „Rücklauf B“ ist mehrfach verknüpft"},
        {"supply run joining",
         [](Projekt& P) {
             P.Straenge[2].Netz = {};
             P.Teile[3][2].Zusatz.Netz = 2;
             P.Straenge[4].Netz = {};
         },
         "Strang 2 „Vorlauf B“ mündet in Strang 3 „Rücklauf Haupt“, ohne von einem Verbraucher "
         "zu kommen"},
        {"return divided", [](Projekt& P) { P.Teile[3][2].Typ = 1; },
         "Das T-Stück T1 (Teil 2 von Strang 3 „Rücklauf Haupt“) teilt einen Rücklauf"},
        {"T4 linked", [](Projekt& P) { P.Teile[3][2].Typ = 4; },
         "Das T-Stück T4 (Teil 2 von Strang 3 „Rücklauf Haupt“) kennt nur den geraden Zufluss"},
        {"a pipe linked", [](Projekt& P) { P.Teile[2][1].Zusatz.Netz = 4; },
         "Teil 1 von Strang 2 „Vorlauf B“ ist kein T-Stück"},
        {"return with a consumer",
         [](Projekt& P) { P.Straenge[3].Netz.Verbraucher = QStringLiteral("Speicher"); },
         "Strang 3 „Rücklauf Haupt“ ist ein Rücklauf und kann keinen Verbraucher speisen."},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        auto P = heiznetz();
        f.aendern(*P);
        const Netzgraph g = Netz_Bilden(*P);
        EXPECT_FALSE(g.ok());
        EXPECT_TRUE(g.straenge.empty());
        const QString erwartet = QString::fromUtf8(f.grund);
        EXPECT_TRUE(std::any_of(g.gruende.begin(), g.gruende.end(), [&](const QString& z) {
            return z.contains(erwartet);
        })) << g.gruende.join(u'\n').toStdString();
    }
}
