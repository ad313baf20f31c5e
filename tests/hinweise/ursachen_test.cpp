// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "heute_hinweise.h"
#include "meldungen.h"
#include "projektdatei.h"
#include "strang.h"
#include "testhilfen.h"
#include "ursachen.h"
#include "vergleich.h"

#include <cmath>

namespace {

constexpr double E = Faktor_Technische_Einheiten;

// A pipe at Re 1e5 (D/k 2000: deep in the classic smooth band, far from its bounds) whose
// classic loss is `faktor` times today's, all of it from the factors given.
struct Rohrfall {
    double einheiten = E, menge = 1, reibung = 1, rest = 1;
    double Re = 1e5, D_durch_k = 20000;
};

Teilvergleich rohr(const Rohrfall& f)
{
    Teilvergleich v;
    v.art = Teilart::Rohr;
    const double m_h = 1000, m_k = m_h * std::sqrt(f.menge);
    v.heute = {0.01, 0, m_h, f.Re, 0.02, 0, 1000};
    v.lambda_heute_bei_Re_klassisch = 0.02;
    v.klassisch = {
        0.01 * f.einheiten * f.menge * f.reibung * f.rest, 0, m_k, f.Re, 0.02 * f.reibung, 0, 1000};
    v.D_durch_k = f.D_durch_k;
    return v;
}

struct Fall {
    const char* name;
    Teilvergleich v;
    bool gas;
    unsigned erwartet;
};

std::vector<Fall> faelle()
{
    Teilvergleich element;
    element.art = Teilart::Element;
    element.klassisch = {0.0104, 0, 1000, 0, 0, 0, 1000};
    element.heute = {0.01, 0, 1000, 0, 0, 0, 1000};
    Teilvergleich element_halb = element; // behind a T-piece that took half the flow
    element_halb.heute = {0.0025, 0, 500, 0, 0, 0, 1000};
    element_halb.klassisch.dp = 0.01 * E;
    Teilvergleich tstueck; // a joining T-piece: today's zeta for 1,5 times the flow
    tstueck.art = Teilart::TStueck;
    tstueck.klassisch = {0.0004 * E, 0, 1000, 0, 0, 0.4, 1000};
    tstueck.heute = {0.0001 * 2.25, 0, 1500, 0, 0, 0.1, 1000};
    Teilvergleich umgekehrt = tstueck; // gains pressure today, loses it classically
    umgekehrt.heute.dp = -0.0002;
    umgekehrt.heute.zeta = -0.1;
    Teilvergleich leer;
    leer.klassisch.dp = 0.01;
    leer.heute.dp = 0.02;
    return {
        // The technical units alone stay below the threshold of 5 %.
        {"nur Einheiten", rohr({}), false, 0},
        {"Einheiten und 3 % Reibungszahl außerhalb der Grenzen", rohr({.reibung = 1.03}), false,
         Ursache_Einheiten},
        {"Reibungszahl im Umschlagbereich", rohr({.reibung = 1.1, .Re = 3000}), false,
         Ursache_Einheiten | Ursache_Reibung},
        {"Reibungszahl knapp unter 65 D/k", rohr({.reibung = 1.1, .Re = 1e5, .D_durch_k = 2000}),
         false, Ursache_Einheiten | Ursache_Reibung},
        {"Reibungszahl im klassischen Übergangsbereich",
         rohr({.reibung = 1.1, .Re = 1e6, .D_durch_k = 2000}), false,
         Ursache_Einheiten | Ursache_Reibung},
        {"heute höhere Reibungszahl: Einheiten wirken dagegen", rohr({.reibung = 0.8, .Re = 3000}),
         false, Ursache_Reibung},
        // Where the flow explains nearly all, the units are too small a share to name.
        {"doppelte Menge hinter T-Stück", rohr({.menge = 4}), false, Ursache_Strom},
        {"halbe Menge, Element", element_halb, false, Ursache_Strom},
        {"vereinigendes T-Stück", tstueck, false, Ursache_Strom},
        {"T-Stück gewinnt heute Druck", umgekehrt, false, Ursache_Strom},
        {"Gas: Rest der Integration", rohr({.rest = 1.15}), true,
         Ursache_Einheiten | Ursache_Kompressibel},
        {"Flüssigkeit: Rest bleibt ungenannt", rohr({.rest = 1.15}), false, Ursache_Einheiten},
        {"Teil ohne Art", leer, false, 0},
        {"kleine Verluste",
         [] {
             Teilvergleich v = rohr({.menge = 4});
             v.klassisch.dp *= 1e-5;
             v.heute.dp *= 1e-5;
             return v;
         }(),
         false, 0},
    };
}

TEST(Ursachen, JeTeilAusDenFaktorenDerRechnung)
{
    for (const Fall& f : faelle()) {
        SCOPED_TRACE(f.name);
        const Ursachen u = Teilursachen(f.v, f.gas, false);
        EXPECT_EQ(u.arten, f.erwartet) << Ursachen_Text(u, {}).toStdString();
        if (u.hat(Ursache_Strom)) {
            EXPECT_EQ(u.m_klassisch, f.v.klassisch.m);
            EXPECT_EQ(u.m_heute, f.v.heute.m);
        }
    }
}

TEST(Ursachen, WaermeNurWoFreieKonvektionUndStrahlungZaehlen)
{
    struct W {
        const char* name;
        Waermevergleich w;
        bool erwartet;
    };
    const W faelle[] = {
        {"heute mehr Verlust, Strahlung groß", {true, 0.4, 0.47, 5, 9, 4}, true},
        {"Abweichung unter 5 %", {true, 0.4, 0.41, 5, 9, 4}, false},
        {"heute weniger Verlust", {true, 0.47, 0.4, 5, 9, 4}, false},
        {"Außenfilm gleich", {true, 0.4, 0.47, 9, 9.2, 4}, false},
        {"kaum freie Konvektion und Strahlung", {true, 0.4, 0.47, 5, 30, 1}, false},
        {"Wärme nicht berechnet", {false, 0.4, 0.47, 5, 9, 4}, false},
    };
    for (const W& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(Waerme_Ursache(f.w), f.erwartet);
        // A pipe of such a run whose temperature loss differs names it too.
        Teilvergleich v = rohr({});
        v.klassisch.dT = f.w.dT_klassisch;
        v.heute.dT = f.w.dT_heute;
        EXPECT_EQ(Teilursachen(v, false, Waerme_Ursache(f.w)).hat(Ursache_Waerme), f.erwartet);
    }
}

TEST(Ursachen, Texte)
{
    const auto gs = deutsch();
    Ursachen u;
    u.arten = Ursache_Strom | Ursache_Einheiten | Ursache_Waerme;
    u.m_klassisch = 25;
    u.m_heute = 12.5;
    const Mengeneinheit bm3{QStringLiteral("Bm³/h"), 1};
    EXPECT_EQ(Ursachen_Text(u, bm3),
              QStringLiteral("Strom hinter T-Stück geändert (klassisch 25,0 / heute 12,5 Bm³/h); "
                             "technische Einheiten (+4 %); Wärme: freie Konvektion und Strahlung"));
    EXPECT_TRUE(Ursachen_Hinweistext(u, bm3).endsWith(
        QStringLiteral("(klassisch ohne freie Konvektion und Strahlung)")));
    EXPECT_EQ(Ursachen_Text({}, bm3), QString());
    EXPECT_EQ(Teilbereiche({3, 4, 5, 6, 7, 12}), QStringLiteral("3–7, 12"));
    EXPECT_EQ(Teilbereiche({1, 2, 5}), QStringLiteral("1, 2, 5"));
    EXPECT_EQ(Hinweistext::Mit_Ursache(QStringLiteral("a (b)."), QStringLiteral("c")),
              QStringLiteral("a (b): c."));
    EXPECT_EQ(Hinweistext::Mit_Ursache(QStringLiteral("a (b)."), QString()),
              QStringLiteral("a (b)."));
}

// 100 parts: 50 pipes at the threshold of the units alone, a T-piece taking half the flow, and
// the parts behind it: one note for the parts before it, one for those behind, at the largest.
TEST(Ursachen, EinHinweisJeUrsacheUndStrang)
{
    const auto gs = deutsch();
    Vergleichswerte w;
    w.einheit = {QStringLiteral("Bm³/h"), 0.001};
    for (int i = 1; i <= 100; ++i) {
        Rohrfall f;
        f.reibung = i < 50 ? 1.03 : 1;
        f.menge = i > 50 ? 4 * (1 + i / 1000.0) : 1;
        w.teile.push_back(rohr(f));
    }
    w.teile[49].art = Teilart::Element; // the T-piece's own loss stays as it is
    const std::vector<Hinweis> h = Verfahrenshinweise(w);
    ASSERT_EQ(h.size(), 2u);
    EXPECT_EQ(h[0].Teil, 1);
    EXPECT_TRUE(h[0].Text.startsWith(QStringLiteral("Teile 1–49: "))) << h[0].Text.toStdString();
    EXPECT_TRUE(h[0].Text.endsWith(QStringLiteral("): technische Einheiten (+4 %).")))
        << h[0].Text.toStdString();
    EXPECT_EQ(h[1].Teil, 100);
    EXPECT_TRUE(h[1].Text.startsWith(QStringLiteral("Teile 51–100: ")));
    EXPECT_TRUE(h[1].Text.contains(QStringLiteral("(Teil 100: klassisch")));
    EXPECT_TRUE(h[1].Text.contains(
        QStringLiteral("Strom hinter T-Stück geändert (klassisch 2,1 / heute 1,0 Bm³/h)")))
        << h[1].Text.toStdString();
    EXPECT_NEAR(h[1].Wert, (1 - 1 / (E * 4 * 1.1)) * 100, 1e-9);
}

// The two examples: per part the causes their calculation gives.
TEST(Ursachen, Beispiele)
{
    struct B {
        const char* datei;
        std::vector<unsigned> teile;
        unsigned strang;
    };
    const unsigned S = Ursache_Strom, U = Ursache_Einheiten, R = Ursache_Reibung,
                   W = Ursache_Waerme, H = Ursache_Handbuch;
    const B beispiele[] = {
        // T1 takes 60 Nm³/h off before part 4, T3 adds 100 in part 6, T2 carries 250 on; the
        // T-pieces and the list's valves and bends take the handbook's K today.
        {"Druckluftleitung.Pro",
         {H, U | R, 0, S, S | H, H, U | H, S, S | H, S, S | H},
         S | U | R | H},
        // T1 takes 4 Nm³/h off in part 5; the pipes lose more heat today.
        {"Heizungsleitung.Pro", {H, 0, 0, H, 0, S | W, S | H, S, S | W, S | H}, S | W | H},
    };
    for (const B& b : beispiele) {
        SCOPED_TRACE(b.datei);
        auto P = neues_projekt();
        P->Projektdateiname = daten_pfad() + QStringLiteral("/Beispiele/") + b.datei;
        ASSERT_TRUE(Projekt_Laden(*P));
        ASSERT_TRUE(Strang_Auswaehlen(*P, daten_pfad(), 1));
        Meldungen_Sammeln stumm;
        const Strangvergleich v = Strang_Vergleichen(*P);
        ASSERT_EQ(v.ursachen.size(), b.teile.size());
        for (std::size_t i = 0; i < b.teile.size(); ++i)
            EXPECT_EQ(v.ursachen[i].arten, b.teile[i])
                << "Teil " << i + 1 << ": "
                << Ursachen_Text(v.ursachen[i], v.einheit).toStdString();
        EXPECT_EQ(v.ursachen_summe.arten, b.strang);
    }
}

} // namespace
