// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "hinweisstraenge.h"
#include "klassisch.h"
#include "pruefhilfen.h"
#include "strang.h"

#include <functional>

namespace {

struct Fall {
    const char* name;
    bool gas;
    Aufbau aufbau;
    Hinweisart art;
    int teil; // -1: the note must not come
    Hinweisstufe stufe = Hinweisstufe::Hinweis;
    // Whether the calculation succeeds: a note that must not come proves nothing about a run
    // that was never calculated.
    bool rechnet = true;
};

std::vector<Fall> faelle()
{
    using A = Hinweisart;
    using S = Hinweisstufe;
    return {
        {"Umschlag Re 3000", false,
         [](Projekt& P, Hinweisgrenzen&) { zaehigkeit(P, nu_fuer(3000)); }, A::Uebergang, 1},
        {"laminar Re 2000", false,
         [](Projekt& P, Hinweisgrenzen&) { zaehigkeit(P, nu_fuer(2000)); }, A::Uebergang, -1},
        {"turbulent Re 2e6", false, nichts, A::Uebergang, -1},
        {"Umschlag nur im Rohr", false,
         [](Projekt& P, Hinweisgrenzen&) {
             zaehigkeit(P, nu_fuer(3000));
             teile_setzen(P, {element(2)});
         },
         A::Uebergang, -1},
        {"1 % unter 1300 D/k", false,
         [](Projekt& P, Hinweisgrenzen&) { P.Akt().k = 1300 * 100 / 2e6L * 0.99L; },
         A::Regimegrenze, 1},
        {"1,5 % über 65 D/k", false,
         [](Projekt& P, Hinweisgrenzen&) { P.Akt().k = 65 * 100 / 2e6L * 1.015L; }, A::Regimegrenze,
         1},
        {"3 % neben 1300 D/k", false,
         [](Projekt& P, Hinweisgrenzen&) { P.Akt().k = 1300 * 100 / 2e6L * 0.97L; },
         A::Regimegrenze, -1},
        {"weit im rauhen Bereich", false, nichts, A::Regimegrenze, -1},
        // Classic gas pipe at one loop: about 2.1e-4 bar per metre at 2 bar absolute.
        {"Gasrohr 1000 m", true, [](Projekt& P, Hinweisgrenzen&) { teile_setzen(P, {rohr(1000)}); },
         A::Gas_Druckverlust, 1},
        {"Gasrohr 500 m", true, [](Projekt& P, Hinweisgrenzen&) { teile_setzen(P, {rohr(500)}); },
         A::Gas_Druckverlust, -1},
        {"Gasstrang 4 x 1000 m", true,
         [](Projekt& P, Hinweisgrenzen&) {
             teile_setzen(P, {rohr(1000), rohr(1000), rohr(1000), rohr(1000)});
         },
         A::Gas_Druckverlust, 0, S::Warnung},
        {"Gasstrang 3 x 500 m", true,
         [](Projekt& P, Hinweisgrenzen&) {
             teile_setzen(P, {rohr(500), rohr(500), rohr(500)});
         },
         A::Gas_Druckverlust, -1},
        {"Wasser verliert viel Druck", false,
         [](Projekt& P, Hinweisgrenzen&) { teile_setzen(P, {rohr(300)}); }, A::Gas_Druckverlust,
         -1},
        // 5000 Nm³/h use up the pressure in the 100 m pipe: the note comes from the sub-steps
        // calculated before.
        {"Mach 0,32", true, [](Projekt& P, Hinweisgrenzen&) { P.Akt().QNorm = 5000; }, A::Mach, 1,
         S::Hinweis, false},
        {"Mach 0,75", true,
         [](Projekt& P, Hinweisgrenzen&) {
             P.Akt().QNorm = 11700;
             teile_setzen(P, {element(0.1L)});
         },
         A::Mach, 1, S::Warnung},
        {"Mach 0,03", true, nichts, A::Mach, -1},
        {"Wasser 2 m/s, Grenze 1,5", false,
         [](Projekt&, Hinweisgrenzen& g) { g.w_Fluessigkeit = 1.5L; }, A::Geschwindigkeit, 1},
        {"Wasser 2 m/s", false, nichts, A::Geschwindigkeit, -1},
        {"Luft 89 m/s", true, [](Projekt& P, Hinweisgrenzen&) { P.Akt().QNorm = 5000; },
         A::Geschwindigkeit, 1, S::Hinweis, false},
        {"Luft 8,9 m/s", true, nichts, A::Geschwindigkeit, -1},
        {"Luft 8,9 m/s, Grenze 5", true, [](Projekt&, Hinweisgrenzen& g) { g.w_Gas = 5; },
         A::Geschwindigkeit, 1},
        {"120 °C über der Tabelle", false, [](Projekt& P, Hinweisgrenzen&) { P.Akt().Trel = 120; },
         A::Tabelle, 1, S::Warnung, false},
        {"20 °C in der Tabelle", false, nichts, A::Tabelle, -1},
        {"90 °C bei 0,5 bar absolut", false,
         [](Projekt& P, Hinweisgrenzen&) {
             P.Akt().Trel = 90;
             P.Akt().Prel = -0.5L;
             teile_setzen(P, {element(0.1L)});
         },
         A::Dampfdruck, 1, S::Warnung},
        {"90 °C bei 3 bar absolut", false, [](Projekt& P, Hinweisgrenzen&) { P.Akt().Trel = 90; },
         A::Dampfdruck, -1},
        {"Öl bei 90 °C und 0,5 bar", false,
         [](Projekt& P, Hinweisgrenzen&) {
             P.Akt_Fluessigkeit.Mediumname = QStringLiteral("Thermoöl");
             P.Akt().Trel = 90;
             P.Akt().Prel = -0.5L;
             teile_setzen(P, {element(0.1L)});
         },
         A::Dampfdruck, -1},
        {"Gas, eine Schleife, grosser Verlust", true,
         [](Projekt& P, Hinweisgrenzen&) {
             teile_setzen(P, {rohr(1000), rohr(1000), rohr(1000), rohr(1000)});
         },
         A::Konvergenz, 0},
        {"Gas, 100 Schleifen", true, [](Projekt& P, Hinweisgrenzen&) { P.Anz_Schleifen = 100; },
         A::Konvergenz, -1},
        {"Wasser wird nicht geprüft", false,
         [](Projekt& P, Hinweisgrenzen&) { teile_setzen(P, {rohr(300)}); }, A::Konvergenz, -1},
    };
}

class KlassischeHinweise : public ::testing::TestWithParam<Fall> {};

TEST_P(KlassischeHinweise, KommtGenauDann)
{
    const Fall& f = GetParam();
    Hinweisgrenzen g;
    auto P = f.gas ? luft(f.aufbau, g) : wasser(f.aufbau, g);
    Meldungen_Sammeln stumm;
    std::vector<Hinweis> hinweise;
    const bool gerechnet = Strang_Berechnen_Mit_Hinweisen(*P, g, hinweise);
    EXPECT_EQ(gerechnet, f.rechnet) << "die Berechnung " << (gerechnet ? "gelang" : "scheiterte");
    for (const Hinweis& h : hinweise)
        EXPECT_EQ(h.Verfahren, Hinweisverfahren::Klassisch);
    hinweis_erwarten(hinweise, f.art, Hinweisverfahren::Klassisch, f.teil, f.stufe);
}

INSTANTIATE_TEST_SUITE_P(Faelle, KlassischeHinweise, ::testing::ValuesIn(faelle()), Fallname());

// The value of a note is the one that triggered it.
TEST(KlassischeHinweiseWerte, WertUndTextNennenDenAusloeser)
{
    Hinweisgrenzen g;
    auto P = wasser([](Projekt& P, Hinweisgrenzen&) { P.Akt().Trel = 120; }, g);
    Meldungen_Sammeln stumm;
    std::vector<Hinweis> h;
    EXPECT_FALSE(Strang_Berechnen_Mit_Hinweisen(*P, g, h));
    ASSERT_EQ(h.size(), 1u);
    EXPECT_EQ(h[0].Wert, 120);
    EXPECT_EQ(h[0].Text,
              QStringLiteral("Temperatur 120 °C außerhalb der Tabelle des Mediums (0 bis 100 °C): "
                             "hier bricht die Berechnung ab."));
}

// Watching changes nothing: results, backups and display texts are those of the plain calculation,
// also after the silent second calculation of the convergence check.
TEST(KlassischeHinweiseWerte, ErgebnisseBleibenBitGleich)
{
    for (bool gas : {false, true}) {
        Hinweisgrenzen g;
        auto aufbau = [](Projekt& P, Hinweisgrenzen&) {
            P.Anz_Schleifen = 7;
            P.Akt().Waerme_berechnen = true;
            teile_setzen(P, {rohr(100), element(2), rohr(50), tstueck(1, 90, 50, 10, Einheit_Nm3)});
        };
        auto A = gas ? luft(aufbau, g) : wasser(aufbau, g);
        auto B = std::make_unique<Projekt>(*A);
        Meldungen_Sammeln stumm;
        std::vector<Hinweis> h;
        ASSERT_TRUE(Strang_Berechnen(*A));
        ASSERT_TRUE(Strang_Berechnen_Mit_Hinweisen(*B, g, h));
        EXPECT_EQ(A->Straenge[1], B->Straenge[1]);
        EXPECT_EQ(A->Teile[1], B->Teile[1]);
        EXPECT_EQ(A->Teile_Sicherung, B->Teile_Sicherung);
        EXPECT_EQ(A->Strang_Sicherung, B->Strang_Sicherung);
        EXPECT_EQ(A->Strangtexte, B->Strangtexte);
        EXPECT_EQ(A->Anz_Schleifen, B->Anz_Schleifen);
        EXPECT_EQ(B->Beobachter, nullptr);
        EXPECT_EQ(stumm.meldungen.size(), 0u);
    }
}

} // namespace
