// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "fortschritt.h"
#include "rechenhilfen.h"
#include "strang.h"
#include "waerme.h"
#include "zahlen.h"

#include <QDir>
#include <thread>

namespace {

const QString berechnungsfehler = QStringLiteral("Berechnungsfehler bei Teil Nr.:");

// Valve zeta 6 at 2 bar gauge (3 absolute), 2 m/s, rho 1000, one sub-step:
// X = (8 / 30000) * (1000 / 19.62) * 6, dp = (1 - sqrt(1 - X)) * 3 * 1.02.
constexpr Real dp_ventil = 0.127423714594150L;

// Pipe 108 x 4, outdoors, 1000 * 18 pi kg/h at 80 °C: 0.0121053 K/m, 1.21053 K per 100 m.
constexpr Real dt_100m_bei_80 = 1.21053077742317L;

class Strang : public ::testing::Test {
  protected:
    void SetUp() override { P = wasserstrang(); }
    StrangRecord& r() { return P->Akt(); }
    TeilRecord& teil(int i) { return P->Teil(i); }

    // Gives the run and every part slot values of an earlier calculation that the coming one
    // would not produce, so that a restore can be told from a fresh result.
    void alte_ergebnisse()
    {
        r().Tende = 11;
        r().Pende = 0.5L;
        r().dp = 1.5L;
        r().dt = 9;
        for (int i = 1; i <= Max_Teile; ++i) {
            teil(i).T_Anfang = 30 + i;
            teil(i).P_Anfang = 5 + i;
            teil(i).dp_Teil = 0.25L;
            teil(i).dt_Teil = 0.75L;
        }
    }

