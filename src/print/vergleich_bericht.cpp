// SPDX-License-Identifier: GPL-3.0-or-later
// The report "Vergleich der Verfahren": per part and for the run, the flow, the pressure and
// temperature differences by both calculation methods, how far the modern ones lie from the
// classic ones, and below a part's row why they differ.

#include "berichte.h"
#include "vergleich.h"
#include "zahlen.h"

#include <QLocale>

namespace {

// Heights are in the frame's logical units. A plain row moves Zeile_Y down by 450; a row with a
// causes line moves it by 850 (450 + 400). `hoehe` reports the same sum to the page-break check
// before the row is printed.
constexpr int Zeilenhoehe = 450;       // a row of the table
constexpr int Ursachenzeile = 400;     // the line of a part's causes below its row
constexpr Real Ursachenschrift = 2.5L; // mm

// Each field is an x position. `name` is the left edge of the name text. `rechts` is the right
// margin, which limits the causes line. Every other field is the right edge of a right-aligned
// column.
struct Spalten {
    int nr, name, menge, dp_k, dp_h, dp_abw, dt_k, dt_h, dt_abw, rechts;
};

Spalten spalten(const Druckrahmen& R)
{
    // The columns sit at fixed shares of the width between the margins. With b = 18000, the number
    // column ends at links + 720 and the names start at links + 1080. The last deviation column
    // ends on the right margin itself.
    const int links = Linker_Rand, rechts = R.Seitenbreite - Rechter_Rand;
    const int b = rechts - links;
    // The value columns are at least as wide as their bold heading "Abw. [%]".
    return {links + b * 4 / 100,
            links + b * 6 / 100,
            links + b * 40 / 100,
            links + b * 50 / 100,
            links + b * 60 / 100,
            links + b * 69 / 100,
            links + b * 80 / 100,
            links + b * 91 / 100,
            rechts,
            rechts};
}

void kopf(Druckrahmen& R, const Spalten& s, const QString& einheit)
{
    R.Stil(Schriftstil::Fett);
    R.Schriftgroesse_mm(2.8L);
    const int y1 = R.Zeile_Y, y2 = R.Zeile_Y + 400;
    R.Rechts(s.nr, y2, QStringLiteral("Nr"));
    R.Text(s.name, y1, QStringLiteral("Benennung"));
    R.Text(s.name, y2, QStringLiteral("Ursache"));
    R.Rechts(s.menge, y1, QStringLiteral("Menge"));
    // The flow unit comes from the comparison's `einheit`, so the quantity column shows whichever
    // unit Strang_Vergleichen reports.
    R.Rechts(s.menge, y2, QStringLiteral("[%1]").arg(einheit));
    R.Rechts(s.dp_h, y1, QStringLiteral("Differenzdruck [bar]"));
    R.Rechts(s.dp_k, y2, QStringLiteral("klassisch"));
    R.Rechts(s.dp_h, y2, QStringLiteral("heute"));
    R.Rechts(s.dp_abw, y2, QStringLiteral("Abw. [%]"));
    R.Rechts(s.dt_h, y1, QStringLiteral("Differenztemp. [K]"));
    R.Rechts(s.dt_k, y2, QStringLiteral("klassisch"));
    R.Rechts(s.dt_h, y2, QStringLiteral("heute"));
    R.Rechts(s.dt_abw, y2, QStringLiteral("Abw. [%]"));
    R.Stil(Schriftstil::Normal);
    R.Zeile_Y += 900;
}

// The height of a part's rows: its values, and its causes below them when it has any.
int hoehe(const QString& ursache)
{
    return Zeilenhoehe + (ursache.isEmpty() ? 0 : Ursachenzeile);
}

void zeile(Druckrahmen& R, const Spalten& s, const QString& nr, const QString& name,
           const QString& menge, const Differenzen& k, const Differenzen& h, int stellen,
           const QString& ursache)
{
    R.Rechts(s.nr, R.Zeile_Y, nr);
    // The name is cut to fit between its start and the quantity text actually printed, keeping
    // Spaltenabstand before it. For the total row, whose quantity is empty, the name gets the
    // whole span up to the quantity column.
    R.Text(s.name, R.Zeile_Y, R.Passend(name, s.menge - R.Breite(menge) - Spaltenabstand - s.name));
    R.Rechts(s.menge, R.Zeile_Y, menge);
    R.Rechts(s.dp_k, R.Zeile_Y, Anzeigezahl(k.dp, stellen));
    R.Rechts(s.dp_h, R.Zeile_Y, Anzeigezahl(h.dp, stellen));
    R.Rechts(s.dp_abw, R.Zeile_Y, Abweichung_Text(k.dp, h.dp));
    R.Rechts(s.dt_k, R.Zeile_Y, Anzeigezahl(k.dt, stellen));
    R.Rechts(s.dt_h, R.Zeile_Y, Anzeigezahl(h.dt, stellen));
    R.Rechts(s.dt_abw, R.Zeile_Y, Abweichung_Text(k.dt, h.dt));
    R.Zeile_Y += Zeilenhoehe;
    // Causes print in normal 2.5 mm type, 50 units above the new Zeile_Y, from the name column to
    // the right margin. Afterwards only the size returns to 2.8 mm, so a bold row's causes are
    // normal and its caller resets the style.
    if (!ursache.isEmpty()) {
        R.Stil(Schriftstil::Normal);
        R.Schriftgroesse_mm(Ursachenschrift);
        R.Text(s.name, R.Zeile_Y - 50, R.Passend(ursache, s.rechts - s.name));
        R.Schriftgroesse_mm(2.8L);
        R.Zeile_Y += Ursachenzeile;
    }
}

} // namespace

