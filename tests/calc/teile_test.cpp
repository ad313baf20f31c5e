// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "rechenhilfen.h"
#include "teile.h"

namespace {

const QString viel_groesser = QStringLiteral(
    "Der Flusszehrung im gerade berechnetem Teil ist viel grösser als der vorhandene Druck");
const QString groesser = QStringLiteral(
    "Der Flusszehrung im gerade berechnetem Teil ist grösser als der vorhandene Druck");
const QString tabelle_150 =
    QStringLiteral("Für 150 °C liegt kein Dichtewert vor\rBite ergänzen Sie die Mediendatei.");

// Pipe DN 100, L = 100 m, lambda 0.02, 2 m/s, rho 1000, one sub-step:
// dp = 100 * 0.02 / 100 * 2² / 19.62 * 0.102 * 1000.
constexpr Real dp_rohr = 0.415902140672783L;
// Valve zeta 6, 2 m/s, rho 1000, 3 bar absolute, one sub-step:
// X = (8 / 30000) * (1000 / 19.62) * 6 = 0.0815494, dp = (1 - sqrt(1 - X)) * 3 * 1.02.
constexpr Real dp_ventil = 0.127423714594150L;

// A single part in the liquid or the gas run of rechenhilfen.h.
class Teil : public ::testing::Test {
  protected:
    void SetUp() override { P = wasserstrang(); }
    void gas() { P = luftstrang(); }
    StrangRecord& r() { return P->Akt(); }
    void setzen(const TeilRecord& t) { teile_setzen(*P, {t}); }

    bool rohr_rechnen(Real p, Real T) { return Rohr_Berechnen(*P, 1, dp, dT, p, T, zeta); }
    bool element_rechnen(Real p, Real T) { return Zeta_Element_Berechnen(*P, 1, dp, dT, p, T); }