    std::unique_ptr<Projekt> P;
};

TEST_F(Strang, OhneTeileKeineBerechnung)
{
    alte_ergebnisse();
    r().Anz_Teile = 0;
    const StrangRecord strang_vorher = r();
    const Teiltabelle teile_vorher = P->Teile[1];
    Meldungen_Sammeln sammler;
    EXPECT_FALSE(Strang_Berechnen(*P));
    ASSERT_EQ(sammler.meldungen.size(), 1u);
    EXPECT_EQ(sammler.meldungen[0].text, QStringLiteral("Es wurden keine Teile eingegeben !"));
    EXPECT_EQ(sammler.meldungen[0].art, Meldungsart::Fehler);
    EXPECT_EQ(r(), strang_vorher);
    EXPECT_EQ(P->Teile[1], teile_vorher);
}

TEST_F(Strang, OhneSchleifenWirdNichtsBerechnet)
{
    teile_setzen(*P, {element(6), rohr(10)});
    alte_ergebnisse();
    const StrangRecord strang_vorher = r();
    const Teiltabelle teile_vorher = P->Teile[1];
    for (int schleifen : {0, -3}) {
        P->Anz_Schleifen = schleifen;
        Meldungen_Sammeln sammler;
        EXPECT_FALSE(Strang_Berechnen(*P)) << schleifen;
        ASSERT_EQ(sammler.meldungen.size(), 1u) << schleifen;
        EXPECT_FALSE(sammler.meldungen[0].text.trimmed().isEmpty());
        EXPECT_EQ(sammler.meldungen[0].art, Meldungsart::Fehler);
        EXPECT_EQ(r(), strang_vorher);
        EXPECT_EQ(P->Teile[1], teile_vorher);
    }
}

TEST_F(Strang, EinVentil)
{
    teile_setzen(*P, {element(6)});
    Meldungen_Sammeln sammler;
    ASSERT_TRUE(Strang_Berechnen(*P));
    EXPECT_TRUE(sammler.meldungen.empty());
    EXPECT_EQ(teil(1).P_Anfang, 2);
    EXPECT_EQ(teil(1).T_Anfang, 20);
    EXPECT_NEAR(teil(1).dp_Teil, dp_ventil, 1e-12);
    EXPECT_EQ(teil(1).dt_Teil, 0);
    EXPECT_EQ(teil(1).Zeta, 6); // an element keeps its own zeta value
    EXPECT_EQ(r().Pende, 2 - teil(1).dp_Teil);
    EXPECT_NEAR(r().dp, teil(1).dp_Teil, 1e-15); // 2 - (2 - dp_Teil)
    EXPECT_EQ(r().Tende, 20);
    EXPECT_EQ(r().dt, 0);
    // The outlet goes into the empty slot behind the last part.
    EXPECT_EQ(teil(2).P_Anfang, r().Pende);
    EXPECT_EQ(teil(2).T_Anfang, 20);
}

TEST_F(Strang, RohrSpeichertSeineMittlereReibung)
{
    teile_setzen(*P, {rohr(100)});
    ASSERT_TRUE(Strang_Berechnen(*P));
    // 100 * 0.02 / 100 * 2² / 19.62 * 0.102 * 1000; Zeta = lambda * 1000 / D
    EXPECT_NEAR(teil(1).dp_Teil, 0.415902140672783L, 1e-12);
    EXPECT_NEAR(teil(1).Zeta, 0.2L, 1e-14);
}

TEST_F(Strang, HundertTeile)
{
    // 50 valves and 50 short pipes; the slot behind part 100 does not exist.
    P->Anz_Schleifen = 100;
    for (int i = 1; i <= Max_Teile; ++i)
        teil(i) = i % 2 ? element(0.1L) : rohr(1);
    r().Anz_Teile = Max_Teile;
    r().Waerme_berechnen = true;
    r().Trel = 80;
    Meldungen_Sammeln sammler;
    ASSERT_TRUE(Strang_Berechnen(*P));
    EXPECT_TRUE(sammler.meldungen.empty());
    for (int i = 2; i <= Max_Teile; ++i) {
        EXPECT_EQ(teil(i).P_Anfang, teil(i - 1).P_Anfang - teil(i - 1).dp_Teil) << i;
        EXPECT_EQ(teil(i).T_Anfang, teil(i - 1).T_Anfang - teil(i - 1).dt_Teil) << i;
    }
    EXPECT_EQ(r().Pende, teil(100).P_Anfang - teil(100).dp_Teil);
    EXPECT_EQ(r().Tende, teil(100).T_Anfang - teil(100).dt_Teil);
    EXPECT_EQ(r().dp, 2 - r().Pende);
    EXPECT_EQ(r().dt, 80 - r().Tende);
    EXPECT_GT(r().dp, 0);
    EXPECT_GT(r().dt, 0);
}

TEST_F(Strang, FehlerBeiTeil3Von5StelltAllesWiederHer)
{
    // The third part, 10 km of pipe, needs 41.6 bar of the 2 left.
    teile_setzen(*P, {element(6), rohr(10), rohr(10000), element(6), rohr(10)});
    alte_ergebnisse();
    const StrangRecord strang_vorher = r();
    const Teiltabelle teile_vorher = P->Teile[1];
    Meldungen_Sammeln sammler;
    EXPECT_FALSE(Strang_Berechnen(*P));
    ASSERT_EQ(sammler.meldungen.size(), 2u);
    EXPECT_EQ(sammler.meldungen[0].text,
              QStringLiteral("Der Flusszehrung im gerade berechnetem Teil ist grösser als der "
                             "vorhandene Druck"));
    EXPECT_EQ(sammler.meldungen[0].art, Meldungsart::Warnung);
    EXPECT_TRUE(sammler.meldungen[1].text.startsWith(
        berechnungsfehler + "3\rDer Druckverlust des Teils ist größer als der vorhandene Druck "
                            "(Überdruck am Eintritt "))
        << sammler.meldungen[1].text.toStdString();
    EXPECT_EQ(sammler.meldungen[1].art, Meldungsart::Fehler);
    // Everything as before, but the run remembers where it failed.
    StrangRecord erwartet = strang_vorher;
    erwartet.Fehlerteil = 3;
    EXPECT_EQ(r(), erwartet);
    for (int i = 1; i <= Max_Teile; ++i)
        EXPECT_EQ(teil(i), teile_vorher[i]) << "Teil " << i;
    // The next successful calculation forgets the failure.
    teil(3) = rohr(10);
    ASSERT_TRUE(Strang_Berechnen(*P));
    EXPECT_EQ(r().Fehlerteil, 0);
}

TEST_F(Strang, MerktGeschwindigkeitReynoldszahlUndLambdaAmEintrittJedesTeils)
{
    // 2 m/s, Re = 2 m/s * 0.1 m / 0.1 cSt = 2e6 and lambda 0.02 everywhere: the liquid's
    // properties do not change along the run.
    teile_setzen(*P, {element(6), rohr(100), tstueck(2, 90, 50, r().QNorm / 2, Einheit_Nm3)});
    for (int i = 1; i <= 3; ++i)
        EXPECT_FALSE(teil(i).Einlass.bekannt) << i;
    ASSERT_TRUE(Strang_Berechnen(*P));
    for (int i = 1; i <= 3; ++i) {
        const TeilRecord::Einlasswerte& e = teil(i).Einlass;
        EXPECT_TRUE(e.bekannt) << i;
        EXPECT_NEAR(e.w, 2, 1e-12) << i;
        EXPECT_NEAR(e.Re, 2e6, 1e-3) << i;
        EXPECT_NEAR(e.La, 0.02L, 1e-12) << i;
    }
    EXPECT_FALSE(teil(4).Einlass.bekannt);
}

TEST_F(Strang, GasGeschwindigkeitFolgtDemDruckAmEintritt)
{
    // Gas expands as its pressure falls: each inlet sees w = w1 * p1 / p (same temperature).
    P = luftstrang();
    teile_setzen(*P, {rohr(10), element(6), rohr(10)});
    ASSERT_TRUE(Strang_Berechnen(*P));
    const Real p1 = teil(1).P_Anfang + 1;
    for (int i = 2; i <= 3; ++i)
        EXPECT_NEAR(teil(i).Einlass.w, teil(1).Einlass.w * p1 / (teil(i).P_Anfang + 1), 1e-9) << i;
    EXPECT_GT(teil(3).Einlass.w, teil(1).Einlass.w);
}

TEST_F(Strang, AbgebrochenWieFehlgeschlagenAberOhneMeldung)
{
    // Stopped from another thread while part 2 is calculated: run and parts come back as after a
    // failure, and nothing is reported.
    teile_setzen(*P, {element(6), rohr(10), element(6)});
    P->Anz_Schleifen = 200000;
    alte_ergebnisse();
    const StrangRecord strang_vorher = r();
    const Teiltabelle teile_vorher = P->Teile[1];
    Rechenfortschritt fortschritt;
    P->Fortschritt = &fortschritt;
    Meldungen_Sammeln sammler;
    bool berechnet = true;
    std::thread rechnung([&] {
        Meldungen_Sammeln eigene;
        berechnet = Strang_Berechnen(*P);
        EXPECT_TRUE(eigene.meldungen.empty());
    });
    while (fortschritt.teil < 2)
        std::this_thread::yield();
    fortschritt.abbrechen = true;
    rechnung.join();
    EXPECT_FALSE(berechnet);
    EXPECT_EQ(fortschritt.teil, 2);
    EXPECT_EQ(r(), strang_vorher);
    EXPECT_EQ(P->Teile[1], teile_vorher);
    EXPECT_EQ(P->Teile_Sicherung, teile_vorher);
    EXPECT_TRUE(sammler.meldungen.empty());

    // Asked to stop before it begins, it calculates nothing.
    P->Anz_Schleifen = 1;
    EXPECT_FALSE(Strang_Berechnen(*P));
    EXPECT_EQ(P->Teile[1], teile_vorher);
    fortschritt.abbrechen = false;
    EXPECT_TRUE(Strang_Berechnen(*P));
    EXPECT_EQ(fortschritt.teil, 3);
}

TEST_F(Strang, RohrOhneReibungszahlMeldetNurDenTeil)
{
    teile_setzen(*P, {rohr(10)});
    r().k = 0;
    alte_ergebnisse();
    const Teiltabelle teile_vorher = P->Teile[1];
    Meldungen_Sammeln sammler;
    EXPECT_FALSE(Strang_Berechnen(*P));
    EXPECT_EQ(sammler.texte(),
              QStringList{berechnungsfehler +
                          "1\rFür die Rauhigkeit k = 0 mm gibt es keine Reibungszahl."});
    EXPECT_EQ(P->Teile[1], teile_vorher);
}

TEST_F(Strang, TabellenluckeMeldetDenNachschlagUndDenTeil)
{
    teile_setzen(*P, {element(6), element(6)});
    r().Trel = 150;
    Meldungen_Sammeln sammler;
    EXPECT_FALSE(Strang_Berechnen(*P));
    ASSERT_EQ(sammler.meldungen.size(), 2u);
    EXPECT_EQ(sammler.meldungen[0].text,
              QStringLiteral("Für 150 °C liegt kein Dichtewert vor\rBite ergänzen Sie die "
                             "Mediendatei."));
    EXPECT_EQ(sammler.meldungen[0].art, Meldungsart::Information);
    EXPECT_EQ(sammler.meldungen[1].text,
              berechnungsfehler +
                  "1\rDie Temperatur 150 °C liegt außerhalb der Tabelle des Mediums "
                  "„Testwasser“ (0 bis 100 °C).");
}

// Parts that cannot be calculated: the message names the part and, on its second line, why.
// Negative lengths, counts and branch flows (a file may hold them) are refused before they could
// make the pressure rise.
TEST_F(Strang, BerechnungsfehlerNenntDenGrund)
{
    struct Fall {
        const char* name;
        TeilRecord teil;
        const char* grund;
    };
    TeilRecord ohne_abzweigmenge = tstueck(2, 90, 50, 0, Einheit_Nm3);
    const Fall faelle[] = {
        {"NegativeLaenge", rohr(-10), "Die Länge -10 m ist negativ."},
        {"NegativeStueckzahl", element(6, -2), "Die Stückzahl -2 ist negativ."},
        {"NegativeAbzweigmenge", tstueck(2, 90, 50, -5, Einheit_Nm3),
         "Die Abzweigmenge -5 ist negativ."},
        {"OhneAbzweigmenge", ohne_abzweigmenge, "Das T-Stück hat keine Abzweigmenge (0)."},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        P = wasserstrang();
        teile_setzen(*P, {element(6), f.teil});
        const StrangRecord vorher = r();
        Meldungen_Sammeln sammler;
        EXPECT_FALSE(Strang_Berechnen(*P));
        ASSERT_FALSE(sammler.meldungen.empty());
        EXPECT_EQ(sammler.meldungen.back().text,
                  berechnungsfehler + "2\r" + QString::fromUtf8(f.grund));
        EXPECT_EQ(r().Pende, vorher.Pende);
    }
}

TEST_F(Strang, ZweiRohreMitWaermeverlust)
{
    teile_setzen(*P, {rohr(100), rohr(100)});
    r().Waerme_berechnen = true;
    r().Trel = 80;
    ASSERT_TRUE(Strang_Berechnen(*P));
    const Real dt1 = teil(1).dt_Teil;
    EXPECT_NEAR(dt1, dt_100m_bei_80, 1e-11);
    EXPECT_EQ(teil(2).T_Anfang, 80 - dt1);
    // The drop is proportional to the excess over the air (100 K at the start).
    EXPECT_NEAR(teil(2).dt_Teil, dt1 * (100 - dt1) / 100, 1e-11);
    EXPECT_EQ(r().Tende, teil(2).T_Anfang - teil(2).dt_Teil);
    EXPECT_EQ(r().dt, 80 - r().Tende);
}

TEST_F(Strang, TStueckGibtTemperaturWeiterUndLaesstDieMenge)
{
    // A T-piece between two heated pipes; its branch takes half the flow (Nm³/h).
    r().Waerme_berechnen = true;
    r().Trel = 80;
    TeilRecord t = tstueck(2, 90, 100, r().QNorm / 2, Einheit_Nm3);
    teile_setzen(*P, {rohr(100), t, rohr(100)});
    const Real QNorm_vorher = r().QNorm;
    Meldungen_Sammeln sammler;
    ASSERT_TRUE(Strang_Berechnen(*P));
    EXPECT_TRUE(sammler.meldungen.empty());
    EXPECT_EQ(r().QNorm, QNorm_vorher);
    EXPECT_EQ(teil(2).dt_Teil, 0);
    EXPECT_EQ(teil(3).T_Anfang, teil(2).T_Anfang);
    EXPECT_NEAR(teil(2).Zeta, 0.0875L, 1e-12); // 0.35 * (2 - 1)² * 0.5²
    // Its loss is the element loss with that zeta at the pipe's outlet, 3 - 0.4159 bar absolute:
    // X = 8 / (2.5841 * 10000) * (1000 / 19.62) * 0.0875, dp = (1 - sqrt(1 - X)) * 2.5841 * 1.02.
    EXPECT_NEAR(teil(2).dp_Teil, 0.00182020035673809L, 1e-12);
    // Branch flow in the other units, from the run's start state (rho_N = rho = 1000).
    EXPECT_NEAR(teil(2).Q2_Norm, 9 * PI, 1e-12);
    EXPECT_NEAR(teil(2).Q2_Betr, 9 * PI, 1e-12);
    EXPECT_NEAR(teil(2).Q2_Kg, 9000 * PI, 1e-9);

    // The pipe behind the T-piece loses exactly what it loses without the T-piece.
    auto ohne = wasserstrang();
    ohne->Akt().Waerme_berechnen = true;
    ohne->Akt().Trel = 80;
    teile_setzen(*ohne, {rohr(100), rohr(100)});
    ASSERT_TRUE(Strang_Berechnen(*ohne));
    EXPECT_EQ(teil(3).dp_Teil, ohne->Teil(2).dp_Teil);
    EXPECT_EQ(teil(3).dt_Teil, ohne->Teil(2).dt_Teil);
}

TEST_F(Strang, FehlerhaftesTStueck)
{
    TeilRecord t = tstueck(3, 90, 0, 10, Einheit_Nm3);
    teile_setzen(*P, {element(6), t});
    alte_ergebnisse();
    const Teiltabelle teile_vorher = P->Teile[1];
    Meldungen_Sammeln sammler;
    EXPECT_FALSE(Strang_Berechnen(*P));
    EXPECT_EQ(sammler.texte(),
              (QStringList{QStringLiteral("Das gerade berechnete T-Stück kann nicht berechnet "
                                          "werden da die Eingabedaten fehlerhaft sind"),
                           berechnungsfehler +
                               "2\rDas T-Stück hat keinen Abzweig-Innendurchmesser (0 mm)."}));
    EXPECT_EQ(P->Teile[1], teile_vorher);
}

TEST_F(Strang, BerechnetNurDenAktuellenStrang)
{
    // Run 2 is a copy of run 1 with other parts; calculating it leaves run 1 alone.
    P->Anzahl_Straenge = 2;
    P->Straenge[2] = r();
    P->Akt_Strang = 2;
    teile_setzen(*P, {element(6)});
    const StrangRecord strang1 = P->Straenge[1];
    const Teiltabelle teile1 = P->Teile[1];
    ASSERT_TRUE(Strang_Berechnen(*P));
    EXPECT_NEAR(P->Teile[2][1].dp_Teil, dp_ventil, 1e-12);
    EXPECT_EQ(P->Straenge[1], strang1);
    EXPECT_EQ(P->Teile[1], teile1);
}

TEST(Berechnungsfehler, MeldetUndStelltAusDenSicherungenHer)
{
    auto P = wasserstrang();
    P->Strang_Sicherung = P->Akt();
    P->Teile_Sicherung = P->Teile[1];
    P->Akt().Pende = -7;
    P->Teil(4).dp_Teil = 99;
    Meldungen_Sammeln sammler;
    Berechnungsfehler_Melden(*P, 12);
    ASSERT_EQ(sammler.texte().size(), 1);
    const QStringList zeilen = sammler.texte()[0].split(u'\r');
    ASSERT_EQ(zeilen.size(), 2) << "the reason is the message's second line";
    EXPECT_EQ(zeilen[0], QStringLiteral("Berechnungsfehler bei Teil Nr.:12"));
    EXPECT_FALSE(zeilen[1].isEmpty());
    StrangRecord erwartet = P->Strang_Sicherung;
    erwartet.Fehlerteil = 12; // the run remembers where it failed
    EXPECT_EQ(P->Akt(), erwartet);
    EXPECT_EQ(P->Teile[1], P->Teile_Sicherung);
}

// Choosing a run reads its medium file again and recomputes its start state from it.
class StrangAuswahl : public ::testing::Test {
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(ordner.isValid());
        datei_schreiben(pfad("Luft.GAS"), "Luft\r\n1.293\r\n110\r\n0.0171\r\n1.005\r\n");
        datei_schreiben(pfad("Wasser.FLU"), "Wasser\r\n999\r\n"
                                            "10\r\n1.3\r\n999.7\r\n"
                                            "20\r\n1\r\n998.2\r\n"
                                            "60\r\n0.47\r\n983.2\r\n"
                                            "99999\r\n0\r\n0\r\n"
                                            "4.19\r\n");
        P = neues_projekt();
        P->Anzahl_Straenge = 3;
        Strang_Initialisieren(*P, 2);
        Strang_Initialisieren(*P, 3);
    }
    QString pfad(const QString& name) const { return QDir(ordner.path()).filePath(name); }

