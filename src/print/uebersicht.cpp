// SPDX-License-Identifier: GPL-3.0-or-later
// The overview report: every input of a run a reviewer needs, its end state, the profile chart
// and the result table, over as many pages as needed.

#include "berichte.h"
#include "ergebnisse.h"
#include "vergleich.h"
#include "verlauf.h"
#include "zahlen.h"

#include <QDate>
#include <QLocale>

namespace {

// Vertical step of one value row; the table uses the tighter Tabellenschritt, the profile chart
// takes Verlaufshoehe, and platz keeps Unterer_Rand free at the bottom of every page.
constexpr int Zeilenschritt = 420; // 3 mm text
constexpr int Tabellenschritt = 380;
constexpr int Verlaufshoehe = 9000;
constexpr int Unterer_Rand = 1200;

// Page 1 gets the plain heading, every later page the continuation heading; drucken also passes
// page 2's heading to the notes printed at the end.
QString ueberschrift(int seite)
{
    return seite == 1 ? QStringLiteral("Übersicht") : QStringLiteral("Übersicht (Fortsetzung)");
}

// Lays out one run's report top to bottom by moving R.Zeile_Y; each section asks platz for room
// before it writes, so a page break can happen between any two rows.
class Uebersicht {
  public:
    explicit Uebersicht(Druckrahmen& r) : R(r), P(r.P), s(r.Druck_Strang) {}

    void drucken();

  private:
    Druckrahmen& R;
    Projekt& P;
    // The run is fixed from R.Druck_Strang when the object is built.
    const int s;
    // Counted up by platz on each page break; kopf reads it to choose the heading.
    int seite = 1;

    void kopf()
    {
        // Resets Zeile_Y to 5000, the first content line below the heading, so it must run after
        // each new page.
        R.Ueberschrift(ueberschrift(seite));
        R.Stil(Schriftstil::Normal);
        R.Zeile_Y = 5000;
    }
    // Starts a new page unless `hoehe` units still fit on this one.
    bool platz(int hoehe)
    {
        // Returns true only when it broke the page, which lets tabelle repeat its header. For
        // example, with a Seitenhoehe of 29700 the limit is 28500, so at Zeile_Y 28200 a 420 row
        // breaks the page.
        if (R.Zeile_Y + hoehe <= R.Seitenhoehe - Unterer_Rand)
            return false;
        // Title line first, then the counter, so kopf prints the continuation heading.
        R.Neue_Seite();
        R.Titelzeile_Drucken();
        ++seite;
        kopf();
        return true;
    }
    void abschnitt(const QString& titel)
    {
        // Three steps fit the half-step gap, the title and at least one row, so a title is not
        // left alone at a page's foot.
        platz(3 * Zeilenschritt);
        R.Zeile_Y += Zeilenschritt / 2;
        R.Schriftgroesse_mm(3.5L);
        R.Stil(Schriftstil::Fett);
        R.Text(Linker_Rand - 500, R.Zeile_Y, titel);
        R.Stil(Schriftstil::Normal);
        R.Zeile_Y += Zeilenschritt + 60;
    }
    void zeile(const QString& label, const QString& wert)
    {
        // Checking first keeps a row from crossing the bottom margin; the size is set on every row
        // because abschnitt leaves 3.5 mm.
        platz(Zeilenschritt);
        R.Schriftgroesse_mm(3);
        R.Wertzeile(label, wert);
        R.Zeile_Y += Zeilenschritt;
    }
    // Numbers use the project's chosen decimal places.
    QString z(Real x) const { return Anzeigezahl(x, P.Nachkommastellen); }

