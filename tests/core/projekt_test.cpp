// SPDX-License-Identifier: GPL-3.0-or-later
#include "projekt.h"

#include "pruefhilfen.h"
#include "testhilfen.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// A run slot full of leftovers from an old run: nothing equals a default.
void alten_strang_hinterlassen(Projekt& P, int s)
{
    StrangRecord& r = P.Straenge[s];
    r.QBetr = 11;
    r.QNorm = 12;
    r.QKg = 13;
    r.k = 0.05L;
    r.Ad = 60.3L;
    r.D = 54.5L;
    r.Querschnitt = 0.00233L;
    r.Pabs = 7;
    r.Prel = 6;
    r.Trel = 80;
    r.Tabs = 353;
    r.DichteNorm = r.DichteBetr = 970;
    r.VkinNorm = r.VkinBetr = r.VdynNorm = r.VdynBetr = 0.4L;
    r.La = 0.02L;
    r.Re = 150000;
    r.W = 1.8L;
    r.c = 110;
    r.Mediumdatei = QStringLiteral("Glykol.FLU");
    r.Strangname = QStringLiteral("Vorlauf Halle 3");
    r.Merker = true;
    r.Aggregatzustand = Gasfoermig;
    r.Stroemungsbereich = Bereich_Rauh;
    r.dp = 0.7L;
    r.dt = 3;
    r.Tende = 77;
    r.Pende = 5.3L;
    r.Wanddicke = 2.9L;
    r.Isolierdicke = 50;
    r.Aussen = false;
    r.Waermestrom = 21;
    r.dtJeMeter = 0.01L;
    r.Isoliermaterial = QStringLiteral("Mineralwolle");
    r.Rohrmaterial = QStringLiteral("Edelstahl");
    r.waermeleitfaehigkeit_Isolierung = 0.04L;
    r.waermeleitfaehigkeit_Rohr = 15;
    r.wWind = 2;
    r.Taussen = 10;
    r.cp = 4.19L;
    r.Anz_Teile = 100;
    r.Waerme_berechnen = false;
    for (int p = 1; p <= Max_Teile; ++p) {
        TeilRecord& t = P.Teile[s][p];
        t.Stueck = p;
        t.Benennung = QStringLiteral("Schieber");
        t.Zeta = 0.3L;
        t.Typ = 3;
        t.Abzweigwinkel = 45;
        t.d2_innen = 20;
        t.d2 = 26.9L;
        t.s2 = 2.3L;
        t.Q2 = 4;
        t.Q2_Norm = t.Q2_Betr = t.Q2_Kg = 5;
        t.Q2_Einheit = Einheit_Kg;
        t.Reserve = 1000 + p;
        t.T_Anfang = 60;
        t.P_Anfang = 3;
        t.dp_Teil = 0.1L;
        t.dt_Teil = 0.2L;
    }
}

void erwarte_leeren_strang(const StrangRecord& r)
{
    EXPECT_EQ(r.QBetr, 0);
    EXPECT_EQ(r.QNorm, 0);
    EXPECT_EQ(r.QKg, 0);
    EXPECT_EQ(r.k, 0.3L);
    EXPECT_EQ(r.Ad, 0);
    EXPECT_EQ(r.D, 0);
    EXPECT_EQ(r.Pabs, 2);
    EXPECT_EQ(r.Prel, 1);
    EXPECT_EQ(r.Trel, 20);
    EXPECT_EQ(r.Tabs, 293);
    for (Real x : {r.DichteNorm, r.DichteBetr, r.VkinNorm, r.VkinBetr, r.VdynNorm, r.VdynBetr, r.La,
                   r.Re, r.W, r.c})
        EXPECT_EQ(x, 0);
    EXPECT_EQ(r.Mediumdatei.str(), QStringLiteral("Kein Medium"));
    EXPECT_EQ(r.Aggregatzustand, 0);
    EXPECT_EQ(r.Stroemungsbereich, 5);
    EXPECT_EQ(r.dp, 0);
    EXPECT_EQ(r.dt, 0);
    EXPECT_EQ(r.Tende, 20);
    EXPECT_EQ(r.Pende, 1);
    EXPECT_EQ(r.Wanddicke, 0);
    EXPECT_EQ(r.Isolierdicke, 0);
    EXPECT_TRUE(r.Aussen);
    EXPECT_EQ(r.Waermestrom, 0);
    EXPECT_EQ(r.dtJeMeter, 0);
    EXPECT_EQ(r.Isoliermaterial.str(), QStringLiteral("Glaswolle"));
    EXPECT_EQ(r.Rohrmaterial.str(), QStringLiteral("C-Stahl"));
    EXPECT_EQ(r.waermeleitfaehigkeit_Isolierung, 0.06L);
    EXPECT_EQ(r.waermeleitfaehigkeit_Rohr, 50);
    EXPECT_EQ(r.wWind, 5);
    EXPECT_EQ(r.Taussen, -20);
    EXPECT_EQ(r.cp, 0);
    EXPECT_EQ(r.Anz_Teile, 0);
    EXPECT_TRUE(r.Waerme_berechnen);
}

