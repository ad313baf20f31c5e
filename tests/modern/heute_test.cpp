// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "heute.h"
#include "projekt.h"
#include "referenzwerte.h"

#include <cmath>
#include <numbers>

using namespace heute;

namespace {

constexpr double Pi = std::numbers::pi;

// A liquid whose table has exactly rho and nu at T (and neighbours 10 K either side).
Medium fluessigkeit(double T, double rho, double nu)
{
    Medium m;
    m.rho_N = rho;
    m.T = {T - 10, T, T + 10};
    m.rho = {rho, rho, rho};
    m.nu = {nu, nu, nu};
    return m;
}

Medium luft()
{
    Medium m;
    m.gas = true;
    m.rho_N = 1.293;
    m.eta_N = 1.716e-5;
    m.C = 111;
    return m;
}

Teil rohr(double L)
{
    Teil t;
    t.art = Art::Rohr;
    t.L = L;
    return t;
}

Teil element(double zeta, double n = 1)
{
    Teil t;
    t.art = Art::Element;
    t.zeta = zeta;
    t.n = n;
    return t;
}

Teil tstueck(int typ, double d2, double Q2_kg_h)
{
    Teil t;
    t.art = Art::TStueck;
    t.Typ = typ;
    t.Winkel = 90;
    t.d2 = d2;
    t.Q2 = Q2_kg_h;
    t.Q2_Einheit = 2;
    return t;
}

// Water at 20 °C in DN 50, 2 bar gauge, 2 kg/s.
Strang wasserstrang(std::vector<Teil> teile)
{
    Strang s;
    s.medium = fluessigkeit(293.15, 998.2, 1.004e-6);
    s.rohr = {0.0545, 0.05e-3};
    s.anfang = {3e5 + p_Norm, 293.15};
    s.m = 2;
    s.teile = std::move(teile);
    return s;
}

TEST(Reibungszahl, StimmtMitColebrookDerReferenzUeberein)
{
    for (const auto& z : zeilen(QStringLiteral("lambda"))) {
        const double Re = z[0], eD = z[1], soll = z[2];
        EXPECT_LT(relativ(Reibungszahl(Re, eD), soll), 1e-3) << "Re " << Re << " k/D " << eD;
    }
}

TEST(Reibungszahl, HatKeinenSprungAnDenBereichsgrenzen)
{
    for (double eD : {0.0, 1e-4, 1e-2}) {
        for (double grenze : {2320.0, 4000.0}) {
            const double links = Reibungszahl(grenze * (1 - 1e-9), eD);
            const double rechts = Reibungszahl(grenze * (1 + 1e-9), eD);
            EXPECT_LT(relativ(links, rechts), 1e-6) << grenze << " " << eD;
        }
        // The transition band is flagged; the laminar and turbulent ranges are not.
        EXPECT_FALSE(Im_Uebergang(2319.9));
        EXPECT_TRUE(Im_Uebergang(2320));
        EXPECT_TRUE(Im_Uebergang(3999));
        EXPECT_FALSE(Im_Uebergang(4000));
    }
    // Continuous in the roughness too: a tiny roughness is almost the smooth pipe.
    EXPECT_LT(relativ(Reibungszahl(1e5, 1e-12), Reibungszahl(1e5, 0)), 1e-9);
}

TEST(Fluessigkeit, RohreStimmenMitDarcyWeisbachUeberein)
{
    for (const auto& z : zeilen(QStringLiteral("rohr"))) {
        const double D = z[0], k = z[1], L = z[2], rho = z[3], nu = z[4], w = z[5], soll = z[6];
        Strang s = wasserstrang({rohr(L)});
        s.medium = fluessigkeit(293.15, rho, nu);
        s.rohr = {D, k};
        s.m = rho * w * Pi / 4 * D * D;
        const Strangergebnis e = Strang_Berechnen(s);
        ASSERT_TRUE(e.berechnet) << e.meldung.toStdString();
        EXPECT_LT(relativ(e.dp, soll), 1e-3) << "D " << D << " L " << L;
        EXPECT_NEAR(e.teile[0].w, w, 1e-12 * w);
        EXPECT_DOUBLE_EQ(e.teile[0].zeta, e.teile[0].lambda / D);
    }
}

// In the transition band the pipe also gives its loss with Colebrook-White at the same Re;
// elsewhere that stays 0.
TEST(Fluessigkeit, ImUmschlagbereichAuchDerTurbulenteDruckverlust)
{
    const double w = 2 / 998.2 / (Pi / 4 * 0.0545 * 0.0545);
    for (const double Re : {1500.0, 3000.0, 3900.0, 10000.0}) {
        Strang s = wasserstrang({rohr(20)});
        const double nu = w * 0.0545 / Re;
        s.medium = fluessigkeit(293.15, 998.2, nu);
        const Strangergebnis e = Strang_Berechnen(s);
        ASSERT_TRUE(e.berechnet);
        const Teilergebnis& t = e.teile[0];
        if (!Im_Uebergang(Re)) {
            EXPECT_EQ(t.dp_turbulent, 0) << Re;
            continue;
        }
        const double soll = Colebrook(Re, 0.05e-3 / 0.0545) * 20 / 0.0545 * 998.2 * w * w / 2;
        EXPECT_LT(relativ(t.dp_turbulent, soll), 1e-9) << Re;
        EXPECT_GT(t.dp_turbulent, t.dp) << Re;
    }
}

TEST(Fluessigkeit, ElementeStimmenMitZetaMalStaudruckUeberein)
{
    for (const auto& z : zeilen(QStringLiteral("element"))) {
        const double zeta = z[0], rho = z[1], w = z[2], soll = z[3];
        Strang s = wasserstrang({element(zeta, 2)});
        s.medium = fluessigkeit(293.15, rho, 1e-6);
        s.m = rho * w * Pi / 4 * s.rohr.D * s.rohr.D;
        const Strangergebnis e = Strang_Berechnen(s);
        ASSERT_TRUE(e.berechnet);
        EXPECT_LT(relativ(e.dp, 2 * soll), 1e-3) << zeta;
    }
}

TEST(Fluessigkeit, DerDruckverlustHaengtNichtVomAbsolutdruckAb)
{
    Strang s = wasserstrang({rohr(100), element(6)});
    const double dp = Strang_Berechnen(s).dp;
    s.anfang.p = 0.2e5 + p_Norm;
    EXPECT_DOUBLE_EQ(Strang_Berechnen(s).dp, dp);
}

Strang gasstrang(const std::vector<double>& z)
{
    // gas D k L T rhoN etaN C P1 m P2
    Strang s;
    s.medium.gas = true;
    s.medium.rho_N = z[4];
    s.medium.eta_N = z[5];
    s.medium.C = z[6];
    s.rohr = {z[0], z[1]};
    s.anfang = {z[7], z[3]};
    s.m = z[8];
    s.teile = {rohr(z[2])};
    return s;
}

TEST(Gas, RohreStimmenMitDerIsothermenFormelUeberein)
{
    for (const auto& z : zeilen(QStringLiteral("gas"))) {
        const double P1 = z[7], P2 = z[9];
        const Strangergebnis e = Strang_Berechnen(gasstrang(z));
        ASSERT_TRUE(e.berechnet) << e.meldung.toStdString();
        EXPECT_LT(relativ(e.dp, P1 - P2), 5e-3) << "L " << z[2] << " p2/p1 " << P2 / P1;
    }
}

TEST(Gas, ElementeRechnenIsothermMitZetaStattLambdaLDurchD)
{
    for (const auto& z : zeilen(QStringLiteral("gaselement"))) {
        // gaselement zeta D T rhoN P1 m P2
        Strang s;
        s.medium = luft();
        s.medium.rho_N = z[3];
        s.rohr = {z[1], 0.05e-3};
        s.anfang = {z[4], z[2]};
        s.m = z[5];
        s.teile = {element(z[0])};
        const Strangergebnis e = Strang_Berechnen(s);
        ASSERT_TRUE(e.berechnet);
        EXPECT_LT(relativ(e.dp, z[4] - z[6]), 1e-3) << z[0];
    }
}

TEST(Gas, SchallgeschwindigkeitBeendetDieRechnungMitDemTeil)
{
    Strang s = gasstrang(zeilen(QStringLiteral("gas"))[0]);
    s.teile = {element(0.5), rohr(100), rohr(20000)};
    const Strangergebnis e = Strang_Berechnen(s);
    EXPECT_FALSE(e.berechnet);
    EXPECT_EQ(e.fehlerteil, 3);
    EXPECT_TRUE(e.meldung.startsWith(QStringLiteral("Teil Nr. 3: Die Strömung erreicht die "
                                                    "Schallgeschwindigkeit")))
        << e.meldung.toStdString();
}

TEST(Gas, DichteNachDemIdealenGasgesetz)
{
    Stoffwerte st;
    ASSERT_TRUE(Stoffwerte_Bei(luft(), {2 * p_Norm, 2 * T_Norm}, st, nullptr));
    EXPECT_DOUBLE_EQ(st.rho, 1.293);
    ASSERT_TRUE(Stoffwerte_Bei(luft(), {p_Norm, T_Norm}, st, nullptr));
    EXPECT_DOUBLE_EQ(st.eta, 1.716e-5);
}

// Outer film of a horizontal cylinder, worked by hand with the air table of Incropera et al.,
// Fundamentals of Heat and Mass Transfer, Table A.4 (nu, k, Pr, a at the film temperature):
//  A: Da 60.3 mm, air 290 K, surface 310 K, 0.1 m/s, eps 0.9; film 300 K: nu 15.89e-6,
//     k 0.0263, Pr 0.707, a 22.5e-6. Re = 379.5; Churchill-Bernstein Nu_F = 9.866;
//     Ra = 9.80665/300 * 20 * 0.0603³ / (nu a) = 4.009e5; Churchill-Chu Nu_N = 11.276;
//     Nu = (9.866³ + 11.276³)^(1/3) = 13.377; alpha_k = 13.377 * 0.0263 / 0.0603 = 5.835;
//     alpha_s = 0.9 sigma (310² + 290²)(310 + 290) = 5.518; alpha = 11.352 W/(m² K).
//  B: Da 160.3 mm, air 245 K, surface 255 K, 5 m/s; film 250 K: nu 11.44e-6, k 0.0223,
//     Pr 0.720, a 15.9e-6. Re = 70061; Nu_F = 171.325; Ra = 8.883e6, Nu_N = 27.338;
//     Nu = 171.556; alpha_k = 23.866; alpha_s = 3.191; alpha = 27.057.
//  C: Da 114.3 mm, air 300 K, surface 400 K, 0.1 m/s; film 350 K: nu 20.92e-6, k 0.0300,
//     Pr 0.700, a 29.9e-6. Re = 546.4; Nu_F = 11.770; Ra = 6.689e6, Nu_N = 25.051;
//     Nu = 25.889; alpha_k = 6.795; alpha_s = 8.931; alpha = 15.726.
TEST(Waerme, AussenfilmStimmtMitHandrechnungUeberein)
{
    struct Fall {
        double Da, Ta, Ts, w, alpha;
    };
    for (const Fall& f : {Fall{0.0603, 290, 310, 0.1, 11.352}, Fall{0.1603, 245, 255, 5.0, 27.057},
                          Fall{0.1143, 300, 400, 0.1, 15.726}})
        EXPECT_LT(relativ(Alpha_Aussen(f.Da, f.Ts, f.Ta, f.w, 0.9), f.alpha), 0.02) << f.Da;
}

// DN 50 (60.3 x 2.9, steel 50 W/(m K)) with 40 mm insulation of 0.04 W/(m K), water at 80 °C,
// air 10 °C at 0.1 m/s, eps 0.9. By hand: R_wall = ln(60.3/54.5)/(2 pi 50) = 3.219e-4,
// R_ins = ln(140.3/60.3)/(2 pi 0.04) = 3.3600 K m/W; iterating the surface temperature with the
// table of Incropera (interpolated at the film temperature 285.7 K): alpha = 8.426 W/(m² K),
// surface 288.34 K, q = 19.286 W/m.
TEST(Waerme, DaemmungUndRohrwandLiegenInReihe)
{
    Waerme w;
    w.berechnen = true;
    w.Ad = 0.0603;
    w.s_iso = 0.040;
    w.lambda_rohr = 50;
    w.lambda_iso = 0.04;
    w.w_luft = 0.1;
    w.T_luft = 283.15;
    w.eps = 0.9;
    EXPECT_LT(relativ(Waermestrom(w, 0.0545, 353.15), 19.286), 0.02);
    // A medium colder than the air gains heat: the flow is negative.
    EXPECT_LT(Waermestrom(w, 0.0545, 273.15), 0);
    EXPECT_EQ(Waermestrom(w, 0.0545, 283.15), 0);
}

Strang warmwasser(std::vector<Teil> teile)
{
    Strang s = wasserstrang(std::move(teile));
    s.medium.T = {273.15, 373.15};
    s.medium.rho = {999.8, 958.4};
    s.medium.nu = {1.792e-6, 0.295e-6};
    s.anfang.T = 363.15;
    s.m = 3;
    s.waerme = {true, 0.0603, 0, 50, 0, 5, 253.15, 0.9, 4190};
    return s;
}

// Water has its inner film by IAPWS and Gnielinski; it takes a few per cent off a bare pipe's
// loss, and the result still does not depend on how the pipe is divided.
TEST(Waerme, InnenfilmDesWassers)
{
    Strang ohne = warmwasser({rohr(500)});
    Strang mit = ohne;
    mit.medium.wasser = true;
    const Strangergebnis a = Strang_Berechnen(ohne), b = Strang_Berechnen(mit);
    ASSERT_TRUE(a.berechnet && b.berechnet);
    EXPECT_LT(b.dT, a.dT);
    EXPECT_GT(b.dT, 0.9 * a.dT);
    mit.teile = {rohr(100), rohr(400)};
    EXPECT_LT(relativ(Strang_Berechnen(mit).dT, b.dT), 1e-6);
}

TEST(Waerme, DasErgebnisHaengtNichtVonDerTeilungDesRohresAb)
{
    const Strangergebnis ganz = Strang_Berechnen(warmwasser({rohr(500)}));
    const Strangergebnis geteilt = Strang_Berechnen(warmwasser({rohr(100), rohr(150), rohr(250)}));
    ASSERT_TRUE(ganz.berechnet) << ganz.meldung.toStdString();
    ASSERT_TRUE(geteilt.berechnet);
    EXPECT_GT(ganz.dT, 5); // a bare pipe outdoors: several kelvin on 500 m
    EXPECT_LT(relativ(geteilt.dT, ganz.dT), 1e-6);
    EXPECT_LT(relativ(geteilt.dp, ganz.dp), 1e-6);
}

TEST(Waerme, KaltesMediumErwaermtSich)
{
    Strang s = warmwasser({rohr(200)});
    s.anfang.T = 278.15;
    s.waerme.T_luft = 303.15;
    const Strangergebnis e = Strang_Berechnen(s);
    ASSERT_TRUE(e.berechnet);
    EXPECT_LT(e.dT, 0);
    EXPECT_LT(e.ende.T, 303.15);
}

TEST(Waerme, GasKuehltAbUndBleibtUnabhaengigVonDerSchrittzahl)
{
    Strang s = gasstrang(zeilen(QStringLiteral("gas"))[1]);
    s.anfang.T = 393.15;
    s.waerme = {true, 0.0603, 0, 50, 0, 5, 253.15, 0.9, 1005};
    const Strangergebnis ganz = Strang_Berechnen(s);
    s.teile = {rohr(300), rohr(700)};
    const Strangergebnis geteilt = Strang_Berechnen(s);
    ASSERT_TRUE(ganz.berechnet) << ganz.meldung.toStdString();
    EXPECT_GT(ganz.dT, 10);
    EXPECT_LT(relativ(geteilt.dp, ganz.dp), 1e-5);
    EXPECT_LT(relativ(geteilt.dT, ganz.dT), 1e-5);
}

class Mitschrift : public Beobachter {
  public:
    void schritt(const Schritt& s) override { schritte.push_back(s); }
    std::vector<Schritt> schritte;
};

TEST(Beobachter, SiehtJedenSchrittUndAendertNichts)
{
    Strang s = gasstrang(zeilen(QStringLiteral("gas"))[2]);
    s.teile.push_back(element(2));
    Mitschrift m;
    const Strangergebnis mit = Strang_Berechnen(s, &m);
    const Strangergebnis ohne = Strang_Berechnen(s);
    EXPECT_EQ(mit.dp, ohne.dp);
    ASSERT_EQ(m.schritte.size(), 2u); // one isothermal step for the pipe, one for the element
    EXPECT_EQ(m.schritte[0].teil, 1);
    EXPECT_DOUBLE_EQ(m.schritte[0].x, s.teile[0].L);
    EXPECT_DOUBLE_EQ(m.schritte[1].z.p, mit.ende.p);
    const Teilergebnis& t = mit.teile[0];
    EXPECT_GT(m.schritte[0].Mach, t.w / std::sqrt(t.ein.p / t.rho)); // the gas speeds up
}

TEST(TStueck, DieMengeHinterDemStueckFolgtSeinemBild)
{
    // 2 kg/s arrive; the branch is entered as 1800 kg/h = 0.5 kg/s.
    struct Fall {
        int Typ;
        double m_hinter;
    };
    for (const Fall& f :
         {Fall{1, 1.5}, Fall{2, 0.5}, Fall{3, 2.5}, Fall{4, 2.0}, Fall{5, 1.5}, Fall{6, 2.5}}) {
        const Strangergebnis e =
            Strang_Berechnen(wasserstrang({tstueck(f.Typ, 0.0285, 1800), rohr(10)}));
        ASSERT_TRUE(e.berechnet) << f.Typ << e.meldung.toStdString();
        EXPECT_DOUBLE_EQ(e.teile[0].m_hinter, f.m_hinter) << f.Typ;
        EXPECT_DOUBLE_EQ(e.teile[1].m, f.m_hinter) << f.Typ;
        EXPECT_DOUBLE_EQ(e.teile[0].m2, 0.5);
    }
}

TEST(TStueck, DruckverlustMitDemZetawertDerGemeinsamenFormel)
{
    // Type 5 with the branch as wide as the run and Q2 = Qges: w2 = w, zeta = 1 + 0.3.
    const Strangergebnis e = Strang_Berechnen(wasserstrang({tstueck(5, 0.0545, 7200)}));
    ASSERT_TRUE(e.berechnet);
    EXPECT_NEAR(e.teile[0].zeta, 1.3, 1e-12);
    const double w = 2 / 998.2 / (Pi / 4 * 0.0545 * 0.0545);
    EXPECT_NEAR(e.dp, 1.3 * 998.2 * w * w / 2, 1e-9 * e.dp);
}

// T1-T4 take the handbook's K for their legs; a dividing straight leg of the run's width that
// carries most of the flow on recovers pressure.
TEST(TStueck, TypenEinsBisVierNachDemHandbuch)
{
    struct Fall {
        int Typ;
        double m_gerade, m_abzweig; // kg/s through the legs for Q2 = 0.5 kg/s arriving with 2
    };
    for (const Fall& f :
         {Fall{1, 1.5, 0.5}, Fall{2, 0.5, 1.5}, Fall{3, 2.0, 0.5}, Fall{4, 0.5, 1.5}}) {
        const Strangergebnis e =
            Strang_Berechnen(wasserstrang({tstueck(f.Typ, 0.0285, 1800), rohr(10)}));
        ASSERT_TRUE(e.berechnet) << f.Typ;
        EXPECT_DOUBLE_EQ(e.teile[0].zeta,
                         TStueck_K_Crane(f.Typ, 90, 0.0545, 0.0285, f.m_gerade, f.m_abzweig))
            << f.Typ;
    }
    const Strangergebnis e = Strang_Berechnen(wasserstrang({tstueck(2, 0.0545, 6480)}));
    ASSERT_TRUE(e.berechnet);
    EXPECT_LT(e.teile[0].zeta, 0);
    EXPECT_LT(e.dp, 0);
}

TEST(Element, ListeneintragMitKAusDemHandbuchEigenesMitZeta)
{
    Teil schieber = element(0.5, 2), eigener = element(0.5, 2);
    schieber.n_ft = 8;
    const Strangergebnis e = Strang_Berechnen(wasserstrang({schieber, eigener}));
    ASSERT_TRUE(e.berechnet);
    const double w = 2 / 998.2 / (Pi / 4 * 0.0545 * 0.0545);
    EXPECT_DOUBLE_EQ(e.teile[0].zeta, 8 * Ft_Crane(0.0545));
    EXPECT_NEAR(e.teile[0].dp, 2 * 8 * Ft_Crane(0.0545) * 998.2 * w * w / 2, 1e-9);
    EXPECT_EQ(e.teile[1].zeta, 0.5);
    // The project's parts: the list writes name and zeta, the user's own element only its zeta.
    StrangRecord r;
    r.D = 54.5;
    TeilRecord teile[2];
    for (TeilRecord& t : teile) {
        t.Typ = Typ_Element;
        t.Stueck = 1;
        t.Zeta = 0.5L;
    }
    teile[0].Benennung = QStringLiteral("Schieber");
    teile[1].Benennung = QStringLiteral("Absperrorgan");
    const Strang s = Strang_aus_Projekt(r, teile, 2, MediumFrecord{}, 0.9);
    EXPECT_EQ(s.teile[0].n_ft, 8);
    EXPECT_EQ(s.teile[1].n_ft, 0);
}

TEST(TStueck, FehlerhafteAbzweigeWerdenGemeldet)
{
    struct Fall {
        std::vector<Teil> teile;
        const char* anfang;
    };
    Teil ohne_d2 = tstueck(1, 0, 100);
    for (const Fall& f :
         {Fall{{rohr(1), tstueck(1, 0.02, 9000)}, "Teil Nr. 2: Der Abzweig führt mehr ab"},
          Fall{{tstueck(2, 0.02, 9000)}, "Teil Nr. 1: Der Abzweig führt mehr ab"},
          Fall{{tstueck(1, 0.02, 7200), rohr(1)},
               "Teil Nr. 1: Hinter dem T-Stück fließt nichts mehr"},
          Fall{{ohne_d2}, "Teil Nr. 1: Das T-Stück braucht"},
          // T4: a straight inflow of twice the run's flow would give a negative zeta.
          Fall{{tstueck(4, 0.02, 14400)}, "Teil Nr. 1: Der gerade Zufluss ist größer"}}) {
        const Strangergebnis e = Strang_Berechnen(wasserstrang(f.teile));
        EXPECT_FALSE(e.berechnet);
        EXPECT_TRUE(e.meldung.startsWith(QString::fromUtf8(f.anfang))) << e.meldung.toStdString();
    }
    // Taking the whole flow off at the last part is no fault.
    EXPECT_TRUE(Strang_Berechnen(wasserstrang({rohr(1), tstueck(1, 0.02, 7200)})).berechnet);
}

// A branch that takes the run's whole flow is accepted at the last part and refused before more
// parts, whatever the last bit of the two flows: they come from different units.
TEST(TStueck, AbzweigMitDerGanzenMengeHaengtNichtVomLetztenBitAb)
{
    for (const double Q : {1000.0, 7200.0, 12345.0, 500.0, 2500.0, 3600.0}) {
        Strang s = wasserstrang({rohr(1), tstueck(1, 0.02, Q)});
        s.m = Q / s.medium.rho_N * s.medium.rho_N / 3600; // as from a flow in Nm³/h
        const Strangergebnis am_ende = Strang_Berechnen(s);
        ASSERT_TRUE(am_ende.berechnet) << Q << am_ende.meldung.toStdString();
        EXPECT_EQ(am_ende.teile[1].m_hinter, 0) << Q;
        s.teile.push_back(rohr(1));
        const Strangergebnis davor = Strang_Berechnen(s);
        EXPECT_FALSE(davor.berechnet) << Q;
        EXPECT_TRUE(davor.meldung.contains(QStringLiteral("fließt nichts mehr")))
            << davor.meldung.toStdString();
    }
}

// However slow the flow, the water only approaches the air temperature: the integration stays
// stable where an explicit step overshoots, and no temperature that is no number gets through.
TEST(Waerme, LangsameStroemungNaehertSichDerLufttemperatur)
{
    struct Fall {
        double L, m;
    };
    for (const Fall f : {Fall{100, 1e-6}, Fall{100, 1e-9}, Fall{10000, 1e-4}, Fall{100, 0.5}}) {
        Strang s = warmwasser({rohr(f.L)});
        s.rohr = {0.1071, 0.05e-3};
        s.anfang.T = 333.15;
        s.m = f.m;
        s.waerme = {true, 0.1143, 0, 50, 0, 0, 293.15, 0.9, 4190};
        const Strangergebnis e = Strang_Berechnen(s);
        ASSERT_TRUE(e.berechnet) << f.L << " m, " << f.m << " kg/s: " << e.meldung.toStdString();
        EXPECT_GE(e.ende.T, 293.15);
        if (f.m < 1e-3)
            EXPECT_NEAR(e.ende.T, 293.15, 1e-3) << f.L << " m, " << f.m << " kg/s";
        else
            EXPECT_GT(e.dT, 0.1);
    }
    Stoffwerte st;
    EXPECT_FALSE(Stoffwerte_Bei(warmwasser({}).medium, {2e5, std::nan("")}, st, nullptr));
}

TEST(Strang, FehlendeEingabenUndTabellenGrenzenWerdenGemeldet)
{
    Strang ohne_teile = wasserstrang({});
    EXPECT_EQ(Strang_Berechnen(ohne_teile).meldung,
              QStringLiteral("Es wurden keine Teile eingegeben !"));
    Strang ohne_menge = wasserstrang({rohr(1)});
    ohne_menge.m = 0;
    EXPECT_FALSE(Strang_Berechnen(ohne_menge).berechnet);
    Strang zu_heiss = wasserstrang({rohr(1), element(1)});
    zu_heiss.anfang.T = 350;
    const Strangergebnis e = Strang_Berechnen(zu_heiss);
    EXPECT_EQ(e.fehlerteil, 1);
    EXPECT_TRUE(e.meldung.startsWith(QStringLiteral("Teil Nr. 1: Für 76,9 °C")) ||
                e.meldung.startsWith(QStringLiteral("Teil Nr. 1: Für 76.9 °C")))
        << e.meldung.toStdString();
    // A liquid whose pressure would fall below zero.
    Strang zu_lang = wasserstrang({rohr(10), rohr(100000)});
    const Strangergebnis f = Strang_Berechnen(zu_lang);
    EXPECT_EQ(f.fehlerteil, 2);
    EXPECT_TRUE(f.meldung.contains(QStringLiteral("größer als der vorhandene Druck")));
}

} // namespace
