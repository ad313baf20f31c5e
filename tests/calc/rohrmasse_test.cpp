// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "rohrkatalog.h"
#include "rohrmasse.h"
#include "testhilfen.h"

#include <QDir>

namespace {

struct Wanddickenfall {
    int reihe;
    int index;
    Real erwartet;
};

class WanddickeAusReihe : public ::testing::TestWithParam<Wanddickenfall> {};

TEST_P(WanddickeAusReihe, GibtDieWanddickeDerTabelle)
{
    const Wanddickenfall& f = GetParam();
    EXPECT_NEAR(Wanddicke_aus_Reihe(f.reihe, f.index), f.erwartet, 1e-12)
        << "Reihe " << f.reihe << ", Index " << f.index;
}

INSTANTIATE_TEST_SUITE_P(
    Tabelle, WanddickeAusReihe,
    ::testing::Values(
        // 114,3 mm in the default series 3; 610 mm in series 1.
        Wanddickenfall{3, 9, 3.6L}, Wanddickenfall{1, 19, 5.0L},
        // Corners and a few cells from every series, so a shifted row or column shows.
        Wanddickenfall{1, 0, 1.6L}, Wanddickenfall{2, 0, 1.8L}, Wanddickenfall{3, 0, 2.0L},
        Wanddickenfall{4, 0, 2.0L}, Wanddickenfall{5, 0, 4.0L}, Wanddickenfall{2, 13, 5.0L},
        Wanddickenfall{4, 4, 3.6L}, Wanddickenfall{5, 10, 10.0L}, Wanddickenfall{3, 12, 6.3L},
        Wanddickenfall{2, 19, 6.3L}, Wanddickenfall{5, 19, 12.5L},
        // No list entry selected, and indices beyond the list.
        Wanddickenfall{3, -1, 0}, Wanddickenfall{3, 20, 0}, Wanddickenfall{1, 100, 0}));

TEST(WanddickeAusReihe, UnbekannteReiheGibtNullFuerJedenDurchmesser)
{
    for (int index = -1; index <= 20; ++index) {
        EXPECT_EQ(Wanddicke_aus_Reihe(0, index), 0) << "Index " << index;
        EXPECT_EQ(Wanddicke_aus_Reihe(6, index), 0) << "Index " << index;
    }
}

TEST(Rohrmasse, ZwanzigNormdurchmesserMitKomma)
{
    const QStringList erwartet = {"17,2",  "21,3",  "26,9",  "33,7",  "42,4",  "48,3",  "60,3",
                                  "76,1",  "88,9",  "114,3", "139,7", "168,3", "219,1", "273",
                                  "323,9", "355,6", "406,4", "457",   "508",   "610"};
    EXPECT_EQ(Durchmesserliste(), erwartet);
}

TEST(Rohrmasse, FuenfReihenMitIhrenTiteln)
{
    const QStringList erwartet = {"Reihe 1 - Nach ISO 4200", "Reihe 2 - Nach DIN 2458",
                                  "Reihe 3 - Nach DIN 2448 ehemals Reihe 1",
                                  "Reihe 4 - Nach DIN 2448 ehemals Reihe 2",
                                  "Reihe 5 - Nach DIN 2448 ehemals Reihe 3"};
    EXPECT_EQ(Wanddickenreihen(), erwartet);
}

// The shipped steel catalogues have the twenty outer diameters and the five wall series of the
// options, so that a size from them is the size of the classic lists.
TEST(Rohrmasse, StahlkatalogeHabenDieReihenDerOptionen)
{
    for (const char* name : {"Stahlrohr_nahtlos", "Stahlrohr_geschweisst"}) {
        SCOPED_TRACE(name);
        QStringList fehler;
        const auto k = Rohrkatalog_Lesen(
            QDir(daten_pfad()).filePath(QStringLiteral("Rohre/") + name + Rohrkatalog_Endung),
            fehler);
        ASSERT_TRUE(k);
        EXPECT_EQ(k->reihen, Wanddickenreihen());
        for (int reihe = 1; reihe <= 5; ++reihe) {
            const std::vector<Katalogrohr> g = k->Groessen(reihe - 1);
            ASSERT_EQ(g.size(), 20u);
            for (int i = 0; i < 20; ++i) {
                EXPECT_EQ(QString::number(g[i].da).replace(u'.', u','), Durchmesserliste()[i]);
                EXPECT_EQ(Real(g[i].s), Real(double(Wanddicke_aus_Reihe(reihe, i))))
                    << reihe << " " << i;
            }
        }
    }
}

} // namespace