void erwarte_leeres_teil(const TeilRecord& t, int p)
{
    SCOPED_TRACE(testing::Message() << "Teil " << p);
    EXPECT_EQ(t.Stueck, -1);
    EXPECT_EQ(t.Benennung.str(), QStringLiteral("Leer"));
    EXPECT_EQ(t.Zeta, -1);
    EXPECT_EQ(t.Typ, -1);
    EXPECT_EQ(t.Abzweigwinkel, 0);
    EXPECT_EQ(t.d2_innen, -1);
    EXPECT_EQ(t.d2, -1);
    EXPECT_EQ(t.s2, -1);
    EXPECT_EQ(t.Q2, -1);
    EXPECT_EQ(t.Q2_Norm, 0);
    EXPECT_EQ(t.Q2_Betr, 0);
    EXPECT_EQ(t.Q2_Kg, 0);
    EXPECT_EQ(t.Q2_Einheit, 3);
    EXPECT_EQ(t.T_Anfang, 0);
    EXPECT_EQ(t.P_Anfang, 0);
    EXPECT_EQ(t.dp_Teil, 0);
    EXPECT_EQ(t.dt_Teil, 0);
}

// ------------------------------------------------------------ checked tables

TEST(Tabellen, IndexOutsideTheBoundsThrowsAGermanError)
{
    auto P = neues_projekt();
    const auto vorher = std::make_unique<Projekt>(*P);
    for (int s : {0, -1, 51, 1000}) {
        try {
            P->Straenge[s].k = 99;
            ADD_FAILURE() << "run " << s << " was reachable";
        } catch (const Fehler& f) {
            EXPECT_FALSE(f.text().isEmpty());
        }
        EXPECT_THROW(P->Teile[s][1].Stueck = 99, Fehler) << s;
    }
    for (int p : {0, -1, 101}) {
        EXPECT_THROW(P->Teile[1][p].Stueck = 99, Fehler) << p;
        EXPECT_THROW(P->Teile[50][p].Stueck = 99, Fehler) << p;
    }
    const Projekt& C = *P;
    EXPECT_THROW((void)C.Straenge[51], Fehler);
    EXPECT_THROW((void)C.Teile[1][101], Fehler);
    EXPECT_NO_THROW((void)C.Straenge[50]);
    EXPECT_NO_THROW((void)C.Teile[50][100]);

    EXPECT_TRUE(P->Straenge == vorher->Straenge);
    EXPECT_TRUE(P->Teile == vorher->Teile);
}

TEST(Tabellen, InitialisingARunOutsideTheTableWritesNothing)
{
    auto P = neues_projekt();
    P->Nachkommastellen = 2; // would show in the texts if anything got formatted
    const auto vorher = std::make_unique<Projekt>(*P);
    for (int s : {0, 51, -5}) {
        EXPECT_THROW(Strang_Initialisieren(*P, s), Fehler) << s;
        EXPECT_TRUE(P->Straenge == vorher->Straenge) << s;
        EXPECT_TRUE(P->Teile == vorher->Teile) << s;
        EXPECT_EQ(P->Strangtexte, vorher->Strangtexte) << s;
    }
}

// ------------------------------------------------------------- text limits

TEST(Texte, LongerTextsAreCutToTheirLimit)
{
    // Characters, not bytes, are counted: umlauts take two bytes in UTF-8.
    const QString lang =
        QStringLiteral("Äußere Rohrleitung Süd über Straße – Nord-Öst ÜÖÄ äöü ß 1234567890");
    ASSERT_GT(lang.size(), 60);
    auto P = neues_projekt();
    StrangRecord& r = P->Straenge[1];
    TeilRecord& t = P->Teile[1][1];
    MediumFrecord& f = P->Akt_Fluessigkeit;
    MediumGrecord& g = P->Akt_Gas;
    struct Fall {
        const char* feld;
        std::function<QString(const QString&)> speichern;
        int grenze;
    };
    const Fall faelle[] = {
        {"Strangname", [&](const QString& s) { return (r.Strangname = s).str(); }, 30},
        {"Mediumdatei", [&](const QString& s) { return (r.Mediumdatei = s).str(); }, 40},
        {"Isoliermaterial", [&](const QString& s) { return (r.Isoliermaterial = s).str(); }, 30},
        {"Rohrmaterial", [&](const QString& s) { return (r.Rohrmaterial = s).str(); }, 30},
        {"Benennung", [&](const QString& s) { return (t.Benennung = s).str(); }, 60},
        {"Fluessigkeit", [&](const QString& s) { return (f.Mediumname = s).str(); }, 40},
        {"Gas", [&](const QString& s) { return (g.Mediumname = s).str(); }, 40},
    };
    for (const Fall& c : faelle) {
        EXPECT_EQ(c.speichern(lang), lang.left(c.grenze)) << c.feld;
        EXPECT_EQ(c.speichern(lang.left(c.grenze)), lang.left(c.grenze)) << c.feld;
        EXPECT_EQ(c.speichern(QStringLiteral("kurz")), QStringLiteral("kurz")) << c.feld;
    }
    EXPECT_EQ(StrangRecord{}.Strangname.str().size(), 0);
    // Also on construction and copy.
    Text<30> direkt(lang);
    EXPECT_EQ(direkt.str(), lang.left(30));
    StrangRecord kopie = r;
    EXPECT_EQ(kopie.Mediumdatei.str().size(), 4);
}

