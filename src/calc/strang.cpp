// SPDX-License-Identifier: GPL-3.0-or-later
#include "strang.h"

#include "arithmetik.h"
#include "elemente.h"
#include "fortschritt.h"
#include "mediumdatei.h"
#include "meldungen.h"
#include "nachschlagen.h"
#include "strangeingabe.h"
#include "teile.h"
#include "waerme.h"
#include "zahlen.h"
#include "zustand.h"

#include <QLocale>

const QString Meldung_Keine_Teile = QStringLiteral("Es wurden keine Teile eingegeben !");
const QString Meldung_Berechnungsfehler = QStringLiteral("Berechnungsfehler bei Teil Nr.:");

namespace {

// A value in a reason: as short as it can be, with the regional decimal separator.
QString zahl(Real x)
{
    return QLocale().toString(double(x), 'g', 6);
}

bool ist_tstueck(const TeilRecord& t)
{
    return t.Typ >= 1 && t.Typ <= 6;
}

// What makes part i unfit for the calculation before any of it is computed; empty when nothing.
QString ungueltiger_teil(const TeilRecord& t, Real D)
{
    if (t.Typ == Typ_Element)
        if (QString grund = Angabefehler(t.Zusatz, D); !grund.isEmpty())
            return grund;
    if (t.Stueck < 0)
        return t.Typ == Typ_Rohr
                   ? QStringLiteral("Die Länge %1 m ist negativ.").arg(zahl(t.Stueck))
                   : QStringLiteral("Die Stückzahl %1 ist negativ.").arg(zahl(t.Stueck));
    if (ist_tstueck(t) && t.Q2 < 0)
        return QStringLiteral("Die Abzweigmenge %1 ist negativ.").arg(zahl(t.Q2));
    return Hoehenfehler(t.Typ, t.Stueck, t.Zusatz.Hoehe);
}

QString tabellenbereich(const Projekt& P)
{
    const MediumFrecord& f = P.Akt_Fluessigkeit;
    int letzte = 1;
    while (letzte < Max_Tabellenzeilen && f.Temperatur[letzte + 1] != Tabellenende)
        ++letzte;
    return QStringLiteral("„%1“ (%2 bis %3 °C)")
        .arg(f.Mediumname.str(), zahl(f.Temperatur[1]), zahl(f.Temperatur[letzte]));
}

// Why part i failed, from its inlet state (before the restore), in the order in which the part
// routines check; the pressure used up inside the part is what remains.
QString fehlergrund(const Projekt& P, int i)
{
    const StrangRecord& r = P.Akt();
    const TeilRecord& t = P.Teil(i);
    if (QString grund = ungueltiger_teil(t, r.D); !grund.isEmpty())
        return grund;
    if (t.P_Anfang + 1 < Vorhanden)
        return QStringLiteral(
                   "Der Druck ist am Eintritt des Teils aufgebraucht (Überdruck %1 bar).")
            .arg(zahl(t.P_Anfang));
    if (r.D < Vorhanden)
        return QStringLiteral("Der Strang hat keinen Innendurchmesser (%1 mm).").arg(zahl(r.D));
    if (ist_tstueck(t) && t.d2_innen < Vorhanden)
        return QStringLiteral("Das T-Stück hat keinen Abzweig-Innendurchmesser (%1 mm).")
            .arg(zahl(t.d2_innen));
    if (ist_tstueck(t) && t.Q2 < Vorhanden)
        return QStringLiteral("Das T-Stück hat keine Abzweigmenge (%1).").arg(zahl(t.Q2));
    if (r.Mediumdatei == QString::fromLatin1(Kein_Medium))
        return QStringLiteral("Der Strang hat kein Medium.");
    if (!r.ist_Gas()) {
        if (P.Akt_Fluessigkeit.Temperatur[1] == Tabellenende)
            return QStringLiteral("Die Tabelle des Mediums „%1“ ist leer.")
                .arg(P.Akt_Fluessigkeit.Mediumname.str());
        if (Ausserhalb_Tabelle(P, t.T_Anfang))
            return QStringLiteral(
                       "Die Temperatur %1 °C liegt außerhalb der Tabelle des Mediums %2.")
                .arg(zahl(t.T_Anfang), tabellenbereich(P));
        if (!P.Tabellenmeldung.isEmpty())
            return QStringLiteral("Die Temperatur verlässt im Teil die Tabelle des Mediums %1.")
                .arg(tabellenbereich(P));
    }
    if (r.DichteNorm < Vorhanden)
        return QStringLiteral("Das Medium hat keine Normdichte.");
    if (t.Typ == Typ_Rohr || ist_tstueck(t)) {
        if (r.QNorm < Vorhanden)
            return QStringLiteral("Ohne Durchfluss (Normmenge %1) gibt es keine Reibungszahl.")
                .arg(zahl(r.QNorm));
        if (t.Typ == Typ_Rohr && r.k < Vorhanden)
            return QStringLiteral("Für die Rauhigkeit k = %1 mm gibt es keine Reibungszahl.")
                .arg(zahl(r.k));
        if (r.ist_Gas() && r.VdynNorm < Vorhanden)
            return QStringLiteral("Das Medium hat keine Viskosität.");
    }
    if (ist_tstueck(t)) {
        if (!(r.Tabs >= Vorhanden && r.Pabs >= Vorhanden && r.DichteBetr >= Vorhanden))
            return QStringLiteral(
                "Die Abzweigmenge kann nicht umgerechnet werden: der Betriebszustand am "
                "Stranganfang fehlt.");
        if (t.Zeta == 0)
            return QStringLiteral(
                       "Für diese Abzweigmenge (%1) und diesen Abzweig-Innendurchmesser (%2 mm) "
                       "gibt es keinen Zetawert des T-Stücks.")
                .arg(zahl(t.Q2), zahl(t.d2_innen));
    }
    return QStringLiteral(
               "Der Druckverlust des Teils ist größer als der vorhandene Druck (Überdruck am "
               "Eintritt %1 bar).")
        .arg(zahl(t.P_Anfang));
}

void sicherungen_zurueckschreiben(Projekt& P)
{
    P.Teile[P.Akt_Strang] = P.Teile_Sicherung;
    P.Akt() = P.Strang_Sicherung;
}

} // namespace

