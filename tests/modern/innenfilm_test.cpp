// SPDX-License-Identifier: GPL-3.0-or-later
// The medium's side of the heat loss against iapws and the published equations
// (tests/data/heute_referenz.txt).
#include <gtest/gtest.h>

#include "heute.h"
#include "referenzwerte.h"

using namespace heute;

namespace {

TEST(Innenfilm, WasserNachIapws2011)
{
    double groesste = 0;
    for (const auto& z : zeilen(QStringLiteral("wasserlambda"))) {
        const double T = z[0], rho = z[1];
        EXPECT_LT(relativ(Waermeleitfaehigkeit_Wasser(T, rho), z[2]), 1e-9) << T << " " << rho;
        groesste = std::max(groesste, relativ(Waermeleitfaehigkeit_Wasser(T, rho), z[3]));
    }
    // Without the critical enhancement: at most 0.3 % off the full formulation up to 200 °C.
    EXPECT_LT(groesste, 3e-3);
}

TEST(Innenfilm, LuftNachEuckenNaheLemmon)
{
    for (const auto& z : zeilen(QStringLiteral("luftlambda"))) {
        // The norm density that gives the molar mass of air.
        const double rho_N = z[3] * p_Norm / (8.314462618 * T_Norm);
        EXPECT_NEAR(Molmasse(rho_N), z[3], 1e-12);
        const double lambda = Waermeleitfaehigkeit_Eucken(z[1], z[2], z[3]);
        // The modified Eucken relation lies a few per cent above the measured values.
        EXPECT_GT(lambda, z[4]) << z[0];
        EXPECT_LT(relativ(lambda, z[4]), 0.04) << z[0];
    }
}

TEST(Innenfilm, NusseltLaminarGnielinskiUndDazwischen)
{
    for (const auto& z : zeilen(QStringLiteral("nusselt")))
        EXPECT_LT(relativ(Nusselt_Innen(z[0], z[1]), z[2]), 1e-12) << z[0] << " " << z[1];
    // Continuous at both bounds.
    for (double Pr : {0.7, 7.0})
        for (double Re : {2300.0, 4000.0})
            EXPECT_LT(
                relativ(Nusselt_Innen(Re * (1 - 1e-9), Pr), Nusselt_Innen(Re * (1 + 1e-9), Pr)),
                1e-6);
}

// A liquid: water by name, others by the table of their file; a gas from its norm density.
TEST(Innenfilm, WelcheMedienEineWaermeleitfaehigkeitHaben)
{
    Medium oel;
    oel.T = {273.15, 373.15};
    oel.rho = {880, 820};
    oel.nu = {20e-6, 4e-6};
    EXPECT_FALSE(Hat_Waermeleitfaehigkeit(oel, 2000));
    Stoffwerte st{850, 1e-2};
    EXPECT_FALSE(Waermeleitfaehigkeit(oel, {2e5, 323.15}, st, 2000));
    oel.lambda = {0.14, 0.12};
    EXPECT_TRUE(Hat_Waermeleitfaehigkeit(oel, 2000));
    EXPECT_NEAR(*Waermeleitfaehigkeit(oel, {2e5, 323.15}, st, 2000), 0.13, 1e-12);
    Medium wasser = oel;
    wasser.lambda.clear();
    wasser.wasser = true;
    EXPECT_EQ(*Waermeleitfaehigkeit(wasser, {2e5, 323.15}, st, 4180),
              Waermeleitfaehigkeit_Wasser(323.15, 850));
    EXPECT_TRUE(Ist_Wasser(QStringLiteral(" wasser")));
    EXPECT_FALSE(Ist_Wasser(QStringLiteral("Wasser-Glykol 30 Vol.-%")));
    Medium luft;
    luft.gas = true;
    luft.rho_N = 1.293;
    EXPECT_TRUE(Hat_Waermeleitfaehigkeit(luft, 1005));
    EXPECT_FALSE(Hat_Waermeleitfaehigkeit(luft, 0));
}

// The inner film lies in series: a bare water pipe loses less than without it, by the share of
// the inner resistance.
TEST(Innenfilm, LiegtInReiheMitWandUndAussenfilm)
{
    Waerme w;
    w.berechnen = true;
    w.Ad = 0.0603;
    w.lambda_rohr = 50;
    w.w_luft = 5;
    w.T_luft = 253.15;
    w.cp = 4180;
    const double D = 0.0545, Tm = 333.15;
    const double ohne = Waermestrom(w, D, Tm);
    const double alpha = 3000;
    const double mit = Waermestrom(w, D, Tm, alpha);
    EXPECT_LT(mit, ohne);
    // (Tm - Ta) / q' is the sum of the resistances; the outer one moves little with the surface
    // temperature.
    const double R_innen = 1 / (3.141592653589793 * D * alpha);
    EXPECT_NEAR((Tm - w.T_luft) / mit - (Tm - w.T_luft) / ohne, R_innen, 0.05 * R_innen);
}

} // namespace