// ------------------------------------------------------------- run defaults

TEST(Strang_Initialisieren, ResetsAnOldRunButKeepsQuerschnittMerkerReserve)
{
    auto P = neues_projekt();
    alten_strang_hinterlassen(*P, 7);
    alten_strang_hinterlassen(*P, 8);
    const StrangRecord nachbar = P->Straenge[8];
    const Teiltabelle nachbarteile = P->Teile[8];

    Strang_Initialisieren(*P, 7);

    const StrangRecord& r = P->Straenge[7];
    erwarte_leeren_strang(r);
    EXPECT_EQ(r.Strangname.str(), QStringLiteral("Strang  7"));
    EXPECT_EQ(r.Querschnitt, 0.00233L);
    EXPECT_TRUE(r.Merker);
    for (int p = 1; p <= Max_Teile; ++p) {
        erwarte_leeres_teil(P->Teile[7][p], p);
        EXPECT_EQ(P->Teile[7][p].Reserve, 1000 + p);
    }
    EXPECT_TRUE(P->Straenge[8] == nachbar);
    EXPECT_TRUE(P->Teile[8] == nachbarteile);
}

TEST(Strang_Initialisieren, NamesTheRunWithItsNumberInTwoCharacters)
{
    const std::pair<int, const char*> faelle[] = {
        {1, "Strang  1"}, {9, "Strang  9"}, {10, "Strang 10"}, {50, "Strang 50"}};
    auto P = neues_projekt();
    for (const auto& [s, name] : faelle) {
        Strang_Initialisieren(*P, s);
        EXPECT_EQ(P->Straenge[s].Strangname.str(), QString::fromLatin1(name));
    }
}

TEST(Strang_Initialisieren, FillsTheDisplayTextsOfThatRun)
{
    auto gs = deutsch();
    auto P = neues_projekt();
    alten_strang_hinterlassen(*P, 4);
    P->Strangtexte = Stringrecord{};
    Strang_Initialisieren(*P, 4);
    EXPECT_EQ(P->Strangtexte.k, QStringLiteral("0,3000"));
    EXPECT_EQ(P->Strangtexte.Tabs, QStringLiteral("293,0000"));
    EXPECT_EQ(P->Strangtexte.Taussen, QStringLiteral("-20,0000"));
    EXPECT_EQ(P->Strangtexte.waermeleitfaehigkeit_Isolierung, QStringLiteral("0,0600"));
    EXPECT_EQ(P->Strangtexte.W, QStringLiteral("0,0000"));
    EXPECT_TRUE(P->Strangtexte.Anz_Schleifen.isEmpty());
    EXPECT_TRUE(P->Strangtexte.c.isEmpty());
}

// ---------------------------------------------------------- project defaults

