// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "calc/rechenhilfen.h"
#include "elemente.h"
#include "meldungen.h"
#include "projektdatei.h"
#include "strang.h"
#include "testhilfen.h"
#include "vergleich.h"

#include <QDir>

namespace {

QString datenordner()
{
    return daten_pfad();
}

// An example project with run s chosen and its medium read, as the program has it.
std::unique_ptr<Projekt> beispiel(const QString& name, int s = 1)
{
    auto P = neues_projekt();
    P->Projektdateiname = datenordner() + QStringLiteral("/Beispiele/") + name;
    EXPECT_TRUE(Projekt_Laden(*P));
    EXPECT_TRUE(Strang_Auswaehlen(*P, datenordner(), s));
    return P;
}

class Beispiele : public ::testing::TestWithParam<const char*> {};

TEST_P(Beispiele, VergleichLaesstDasProjektUnveraendertUndRechnetBeide)
{
    auto P = beispiel(QString::fromUtf8(GetParam()));
    const auto vorher = std::make_unique<Projekt>(*P); // too large for Windows' stack
    Meldungen_Sammeln sammler;
    const Strangvergleich v = Strang_Vergleichen(*P);
    EXPECT_TRUE(sammler.meldungen.empty());
    EXPECT_EQ(P->Teile, vorher->Teile);
    EXPECT_EQ(P->Straenge, vorher->Straenge);
    ASSERT_TRUE(v.klassisch_berechnet) << v.meldung_klassisch.toStdString();
    ASSERT_TRUE(v.heute_berechnet) << v.meldung_heute.toStdString();

    // The classic side is exactly what the classic calculation stores.
    ASSERT_TRUE(Strang_Berechnen(*P));
    const int n = P->Akt().Anz_Teile;
    ASSERT_EQ(v.klassisch.size(), static_cast<std::size_t>(n));
    for (int i = 1; i <= n; ++i) {
        EXPECT_EQ(v.klassisch[i - 1].dp, static_cast<double>(P->Teil(i).dp_Teil));
        EXPECT_EQ(v.klassisch[i - 1].dt, static_cast<double>(P->Teil(i).dt_Teil));
    }
    EXPECT_EQ(v.summe_klassisch.dp, static_cast<double>(P->Akt().dp));
    EXPECT_EQ(v.Pende_klassisch, static_cast<double>(P->Akt().Pende));

    // The two methods differ, but not wildly, on these ordinary runs.
    const auto abweichung = Abweichung_Prozent(v.summe_klassisch.dp, v.summe_heute.dp);
    ASSERT_TRUE(abweichung);
    EXPECT_NE(*abweichung, 0);
    EXPECT_LT(std::abs(*abweichung), 60);
}

TEST_P(Beispiele, HeuteSpeichertSeineErgebnisseInDenEinheitenDesProjekts)
{
    auto P = beispiel(QString::fromUtf8(GetParam()));
    const heute::Strangergebnis e = Heute_Berechnen(*P);
    ASSERT_TRUE(e.berechnet);
    P->Verfahren = Rechenverfahren::Heute;
    ASSERT_TRUE(Strang_Rechnen(*P));
    const StrangRecord& r = P->Akt();
    const int n = r.Anz_Teile;
    EXPECT_EQ(P->Teil(1).P_Anfang, r.Prel);
    EXPECT_NEAR(static_cast<double>(P->Teil(1).T_Anfang), static_cast<double>(r.Trel), 1e-9);
    Real summe = 0;
    for (int i = 1; i <= n; ++i) {
        summe += P->Teil(i).dp_Teil;
        EXPECT_DOUBLE_EQ(static_cast<double>(P->Teil(i).dp_Teil), e.teile[i - 1].dp / 1e5);
    }
    EXPECT_NEAR(static_cast<double>(summe), static_cast<double>(r.dp), 1e-12);
    EXPECT_DOUBLE_EQ(static_cast<double>(r.Pende), heute::bar_Ueberdruck(e.ende.p));
    EXPECT_DOUBLE_EQ(static_cast<double>(r.Tende), heute::Grad_C(e.ende.T));
    EXPECT_NEAR(static_cast<double>(r.dp), static_cast<double>(r.Prel - r.Pende), 1e-12);
}

TEST_P(Beispiele, DieSchleifenzahlAendertDasHeutigeErgebnisNicht)
{
    auto P = beispiel(QString::fromUtf8(GetParam()));
    P->Anz_Schleifen = 100;
    const heute::Strangergebnis a = Heute_Berechnen(*P);
    P->Anz_Schleifen = 1000;
    const heute::Strangergebnis b = Heute_Berechnen(*P);
    EXPECT_EQ(a.dp, b.dp);
    EXPECT_EQ(a.dT, b.dT);
}

INSTANTIATE_TEST_SUITE_P(Vergleich, Beispiele,
                         ::testing::Values("Heizungsleitung.Pro", "Druckluftleitung.Pro"));

TEST(HeuteFehler, MeldetDasTeilUndAendertNichts)
{
    auto P = beispiel(QStringLiteral("Druckluftleitung.Pro"));
    P->Verfahren = Rechenverfahren::Heute;
    P->Teil(2).Typ = Typ_Rohr;
    P->Teil(2).Stueck = 1e7; // far beyond what the pressure can push the gas through
    const auto vorher = std::make_unique<Projekt>(*P); // too large for Windows' stack
    Meldungen_Sammeln sammler;
    EXPECT_FALSE(Strang_Rechnen(*P));
    // One message as the classic calculation gives it: the part, then the reason on a line of
    // its own.
    ASSERT_EQ(sammler.meldungen.size(), 1u);
    EXPECT_TRUE(sammler.meldungen[0].text.startsWith(
        QStringLiteral("Berechnungsfehler bei Teil Nr.:2\rTeil Nr. 2: ")))
        << sammler.meldungen[0].text.toStdString();
    EXPECT_EQ(sammler.meldungen[0].art, Meldungsart::Fehler);
    EXPECT_EQ(P->Teile, vorher->Teile);
    EXPECT_EQ(P->Straenge, vorher->Straenge);
}

// The flow through each part and the velocity at its outlet, by both methods, on a gas run that
// gives off 400 kg/h at a T-piece: the classic method keeps the run's flow, today's takes the
// branch off; the gas speeds up along every pipe, and a part's outlet is the next one's inlet.
TEST(Teilstroemung, DurchflussUndAustrittsgeschwindigkeit)
{
    // Today's method also with the air as a real gas: the outlet's density is the real one too.
    for (const auto& [verfahren, realgas] :
         {std::pair{Rechenverfahren::Klassisch, false}, std::pair{Rechenverfahren::Heute, false},
          std::pair{Rechenverfahren::Heute, true}}) {
        SCOPED_TRACE(Verfahrensname(verfahren).toStdString() + (realgas ? " real" : ""));
        auto P = luftstrang();
        P->Anz_Schleifen = 20;
        if (realgas) {
            P->Akt_Gas.Kritisch = true;
            P->Akt_Gas.Tkrit = 132.5L;
            P->Akt_Gas.pkrit = 37.86L;
            P->Akt_Gas.omega = 0.0335L;
        }
        P->Akt().QNorm = 1500;
        teile_setzen(*P, {rohr(100), tstueck(1, 90, 50, 400, Einheit_Kg), rohr(100), element(3)});
        P->Verfahren = verfahren;
        Meldungen_Sammeln sammler;
        ASSERT_TRUE(Strang_Rechnen(*P))
            << (sammler.meldungen.empty() ? std::string()
                                          : sammler.meldungen[0].text.toStdString());
        const double m_N = double(P->Akt().DichteNorm * P->Akt().QNorm);
        const bool heute = verfahren == Rechenverfahren::Heute;
        const double erwartet[] = {m_N, m_N, heute ? m_N - 400 : m_N, heute ? m_N - 400 : m_N};
        for (int i = 1; i <= 4; ++i) {
            const TeilRecord::Einlasswerte& e = P->Teil(i).Einlass;
            ASSERT_TRUE(e.bekannt) << i;
            EXPECT_NEAR(double(e.m), erwartet[i - 1], 1e-9 * m_N) << i;
            if (i < 4 && P->Teil(i + 1).Typ != 1) {
                EXPECT_NEAR(double(e.w_Aus), double(P->Teil(i + 1).Einlass.w),
                            1e-9 * double(e.w_Aus))
                    << i;
            }
        }
        EXPECT_GT(P->Teil(1).Einlass.w_Aus, P->Teil(1).Einlass.w * 1.01L);
        EXPECT_GT(P->Teil(4).Einlass.w_Aus, P->Teil(4).Einlass.w);
    }
}

// A rise adds the weight of the column, by each method with its own g, and the part keeps it
// apart as its static share; a fall gives the pressure back, down to a pressure gain.
TEST(Hoehen, GewichtDerSaeuleInBeidenVerfahren)
{
    struct Fall {
        Rechenverfahren verfahren;
        double g;
    };
    for (const Fall& f :
         {Fall{Rechenverfahren::Klassisch, 9.81}, Fall{Rechenverfahren::Heute, 9.80665}}) {
        SCOPED_TRACE(Verfahrensname(f.verfahren).toStdString());
        for (const Real dz : {10.0L, -30.0L}) {
            auto P = wasserstrang(); // 1000 kg/m³ at every temperature
            P->Verfahren = f.verfahren;
            teile_setzen(*P, {rohr(100), element(2)});
            Meldungen_Sammeln sammler;
            ASSERT_TRUE(Strang_Rechnen(*P));
            const TeilRecord eben_rohr = P->Teil(1), eben_element = P->Teil(2);
            EXPECT_EQ(eben_rohr.Einlass.dp_statisch, 0);

            P->Teil(1).Zusatz.Hoehe = dz;
            P->Teil(2).Zusatz.Hoehe = dz / 10;
            ASSERT_TRUE(Strang_Rechnen(*P))
                << (sammler.meldungen.empty() ? std::string()
                                              : sammler.meldungen[0].text.toStdString());
            const double saeule = 1000 * f.g * double(dz) / 1e5; // bar
            EXPECT_NEAR(double(P->Teil(1).Einlass.dp_statisch), saeule, 1e-12);
            EXPECT_NEAR(double(P->Teil(1).dp_Teil - eben_rohr.dp_Teil), saeule, 1e-12);
            EXPECT_NEAR(double(P->Teil(2).Einlass.dp_statisch), saeule / 10, 1e-12);
            // The classic fitting's loss depends a little on its inlet pressure.
            EXPECT_NEAR(double(P->Teil(2).dp_Teil - P->Teil(2).Einlass.dp_statisch),
                        double(eben_element.dp_Teil), 0.01 * double(eben_element.dp_Teil));
            EXPECT_NEAR(double(P->Akt().dp), double(P->Teil(1).dp_Teil + P->Teil(2).dp_Teil),
                        1e-12);
            if (dz < 0) {
                EXPECT_LT(P->Akt().dp, 0); // 3 bar down outweigh the friction
            }
        }
    }
}

// A gas riser by today's method takes the density along the pipe: with almost no flow the
// pressure falls as in a column of gas at rest, p2 = p1 exp(-g dz / (R T)).
TEST(Hoehen, GassaeuleWieInRuhe)
{
    auto P = luftstrang();
    P->Verfahren = Rechenverfahren::Heute;
    P->Akt().QNorm = 1e-6;
    teile_setzen(*P, {rohr(2000)});
    P->Teil(1).Zusatz.Hoehe = 2000;
    ASSERT_TRUE(Strang_Rechnen(*P));
    const double RT = 101325.0 * 273.15 / (1.293 * 273.15); // p / rho at 0 °C
    const double p1 = 2 * 1e5 + 101325 - 1e5;               // 1 bar gauge, absolute in Pa
    const double p2 = p1 * std::exp(-9.80665 * 2000 / RT);
    EXPECT_NEAR(double(P->Akt().dp) * 1e5, p1 - p2, 1e-5 * (p1 - p2));
}

// A pipe rises at most by its length; both methods refuse more and say why.
TEST(Hoehen, RohrSteigtHoechstensUmSeineLaenge)
{
    for (const Rechenverfahren v : {Rechenverfahren::Klassisch, Rechenverfahren::Heute}) {
        auto P = wasserstrang();
        P->Verfahren = v;
        teile_setzen(*P, {rohr(100)});
        P->Teil(1).Zusatz.Hoehe = -100.5L;
        Meldungen_Sammeln sammler;
        EXPECT_FALSE(Strang_Rechnen(*P));
        ASSERT_EQ(sammler.meldungen.size(), 1u);
        EXPECT_TRUE(sammler.meldungen[0].text.endsWith(
            QStringLiteral("Die Höhenänderung -100.5 m ist größer als die Länge des Rohres "
                           "(100 m).")))
            << sammler.meldungen[0].text.toStdString();
    }
}

// A valve given by its Kv loses, by today's method, in water what its Kv says: 1 bar when the
// flow in m³/h equals Kv.
TEST(Elementangaben, KvVentilVerliertEinBarBeiQGleichKv)
{
    auto P = wasserstrang(); // 18 pi m³/h of 1000 kg/m³
    P->Verfahren = Rechenverfahren::Heute;
    teile_setzen(*P, {element(99)});
    P->Teil(1).Zusatz.Kv = 18 * PI;
    ASSERT_TRUE(Strang_Rechnen(*P));
    EXPECT_NEAR(double(P->Teil(1).dp_Teil), 1.0, 1e-9);
    P->Teil(1).Zusatz.Kv = 0;
    P->Teil(1).Zusatz.Cv = 18 * PI / Kv_Aus_Cv(1); // the same valve by its Cv
    ASSERT_TRUE(Strang_Rechnen(*P));
    EXPECT_NEAR(double(P->Teil(1).dp_Teil), 1.0, 1e-9);
}

TEST(Abweichung, InProzentDesKlassischenWertes)
{
    EXPECT_DOUBLE_EQ(*Abweichung_Prozent(2, 1.5), -25);
    EXPECT_DOUBLE_EQ(*Abweichung_Prozent(-2, -1), 50);
    EXPECT_FALSE(Abweichung_Prozent(0, 1));
    EXPECT_EQ(Verfahrensname(Rechenverfahren::Heute), QStringLiteral("nach heutigem Stand"));
}

} // namespace
