// SPDX-License-Identifier: GPL-3.0-or-later
#include "verlauf.h"

#include "ergebnisse.h"
#include "hinweise.h"
#include "strang.h"
#include "vergleich.h"
#include "zahlen.h"

#include <algorithm>
#include <climits>
#include <cmath>

// The colours are shared through the header. Verlauf_Zeichnen also draws each value axis, its
// ticks and its labels in the colour of that axis's curves.
const QRgb Farbe_Druck = 0xff1f5fbf;
const QRgb Farbe_Temperatur = 0xffc0392b;
const QRgb Farbe_Geschwindigkeit = 0xff2e8b57;
const QRgb Farbe_Hoehe = 0xff8b5a2b;

namespace {

const QRgb Schwarz = 0xff000000;
const QRgb Gitter = 0xffd8d8d8;
const QRgb Hinweisfarbe = 0xffe67e00;

// The least span of a value axis: this share of the largest value, and never below the absolute
// one (bar, K, m/s).
constexpr double Mindestspanne_Anteil = 0.02;
// For pressures between 4.98 and 5.00 bar, the least span is max(0.02 × 5.0, 0.01) = 0.1 bar. The
// axis is widened to 4.94–5.04 around 4.99, so a 0.02 bar change fills only a fifth of the height.
constexpr double Mindestspanne = 0.01;

// Indexed by int(Verlaufsachse), so the order must stay that of the enum.
const QString Achsentitel[Anzahl_Verlaufsachsen] = {
    QStringLiteral("Überdruck [bar]"),
    QStringLiteral("Temperatur [°C]"),
    QStringLiteral("Geschwindigkeit [m/s]"),
    QStringLiteral("Höhe [m]"),
};

// A scale with a round step (1, 2 or 5 times a power of ten) covering [lo, hi] in about n steps,
// at least `mindestspanne` wide around the middle of the values.
Verlaufsflaeche::Skala skala(double lo, double hi, int n, double mindestspanne = 0)
{
    // Non-finite limits fall back to the range 0 to 1, so the logarithms below always get a
    // positive finite step.
    if (!std::isfinite(lo) || !std::isfinite(hi)) {
        lo = 0;
        hi = 1;
    }
    // A single value, or reversed limits, is widened on each side by 5 % of its size and by at
    // least 0.001. A value of 20 becomes 19 to 21, and a value of 0 becomes −0.001 to 0.001.
    if (!(hi > lo)) {
        const double d = std::max(std::abs(lo) * 0.05, 1e-3);
        lo -= d;
        hi += d;
    }
    if (hi - lo < mindestspanne) {
        const double mitte = (lo + hi) / 2;
        lo = mitte - mindestspanne / 2;
        hi = mitte + mindestspanne / 2;
    }
    // Example with lo 0, hi 37, n 5: roh = 7.4, p = 1 and f = 7.4, so the step is 10, min is 0 and
    // max is 40. The 1e-9 nudges keep a limit that lies on a step from moving a step further out
    // through rounding.
    const double roh = (hi - lo) / n;
    const double p = std::pow(10.0, std::floor(std::log10(roh)));
    const double f = roh / p;
    const double schritt = (f <= 1 ? 1 : f <= 2 ? 2 : f <= 5 ? 5 : 10) * p;
    Verlaufsflaeche::Skala s;
    s.schritt = schritt;
    s.min = std::floor(lo / schritt + 1e-9) * schritt;
    s.max = std::ceil(hi / schritt - 1e-9) * schritt;
    s.aktiv = true;
    return s;
}

int stellen(double schritt)
{
    // Decimals of the tick labels follow the step. A step of 0.05 gives −floor(−1.30) = 2
    // decimals. A step of 10 gives −1, which clamps to 0; the most is 6.
    return std::clamp(int(-std::floor(std::log10(schritt) + 1e-9)), 0, 6);
}

QString skalentext(double wert, double schritt)
{
    // A value within a millionth of a step of zero prints as 0, so rounding noise at the zero tick
    // does not show as a tiny or negative number.
    return Anzeigezahl(Real(std::abs(wert) < schritt * 1e-6 ? 0 : wert), stellen(schritt));
}

std::vector<double> teilstriche(double min, double max, double schritt)
{
    std::vector<double> t;
    // Ticks run from min in whole steps up to max. The tolerance of a millionth of a step keeps
    // the last tick despite rounding, and the count stops at 1000.
    for (int k = 0; min + k * schritt <= max + schritt * 1e-6 && k < 1000; ++k)
        t.push_back(min + k * schritt);
    return t;
}

bool sichtbar(const Verlauf& v, const Verlaufsreihe& r)
{
    // A curve takes part in drawing, scaling, hit tests and value texts only when it has points.
    // Velocity curves also need v.geschwindigkeit.
    return !r.punkte.empty() && (v.geschwindigkeit || r.achse != Verlaufsachse::Geschwindigkeit);
}

// Numbers of the parts at one distance: "7" or "3–5".
QString teilnummern(int von, int bis)
{
    return von == bis ? QString::number(von) : QStringLiteral("%1–%2").arg(von).arg(bis);
}

void punkt(Druckflaeche& F, int x, int y, int r)
{
    // A full circle of radius r: the arc's start and end are the same point (x + r, y).
    F.Bogen(x - r, y - r, x + r, y + r, x + r, y, x + r, y);
}

} // namespace

