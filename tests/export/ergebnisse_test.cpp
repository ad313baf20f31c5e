// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "calc/rechenhilfen.h"
#include "ergebnisse.h"
#include "ergebnisstand.h"
#include "pruefhilfen.h"
#include "strang.h"

namespace {

TEST(Ergebnisse, TexteDerZellen)
{
    const auto de = deutsch();
    TeilRecord t = element(6);
    t.Benennung = QStringLiteral("Ventil");
    t.P_Anfang = 2.5L;
    t.dp_Teil = 0.126L;
    struct Fall {
        Ergebnisspalte spalte;
        QString text;
    } faelle[] = {
        {Ergebnisspalte::Nr, "7"},
        {Ergebnisspalte::Benennung, "Ventil"},
        {Ergebnisspalte::Zeta, "6,00"},
        {Ergebnisspalte::P_Anfang, "2,50"},
        {Ergebnisspalte::dp, "0,13"},
        // Inlet values that no calculation recorded are unknown, not 0.
        {Ergebnisspalte::w, "-"},
        {Ergebnisspalte::Re, "-"},
        {Ergebnisspalte::Lambda, "-"},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(Ergebnistext(t, 7, f.spalte, 2), f.text) << int(f.spalte);
    EXPECT_FALSE(Ergebniswert(t, 7, Ergebnisspalte::w));

    t.Einlass = {2.25L, 123456.7L, 0.0215L, true};
    EXPECT_EQ(Ergebnistext(t, 7, Ergebnisspalte::w, 2), "2,25");
    EXPECT_EQ(Ergebnistext(t, 7, Ergebnisspalte::Re, 2), "123457"); // Re without decimals
    EXPECT_EQ(Ergebnistext(t, 7, Ergebnisspalte::Lambda, 4), "0,0215");
    t.Zeta = -1; // a part without zeta value
    EXPECT_EQ(Ergebnistext(t, 7, Ergebnisspalte::Zeta, 2), "-");
    // A fitting by today's method: no friction factor, "-" rather than 0.
    t.Typ = Typ_Element;
    t.Einlass.La = 0;
    EXPECT_EQ(Ergebnistext(t, 7, Ergebnisspalte::Lambda, 4), "-");
    EXPECT_EQ(Ergebnisspalten_Titel().size(), Anzahl_Ergebnisspalten);
}

// Every column has a heading and a key of its own in the JSON output; the run's values are those
// of its first and last part where they have no sum.
TEST(Ergebnisse, SpaltenUndStrangwerte)
{
    QStringList schluessel;
    for (int k = 0; k < Anzahl_Ergebnisspalten; ++k) {
        const Spaltenangabe& a = Ergebnisspalte_Angabe(Ergebnisspalte(k));
        EXPECT_FALSE(a.name.isEmpty() || a.kurzname.isEmpty() || a.schluessel_teil.isEmpty()) << k;
        EXPECT_FALSE(schluessel.contains(a.schluessel_teil)) << k;
        schluessel << a.schluessel_teil;
    }
    EXPECT_EQ(Ergebnisspalten_Titel()[int(Ergebnisspalte::w_Aus)],
              QStringLiteral("Geschwindigkeit Austritt [m/s]"));

    auto P = wasserstrang();
    teile_setzen(*P, {element(6), rohr(100), rohr(25.5L)});
    EXPECT_EQ(*Strangwert(*P, 1, Ergebnisspalte::Stueck), 125.5L);
    EXPECT_FALSE(Strangwert(*P, 1, Ergebnisspalte::w_Aus)); // not calculated
    ASSERT_TRUE(Strang_Berechnen(*P));
    EXPECT_EQ(*Strangwert(*P, 1, Ergebnisspalte::w), P->Teil(1).Einlass.w);
    EXPECT_EQ(*Strangwert(*P, 1, Ergebnisspalte::w_Aus), P->Teil(3).Einlass.w_Aus);
    EXPECT_EQ(*Strangwert(*P, 1, Ergebnisspalte::Massenstrom), P->Akt().QNorm * 1000);
    EXPECT_EQ(*Strangwert(*P, 1, Ergebnisspalte::dp), P->Akt().dp);
    EXPECT_FALSE(Strangwert(*P, 1, Ergebnisspalte::Re));
}

TEST(Ergebnisse, StrangHatErgebnisse)
{
    auto P = wasserstrang();
    teile_setzen(*P, {element(6), rohr(100)});
    // A new run's end state is only its default: no results.
    EXPECT_FALSE(Strang_Hat_Ergebnisse(*P, 1));

    ASSERT_TRUE(Strang_Berechnen(*P));
    EXPECT_TRUE(Strang_Hat_Ergebnisse(*P, 1));

    // A run whose ends agree but whose parts lose pressure is calculated (a pump would do that).
    P->Akt().Pende = P->Akt().Prel;
    EXPECT_TRUE(Strang_Hat_Ergebnisse(*P, 1));
}

TEST(Ergebnisse, PositionenLaengsDesStranges)
{
    auto P = wasserstrang();
    teile_setzen(*P, {element(6), rohr(100), element(2), element(1), rohr(25.5L)});
    const std::vector<Real> x = Teilpositionen(*P, 1);
    EXPECT_EQ(x, (std::vector<Real>{0, 0, 100, 100, 100, 125.5L}));
    P->Akt().Anz_Teile = 0;
    EXPECT_EQ(Teilpositionen(*P, 1), std::vector<Real>{0});
}

TEST(Ergebnisse, Stroemungssaetze)
{
    EXPECT_EQ(Stroemungssatz(Bereich_Laminar), "Die Stroemung ist Laminar");
    EXPECT_EQ(Stroemungssatz(Bereich_Uebergang),
              "Die Strömung ist im hydraulischen Übergangsbereich.");
    EXPECT_EQ(Stroemungssatz(Bereich_Leer), "Die Berechnung der Stroemung ist unmöglich");
    EXPECT_TRUE(Stroemungssatz(6).isEmpty());
}

} // namespace
