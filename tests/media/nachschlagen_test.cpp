// SPDX-License-Identifier: GPL-3.0-or-later
#include "nachschlagen.h"

#include "meldungen.h"
#include "pruefhilfen.h"
#include "testhilfen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace {

struct Zeile {
    Real T, nu, rho;
};

// Suffix of every expected table message; it begins with a carriage return, so the hint follows
// the temperature sentence on its own line.
const QString Ergaenzen = QStringLiteral("\rBite ergänzen Sie die Mediendatei.");

// Only concatenates: the caller passes the temperature already as the text the look-up must show,
// rounded to whole degrees (9.999 is passed as "10").
QString dichtemeldung(const char* T)
{
    return QStringLiteral("Für ") + QString::fromLatin1(T) +
           QStringLiteral(" °C liegt kein Dichtewert vor") + Ergaenzen;
}
// Same as dichtemeldung, but with the viscosity wording that Viskositaet_Bei and
// VkinNorm_Bestimmen leave behind.
QString viskositaetsmeldung(const char* T)
{
    return QStringLiteral("Für ") + QString::fromLatin1(T) +
           QStringLiteral(" °C liegt kein Viskositätswert vor") + Ergaenzen;
}

// A project whose current liquid holds the given rows and then the end mark.
class Nachschlagen : public ::testing::Test {
  protected:
    // Rows are written from index 1 upwards, each with all three columns, and Tabellenende goes
    // into the temperature column of the row after the last one. Two rows fill rows 1 and 2 and
    // put the end mark in row 3. With endmarke false, the rows after the given ones keep what the
    // fresh project had.
    void tabelle(const std::vector<Zeile>& zeilen, bool endmarke = true)
    {
        MediumFrecord& f = P->Akt_Fluessigkeit;
        int i = 1;
        for (const Zeile& z : zeilen) {
            f.Temperatur[i] = z.T;
            f.Viskositaet[i] = z.nu;
            f.Dichte[i] = z.rho;
            ++i;
        }
        if (endmarke)
            f.Temperatur[i] = Tabellenende;
    }
    // Two rows, at 10 °C and 20 °C, which most tests interpolate between; the end mark lands in
    // row 3.
    void wasser() { tabelle({{10, 1.307L, 999.7L}, {20, 1.004L, 998.2L}}); }

    // Every test gets a new project, whose liquid table starts empty.
    std::unique_ptr<Projekt> P = neues_projekt();
    // Gathers the messages shown during a test, so a test can check whether a look-up reported
    // anything through the general message path.
    Meldungen_Sammeln sammler;
};

TEST_F(Nachschlagen, ExactRowOrStraightLineBetweenNeighbours)
{
    wasser();
    // Expected values are straight lines between the rows for both columns. At 15 °C, halfway:
    // density (999.7 + 998.2) / 2 = 998.95 and viscosity (1.307 + 1.004) / 2 = 1.1555. At 12.5 °C,
    // a quarter of the way: 999.7 − 0.25·1.5 = 999.325 and 1.307 − 0.25·0.303 = 1.23125.
    const struct {
        Real T, rho, nu;
    } faelle[] = {{10, 999.7L, 1.307L},
                  {20, 998.2L, 1.004L},
                  {15, 998.95L, 1.1555L},
                  {12.5L, 999.325L, 1.23125L}};
    for (const auto& f : faelle) {
        // Starting at −1 catches a look-up that reports success without writing its result.
        Real rho = -1, nu = -1;
        EXPECT_TRUE(Dichte_Bei(*P, rho, f.T)) << double(f.T);
        EXPECT_TRUE(Viskositaet_Bei(*P, nu, f.T)) << double(f.T);
        EXPECT_NEAR(double(rho), double(f.rho), 1e-12) << double(f.T);
        EXPECT_NEAR(double(nu), double(f.nu), 1e-12) << double(f.T);
    }
    Real rho = 0;
    // Density at 20 °C hits row 2 exactly, so the value is compared bit for bit, not within a
    // tolerance.
    ASSERT_TRUE(Dichte_Norm_Bestimmen(*P, rho));
    EXPECT_EQ(rho, 998.2L);
    EXPECT_TRUE(sammler.meldungen.empty());
}