QString Verlauf_Reihenname(Verlaufsachse a, const QString& verfahren)
{
    const QString& t = Achsentitel[int(a)];
    return verfahren.isEmpty() ? t : QStringLiteral("%1 – %2").arg(t, verfahren);
}

double Verlaufsflaeche::px(double x) const
{
    // Linear map from distance to surface x, with xmin at `links` and xmax at `rechts`. With xmax
    // 40, links 1000 and rechts 9000, x = 10 lands at 3000.
    return links + (x - xmin) / (xmax - xmin) * (rechts - links);
}

double Verlaufsflaeche::py(Verlaufsachse a, double y) const
{
    const Skala& s = skala[int(a)];
    // Surface y grows downwards, so the axis minimum maps to `unten` and its maximum to `oben`.
    return unten - (y - s.min) / (s.max - s.min) * (unten - oben);
}

Verlauf Verlauf_Bauen(const Projekt& P, int s, const QString& verfahren)
{
    Verlauf v;
    const StrangRecord& r = P.Straenge[s];
    const int n = r.Anz_Teile;
    // teil_x is filled even for a run without parts, so `leer()` alone decides whether there is
    // anything to draw.
    const std::vector<Real> x = Teilpositionen(P, s);
    v.teil_x.assign(x.begin(), x.end());
    if (n == 0)
        return v;
    Verlaufsreihe druck{Verlauf_Reihenname(Verlaufsachse::Druck, verfahren),
                        Verlaufsachse::Druck,
                        Farbe_Druck,
                        false,
                        {}};
    Verlaufsreihe temp{Verlauf_Reihenname(Verlaufsachse::Temperatur, verfahren),
                       Verlaufsachse::Temperatur,
                       Farbe_Temperatur,
                       false,
                       {}};
    Verlaufsreihe w{Verlauf_Reihenname(Verlaufsachse::Geschwindigkeit, verfahren),
                    Verlaufsachse::Geschwindigkeit,
                    Farbe_Geschwindigkeit,
                    false,
                    {}};
    for (int i = 1; i <= n; ++i) {
        const TeilRecord& t = P.Teile[s][i];
        const double xi = double(x[std::size_t(i - 1)]);
        druck.punkte.push_back({xi, double(t.P_Anfang), i});
        temp.punkte.push_back({xi, double(t.T_Anfang), i});
        // Only parts with a recorded velocity get a point. A part without one is skipped, and the
        // line joins its neighbours directly.
        if (const auto wi = Ergebniswert(t, i, Ergebnisspalte::w))
            w.punkte.push_back({xi, double(*wi), i});
    }
    // The run's end carries number n + 1, which Verlauf_Treffer returns and Verlauf_Werte accepts
    // for the end.
    druck.punkte.push_back({double(x.back()), double(r.Pende), n + 1});
    temp.punkte.push_back({double(x.back()), double(r.Tende), n + 1});
    // A gas is fastest where it leaves the run.
    if (const auto w_ende = Strangwert(P, s, Ergebnisspalte::w_Aus))
        w.punkte.push_back({double(x.back()), double(*w_ende), n + 1});
    v.reihen.push_back(std::move(druck));
    v.reihen.push_back(std::move(temp));
    // Pressure and temperature are always added; the velocity curve only when at least one value
    // exists.
    if (!w.punkte.empty())
        v.reihen.push_back(std::move(w));
    // The height profile, from the run's start at 0 m.
    if (Strang_Hat_Hoehen(P, s)) {
        Verlaufsreihe z{
            Achsentitel[int(Verlaufsachse::Hoehe)], Verlaufsachse::Hoehe, Farbe_Hoehe, false, {}};
        // Each part's Hoehe is its rise, and point i is the height at part i's inlet. Parts rising
        // 2 m and then falling 5 m give 0, 2 and −3 m.
        double hoehe = 0;
        for (int i = 1; i <= n + 1; ++i) {
            z.punkte.push_back({double(x[std::size_t(i - 1)]), hoehe, i});
            if (i <= n)
                hoehe += double(P.Teile[s][i].Zusatz.Hoehe);
        }
        v.reihen.push_back(std::move(z));
    }
    // A Fehlerteil outside 1..n, such as 0, adds no marker.
    if (r.Fehlerteil >= 1 && r.Fehlerteil <= n)
        v.marken.push_back({r.Fehlerteil, double(x[std::size_t(r.Fehlerteil - 1)]), true,
                            Meldung_Berechnungsfehler + QString::number(r.Fehlerteil)});
    return v;
}

