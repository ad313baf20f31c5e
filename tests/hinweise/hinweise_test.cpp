// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <limits>

#include "testhilfen.h"

#include "hinweise.h"

#include <QJsonObject>

namespace {

// Reference values: iapws 1.5.2, iapws.iapws97._PSat_T(T + 273.15) * 10 (MPa to bar).
TEST(Dampfdruck, StimmtMitIapwsUeberein)
{
    struct Fall {
        Real T, ps;
    };
    for (const Fall f : {Fall{0.01L, 0.006116570000106632L}, Fall{20, 0.023392147667768967L},
                         Fall{50, 0.12351270434023351L}, Fall{90, 0.7018236074477127L},
                         Fall{100, 1.0141797792131013L}, Fall{150, 4.76101381081492L},
                         Fall{300, 85.87708329557279L}, Fall{373.9L, 220.51673313256413L}}) {
        SCOPED_TRACE(static_cast<double>(f.T));
        EXPECT_NEAR(static_cast<double>(Dampfdruck_Wasser(f.T) / f.ps), 1.0, 1e-12);
    }
}

TEST(Dampfdruck, AusserhalbDerSaettigungsliniekeinWert)
{
    EXPECT_EQ(Dampfdruck_Wasser(-5), 0);
    EXPECT_EQ(Dampfdruck_Wasser(374), 0);
}

// The bound lies above every saturation pressure the run can meet (the medium tends towards the
// air), and gives up near the critical point.
TEST(Dampfdruck, SchrankeLiegtUeberJedemErreichbarenSaettigungsdruck)
{
    struct Fall {
        Real T_anfang, T_luft;
    };
    for (const Fall f :
         {Fall{90, -20}, Fall{20, 35}, Fall{-10, -20}, Fall{150, 20}, Fall{340, 20}}) {
        const Real schranke = Dampfdruck_Schranke(f.T_anfang, f.T_luft);
        for (Real T = std::min(f.T_anfang, f.T_luft); T <= std::max(f.T_anfang, f.T_luft) + 5;
             T += 0.5L)
            EXPECT_GT(schranke, Dampfdruck_Wasser(T)) << double(f.T_anfang) << " " << double(T);
    }
    EXPECT_EQ(Dampfdruck_Schranke(355, 20), std::numeric_limits<Real>::infinity());
    EXPECT_EQ(Dampfdruck_Schranke(20, 400), std::numeric_limits<Real>::infinity());
}

TEST(Wassermedium, NurMedienDieMitWasserBeginnen)
{
    EXPECT_TRUE(Ist_Wassermedium(QStringLiteral("Wasser")));
    EXPECT_TRUE(Ist_Wassermedium(QStringLiteral("Wasser-Glykol 30 Vol.-%")));
    EXPECT_FALSE(Ist_Wassermedium(QStringLiteral("Heizöl EL")));
    EXPECT_FALSE(Ist_Wassermedium(QStringLiteral("Keines")));
}

TEST(HinweiseJson, FelderUndNamen)
{
    const std::vector<Hinweis> h{
        {3, Hinweisart::Gas_Druckverlust, Hinweisstufe::Hinweis, Hinweisverfahren::Klassisch, "a",
         12.5},
        {0, Hinweisart::Verfahren, Hinweisstufe::Warnung, Hinweisverfahren::Heute, "b", 7}};
    const QJsonArray a = Hinweise_Json(h);
    ASSERT_EQ(a.size(), 2);
    EXPECT_EQ(a[0].toObject(), (QJsonObject{{"teil", 3},
                                            {"art", "gas_druckverlust"},
                                            {"stufe", "hinweis"},
                                            {"verfahren", "klassisch"},
                                            {"text", "a"},
                                            {"wert", 12.5}}));
    EXPECT_EQ(a[1].toObject()[QStringLiteral("stufe")].toString(), QStringLiteral("warnung"));
    EXPECT_EQ(a[1].toObject()[QStringLiteral("verfahren")].toString(), QStringLiteral("heute"));
}

TEST(HinweiseJson, JedeArtHatIhrenNamen)
{
    QStringList namen;
    for (int a = 0; a <= static_cast<int>(Hinweisart::Verfahren); ++a)
        namen << Hinweisart_Name(static_cast<Hinweisart>(a));
    EXPECT_EQ(namen, (QStringList{"uebergang", "regimegrenze", "gas_druckverlust", "mach",
                                  "geschwindigkeit", "tabelle", "dampfdruck", "konvergenz",
                                  "abzweig", "eingabe", "formel", "verfahren"}));
}

TEST(HinweiseOrdnen, NachTeilDerStrangZuletztDannNachArt)
{
    auto h = [](int teil, Hinweisart art) { return Hinweis{teil, art, {}, {}, {}, 0}; };
    std::vector<Hinweis> v{h(0, Hinweisart::Gas_Druckverlust), h(2, Hinweisart::Mach),
                           h(1, Hinweisart::Tabelle), h(2, Hinweisart::Uebergang)};
    Hinweise_Ordnen(v);
    EXPECT_EQ(v,
              (std::vector<Hinweis>{h(1, Hinweisart::Tabelle), h(2, Hinweisart::Uebergang),
                                    h(2, Hinweisart::Mach), h(0, Hinweisart::Gas_Druckverlust)}));
}

TEST(Hinweistexte, DeutscheZahlen)
{
    const auto gs = deutsch();
    EXPECT_EQ(
        Hinweistext::Mach(0.456L),
        QStringLiteral("Machzahl 0,46 (über 0,3, bezogen auf die isotherme Schallgeschwindigkeit): "
                       "Kompressibilität und Strömungsgeräusche beachten."));
    EXPECT_TRUE(Hinweistext::Mach(0.75L).contains(QStringLiteral("über 0,7")));
    EXPECT_EQ(Hinweistext::Geschwindigkeit(3.456L, 3),
              QStringLiteral(
                  "Strömungsgeschwindigkeit 3,46 m/s über dem üblichen Auslegungswert von 3 m/s."));
    EXPECT_TRUE(Hinweistext::Uebergang(12345.6L).contains(QStringLiteral("Re = 12346,")));
}

// Under another locale every number of a note takes its separator, as the pages do.
TEST(Hinweistexte, ZahlenNachDemGebietsschema)
{
    const auto gs = englisch();
    EXPECT_TRUE(Hinweistext::Mach(0.456L).startsWith(QStringLiteral("Machzahl 0.46 (über 0.3,")))
        << Hinweistext::Mach(0.456L).toStdString();
    EXPECT_TRUE(Hinweistext::Geschwindigkeit(3.456L, 1.5L).contains(QStringLiteral("von 1.5 m/s")));
    EXPECT_TRUE(Hinweistext::Uebergang(12345.6L).contains(QStringLiteral("(Re = 12346, zwischen")));
}

} // namespace
