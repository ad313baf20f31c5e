// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "hinweisstraenge.h"
#include "klassisch.h"
#include "pruefhilfen.h"
#include "vergleich.h"

namespace {

using V = Hinweisverfahren;

struct Fall {
    const char* name;
    bool gas;
    Rechenverfahren projekt; // the method the run is calculated by
    Aufbau aufbau;
    Hinweisart art;
    V verfahren; // the method the note must name
    int teil;    // -1: no such note of that method
    Hinweisstufe stufe = Hinweisstufe::Hinweis;
    // Whether the calculation succeeds: a note that must not come proves nothing about a run
    // that was never calculated.
    bool rechnet = true;
};

std::vector<Fall> faelle()
{
    using A = Hinweisart;
    using S = Hinweisstufe;
    const Rechenverfahren H = Rechenverfahren::Heute, K = Rechenverfahren::Klassisch;
    const auto umschlag = [](Projekt& P, Hinweisgrenzen&) { zaehigkeit(P, nu_fuer(3000)); };
    const auto mit_5000 = [](Projekt& P, Hinweisgrenzen&) {
        P.Akt().QNorm = 5000;
        teile_setzen(P, {element(0.1L)});
    };
    return {
        // Today's method watches its own sub-steps, whichever method the project uses.
        {"heute Umschlag Re 3000", false, H, umschlag, A::Uebergang, V::Heute, 1},
        {"klassisch gerechnet, heute im Umschlag", false, K, umschlag, A::Uebergang, V::Heute, 1},
        {"klassisch gerechnet, klassisch im Umschlag", false, K, umschlag, A::Uebergang,
         V::Klassisch, 1},
        {"heute laminar Re 2000", false, H,
         [](Projekt& P, Hinweisgrenzen&) { zaehigkeit(P, nu_fuer(2000)); }, A::Uebergang, V::Heute,
         -1},
        // 5000 Nm³/h: 89 m/s at 2.01 bar absolute; the elements alone, a long pipe would choke.
        {"heute Mach 0,32", true, H, mit_5000, A::Mach, V::Heute, 1},
        {"heute Mach 0,75", true, H,
         [](Projekt& P, Hinweisgrenzen&) {
             P.Akt().QNorm = 11700;
             teile_setzen(P, {element(0.1L)});
         },
         A::Mach, V::Heute, 1, S::Warnung},
        {"heute Mach 0,03", true, H, nichts, A::Mach, V::Heute, -1},
        {"heute Wasser 2 m/s, Grenze 1,5", false, H,
         [](Projekt&, Hinweisgrenzen& g) { g.w_Fluessigkeit = 1.5L; }, A::Geschwindigkeit, V::Heute,
         1},
        {"heute Wasser 2 m/s", false, H, nichts, A::Geschwindigkeit, V::Heute, -1},
        {"heute Luft 89 m/s", true, H, mit_5000, A::Geschwindigkeit, V::Heute, 1},
        // 0.51 bar absolute (gauge + 1.01325) against 0.70 bar of water at 90 °C.
        {"heute 90 °C bei 0,5 bar absolut", false, H,
         [](Projekt& P, Hinweisgrenzen&) {
             P.Akt().Trel = 90;
             P.Akt().Prel = -0.5L;
             teile_setzen(P, {element(0.1L)});
         },
         A::Dampfdruck, V::Heute, 1, S::Warnung},
        {"heute 90 °C bei 3 bar absolut", false, H,
         [](Projekt& P, Hinweisgrenzen&) { P.Akt().Trel = 90; }, A::Dampfdruck, V::Heute, -1},
        // The classic regime bounds matter to a project calculated by today's method too.
        {"heute gerechnet, 1 % unter 1300 D/k", false, H,
         [](Projekt& P, Hinweisgrenzen&) { P.Akt().k = 1300 * 100 / 2e6L * 0.99L; },
         A::Regimegrenze, V::Klassisch, 1},
        {"heute gerechnet, weit im rauhen Bereich", false, H, nichts, A::Regimegrenze, V::Klassisch,
         -1},
        // Re 1e5 with k 0.05 mm lies in the classic "smooth" band (below 65 D/k = 1.3e5), where its
        // lambda is far below Colebrook's.
        {"Verfahren: Rohr im glatten Band", false, K,
         [](Projekt& P, Hinweisgrenzen&) {
             zaehigkeit(P, nu_fuer(1e5));
             P.Akt().k = 0.05L;
             teile_setzen(P, {rohr(10)});
         },
         A::Verfahren, V::Heute, 1},
        // A joining T3 doubles the flow: the velocity that leaves it is 4 m/s.
        {"heute T3 vereinigt auf 4 m/s", false, H,
         [](Projekt& P, Hinweisgrenzen&) {
             teile_setzen(P, {tstueck(3, 90, 100, 18 * PI, 1), element(0.1L)});
         },
         A::Geschwindigkeit, V::Heute, 1},
        // The handbook has equations for T1 to T4 only: T5 keeps the classic formula and says so.
        {"heute T5 mit der klassischen Formel", false, H,
         [](Projekt& P, Hinweisgrenzen&) {
             teile_setzen(P, {tstueck(5, 90, 56, 18 * PI / 4, 1), element(0.1L)});
         },
         A::Formel, V::Heute, 1},
        {"heute T1 nach dem Handbuch", false, H,
         [](Projekt& P, Hinweisgrenzen&) {
             teile_setzen(P, {tstueck(1, 90, 56, 18 * PI / 4, 1), element(0.1L)});
         },
         A::Formel, V::Heute, -1},
        // A quarter of the flow through a 40 mm branch: 3.1 m/s there, 1.5 m/s in the run.
        {"heute Abzweig 3,1 m/s", false, H,
         [](Projekt& P, Hinweisgrenzen&) {
             teile_setzen(P, {tstueck(1, 90, 40, 18 * PI / 4, 1), element(0.1L)});
         },
         A::Geschwindigkeit, V::Heute, 1},
        {"heute Abzweig 1,6 m/s", false, H,
         [](Projekt& P, Hinweisgrenzen&) {
             teile_setzen(P, {tstueck(1, 90, 56, 18 * PI / 4, 1), element(0.1L)});
         },
         A::Geschwindigkeit, V::Heute, -1},
        // A classic T-piece whose branch takes twice the run's flow still calculates, with a
        // warning; a conductivity of 0 switches the heat loss off with one.
        {"klassisch Abzweig doppelt", false, K,
         [](Projekt& P, Hinweisgrenzen&) {
             teile_setzen(P, {tstueck(1, 90, 50, 2 * 18 * PI * 1000, 2), rohr(1)});
             P.Teil(1).Q2_Kg = P.Teil(1).Q2;
         },
         A::Abzweig, V::Klassisch, 1, S::Warnung},
        {"klassisch Abzweig halb", false, K,
         [](Projekt& P, Hinweisgrenzen&) {
             teile_setzen(P, {tstueck(1, 90, 50, 18 * PI * 500, 2), rohr(1)});
             P.Teil(1).Q2_Kg = P.Teil(1).Q2;
         },
         A::Abzweig, V::Klassisch, -1},
        {"Dämmung mit Wärmeleitfähigkeit 0", false, K,
         [](Projekt& P, Hinweisgrenzen&) {
             P.Akt().Waerme_berechnen = true;
             P.Akt().Isolierdicke = 40;
             P.Akt().waermeleitfaehigkeit_Isolierung = 0;
         },
         A::Eingabe, V::Klassisch, 0, S::Warnung},
        {"Dämmung mit Wärmeleitfähigkeit 0,04", false, K,
         [](Projekt& P, Hinweisgrenzen&) {
             P.Akt().Waerme_berechnen = true;
             P.Akt().Isolierdicke = 40;
             P.Akt().waermeleitfaehigkeit_Isolierung = 0.04L;
         },
         A::Eingabe, V::Klassisch, -1},
        // A liquid whose file gives no conductivity loses its heat without the inner film.
        {"heute Öl ohne Wärmeleitfähigkeit", false, H,
         [](Projekt& P, Hinweisgrenzen&) {
             P.Akt().Waerme_berechnen = true;
             P.Akt_Fluessigkeit.Mediumname = QStringLiteral("Heizöl");
         },
         A::Formel, V::Heute, 0},
        {"heute Wasser mit Innenfilm", false, H,
         [](Projekt& P, Hinweisgrenzen&) { P.Akt().Waerme_berechnen = true; }, A::Formel, V::Heute,
         -1},
        // A gas file with critical data makes a real gas, and the note gives its Z.
        {"heute Luft als Realgas", true, H,
         [](Projekt& P, Hinweisgrenzen&) {
             P.Akt_Gas.Kritisch = true;
             P.Akt_Gas.Tkrit = 132.5306L;
             P.Akt_Gas.pkrit = 37.86L;
             P.Akt_Gas.omega = 0.0335L;
         },
         A::Formel, V::Heute, 0},
        {"heute Luft als ideales Gas", true, H, nichts, A::Formel, V::Heute, -1},
        // Laminar: 64/Re in both, only the classic technical units (+4 %) between them.
        {"Verfahren: laminares Rohr", false, K,
         [](Projekt& P, Hinweisgrenzen&) {
             zaehigkeit(P, nu_fuer(1000));
             teile_setzen(P, {rohr(10)});
         },
         A::Verfahren, V::Heute, -1},
    };
}

class HinweiseBeiderVerfahren : public ::testing::TestWithParam<Fall> {};

TEST_P(HinweiseBeiderVerfahren, KommtGenauDann)
{
    const Fall& f = GetParam();
    Hinweisgrenzen g;
    auto P = f.gas ? luft(f.aufbau, g) : wasser(f.aufbau, g);
    P->Verfahren = f.projekt;
    Meldungen_Sammeln stumm;
    std::vector<Hinweis> hinweise;
    const bool gerechnet = Strang_Rechnen_Mit_Hinweisen(*P, g, hinweise);
    EXPECT_EQ(gerechnet, f.rechnet) << "die Berechnung " << (gerechnet ? "gelang" : "scheiterte");
    hinweis_erwarten(hinweise, f.art, f.verfahren, f.teil, f.stufe);
}

INSTANTIATE_TEST_SUITE_P(Faelle, HinweiseBeiderVerfahren, ::testing::ValuesIn(faelle()),
                         Fallname());

// The band note of today's method gives the pipe's loss by Colebrook-White and how much larger
// it is than the blend's.
TEST(HinweiseBeiderVerfahren, UmschlagNenntDenTurbulentenDruckverlust)
{
    Hinweisgrenzen g;
    auto P = wasser([](Projekt& P, Hinweisgrenzen&) { zaehigkeit(P, nu_fuer(3000)); }, g);
    P->Verfahren = Rechenverfahren::Heute;
    Meldungen_Sammeln stumm;
    std::vector<Hinweis> hinweise;
    heute::Strangergebnis h;
    ASSERT_TRUE(Strang_Rechnen_Mit_Hinweisen(*P, g, hinweise, false, &h));
    const auto n = std::find_if(hinweise.begin(), hinweise.end(), [](const Hinweis& x) {
        return x.Art == Hinweisart::Uebergang && x.Verfahren == V::Heute;
    });
    ASSERT_NE(n, hinweise.end());
    const double dp = h.teile[0].dp, dp_t = h.teile[0].dp_turbulent;
    ASSERT_GT(dp_t, dp);
    EXPECT_EQ(n->Text, Hinweistext::Uebergang_Turbulent(n->Wert, dp_t / 1e5, dp_t / dp - 1));
    EXPECT_TRUE(n->Text.contains(QStringLiteral("Colebrook-White bei gleichem Re")))
        << n->Text.toStdString();
}

// Each method alone gives only its own notes, and the project's method gives the results: the
// run calculated with both methods' notes holds exactly what the plain calculation gives.
TEST(HinweiseBeiderVerfahren, JedesVerfahrenAlleinUndDieErgebnisseBleiben)
{
    for (Rechenverfahren v : {Rechenverfahren::Klassisch, Rechenverfahren::Heute}) {
        Hinweisgrenzen g;
        auto A = wasser([](Projekt& P, Hinweisgrenzen&) { zaehigkeit(P, nu_fuer(3000)); }, g);
        A->Verfahren = v;
        auto B = std::make_unique<Projekt>(*A);
        Meldungen_Sammeln stumm;
        std::vector<Hinweis> allein, beide;
        const bool heute = v == Rechenverfahren::Heute;
        ASSERT_TRUE(heute ? Strang_Berechnen_Heute_Mit_Hinweisen(*A, g, allein)
                          : Strang_Berechnen_Mit_Hinweisen(*A, g, allein));
        ASSERT_TRUE(Strang_Rechnen_Mit_Hinweisen(*B, g, beide));
        EXPECT_EQ(A->Straenge[1], B->Straenge[1]);
        EXPECT_EQ(A->Teile[1], B->Teile[1]);
        ASSERT_FALSE(allein.empty());
        for (const Hinweis& h : allein)
            EXPECT_EQ(h.Verfahren, heute ? V::Heute : V::Klassisch) << h.Text.toStdString();
        EXPECT_GT(beide.size(), allein.size());
    }
}

} // namespace