    std::unique_ptr<Projekt> P;
    Real dp = -1, dT = -1, zeta = -1;
};

TEST_F(Teil, FluessigkeitsrohrInEinemSchritt)
{
    setzen(rohr(100));
    const StrangRecord strang_vorher = r();
    const TeilRecord teil_vorher = P->Teil(1);
    Meldungen_Sammeln sammler;
    ASSERT_TRUE(rohr_rechnen(3, 20));
    EXPECT_NEAR(dp, dp_rohr, 1e-12);
    EXPECT_EQ(dT, 0);
    EXPECT_NEAR(zeta, 0.2L, 1e-14); // lambda * 1000 / D in 1/m
    EXPECT_TRUE(sammler.meldungen.empty());
    // The caller stores the results; the routine leaves the run alone and notes only the
    // velocity, Reynolds number and friction factor at the part's inlet.
    EXPECT_EQ(r(), strang_vorher);
    EXPECT_TRUE(P->Teil(1).Einlass.bekannt);
    EXPECT_NEAR(P->Teil(1).Einlass.w, 2, 1e-12);
    EXPECT_NEAR(P->Teil(1).Einlass.La, 0.02L, 1e-12);
    TeilRecord erwartet = teil_vorher;
    erwartet.Einlass = P->Teil(1).Einlass;
    EXPECT_EQ(P->Teil(1), erwartet);
}

TEST_F(Teil, HundertSchritteSummierenDenVerlustUndMittelnZeta)
{
    // Density and viscosity are the same everywhere, so 100 steps of L / 100 add up to the
    // loss of one step, and Zeta stays the mean lambda / d, not the sum.
    setzen(rohr(100));
    P->Anz_Schleifen = 100;
    ASSERT_TRUE(rohr_rechnen(3, 20));
    EXPECT_NEAR(dp, dp_rohr, 1e-12);
    EXPECT_NEAR(zeta, 0.2L, 1e-14);
}

TEST_F(Teil, OhneSchleifenKeinVerlust)
{
    setzen(rohr(100));
    P->Anz_Schleifen = 0;
    ASSERT_TRUE(rohr_rechnen(3, 20));
    EXPECT_EQ(dp, 0);
    EXPECT_EQ(dT, 0);
    EXPECT_EQ(zeta, 0);
}

TEST_F(Teil, GasrohrInEinemSchritt)
{
    // p = 2 bar, 0 °C: rho = 2 * 270 / 273 * 1.293 = 2.5576, w = 89.4019 m/s,
    // X = 0.02 * 10 * (rho / 19.62) * (2 w² / 20000) = 0.0208379,
    // dp = (1 - sqrt(1 - X)) * 10 * 2 * 1.02.
    gas();
    setzen(rohr(10));
    ASSERT_TRUE(rohr_rechnen(2, 0));
    EXPECT_NEAR(dp, 0.213665376430797L, 1e-12);
    EXPECT_NEAR(zeta, 0.2L, 1e-14);
}

TEST_F(Teil, GasrohrFolgtInVielenSchrittenDemFallendenDruck)
{
    // With falling pressure the gas expands and flows faster, so 100 steps lose more than one
    // step with the inlet state; the friction factor stays 0.02 (rho * w is constant).
    gas();
    setzen(rohr(10));
    ASSERT_TRUE(rohr_rechnen(2, 0));
    const Real dp_ein_schritt = dp;
    P->Anz_Schleifen = 100;
    ASSERT_TRUE(rohr_rechnen(2, 0));
    EXPECT_GT(dp, dp_ein_schritt * 1.02L);
    EXPECT_LT(dp, dp_ein_schritt * 1.3L);
    EXPECT_NEAR(zeta, 0.2L, 1e-12);
}

struct Druckfall {
    const char* name;
    bool gas;
    Real p, L;
    QString meldung;
};

class DruckReichtNicht : public Teil, public ::testing::WithParamInterface<Druckfall> {};

TEST_P(DruckReichtNicht, WarntUndGibtNichtsZurueck)
{
    const Druckfall& f = GetParam();
    if (f.gas)
        gas();
    setzen(rohr(f.L));
    Meldungen_Sammeln sammler;
    EXPECT_FALSE(rohr_rechnen(f.p, 0));
    EXPECT_EQ(dp, 0);
    EXPECT_EQ(dT, 0);
    EXPECT_EQ(zeta, 0);
    ASSERT_EQ(sammler.meldungen.size(), 1u);
    EXPECT_EQ(sammler.meldungen[0].text, f.meldung);
    EXPECT_EQ(sammler.meldungen[0].art, Meldungsart::Warnung);
}

INSTANTIATE_TEST_SUITE_P(Tabelle, DruckReichtNicht,
                         ::testing::Values(
                             // X grows with 1 / p²: at 0.2 bar X = 2.08, no outlet pressure exists.
                             Druckfall{"GasViel", true, 0.2L, 1, viel_groesser},
                             // X = 0.0208 is fine, but 1000 m lose 21 bar of 2.
                             Druckfall{"GasLang", true, 2, 1000, groesser},
                             // 1000 m of the liquid pipe lose 4.16 bar of 3.
                             Druckfall{"Fluessigkeit", false, 3, 1000, groesser}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Teil, RohrOhneStueckVerliertNichtsBehaeltAberZeta)
{
    setzen(rohr(0));
    r().Waerme_berechnen = true;
    P->Anz_Schleifen = 100;
    ASSERT_TRUE(rohr_rechnen(3, 80));
    EXPECT_EQ(dp, 0);
    EXPECT_EQ(dT, 0);
    EXPECT_NEAR(zeta, 0.2L, 1e-14);
}

TEST_F(Teil, RohrKuehltNurMitWaermeverlust)
{
    // Bare pipe 108 x 4, outdoors, 80 °C, mass flow 1000 * 18 pi kg/h:
    // q = 796.727 W/m, drop 0.0121053 K/m, over 100 m in one step 1.21053 K.
    setzen(rohr(100));
    ASSERT_TRUE(rohr_rechnen(3, 80));
    EXPECT_EQ(dT, 0);

    r().Waerme_berechnen = true;
    ASSERT_TRUE(rohr_rechnen(3, 80));
    EXPECT_NEAR(dT, 1.21053077742317L, 1e-11);
    EXPECT_NEAR(dp, dp_rohr, 1e-12);
}

TEST_F(Teil, RohrKuehltSchrittweise)
{
    // The drop is proportional to the excess over the air (c = 1.21053e-4 per K and metre),
    // so 100 steps of 1 m leave 100 * (1 - c)^100 K of the 100 K excess.
    setzen(rohr(100));
    r().Waerme_berechnen = true;
    P->Anz_Schleifen = 100;
    ASSERT_TRUE(rohr_rechnen(3, 80));
    EXPECT_NEAR(dT, 1.20330572269426L, 1e-11);
}

TEST_F(Teil, RohrOhneReibungszahlScheitertStill)
{
    // Roughness 0: no friction factor at the inlet. The pipe fails without a message of its
    // own; the run calculation reports the part.
    setzen(rohr(100));
    r().k = 0;
    Meldungen_Sammeln sammler;
    EXPECT_FALSE(rohr_rechnen(3, 20));
    EXPECT_TRUE(sammler.meldungen.empty());
}

TEST_F(Teil, RohrMitTemperaturAusserhalbDerTabelle)
{
    setzen(rohr(100));
    Meldungen_Sammeln sammler;
    EXPECT_FALSE(rohr_rechnen(3, 150));
    ASSERT_EQ(sammler.meldungen.size(), 1u);
    EXPECT_EQ(sammler.meldungen[0].text, tabelle_150);
    EXPECT_EQ(sammler.meldungen[0].art, Meldungsart::Information);
}

TEST_F(Teil, Ventil)
{
    setzen(element(6));
    const StrangRecord strang_vorher = r();
    const TeilRecord teil_vorher = P->Teil(1);
    r().Waerme_berechnen = true; // elements lose no heat anyway
    ASSERT_TRUE(element_rechnen(3, 80));
    EXPECT_NEAR(dp, dp_ventil, 1e-12);
    EXPECT_EQ(dT, 0);
    r().Waerme_berechnen = false;
    EXPECT_EQ(r(), strang_vorher);
    TeilRecord erwartet = teil_vorher;
    erwartet.Einlass = P->Teil(1).Einlass;
    EXPECT_TRUE(erwartet.Einlass.bekannt);
    EXPECT_EQ(P->Teil(1), erwartet);
}

TEST_F(Teil, ZweiVentileVerlierenDasDoppelte)
{
    setzen(element(6, 2));
    ASSERT_TRUE(element_rechnen(3, 20));
    EXPECT_NEAR(dp, 2 * dp_ventil, 1e-12);
}

TEST_F(Teil, VentilBrauchtKeineReibungszahl)
{
    setzen(element(6));
    r().k = 0;
    Meldungen_Sammeln sammler;
    ASSERT_TRUE(element_rechnen(3, 20));
    EXPECT_NEAR(dp, dp_ventil, 1e-12);
    EXPECT_TRUE(sammler.meldungen.empty());
}

TEST_F(Teil, VentilImGas)
{
    // Same formula as for liquids: X = 2 w² / (2 * 10000) * (2.5576 / 19.62) * 6 = 0.625137,
    // dp = (1 - sqrt(1 - X)) * 2 * 1.02.
    gas();
    setzen(element(6));
    ASSERT_TRUE(element_rechnen(2, 0));
    EXPECT_NEAR(dp, 0.790987726076066L, 1e-12);
}

TEST_F(Teil, VentilVerbrauchtDenDruck)
{
    // zeta 66.2175 gives X = 0.9; two of them would take 2 * 0.684 * 3 * 1.02 = 4.19 bar of 3.
    setzen(element(66.2175L, 2));
    Meldungen_Sammeln sammler;
    EXPECT_FALSE(element_rechnen(3, 20));
    EXPECT_EQ(dp, 0);
    EXPECT_EQ(dT, 0);
    ASSERT_EQ(sammler.meldungen.size(), 1u);
    EXPECT_EQ(sammler.meldungen[0].text, groesser);
    EXPECT_EQ(sammler.meldungen[0].art, Meldungsart::Warnung);
}

TEST_F(Teil, VentilMitNegativerWurzelIstEinRechenfehler)
{
    // zeta 80.9325 gives X = 1.1: the square root of 1 - X fails, without a message.
    setzen(element(80.9325L));
    Meldungen_Sammeln sammler;
    EXPECT_FALSE(element_rechnen(3, 20));
    EXPECT_EQ(dp, 0);
    EXPECT_EQ(dT, 0);
    EXPECT_TRUE(sammler.meldungen.empty());
}

TEST_F(Teil, VentilMitTemperaturAusserhalbDerTabelle)
{
    setzen(element(6));
    Meldungen_Sammeln sammler;
    EXPECT_FALSE(element_rechnen(3, 150));
    ASSERT_EQ(sammler.meldungen.size(), 1u);
    EXPECT_EQ(sammler.meldungen[0].text, tabelle_150);
    EXPECT_EQ(sammler.meldungen[0].art, Meldungsart::Information);
}

struct Eingangsfall {
    const char* name;
    Real p, T, D;
};

class UngueltigerEingang : public Teil, public ::testing::WithParamInterface<Eingangsfall> {};

TEST_P(UngueltigerEingang, RohrUndElementScheiternOhneMeldung)
{
    const Eingangsfall& f = GetParam();
    r().D = f.D;
    Meldungen_Sammeln sammler;
    setzen(rohr(100));
    EXPECT_FALSE(rohr_rechnen(f.p, f.T));
    EXPECT_EQ(dp, 0);
    EXPECT_EQ(zeta, 0);
    setzen(element(6));
    EXPECT_FALSE(element_rechnen(f.p, f.T));
    EXPECT_EQ(dp, 0);
    EXPECT_TRUE(sammler.meldungen.empty());
}

INSTANTIATE_TEST_SUITE_P(Tabelle, UngueltigerEingang,
                         ::testing::Values(Eingangsfall{"OhneDruck", 0, 20, 100},
                                           Eingangsfall{"NegativerDruck", -0.5L, 20, 100},
                                           Eingangsfall{"AbsoluterNullpunkt", 3, -273, 100},
                                           Eingangsfall{"OhneDurchmesser", 3, 20, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// T-pieces in a liquid run: rho 800 in the table but 1000 at the norm state, so the operating
// flow is Q = 1000 / 800 * 100 = 125 m³/h, and the three units of the branch flow differ.
class TStueck : public ::testing::Test {
  protected:
    void SetUp() override
    {
        P = wasserstrang();
        fluessigkeit_setzen(*P, {{0, 0.1L, 800}, {100, 0.1L, 800}});
        r().QNorm = 100;
    }
    StrangRecord& r() { return P->Akt(); }
    bool rechnen(const TeilRecord& t)
    {
        TeilRecord mit_eingang = t;
        mit_eingang.T_Anfang = 20;
        mit_eingang.P_Anfang = 2;
        teile_setzen(*P, {mit_eingang});
        return T_Stueck_Zeta(*P, 1, zeta);
    }
    std::unique_ptr<Projekt> P;
    Real zeta = -1;
};

struct TStueckfall {
    const char* name;
    int typ, winkel;
    Real d2, Q2_Bm3, zeta;
};

class TStueckZeta : public TStueck, public ::testing::WithParamInterface<TStueckfall> {};

TEST_P(TStueckZeta, NachTypWinkelUndAbzweig)
{
    const TStueckfall& f = GetParam();
    Meldungen_Sammeln sammler;
    ASSERT_TRUE(rechnen(tstueck(f.typ, f.winkel, f.d2, f.Q2_Bm3, Einheit_Bm3)));
    EXPECT_NEAR(zeta, f.zeta, 1e-12);
    EXPECT_TRUE(sammler.meldungen.empty());
}

// cos of the branch angle with 3.14 for pi: 90° -> 0.000796327, 45° -> 0.707388,
// 60° -> 0.500460. "Ganz" sends the whole flow Q = 125 into the branch, "halb" half of it.
// Type 3: K * ((w2/w)² + 1 - 2 (w3/w)² - 2 r cos d (w2/w)²) with w2/w = 0.5 / r, w3/w = 0.5.
INSTANTIATE_TEST_SUITE_P(Tabelle, TStueckZeta,
                         ::testing::Values(
                             // 0.9 * (2 - 2 cos 90°): slightly less than 1.8
                             TStueckfall{"Typ1Ganz", 1, 90, 100, 125, 1.79856661192068L},
                             // w2 / w = 0.5 is not above 0.8, so K = 1: 1.25 - cos 90°
                             TStueckfall{"Typ1Halb", 1, 90, 100, 62.5L, 1.24920367328927L},
                             TStueckfall{"Typ2Ganz", 2, 90, 100, 125, 0},
                             // 0.35 * (2 - 1)² * 0.5²
                             TStueckfall{"Typ2Halb", 2, 90, 100, 62.5L, 0.0875L},
                             // r = 1 takes the first row, K = 0.6: 0.6 * (0.75 - 0.5 cos 90°)
                             TStueckfall{"Typ3R1Bei90", 3, 90, 100, 62.5L, 0.449761101986780L},
                             // below 90° K = 1 whatever r is
                             TStueckfall{"Typ3R1Bei45", 3, 45, 100, 62.5L, 0.396305865416400L},
                             TStueckfall{"Typ3R1Bei60", 3, 60, 100, 62.5L, 0.499770155495897L},
                             // r = 2.25, wider than the run: K = 0.6 as for the first row
                             TStueckfall{"Typ3BreiterAbzweig", 3, 90, 150, 62.5L,
                                         0.329523452734865L},
                             // r = 0.25 lies up to 0.3: K = 0.87 * (4.5 - 2 cos 90°)
                             TStueckfall{"Typ3R025", 3, 90, 50, 62.5L, 3.91361439152332L},
                             TStueckfall{"Typ3R025Bei60", 3, 60, 50, 62.5L, 3.49908062198359L},
                             // r = 0.04 lies up to 0.05: K = 1.2
                             TStueckfall{"Typ3R004", 3, 90, 20, 62.5L, 188.088055099339L},
                             // (4 - (1 + 2 cos 90°)) * 0.25
                             TStueckfall{"Typ4Halb", 4, 90, 100, 62.5L, 0.749601836644633L},
                             // (1 + 0.3) * 1
                             TStueckfall{"Typ5Ganz", 5, 90, 100, 125, 1.3L},
                             // (2 * 2² + 3 * (1 - 2)) * 0.5²
                             TStueckfall{"Typ6Halb", 6, 90, 100, 62.5L, 1.25L},
                             TStueckfall{"Typ6Ganz", 6, 90, 100, 125, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TStueck, AbzweigmengeInJederEinheit)
{
    // The whole flow in each unit: 125 Bm³/h, 100 Nm³/h (1000 / 800 * 100), 100 000 kg/h
    // (/ 800). Type 5 gives 1.3 only when the branch carries exactly the whole flow.
    struct Fall {
        std::uint8_t einheit;
        Real Q2;
    };
    for (const Fall& f :
         {Fall{Einheit_Bm3, 125}, Fall{Einheit_Nm3, 100}, Fall{Einheit_Kg, 100000}}) {
        ASSERT_TRUE(rechnen(tstueck(5, 90, 100, f.Q2, f.einheit))) << int(f.einheit);
        EXPECT_NEAR(zeta, 1.3L, 1e-12) << "Einheit " << int(f.einheit);
    }
}

TEST_F(TStueck, GasMitDemEingangsdruckDesTeils)
{
    // 0 bar gauge at the part, 0 °C: rho = 1 * 270 / 273 * 1.293, so Q = 100 * 273 / 270.
    P = luftstrang();
    r().QNorm = 100;
    TeilRecord t = tstueck(5, 90, 100, 100 * 273.0L / 270, Einheit_Bm3);
    t.P_Anfang = 0;
    t.T_Anfang = 0;
    teile_setzen(*P, {t});
    ASSERT_TRUE(T_Stueck_Zeta(*P, 1, zeta));
    EXPECT_NEAR(zeta, 1.3L, 1e-12);
}

TEST_F(TStueck, FehlendeAbzweigdatenZuerst)
{
    const QString text = QStringLiteral(
        "Das gerade berechnete T-Stück kann nicht berechnet werden da die Eingabedaten fehlerhaft "
        "sind");
    struct Fall {
        Real d2, Q2;
    };
    for (const Fall& f : {Fall{100, 0}, Fall{0, 62.5L}, Fall{100, -1}}) {
        TeilRecord t = tstueck(3, 90, f.d2, f.Q2, Einheit_Bm3);
        t.Zeta = 5;
        t.T_Anfang = 150; // outside the table: the input check comes first
        teile_setzen(*P, {t});
        Meldungen_Sammeln sammler;
        zeta = -1;
        EXPECT_FALSE(T_Stueck_Zeta(*P, 1, zeta));
        EXPECT_EQ(P->Teil(1).Zeta, 0);
        ASSERT_EQ(sammler.meldungen.size(), 1u);
        EXPECT_EQ(sammler.meldungen[0].text, text);
        EXPECT_EQ(sammler.meldungen[0].art, Meldungsart::Warnung);
    }
}

TEST_F(TStueck, LaufzeitfehlerOhneDurchfluss)
{
    // No flow in the run: every zeta formula divides by w.
    r().QNorm = 0;
    for (int typ = 1; typ <= 6; ++typ) {
        TeilRecord t = tstueck(typ, 90, 100, 62.5L, Einheit_Bm3);
        t.Zeta = 5;
        t.T_Anfang = 20;
        t.P_Anfang = 2;
        teile_setzen(*P, {t});
        Meldungen_Sammeln sammler;
        EXPECT_FALSE(T_Stueck_Zeta(*P, 1, zeta)) << "Typ " << typ;
        EXPECT_EQ(P->Teil(1).Zeta, 0) << "Typ " << typ;
        ASSERT_EQ(sammler.meldungen.size(), 1u) << "Typ " << typ;
        EXPECT_EQ(sammler.meldungen[0].text,
                  QStringLiteral("Das gerade berechnete T-Stück kann nicht berechnet werden da ein "
                                 "Laufzeitfehler aufgetreten ist"));
        EXPECT_EQ(sammler.meldungen[0].art, Meldungsart::Warnung);
    }
}

TEST_F(TStueck, TemperaturAusserhalbDerTabelle)
{
    TeilRecord t = tstueck(5, 90, 100, 125, Einheit_Bm3);
    t.T_Anfang = 150;
    teile_setzen(*P, {t});
    Meldungen_Sammeln sammler;
    EXPECT_FALSE(T_Stueck_Zeta(*P, 1, zeta));
    ASSERT_EQ(sammler.meldungen.size(), 1u);
    EXPECT_EQ(sammler.meldungen[0].text, tabelle_150);
    EXPECT_EQ(sammler.meldungen[0].art, Meldungsart::Information);
}

// Branch-flow conversions with the run's start state.
struct Q2fall {
    const char* name;
    bool gas;
    bool (*routine)(Projekt&, int, int);
    Real Q2, Q2_Norm, Q2_Betr, Q2_Kg;
};

class Abzweigmenge : public ::testing::TestWithParam<Q2fall> {};

TEST_P(Abzweigmenge, RechnetDieAnderenEinheiten)
{
    const Q2fall& f = GetParam();
    auto P = neues_projekt();
    StrangRecord& r = P->Akt();
    r.Aggregatzustand = f.gas ? Gasfoermig : Fluessig;
    r.Tabs = 273;
    r.Pabs = 2;
    r.DichteNorm = f.gas ? 1.293L : 1000;
    r.DichteBetr = f.gas ? 2.5576L : 990;
    TeilRecord& t = P->Teil(1);
    t.Q2 = f.Q2;
    ASSERT_TRUE(f.routine(*P, 1, 1));
    EXPECT_NEAR(t.Q2_Norm, f.Q2_Norm, 1e-12);
    EXPECT_NEAR(t.Q2_Betr, f.Q2_Betr, 1e-12);
    EXPECT_NEAR(t.Q2_Kg, f.Q2_Kg, 1e-10);
}

// Liquid: rho_N 1000, rho 990. Gas: 2 bar absolute, 273 K, rho_N 1.293.
INSTANTIATE_TEST_SUITE_P(
    Tabelle, Abzweigmenge,
    ::testing::Values(Q2fall{"FluessigAusNm3", false, Q2_aus_Nm3, 10, 10, 10.1010101010101L, 10000},
                      Q2fall{"FluessigAusBm3", false, Q2_aus_Bm3, 10, 9.9L, 10, 9900},
                      Q2fall{"FluessigAusKg", false, Q2_aus_Kg, 10000, 10, 10.1010101010101L,
                             10000},
                      Q2fall{"GasAusNm3", true, Q2_aus_Nm3, 10, 10, 5, 12.93L},
                      Q2fall{"GasAusBm3", true, Q2_aus_Bm3, 5, 10, 5, 12.93L},
                      Q2fall{"GasAusKg", true, Q2_aus_Kg, 12.93L, 10, 5, 12.93L}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Abzweigmenge, OhneStartzustandNurDieEigeneEinheit)
{
    auto P = neues_projekt();
    StrangRecord& r = P->Akt();
    r.Tabs = 0; // missing
    r.Pabs = 2;
    r.DichteNorm = 1000;
    r.DichteBetr = 990;
    TeilRecord& t = P->Teil(1);
    t.Q2 = 10;
    t.Q2_Norm = 1;
    t.Q2_Betr = 2;
    t.Q2_Kg = 3;
    EXPECT_FALSE(Q2_aus_Nm3(*P, 1, 1));
    EXPECT_EQ(t.Q2_Norm, 10);
    EXPECT_EQ(t.Q2_Betr, 2);
    EXPECT_EQ(t.Q2_Kg, 3);
}

TEST(Abzweigmenge, RechenfehlerSetztDieBerechnetenAufNull)
{
    // The liquid conversion from Bm³/h needs no norm density as input, but divides by it.
    auto P = neues_projekt();
    StrangRecord& r = P->Akt();
    r.Tabs = 293;
    r.Pabs = 2;
    r.DichteNorm = 0;
    r.DichteBetr = 990;
    TeilRecord& t = P->Teil(1);
    t.Q2 = 10;
    t.Q2_Norm = 1;
    t.Q2_Kg = 3;
    EXPECT_FALSE(Q2_aus_Bm3(*P, 1, 1));
    EXPECT_EQ(t.Q2_Betr, 10);
    EXPECT_EQ(t.Q2_Norm, 0);
    EXPECT_EQ(t.Q2_Kg, 0);
}

} // namespace
