// SPDX-License-Identifier: GPL-3.0-or-later
#include "netzhilfen.h"

#include "testhilfen.h"

namespace {

TeilRecord& anhaengen(Projekt& P, int s)
{
    StrangRecord& r = P.Straenge[s];
    r.Anz_Teile += 1;
    return P.Teile[s][r.Anz_Teile];
}

void wasserstrang(Projekt& P, int s, const char* name, Real Ad, Real wand)
{
    Strang_Initialisieren(P, s);
    StrangRecord& r = P.Straenge[s];
    r.Strangname = QString::fromUtf8(name);
    r.Mediumdatei = QStringLiteral("Wasser.FLU");
    r.Aggregatzustand = Fluessig;
    r.Ad = Ad;
    r.Wanddicke = wand;
    r.D = Ad - 2 * wand;
    r.k = 0.045L;
    r.Prel = 3;
    r.Trel = 70;
    r.Waerme_berechnen = false;
}

// Run s gets the pipes (m) with a T-piece of the type between each two, linked to the runs
// `verknuepft` in turn (branch 28.5 mm).
void leitung(Projekt& P, int s, std::initializer_list<Real> rohre,
             std::initializer_list<int> verknuepft, int typ = 1)
{
    auto netz = verknuepft.begin();
    for (auto L = rohre.begin(); L != rohre.end(); ++L) {
        if (L != rohre.begin())
            tstueck_anhaengen(P, s, typ, 28.5L, *netz++);
        rohr_anhaengen(P, s, *L);
    }
}

struct Strangvorgabe {
    const char* name;
    Real Ad; // mm, with a wall of 2.6 mm
};

// A project calculated by today's method with these water runs and no parts yet.
std::unique_ptr<Projekt> wassernetz(std::initializer_list<Strangvorgabe> straenge)
{
    auto P = neues_projekt();
    P->Verfahren = Rechenverfahren::Heute;
    P->Anzahl_Straenge = int(straenge.size());
    int s = 1;
    for (const Strangvorgabe& v : straenge)
        wasserstrang(*P, s++, v.name, v.Ad, 2.6L);
    return P;
}

} // namespace

void rohr_anhaengen(Projekt& P, int s, Real L)
{
    TeilRecord& t = anhaengen(P, s);
    t = {};
    t.Typ = Typ_Rohr;
    t.Stueck = L;
    t.Benennung = QStringLiteral("Rohr");
}

void tstueck_anhaengen(Projekt& P, int s, int typ, Real d2, int netz)
{
    TeilRecord& t = anhaengen(P, s);
    t = {};
    t.Typ = typ;
    t.Stueck = 1;
    t.Benennung = QStringLiteral("T-Stück");
    t.Abzweigwinkel = 90;
    t.d2_innen = d2;
    t.Q2 = 1;
    t.Q2_Einheit = Einheit_Kg;
    t.Zusatz.Netz = netz;
}

std::unique_ptr<Projekt> heiznetz()
{
    auto P = wassernetz({{"Vorlauf Haupt", 48.3L},
                         {"Vorlauf B", 33.7L},
                         {"Rücklauf Haupt", 48.3L},
                         {"Rücklauf B", 33.7L}});
    leitung(*P, 1, {40, 25}, {2});
    leitung(*P, 2, {30}, {});
    leitung(*P, 3, {25, 40}, {4}, 3);
    leitung(*P, 4, {30}, {});
    P->Straenge[1].Netz = {0, QStringLiteral("Heizkörper A"), 900, 0, 0, 0.1L, 0, 3};
    P->Straenge[2].Netz = {0, QStringLiteral("Heizkörper B"), 600, 0, 0, 0.15L, 0, 4};
    P->Netz = {1, true, 1, 0};
    return P;
}

std::unique_ptr<Projekt> heiznetz_mit_waerme()
{
    auto P = heiznetz();
    for (int s = 1; s <= 4; ++s) {
        P->Straenge[s].Waerme_berechnen = true;
        P->Straenge[s].Isolierdicke = 20;
        P->Straenge[s].waermeleitfaehigkeit_Isolierung = 0.04L;
        P->Straenge[s].waermeleitfaehigkeit_Rohr = 50;
        P->Straenge[s].Taussen = 10;
    }
    P->Straenge[1].Netz = {0, QStringLiteral("Lüfter"), 0, 30, 20, 0.1L, 0, 3};
    P->Straenge[2].Netz = {0, QStringLiteral("Platten"), 0, 12, 15, 0, 4, 4};
    return P;
}

std::unique_ptr<Projekt> wasserbaum()
{
    auto P = wassernetz({{"Hauptleitung", 48.3L}, {"Abzweig B", 33.7L}, {"Abzweig C", 33.7L}});
    leitung(*P, 1, {40, 25, 10}, {2, 3});
    leitung(*P, 2, {30}, {});
    leitung(*P, 3, {20}, {});
    P->Straenge[1].Netz = {0, QStringLiteral("A"), 500, 0, 0, 0.05L, 0, 0};
    P->Straenge[2].Netz = {0, QStringLiteral("B"), 600, 0, 0, 0.05L, 0, 0};
    P->Straenge[3].Netz = {0, QStringLiteral("C"), 400, 0, 0, 0.05L, 0, 0};
    P->Netz.Wurzel = 1;
    return P;
}

std::unique_ptr<Projekt> luftbaum()
{
    auto P = wassernetz({{"Druckluft Haupt", 60.3L},
                         {"Druckluft B", 33.7L},
                         {"Druckluft C", 33.7L},
                         {"Druckluft D", 33.7L}});
    P->Straenge[1].Wanddicke = 2.9L;
    for (int s = 1; s <= 4; ++s) {
        StrangRecord& r = P->Straenge[s];
        r.D = r.Ad - 2 * r.Wanddicke;
        r.Mediumdatei = QStringLiteral("Luft.GAS");
        r.Aggregatzustand = Gasfoermig;
        r.Prel = 7;
        r.Trel = 20;
    }
    leitung(*P, 1, {60, 40, 30, 20}, {2, 3, 4});
    leitung(*P, 2, {25}, {});
    leitung(*P, 3, {15}, {});
    leitung(*P, 4, {10}, {});
    P->Straenge[1].Netz = {0, QStringLiteral("A"), 120, 0, 0, 0.3L, 0, 0};
    P->Straenge[2].Netz = {0, QStringLiteral("B"), 80, 0, 0, 0.5L, 0, 0};
    P->Straenge[3].Netz = {0, QStringLiteral("C"), 60, 0, 0, 0.5L, 0, 0};
    P->Straenge[4].Netz = {0, QStringLiteral("D"), 100, 0, 0, 0.5L, 0, 0};
    P->Netz.Wurzel = 1;
    return P;
}
