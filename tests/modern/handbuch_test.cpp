// SPDX-License-Identifier: GPL-3.0-or-later
// The handbook's T-pieces, valves and bends against fluids (tests/data/heute_referenz.txt).
#include <gtest/gtest.h>

#include "heute.h"
#include "referenzwerte.h"

#include <map>

using namespace heute;

namespace {

TEST(Handbuch, TStueckeStimmenMitDenVierGleichungenUeberein)
{
    int geprueft[5] = {};
    for (const auto& z : zeilen(QStringLiteral("tee"))) {
        const int Typ = int(z[0]);
        const double soll = z[6];
        const double K = TStueck_K_Crane(Typ, z[1], z[2], z[3], z[4], z[5]);
        EXPECT_NEAR(K, soll, 1e-6)
            << "T" << Typ << " " << z[1] << "° d2/D " << z[3] / z[2] << " Q2/Q " << z[5];
        ++geprueft[Typ];
    }
    for (int Typ = 1; Typ <= 4; ++Typ)
        EXPECT_GE(geprueft[Typ], 50) << Typ;
    // The straight leg of a dividing tee recovers pressure when most of the flow goes on.
    EXPECT_LT(TStueck_K_Crane(2, 90, 0.1, 0.1, 0.9, 0.1), 0);
    EXPECT_TRUE(std::isnan(TStueck_K_Crane(5, 90, 0.1, 0.1, 0.9, 0.1)));
}

// fluids' ft_Crane stops Clamond's solution of Colebrook after one iteration from 1 cm up (a
// few 1e-6 off); Ft_Crane solves it to the end. The fittings' K inherit that difference.
constexpr double Ft_Toleranz = 5e-6;

TEST(Handbuch, FtNachDemDurchmesser)
{
    for (const auto& z : zeilen(QStringLiteral("ft"))) {
        EXPECT_LT(relativ(Ft_Crane(z[0]), z[2]), 1e-12) << z[0];
        EXPECT_LT(relativ(Ft_Crane(z[0]), z[1]), Ft_Toleranz) << z[0];
    }
}

// Every list entry the handbook covers, by the name and zeta the parts page gives it.
TEST(Handbuch, ListeneintraegeNehmenKAusDemHandbuch)
{
    const std::map<QString, std::pair<QString, double>> eintrag{
        {QStringLiteral("schieber"), {QStringLiteral("Schieber"), 0.5}},
        {QStringLiteral("geradesitz"), {QStringLiteral("Geradesitzventil"), 6.0}},
        {QStringLiteral("schraegsitz"), {QStringLiteral("Schrägsitzventil"), 2.0}},
        {QStringLiteral("eckventil"), {QStringLiteral("Eckventil"), 4.0}},
        {QStringLiteral("hahn"), {QStringLiteral("Hahn"), 1.2}},
        {QStringLiteral("kugelhahn"), {QStringLiteral("Kugelhahn"), 0.5}},
        {QStringLiteral("klappe"), {QStringLiteral("Klappe"), 1.0}},
        {QStringLiteral("rueckschlagklappe"), {QStringLiteral("Rückschlagklappe"), 1.5}},
        {QStringLiteral("rueckschlagventil"), {QStringLiteral("Rückschlagventil"), 8.0}}};
    for (const QStringList& z : textzeilen(QStringLiteral("armatur"))) {
        const auto& [name, zeta] = eintrag.at(z[0]);
        const double D = z[1].toDouble();
        const auto n = Element_n_Crane(name, zeta, D);
        ASSERT_TRUE(n.has_value()) << name.toStdString();
        EXPECT_LT(relativ(*n * Ft_Crane(D), z[2].toDouble()), Ft_Toleranz)
            << name.toStdString() << D;
    }
    for (const auto& z : zeilen(QStringLiteral("bogen")))
        EXPECT_LT(relativ(Bogen_n_Crane(z[0], z[1]) * Ft_Crane(z[2]), z[3]), Ft_Toleranz)
            << "r/d " << z[0] << " " << z[1] << "°";
    for (const auto& z : zeilen(QStringLiteral("gehrung"))) {
        EXPECT_LT(relativ(Gehrung_n_Crane(z[0]) * Ft_Crane(z[1]), z[2]), Ft_Toleranz) << z[0];
        const QString name = QStringLiteral("Winkel %1° ").arg(z[0]);
        EXPECT_EQ(Element_n_Crane(name, z[0] == 45 ? 0.5 : 1.5, z[1]), Gehrung_n_Crane(z[0]));
    }
    // Two bends of the list by their names: r = 1.5 d at 90° is the handbook's 14 f_T (as the
    // smooth fit through its table gives it).
    EXPECT_EQ(Element_n_Crane(QStringLiteral("Bogen 90° r = 1,5 x d"), 0.4, 0.1),
              Bogen_n_Crane(1.5, 90));
    EXPECT_NEAR(Bogen_n_Crane(1.5, 90), 14, 0.1);
    EXPECT_EQ(Element_n_Crane(QStringLiteral("Bogen 45° r = 10 x d"), 0.12, 0.1),
              Bogen_n_Crane(10, 45));
}

TEST(Handbuch, EigeneElementeUndGeaenderteZetawerteBleiben)
{
    EXPECT_FALSE(Element_n_Crane(QStringLiteral("Schieber"), 0.7, 0.1)); // zeta changed
    EXPECT_FALSE(Element_n_Crane(QStringLiteral("Schmutzfänger"), 2.0, 0.1));
    EXPECT_FALSE(Element_n_Crane(QStringLiteral("Eckhahn"), 3.0, 0.1));
    EXPECT_FALSE(Element_n_Crane(QStringLiteral("Mein Ventil"), 0.5, 0.1));
    EXPECT_TRUE(Element_K_Text(QStringLiteral("Mein Ventil"), 0.5, 0.1).isEmpty());
    EXPECT_EQ(Element_K_Text(QStringLiteral("Schieber"), 0.5, 0.1), QStringLiteral("K = 8·f_T"));
    // The butterfly valve's factor follows the size.
    EXPECT_EQ(Element_n_Crane(QStringLiteral("Klappe"), 1.0, 0.2), 45.0);
    EXPECT_EQ(Element_n_Crane(QStringLiteral("Klappe"), 1.0, 0.3), 35.0);
    EXPECT_EQ(Element_n_Crane(QStringLiteral("Klappe"), 1.0, 0.5), 25.0);
}

TEST(Handbuch, EinlaufUndAuslauf)
{
    for (const auto& z : zeilen(QStringLiteral("einlauf")))
        EXPECT_NEAR(Einlauf_K_Crane(z[0]), z[1], 1e-12) << z[0];
    EXPECT_EQ(Auslauf_K_Crane(), zeilen(QStringLiteral("auslauf"))[0][0]);
    EXPECT_EQ(Einlauf_vorstehend_K_Crane(), 0.78);
}

} // namespace
