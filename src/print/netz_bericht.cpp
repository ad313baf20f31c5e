// SPDX-License-Identifier: GPL-3.0-or-later
#include "netz_bericht.h"

#include "druckrahmen.h"
#include "ergebnisstand.h"
#include "maler.h"
#include "netzbild.h"
#include "zahlen.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The first line under the title block of a following page.
constexpr int Folgeseite_Y = 4500;
constexpr int Tabellenzeile = Zeilenabstand * 4 / 5;

QString z(double x, int n)
{
    return Tabellenzahl(x, n);
}

void folgeseite(Druckrahmen& R)
{
    R.Neue_Seite();
    R.Titelzeile_Drucken();
    R.Zeile_Y = Folgeseite_Y;
}

void zeile(Druckrahmen& R, const QString& label, const QString& wert)
{
    if (!R.Passt(Zeilenabstand))
        folgeseite(R);
    R.Wertzeile(label, wert);
    R.Zeile_Y += Zeilenabstand;
}

void absatz(Druckrahmen& R, const QString& text)
{
    for (const QString& t : R.Umbrechen(text, R.Seitenbreite - Linker_Rand - Rechter_Rand)) {
        if (!R.Passt(Zeilenabstand))
            folgeseite(R);
        R.Text(Linker_Rand, R.Zeile_Y, t);
        R.Zeile_Y += Zeilenabstand;
    }
}

// A column of a table: heading and unit; a left-aligned column starts at `x` (from the left
// margin) and its text breaks into lines of `breite` (0: to the right margin), a right-aligned
// one ends at `x`.
struct Spalte {
    QString titel, einheit;
    int x = 0;
    bool links = false;
    int breite = 0;
};

struct Tabelle {
    std::vector<Spalte> spalten;
    std::vector<QStringList> zeilen;
    std::vector<bool> fett;
};

void tabellenkopf(Druckrahmen& R, const std::vector<Spalte>& spalten)
{
    R.Schriftgroesse_mm(2.5L);
    R.Stil(Schriftstil::Fett);
    for (const Spalte& s : spalten) {
        const int x = Linker_Rand + s.x;
        const QString einheit = s.einheit.isEmpty() ? QString() : u'[' + s.einheit + u']';
        if (s.links) {
            R.Text(x, R.Zeile_Y, s.titel);
            R.Text(x, R.Zeile_Y + 400, einheit);
        } else {
            R.Rechts(x, R.Zeile_Y, s.titel);
            R.Rechts(x, R.Zeile_Y + 400, einheit);
        }
    }
    R.Stil(Schriftstil::Normal);
    R.Zeile_Y += 900;
}

// The table from Zeile_Y on, its heading repeated on every following page.
void tabelle_drucken(Druckrahmen& R, const Tabelle& t)
{
    if (!R.Passt(900 + Tabellenzeile))
        folgeseite(R);
    tabellenkopf(R, t.spalten);
    for (std::size_t i = 0; i < t.zeilen.size(); ++i) {
        R.Stil(t.fett[i] ? Schriftstil::Fett : Schriftstil::Normal);
        std::vector<QStringList> zellen;
        int hoehe = 1;
        for (std::size_t k = 0; k < t.spalten.size(); ++k) {
            const Spalte& s = t.spalten[k];
            const int breite =
                s.breite > 0 ? s.breite : R.Seitenbreite - Rechter_Rand - Linker_Rand - s.x;
            zellen.push_back(s.links ? R.Umbrechen(t.zeilen[i][int(k)], breite)
                                     : QStringList{t.zeilen[i][int(k)]});
            hoehe = std::max(hoehe, int(zellen.back().size()));
        }
        if (!R.Passt(hoehe * Tabellenzeile)) {
            folgeseite(R);
            tabellenkopf(R, t.spalten);
            R.Stil(t.fett[i] ? Schriftstil::Fett : Schriftstil::Normal);
        }
        for (std::size_t k = 0; k < t.spalten.size(); ++k) {
            const int x = Linker_Rand + t.spalten[k].x;
            for (int j = 0; j < zellen[k].size(); ++j) {
                const int y = R.Zeile_Y + j * Tabellenzeile;
                if (t.spalten[k].links)
                    R.Text(x, y, zellen[k][j]);
                else
                    R.Rechts(x, y, zellen[k][j]);
            }
        }
        R.Zeile_Y += hoehe * Tabellenzeile;
    }
    R.Stil(Schriftstil::Normal);
    R.Schriftgroesse_Punkt(10);
}

// The rows [von, bis) of a drawing as a drawing of their own; connections that leave them are
// left out.
Netzbild ausschnitt(const Netzbild& b, int von, int bis)
{
    const auto innen = [von, bis](int zeile) { return zeile >= von && zeile < bis; };
    Netzbild a;
    a.zeilen = bis - von;
    for (Netzbild::Linie l : b.linien)
        if (innen(l.zeile)) {
            l.zeile -= von;
            a.linien.push_back(l);
        }
    for (Netzbild::Punkt p : b.punkte)
        if (innen(p.zeile)) {
            p.zeile -= von;
            a.punkte.push_back(p);
        }
    for (Netzbild::Verbindung v : b.verbindungen)
        if (innen(v.zeile0) && innen(v.zeile1)) {
            v.zeile0 -= von;
            v.zeile1 -= von;
            a.verbindungen.push_back(v);
        }
    return a;
}

