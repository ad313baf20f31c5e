// SPDX-License-Identifier: GPL-3.0-or-later
#include "auslegung_bericht.h"

#include "druckrahmen.h"
#include "ergebnisstand.h"
#include "maler.h"
#include "zahlen.h"

#include <array>

namespace {

// A fixed-decimal number; where significant digits are wanted the code calls Textzahl with 'g'
// instead.
QString z(double x, int stellen)
{
    return Textzahl(x, stellen);
}

void beginnen(Druckrahmen& R)
{
    // The printed run is set to the current one before the job and heading are started with R.
    R.Druck_Strang = R.P.Akt_Strang;
    R.Auftrag_Beginnen();
    R.Ueberschrift(QStringLiteral("Auslegung"));
    // The first page's lines start at 5500, below the heading; continuation pages of the size
    // table start higher, at 4500.
    R.Zeile_Y = 5500;
    R.Stil(Schriftstil::Normal);
}

void zeile(Druckrahmen& R, const QString& label, const QString& wert)
{
    R.Wertzeile(label, wert);
    // Each label and value pair takes one line spacing.
    R.Zeile_Y += Zeilenabstand;
}

void absatz(Druckrahmen& R, const QString& text)
{
    // The text is wrapped to the width between the margins, one line spacing per wrapped line;
    // unlike the table rows, nothing here checks for a page break.
    for (const QString& t : R.Umbrechen(text, R.Seitenbreite - Linker_Rand - Rechter_Rand)) {
        R.Text(Linker_Rand, R.Zeile_Y, t);
        R.Zeile_Y += Zeilenabstand;
    }
}

void kopf(Druckrahmen& R, const QString& aufgabe)
{
    // The head describes the project's current run; only the task line is bold.
    const StrangRecord& r = R.P.Akt();
    R.Stil(Schriftstil::Fett);
    zeile(R, QStringLiteral("Aufgabe:"), aufgabe);
    R.Stil(Schriftstil::Normal);
    zeile(R, QStringLiteral("Strang:"),
          QStringLiteral("%1: %2").arg(R.P.Akt_Strang).arg(r.Strangname.str()));
    zeile(R, QStringLiteral("Medium:"), Mediumname_Anzeige(r.Mediumdatei.str()));
    zeile(R, QStringLiteral("Rechenverfahren:"), Verfahrensname(R.P.Verfahren));
    zeile(R, QStringLiteral("Anfangsdruck [bar]:"), z(double(r.Prel), 4));
    zeile(R, QStringLiteral("Anfangstemperatur [°C]:"), z(double(r.Trel), 2));
}

void durchfluss(Druckrahmen& R, const Durchflussergebnis& e)
{
    beginnen(R);
    kopf(R, QStringLiteral("Durchfluss ermitteln"));
    zeile(R, QStringLiteral("Geforderter Enddruck [bar]:"), z(e.ziel, 4));
    R.Zeile_Y += Zeilenabstand / 2;
    if (e.gefunden) {
        R.Stil(Schriftstil::Fett);
        // The flow is the mass flow times the unit's factor, e.g. 1200 kg/h at a factor of 0.001
        // prints as 1.2, with six significant digits.
        zeile(R, QStringLiteral("Durchfluss [%1]:").arg(e.einheit.name),
              Textzahl(e.punkt.qkg * e.einheit.je_kg_h, 6, 'g'));
        R.Stil(Schriftstil::Normal);
        zeile(R, QStringLiteral("Massestrom [kg/h]:"), Textzahl(e.punkt.qkg, 6, 'g'));
        zeile(R, QStringLiteral("Enddruck damit [bar]:"), z(e.punkt.enddruck, 6));
        // The loss is the run's start pressure minus the end pressure found, e.g. 6.0 − 5.25 =
        // 0.75 bar.
        zeile(R, QStringLiteral("Druckverlust damit [bar]:"),
              z(double(R.P.Akt().Prel) - e.punkt.enddruck, 6));
    } else {
        R.Stil(Schriftstil::Fett);
        absatz(R, QStringLiteral("Kein Durchfluss gefunden."));
        R.Stil(Schriftstil::Normal);
        // e.grund gives the reason no flow was found, wrapped like any paragraph.
        absatz(R, e.grund);
    }
    R.Zeile_Y += Zeilenabstand / 2;
    absatz(R, QStringLiteral("Gesucht mit der Berechnung des ganzen Strangs (alle Teile, Höhen "
                             "und Wärmeverlust) auf 1e-6 des Druckverlusts genau; die "
                             "Abzweigmengen der T-Stücke behalten ihren Anteil am Durchfluss des "
                             "Strangs."));
}

// The columns of the size table: heading, unit, right edge in 0.01 mm from the left margin.
struct Spalte {
    const char16_t* titel;
    const char16_t* einheit;
    // For the first and last columns this is used as the left edge, not the right.
    int rechts;
};
// The eleven entries must match the eleven cells from Groesse_Zellen, since each row indexes
// werte[k] for every k below Spalten.size().
constexpr std::array<Spalte, 11> Spalten{{
    {u"Nennweite", u"", 0},
    {u"di", u"mm", 3000},
    {u"w max", u"m/s", 4200},
    {u"R", u"Pa/m", 5400},
    {u"Δp", u"bar", 6700},
    {u"p Ende", u"bar", 8000},
    {u"Wärme", u"W", 9200},
    {u"Inhalt", u"l/m", 10400},
    {u"Inhalt", u"l", 11600},
    {u"PN", u"bar", 12600},
    {u"Grenzen", u"", 12900},
}};

void tabellenkopf(Druckrahmen& R)
{
    R.Stil(Schriftstil::Fett);
    for (std::size_t k = 0; k < Spalten.size(); ++k) {
        const Spalte& s = Spalten[k];
        const QString titel = QString::fromUtf16(s.titel);
        const QString einheit = QString::fromUtf16(s.einheit);
        // The name and limits columns are left-aligned and have no unit line; limits start at
        // 12900, just right of the PN column's edge at 12600.
        const bool links = k == 0 || k + 1 == Spalten.size();
        const int x = Linker_Rand + s.rechts;
        if (links) {
            R.Text(x, R.Zeile_Y, titel);
        } else {
            R.Rechts(x, R.Zeile_Y, titel);
            // The unit goes in brackets on a second heading line, 400 below the title.
            R.Rechts(x, R.Zeile_Y + 400, u'[' + einheit + u']');
        }
    }
    R.Stil(Schriftstil::Normal);
    // The two heading lines take 900 together.
    R.Zeile_Y += 900;
}

void groessen(Druckrahmen& R, const Groessentabelle& t)
{
    beginnen(R);
    kopf(R, QStringLiteral("Nennweite ermitteln"));
    zeile(R, QStringLiteral("Rohrkatalog:"), t.katalog);
    zeile(R, QStringLiteral("Reihe:"),
          t.reihe + (t.gebraucht ? QStringLiteral(", gebraucht") : QString()));
    // Only the limits that are set are listed; with none set the line reads "keine".
    QStringList g;
    if (t.grenzen.w_max)
        g << QStringLiteral("w ≤ %1 m/s").arg(z(*t.grenzen.w_max, 2));
    if (t.grenzen.R_max)
        g << QStringLiteral("R ≤ %1 Pa/m").arg(z(*t.grenzen.R_max, 0));
    if (t.grenzen.enddruck_min)
        g << QStringLiteral("p Ende ≥ %1 bar").arg(z(*t.grenzen.enddruck_min, 3));
    if (t.grenzen.dp_max)
        g << QStringLiteral("Δp ≤ %1 bar").arg(z(*t.grenzen.dp_max, 3));
    zeile(R, QStringLiteral("Grenzen:"),
          g.isEmpty() ? QStringLiteral("keine") : g.join(QStringLiteral(", ")));
    if (t.gewaehlt) {
        // gewaehlt is an index into zeilen.
        const Groessenzeile& w = t.zeilen[std::size_t(*t.gewaehlt)];
        R.Stil(Schriftstil::Fett);
        zeile(R, QStringLiteral("Gewählte Nennweite:"),
              QStringLiteral("%1 (di %2 mm)").arg(w.rohr.nennweite, z(w.D, 1)));
        R.Stil(Schriftstil::Normal);
        zeile(R, QStringLiteral("Wasserinhalt des Strangs [l]:"), z(w.inhalt, 1));
    } else {
        R.Stil(Schriftstil::Fett);
        zeile(R, QStringLiteral("Gewählte Nennweite:"),
              QStringLiteral("keine hält jede Grenze ein"));
        R.Stil(Schriftstil::Normal);
    }
    R.Zeile_Y += Zeilenabstand;
    // The table uses a 2.5 mm font; 10 pt is restored after the last row.
    R.Schriftgroesse_mm(2.5L);
    tabellenkopf(R);
    for (std::size_t i = 0; i < t.zeilen.size(); ++i) {
        // A row that no longer fits goes to a new page with the title line; the table size is set
        // again and the column heading repeated.
        if (!R.Passt(Zeilenabstand)) {
            R.Neue_Seite();
            R.Titelzeile_Drucken();
            R.Zeile_Y = 4500;
            R.Schriftgroesse_mm(2.5L);
            tabellenkopf(R);
        }
        const Groessenzeile& s = t.zeilen[i];
        // Only the chosen row is bold; without a choice the comparison is false for every row.
        R.Stil(t.gewaehlt == int(i) ? Schriftstil::Fett : Schriftstil::Normal);
        const QStringList werte = Groesse_Zellen(s);
        for (std::size_t k = 0; k < Spalten.size(); ++k) {
            const int x = Linker_Rand + Spalten[k].rechts;
            if (k == 0)
                R.Text(x, R.Zeile_Y, R.Passend(werte[k], Spalten[1].rechts - 1200));
            else if (k + 1 == Spalten.size())
                R.Text(x, R.Zeile_Y, R.Passend(werte[k], R.Seitenbreite - Rechter_Rand - x));
            else
                R.Rechts(x, R.Zeile_Y, werte[k]);
        }
        // Rows are 4/5 of a line apart in integer arithmetic, e.g. a spacing of 500 gives 400.
        R.Zeile_Y += Zeilenabstand * 4 / 5;
    }
    R.Stil(Schriftstil::Normal);
    R.Schriftgroesse_Punkt(10);
    R.Zeile_Y += Zeilenabstand;
    // The note is printed only if three lines fit; otherwise it is left out, with no new page.
    if (R.Passt(3 * Zeilenabstand))
        absatz(R, QStringLiteral("Fett: die kleinste Nennweite, die jede Grenze einhält. R ist "
                                 "das größte Druckgefälle der Rohre ohne Formstücke und Höhen; "
                                 "jede Nennweite ist mit allen Teilen des Strangs gerechnet."));
}

} // namespace

