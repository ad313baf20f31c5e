// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "calc/rechenhilfen.h"
#include "elemente.h"
#include "ergebnisse.h"
#include "ergebnisstand.h"
#include "heute.h"
#include "hinweisgrenzen.h"
#include "pruefhilfen.h"
#include "strang.h"
#include "vergleich.h"

#include <cmath>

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

// Today's method names the K it calculated each fitting with and where it came from; a pipe has
// none, and the classic method names none.
TEST(Ergebnisse, KDesHeutigenVerfahrens)
{
    const auto de = deutsch();
    auto P = wasserstrang();
    TeilRecord schieber = element(0.5L);
    schieber.Benennung = QStringLiteral("Schieber");
    TeilRecord eigenes = element(0.5L);
    eigenes.Benennung = QStringLiteral("Mein Ventil");
    TeilRecord kv = element(99);
    kv.Zusatz.Kv = 40;
    teile_setzen(*P, {rohr(10), schieber, eigenes, kv, tstueck(1, 90, 50, 5000, Einheit_Kg),
                      tstueck(5, 90, 50, 5000, Einheit_Kg)});
    P->Verfahren = Rechenverfahren::Heute;
    std::vector<Hinweis> hinweise;
    const auto rechnen = [&] {
        return Strang_Rechnen_Wie_Programm(*P, Projekt_Hinweisgrenzen(*P), hinweise);
    };
    ASSERT_TRUE(rechnen());
    struct Fall {
        int teil;
        QString nach;
        double K; // NaN: to be given by the T-piece's own value
    } faelle[] = {
        {1, "", 0},        {2, "8·f_T", 8 * heute::Ft_Crane(0.1)},
        {3, "ζ", 0.5},     {4, "Kv", double(Zeta_Aus_Kv(40, 100))},
        {5, "Crane", NAN}, {6, "Formel", NAN},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.teil);
        const TeilRecord& t = P->Teil(f.teil);
        EXPECT_EQ(Ergebnistext(t, f.teil, Ergebnisspalte::K_Quelle, 2), f.nach);
        const std::optional<Real> K = Ergebniswert(t, f.teil, Ergebnisspalte::K);
        ASSERT_EQ(K.has_value(), f.teil > 1);
        if (f.teil > 1) {
            EXPECT_NEAR(double(*K), std::isnan(f.K) ? double(t.Zeta) : f.K, 1e-12);
        }
    }
    EXPECT_TRUE(Ergebnisspalte_Zeigen(*P, P->Akt_Strang, Ergebnisspalte::K));
    P->Verfahren = Rechenverfahren::Klassisch;
    teile_setzen(*P, {rohr(10), schieber});
    ASSERT_TRUE(rechnen());
    EXPECT_FALSE(Ergebniswert(P->Teil(2), 2, Ergebnisspalte::K));
    EXPECT_FALSE(Ergebnisspalte_Zeigen(*P, P->Akt_Strang, Ergebnisspalte::K));
}

} // namespace
