// SPDX-License-Identifier: GPL-3.0-or-later
#include "fluessigkeitstabelle.h"

#include "../calc/rechenhilfen.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A table with the given rows, the end mark after them and zeros beyond.
MediumFrecord tabelle(const std::vector<Tabellenzeile>& zeilen)
{
    const auto P = neues_projekt();
    fluessigkeit_setzen(*P, {});
    MediumFrecord F = P->Akt_Fluessigkeit;
    // The rows over the end mark of the empty table, each moving the mark down by one.
    for (int k = 1; k <= int(zeilen.size()); ++k) {
        const Tabellenzeile& z = zeilen[std::size_t(k - 1)];
        F.Temperatur[k + 1] = Tabellenende;
        F.Temperatur[k] = z.T;
        F.Viskositaet[k] = z.nu;
        F.Dichte[k] = z.rho;
    }
    return F;
}

// The temperatures up to the end mark.
std::vector<Real> temperaturen(const MediumFrecord& F)
{
    std::vector<Real> t;
    for (int k = 1; k <= Max_Tabellenzeilen && F.Temperatur[k] != Tabellenende; ++k)
        t.push_back(F.Temperatur[k]);
    return t;
}

} // namespace

// The editor's "Sortieren": order, then duplicates, then rows without viscosity or density; the
// first row marked as gone ends the table. (The cases stood as window tests of the medium editor,
// tests/ui/medienform_test.cpp, Sortieren.)
TEST(Fluessigkeitstabelle, OrdnenUndPruefen)
{
    struct Fall {
        const char* name;
        std::vector<Tabellenzeile> zeilen;
        std::vector<Real> bleiben;
        Real visk_danach; // viscosity of the row after the kept ones: -1 where a check marked it
    };
    const Fall faelle[] = {
        // After sorting 20, 20, 40, 60 the second 20 is marked and ends the table.
        {"DoppelteTemperatur", {{40, 3, 900}, {20, 5, 910}, {20, 4, 911}, {60, 2, 890}}, {20}, -1},
        {"Ungeordnet", {{60, 2, 890}, {20, 5, 910}, {40, 3, 900}}, {20, 40, 60}, 0},
        {"ViskositaetNull", {{20, 5, 910}, {40, 0, 900}, {60, 2, 890}}, {20}, -1},
        {"DichteNegativ", {{60, 2, 890}, {20, 5, -1}, {40, 3, 900}}, {}, -1},
    };
    for (const Fall& f : faelle) {
        MediumFrecord F = tabelle(f.zeilen);
        const int zeilen = int(f.zeilen.size());
        Nach_Temperatur_Ordnen(F, zeilen);
        Doppelte_Temperaturen_Streichen(F, zeilen);
        Leere_Zeilen_Streichen(F, zeilen);
        EXPECT_EQ(temperaturen(F), f.bleiben) << f.name;
        const int n = int(f.bleiben.size());
        EXPECT_EQ(F.Viskositaet[n + 1], f.visk_danach) << f.name;
    }
}

TEST(Fluessigkeitstabelle, OrdnenNimmtDieWerteMit)
{
    MediumFrecord F = tabelle({{60, 2, 890}, {20, 5, 910}, {40, 3, 900}});
    Nach_Temperatur_Ordnen(F, 3);
    EXPECT_EQ(F, tabelle({{20, 5, 910}, {40, 3, 900}, {60, 2, 890}}));
}

TEST(Fluessigkeitstabelle, Temperaturreihe)
{
    struct Fall {
        const char* name;
        Real unten, oben, schritt;
        int anzahl; // temperatures written
        Real letzte;
    };
    const Fall faelle[] = {
        {"Zehner", 0, 100, 10, 11, 100},      {"Zweier", 0, 100, 2, 50, 98},
        {"Halbe", 0.5L, 2.5L, 0.5L, 5, 2.5L}, {"UntenUeberOben", 50, 10, 5, 1, 50},
        {"SchrittNull", 20, 30, 0, 50, 20},
    };
    for (const Fall& f : faelle) {
        MediumFrecord F = tabelle({{-1, 3, 700}});
        Temperaturreihe_Fuellen(F, f.unten, f.oben, f.schritt);
        EXPECT_EQ(F.Temperatur[1], f.unten) << f.name;
        EXPECT_NEAR(F.Temperatur[f.anzahl], f.letzte, 1e-12) << f.name;
        for (int k = 2; k <= f.anzahl; ++k)
            ASSERT_GE(F.Temperatur[k], F.Temperatur[k - 1]) << f.name << k;
        if (f.anzahl < Max_Tabellenzeilen) {
            EXPECT_EQ(F.Temperatur[f.anzahl + 1], Tabellenende) << f.name;
        } else {
            EXPECT_NE(F.Temperatur[Max_Tabellenzeilen], Tabellenende) << "no room for an end mark";
        }
        EXPECT_EQ(F.Viskositaet[1], 3) << "viscosities and densities stay";
        EXPECT_EQ(F.Dichte[1], 700);
    }
}

TEST(Fluessigkeitstabelle, SpalteBisZurEndmarke)
{
    MediumFrecord F = tabelle({{10, 2, 900}, {20, 1, 890}, {30, 0.5L, 880}});
    F.Viskositaet[5] = 7;
    Spalte_Fuellen(F, F.Viskositaet, 1.5L);
    for (int k = 1; k <= 4; ++k)
        EXPECT_EQ(F.Viskositaet[k], 1.5L) << k;
    EXPECT_EQ(F.Viskositaet[5], 7) << "the entry after the end mark stays";
}

// Densities from the first row with a density other than 0; the rows before it take theirs as
// given, the others follow from the coefficient.
TEST(Fluessigkeitstabelle, DichteAusAusdehnungszahl)
{
    struct Fall {
        const char* name;
        std::vector<Tabellenzeile> zeilen;
        std::vector<Real> dichten;
    };
    const Fall faelle[] = {
        {"ErsteZeile", {{20, 1, 998.2L}, {40, 1, 0}, {60, 1, 0}}, {998.2L, 990.7L, 983.2L}},
        {"NullZeilenDavor", {{10, 1, 0}, {20, 1, 998.2L}, {60, 1, 0}}, {1001.95L, 998.2L, 983.2L}},
    };
    for (const Fall& f : faelle) {
        MediumFrecord F = tabelle(f.zeilen);
        const MediumFrecord eingabe = F;
        Dichten_aus_Ausdehnungszahl(
            F, 0.375L,
            [&](int k, Real& rho) {
                rho = eingabe.Dichte[k];
                return true;
            },
            [&](int k) { return eingabe.Temperatur[k]; });
        for (std::size_t i = 0; i < f.dichten.size(); ++i)
            EXPECT_NEAR(F.Dichte[int(i) + 1], f.dichten[i], 1e-12) << f.name << i;
    }
}

// A row whose density entry is no number is passed over on the way to the reference row.
TEST(Fluessigkeitstabelle, DichteUeberspringtZeilenOhneEintrag)
{
    MediumFrecord F = tabelle({{10, 1, 0}, {20, 1, 0}, {30, 1, 0}});
    Dichten_aus_Ausdehnungszahl(
        F, 0.5L,
        [](int k, Real& rho) {
            rho = 1000;
            return k == 2;
        },
        [&F](int k) { return F.Temperatur[k]; });
    EXPECT_EQ(F.Dichte[1], 1005);
    EXPECT_EQ(F.Dichte[2], 1000);
    EXPECT_EQ(F.Dichte[3], 995);
}
