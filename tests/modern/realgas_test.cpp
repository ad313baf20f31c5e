// SPDX-License-Identifier: GPL-3.0-or-later
// The real gas by Peng-Robinson against Lemmon's air and the reference equations of methane,
// nitrogen and carbon dioxide (tests/data/heute_referenz.txt names each source).
#include <gtest/gtest.h>

#include "heute.h"
#include "referenzwerte.h"

using namespace heute;

namespace {

TEST(Realgas, LuftInnerhalbEinesProzentsBis100Bar)
{
    const auto k = zeilen(QStringLiteral("luftkrit"))[0];
    double groesste = 0;
    for (const auto& z : zeilen(QStringLiteral("luftz"))) {
        const double Z = Peng_Robinson_Z(z[0], z[1], k[0], k[1], k[2]);
        EXPECT_LT(relativ(Z, z[2]), 0.01) << z[0] << " K " << z[1] / 1e5 << " bar";
        groesste = std::max(groesste, relativ(Z, z[2]));
    }
    // The ideal gas is off by up to 3 % in the same range: the real gas must do better.
    EXPECT_LT(groesste, 0.0085);
}

// Methane, nitrogen and carbon dioxide with the critical data of the shipped gas files, 1 to
// 100 bar. Within 1 % where the gas is far enough from its critical point: a reduced temperature
// of at least 1.8, or a reduced pressure up to 0.5. Colder methane and nitrogen at higher
// pressure come out denser by Peng-Robinson than they are (Z too small, by up to 2.7 % for
// methane at 250 K and 75 bar): the bound there keeps that known deviation from growing.
TEST(Realgas, MethanStickstoffKohlendioxidGegenIhreReferenzgleichungen)
{
    std::map<QString, std::vector<double>> krit;
    for (const QStringList& z : textzeilen(QStringLiteral("realkrit")))
        krit[z[0]] = {z[1].toDouble(), z[2].toDouble(), z[3].toDouble()};
    // The largest deviation per gas, near and far from the critical point.
    std::map<QString, double> groesste_nah, groesste_fern;
    for (const QStringList& z : textzeilen(QStringLiteral("realz"))) {
        const auto& k = krit.at(z[0]);
        const double T = z[1].toDouble(), p = z[2].toDouble(), Z_ref = z[3].toDouble();
        const double abw = relativ(Peng_Robinson_Z(T, p, k[0], k[1], k[2]), Z_ref);
        const bool fern = T / k[0] >= 1.8 || p / k[1] <= 0.5;
        EXPECT_LT(abw, fern ? 0.01 : 0.03)
            << z[0].toStdString() << " " << T << " K " << p / 1e5 << " bar";
        double& groesste = (fern ? groesste_fern : groesste_nah)[z[0]];
        groesste = std::max(groesste, abw);
    }
    EXPECT_EQ(groesste_fern.size(), 3u);
    EXPECT_EQ(groesste_nah.size(), 3u);
    // Carbon dioxide from 400 K stays within 1 % throughout.
    EXPECT_LT(groesste_nah[QStringLiteral("kohlendioxid")], 0.01);
}

// The density follows Z and keeps the norm density at the norm state; without critical data the
// gas stays ideal.
TEST(Realgas, DichteUndDruckverlustEinerMethanleitung)
{
    Medium m;
    m.gas = true;
    m.rho_N = 0.7175;
    m.eta_N = 1.026e-5;
    m.C = 174;
    Medium ideal = m;
    m.realgas = true;
    m.Tkrit = 190.564;
    m.pkrit = 45.992e5;
    m.omega = 0.01142;
    Stoffwerte n, a, b;
    ASSERT_TRUE(Stoffwerte_Bei(m, {p_Norm, T_Norm}, n, nullptr));
    EXPECT_NEAR(n.rho, 0.7175, 1e-12);
    ASSERT_TRUE(Stoffwerte_Bei(m, {41e5, 283.15}, a, nullptr));
    ASSERT_TRUE(Stoffwerte_Bei(ideal, {41e5, 283.15}, b, nullptr));
    const double Z = Realgasfaktor(m, 41e5, 283.15) / Realgasfaktor(m, p_Norm, T_Norm);
    EXPECT_NEAR(a.rho * Z, b.rho, 1e-9 * b.rho);
    EXPECT_LT(Z, 0.95); // methane at 40 bar: noticeably denser than the ideal gas
    EXPECT_EQ(Realgasfaktor(ideal, 41e5, 283.15), 1);

    // A long pipe at 40 bar: the denser real gas loses less pressure, and the integration does
    // not depend on how the pipe is divided.
    Strang s;
    s.medium = m;
    s.rohr = {0.1071, 0.05e-3};
    s.anfang = {41e5, 283.15};
    s.m = 3;
    Teil rohr;
    rohr.art = Art::Rohr;
    rohr.L = 5000;
    s.teile = {rohr};
    const Strangergebnis real = Strang_Berechnen(s);
    s.medium = ideal;
    const Strangergebnis ideal_e = Strang_Berechnen(s);
    ASSERT_TRUE(real.berechnet && ideal_e.berechnet);
    EXPECT_LT(real.dp, 0.95 * ideal_e.dp);
    s.medium = m;
    Teil halb = rohr;
    halb.L = 2500;
    s.teile = {halb, halb};
    EXPECT_LT(relativ(Strang_Berechnen(s).dp, real.dp), 1e-5);
}

} // namespace