void Verlauf_Hinweise_Markieren(Verlauf& v, const std::vector<Hinweis>& hinweise)
{
    const int n = int(v.teil_x.size()) - 1;
    for (const Hinweis& h : hinweise) {
        // Notes with a part number outside 1..n belong to the run and get no marker.
        if (h.Teil < 1 || h.Teil > n)
            continue;
        // Notes of one part share one marker, their texts joined by line breaks. A failure marker
        // is never merged into, so a failed part with notes gets two markers.
        auto m = std::find_if(v.marken.begin(), v.marken.end(), [&h](const Verlaufsmarke& m) {
            return m.teil == h.Teil && !m.fehler;
        });
        if (m == v.marken.end())
            v.marken.push_back({h.Teil, v.teil_x[std::size_t(h.Teil - 1)], false, h.Text});
        else
            m->text += QStringLiteral("\n") + h.Text;
    }
}

void Verlauf_Zweites_Verfahren(Verlauf& v, const Projekt& P, int s, const Strangvergleich& c)
{
    // `heute` is true when the stored results are classic. The other method is then the modern
    // one, and its differences come from c.heute.
    const bool heute = P.Verfahren == Rechenverfahren::Klassisch;
    const Rechenverfahren anderes = heute ? Rechenverfahren::Heute : Rechenverfahren::Klassisch;
    const std::vector<Differenzen>& d = heute ? c.heute : c.klassisch;
    const int n = int(v.teil_x.size()) - 1;
    // Nothing is added when the other method failed, the run has no parts, or its list of
    // differences does not have one entry per part.
    if (!(heute ? c.heute_berechnet : c.klassisch_berechnet) || n < 1 || int(d.size()) != n)
        return;
    for (Verlaufsreihe& r : v.reihen)
        if (r.achse != Verlaufsachse::Hoehe) // the heights are entered, not calculated
            r.name = Verlauf_Reihenname(r.achse, Verfahrensname(P.Verfahren));
    const StrangRecord& r = P.Straenge[s];
    Verlaufsreihe druck{Verlauf_Reihenname(Verlaufsachse::Druck, Verfahrensname(anderes)),
                        Verlaufsachse::Druck,
                        Farbe_Druck,
                        true,
                        {}};
    Verlaufsreihe temp{Verlauf_Reihenname(Verlaufsachse::Temperatur, Verfahrensname(anderes)),
                       Verlaufsachse::Temperatur,
                       Farbe_Temperatur,
                       true,
                       {}};
    // The other method's curves start at the run's inlet values and subtract each part's
    // differences. From 6 bar, with dp 0.2 and 0.3, they give 6, 5.8 and 5.5. The points are
    // numbered 1..n+1 like the stored curves.
    double p = double(r.Prel), T = double(r.Trel);
    for (int i = 0; i <= n; ++i) {
        druck.punkte.push_back({v.teil_x[std::size_t(i)], p, i + 1});
        temp.punkte.push_back({v.teil_x[std::size_t(i)], T, i + 1});
        if (i < n) {
            p -= d[std::size_t(i)].dp;
            T -= d[std::size_t(i)].dt;
        }
    }
    v.reihen.push_back(std::move(druck));
    v.reihen.push_back(std::move(temp));
}