TEST_F(Nachschlagen, OutsideTheTableLeavesAMessageAndTheOldValue)
{
    wasser();
    // The message shows the temperature rounded to whole degrees: 9.999 becomes "10", −0.4 becomes
    // "0" and −1.5 becomes "−2". Every case lies outside the range from 10 to 20.
    const struct {
        Real T;
        bool dichte;
        QString meldung;
    } faelle[] = {
        {25, true, dichtemeldung("25")},           {5, true, dichtemeldung("5")},
        {25, false, viskositaetsmeldung("25")},    {5, false, viskositaetsmeldung("5")},
        {9.999L, true, dichtemeldung("10")},       {-5, true, dichtemeldung("-5")},
        {-1.5L, false, viskositaetsmeldung("-2")}, {-0.4L, true, dichtemeldung("0")},
        {600, true, dichtemeldung("600")},
    };
    for (const auto& f : faelle) {
        // Cleared before each call, so the comparison sees only this call's message.
        P->Tabellenmeldung.clear();
        // This odd value must come back unchanged, which proves a failed look-up does not write
        // its output.
        Real aus = 123.25L;
        const bool ok = f.dichte ? Dichte_Bei(*P, aus, f.T) : Viskositaet_Bei(*P, aus, f.T);
        EXPECT_FALSE(ok) << double(f.T);
        EXPECT_EQ(aus, 123.25L) << double(f.T);
        EXPECT_EQ(P->Tabellenmeldung, f.meldung) << double(f.T);
    }
    EXPECT_TRUE(sammler.meldungen.empty())
        << "the calculation shows these messages, not the look-up";
}

TEST_F(Nachschlagen, HalvesInTheMessageGoToTheEvenNeighbour)
{
    wasser();
    // Every temperature is above the table, so each call fails. Halves go to the even neighbour:
    // 20.5 gives 20, 21.5 and 22.5 give 22. 20.6 shows that other fractions round normally.
    const std::pair<Real, const char*> faelle[] = {
        {20.5L, "20"}, {21.5L, "22"}, {22.5L, "22"}, {20.6L, "21"}};
    for (const auto& [T, text] : faelle) {
        Real aus = 0;
        EXPECT_FALSE(Dichte_Bei(*P, aus, T));
        EXPECT_EQ(P->Tabellenmeldung, dichtemeldung(text)) << double(T);
    }
}

TEST_F(Nachschlagen, NoTemperatureGivenFailsSilently)
{
    wasser();
    // The preset text must survive. These temperatures are treated as "no temperature": the
    // look-ups fail without a message and without touching the output.
    P->Tabellenmeldung = QStringLiteral("vorher");
    Real aus = 7;
    EXPECT_FALSE(Dichte_Bei(*P, aus, -100001));
    EXPECT_FALSE(Viskositaet_Bei(*P, aus, -1e9L));
    EXPECT_EQ(aus, 7);
    EXPECT_EQ(P->Tabellenmeldung, QStringLiteral("vorher"));
}

TEST_F(Nachschlagen, DensityAt20MissingIsShownAsWarning)
{
    // A new project's liquid table is empty; a table starting above 20 has no value either.
    for (bool leer : {true, false}) {
        // Emptied on each pass, so the size check counts only this pass's messages.
        sammler.leeren();
        if (!leer)
            tabelle({{30, 1, 995}, {40, 0.8L, 992}});
        Real aus = 555;
        EXPECT_FALSE(Dichte_Norm_Bestimmen(*P, aus));
        EXPECT_EQ(aus, 555);
        // Unlike Dichte_Bei, this failure goes through the message collector as a warning. Its
        // wording differs from dichtemeldung("20"): there is no space before °C and two spaces
        // after it.
        ASSERT_EQ(sammler.meldungen.size(), 1u);
        EXPECT_EQ(sammler.meldungen[0].text,
                  QStringLiteral("Für 20°C  liegt kein Dichtewert vor") + Ergaenzen);
        EXPECT_EQ(sammler.meldungen[0].art, Meldungsart::Warnung);
    }
}