void Berechnungsfehler_Melden(Projekt& P, int i)
{
    // The reason is a second line of the same message (a carriage return, as the look-ups have it).
    Meldung_Zeigen(Meldung_Berechnungsfehler + QString::number(i) + u'\r' + fehlergrund(P, i),
                   Meldungsart::Fehler);
    sicherungen_zurueckschreiben(P);
    P.Akt().Fehlerteil = i;
}

namespace {

// Calculates part i from its inlet state; false when a routine of its kind fails. `umgerechnet`
// tells that a branch flow was converted, which would have filled the display texts.
bool teil_berechnen(Projekt& P, int i, Real& dp, Real& dT, Real& zeta, bool& umgerechnet)
{
    TeilRecord& t = P.Teil(i);
    const Real p = t.P_Anfang + 1;
    const Real T = t.T_Anfang;
    if (t.Typ == Typ_Rohr)
        return Rohr_Berechnen(P, i, dp, dT, p, T, zeta);
    if (t.Typ >= 1 && t.Typ <= 6) {
        if (!T_Stueck_Zeta(P, i, zeta))
            return false;
        t.Zeta = zeta;
        if (!Zeta_Element_Berechnen(P, i, dp, dT, p, T))
            return false;
        const Q2_Umrechnung u = Q2_Umrechnen(P, P.Akt_Strang, i);
        umgerechnet = umgerechnet || u == Q2_Umrechnung::Umgerechnet;
        return u != Q2_Umrechnung::Fehler;
    }
    if (t.Typ == Typ_Element) {
        // An element given by Kv, an orifice or a change of size takes the zeta value of its
        // entry for the run's pipe as it is now.
        if (const std::optional<Real> zeta_angabe = Zeta_Aus_Angabe(t.Zusatz, P.Akt().D))
            t.Zeta = *zeta_angabe;
        return Zeta_Element_Berechnen(P, i, dp, dT, p, T);
    }
    return true;
}

} // namespace