// The schematic at the width of the page: on a new page when it does not fit on this one but
// would on a page of its own; one taller than a page broken by rows.
void schema(Druckrahmen& R, const Netzbild& b)
{
    const int h = Netzbild_Zeilenhoehe();
    const int breite = R.Seitenbreite - Linker_Rand - Rechter_Rand;
    const int unten = R.Seitenhoehe - Unterer_Seitenrand;
    const int je_seite = std::max(1, (unten - Folgeseite_Y) / h);
    for (int zeile = 0; zeile < b.zeilen;) {
        const int rest = b.zeilen - zeile;
        // What fits on a page of its own starts on one; a taller drawing starts here unless
        // only a few rows would.
        const int hier = (unten - R.Zeile_Y) / h;
        if (hier < std::min(rest, je_seite) && (rest <= je_seite || hier < 3))
            folgeseite(R);
        const int n = std::min(rest, std::max(1, (unten - R.Zeile_Y) / h));
        Netzbild_Malen(R.F, n == b.zeilen ? b : ausschnitt(b, zeile, zeile + n), Linker_Rand,
                       R.Zeile_Y, breite);
        R.Zeile_Y += n * h;
        zeile += n;
    }
    R.Schriftgroesse_Punkt(10);
    R.Stil(Schriftstil::Normal);
}

void verbraucher(Druckrahmen& R, const Netzergebnis& e)
{
    Tabelle t;
    t.spalten = {{QStringLiteral("Verbraucher"), {}, 0, true, 2300},
                 {QStringLiteral("Strang"), {}, 3000},
                 {QStringLiteral("Menge"), QStringLiteral("kg/h"), 4300},
                 {QStringLiteral("verfügbar"), QStringLiteral("bar"), 5700},
                 {QStringLiteral("Verlust"), QStringLiteral("bar"), 6900},
                 {QStringLiteral("drosseln"), QStringLiteral("bar"), 8200},
                 {QStringLiteral("kv"), QStringLiteral("m³/h"), 9300},
                 {QStringLiteral("Autorität"), {}, 10500},
                 {QStringLiteral("Voreinstellung"), {}, 10800, true}};
    for (std::size_t i = 0; i < e.verbraucher.size(); ++i) {
        const Verbraucher_Im_Netz& c = e.verbraucher[i];
        const bool index = int(i) == e.unguenstigster;
        const bool drosselt = c.kv > 0;
        QStringList voreinstellung;
        if (index)
            voreinstellung << QStringLiteral("ungünstigster Strang");
        if (!c.voreinstellung.isEmpty())
            voreinstellung << Voreinstellung_Text(c);
        t.zeilen.push_back({c.name, QString::number(c.strang), z(c.m, 1), z(c.verfuegbar, 4),
                            z(c.verlust, 4), z(c.ueberschuss, 4),
                            drosselt ? z(c.kv, 3) : QStringLiteral("-"),
                            drosselt ? z(c.autoritaet, 3) : QStringLiteral("-"),
                            voreinstellung.isEmpty() ? QStringLiteral("-")
                                                     : voreinstellung.join(QStringLiteral(", "))});
        t.fett.push_back(index);
    }
    tabelle_drucken(R, t);
    R.Zeile_Y += Zeilenabstand / 2;
    absatz(R, QStringLiteral("Fett: der ungünstigste Strang; er bestimmt den Förderdruck und "
                             "wird nicht gedrosselt. Verfügbar ist der Druck am Eintritt des "
                             "Verbrauchers abzüglich des Drucks an seinem Austritt; die "
                             "Armatur drosselt, was davon über den eigenen Verlust hinausgeht."));
}

void pumpe(Druckrahmen& R, const Projekt& P, const Netzergebnis& e)
{
    if (e.pumpe) {
        zeile(R, QStringLiteral("Förderdruck [bar]:"), z(e.foerderdruck, 4));
        zeile(
            R,
            QStringLiteral("Förderdruck mit %1 % Reserve [bar]:").arg(z(double(P.Netz.Reserve), 1)),
            z(e.foerderdruck_reserve, 4));
        R.Stil(Schriftstil::Fett);
        zeile(R, QStringLiteral("Förderhöhe [m]:"), z(e.foerderhoehe, 2));
        R.Stil(Schriftstil::Normal);
        zeile(R, QStringLiteral("Volumenstrom der Pumpe [m³/h]:"), z(e.pumpenvolumenstrom, 3));
        zeile(R, QStringLiteral("Hydraulische Leistung [W]:"), z(e.leistung, 1));
        if (e.wellenleistung > 0)
            zeile(R,
                  QStringLiteral("Wellenleistung bei %1 % Wirkungsgrad [W]:")
                      .arg(z(double(P.Netz.Wirkungsgrad), 1)),
                  z(e.wellenleistung, 1));
    } else {
        zeile(R, QStringLiteral("Pumpe:"),
              QStringLiteral("keine (Anfangsdruck der Wurzel vorgegeben)"));
    }
    const bool gas = P.Straenge[P.Netz.Wurzel].ist_Gas();
    zeile(R,
          gas ? QStringLiteral("Rauminhalt des Netzes [l]:")
              : QStringLiteral("Wasserinhalt des Netzes [l]:"),
          z(e.volumen * 1000, 1));
}

