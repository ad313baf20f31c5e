// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "berichte.h"
#include "calc/rechenhilfen.h"
#include "druckhilfen.h"
#include "klassisch.h"
#include "strang.h"

#include <set>

namespace {

const QString Kopf = QStringLiteral("Hinweise zur Berechnung");

// A water run of n parts, calculated; its notes against a velocity limit of `grenze` m/s.
std::unique_ptr<Projekt> berechnet(int n, Real grenze, std::vector<Hinweis>& hinweise)
{
    auto P = wasserstrang();
    for (int i = 1; i <= n; ++i)
        P->Teil(i) = i % 2 ? element(0.5L) : rohr(10);
    P->Akt().Anz_Teile = n;
    Meldungen_Sammeln sammler;
    Hinweisgrenzen g;
    g.w_Fluessigkeit = grenze;
    EXPECT_TRUE(Strang_Berechnen_Mit_Hinweisen(*P, g, hinweise, false));
    return P;
}

// Every text of the job from its first page on, joined page by page in drawing order.
QString alles(const Aufzeichnung& rec)
{
    QStringList t;
    for (int s = 0; s < seitenzahl(rec); ++s)
        for (const Aufruf& a : rec.texte(s))
            t << a.text;
    return t.join(u' ');
}

struct Berichtfall {
    const char* name;
    Berichtsauswahl auswahl;
    QString fortsetzung;
};

class Hinweisblock : public ::testing::TestWithParam<Berichtfall> {};

// The notes follow the parts: each with its part, level, kind and whole text, inside the page;
// a run without notes prints no block.
TEST_P(Hinweisblock, NachDenTeilenUndNurMitHinweisen)
{
    const Berichtfall& f = GetParam();
    std::vector<Hinweis> hinweise;
    auto P = berechnet(4, 0.01L, hinweise);
    ASSERT_EQ(hinweise.size(), 4u);
    hinweise.push_back(
        {0, Hinweisart::Gas_Druckverlust, Hinweisstufe::Warnung, Hinweisverfahren::Klassisch,
         QStringLiteral(
             "Ein Hinweis zum ganzen Strang, so lang, dass er über mehrere Zeilen laufen "
             "muss, weil er viel mehr Wörter enthält, als eine Zeile der Spalte fasst."),
         0.5});

    Aufzeichnung leer(19000, 27700);
    Berichte_Drucken(leer, *P, f.auswahl);
    EXPECT_FALSE(alles(leer).contains(Kopf));

    Aufzeichnung rec(19000, 27700);
    Berichte_Drucken(rec, *P, f.auswahl, hinweise);
    const int seiten = seitenzahl(rec);
    ASSERT_EQ(seiten, seitenzahl(leer)); // four parts leave room for the block
    const std::optional<Aufruf> kopf = text_auf(rec, seiten - 1, Kopf);
    ASSERT_TRUE(kopf);
    const QList<Aufruf> block = texte_ab(rec, seiten - 1, kopf->y + 1);
    QStringList woerter;
    for (const Aufruf& a : block) {
        EXPECT_LE(rechter_rand(rec, a), 19000 - Rechter_Rand) << a;
        EXPECT_LE(a.y, 27700) << a;
        woerter << a.text;
    }
    const QString text = woerter.join(u' ');
    for (const Hinweis& h : hinweise)
        EXPECT_TRUE(text.contains(h.Text)) << h.Text.toStdString() << "\n" << text.toStdString();
    for (int teil = 1; teil <= 4; ++teil)
        EXPECT_TRUE(
            text.contains(QStringLiteral("Teil %1 Hinweis Geschwindigkeit klassisch").arg(teil)))
            << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Strang Warnung Druckverlust Gas")))
        << text.toStdString();
    // Nothing of the parts stands below the block's heading.
    for (const Aufruf& a : block)
        EXPECT_FALSE(a.text == QStringLiteral("Strangende") ||
                     a.text.startsWith(QStringLiteral("Zetawert")))
            << a;
}

INSTANTIATE_TEST_SUITE_P(Berichte, Hinweisblock,
                         ::testing::Values(Berichtfall{"Teiledaten", Berichtsauswahl{false, true},
                                                       QStringLiteral("Teiledaten (Fortsetzung)")},
                                           Berichtfall{"Uebersicht",
                                                       [] {
                                                           Berichtsauswahl a;
                                                           a.Uebersicht = true;
                                                           return a;
                                                       }(),
                                                       QStringLiteral("Übersicht (Fortsetzung)")}),
                         [](const auto& info) { return std::string(info.param.name); });

// Many notes run onto further pages under the report's heading, in order and inside the page;
// the continuation pages write them in the font of the first, and no text covers another.
TEST_P(Hinweisblock, VieleHinweiseLaufenAufNeueSeiten)
{
    const Berichtfall& f = GetParam();
    std::vector<Hinweis> hinweise;
    auto P = berechnet(Max_Teile, 0.01L, hinweise);
    ASSERT_EQ(hinweise.size(), std::size_t(Max_Teile));
    Aufzeichnung ohne(19000, 27700);
    Berichte_Drucken(ohne, *P, f.auswahl);
    Aufzeichnung rec(19000, 27700);
    Berichte_Drucken(rec, *P, f.auswahl, hinweise);
    const int seiten = seitenzahl(rec);
    ASSERT_GT(seiten, seitenzahl(ohne));
    EXPECT_TRUE(text_auf(rec, seiten - 1, f.fortsetzung));
    QList<int> teile;
    std::set<int> groessen;
    for (int s = 0; s < seiten; ++s)
        for (const Aufruf& a : rec.texte(s)) {
            EXPECT_LE(a.y, 27700) << a;
            if (a.text.startsWith(QStringLiteral("Teil ")) && a.x == Linker_Rand - 500)
                teile << a.text.mid(5).toInt();
            // Place, method and the first line of each note's text.
            if ((a.text.startsWith(QStringLiteral("Teil ")) && a.x == Linker_Rand - 500) ||
                a.text == QStringLiteral("klassisch") ||
                a.text.startsWith(hinweise.back().Text.section(u' ', 0, 0)))
                groessen.insert(a.punkte);
        }
    EXPECT_EQ(groessen, std::set<int>{9});
    for (int s = seitenzahl(ohne); s < seiten; ++s) {
        const QStringList fehler = lagefehler(rec, s, 27700 - Unterer_Seitenrand);
        EXPECT_TRUE(fehler.isEmpty()) << fehler.join(u'\n').toStdString();
    }
    QList<int> erwartet;
    for (int i = 1; i <= Max_Teile; ++i)
        erwartet << i;
    EXPECT_EQ(teile, erwartet);
}

} // namespace