    // State that choosing the run must leave alone: velocity, regime and cp.
    static void vorbelegen(StrangRecord& r)
    {
        r.cp = 7;
        r.W = 3;
        r.Re = 1234;
        r.La = 0.03L;
        r.Stroemungsbereich = Bereich_Glatt;
    }
    static void unveraendert(const StrangRecord& r)
    {
        EXPECT_EQ(r.cp, 7);
        EXPECT_EQ(r.W, 3);
        EXPECT_EQ(r.Re, 1234);
        EXPECT_EQ(r.La, 0.03L);
        EXPECT_EQ(r.Stroemungsbereich, Bereich_Glatt);
    }

    QTemporaryDir ordner;
    std::unique_ptr<Projekt> P;
};

TEST_F(StrangAuswahl, Gas)
{
    StrangRecord& r = P->Straenge[2];
    r.Aggregatzustand = Gasfoermig;
    r.Mediumdatei = QStringLiteral("Luft.GAS");
    r.Prel = 1;
    r.Pabs = 2;
    r.Trel = 100;
    r.Tabs = 373;
    r.QNorm = 100;
    vorbelegen(r);
    ASSERT_TRUE(Strang_Auswaehlen(*P, ordner.path(), 2));
    EXPECT_EQ(P->Akt_Strang, 2);
    EXPECT_EQ(P->Akt_Gas.Mediumname, QStringLiteral("Luft"));
    EXPECT_NEAR(r.DichteNorm, 1.293L, 1e-15);
    EXPECT_NEAR(r.c, 110, 1e-15);
    EXPECT_NEAR(r.VdynNorm, 0.0171L, 1e-15);
    // 2 * 270 / 373 * 1.293
    EXPECT_NEAR(r.DichteBetr, 1.87190348525469L, 1e-12);
    // (1 / 2) * 100 * 373 / 273
    EXPECT_NEAR(r.QBetr, 68.3150183150183L, 1e-11);
    // sqrt(373 / 273) * 0.0171 * (1 + 110 / 273) / (1 + 110 / 373)
    EXPECT_NEAR(r.VdynBetr, 0.0216554409232081L, 1e-14);
    unveraendert(r);
}