QStringList Groesse_Zellen(const Groessenzeile& s)
{
    const bool b = s.berechnet;
    // A row that was not calculated shows "-" for computed values, while di, contents and PN still
    // show.
    const auto wert = [b](double x, int stellen) {
        return b ? z(x, stellen) : QStringLiteral("-");
    };
    return {s.rohr.nennweite,      z(s.D, 1),
            wert(s.w_max, 2),      wert(s.R_max, 0),
            wert(s.dp, 4),         wert(s.enddruck, 4),
            wert(s.waerme, 0),     z(s.inhalt_je_m, 2),
            z(s.inhalt, 1),        s.rohr.pn > 0 ? z(s.rohr.pn, 1) : QStringLiteral("-"),
            Groesse_Grenzentext(s)};
}

QString Groesse_Grenzentext(const Groessenzeile& z)
{
    // An uncalculated row shows only the reason, without the limit checks.
    if (!z.berechnet)
        return QStringLiteral("nicht berechnet: ") + z.grund;
    QStringList nicht;
    if (!z.w_ok)
        nicht << QStringLiteral("w");
    if (!z.R_ok)
        nicht << QStringLiteral("R");
    if (!z.enddruck_ok)
        nicht << QStringLiteral("p Ende");
    if (!z.dp_ok)
        nicht << QStringLiteral("Δp");
    // Only an explicit false adds PN to the failed limits.
    if (z.druckstufe == false)
        nicht << QStringLiteral("PN");
    // For example, failing w and R gives "nein: w,R".
    QString t =
        nicht.isEmpty() ? QStringLiteral("ja") : QStringLiteral("nein: ") + nicht.join(u',');
    // These remarks are appended whether or not every limit holds.
    if (z.nur_20_grad)
        t += QStringLiteral(" (PN gilt bei 20 °C, nicht geprüft)");
    if (z.kleiner_als_abzweig)
        t += QStringLiteral(" (kleiner als ein Abzweig)");
    return t;
}

void Auslegung_Drucken(Druckflaeche& F, Projekt& P, const Durchflussergebnis& e)
{
    // Each entry point builds a Druckrahmen on the surface and project, then prints one report.
    Druckrahmen R(F, P);
    durchfluss(R, e);
}

void Auslegung_Drucken(Druckflaeche& F, Projekt& P, const Groessentabelle& t)
{
    Druckrahmen R(F, P);
    groessen(R, t);
}

QByteArray Auslegung_Pdf(Projekt& P, const Durchflussergebnis& e)
{
    // The PDF gets zero margins; the frame places everything itself using Linker_Rand and
    // Rechter_Rand.
    return Pdf_Erzeugen(QStringLiteral("Flusszehrung – Auslegung"), QMarginsF(0, 0, 0, 0),
                        [&](Druckflaeche& F) { Auslegung_Drucken(F, P, e); });
}

QByteArray Auslegung_Pdf(Projekt& P, const Groessentabelle& t)
{
    return Pdf_Erzeugen(QStringLiteral("Flusszehrung – Auslegung"), QMarginsF(0, 0, 0, 0),
                        [&](Druckflaeche& F) { Auslegung_Drucken(F, P, t); });
}
