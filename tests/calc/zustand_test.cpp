// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "rechenhilfen.h"
#include "zustand.h"

#include <cmath>
#include <functional>
#include <limits>

namespace {

// Reynolds number, regime and friction factor for the pipe data of run 1.
class Reibungszahl : public ::testing::Test {
  protected:
    // D 50 mm and k 0.05 mm put the lower bound of the transition regime at 65 * 50 / 0.05 = 65
    // 000.
    void SetUp() override
    {
        P = neues_projekt();
        r().D = 50;
        r().k = 0.05L;
    }
    StrangRecord& r() { return P->Akt(); }

    // Writes into the fixture's bereich, Re and La, whose starting values 123 and 0.5 let the
    // failure tests see that nothing was written.
    bool rechnen(Real w, Real rho, Real nu, Real eta)
    {
        return Reibungszahl_Berechnen(*P, bereich, Re, La, w, rho, nu, eta);
    }

    // A velocity and a viscosity for which the liquid Reynolds number comes out exactly as
    // `ziel`, so that the bounds of the regimes are met exactly despite rounding.
    bool genau_treffen(Real ziel, Real& w, Real& nu)
    {
        // Outer loop: up to 200 viscosities, each one ulp above the last, starting at 1; inner
        // loop: up to 50 one-ulp nudges of the velocity. Returns false if no pair gives Re
        // bit-for-bit equal to ziel.
        nu = 1;
        for (int versuch = 0; versuch < 200; ++versuch, nu = std::nextafter(nu, Real(2))) {
            // Inverts the liquid formula Re = w * D / 1000 / nu * 1e6; for D = 50 this is w = ziel
            // * nu / 50 000.
            w = ziel * nu / (r().D * 0.001L * 1000000);
            for (int n = 0; n < 50; ++n) {
                std::uint8_t b = Bereich_Leer;
                Real re = 0, la = 0;
                // Local outputs and the ignored return value keep the fixture's bereich, Re and La
                // untouched while searching.
                Reibungszahl_Berechnen(*P, b, re, la, w, 1000, nu, 0);
                if (re == ziel)
                    return true;
                // Nudge up when Re came out too small, down otherwise, so the search closes in on
                // ziel from either side.
                w = std::nextafter(w, re < ziel ? std::numeric_limits<Real>::infinity() : Real(0));
            }
        }
        return false;
    }