TEST_F(StrangAuswahl, Fluessigkeit)
{
    StrangRecord& r = P->Straenge[3];
    r.Aggregatzustand = Fluessig;
    r.Mediumdatei = QStringLiteral("Wasser.FLU");
    r.Trel = 40;
    r.Tabs = 313;
    r.QNorm = 10;
    vorbelegen(r);
    ASSERT_TRUE(Strang_Auswaehlen(*P, ordner.path(), 3));
    EXPECT_EQ(P->Akt_Strang, 3);
    EXPECT_NEAR(r.DichteNorm, 998.2L, 1e-12);       // the table at 20 °C, not line 2 of the file
    EXPECT_NEAR(r.DichteBetr, 990.7L, 1e-12);       // halfway between 20 and 60 °C
    EXPECT_NEAR(r.QBetr, 10.0757040476431L, 1e-12); // 10 * 998.2 / 990.7
    EXPECT_NEAR(r.VkinBetr, 0.735L, 1e-15);
    EXPECT_NEAR(r.VkinNorm, 1, 1e-15);
    unveraendert(r);
}

TEST_F(StrangAuswahl, OhneMedium)
{
    StrangRecord& r = P->Straenge[2];
    vorbelegen(r);
    const StrangRecord vorher = r;
    Meldungen_Sammeln sammler;
    EXPECT_TRUE(Strang_Auswaehlen(*P, ordner.path(), 2));
    EXPECT_EQ(P->Akt_Strang, 2);
    EXPECT_EQ(r, vorher);
    EXPECT_TRUE(sammler.meldungen.empty());
}