    void eingaben();
    void ergebnisse();
    void verlauf();
    void tabelle();
    void tabellenkopf(const std::vector<int>& spalten_x);
    // Starts at 2.5 mm; tabelle shrinks it by the columns' scale factor before tabellenkopf and
    // the rows use it.
    Real tabellenschrift = 2.5L; // mm
};

void Uebersicht::drucken()
{
    // Fills P.Strangtexte for this run, which eingaben and ergebnisse read as their values, so it
    // must come before them.
    Strangtexte_Fuellen(P, s);
    kopf();
    eingaben();
    ergebnisse();
    verlauf();
    tabelle();
    Hinweise_Drucken(R, ueberschrift(2));
    // Leaves the frame at 4 mm normal text for whatever prints after the report.
    R.Schriftgroesse_mm(4);
    R.Stil(Schriftstil::Normal);
}

void Uebersicht::eingaben()
{
    const StrangRecord& r = P.Straenge[s];
    const Stringrecord& t = P.Strangtexte;
    const bool gas = r.ist_Gas();

    abschnitt(QStringLiteral("Strang"));
    zeile(QStringLiteral("Strang Nr."), QString::number(s));
    zeile(QStringLiteral("Strangname"), r.Strangname);
    zeile(QStringLiteral("Rechenverfahren"), Verfahrensname(P.Verfahren));
    zeile(QStringLiteral("Berechnungsschleifen je Teil"), QString::number(P.Anz_Schleifen));
    zeile(QStringLiteral("Druckdatum"),
          QLocale().toString(QDate::currentDate(), QLocale::ShortFormat));
    zeile(QStringLiteral("Ergebnisse"), Ergebnis_Pruefen(P, s).beschreibung());

    abschnitt(QStringLiteral("Rohr"));
    zeile(QStringLiteral("Aussendurchmesser [mm]"), t.Ad);
    zeile(QStringLiteral("Wanddicke [mm]"), t.Wanddicke);
    zeile(QStringLiteral("Innendurchmesser [mm]"), t.D);
    zeile(QStringLiteral("Rohrrauhigkeit k [mm]"), t.k);

    abschnitt(QStringLiteral("Menge und Anfangszustand"));
    zeile(QStringLiteral("Menge im Normzustand [Nm³/h]"), t.QNorm);
    zeile(QStringLiteral("Menge im Betriebszustand (am Anfang) [Bm³/h]"), t.QBetr);
    zeile(QStringLiteral("Massestrom [kg/h]"), t.QKg);
    zeile(QStringLiteral("Überdruck am Anfang [bar]"), t.Prel);
    zeile(QStringLiteral("Temperatur am Anfang [°C]"), t.Trel);

    abschnitt(QStringLiteral("Medium"));
    zeile(QStringLiteral("Medium"), Mediumname_Anzeige(r.Mediumdatei));
    zeile(QStringLiteral("Aggregatzustand"),
          gas ? QStringLiteral("gasförmig") : QStringLiteral("flüssig"));
    zeile(gas ? QStringLiteral("Dichte im Normzustand [kg/m³]")
              : QStringLiteral("Dichte im Normzustand (20 °C) [kg/m³]"),
          t.DichteNorm);
    zeile(QStringLiteral("Dichte im Betrieb (am Anfang) [kg/m³]"), t.DichteBetr);
    if (gas) {
        zeile(QStringLiteral("Dynamische Viskosität im Normzustand [cP]"), t.VdynNorm);
        zeile(QStringLiteral("Dynamische Viskosität im Betrieb (am Anfang) [cP]"), t.VdynBetr);
        zeile(QStringLiteral("Sutherlandkonstante c [K]"), z(r.c));
    } else {
        zeile(QStringLiteral("Kinematische Viskosität im Normzustand (20 °C) [cSt]"), t.VkinNorm);
        zeile(QStringLiteral("Kinematische Viskosität im Betrieb (am Anfang) [cSt]"), t.VkinBetr);
    }
    zeile(QStringLiteral("Wärmekapazität cp [kJ/(kg K)]"), t.cp);

    abschnitt(QStringLiteral("Wärmeverlust"));
    // With heat loss off, a single row states it and the rest of the section is skipped.
    if (!r.Waerme_berechnen) {
        zeile(QStringLiteral("Die Berechnung der Wärmeverluste ist ausgeschaltet!"), QString());
        return;
    }
    zeile(QStringLiteral("Verlegung"),
          r.Aussen ? QStringLiteral("im Freien (aussen)") : QStringLiteral("in Gebäuden (innen)"));
    zeile(QStringLiteral("Aussentemperatur [°C]"), t.Taussen);
    zeile(QStringLiteral("Windgeschwindigkeit [m/s]"), t.wWind);
    zeile(QStringLiteral("Isolierdicke [mm]"), t.Isolierdicke);
    zeile(QStringLiteral("Isoliermaterial"), r.Isoliermaterial);
    zeile(QStringLiteral("Wärmeleitfähigkeit der Isolierung [W/(m K)]"),
          t.waermeleitfaehigkeit_Isolierung);
    zeile(QStringLiteral("Rohrmaterial"), r.Rohrmaterial);
    zeile(QStringLiteral("Wärmeleitfähigkeit des Rohrmaterials [W/(m K)]"),
          t.waermeleitfaehigkeit_Rohr);
    zeile(QStringLiteral("Wärmestrom [W/m]"), t.Waermestrom);
    zeile(QStringLiteral("Temperaturabfall [K/m]"), t.dtJeMeter);
}

void Uebersicht::ergebnisse()
{
    const StrangRecord& r = P.Straenge[s];
    abschnitt(QStringLiteral("Ergebnis"));
    zeile(QStringLiteral("Strömung am Anfang"), Stroemungssatz(r.Stroemungsbereich));
    zeile(QStringLiteral("Geschwindigkeit am Anfang [m/s]"), P.Strangtexte.W);
    // The end velocity row appears only when Strangwert yields a value.
    if (const auto w_ende = Strangwert(P, s, Ergebnisspalte::w_Aus))
        zeile(QStringLiteral("Geschwindigkeit am Strangende [m/s]"), z(*w_ende));
    zeile(QStringLiteral("Überdruck am Strangende [bar]"), z(r.Pende));
    zeile(QStringLiteral("Temperatur am Strangende [°C]"), z(r.Tende));
    // Both losses are start minus end values of the run.
    zeile(QStringLiteral("Flusszehrung im Strang [bar]"), z(r.Prel - r.Pende));
    zeile(QStringLiteral("Temperaturverlust im Strang [K]"), z(r.Trel - r.Tende));
}

void Uebersicht::verlauf()
{
    // An empty profile prints no section and takes no space.
    Verlauf v = Verlauf_Bauen(P, s);
    if (v.leer())
        return;
    // The other method's curves beside the stored ones; it needs the run's medium, which only
    // the current run has read.
    if (s == P.Akt_Strang)
        Verlauf_Zweites_Verfahren(v, P, s, Anderes_Verfahren_Rechnen(P));
    // Marks on the chart are added to R.Hinweise, which drucken prints after the table.
    Verlauf_Hinweise_Markieren(v, R.Hinweise);
    // Reserving the chart and its title together keeps them on one page; abschnitt's own check
    // then always fits.
    platz(Verlaufshoehe + 3 * Zeilenschritt);
    abschnitt(QStringLiteral("Verlauf"));
    // The chart starts 1500 left of the text margin and keeps the same margin on the right.
    const int links = Linker_Rand - 1500;
    Verlauf_Zeichnen(R.F, links, R.Zeile_Y, R.Seitenbreite - 2 * links, Verlaufshoehe, v);
    R.Zeile_Y += Verlaufshoehe + Zeilenschritt;
}

void Uebersicht::tabellenkopf(const std::vector<int>& x)
{
    R.Schriftgroesse_mm(tabellenschrift);
    R.Stil(Schriftstil::Fett);
    for (int k = 0; k < Anzahl_Ergebnisspalten; ++k) {
        // Hidden columns have equal left and right edges and get no header.
        if (x[std::size_t(k) + 1] == x[std::size_t(k)])
            continue; // not shown for this run
        const Spaltenangabe& a = Ergebnisspalte_Angabe(Ergebnisspalte(k));
        const bool text = Ergebnisspalte_Angabe(Ergebnisspalte(k)).text;
        // Text columns start at their left edge; number columns end 100 before the next column's
        // edge.
        const auto schreiben = [&](int y, const QString& t) {
            if (text)
                R.Text(x[std::size_t(k)], y, t);
            else
                R.Rechts(x[std::size_t(k) + 1] - 100, y, t);
        };
        schreiben(R.Zeile_Y, a.kurzname);
        // The unit goes on a second line, so the header always advances two table steps plus 100.
        if (!a.einheit.isEmpty())
            schreiben(R.Zeile_Y + Tabellenschritt, u'[' + a.einheit + u']');
    }
    R.Stil(Schriftstil::Normal);
    R.Zeile_Y += 2 * Tabellenschritt + 100;
}

void Uebersicht::tabelle()
{
    const int n = P.Straenge[s].Anz_Teile;
    if (n == 0)
        return;
    // The columns this run shows; wider than the page up to a right margin of 10 mm, they and
    // their text shrink to fit.
    constexpr int Rand_Rechts = 1000;
    const int links = Linker_Rand - 1500;
    std::vector<int> breite(Anzahl_Ergebnisspalten, 0);
    int summe = 0;
    for (int k = 0; k < Anzahl_Ergebnisspalten; ++k)
        if (Ergebnisspalte_Zeigen(P, s, Ergebnisspalte(k)))
            summe += breite[std::size_t(k)] = Ergebnisspalte_Angabe(Ergebnisspalte(k)).druckbreite;
    // For example, 18000 free units against 24000 of shown columns give 0.75: the text becomes
    // 1.875 mm and each column three quarters of its width; when the columns fit, the factor stays
    // 1.
    const double faktor = std::min(1.0, double(R.Seitenbreite - links - Rand_Rechts) / summe);
    tabellenschrift = Real(2.5 * faktor);
    // x holds the column edges, one more than there are columns; column k spans x[k] to x[k + 1].
    std::vector<int> x{links};
    for (int b : breite)
        x.push_back(x.back() + int(b * faktor));
    // Room for the title, the two-line header and a few rows, so the table does not start with a
    // bare header.
    platz(6 * Tabellenschritt + 3 * Zeilenschritt);
    abschnitt(QStringLiteral("Ergebnistabelle"));
    tabellenkopf(x);
    for (int i = 1; i <= n; ++i) {
        // After a page break the title and header repeat above the next row.
        if (platz(Tabellenschritt)) {
            abschnitt(QStringLiteral("Ergebnistabelle"));
            tabellenkopf(x);
        }
        // Set on every row, since abschnitt and tabellenkopf change the size.
        R.Schriftgroesse_mm(tabellenschrift);
        // Parts of the run are numbered from 1 to n.
        const TeilRecord& t = P.Teile[s][i];
        for (int k = 0; k < Anzahl_Ergebnisspalten; ++k) {
            if (x[std::size_t(k) + 1] == x[std::size_t(k)])
                continue;
            const auto spalte = Ergebnisspalte(k);
            const QString text = Ergebnistext(t, i, spalte, P.Nachkommastellen);
            if (Ergebnisspalte_Angabe(spalte).text) {
                R.Text(x[std::size_t(k)], R.Zeile_Y,
                       R.Passend(text, x[std::size_t(k) + 1] - x[std::size_t(k)] - 150));
            } else {
                R.Rechts(x[std::size_t(k) + 1] - 100, R.Zeile_Y, text);
            }
        }
        R.Zeile_Y += Tabellenschritt;
    }
}

} // namespace

void Uebersicht_Drucken(Druckrahmen& R)
{
    // A temporary object prints the whole report in one call.
    Uebersicht(R).drucken();
}