    std::unique_ptr<Projekt> P;
    std::uint8_t bereich = Bereich_Leer;
    Real Re = 123;
    Real La = 0.5L;
};

TEST_F(Reibungszahl, FluessigkeitImHydraulischGlattenBereich)
{
    // Re = 1 * 0.05 / 1 * 1e6 = 50 000 < 65 * 50 / 0.05 = 65 000.
    ASSERT_TRUE(rechnen(1, 1000, 1, 0));
    EXPECT_NEAR(Re, 50000, 1e-6);
    EXPECT_EQ(bereich, Bereich_Glatt);
    // 0.309 / lg(50 000 / 7)^2
    EXPECT_NEAR(La, 0.0208048177196870L, 1e-12);
}

// For gas Re = w * D * rho / eta * 1000 = 10 * 0.05 * 1.2 / 0.018 * 1000; nu = 0 is passed to show
// it is not a required input here.
TEST_F(Reibungszahl, GasRechnetMitDerDynamischenViskositaet)
{
    r().Aggregatzustand = Gasfoermig;
    // Re = 10 * 0.05 * 1.2 / 0.018 * 1000; the kinematic viscosity is not needed.
    ASSERT_TRUE(rechnen(10, 1.2L, 0, 0.018L));
    EXPECT_NEAR(Re, 33333.3333333333L, 1e-8);
    EXPECT_EQ(bereich, Bereich_Glatt);
}

struct Bereichsfall {
    const char* name;
    Real Re;
    // genau: Re met exactly, as a bound needs; otherwise only near.
    bool genau; // Re met exactly (a bound) or only near
    std::uint8_t bereich;
    Real La;
};

class Bereichsgrenzen : public Reibungszahl, public ::testing::WithParamInterface<Bereichsfall> {};

TEST_P(Bereichsgrenzen, WaehltBereichUndFormel)
{
    // k = 0.625 mm in D = 50 mm: 65 D / k = 5200 and 1300 D / k = 104 000, both exact.
    r().k = 0.625L;
    const Bereichsfall& f = GetParam();
    // Starting guess w = Re / 50 000 with nu = 1 gives Re only up to rounding; exact cases replace
    // both through genau_treffen.
    Real w = f.Re / 50000, nu = 1;
    if (f.genau) {
        ASSERT_TRUE(genau_treffen(f.Re, w, nu)) << "Re = " << static_cast<double>(f.Re);
    }
    ASSERT_TRUE(rechnen(w, 1000, nu, 0));
    if (f.genau) {
        // Confirms the search result survives the real call, so the regime checked is really that
        // of the bound itself.
        ASSERT_EQ(Re, f.Re);
    }
    EXPECT_EQ(bereich, f.bereich);
    EXPECT_NEAR(La, f.La, 1e-12);
}

// Bounds shown by the cases: below 2320 laminar, from 2320 up to below 65 D / k smooth, from 65 D
// / k through 1300 D / k inclusive transition, 200 000 rough.
INSTANTIATE_TEST_SUITE_P(
    Tabelle, Bereichsgrenzen,
    ::testing::Values(
        // 64 / 2319.99
        Bereichsfall{"knappUnter2320", 2319.99L, false, Bereich_Laminar, 0.0275863258031285L},
        // 2320 itself is turbulent: 0.309 / lg(2320 / 7)^2
        Bereichsfall{"genau2320", 2320, true, Bereich_Glatt, 0.0486432969345483L},
        // 0.309 / lg(6499.99 / 7)^2
        // 0.309 / lg(5199.99 / 7)^2
        Bereichsfall{"knappUnter65DdurchK", 5199.99L, false, Bereich_Glatt, 0.0374904796616912L},
        // 0.0055 * (1 + (20000 * 0.625 / 50 + 1e6 / 5200)^0.333333333333)
        Bereichsfall{"genau65DdurchK", 5200, true, Bereich_Uebergang, 0.0474054832845813L},
        // 0.0055 * (1 + (250 + 1e6 / 104000)^0.333333333333)
        Bereichsfall{"genau1300DdurchK", 104000, true, Bereich_Uebergang, 0.0405864555482817L},
        // 0.25 / lg(3.715 * 80)^2; with 3.71 it would be 0.0408959
        Bereichsfall{"rauh", 200000, false, Bereich_Rauh, 0.0408765876814434L}),
    [](const auto& info) { return std::string(info.param.name); });

struct Fehlfall {
    const char* name;
    bool gas;
    Real w, rho, nu, eta, k, D;
};

class FehlendeEingabe : public Reibungszahl, public ::testing::WithParamInterface<Fehlfall> {};

// Each case empties one input; bereich is reset to Bereich_Leer so the check sees that the regime
// too stays unset.
TEST_P(FehlendeEingabe, LaesstBereichReUndLambdaStehen)
{
    const Fehlfall& f = GetParam();
    r().Aggregatzustand = f.gas ? Gasfoermig : Fluessig;
    r().k = f.k;
    r().D = f.D;
    bereich = Bereich_Leer;
    EXPECT_FALSE(rechnen(f.w, f.rho, f.nu, f.eta));
    EXPECT_EQ(bereich, Bereich_Leer);
    EXPECT_EQ(Re, 123);
    EXPECT_EQ(La, 0.5L);
}

// Cases: roughness 0 or below the 1e-10 threshold, no kinematic viscosity for a liquid and no
// dynamic one for gas even when the other is given, no velocity, no liquid density, no diameter.
INSTANTIATE_TEST_SUITE_P(
    Tabelle, FehlendeEingabe,
    ::testing::Values(Fehlfall{"RauhigkeitNull", false, 1, 1000, 1, 0, 0, 50},
                      Fehlfall{"RauhigkeitNullGas", true, 1, 1.2L, 0, 0.018L, 0, 50},
                      Fehlfall{"RauhigkeitUnterSchwelle", false, 1, 1000, 1, 0, 0.5e-10L, 50},
                      Fehlfall{"OhneMediumFluessig", false, 1, 1000, 0, 0.018L, 0.05L, 50},
                      Fehlfall{"OhneMediumGas", true, 1, 1.2L, 1, 0, 0.05L, 50},
                      Fehlfall{"OhneGeschwindigkeit", false, 0, 1000, 1, 0, 0.05L, 50},
                      Fehlfall{"OhneDichteFluessig", false, 1, 0, 1, 0, 0.05L, 50},
                      Fehlfall{"OhneDurchmesser", false, 1, 1000, 1, 0, 0.05L, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The outputs are the run's own fields by reference; on overflow only the regime is changed, to
// Bereich_Unberechenbar, while Re and La keep 1234 and 0.03.
TEST_F(Reibungszahl, UeberlaufSetztBereich4UndStelltDenStrangWiederHer)
{
    // The run's own fields as the run-data page passes them.
    r().Stroemungsbereich = Bereich_Glatt;
    r().Re = 1234;
    r().La = 0.03L;
    const StrangRecord vorher = r();
    // Re = 1e4930 * 0.05 / 1e-10 * 1e6 overflows.
    EXPECT_FALSE(Reibungszahl_Berechnen(*P, r().Stroemungsbereich, r().Re, r().La, 1e4930L, 1000,
                                        1e-10L, 0));
    EXPECT_EQ(r().Stroemungsbereich, Bereich_Unberechenbar);
    EXPECT_EQ(r().Re, 1234);
    EXPECT_EQ(r().La, 0.03L);
    // Copies the old regime back so the comparison proves no other field of the run was touched.
    StrangRecord ohne_bereich = r();
    ohne_bereich.Stroemungsbereich = vorher.Stroemungsbereich;
    EXPECT_EQ(ohne_bereich, vorher);
}

// The operating state of run 1, liquid or gas.
class Betriebszustand : public ::testing::Test {
  protected:
    void SetUp() override { P = neues_projekt(); }
    StrangRecord& r() { return P->Akt(); }
    // Keeps the relative values consistent with the absolute ones: 1 bar and 273 K are the
    // offsets.
    void gas(Real Pabs, Real Tabs, Real DichteNorm)
    {
        r().Aggregatzustand = Gasfoermig;
        r().Pabs = Pabs;
        r().Prel = Pabs - 1;
        r().Tabs = Tabs;
        r().Trel = Tabs - 273;
        r().DichteNorm = DichteNorm;
    }
    void fluessigkeit(Real DichteNorm, Real DichteBetr)
    {
        r().Aggregatzustand = Fluessig;
        r().DichteNorm = DichteNorm;
        r().DichteBetr = DichteBetr;
    }
    std::unique_ptr<Projekt> P;
};

TEST_F(Betriebszustand, GasdichteMitDemFaktor270)
{
    // The returned object is held for the whole test; the display text then carries four decimals
    // with a point.
    auto sprache = englisch();
    gas(1, 273, 1.293L);
    ASSERT_TRUE(Dichte_Betrieb_Gas(*P));
    // 1 * 270 / 273 * 1.293, not 1.293
    EXPECT_NEAR(r().DichteBetr, 1.27879120879121L, 1e-12);
    EXPECT_EQ(P->Strangtexte.DichteBetr, QStringLiteral("1.2788"));
}

// QBetr comes out exactly 50 from the pressure ratio 2 : 1 at 273 K; the density ratio 1.293 /
// 2.5576 would give 50.56 instead.
TEST_F(Betriebszustand, GasvolumenstromFolgtDemDruck)
{
    gas(2, 273, 1.293L);
    r().DichteBetr = 2.5576L;
    r().QNorm = 100;
    ASSERT_TRUE(QBetr_aus_QNorm(*P));
    EXPECT_NEAR(r().QBetr, 50, 1e-12);

    r().QBetr = 50;
    r().QNorm = 0;
    ASSERT_TRUE(QNorm_aus_QBetr(*P));
    EXPECT_NEAR(r().QNorm, 100, 1e-12);

    // QKg = QNorm * DichteNorm = 100 * 1.293.
    ASSERT_TRUE(QKg_aus_QNorm(*P));
    EXPECT_NEAR(r().QKg, 129.3L, 1e-12);
}

TEST_F(Betriebszustand, FluessigkeitsvolumenstromMitDemDichteverhaeltnis)
{
    fluessigkeit(1000, 990);
    // Tabs and Pabs make the state complete; the liquid result depends only on the densities.
    r().Tabs = 313;
    r().Pabs = 2;
    r().QNorm = 10;
    ASSERT_TRUE(QBetr_aus_QNorm(*P));
    EXPECT_NEAR(r().QBetr, 10.1010101010101L, 1e-12); // 10 * 1000 / 990
    ASSERT_TRUE(QKg_aus_QNorm(*P));
    EXPECT_NEAR(r().QKg, 10000, 1e-9);
}

TEST_F(Betriebszustand, MassestromGibtDieselbenVolumenstroeme)
{
    // The order of the mass-flow entry: QNorm from QKg, QBetr from QKg, QNorm again from QBetr.
    fluessigkeit(1000, 990);
    r().Tabs = 313;
    r().Pabs = 2;
    r().QKg = 10000;
    ASSERT_TRUE(QNorm_aus_QKg(*P));
    EXPECT_NEAR(r().QNorm, 10, 1e-12);
    ASSERT_TRUE(QBetr_aus_QKg(*P));
    EXPECT_NEAR(r().QBetr, 10.1010101010101L, 1e-12);
    ASSERT_TRUE(QNorm_aus_QBetr(*P));
    EXPECT_NEAR(r().QNorm, 10, 1e-12);
}

// At 273 K both the square-root factor and the Sutherland factor are 1, so every c returns
// VdynNorm.
TEST_F(Betriebszustand, SutherlandBei273GibtDieNormviskositaet)
{
    gas(2, 273, 1.293L);
    r().VdynNorm = 0.0171L;
    for (Real c : {1.0L, 110.0L, 300.0L}) {
        r().c = c;
        r().VdynBetr = 0;
        ASSERT_TRUE(Visk_Betrieb_Gas(*P)) << "c = " << static_cast<double>(c);
        EXPECT_NEAR(r().VdynBetr, 0.0171L, 1e-15) << "c = " << static_cast<double>(c);
    }
}

TEST_F(Betriebszustand, SutherlandBei100Grad)
{
    gas(2, 373, 1.293L);
    r().VdynNorm = 0.0171L;
    r().c = 110;
    ASSERT_TRUE(Visk_Betrieb_Gas(*P));
    // sqrt(373 / 273) * 0.0171 * (1 + 110 / 273) / (1 + 110 / 373)
    EXPECT_NEAR(r().VdynBetr, 0.0216554409232081L, 1e-14);
}

// The run routine treats c = 0 as missing and leaves VdynBetr at 0.5, whereas Gasviskositaet below
// accepts c = 0.
TEST_F(Betriebszustand, SutherlandOhneKonstanteAendertNichts)
{
    gas(2, 373, 1.293L);
    r().VdynNorm = 0.0171L;
    r().c = 0;
    r().VdynBetr = 0.5L;
    EXPECT_FALSE(Visk_Betrieb_Gas(*P));
    EXPECT_EQ(r().VdynBetr, 0.5L);
}

// The helpers take temperatures in °C: 100 becomes 373 K and 0 becomes 273 K.
TEST(Gasgesetze, DieTeilroutinenRechnenMitDenselbenGesetzen)
{
    // 2 * 270 / 273 * 1.293
    EXPECT_NEAR(Gasdichte(2, 0, 1.293L), 2.55758241758242L, 1e-12);
    // With c = 0 only the square-root law is left: sqrt(373 / 273) * 0.0171.
    EXPECT_NEAR(Gasviskositaet(100, 0.0171L, 0), 0.0199879936489356L, 1e-14);
    EXPECT_NEAR(Gasviskositaet(0, 0.0171L, 110), 0.0171L, 1e-15);
}

// W = 36 / 0.01 / 3600 = 1 m/s; unlike Dichte_Betrieb_Gas this routine does not update its display
// text.
TEST_F(Betriebszustand, GeschwindigkeitOhneAnzeigetexte)
{
    r().QBetr = 36;
    r().Querschnitt = 0.01L;
    P->Strangtexte.W = QStringLiteral("alt");
    ASSERT_TRUE(Geschwindigkeit_Berechnen(*P));
    EXPECT_NEAR(r().W, 1, 1e-15); // 36 / 0.01 / 3600
    EXPECT_EQ(P->Strangtexte.W, QStringLiteral("alt"));
}

using Routine = bool (*)(Projekt&);

// routine is called on run 1, feld is the one field it writes, and aendern breaks one input of the
// complete state.
struct Zustandsfall {
    const char* name;
    bool gas;
    Routine routine;
    Real StrangRecord::*feld;
    std::function<void(StrangRecord&)> aendern;
};

// A state in which every routine of the operating state can work.
void vollstaendig(StrangRecord& r, bool gas)
{
    // One state serves gas and liquid; the gas routines only need the densities to be present, not
    // realistic for gas.
    r.Aggregatzustand = gas ? Gasfoermig : Fluessig;
    r.Tabs = 293;
    r.Pabs = 2;
    r.QNorm = 10;
    r.QBetr = 10;
    r.QKg = 10000;
    r.DichteNorm = 1000;
    r.DichteBetr = 990;
    r.VdynNorm = 0.0171L;
    r.c = 110;
    r.Querschnitt = 0.002L;
}

class FehlenderZustand : public ::testing::TestWithParam<Zustandsfall> {};

TEST_P(FehlenderZustand, AendertNichts)
{
    const Zustandsfall& f = GetParam();
    auto P = neues_projekt();
    StrangRecord& r = P->Akt();
    vollstaendig(r, f.gas);
    f.aendern(r);
    // 77 is set after aendern so that any write to the output field, including a zero, shows up in
    // the comparison of the whole record.
    r.*f.feld = 77;
    const StrangRecord vorher = r;
    EXPECT_FALSE(f.routine(*P));
    EXPECT_EQ(r, vorher);
}

// Each case removes one required input; a norm density of 0.5e-10 already counts as missing, like
// the 1e-10 threshold for roughness.
INSTANTIATE_TEST_SUITE_P(
    Tabelle, FehlenderZustand,
    ::testing::Values(
        Zustandsfall{"GasdichteOhneTemperatur", true, Dichte_Betrieb_Gas, &StrangRecord::DichteBetr,
                     [](StrangRecord& r) { r.Tabs = 0; }},
        Zustandsfall{"GasdichteOhneNormdichte", true, Dichte_Betrieb_Gas, &StrangRecord::DichteBetr,
                     [](StrangRecord& r) { r.DichteNorm = 0.5e-10L; }},
        // The gas formula does not use DichteBetr, yet it is a required input.
        Zustandsfall{"QBetrGasOhneBetriebsdichte", true, QBetr_aus_QNorm, &StrangRecord::QBetr,
                     [](StrangRecord& r) { r.DichteBetr = 0; }},
        Zustandsfall{"QBetrOhneNormmenge", false, QBetr_aus_QNorm, &StrangRecord::QBetr,
                     [](StrangRecord& r) { r.QNorm = 0; }},
        Zustandsfall{"QNormFluessigOhneDruck", false, QNorm_aus_QBetr, &StrangRecord::QNorm,
                     [](StrangRecord& r) { r.Pabs = 0; }},
        Zustandsfall{"QNormOhneBetriebsmenge", true, QNorm_aus_QBetr, &StrangRecord::QNorm,
                     [](StrangRecord& r) { r.QBetr = 0; }},
        Zustandsfall{"QKgOhneNormdichte", false, QKg_aus_QNorm, &StrangRecord::QKg,
                     [](StrangRecord& r) { r.DichteNorm = 0; }},
        Zustandsfall{"QNormOhneMassestrom", false, QNorm_aus_QKg, &StrangRecord::QNorm,
                     [](StrangRecord& r) { r.QKg = 0; }},
        Zustandsfall{"QBetrOhneBetriebsdichte", false, QBetr_aus_QKg, &StrangRecord::QBetr,
                     [](StrangRecord& r) { r.DichteBetr = 0; }},
        Zustandsfall{"ViskositaetOhneNormviskositaet", true, Visk_Betrieb_Gas,
                     &StrangRecord::VdynBetr, [](StrangRecord& r) { r.VdynNorm = 0; }},
        Zustandsfall{"GeschwindigkeitOhneQuerschnitt", false, Geschwindigkeit_Berechnen,
                     &StrangRecord::W, [](StrangRecord& r) { r.Querschnitt = 0; }},
        Zustandsfall{"GeschwindigkeitOhneMenge", false, Geschwindigkeit_Berechnen, &StrangRecord::W,
                     [](StrangRecord& r) { r.QBetr = 0; }}),
    [](const auto& info) { return std::string(info.param.name); });

class ZustandRechenfehler : public ::testing::TestWithParam<Zustandsfall> {};

// Where inputs are present but the arithmetic fails, the routine returns false and resets its
// output field from 77 to zero.
TEST_P(ZustandRechenfehler, SetztDasFeldAufNull)
{
    const Zustandsfall& f = GetParam();
    auto P = neues_projekt();
    StrangRecord& r = P->Akt();
    vollstaendig(r, f.gas);
    f.aendern(r);
    r.*f.feld = 77;
    EXPECT_FALSE(f.routine(*P));
    EXPECT_EQ(r.*f.feld, 0);
}

// Each case keeps every required input present and makes only the division or multiplication
// itself fail.
INSTANTIATE_TEST_SUITE_P(
    Tabelle, ZustandRechenfehler,
    ::testing::Values(
        // DichteNorm is no required input of the liquid conversion: 10 * 990 / 0.
        Zustandsfall{"QNormFluessigDurchNull", false, QNorm_aus_QBetr, &StrangRecord::QNorm,
                     [](StrangRecord& r) { r.DichteNorm = 0; }},
        Zustandsfall{"QBetrUeberlauf", false, QBetr_aus_QNorm, &StrangRecord::QBetr,
                     [](StrangRecord& r) {
                         // 1e4930 * 1e10 gives 1e4940, past the range of Real, as in the overflow
                         // test of the heat-flow routine.
                         r.QNorm = 1e4930L;
                         r.DichteNorm = 1e10L;
                     }},
        Zustandsfall{"QKgUeberlauf", false, QKg_aus_QNorm, &StrangRecord::QKg,
                     [](StrangRecord& r) { r.QNorm = 1e4930L; }},
        Zustandsfall{"QNormAusQKgUeberlauf", false, QNorm_aus_QKg, &StrangRecord::QNorm,
                     [](StrangRecord& r) {
                         // 1e4930 / 1e-5 = 1e4935 overflows; the QBetr case below does the same
                         // through DichteBetr.
                         r.QKg = 1e4930L;
                         r.DichteNorm = 1e-5L;
                     }},
        Zustandsfall{"QBetrAusQKgUeberlauf", false, QBetr_aus_QKg, &StrangRecord::QBetr,
                     [](StrangRecord& r) {
                         r.QKg = 1e4930L;
                         r.DichteBetr = 1e-5L;
                     }},
        Zustandsfall{"GasdichteUeberlauf", true, Dichte_Betrieb_Gas, &StrangRecord::DichteBetr,
                     [](StrangRecord& r) { r.Pabs = 1e4930L; }},
        Zustandsfall{"ViskositaetUeberlauf", true, Visk_Betrieb_Gas, &StrangRecord::VdynBetr,
                     [](StrangRecord& r) {
                         r.VdynNorm = 1e4930L;
                         r.c = 1e10L;
                     }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Geschwindigkeit, RechenfehlerLaesstDieGeschwindigkeitStehen)
{
    auto P = neues_projekt();
    StrangRecord& r = P->Akt();
    // 1e4930 / 1e-9 overflows, yet unlike the routines above W keeps its old 3.
    r.QBetr = 1e4930L;
    r.Querschnitt = 1e-9L;
    r.W = 3;
    EXPECT_FALSE(Geschwindigkeit_Berechnen(*P));
    EXPECT_EQ(r.W, 3);
}

} // namespace