void Vergleich_Drucken(Druckrahmen& R)
{
    Projekt& P = R.P;
    const StrangRecord& r = P.Akt();
    // The comparison of both methods for the current run is computed once here; the header, the
    // rows and the total all read from `v`.
    const Strangvergleich v = Strang_Vergleichen(P);
    const int stellen = P.Nachkommastellen;
    R.Ueberschrift(QStringLiteral("Vergleich der Verfahren"));
    R.Schriftgroesse_mm(3.5L);
    R.Zeile_Y = 5000;
    R.Wertzeile(QStringLiteral("Strang:"),
                QStringLiteral("%1  %2").arg(P.Akt_Strang).arg(r.Strangname.str()));
    R.Zeile_Y += Zeilenabstand;
    R.Wertzeile(QStringLiteral("Medium:"), Mediumname_Anzeige(r.Mediumdatei.str()));
    R.Zeile_Y += Zeilenabstand;
    R.Wertzeile(QStringLiteral("Gewähltes Rechenverfahren:"), Verfahrensname(P.Verfahren));
    R.Zeile_Y += Zeilenabstand;
    R.Wertzeile(QStringLiteral("Emissionsgrad der Außenfläche (heute):"),
                Anzeigezahl(P.Emissionsgrad, 2));
    R.Zeile_Y += Zeilenabstand;
    // Shows a method's state at the run's end with the project's decimals, or "nicht berechnet"
    // when that method's calculation did not finish.
    const auto ergebnis = [](bool ok, double Pende, double Tende, int n) {
        return ok ? QStringLiteral("%1 bar   %2 °C")
                        .arg(Anzeigezahl(Pende, n), Anzeigezahl(Tende, n))
                  : QStringLiteral("nicht berechnet");
    };
    R.Wertzeile(QStringLiteral("Strangende klassisch:"),
                ergebnis(v.klassisch_berechnet, v.Pende_klassisch, v.Tende_klassisch, stellen));
    R.Zeile_Y += Zeilenabstand;
    R.Wertzeile(QStringLiteral("Strangende nach heutigem Stand:"),
                ergebnis(v.heute_berechnet, v.Pende_heute, v.Tende_heute, stellen));
    R.Zeile_Y += Zeilenabstand;
    // Each non-empty message of the two methods takes one line, cut to its first 110 characters;
    // an empty message takes no room.
    for (const QString& m : {v.meldung_klassisch, v.meldung_heute})
        if (!m.isEmpty()) {
            R.Text(Linker_Rand, R.Zeile_Y, m.left(110));
            R.Zeile_Y += Zeilenabstand;
        }
    R.Zeile_Y += Zeilenabstand;

    const Spalten s = spalten(R);
    kopf(R, s, v.einheit.name);
    R.Schriftgroesse_mm(2.8L);
    // A row of `hoehe` that would reach into the bottom margin goes onto a new page.
    const auto platz = [&](int hoehe) {
        if (R.Passt(hoehe))
            return;
        R.Neue_Seite();
        R.Titelzeile_Drucken();
        R.Zeile_Y = 3900;
        kopf(R, s, v.einheit.name);
        R.Schriftgroesse_mm(2.8L);
    };
    const int n = static_cast<int>(v.klassisch.size());
    // Parts are numbered from 1, while `klassisch`, `heute` and `ursachen` are indexed from 0,
    // hence i - 1. P.Teil takes the 1-based number.
    for (int i = 1; i <= n; ++i) {
        // The causes text is built before the space check because whether it is empty decides
        // between a 450 and an 850 high row.
        const QString ursache = Ursachen_Text(v.ursachen[std::size_t(i - 1)], v.einheit);
        platz(hoehe(ursache));
        zeile(R, s, QString::number(i), P.Teil(i).Benennung.str(), Mengen_Text(v, i),
              v.klassisch[i - 1], v.heute[i - 1], stellen, ursache);
    }
    // The 200-unit gap sets the run's total apart from the part rows.
    R.Zeile_Y += 200;
    const QString ursache = Ursachen_Text(v.ursachen_summe, v.einheit);
    platz(hoehe(ursache));
    // The total row prints bold with no number and no quantity. Its causes come from
    // `ursachen_summe`, and the style returns to normal afterwards.
    R.Stil(Schriftstil::Fett);
    zeile(R, s, QString(), QStringLiteral("Strang gesamt"), QString(), v.summe_klassisch,
          v.summe_heute, stellen, ursache);
    R.Stil(Schriftstil::Normal);
}
