// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "berichte.h"
#include "calc/rechenhilfen.h"
#include "druckhilfen.h"
#include "pruefhilfen.h"
#include "strang.h"
#include "testhilfen.h"

namespace {

std::unique_ptr<Projekt> langer_strang(int n)
{
    auto P = wasserstrang();
    for (int i = 1; i <= n; ++i) {
        P->Teil(i) = i % 2 ? element(0.5L) : rohr(10);
        P->Teil(i).Benennung = QStringLiteral("Teil Nummer %1 mit einem recht langen Namen").arg(i);
    }
    P->Akt().Anz_Teile = n;
    Meldungen_Sammeln sammler;
    EXPECT_TRUE(Strang_Berechnen(*P));
    return P;
}

TEST(Uebersicht, HundertTeileUeberMehrereSeitenMitKopfAufJederSeite)
{
    auto P = langer_strang(Max_Teile);
    Auftrag a(*P);
    a.R.Titelzeile_Drucken();
    Uebersicht_Drucken(a.R);
    const int seiten = seitenzahl(a.rec);
    ASSERT_GE(seiten, 3);
    EXPECT_TRUE(text_auf(a.rec, 0, QStringLiteral("Übersicht")));
    QList<int> nummern;
    for (int s = 0; s < seiten; ++s) {
        if (s > 0) {
            EXPECT_TRUE(text_auf(a.rec, s, QStringLiteral("Übersicht (Fortsetzung)"))) << s;
            EXPECT_TRUE(text_auf(a.rec, s, QStringLiteral("Seite%1").arg(s + 1))) << s;
        }
        for (const Aufruf& t : a.rec.texte(s)) {
            EXPECT_LE(t.y, a.R.Seitenhoehe) << t;
            EXPECT_LE(rechter_rand(a.rec, t), a.R.Seitenbreite) << t;
            // A cut name is never wider than its column and shows with "…" that it is cut.
            if (t.text.startsWith(QStringLiteral("Teil Nummer"))) {
                EXPECT_LE(breite(a.rec, t), 3200) << t;
                EXPECT_TRUE(t.text.endsWith(u'…')) << t;
                EXPECT_GT(t.text.size(), 10) << t;
            }
        }
        // The number column of the table (the first, which may have shrunk to fit the page):
        // every part once, in order.
        for (const Aufruf& t : a.rec.texte(s))
            if (t.punkte <= 7 && t.text.toInt() > 0 &&
                rechter_rand(a.rec, t) <= Linker_Rand - 1500 + 450)
                nummern << t.text.toInt();
    }
    EXPECT_TRUE(text_auf(a.rec, seiten - 1, QStringLiteral("p Anfang"))); // header repeated
    QList<int> erwartet;
    for (int i = 1; i <= Max_Teile; ++i)
        erwartet << i;
    EXPECT_EQ(nummern, erwartet);
}

TEST(Uebersicht, KommtZuerstUndNurWennGewaehlt)
{
    auto P = langer_strang(3);
    Aufzeichnung alle;
    Berichtsauswahl a{true, true, true, true, true};
    ASSERT_TRUE(a.Uebersicht);
    Berichte_Drucken(alle, *P, a);
    EXPECT_TRUE(text_auf(alle, 0, QStringLiteral("Übersicht")));
    // The overview takes its pages, then the four classic reports follow on one page each.
    int k = 0;
    while (k < seitenzahl(alle) && !text_auf(alle, k, QStringLiteral("Strangdaten")))
        ++k;
    EXPECT_GE(k, 1);
    EXPECT_EQ(seitenzahl(alle), k + 4);
    EXPECT_TRUE(text_auf(alle, k + 3, QStringLiteral("Summe aller Stränge")));

    Aufzeichnung vier;
    Berichte_Drucken(vier, *P, Berichtsauswahl{true, true, true, true});
    EXPECT_FALSE(vier.finden(QStringLiteral("Übersicht")));
    EXPECT_EQ(seitenzahl(vier), 4);
}

} // namespace

namespace {

// A gas run's medium block names its Sutherland constant.
TEST(Uebersicht, GasstrangNenntDieSutherlandkonstante)
{
    auto gs = deutsch();
    auto P = luftstrang();
    P->Akt().c = 113;
    P->Teil(1) = rohr(10);
    P->Akt().Anz_Teile = 1;
    Auftrag a(*P);
    a.R.Titelzeile_Drucken();
    Uebersicht_Drucken(a.R);
    EXPECT_TRUE(text_auf(a.rec, 0, QStringLiteral("113,0000")));
}

} // namespace
