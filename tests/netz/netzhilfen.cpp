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
    auto P = neues_projekt();
    P->Verfahren = Rechenverfahren::Heute;
    P->Anzahl_Straenge = 4;
    wasserstrang(*P, 1, "Vorlauf Haupt", 48.3L, 2.6L);
    wasserstrang(*P, 2, "Vorlauf B", 33.7L, 2.6L);
    wasserstrang(*P, 3, "Rücklauf Haupt", 48.3L, 2.6L);
    wasserstrang(*P, 4, "Rücklauf B", 33.7L, 2.6L);
    rohr_anhaengen(*P, 1, 40);
    tstueck_anhaengen(*P, 1, 1, 28.5L, 2);
    rohr_anhaengen(*P, 1, 25);
    rohr_anhaengen(*P, 2, 30);
    rohr_anhaengen(*P, 3, 25);
    tstueck_anhaengen(*P, 3, 3, 28.5L, 4);
    rohr_anhaengen(*P, 3, 40);
    rohr_anhaengen(*P, 4, 30);
    P->Straenge[1].Netz = {0, QStringLiteral("Heizkörper A"), 900, 0, 0, 0.1L, 0, 3};
    P->Straenge[2].Netz = {0, QStringLiteral("Heizkörper B"), 600, 0, 0, 0.15L, 0, 4};
    P->Netz = {1, true, 1, 0};
    return P;
}