bool Strang_Berechnen(Projekt& P)
{
    const int s = P.Akt_Strang;
    P.Teile_Sicherung = P.Teile[s];
    P.Strang_Sicherung = P.Straenge[s];
    const int n = P.Straenge[s].Anz_Teile;
    if (n == 0) {
        Meldung_Zeigen(Meldung_Keine_Teile, Meldungsart::Fehler);
        return false;
    }
    if (P.Anz_Schleifen < 1) {
        Meldung_Zeigen(
            QStringLiteral("Die Anzahl der Berechnungsschleifen ist %1; sie muss mindestens 1 "
                           "sein. Bitte stellen Sie sie in den Optionen ein.")
                .arg(P.Anz_Schleifen),
            Meldungsart::Fehler);
        return false;
    }
    P.Tabellenmeldung.clear(); // a table message from now on belongs to this calculation
    Real zeta = 0;             // carried over: a part of no known kind takes the last zeta value
    bool umgerechnet = false;
    for (int i = 1; i <= n; ++i) {
        Real dp = 0, dT = 0;
        P.Teil(i).Einlass = {};
        if (i == 1) {
            P.Teil(1).T_Anfang = P.Straenge[s].Trel;
            P.Teil(1).P_Anfang = P.Straenge[s].Prel;
        }
        if (P.Fortschritt)
            P.Fortschritt->teil.store(i, std::memory_order_relaxed);
        bool berechnet = false, abgebrochen = false;
        try {
            Abbruch_Pruefen(P.Fortschritt);
            berechnet = ungueltiger_teil(P.Teil(i), P.Straenge[s].D).isEmpty() &&
                        teil_berechnen(P, i, dp, dT, zeta, umgerechnet);
        } catch (const Rechenabbruch&) {
            abgebrochen = true;
        }
        if (!berechnet) {
            // Stopped from outside, the run comes back as after a failure, without a message.
            if (abgebrochen)
                sicherungen_zurueckschreiben(P);
            else
                Berechnungsfehler_Melden(P, i);
            // The run is as it was when the texts would have been filled, so they come out the
            // same.
            if (umgerechnet)
                Strangtexte_Fuellen(P, s);
            return false;
        }
        TeilRecord& t = P.Teil(i);
        if (i < Max_Teile) {
            P.Teil(i + 1).T_Anfang = t.T_Anfang - dT;
            P.Teil(i + 1).P_Anfang = t.P_Anfang - dp;
        }
        if (t.Typ != Typ_Element)
            t.Zeta = zeta;
        t.dp_Teil = dp;
        t.dt_Teil = dT;
    }
    StrangRecord& r = P.Straenge[s];
    r.Fehlerteil = 0;
    const TeilRecord& letztes = P.Teil(n);
    r.Tende = letztes.T_Anfang - letztes.dt_Teil;
    r.Pende = letztes.P_Anfang - letztes.dp_Teil;
    r.dt = r.Trel - r.Tende;
    r.dp = r.Prel - r.Pende;
    Strangtexte_Fuellen(P, s);
    return true;
}

bool Medium_Lesen(Projekt& P, const QString& ordner, const QString& name)
{
    P.Mediumdateiname = name;
    if (P.Akt().ist_Gas())
        return Gas_Lesen(ordner, name, P.Akt_Gas);
    return Fluessigkeit_Lesen(ordner, name, P.Akt_Fluessigkeit);
}

bool Strang_Auswaehlen(Projekt& P, const QString& ordner, int s)
{
    (void)P.Straenge[s]; // checks s before anything changes
    P.Akt_Strang = s;
    StrangRecord& r = P.Akt();
    if (r.Mediumdatei == QString::fromLatin1(Kein_Medium))
        return true;
    if (!Medium_Lesen(P, ordner, r.Mediumdatei))
        return false;
    Strangzustand_aus_Medium(P);
    return true;
}

namespace {

// Start values that every entry of the window keeps in line with the entries; a file from
// elsewhere may leave them 0.
void fehlende_startwerte(StrangRecord& r)
{
    if (r.Tabs < Vorhanden)
        r.Tabs = Absolute_Temperatur(r.Trel);
    if (r.Pabs < Vorhanden)
        r.Pabs = Absoluter_Druck(r.Prel);
    if (r.D < Vorhanden && Innendurchmesser_Moeglich(r))
        r.D = Innendurchmesser(r);
    if (r.Querschnitt < Vorhanden)
        r.Querschnitt = Querschnitt_Bei(r.D);
}

} // namespace

bool Strang_Vorbereiten(Projekt& P, const QString& ordner, int s)
{
    fehlende_startwerte(P.Straenge[s]);
    if (!Strang_Auswaehlen(P, ordner, s))
        return false;
    StrangRecord& r = P.Akt();
    if (r.Mediumdatei != QString::fromLatin1(Kein_Medium)) {
        if (r.cp < Vorhanden)
            r.cp = r.ist_Gas() ? P.Akt_Gas.cp : P.Akt_Fluessigkeit.cp;
        if (r.QKg < Vorhanden)
            QKg_aus_QNorm(P);
        Geschwindigkeit_und_Bereich(P);
    }
    Waermeverlust_am_Anfang(P);
    Strangtexte_Fuellen(P, s);
    return true;
}

void Strangzustand_aus_Medium(Projekt& P)
{
    StrangRecord& r = P.Akt();
    if (r.ist_Gas()) {
        r.DichteNorm = P.Akt_Gas.DichteNorm;
        r.c = P.Akt_Gas.c;
        r.VdynNorm = P.Akt_Gas.VNorm;
        Betriebswerte(P);
    } else {
        Dichte_Norm_Bestimmen(P, r.DichteNorm);
        Betriebswerte(P);
        VkinNorm_Bestimmen(P);
    }
}