Verlaufsflaeche Verlauf_Zeichnen(Druckflaeche& F, int x, int y, int breite, int hoehe,
                                 const Verlauf& v)
{
    Verlaufsflaeche g;
    F.Schrift_Setzen(7, Schriftstil::Normal);
    // The line height is 6/5 of the 7-point type height.
    const int zeile = Schrifthoehe(7) * 6 / 5;

    // Value ranges of the axes that have visible curves.
    for (int a = 0; a < Anzahl_Verlaufsachsen; ++a) {
        // An axis with no visible points keeps lo > hi. Its scale is never set and stays inactive,
        // so it gets no labels, no room and no hits.
        double lo = INFINITY, hi = -INFINITY;
        for (const Verlaufsreihe& r : v.reihen)
            if (int(r.achse) == a && sichtbar(v, r))
                for (const Verlaufspunkt& p : r.punkte) {
                    lo = std::min(lo, p.y);
                    hi = std::max(hi, p.y);
                }
        // A change of a few per mille of the values does not fill the axis, so that it does
        // not look like a large one.
        if (lo <= hi)
            g.skala[a] = skala(lo, hi, 5,
                               std::max(Mindestspanne_Anteil * std::max(std::abs(lo), std::abs(hi)),
                                        Mindestspanne));
    }
    const double laenge = v.teil_x.empty() ? 0 : v.teil_x.back();
    // A run of 37 m gives roh = 37 / 8 = 4.625, so the step is 5 and the axis ends at 40. A run of
    // length 0 is drawn over 1 m.
    const Verlaufsflaeche::Skala xs = skala(0, laenge > 0 ? laenge : 1, 8);
    g.xmin = 0;
    g.xmax = xs.max;
    g.xschritt = xs.schritt;

    // Room for the tick labels of each axis.
    auto breiteste = [&](const Verlaufsflaeche::Skala& s) {
        int b = 0;
        for (double t : teilstriche(s.min, s.max, s.schritt))
            b = std::max(b, F.Textbreite(skalentext(t, s.schritt)));
        return b;
    };
    const int abstand = 150;
    // The left margin fits the widest pressure label, or "Weg [m]", which prints at the box's left
    // edge on the distance row. The first right margin is at least `abstand` even without a
    // temperature axis.
    const int rand_links = std::max(g.skala[0].aktiv ? breiteste(g.skala[0]) : 0,
                                    F.Textbreite(QStringLiteral("Weg [m]")) + abstand) +
                           2 * abstand;
    const int rand_rechts1 = g.skala[1].aktiv ? breiteste(g.skala[1]) + 2 * abstand : abstand;
    const int rand_rechts2 = g.skala[2].aktiv ? breiteste(g.skala[2]) + 2 * abstand : 0;
    const int rand_rechts3 = g.skala[3].aktiv ? breiteste(g.skala[3]) + 2 * abstand : 0;
    g.links = x + rand_links;
    // The velocity and height axes each take their own margin outside the frame, so every active
    // right axis narrows the plot.
    g.rechts = x + breite - rand_rechts1 - rand_rechts2 - rand_rechts3;

    // The legend above the plot takes as many lines as the chart's width needs.
    struct Legendeneintrag {
        const Verlaufsreihe* reihe;
        int x, y;
    };
    std::vector<Legendeneintrag> legende;
    // A legend entry is a 500-unit line sample, a 100-unit gap and the name, with 400 before the
    // next entry. An entry that would pass the box's right edge starts a new line, unless it is
    // already first on its line.
    int lx = g.links, ly = y;
    for (const Verlaufsreihe& r : v.reihen) {
        if (!sichtbar(v, r))
            continue;
        const int b = 600 + F.Textbreite(r.name);
        if (lx > g.links && lx + b > x + breite) {
            lx = g.links;
            ly += zeile;
        }
        legende.push_back({&r, lx, ly});
        lx += b + 400;
    }
    // Below the plot: the distance labels start a line below the middle of the lowest value
    // labels, then the two rows of part numbers.
    const int unter_dem_plot = zeile - Schrifthoehe(7) / 2;
    // The plot starts two lines below the last legend line. At the bottom it leaves room for the
    // distance labels and the two rows of part numbers.
    g.oben = ly + 2 * zeile;
    g.unten = y + hoehe - unter_dem_plot - 3 * zeile;
    // Nothing is drawn when the plot would be under 1000 units wide or high. The returned geometry
    // still holds the scales and edges computed so far.
    if (g.rechts - g.links < 1000 || g.unten - g.oben < 1000)
        return g;

    for (const Legendeneintrag& e : legende) {
        F.Farbe_Setzen(e.reihe->farbe, e.reihe->gestrichelt);
        F.Stift_Setzen(35);
        F.Linie(e.x, e.y + zeile / 2, e.x + 500, e.y + zeile / 2);
        F.Text(e.x + 600, e.y, e.reihe->name);
    }

    // Grid and frame.
    F.Stift_Setzen(8);
    F.Farbe_Setzen(Gitter);
    // Horizontal grid lines follow the pressure ticks, or the temperature ticks when there is no
    // pressure axis. The other axes' ticks get no grid lines.
    if (g.skala[0].aktiv || g.skala[1].aktiv) {
        const auto& s = g.skala[0].aktiv ? g.skala[0] : g.skala[1];
        const Verlaufsachse a = g.skala[0].aktiv ? Verlaufsachse::Druck : Verlaufsachse::Temperatur;
        for (double t : teilstriche(s.min, s.max, s.schritt)) {
            const int yy = int(std::lround(g.py(a, t)));
            F.Linie(g.links, yy, g.rechts, yy);
        }
    }
    for (double t : teilstriche(g.xmin, g.xmax, g.xschritt)) {
        const int xx = int(std::lround(g.px(t)));
        F.Linie(xx, g.oben, xx, g.unten);
    }
    F.Farbe_Setzen(Schwarz);
    F.Stift_Setzen(20);
    F.Linie(g.links, g.oben, g.rechts, g.oben);
    F.Linie(g.links, g.unten, g.rechts, g.unten);
    F.Linie(g.links, g.oben, g.links, g.unten);
    F.Linie(g.rechts, g.oben, g.rechts, g.unten);

    // Value axes: left, right, and the further right axes one beside the other.
    const QRgb achsenfarbe[Anzahl_Verlaufsachsen] = {Farbe_Druck, Farbe_Temperatur,
                                                     Farbe_Geschwindigkeit, Farbe_Hoehe};
    // Pressure sits on the left frame and temperature on the right frame. Velocity and height
    // stand further right, and only those two (a ≥ 2) get a line of their own.
    const int achsen_x[Anzahl_Verlaufsachsen] = {g.links, g.rechts, g.rechts + rand_rechts1,
                                                 g.rechts + rand_rechts1 + rand_rechts2};
    for (int a = 0; a < Anzahl_Verlaufsachsen; ++a) {
        const auto& s = g.skala[a];
        if (!s.aktiv)
            continue;
        F.Farbe_Setzen(achsenfarbe[a]);
        F.Stift_Setzen(20);
        const int ax = achsen_x[a];
        if (a >= 2)
            F.Linie(ax, g.oben, ax, g.unten);
        for (double t : teilstriche(s.min, s.max, s.schritt)) {
            const int yy = int(std::lround(g.py(Verlaufsachse(a), t)));
            const QString text = skalentext(t, s.schritt);
            const int ty = yy - Schrifthoehe(7) / 2;
            // Pressure ticks point left, with labels ending `abstand` before the axis; all other
            // ticks point right, with labels after them.
            if (a == 0) {
                F.Linie(ax - 80, yy, ax, yy);
                F.Text(ax - abstand - F.Textbreite(text), ty, text);
            } else {
                F.Linie(ax, yy, ax + 80, yy);
                F.Text(ax + abstand, ty, text);
            }
        }
    }

    // Distance axis with the part numbers below it.
    F.Farbe_Setzen(Schwarz);
    // The rows below the plot start under the lowest value label of the side axes.
    const int y_weg = g.unten + unter_dem_plot;
    for (double t : teilstriche(g.xmin, g.xmax, g.xschritt)) {
        const QString text = skalentext(t, g.xschritt);
        F.Text(int(std::lround(g.px(t))) - F.Textbreite(text) / 2, y_weg, text);
    }
    const QString wegtitel = QStringLiteral("Weg [m]");
    F.Text(x, y_weg, wegtitel);
    const int y_teile = y_weg + zeile;
    F.Text(x, y_teile, QStringLiteral("Teil"));
    const int n = int(v.teil_x.size()) - 1;
    int frei_ab[2] = {INT_MIN, INT_MIN}; // first free x in each of two rows
    F.Stift_Setzen(15);
    for (int i = 1; i <= n;) {
        int bis = i;
        // Parts that start at the same distance share one label. With inlets at 0, 0, 0 and 4 m,
        // parts 1 to 3 print as "1–3".
        while (bis < n && v.teil_x[std::size_t(bis)] == v.teil_x[std::size_t(i - 1)])
            ++bis;
        const int xx = int(std::lround(g.px(v.teil_x[std::size_t(i - 1)])));
        F.Linie(xx, g.unten, xx, g.unten + 100);
        const QString text = teilnummern(i, bis);
        const int b = F.Textbreite(text);
        // Two rows; a number that would touch its neighbours in both is left out.
        for (int reihe = 0; reihe < 2; ++reihe)
            if (xx - b / 2 >= frei_ab[reihe]) {
                F.Text(xx - b / 2, y_teile + reihe * zeile, text);
                frei_ab[reihe] = xx + b / 2 + 80;
                break;
            }
        i = bis + 1;
    }

    // Markers for failed parts and notes; labels of markers close together go one below the other.
    // A label stands right of its marker, or left of it where it would run out of the plot to
    // the value labels of the right axes; a label with no room left in the plot is left out.
    std::vector<std::vector<std::pair<int, int>>> markenreihen; // taken x ranges of each row
    for (const Verlaufsmarke& m : v.marken) {
        const int xx = int(std::lround(g.px(m.x)));
        // Each marker is a dashed line across the plot and a solid triangle below it, pointing up
        // at the bottom edge. Failures are drawn in the temperature colour and notes in orange.
        F.Farbe_Setzen(m.fehler ? Farbe_Temperatur : Hinweisfarbe, true);
        F.Stift_Setzen(20);
        F.Linie(xx, g.oben, xx, g.unten);
        F.Farbe_Setzen(m.fehler ? Farbe_Temperatur : Hinweisfarbe);
        F.Stift_Setzen(30);
        F.Linie(xx - 100, g.unten + 150, xx, g.unten);
        F.Linie(xx, g.unten, xx + 100, g.unten + 150);
        F.Linie(xx - 100, g.unten + 150, xx + 100, g.unten + 150);
        const QString text =
            m.fehler ? QStringLiteral("✗ %1").arg(m.teil) : QStringLiteral("! %1").arg(m.teil);
        const int b = F.Textbreite(text);
        int tx = xx + 80;
        // A label that would end within 80 units of the right frame moves to the left of its
        // marker, but not left of links + 80.
        if (tx + b > g.rechts - 80)
            tx = std::max(g.links + 80, xx - 80 - b);
        std::size_t reihe = 0;
        const auto frei = [&](const std::vector<std::pair<int, int>>& belegt) {
            return std::none_of(belegt.begin(), belegt.end(), [&](const std::pair<int, int>& r) {
                return tx < r.second && r.first < tx + b + 60;
            });
        };
        // The label goes into the first row where its span, plus 60 units, overlaps no label
        // already placed. A label that would reach below the plot is skipped and takes no room.
        while (reihe < markenreihen.size() && !frei(markenreihen[reihe]))
            ++reihe;
        const int ty = g.oben + 60 + int(reihe) * zeile;
        if (ty + zeile > g.unten)
            continue;
        if (reihe == markenreihen.size())
            markenreihen.emplace_back();
        markenreihen[reihe].push_back({tx, tx + b + 60});
        F.Text(tx, ty, text);
    }

    // The curves, each point of a part boundary marked.
    for (const Verlaufsreihe& r : v.reihen) {
        if (!sichtbar(v, r))
            continue;
        F.Farbe_Setzen(r.farbe, r.gestrichelt);
        F.Stift_Setzen(30);
        // Points are joined in their stored order, dashed for the second method. The dots at the
        // part boundaries are drawn solid, with radius 35.
        for (std::size_t k = 1; k < r.punkte.size(); ++k)
            F.Linie(int(std::lround(g.px(r.punkte[k - 1].x))),
                    int(std::lround(g.py(r.achse, r.punkte[k - 1].y))),
                    int(std::lround(g.px(r.punkte[k].x))),
                    int(std::lround(g.py(r.achse, r.punkte[k].y))));
        F.Farbe_Setzen(r.farbe);
        for (const Verlaufspunkt& p : r.punkte)
            punkt(F, int(std::lround(g.px(p.x))), int(std::lround(g.py(r.achse, p.y))), 35);
    }
    F.Farbe_Setzen(Schwarz);
    F.Stift_Setzen(1);
    return g;
}

