// SPDX-License-Identifier: GPL-3.0-or-later
#include "listen.h"

#include "testhilfen.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A run whose parts are named "A", "B", … so that an order can be read off their names.
std::unique_ptr<Projekt> strang_mit(const QString& namen)
{
    auto P = neues_projekt();
    for (int i = 1; i <= namen.size(); ++i) {
        TeilRecord& t = P->Teil(i);
        t.Benennung = namen.mid(i - 1, 1);
        t.Stueck = i;
        t.Typ = Typ_Element;
    }
    P->Akt().Anz_Teile = int(namen.size());
    return P;
}

QString reihe(const Projekt& P)
{
    QString s;
    for (int i = 1; i <= P.Akt().Anz_Teile; ++i)
        s += P.Teil(i).Benennung.str();
    return s;
}

} // namespace

TEST(Teileliste, KopierenNimmtNurVorhandeneTeile)
{
    const auto P = strang_mit(QStringLiteral("ABC"));
    P->Teil(2).Benennung = QStringLiteral("Leer");
    for (int i : {0, 2, 4, -1})
        EXPECT_FALSE(Teil_Kopieren(*P, i)) << i;
    EXPECT_EQ(P->Zwischenspeicher.Benennung.str(), QStringLiteral("Leer"));
    ASSERT_TRUE(Teil_Kopieren(*P, 3));
    EXPECT_EQ(P->Zwischenspeicher, P->Teil(3));
}

// Inserting after part `hinter`; a number outside the list inserts after the last part.
TEST(Teileliste, EinfuegenHinter)
{
    struct Fall {
        int hinter;
        const char* reihe;
    };
    for (const Fall& f :
         {Fall{1, "AXBC"}, Fall{2, "ABXC"}, Fall{3, "ABCX"}, Fall{0, "ABCX"}, Fall{7, "ABCX"}}) {
        const auto P = strang_mit(QStringLiteral("ABC"));
        P->Zwischenspeicher = P->Teil(1);
        P->Zwischenspeicher.Benennung = QStringLiteral("X");
        EXPECT_EQ(Teil_Einfuegen(*P, f.hinter), Einfuegen::Eingefuegt);
        EXPECT_EQ(reihe(*P), QString::fromLatin1(f.reihe)) << f.hinter;
    }
}

TEST(Teileliste, EinfuegenAbgewiesen)
{
    const auto P = strang_mit(QStringLiteral("AB"));
    EXPECT_EQ(Teil_Einfuegen(*P, 1), Einfuegen::Ablage_Leer); // a new project's clipboard
    P->Zwischenspeicher = P->Teil(1);
    P->Zwischenspeicher.Stueck = -1;
    EXPECT_EQ(Teil_Einfuegen(*P, 1), Einfuegen::Ablage_Leer);
    P->Zwischenspeicher = P->Teil(1);
    P->Akt().Anz_Teile = Max_Teile;
    EXPECT_EQ(Teil_Einfuegen(*P, 1), Einfuegen::Strang_Voll);
    EXPECT_EQ(P->Akt().Anz_Teile, Max_Teile);
}

// Deleting moves the later parts up and leaves the freed slot empty.
TEST(Teileliste, LoeschenRueckt)
{
    struct Fall {
        const char* vorher;
        int i;
        bool geloescht;
        const char* nachher;
    };
    for (const Fall& f :
         {Fall{"ABC", 1, true, "BC"}, Fall{"ABC", 2, true, "AC"}, Fall{"ABC", 3, true, "AB"},
          Fall{"A", 1, true, ""}, Fall{"ABC", 0, false, "ABC"}, Fall{"ABC", 4, false, "ABC"},
          Fall{"", 1, false, ""}}) {
        const auto P = strang_mit(QString::fromLatin1(f.vorher));
        const int n = P->Akt().Anz_Teile;
        EXPECT_EQ(Teil_Loeschen(*P, f.i), f.geloescht) << f.vorher << f.i;
        EXPECT_EQ(reihe(*P), QString::fromLatin1(f.nachher)) << f.vorher << f.i;
        if (f.geloescht && n > 1) {
            EXPECT_EQ(P->Teil(n).Benennung.str(), QStringLiteral("Leer"));
            EXPECT_EQ(P->Teil(n).Stueck, -1);
        }
    }
}

TEST(Teileliste, AnhaengenBisDerStrangVollIst)
{
    const auto P = strang_mit(QStringLiteral("AB"));
    EXPECT_EQ(Teil_Anhaengen(*P), &P->Teil(3));
    EXPECT_EQ(P->Akt().Anz_Teile, 3);
    P->Akt().Anz_Teile = Max_Teile;
    EXPECT_EQ(Teil_Anhaengen(*P), nullptr);
    EXPECT_EQ(P->Akt().Anz_Teile, Max_Teile);
}

TEST(Strangliste, KopieHaengtHintenAnUndKuerztDenNamen)
{
    auto P = strang_mit(QStringLiteral("AB"));
    P->Anzahl_Straenge = 2;
    Strang_Initialisieren(*P, 2);
    P->Akt().Strangname = QStringLiteral("Vorlauf Halle 3 bis Verteiler");
    ASSERT_EQ(Strang_Kopieren(*P), 3);
    EXPECT_EQ(P->Anzahl_Straenge, 3);
    EXPECT_EQ(P->Straenge[3].Strangname.str(), QStringLiteral("Vorlauf Halle 3 bis Ve (Kopie)"));
    EXPECT_EQ(P->Teile[3], P->Teile[1]);
    P->Anzahl_Straenge = Max_Straenge;
    EXPECT_EQ(Strang_Kopieren(*P), 0);
}

TEST(Strangliste, LoeschenRuecktDieFolgendenStraenge)
{
    auto P = neues_projekt();
    P->Anzahl_Straenge = 3;
    for (int s = 1; s <= 3; ++s) {
        Strang_Initialisieren(*P, s);
        P->Teile[s][1].Benennung = QStringLiteral("Teil von %1").arg(s);
    }
    EXPECT_FALSE(Strang_Loeschen(*neues_projekt())) << "the only run stays";
    P->Akt_Strang = 2;
    ASSERT_TRUE(Strang_Loeschen(*P));
    EXPECT_EQ(P->Anzahl_Straenge, 2);
    EXPECT_EQ(P->Straenge[2].Strangname.str(), QStringLiteral("Strang  3"));
    EXPECT_EQ(P->Teile[2][1].Benennung.str(), QStringLiteral("Teil von 3"));
    EXPECT_EQ(P->Straenge[1].Strangname.str(), QStringLiteral("Strang  1"));
}