TEST_F(Nachschlagen, NewProjectHasNoValueAnywhere)
{
    Real aus = 1;
    // On the empty table even 20 counts as outside.
    EXPECT_TRUE(Ausserhalb_Tabelle(*P, 20));
    EXPECT_FALSE(Dichte_Bei(*P, aus, 20));
    EXPECT_EQ(P->Tabellenmeldung, dichtemeldung("20"));
    EXPECT_FALSE(Viskositaet_Bei(*P, aus, 20));
    EXPECT_EQ(P->Tabellenmeldung, viskositaetsmeldung("20"));
    // Neither failed look-up wrote the output.
    EXPECT_EQ(aus, 1);
}

TEST_F(Nachschlagen, SingleRowTableAnswersOnlyItsOwnTemperature)
{
    // With a single row, the lowest and highest temperature are the same.
    tabelle({{20, 1.004L, 998.2L}});
    Real rho = 0;
    EXPECT_TRUE(Dichte_Norm_Bestimmen(*P, rho));
    EXPECT_EQ(rho, 998.2L);
    EXPECT_TRUE(Dichte_Bei(*P, rho, 20));
    EXPECT_FALSE(Ausserhalb_Tabelle(*P, 20));
    // Only the row's own 20 counts as inside; 0.0 also checks a point well below it.
    for (Real T : {19.9L, 20.1L, 0.0L}) {
        EXPECT_TRUE(Ausserhalb_Tabelle(*P, T)) << double(T);
        EXPECT_FALSE(Dichte_Bei(*P, rho, T)) << double(T);
        EXPECT_FALSE(Viskositaet_Bei(*P, rho, T)) << double(T);
    }
}

TEST_F(Nachschlagen, BothEndsBelongToTheTable)
{
    wasser();
    // Both limits are inclusive: 10 and 20 are inside, 9.99 and 20.01 are not.
    EXPECT_FALSE(Ausserhalb_Tabelle(*P, 10));
    EXPECT_FALSE(Ausserhalb_Tabelle(*P, 20));
    EXPECT_FALSE(Ausserhalb_Tabelle(*P, 15));
    EXPECT_TRUE(Ausserhalb_Tabelle(*P, 9.99L));
    EXPECT_TRUE(Ausserhalb_Tabelle(*P, 20.01L));
}

TEST_F(Nachschlagen, FullTableOf49RowsReachesItsLastRow)
{
    std::vector<Zeile> zeilen;
    // Row i has T = 10i, viscosity 50 − i and density 1000 − i. Row 49 is at 490 °C, with density
    // 951 and viscosity 1.
    for (int i = 1; i <= 49; ++i)
        zeilen.push_back({Real(10 * i), Real(50 - i), Real(1000 - i)});
    tabelle(zeilen); // end mark in row 50
    Real aus = 0;
    EXPECT_TRUE(Dichte_Bei(*P, aus, 490));
    EXPECT_EQ(aus, 951);
    // 485 lies halfway between row 48 (viscosity 2) and row 49 (viscosity 1), which gives 1.5.
    EXPECT_TRUE(Viskositaet_Bei(*P, aus, 485));
    EXPECT_NEAR(double(aus), 1.5, 1e-12);
    // 491 is just above the top row, so the message names "491".
    EXPECT_FALSE(Dichte_Bei(*P, aus, 491));
    EXPECT_EQ(P->Tabellenmeldung, dichtemeldung("491"));
}