void straenge(Druckrahmen& R, const Projekt& P, const Netzergebnis& e)
{
    Tabelle t;
    t.spalten = {{QStringLiteral("Strang"), {}, 0, true, 2900},
                 {QStringLiteral("p Anfang"), QStringLiteral("bar"), 4200},
                 {QStringLiteral("T Anfang"), QStringLiteral("°C"), 5400},
                 {QStringLiteral("p Ende"), QStringLiteral("bar"), 6600},
                 {QStringLiteral("T Ende"), QStringLiteral("°C"), 7800},
                 {QStringLiteral("Menge"), QStringLiteral("kg/h"), 9000},
                 {QStringLiteral("Δp"), QStringLiteral("bar"), 10200},
                 {QStringLiteral("ΔT"), QStringLiteral("K"), 11200},
                 {QStringLiteral("Inhalt"), QStringLiteral("l"), 12400}};
    for (const Strang_Im_Netz& s : e.straenge) {
        t.zeilen.push_back({Strang_Kurzname(P, s.nr), z(s.anfang.p, 4), z(s.anfang.T, 2),
                            z(s.ende.p, 4), z(s.ende.T, 2), z(s.anfang.m, 1), z(s.dp, 4),
                            z(s.dT, 2), z(s.volumen * 1000, 1)});
        t.fett.push_back(false);
    }
    tabelle_drucken(R, t);
    R.Zeile_Y += Zeilenabstand / 2;
    absatz(R, QStringLiteral("In der Reihenfolge der Berechnung; Menge am Anfang des Strangs, "
                             "Drücke als Überdruck, Δp und ΔT vom Anfang zum Ende."));
}

void ueberschrift(Druckrahmen& R, const QString& text)
{
    if (!R.Passt(3 * Zeilenabstand))
        folgeseite(R);
    R.Zeile_Y += Zeilenabstand / 2;
    R.Stil(Schriftstil::Fett);
    R.Text(Linker_Rand, R.Zeile_Y, text);
    R.Stil(Schriftstil::Normal);
    R.Zeile_Y += Zeilenabstand * 3 / 2;
}

} // namespace

QString Netz_Stand(const Projekt& P, const Netzergebnis& e)
{
    return e.berechnet ? QStringLiteral("Netz ab %1, berechnet nach heutigem Stand")
                             .arg(Strang_Name(P, P.Netz.Wurzel))
                       : QStringLiteral("Netz nicht berechnet");
}

void Netz_Drucken(Druckrahmen& R, const Netzergebnis& e)
{
    const Projekt& P = R.P;
    R.Ueberschrift(QStringLiteral("Netz"));
    R.Zeile_Y = 5500;
    R.Stil(Schriftstil::Normal);
    if (!e.berechnet) {
        R.Stil(Schriftstil::Fett);
        absatz(R, QStringLiteral("Das Netz kann nicht berechnet werden:"));
        R.Stil(Schriftstil::Normal);
        for (const QString& m : e.meldungen)
            absatz(R, m);
        return;
    }
    zeile(R, QStringLiteral("Wurzel:"), Strang_Name(P, P.Netz.Wurzel));
    zeile(R, QStringLiteral("Medium:"),
          Mediumname_Anzeige(P.Straenge[P.Netz.Wurzel].Mediumdatei.str()));
    R.Zeile_Y += Zeilenabstand / 2;
    schema(R, Netzbild_Anlegen(P, Netz_Bilden(P), &e));
    ueberschrift(R, QStringLiteral("Verbraucher und Abgleich"));
    verbraucher(R, e);
    ueberschrift(R, QStringLiteral("Pumpe und Inhalt"));
    pumpe(R, P, e);
    ueberschrift(R, QStringLiteral("Stränge"));
    straenge(R, P, e);
}

void Netz_Drucken(Druckflaeche& F, Projekt& P, const Netzergebnis& e)
{
    Druckrahmen R(F, P);
    R.Druck_Strang = P.Akt_Strang;
    R.Stand = Netz_Stand(P, e);
    R.Auftrag_Beginnen();
    Netz_Drucken(R, e);
}

QByteArray Netz_Pdf(Projekt& P, const Netzergebnis& e)
{
    return Pdf_Erzeugen(QStringLiteral("Flusszehrung – Netz"), QMarginsF(0, 0, 0, 0),
                        [&](Druckflaeche& F) { Netz_Drucken(F, P, e); });
}