int Verlauf_Treffer(const Verlauf& v, const Verlaufsflaeche& g, double x, double y, double radius)
{
    // Starting from radius² admits only points within the radius. A later point at no greater
    // distance replaces the earlier one, so the last nearest curve wins.
    int bester = 0;
    double abstand = radius * radius;
    for (const Verlaufsreihe& r : v.reihen) {
        // Curves that are not drawn, or whose axis is inactive, cannot be hit.
        if (!sichtbar(v, r) || !g.skala[int(r.achse)].aktiv)
            continue;
        for (const Verlaufspunkt& p : r.punkte) {
            const double dx = g.px(p.x) - x, dy = g.py(r.achse, p.y) - y;
            if (dx * dx + dy * dy <= abstand) {
                abstand = dx * dx + dy * dy;
                bester = p.teil;
            }
        }
    }
    return bester;
}

QString Verlauf_Werte(const Verlauf& v, int teil, int nachkommastellen)
{
    QStringList zeilen;
    for (const Verlaufsreihe& r : v.reihen) {
        if (!sichtbar(v, r))
            continue;
        for (const Verlaufspunkt& p : r.punkte)
            if (p.teil == teil) {
                zeilen << QStringLiteral("%1: %2").arg(r.name,
                                                       Anzeigezahl(Real(p.y), nachkommastellen));
                break;
            }
    }
    return zeilen.join(u'\n');
}