TEST_F(Nachschlagen, TableWithoutEndMark)
{
    std::vector<Zeile> zeilen;
    // All 50 rows carry a temperature, so no end mark follows the data.
    for (int i = 1; i <= 50; ++i)
        zeilen.push_back({Real(10 * i), 2, 990});
    tabelle(zeilen, false);

    Real aus = 5;
    // Here a failure sets the output to 0, while a temperature outside a marked table keeps the
    // old value.
    EXPECT_FALSE(Dichte_Bei(*P, aus, 15));
    EXPECT_EQ(aus, 0);
    aus = 5;
    EXPECT_FALSE(Viskositaet_Bei(*P, aus, 15));
    EXPECT_EQ(aus, 0);
    // VkinNorm_Bestimmen fails the same way and zeroes the stored value.
    P->Akt().VkinNorm = 5;
    EXPECT_FALSE(VkinNorm_Bestimmen(*P));
    EXPECT_EQ(P->Akt().VkinNorm, 0);

    // Here the error is left to the program's general error display.
    aus = 5;
    EXPECT_THROW(Dichte_Norm_Bestimmen(*P, aus), Fehler);
    EXPECT_EQ(aus, 5);
    EXPECT_TRUE(sammler.meldungen.empty());
}

TEST_F(Nachschlagen, VkinNormIsTheViscosityAt20OfTheCurrentRun)
{
    // Two runs are set up and the second is made current, so the test can check which run receives
    // the value.
    Strang_Initialisieren(*P, 2);
    P->Akt_Strang = 2;
    wasser();
    ASSERT_TRUE(VkinNorm_Bestimmen(*P));
    // Only the current run gets the viscosity at 20 °C (row 2, 1.004); run 1 stays 0.
    EXPECT_EQ(P->Straenge[2].VkinNorm, 1.004L);
    EXPECT_EQ(P->Straenge[1].VkinNorm, 0);

    // Without a 20 °C row the value is kept, and the message is left in Tabellenmeldung, not in
    // the collector that Dichte_Norm_Bestimmen uses.
    tabelle({{30, 1, 995}, {40, 0.8L, 992}});
    P->Straenge[2].VkinNorm = 3;
    EXPECT_FALSE(VkinNorm_Bestimmen(*P));
    EXPECT_EQ(P->Straenge[2].VkinNorm, 3);
    EXPECT_EQ(P->Tabellenmeldung, viskositaetsmeldung("20"));
}

TEST_F(Nachschlagen, LookUpsNeverWriteTheTable)
{
    wasser();
    // A copy taken before the look-ups; the record's == must then find it unchanged after calls
    // inside, at the edge of and outside the range.
    const MediumFrecord vorher = P->Akt_Fluessigkeit;
    Real aus = 0;
    for (Real T : {5.0L, 10.0L, 15.0L, 25.0L}) {
        Dichte_Bei(*P, aus, T);
        Viskositaet_Bei(*P, aus, T);
    }
    Dichte_Norm_Bestimmen(*P, aus);
    EXPECT_TRUE(P->Akt_Fluessigkeit == vorher);
}

// ------------------------------------------------------------ interpolation

TEST(Linear_Interpolieren, StraightLineThroughBothPoints)
{
    // The arguments are x1, x, x2, y1, y2. The points are (10, 999.7) and (20, 998.2). At 25 the
    // line is extended past x2: 999.7 − 15·0.15 = 997.45. At both ends the exact y values come
    // back.
    EXPECT_NEAR(double(Linear_Interpolieren(10, 15, 20, 999.7L, 998.2L)), 998.95, 1e-12);
    EXPECT_EQ(Linear_Interpolieren(10, 10, 20, 999.7L, 998.2L), 999.7L);
    EXPECT_EQ(Linear_Interpolieren(10, 20, 20, 999.7L, 998.2L), 998.2L);
    EXPECT_NEAR(double(Linear_Interpolieren(10, 25, 20, 999.7L, 998.2L)), 997.45, 1e-12);
}

TEST(Viskositaet_Interpolieren, DoubleLogarithmicBetweenTwoPoints)
{
    // The argument order differs from Linear_Interpolieren: T1, ν1, T2, ν2, then T. At both ends
    // the given viscosities come back.
    EXPECT_NEAR(double(Viskositaet_Interpolieren(20, 10, 40, 5, 20)), 10, 1e-12);
    EXPECT_NEAR(double(Viskositaet_Interpolieren(20, 10, 40, 5, 40)), 5, 1e-12);
    // exp(exp(ln ln 10 + (T - 20) (ln ln 5 - ln ln 10) / 20))
    const std::pair<Real, double> faelle[] = {
        {25, 8.210215548915366}, {30, 6.855580894502702}, {35, 5.813542886116391}};
    for (const auto& [T, nu] : faelle) {
        const Real wert = Viskositaet_Interpolieren(20, 10, 40, 5, T);
        EXPECT_NEAR(double(wert), nu, 1e-9) << double(T);
        // Between the points the double-logarithmic curve lies below the straight line. At 30 the
        // line gives 7.5, the curve about 6.856.
        EXPECT_LT(wert, Linear_Interpolieren(20, T, 40, 10, 5)) << double(T);
    }
}

} // namespace

