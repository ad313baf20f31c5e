// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "rechenhilfen.h"
#include "waerme.h"

namespace {

// Bare steel pipe 60.3 x 2.9, lambda 50, outdoors (5 m/s, -20 °C), medium at 80 °C:
// alpha = 4.16 * 5^0.8 / 0.0603^0.2 = 26.4366 and
// q = pi * 100 / (ln(60.3 / 54.5) / 100 + 1 / (alpha * 0.0603)) = 500.004 W/m.
constexpr Real q_blank = 500.003985817763L;

// Arguments in order: the heat flow written out, wind speed, outer and inner diameter in mm, wall
// conductivity, air and medium temperature in K; 253 and 353 are the -20 °C and 80 °C of the
// constant above.
TEST(Waermestrom, BlankesRohrImFreien)
{
    Real q = 0;
    ASSERT_TRUE(Waermestrom_Berechnen(q, 5, 60.3L, 54.5L, 50, 253, 353));
    EXPECT_NEAR(q, q_blank, 1e-9);
}

// Even 0.1 m/s lies above the 0.0001 threshold, so the routine still succeeds; alpha shrinks about
// 23-fold against the outdoor case.
TEST(Waermestrom, WenigWindGibtNochEinenWaermestrom)
{
    // Indoors: 0.1 m/s and 10 °C; alpha = 4.16 * 0.1^0.8 / 0.0603^0.2 = 1.1562.
    Real q = 0;
    ASSERT_TRUE(Waermestrom_Berechnen(q, 0.1L, 60.3L, 54.5L, 50, 283, 353));
    EXPECT_NEAR(q, 15.3307878292717L, 1e-10);
}

TEST(Waermestrom, MediumBeiLufttemperaturGibtNull)
{
    // q starts at 123 so that the test sees the zero being written: equal temperatures are a
    // success with no heat flow, not a missing input.
    Real q = 123;
    ASSERT_TRUE(Waermestrom_Berechnen(q, 5, 60.3L, 54.5L, 50, 253, 253));
    EXPECT_EQ(q, 0);
}

// Fields follow the argument order of Waermestrom_Berechnen; each case below empties one of them.
struct Waermestromfall {
    const char* name;
    Real wWind, da, di, lambda, Ta, Tm;
};

class FehlenderWaermestrom : public ::testing::TestWithParam<Waermestromfall> {};

// A missing input returns false and leaves q as it was, unlike the arithmetic error further down,
// which writes 0.
TEST_P(FehlenderWaermestrom, LaesstQStehen)
{
    const Waermestromfall& f = GetParam();
    Real q = 123;
    EXPECT_FALSE(Waermestrom_Berechnen(q, f.wWind, f.da, f.di, f.lambda, f.Ta, f.Tm));
    EXPECT_EQ(q, 123);
}

// The heat-loss routines take 0.0001 as their threshold, not 1e-10.
INSTANTIATE_TEST_SUITE_P(
    Tabelle, FehlenderWaermestrom,
    ::testing::Values(Waermestromfall{"OhneWind", 0, 60.3L, 54.5L, 50, 253, 353},
                      Waermestromfall{"WindUnterSchwelle", 0.00009L, 60.3L, 54.5L, 50, 253, 353},
                      Waermestromfall{"OhneAussendurchmesser", 5, 0, 54.5L, 50, 253, 353},
                      Waermestromfall{"InnendurchmesserUnterSchwelle", 5, 60.3L, 0.00009L, 50, 253,
                                      353},
                      Waermestromfall{"OhneLeitfaehigkeit", 5, 60.3L, 54.5L, 0, 253, 353},
                      Waermestromfall{"OhneLufttemperatur", 5, 60.3L, 54.5L, 50, 0, 353},
                      Waermestromfall{"OhneMediumtemperatur", 5, 60.3L, 54.5L, 50, 253, 0.00005L}),
    [](const auto& info) { return std::string(info.param.name); });

// Unlike missing inputs, a failed computation both returns false and resets q to zero.
TEST(Waermestrom, RechenfehlerSetztQAufNull)
{
    // pi * (1e4932 - 253) overflows.
    Real q = 123;
    EXPECT_FALSE(Waermestrom_Berechnen(q, 5, 60.3L, 54.5L, 50, 253, 1e4932L));
    EXPECT_EQ(q, 0);
}

// cp in kJ/(kg K) and mass flow in kg/h: 4.19 * 1000 * 1000 / 3600 = 1163.9 W per K, so 500 W/m
// gives 0.4296 K/m.
TEST(Temperaturabfall, AusWaermestromUndMassestrom)
{
    // 500 / (4.19 * 1000 * 1000 / 3600)
    Real dT = 0;
    ASSERT_TRUE(Temperaturabfall_Berechnen(dT, 500, 4.19L, 1000));
    EXPECT_NEAR(dT, 0.429594272076372L, 1e-12);
}

TEST(Temperaturabfall, FehlendeEingabeLaesstDTStehen)
{
    struct Fall {
        Real q, cp, m;
    };
    // No heat flow (also a negative one: a medium colder than the air), no cp, no mass flow.
    for (const Fall& f : {Fall{0, 4.19L, 1000}, Fall{-50, 4.19L, 1000}, Fall{0.00009L, 4.19L, 1000},
                          Fall{500, 0, 1000}, Fall{500, 4.19L, 0}}) {
        // 7 marks an untouched output; any rejected input must leave it there.
        Real dT = 7;
        EXPECT_FALSE(Temperaturabfall_Berechnen(dT, f.q, f.cp, f.m))
            << static_cast<double>(f.q) << " " << static_cast<double>(f.cp) << " "
            << static_cast<double>(f.m);
        EXPECT_EQ(dT, 7);
    }
}

// Temperature drop per metre of run 1.
class TemperaturabfallJeMeter : public ::testing::Test {
  protected:
    // The same bare 60.3 x 54.5 mm pipe as q_blank, with -20 °C air given in °C here while the
    // routine takes the medium temperature in K.
    void SetUp() override
    {
        P = neues_projekt();
        StrangRecord& r = P->Akt();
        r.Ad = 60.3L;
        r.D = 54.5L;
        r.Isolierdicke = 0;
        r.waermeleitfaehigkeit_Rohr = 50;
        r.waermeleitfaehigkeit_Isolierung = 0.06L;
        r.wWind = 5;
        r.Taussen = -20;
        r.cp = 4.19L;
        r.QKg = 1000;
    }
    StrangRecord& r() { return P->Akt(); }
    std::unique_ptr<Projekt> P;
};

// The second call proves the insulation conductivity is ignored while Isolierdicke is 0.
TEST_F(TemperaturabfallJeMeter, OhneIsolierungDurchDieRohrwand)
{
    // q_blank / (4.19 * 1000 * 1000 / 3600)
    constexpr Real erwartet = 0.429597696645333L;
    EXPECT_NEAR(Temperaturabfall_je_Meter(*P, 353), erwartet, 1e-12);
    r().waermeleitfaehigkeit_Isolierung = 999; // not used without insulation
    EXPECT_NEAR(Temperaturabfall_je_Meter(*P, 353), erwartet, 1e-12);
}

// A 50 mm layer turns the 60.3 mm outer diameter into 60.3 + 2 * 50 = 160.3 mm, and the wall
// conductivity drops out.
TEST_F(TemperaturabfallJeMeter, MitIsolierungDurchDieIsolierung)
{
    // Layer 60.3 -> 160.3 mm with lambda 0.06: alpha = 21.7412, q = 37.2467 W/m,
    // drop = 37.2467 / (4.19 * 1000 * 1000 / 3600).
    r().Isolierdicke = 50;
    constexpr Real erwartet = 0.0320019119903389L;
    EXPECT_NEAR(Temperaturabfall_je_Meter(*P, 353), erwartet, 1e-12);
    r().waermeleitfaehigkeit_Rohr = 0.001L; // not used with insulation
    EXPECT_NEAR(Temperaturabfall_je_Meter(*P, 353), erwartet, 1e-12);
}

TEST_F(TemperaturabfallJeMeter, OhneWaermestromOderMassestromKeinAbfall)
{
    // Every case here returns a plain 0, not an error, including a medium colder than the air.
    EXPECT_EQ(Temperaturabfall_je_Meter(*P, 253), 0); // medium at air temperature
    EXPECT_EQ(Temperaturabfall_je_Meter(*P, 240), 0); // colder than the air: no heat gain
    r().wWind = 0;
    EXPECT_EQ(Temperaturabfall_je_Meter(*P, 353), 0);
    r().wWind = 5;
    r().QKg = 0;
    EXPECT_EQ(Temperaturabfall_je_Meter(*P, 353), 0);
    r().QKg = 1000;
    r().cp = 0;
    EXPECT_EQ(Temperaturabfall_je_Meter(*P, 353), 0);
}

// The routine only returns the drop; it writes nothing back into the run record.
TEST_F(TemperaturabfallJeMeter, AendertDenStrangNicht)
{
    const StrangRecord vorher = r();
    Temperaturabfall_je_Meter(*P, 353);
    EXPECT_EQ(r(), vorher);
}

} // namespace
