// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "calc/rechenhilfen.h"
#include "elemente.h"
#include "meldungen.h"
#include "strang.h"
#include "testhilfen.h"

#include <QFile>
#include <QTextStream>
#include <cmath>

namespace {

// The rows of the reference file (written offline by scripts/referenz_elemente.py with fluids)
// whose first word is `art`.
std::vector<std::vector<double>> referenz(const QString& art)
{
    std::vector<std::vector<double>> z;
    QFile f(testdaten() + QStringLiteral("/elemente_referenz.txt"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text));
    QTextStream in(&f);
    while (!in.atEnd()) {
        const QStringList teile = in.readLine().split(u' ', Qt::SkipEmptyParts);
        if (teile.isEmpty() || teile[0] != art)
            continue;
        std::vector<double> zahlen;
        for (int i = 1; i < teile.size(); ++i)
            zahlen.push_back(teile[i].toDouble());
        z.push_back(zahlen);
    }
    EXPECT_FALSE(z.empty()) << art.toStdString();
    return z;
}

double relativ(Real ist, double soll)
{
    return std::abs(double(ist) - soll) / std::abs(soll);
}

TEST(Elemente, ZetaWieDieReferenz)
{
    // fluids rounds the Kv constant to 1.6e9 and Cv/Kv to 1.156; the rest agrees closely.
    for (const auto& z : referenz(QStringLiteral("kv")))
        EXPECT_LT(relativ(Zeta_Aus_Kv(z[1], z[0]), z[2]), 8e-4) << z[0] << " " << z[1];
    for (const auto& z : referenz(QStringLiteral("cv")))
        EXPECT_LT(relativ(Kv_Aus_Cv(z[0]), z[1]), 1e-4) << z[0];
    for (const auto& z : referenz(QStringLiteral("blende")))
        EXPECT_LT(relativ(Zeta_Blende(z[1], z[0]), z[2]), 1e-8) << z[0] << " " << z[1];
    for (const QString art : {"verengung", "erweiterung"})
        for (const auto& z : referenz(art))
            EXPECT_LT(relativ(Zeta_Querschnitt(z[0], z[1], z[2]), z[3]), 1e-9)
                << art.toStdString() << " " << z[0] << " " << z[1] << " " << z[2];
}

// An entry decides the element's zeta value in the order Kv, Cv, orifice, change of size; an
// element without one keeps the zeta value entered.
TEST(Elemente, AngabeGibtDenZetawert)
{
    TeilRecord::Zusatzwerte z;
    EXPECT_FALSE(Zeta_Aus_Angabe(z, 100));
    z.Hoehe = 3; // a rise is no entry of a zeta value
    EXPECT_FALSE(Zeta_Aus_Angabe(z, 100));
    z.Querschnitt = 50;
    EXPECT_EQ(*Zeta_Aus_Angabe(z, 100), Zeta_Querschnitt(100, 50, 0));
    EXPECT_EQ(Zeta_Querschnitt(100, 50, 0), Zeta_Querschnitt(100, 50, 180)); // 0: sudden
    z.Blende = 100; // not smaller than the pipe
    EXPECT_FALSE(Zeta_Aus_Angabe(z, 100));
    EXPECT_EQ(Angabefehler(z, 100), QStringLiteral("Die Bohrung der Blende (100 mm) ist nicht "
                                                   "kleiner als der Innendurchmesser des Strangs "
                                                   "(100 mm)."));
    z.Cv = 11.6L;
    EXPECT_EQ(*Zeta_Aus_Angabe(z, 100), Zeta_Aus_Kv(Kv_Aus_Cv(11.6L), 100));
    EXPECT_TRUE(Angabefehler(z, 100).isEmpty());
    z.Kv = 40;
    EXPECT_EQ(*Zeta_Aus_Angabe(z, 100), Zeta_Aus_Kv(40, 100));
}

// The zeta value of an element given by an entry follows the run's pipe; an entry that cannot be
// stops the calculation at its part with the reason.
TEST(Elemente, ZetaFolgtDemRohr)
{
    auto P = wasserstrang();
    teile_setzen(*P, {element(99)});
    P->Teil(1).Zusatz.Kv = 160;
    ASSERT_TRUE(Strang_Berechnen(*P));
    EXPECT_EQ(P->Teil(1).Zeta, Zeta_Aus_Kv(160, 100));
    P->Akt().D = 80;
    ASSERT_TRUE(Strang_Berechnen(*P));
    EXPECT_EQ(P->Teil(1).Zeta, Zeta_Aus_Kv(160, 80));

    P->Teil(1).Zusatz = {};
    P->Teil(1).Zusatz.Blende = 90;
    Meldungen_Sammeln sammler;
    EXPECT_FALSE(Strang_Berechnen(*P));
    ASSERT_EQ(sammler.meldungen.size(), 1u);
    EXPECT_TRUE(sammler.meldungen[0].text.contains(QStringLiteral("Bohrung der Blende")));
}

} // namespace