// The prepared table must find exactly what the row-by-row search finds: the same bits, the same
// failure and the same message, for ordered tables and for the odd ones it leaves to that search.
TEST_F(Nachschlagen, PreparedTableFindsWhatTheRowSearchFinds)
{
    const Real E = Tabellenende;
    // Each entry is a temperature column; the loop below pads it with end marks up to
    // Max_Tabellenzeilen.
    const std::vector<std::vector<Real>> tabellen = {
        {0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100, E},
        {-40, -3.5L, 0.25L, 17, 99.75L, 180, 310, E},
        {20, E},
        {10, 20, E, 15, E},     // an exact row beyond the end mark inside the range
        {10, 20, E, 5, 500, E}, // rows beyond the end mark outside the range
        {10, 30, 20, 40, E},    // out of order
        {10, 20, 20, 30, E},    // a temperature twice
        {10, 100000, E, E},     // the end mark inside the range
        {E},                    // empty
    };
    // The temperatures hit rows exactly, fall between rows, lie just outside them and reach far
    // past every table.
    const Real temperaturen[] = {-50, -40, -3.5L, -1,  0,   0.25L, 5,     9.999L, 10,    12.5L,
                                 15,  17,  19.5L, 20,  25,  30,    35,    40,     55.5L, 99.75L,
                                 100, 101, 180,   250, 310, 311,   99999, 100000};
    for (const auto& tab : tabellen) {
        MediumFrecord& f = P->Akt_Fluessigkeit;
        // Density and viscosity depend only on the row index, so every row gives distinct values.
        // Row 2, for example, has density 1000 − 0.37·4 = 998.52 and viscosity 2.5 / 2.3.
        for (int i = 1; i <= Max_Tabellenzeilen; ++i) {
            f.Temperatur[i] = i <= int(tab.size()) ? tab[std::size_t(i - 1)] : E;
            f.Dichte[i] = 1000 - 0.37L * i * i;
            f.Viskositaet[i] = 2.5L / (i + 0.3L);
        }
        // Built from the record after it is filled, so it has to be built again for each table.
        const Tabellensuche suche(f);
        for (Real T : temperaturen) {
            for (bool dichte : {true, false}) {
                // Both start at −7, so outputs that a failure leaves alone still compare equal.
                Real allgemein = -7, vorbereitet = -7;
                P->Tabellenmeldung.clear();
                const bool ok1 =
                    dichte ? Dichte_Bei(*P, allgemein, T) : Viskositaet_Bei(*P, allgemein, T);
                const QString meldung1 = P->Tabellenmeldung;
                // Cleared between the two calls, so each message is compared on its own.
                P->Tabellenmeldung.clear();
                const bool ok2 = dichte ? Dichte_Bei(*P, suche, vorbereitet, T)
                                        : Viskositaet_Bei(*P, suche, vorbereitet, T);
                // Names the table index, the temperature and the column, so a failure shows which
                // case broke.
                SCOPED_TRACE(testing::Message()
                             << "Tabelle " << &tab - tabellen.data() << ", T " << double(T)
                             << (dichte ? " Dichte" : " Viskosität"));
                EXPECT_EQ(ok1, ok2);
                // Compares bytes, not values, so the two searches must give exactly the same bits,
                // not just numbers within a tolerance.
                EXPECT_EQ(std::memcmp(&allgemein, &vorbereitet, 10), 0)
                    << double(allgemein) << " / " << double(vorbereitet);
                EXPECT_EQ(meldung1, P->Tabellenmeldung);
            }
        }
    }
}
