// SPDX-License-Identifier: GPL-3.0-or-later
#include "strangeingabe.h"

#include "nachschlagen.h"
#include "rohrmasse.h"
#include "strang.h"
#include "zahlen.h"
#include "zustand.h"

void Rohrgeometrie(Projekt& P)
{
    StrangRecord& r = P.Akt();
    if (Innendurchmesser_Moeglich(r))
        r.D = Innendurchmesser(r);
    else
        r.Wanddicke = 0;
    r.Querschnitt = Querschnitt_Bei(r.D);
}

void Geschwindigkeit_und_Bereich(Projekt& P)
{
    StrangRecord& r = P.Akt();
    Geschwindigkeit_Berechnen(P);
    Reibungszahl_Berechnen(P, r.Stroemungsbereich, r.Re, r.La, r.W, r.DichteBetr, r.VkinBetr,
                           r.VdynBetr);
}

void Betriebswerte(Projekt& P)
{
    StrangRecord& r = P.Akt();
    if (r.ist_Gas()) {
        Dichte_Betrieb_Gas(P);
        QBetr_aus_QNorm(P);
        Visk_Betrieb_Gas(P);
    } else {
        Dichte_Bei(P, r.DichteBetr, r.Trel);
        QBetr_aus_QNorm(P);
        Viskositaet_Bei(P, r.VkinBetr, r.Trel);
    }
}

void Betriebszustand_Neu(Projekt& P, bool temperatur)
{
    StrangRecord& r = P.Akt();
    if (temperatur)
        r.Tabs = Absolute_Temperatur(r.Trel);
    else
        r.Pabs = Absoluter_Druck(r.Prel);
    r.QBetr = r.VdynBetr = r.DichteBetr = r.W = r.Re = r.La = 0;
    r.Stroemungsbereich = Bereich_Leer;
    Betriebswerte(P);
    Geschwindigkeit_und_Bereich(P);
}

void Wanddicke_Setzen(Projekt& P, Real s)
{
    P.Akt().Wanddicke = s;
    Rohrgeometrie(P);
    Geschwindigkeit_und_Bereich(P);
}

void Aussendurchmesser_Setzen(Projekt& P, Real Ad, int index)
{
    P.Akt().Ad = Ad;
    Wanddicke_Setzen(P, Wanddicke_aus_Reihe(P.Wanddickenreihe, index));
}

namespace {

// A catalogue's number as the run holds a typed one: the decimal text read into a Real, so that
// a size from the catalogue calculates as the same size typed or loaded from a file.
Real katalogwert(double x)
{
    Real v = 0;
    Dateizahl_Lesen(QString::number(x, 'g', 15), v);
    return v;
}

} // namespace

void Katalogrohr_Setzen(Projekt& P, const Rohrkatalog& katalog, int reihe, const Katalogrohr& rohr,
                        bool gebraucht)
{
    StrangRecord& r = P.Akt();
    r.k = katalogwert(gebraucht ? rohr.k_gebraucht : rohr.k_neu);
    if (!katalog.material.isEmpty())
        r.Rohrmaterial = katalog.material;
    r.waermeleitfaehigkeit_Rohr = katalogwert(rohr.lambda);
    r.Ad = katalogwert(rohr.da);
    Wanddicke_Setzen(P, katalogwert(rohr.s));
    r.Zusatz = {katalog.name, rohr.nennweite, katalog.reihen.value(reihe), gebraucht};
}

namespace {

// A flow of 0 empties all three flows: the conversions need a flow to work from and would
// leave the other two as they were.
bool keine_menge(StrangRecord& r, Real menge)
{
    if (menge != 0)
        return false;
    r.QNorm = r.QBetr = r.QKg = r.W = r.Re = r.La = 0;
    r.Stroemungsbereich = Bereich_Leer;
    return true;
}

} // namespace

namespace {

// A norm or operating flow: the other volume flow follows from it, then the mass flow, the
// velocity and the regime.
void volumenstrom_setzen(Projekt& P, Real StrangRecord::*menge, Real q, Real StrangRecord::*andere,
                         bool (*umrechnen)(Projekt&))
{
    StrangRecord& r = P.Akt();
    r.*menge = q;
    if (keine_menge(r, q))
        return;
    r.*andere = r.La = r.W = r.Re = 0;
    r.Stroemungsbereich = Bereich_Leer;
    umrechnen(P);
    QKg_aus_QNorm(P);
    Geschwindigkeit_und_Bereich(P);
}

} // namespace

void Normmenge_Setzen(Projekt& P, Real QNorm)
{
    volumenstrom_setzen(P, &StrangRecord::QNorm, QNorm, &StrangRecord::QBetr, QBetr_aus_QNorm);
}

void Betriebsmenge_Setzen(Projekt& P, Real QBetr)
{
    volumenstrom_setzen(P, &StrangRecord::QBetr, QBetr, &StrangRecord::QNorm, QNorm_aus_QBetr);
}

bool Massestrom_Setzen(Projekt& P, Real QKg)
{
    StrangRecord& r = P.Akt();
    const Real vorher = r.QKg;
    r.QKg = QKg;
    if (keine_menge(r, QKg))
        return true;
    if (!QNorm_aus_QKg(P)) {
        r.QKg = vorher;
        return false;
    }
    QBetr_aus_QKg(P);
    r.La = r.W = r.Re = 0;
    r.Stroemungsbereich = Bereich_Leer;
    QNorm_aus_QBetr(P);
    Geschwindigkeit_und_Bereich(P);
    return true;
}

bool Aggregatzustand_Wechseln(Projekt& P, std::uint8_t zustand)
{
    StrangRecord& r = P.Akt();
    if (r.Aggregatzustand == zustand)
        return false;
    Medium_und_Startzustand_Leeren(r);
    r.Aggregatzustand = zustand;
    return true;
}

bool Medium_Waehlen(Projekt& P, const QString& ordner, const QString& name)
{
    StrangRecord& r = P.Akt();
    r.Mediumdatei = name;
    if (!Medium_Lesen(P, ordner, name))
        return false;
    r.QBetr = r.c = r.VdynNorm = r.VkinNorm = r.DichteNorm = r.DichteBetr = r.W = r.Re = r.La = 0;
    r.Stroemungsbereich = Bereich_Leer;
    r.cp = r.ist_Gas() ? P.Akt_Gas.cp : P.Akt_Fluessigkeit.cp;
    Strangzustand_aus_Medium(P);
    Geschwindigkeit_und_Bereich(P);
    return true;
}

void Waerme_Berechnen_Setzen(Projekt& P, bool an)
{
    StrangRecord& r = P.Akt();
    r.Waerme_berechnen = an;
    if (!an)
        r.Waermestrom = r.dtJeMeter = 0;
}

void Aussen_Setzen(Projekt& P, bool aussen)
{
    StrangRecord& r = P.Akt();
    r.Aussen = aussen;
    r.wWind = aussen ? 5.0L : 0.1L;
    r.Taussen = aussen ? -20.0L : 10.0L;
}
