// SPDX-License-Identifier: GPL-3.0-or-later
// The report "Vergleich der Verfahren": per part and for the run, the pressure and temperature
// differences by both calculation methods and how far the modern ones lie from the classic ones.

#include "berichte.h"
#include "vergleich.h"
#include "zahlen.h"

#include <QLocale>

namespace {

constexpr int Zeilenhoehe = 450; // a row of the table

struct Spalten {
    int nr, name, dp_k, dp_h, dp_abw, dt_k, dt_h, dt_abw;
};

Spalten spalten(const Druckrahmen& R)
{
    const int links = Linker_Rand, rechts = R.Seitenbreite - Rechter_Rand;
    const int b = rechts - links;
    // The value columns are at least as wide as their bold heading "Abw. [%]".
    return {links + b * 4 / 100,  links + b * 6 / 100,  links + b * 46 / 100, links + b * 57 / 100,
            links + b * 67 / 100, links + b * 79 / 100, links + b * 90 / 100, rechts};
}

void kopf(Druckrahmen& R, const Spalten& s)
{
    R.Stil(Schriftstil::Fett);
    R.Schriftgroesse_mm(2.8L);
    const int y1 = R.Zeile_Y, y2 = R.Zeile_Y + 400;
    R.Rechts(s.nr, y2, QStringLiteral("Nr"));
    R.Text(s.name, y2, QStringLiteral("Benennung"));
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

void zeile(Druckrahmen& R, const Spalten& s, const QString& nr, const QString& name,
           const Differenzen& k, const Differenzen& h, int stellen)
{
    const QString dp_k = Anzeigezahl(k.dp, stellen);
    R.Rechts(s.nr, R.Zeile_Y, nr);
    R.Text(s.name, R.Zeile_Y, R.Passend(name, s.dp_k - R.Breite(dp_k) - Spaltenabstand - s.name));
    R.Rechts(s.dp_k, R.Zeile_Y, dp_k);
    R.Rechts(s.dp_h, R.Zeile_Y, Anzeigezahl(h.dp, stellen));
    R.Rechts(s.dp_abw, R.Zeile_Y, Abweichung_Text(k.dp, h.dp));
    R.Rechts(s.dt_k, R.Zeile_Y, Anzeigezahl(k.dt, stellen));
    R.Rechts(s.dt_h, R.Zeile_Y, Anzeigezahl(h.dt, stellen));
    R.Rechts(s.dt_abw, R.Zeile_Y, Abweichung_Text(k.dt, h.dt));
    R.Zeile_Y += Zeilenhoehe;
}

} // namespace

void Vergleich_Drucken(Druckrahmen& R)
{
    Projekt& P = R.P;
    const StrangRecord& r = P.Akt();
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
    for (const QString& m : {v.meldung_klassisch, v.meldung_heute})
        if (!m.isEmpty()) {
            R.Text(Linker_Rand, R.Zeile_Y, m.left(110));
            R.Zeile_Y += Zeilenabstand;
        }
    R.Zeile_Y += Zeilenabstand;

    const Spalten s = spalten(R);
    kopf(R, s);
    R.Schriftgroesse_mm(2.8L);
    // A row of `hoehe` that would reach into the bottom margin goes onto a new page.
    const auto platz = [&](int hoehe) {
        if (R.Passt(hoehe))
            return;
        R.Neue_Seite();
        R.Titelzeile_Drucken();
        R.Zeile_Y = 3900;
        kopf(R, s);
        R.Schriftgroesse_mm(2.8L);
    };
    const int n = static_cast<int>(v.klassisch.size());
    for (int i = 1; i <= n; ++i) {
        platz(Zeilenhoehe);
        zeile(R, s, QString::number(i), P.Teil(i).Benennung.str(), v.klassisch[i - 1],
              v.heute[i - 1], stellen);
    }
    R.Zeile_Y += 200;
    platz(Zeilenhoehe);
    R.Stil(Schriftstil::Fett);
    zeile(R, s, QString(), QStringLiteral("Strang gesamt"), v.summe_klassisch, v.summe_heute,
          stellen);
    R.Stil(Schriftstil::Normal);
}
