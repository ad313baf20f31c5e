// SPDX-License-Identifier: GPL-3.0-or-later
#include "beispielprojekt.h"

#include "mediumdatei.h"

#include <cmath>
#include <vector>

void Bench_Medien_Schreiben(const QString& ordner)
{
    MediumFrecord w;
    w.Mediumname = QStringLiteral("Wasser");
    w.DichteNorm = 998.2L;
    // Water from 0 to 200 °C in steps of 10 K (rounded values).
    const Real dichte[] = {999.8L, 999.7L, 998.2L, 995.6L, 992.2L, 988.0L, 983.2L,
                           977.8L, 971.8L, 965.3L, 958.4L, 950.9L, 943.1L, 934.8L,
                           926.1L, 917.0L, 907.4L, 897.5L, 887.0L, 876.0L, 864.7L};
    const Real visk[] = {1.792L, 1.306L, 1.004L, 0.801L, 0.658L, 0.553L, 0.474L,
                         0.413L, 0.365L, 0.326L, 0.295L, 0.269L, 0.247L, 0.228L,
                         0.212L, 0.199L, 0.187L, 0.177L, 0.168L, 0.160L, 0.153L};
    int i = 1;
    for (; i <= 21; ++i) {
        w.Temperatur[i] = (i - 1) * 10;
        w.Dichte[i] = dichte[i - 1];
        w.Viskositaet[i] = visk[i - 1];
    }
    for (; i <= Max_Tabellenzeilen; ++i) {
        w.Temperatur[i] = Tabellenende;
        w.Dichte[i] = w.Viskositaet[i] = 0;
    }
    w.cp = 4.19L;
    Fluessigkeit_Schreiben(ordner, QStringLiteral("Wasser.FLU"), w);

    MediumGrecord l;
    l.Mediumname = QStringLiteral("Luft");
    l.DichteNorm = 1.293L;
    l.c = 113;
    l.VNorm = 0.01716L;
    l.cp = 1.005L;
    Gas_Schreiben(ordner, QStringLiteral("Luft.GAS"), l);
}

namespace {

void strang_fuellen(Projekt& P, int s, bool gas, int teile)
{
    Strang_Initialisieren(P, s);
    StrangRecord& r = P.Straenge[s];
    r.Strangname = QStringLiteral("%1 %2").arg(gas ? "Druckluft" : "Heizung").arg(s);
    r.Aggregatzustand = gas ? Gasfoermig : Fluessig;
    r.Mediumdatei = gas ? QStringLiteral("Luft.GAS") : QStringLiteral("Wasser.FLU");
    r.Ad = gas ? 60.3L : 114.3L;
    r.Wanddicke = gas ? 2.9L : 3.6L;
    r.D = r.Ad - 2 * r.Wanddicke;
    r.Querschnitt = (r.D / 1000) * (r.D / 1000) * 3.1417L / 4;
    r.k = 0.05L;
    r.Prel = gas ? 6 : 4;
    r.Pabs = r.Prel + 1;
    r.Trel = gas ? 20 : 90;
    r.Tabs = r.Trel + 273;
    r.QNorm = gas ? 300 : 20;
    r.QKg = gas ? 300 * 1.293L : 20 * 998.2L;
    r.cp = gas ? 1.005L : 4.19L;
    r.Isolierdicke = gas ? 0 : 40;
    r.Waerme_berechnen = !gas;
    r.Anz_Teile = teile;
    for (int i = 1; i <= teile; ++i) {
        TeilRecord& t = P.Teile[s][i];
        switch (i % 4) {
        case 0:
            t.Typ = Typ_Rohr;
            t.Benennung = QStringLiteral("Rohr");
            t.Stueck = 5;
            t.Zeta = -1;
            break;
        case 1:
            t.Typ = Typ_Element;
            t.Benennung = QStringLiteral("Schieber");
            t.Stueck = 1;
            t.Zeta = 0.3L;
            break;
        case 2:
            t.Typ = Typ_Element;
            t.Benennung = QStringLiteral("Bogen 90° r = 1 x d");
            t.Stueck = 2;
            t.Zeta = 0.5L;
            break;
        default:
            t.Typ = (i / 4) % 6 + 1;
            t.Benennung = QStringLiteral("T-Stück 90° , Type T%1").arg(t.Typ);
            t.Stueck = 1;
            t.Zeta = -1;
            t.Abzweigwinkel = 90;
            t.d2 = gas ? 33.7L : 60.3L;
            t.s2 = gas ? 2.6L : 2.9L;
            t.d2_innen = t.d2 - 2 * t.s2;
            t.Q2 = gas ? 30 : 2;
            t.Q2_Einheit = Einheit_Nm3;
            break;
        }
    }
}

} // namespace

void Bench_Projekt_Fuellen(Projekt& P, int straenge, int teile)
{
    Projekt_Neu(P);
    P.Anzahl_Straenge = straenge;
    for (int s = 1; s <= straenge; ++s)
        strang_fuellen(P, s, s % 2 == 0, teile);
}

void Bench_Netz_Fuellen(Projekt& P, int straenge)
{
    Projekt_Neu(P);
    P.Verfahren = Rechenverfahren::Heute;
    P.Anzahl_Straenge = straenge;
    P.Netz.Wurzel = 1;
    // The runs a run feeds, itself included: its flow in consumers.
    std::vector<int> verbraucher(std::size_t(straenge) + 1, 1);
    for (int s = straenge; s > 1; --s)
        verbraucher[std::size_t(s / 2)] += verbraucher[std::size_t(s)];
    for (int s = 1; s <= straenge; ++s) {
        strang_fuellen(P, s, false, 0);
        StrangRecord& r = P.Straenge[s];
        // About 1 m/s at the run's start.
        const Real m = 300.0L * verbraucher[std::size_t(s)];
        r.Wanddicke = 3;
        r.Ad = std::ceil(std::sqrt(4 * m / 3600 / 970 / 3.1416L) * 1000) + 2 * r.Wanddicke;
        r.D = r.Ad - 2 * r.Wanddicke;
        r.Prel = 6;
        r.Netz.Verbraucher = QStringLiteral("Verbraucher %1").arg(s);
        r.Netz.Menge = 300;
        r.Netz.Verlust = 0.2L;
        auto teil = [&](int typ, Real stueck) -> TeilRecord& {
            TeilRecord& t = P.Teile[s][++r.Anz_Teile];
            t = {};
            t.Typ = typ;
            t.Stueck = stueck;
            t.Benennung = typ == Typ_Rohr ? QStringLiteral("Rohr") : QStringLiteral("T-Stück");
            return t;
        };
        teil(Typ_Rohr, 20);
        for (const int kind : {2 * s, 2 * s + 1}) {
            if (kind > straenge)
                continue;
            TeilRecord& t = teil(1, 1);
            t.Abzweigwinkel = 90;
            t.d2_innen = r.D * 0.7L;
            t.Q2 = 1;
            t.Q2_Einheit = Einheit_Kg;
            t.Zusatz.Netz = kind;
            teil(Typ_Rohr, 10);
        }
    }
}
