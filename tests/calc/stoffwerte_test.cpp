// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "meldungen.h"
#include "pruefhilfen.h"
#include "stoffwerte.h"
#include "zustand.h"

namespace {

// One case for the Sutherland constant search: name becomes the test suffix, ok is the expected
// return value and C the expected constant, which is 0 in every failing case.
struct Sutherlandfall {
    const char* name;
    Real eta0, T2, eta2;
    bool ok;
    Real C;
};

class Sutterlandkonstante : public ::testing::TestWithParam<Sutherlandfall> {};

TEST_P(Sutterlandkonstante, ErsterPunktDesZehntelrasters)
{
    const Sutherlandfall& f = GetParam();
    // Starts at 77, which no case expects, so the checks below prove that the call writes C on
    // success and on failure.
    Real C = 77;
    // The call takes the target viscosity and its temperature before eta0, unlike the order of the
    // struct fields.
    EXPECT_EQ(Sutterlandkonstante_Berechnen(C, f.eta2, f.T2, f.eta0), f.ok);
    EXPECT_NEAR(C, f.C, 1e-9);
    // Only above 0 °C does the law rise with C, so only there does one grid step lower have to
    // fall short of the target.
    if (f.ok && f.T2 > 0) {
        // The law reaches the target at C and not yet one grid step before.
        EXPECT_GE(Gasviskositaet(f.T2, f.eta0, C), f.eta2);
        // 0.1 is the finest grid step, so C - 0.1 is the previous candidate the search passed
        // over.
        EXPECT_LT(Gasviskositaet(f.T2, f.eta0, C - 0.1L), f.eta2);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Sutterlandkonstante,
    ::testing::Values(
        Sutherlandfall{"Luft100Grad", 0.0171L, 100, 0.0218L, true, 122.7L},
        // Every step of 10^7 down to 1 is needed to get here.
        Sutherlandfall{"Gross", 0.0171L, 1000, 0.17L, true, 77538.3L},
        // At 0 °C the law gives eta0 for every C: each loop stops at its first step.
        Sutherlandfall{"NullGradGleich", 0.0171L, 0, 0.0171L, true, 0.1L},
        // Below 0 °C the law falls with C; a target below all of it is reached at once.
        Sutherlandfall{"UnterNull", 0.0171L, -20, 0.001L, true, 0.1L},
        Sutherlandfall{"UnterNullUnerreichbar", 0.0171L, -20, 0.0171L, false, 0},
        Sutherlandfall{"ZielZuHoch", 0.0171L, 100, 1.0L, false, 0},
        Sutherlandfall{"OhneNormviskositaet", 0, 100, 0.0218L, false, 0},
        Sutherlandfall{"OhneZweiteViskositaet", 0.0171L, 100, 0, false, 0},
        Sutherlandfall{"AbsoluterNullpunkt", 0.0171L, -273, 0.0171L, false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// One case for the expansion coefficient: meldung is the single expected error text, and beta is
// checked only when meldung is null.
struct Ausdehnungsfall {
    const char* name;
    Real T1, rho1, T2, rho2;
    const char* meldung; // nullptr: computed
    Real beta;
};

class Ausdehnungszahl : public ::testing::TestWithParam<Ausdehnungsfall> {};

TEST_P(Ausdehnungszahl, DichteabfallJeKelvin)
{
    const Ausdehnungsfall& f = GetParam();
    Meldungen_Sammeln sammler;
    // Starts at 9, which no case computes, so a failed call is seen to keep the previous result.
    Real beta = 9;
    EXPECT_EQ(Ausdehnungszahl_Berechnen(beta, f.T1, f.rho1, f.T2, f.rho2), f.meldung == nullptr);
    if (f.meldung) {
        EXPECT_EQ(sammler.texte(), QStringList{QString::fromUtf8(f.meldung)});
        ASSERT_EQ(sammler.meldungen.size(), 1u);
        EXPECT_EQ(sammler.meldungen[0].art, Meldungsart::Fehler);
        EXPECT_EQ(beta, 9) << "the last result stays";
    } else {
        EXPECT_TRUE(sammler.meldungen.empty());
        EXPECT_NEAR(beta, f.beta, 1e-15);
    }
}

// Wasser: (998.2 - 983.2) / (60 - 20) = 0.375; DichteSteigt: (900 - 910) / 10 = -1; Ueberlauf:
// 2e4900 / 1e-4900 = 2e9800 lies beyond the range of long double.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Ausdehnungszahl,
    ::testing::Values(
        Ausdehnungsfall{"Wasser", 20, 998.2L, 60, 983.2L, nullptr, 0.375L},
        Ausdehnungsfall{"DichteSteigt", 0, 900, 10, 910, nullptr, -1},
        Ausdehnungsfall{"GleicheTemperatur", 20, 998.2L, 20, 983.2L,
                        "Die erste Temperatur muß kleiner als die zweite sein", 0},
        Ausdehnungsfall{"Vertauscht", 60, 983.2L, 20, 998.2L,
                        "Die erste Temperatur muß kleiner als die zweite sein", 0},
        Ausdehnungsfall{"GleicheDichte", 20, 998.2L, 60, 998.2L,
                        "Die erste und die zweite Dichte müssen unterschiedlich sein", 0},
        Ausdehnungsfall{"Ueberlauf", 0, -1e4900L, 1e-4900L, 1e4900L, "Fehler in den Eingaben", 0}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