TEST_F(StrangAuswahl, UnlesbareMediumdatei)
{
    datei_schreiben(pfad("Kaputt.GAS"), "Kaputt\r\n1.293\r\nviel\r\n");
    struct Fall {
        std::uint8_t zustand;
        const char* datei;
    };
    for (const Fall& f : {Fall{Gasfoermig, "Kaputt.GAS"}, Fall{Gasfoermig, "Fehlt.GAS"},
                          Fall{Fluessig, "Fehlt.FLU"}}) {
        StrangRecord& r = P->Straenge[2];
        r.Aggregatzustand = f.zustand;
        r.Mediumdatei = QString::fromUtf8(f.datei);
        r.QNorm = 100;
        vorbelegen(r);
        const StrangRecord vorher = r;
        Meldungen_Sammeln sammler;
        EXPECT_FALSE(Strang_Auswaehlen(*P, ordner.path(), 2)) << f.datei;
        EXPECT_EQ(r, vorher) << f.datei;
        EXPECT_EQ(sammler.texte(),
                  QStringList{QStringLiteral("Fehler beim Lesen der Mediumsdatei!")})
            << f.datei;
    }
}

// A run as another tool writes it: entries only, every derived start value 0.
TEST_F(StrangAuswahl, VorbereitenLeitetFehlendeStartwerteAb)
{
    StrangRecord& r = P->Straenge[2];
    r.Aggregatzustand = Gasfoermig;
    r.Mediumdatei = QStringLiteral("Luft.GAS");
    r.Ad = 60.3L;
    r.Wanddicke = 2.9L;
    r.Prel = 6;
    r.Trel = 20;
    r.QNorm = 300;
    r.Isolierdicke = 0;
    r.Waerme_berechnen = true;
    r.D = r.Querschnitt = r.Pabs = r.Tabs = r.QKg = r.cp = 0;
    Meldungen_Sammeln sammler;
    ASSERT_TRUE(Strang_Vorbereiten(*P, ordner.path(), 2));
    EXPECT_EQ(P->Akt_Strang, 2);
    EXPECT_EQ(r.Tabs, 293);
    EXPECT_EQ(r.Pabs, 7);
    EXPECT_NEAR(r.D, 54.5L, 1e-12);
    EXPECT_NEAR(r.Querschnitt, 0.0545L * 0.0545L * 3.1417L / 4, 1e-15);
    EXPECT_NEAR(r.DichteBetr, 7 * 270 / 293.0L * 1.293L, 1e-12);
    EXPECT_NEAR(r.QKg, 300 * 1.293L, 1e-11);
    EXPECT_EQ(r.cp, 1.005L);
    EXPECT_NEAR(r.W, r.QBetr / r.Querschnitt / 3600, 1e-12);
    EXPECT_NE(r.Stroemungsbereich, Bereich_Leer);
    // Medium at 20 °C, air at -20 °C and 5 m/s (the defaults): a heat flow at the start.
    Real q = 0;
    ASSERT_TRUE(Waermestrom_Berechnen(q, r.wWind, r.Ad, r.D, r.waermeleitfaehigkeit_Rohr,
                                      r.Taussen + 273, 293));
    EXPECT_EQ(r.Waermestrom, q);
    EXPECT_GT(r.dtJeMeter, 0);
    EXPECT_EQ(P->Strangtexte.QKg, Anzeigezahl(r.QKg, P->Nachkommastellen));
    EXPECT_TRUE(sammler.meldungen.empty());
}