TEST(Projekt_Neu, SetsTheProjectWideValuesAndRunOne)
{
    auto gs = englisch();
    auto P = std::make_unique<Projekt>();
    alten_strang_hinterlassen(*P, 1);
    alten_strang_hinterlassen(*P, 2);
    P->Akt_Strang = 5;
    P->Anzahl_Straenge = 7;
    P->Anz_Schleifen = 9;
    P->Wanddickenreihe = 1;
    P->Stellenzahl = 3;
    P->Nachkommastellen = 2;
    P->Projektdateiname = QStringLiteral("/tmp/alt.Pro");
    P->Akt_Gas = MediumGrecord{QStringLiteral("Luft"), 1.2L, 113, 0.018L, 1.005L};
    for (int i = 1; i <= Max_Tabellenzeilen; ++i) {
        P->Akt_Fluessigkeit.Temperatur[i] = i;
        P->Akt_Fluessigkeit.Viskositaet[i] = 2;
        P->Akt_Fluessigkeit.Dichte[i] = 900;
    }
    P->Akt_Fluessigkeit.Mediumname = QStringLiteral("Wasser");
    P->Akt_Fluessigkeit.cp = 4.19L;
    P->Editor_Gas.Mediumname = QStringLiteral("im Editor");
    P->Zwischenspeicher = P->Teile[2][5];
    const StrangRecord lauf2 = P->Straenge[2];
    const Teiltabelle teile2 = P->Teile[2];

    Projekt_Neu(*P);

    EXPECT_EQ(P->Zwischenspeicher.Benennung.str(), QStringLiteral("Leer"));
    EXPECT_EQ(P->Zwischenspeicher.Stueck, 5); // only the name marks the clipboard empty
    EXPECT_EQ(P->Projektdateiname, QStringLiteral("Noname.Pro"));
    EXPECT_EQ(P->Akt_Strang, 1);
    EXPECT_EQ(P->Anzahl_Straenge, 1);
    EXPECT_EQ(P->Anz_Schleifen, 100);
    EXPECT_EQ(P->Stellenzahl, 7);
    EXPECT_EQ(P->Nachkommastellen, 4);
    EXPECT_EQ(P->Wanddickenreihe, 3);

    EXPECT_EQ(P->Akt_Gas.Mediumname.str(), QStringLiteral("Keines"));
    EXPECT_EQ(P->Akt_Gas.DichteNorm, 0);
    EXPECT_EQ(P->Akt_Gas.c, 0);
    EXPECT_EQ(P->Akt_Gas.VNorm, 0);
    EXPECT_EQ(P->Akt_Gas.cp, 0);
    EXPECT_EQ(P->Akt_Fluessigkeit.Mediumname.str(), QStringLiteral("Keines"));
    for (int i = 1; i <= Max_Tabellenzeilen; ++i) {
        EXPECT_EQ(P->Akt_Fluessigkeit.Temperatur[i], 99999) << i;
        EXPECT_EQ(P->Akt_Fluessigkeit.Viskositaet[i], 0) << i;
        EXPECT_EQ(P->Akt_Fluessigkeit.Dichte[i], 0) << i;
    }
    EXPECT_EQ(P->Akt_Fluessigkeit.cp, 0);
    EXPECT_EQ(P->Editor_Gas.Mediumname.str(), QStringLiteral("im Editor"));

    erwarte_leeren_strang(P->Straenge[1]);
    EXPECT_EQ(P->Straenge[1].Strangname.str(), QStringLiteral("Strang  1"));
    EXPECT_EQ(P->Straenge[1].Querschnitt, 0.00233L);
    EXPECT_TRUE(P->Straenge[1].Merker);
    for (int p = 1; p <= Max_Teile; ++p)
        erwarte_leeres_teil(P->Teile[1][p], p);

    // Run 2 is only initialised when the user adds it.
    EXPECT_TRUE(P->Straenge[2] == lauf2);
    EXPECT_TRUE(P->Teile[2] == teile2);

    // The texts of run 1 are formatted with the new 4 decimals.
    EXPECT_EQ(P->Strangtexte.k, QStringLiteral("0.3000"));
}

TEST(Projekt_Neu, FreshProjectHasOneEmptyRun)
{
    auto P = neues_projekt();
    EXPECT_EQ(P->Straenge[1].Querschnitt, 0);
    EXPECT_FALSE(P->Straenge[1].Merker);
    EXPECT_EQ(P->Teile[1][1].Reserve, 0);
    EXPECT_EQ(P->Akt().Strangname.str(), QStringLiteral("Strang  1"));
}

// --------------------------------------------------------------- value type

TEST(Projekt, IsACopyableValue)
{
    auto P = neues_projekt();
    alten_strang_hinterlassen(*P, 3);
    P->Anzahl_Straenge = 3;
    auto kopie = std::make_unique<Projekt>(*P);
    EXPECT_TRUE(kopie->Straenge == P->Straenge);
    EXPECT_TRUE(kopie->Teile == P->Teile);

    kopie->Straenge[3].Strangname = QStringLiteral("nur in der Kopie");
    kopie->Teile[3][100].Benennung = QStringLiteral("nur in der Kopie");
    kopie->Teile[3][100].Stueck = 42;
    kopie->Akt_Fluessigkeit.Temperatur[1] = 10;
    EXPECT_EQ(P->Straenge[3].Strangname.str(), QStringLiteral("Vorlauf Halle 3"));
    EXPECT_EQ(P->Teile[3][100].Benennung.str(), QStringLiteral("Schieber"));
    EXPECT_EQ(P->Teile[3][100].Stueck, 100);
    EXPECT_EQ(P->Akt_Fluessigkeit.Temperatur[1], 99999);

    // Assignment restores a backup completely.
    *kopie = *P;
    EXPECT_TRUE(kopie->Straenge == P->Straenge);
    EXPECT_TRUE(kopie->Teile == P->Teile);
    EXPECT_EQ(kopie->Anzahl_Straenge, 3);
}

} // namespace
