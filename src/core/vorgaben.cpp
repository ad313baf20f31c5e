// SPDX-License-Identifier: GPL-3.0-or-later
#include "projekt.h"
#include "zahlen.h"

#include <cmath>

// Called from Strang_Initialisieren; flow, geometry and part data are left untouched here.
void Medium_und_Startzustand_Leeren(StrangRecord& r)
{
    r.Mediumdatei = QString::fromLatin1(Kein_Medium);
    r.DichteNorm = r.DichteBetr = r.VkinNorm = r.VkinBetr = r.VdynNorm = r.VdynBetr = 0;
    r.La = r.Re = r.W = 0;
    r.Trel = 20.0L;
    r.Prel = 1.0L;
    r.Tabs = 293.0L;
    r.Pabs = 2.0L;
    r.Stroemungsbereich = Bereich_Leer;
}

void Strang_Initialisieren(Projekt& P, int s)
{
    StrangRecord& r = P.Straenge[s]; // checks s before anything is written
    r.QBetr = r.QNorm = r.QKg = 0;
    r.k = 0.3L;
    r.Ad = r.D = 0;
    Medium_und_Startzustand_Leeren(r);
    r.c = 0;
    // The number is right-aligned in two places, so strand 1 becomes "Strang  1" and strand 12
    // "Strang 12".
    r.Strangname = QStringLiteral("Strang %1").arg(s, 2);
    r.Aggregatzustand = Fluessig;
    r.dp = r.dt = 0;
    r.Tende = 20.0L;
    r.Pende = 1.0L;
    r.Wanddicke = r.Isolierdicke = 0;
    r.Aussen = true;
    r.Waermestrom = r.dtJeMeter = 0;
    r.Isoliermaterial = QStringLiteral("Glaswolle");
    r.Rohrmaterial = QStringLiteral("C-Stahl");
    r.waermeleitfaehigkeit_Isolierung = 0.06L;
    r.waermeleitfaehigkeit_Rohr = 50.0L;
    r.wWind = 5.0L;
    r.Taussen = -20.0L;
    r.cp = 0;
    r.Anz_Teile = 0;
    r.Waerme_berechnen = true;
    r.Fehlerteil = 0;
    r.Ergebnis = {};
    r.Zusatz = {};
    r.Netz = {};

    // This must run after the numeric fields are set, because it formats them into the single
    // P.Strangtexte record with P.Nachkommastellen decimals. That record then shows strand s.
    Strangtexte_Fuellen(P, s);

    // Each part is replaced by a default TeilRecord plus the marker values below; only its Reserve
    // value survives the reset.
    for (int p = 1; p <= Max_Teile; ++p) {
        TeilRecord& t = P.Teile[s][p];
        const Real reserve = t.Reserve;
        t = TeilRecord{};
        t.Stueck = -1;
        t.Benennung = QStringLiteral("Leer");
        t.Zeta = -1;
        t.Typ = Typ_Leer;
        t.Abzweigwinkel = 0;
        t.d2_innen = t.d2 = t.s2 = t.Q2 = -1;
        t.Q2_Norm = t.Q2_Betr = t.Q2_Kg = 0;
        t.Q2_Einheit = Einheit_Null;
        t.T_Anfang = t.P_Anfang = t.dp_Teil = t.dt_Teil = 0;
        t.Reserve = reserve;
    }
}

void Aktuelle_Medien_Leeren(Projekt& P)
{
    P.Akt_Gas.Mediumname = QStringLiteral("Keines");
    P.Akt_Gas.DichteNorm = P.Akt_Gas.c = P.Akt_Gas.VNorm = P.Akt_Gas.cp = 0;

    MediumFrecord& f = P.Akt_Fluessigkeit;
    f.Mediumname = QStringLiteral("Keines");
    // Tabelle indices start at 1 and are checked, so an index beyond the table's size would throw.
    for (int i = 1; i <= Max_Tabellenzeilen; ++i) {
        f.Temperatur[i] = Tabellenende;
        f.Viskositaet[i] = 0;
        f.Dichte[i] = 0;
    }
    f.cp = 0;
}

void Projekt_Neu(Projekt& P)
{
    P.Zwischenspeicher.Benennung = QStringLiteral("Leer");
    P.Projektdateiname = QStringLiteral("Noname.Pro");
    P.Akt_Strang = 1;
    P.Anzahl_Straenge = 1;
    P.Anz_Schleifen = 100;
    // Nachkommastellen is set before Strang_Initialisieren, which formats the strand texts with
    // it.
    P.Stellenzahl = 7;
    P.Nachkommastellen = 4;
    P.Verfahren = Rechenverfahren::Klassisch;
    P.Emissionsgrad = Emissionsgrad_Vorgabe;
    P.Grenzgeschwindigkeit_Fluessigkeit = Grenzgeschwindigkeit_Fluessigkeit_Vorgabe;
    P.Grenzgeschwindigkeit_Gas = Grenzgeschwindigkeit_Gas_Vorgabe;
    P.Abschnitt_Unbekannt.clear();
    P.Netz = {};
    P.Fremde_Zeilen.clear();

    Aktuelle_Medien_Leeren(P);
    P.Wanddickenreihe = 3;
    // Only strand 1 is reset; the entries of other strands keep whatever they held.
    Strang_Initialisieren(P, 1);
}

bool Emissionsgrad_Gueltig(Real e)
{
    // The test runs on the double value. NaN fails both comparisons, so only 0 < e <= 1 passes: 0
    // is rejected and 1 accepted.
    const double d = static_cast<double>(e);
    return d > 0 && d <= 1;
}

bool Grenzgeschwindigkeit_Gueltig(Real w)
{
    const double d = static_cast<double>(w);
    return d > 0 && std::isfinite(d);
}