// A run saved by the program calculates as it did: its stored start values stay.
TEST_F(StrangAuswahl, VorbereitenBehaeltGespeicherteStartwerte)
{
    StrangRecord& r = P->Straenge[3];
    r.Aggregatzustand = Fluessig;
    r.Mediumdatei = QStringLiteral("Wasser.FLU");
    r.Trel = 40;
    r.Tabs = 313.0000000001L;
    r.Prel = 2;
    r.Pabs = 3.0000000001L;
    r.Ad = 100;
    r.Wanddicke = 40;
    r.D = 70; // a wall thickness entered after the diameter leaves the inner diameter as it was
    r.Querschnitt = 0.004L;
    r.QNorm = 10;
    r.QKg = 9000;
    r.cp = 7;
    ASSERT_TRUE(Strang_Vorbereiten(*P, ordner.path(), 3));
    EXPECT_EQ(r.Tabs, 313.0000000001L);
    EXPECT_EQ(r.Pabs, 3.0000000001L);
    EXPECT_EQ(r.D, 70);
    EXPECT_EQ(r.Querschnitt, 0.004L);
    EXPECT_EQ(r.QKg, 9000);
    EXPECT_EQ(r.cp, 7);
    EXPECT_NEAR(r.W, r.QBetr / 0.004L / 3600, 1e-12);
}

} // namespace
