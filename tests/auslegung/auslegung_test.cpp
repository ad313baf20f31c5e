// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "auslegung.h"
#include "hinweisgrenzen.h"
#include "meldungen.h"
#include "projektdatei.h"
#include "strang.h"
#include "testhilfen.h"
#include "vergleich.h"

#include <cmath>

namespace {

std::unique_ptr<Projekt> beispiel(const QString& name)
{
    auto P = std::make_unique<Projekt>();
    Projekt_Neu(*P);
    P->Projektdateiname = daten_pfad() + QStringLiteral("/Beispiele/") + name;
    EXPECT_TRUE(Projekt_Laden(*P));
    P->Datenordner = daten_pfad();
    return P;
}

// Run 1 of a copy of P calculated as the program does, with `aendern` applied to the prepared run
// first; gives the copy.
std::unique_ptr<Projekt> nachrechnen(const Projekt& P, const std::function<void(Projekt&)>& aendern)
{
    auto K = std::make_unique<Projekt>(P);
    Meldungen_Sammeln sammler;
    EXPECT_TRUE(Strang_Vorbereiten(*K, daten_pfad(), 1));
    aendern(*K);
    std::vector<Hinweis> hinweise;
    EXPECT_TRUE(Strang_Rechnen_Wie_Programm(*K, Projekt_Hinweisgrenzen(*K), hinweise));
    return K;
}

// The flow found, taken into the run, gives the end pressure asked for within 1e-6 of the loss.
void pruefen(const Projekt& P, const Durchflussvorgabe& v)
{
    const Durchflussergebnis e = Durchfluss_Ermitteln(P, 1, daten_pfad(), v);
    ASSERT_TRUE(e.gefunden) << e.grund.toStdString();
    const double p0 = double(P.Straenge[1].Prel);
    const double ziel = v.art == Durchflussvorgabe::Art::Enddruck ? v.wert : p0 - v.wert;
    EXPECT_EQ(e.ziel, ziel);
    auto K =
        nachrechnen(P, [&](Projekt& W) { ASSERT_TRUE(Durchfluss_Uebernehmen(W, e.punkt.qkg)); });
    EXPECT_NEAR(double(K->Akt().Pende), ziel, 1e-6 * std::abs(p0 - ziel));
    EXPECT_DOUBLE_EQ(double(K->Akt().Pende), e.punkt.enddruck);
    EXPECT_LT(e.rechnungen, 60);
}

TEST(Durchfluss, FluessigkeitMitWaermeUndHoehenInBeidenVerfahren)
{
    auto P = beispiel(QStringLiteral("Heizungsleitung.Pro"));
    for (const Rechenverfahren verfahren : {Rechenverfahren::Klassisch, Rechenverfahren::Heute}) {
        SCOPED_TRACE(int(verfahren));
        P->Verfahren = verfahren;
        P->Teile[1][3].Zusatz.Hoehe = 0;
        pruefen(*P, {Durchflussvorgabe::Art::Enddruck, 3.5});
        pruefen(*P, {Durchflussvorgabe::Art::Druckverlust, 0.02});
        // A riser of 12 m and a fall of 4 m: the loss asked for includes the column.
        P->Teile[1][3].Zusatz.Hoehe = 12;
        P->Teile[1][6].Zusatz.Hoehe = -4;
        pruefen(*P, {Durchflussvorgabe::Art::Druckverlust, 1.2});
        P->Teile[1][6].Zusatz.Hoehe = 0;
    }
}

TEST(Durchfluss, GasBisZurGrenzeUndKnappDarunter)
{
    auto P = beispiel(QStringLiteral("Druckluftleitung.Pro"));
    P->Verfahren = Rechenverfahren::Heute;
    // Down to nearly no pressure at the end: the most the line carries is the limit.
    const Durchflussergebnis grenze =
        Durchfluss_Ermitteln(*P, 1, daten_pfad(), {Durchflussvorgabe::Art::Enddruck, -0.999});
    ASSERT_FALSE(grenze.gefunden);
    ASSERT_TRUE(grenze.grenze);
    EXPECT_FALSE(grenze.grund.isEmpty());
    EXPECT_GT(grenze.grenze->qkg, 517.2 * 5);
    // Just below the limit the end pressure falls steeply, and the search still finds it.
    auto K =
        nachrechnen(*P, [&](Projekt& W) { Durchfluss_Uebernehmen(W, 0.98 * grenze.grenze->qkg); });
    pruefen(*P, {Durchflussvorgabe::Art::Enddruck, double(K->Akt().Pende)});
}

TEST(Durchfluss, KeinErgebnisMitGrund)
{
    auto P = beispiel(QStringLiteral("Heizungsleitung.Pro"));
    P->Verfahren = Rechenverfahren::Heute;
    P->Teile[1][3].Zusatz.Hoehe = 40; // 4 bar of column above 4 bar at the start
    const Durchflussergebnis e =
        Durchfluss_Ermitteln(*P, 1, daten_pfad(), {Durchflussvorgabe::Art::Enddruck, 1.0});
    EXPECT_FALSE(e.gefunden);
    EXPECT_TRUE(e.grund.contains(QStringLiteral("Höhen"))) << e.grund.toStdString();
}

// Where the classic friction factor jumps at Re = 2320 and the end pressure asked for lies in the
// jump, no flow gives it: both sides are reported, next to each other.
TEST(Durchfluss, SprungDerKlassischenReibungszahl)
{
    auto P = beispiel(QStringLiteral("Heizungsleitung.Pro"));
    P->Verfahren = Rechenverfahren::Klassisch;
    P->Straenge[1].Waerme_berechnen = false; // one viscosity, one Reynolds number throughout
    auto K = nachrechnen(*P, [](Projekt&) {});
    const double q_grenze = double(K->Akt().QKg * 2320 / K->Akt().Re);
    const auto enddruck = [&](double q) {
        return double(
            nachrechnen(*P, [&](Projekt& W) { Durchfluss_Uebernehmen(W, q); })->Akt().Pende);
    };
    const double unten = enddruck(q_grenze * (1 - 1e-3)), oben = enddruck(q_grenze * (1 + 1e-3));
    // A jump, far more than the flows' difference of 0.2 % explains.
    ASSERT_GT(unten - oben, 0.02 * (double(P->Straenge[1].Prel) - oben));
    const Durchflussergebnis e = Durchfluss_Ermitteln(
        *P, 1, daten_pfad(), {Durchflussvorgabe::Art::Enddruck, (unten + oben) / 2});
    EXPECT_FALSE(e.gefunden);
    ASSERT_TRUE(e.sprung) << e.grund.toStdString();
    EXPECT_NEAR(e.sprung->first.qkg, q_grenze, 1e-3 * q_grenze);
    EXPECT_LE(e.sprung->second.qkg - e.sprung->first.qkg, 1e-9 * q_grenze);
    EXPECT_GT(e.sprung->first.enddruck, (unten + oben) / 2);
    EXPECT_LT(e.sprung->second.enddruck, (unten + oben) / 2);
    EXPECT_TRUE(e.grund.contains(QStringLiteral("Sprung"))) << e.grund.toStdString();
}

// A catalogue of four sizes in which the third cannot hold the run's pressure.
Rohrkatalog testkatalog()
{
    QStringList fehler;
    const auto k = Rohrkatalog_Dekodieren("Katalog=Test\r\nMaterial=Stahl\r\nReihen=A\r\n"
                                          "DN 65; 76,1; 2,9; 0,05; 0,1; 50; 16\r\n"
                                          "DN 80; 88,9; 3,2; 0,05; 0,1; 50; 16\r\n"
                                          "DN 100; 114,3; 3,6; 0,05; 0,1; 50; 2,5\r\n"
                                          "DN 125; 139,7; 4; 0,05; 0,1; 50; 16\r\n",
                                          QStringLiteral("Test"), fehler);
    EXPECT_TRUE(k && fehler.isEmpty()) << fehler.join(u'\n').toStdString();
    return *k;
}

TEST(Nennweite, TabelleWieDieRechnungJeGroesseUndDieKleinsteDieAllesErfuellt)
{
    auto P = beispiel(QStringLiteral("Heizungsleitung.Pro"));
    const Rohrkatalog k = testkatalog();
    Auslegungsgrenzen g;
    g.w_max = 1.2; // DN 65 is too fast (1.4 m/s), DN 100 cannot hold 4 bar
    for (const int arbeiter : {1, 2}) {
        const Groessentabelle t = Nennweite_Ermitteln(*P, 1, daten_pfad(), k, 0, true, g, arbeiter);
        ASSERT_EQ(t.zeilen.size(), 4u);
        EXPECT_EQ(t.gewaehlt, 1);
        const bool w_ok[] = {false, true, true, true};
        const std::optional<bool> pn[] = {true, true, false, true};
        const bool erfuellt[] = {false, true, false, true};
        for (std::size_t i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            const Groessenzeile& z = t.zeilen[i];
            ASSERT_TRUE(z.berechnet) << z.grund.toStdString();
            EXPECT_EQ(z.w_ok, w_ok[i]);
            EXPECT_EQ(z.druckstufe, pn[i]);
            EXPECT_EQ(z.Erfuellt(), erfuellt[i]);
            // The numbers are those of the run calculated with the size.
            auto K =
                nachrechnen(*P, [&](Projekt& W) { Groesse_Uebernehmen(W, k, 0, z.rohr, true); });
            EXPECT_EQ(z.dp, double(K->Akt().dp));
            EXPECT_EQ(z.enddruck, double(K->Akt().Pende));
            EXPECT_EQ(K->Akt().k, 0.1L);
        }
        // A gradient that no size meets: none is marked.
        g.R_max = 1e-3;
        EXPECT_FALSE(Nennweite_Ermitteln(*P, 1, daten_pfad(), k, 0, true, g, arbeiter).gewaehlt);
        g.R_max.reset();
    }
}

} // namespace
