// SPDX-License-Identifier: GPL-3.0-or-later
#include "netzbild.h"

#include "ergebnisse.h"
#include "verlauf.h"
#include "zahlen.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace {

// Every run spans one unit of the width before the whole is scaled to the box; a consumer takes
// a gap of this much after its run.
constexpr double Verbrauchersprung = 0.25;
// Logical units (0.01 mm): row height, symbol sizes, margins left and right, text size.
constexpr int Zeilenhoehe = 700;
constexpr int Punktradius = 60;
constexpr int Symbolgroesse = 160;
constexpr int Rand_Links = 500;
constexpr int Rand_Rechts = 2800;
constexpr int Schriftpunkte = 7;
constexpr QRgb Farbe_Index = 0xffc00000;
constexpr QRgb Farbe_Ruecklauf = 0xff1f5fbf;
constexpr QRgb Farbe_Vorlauf = 0xff000000;

QString zustand_text(const Netzpunkt& p)
{
    return QStringLiteral("p = %1 bar, T = %2 °C, ṁ = %3 kg/h")
        .arg(Textzahl(p.p, 4), Textzahl(p.T, 2), Textzahl(p.m, 1));
}

// Where on run n (0 … 1 of its length) part `teil` lies: the middle of the part.
double teilstelle(const Projekt& P, int strang, int teil)
{
    const int n = std::max(1, int(P.Straenge[strang].Anz_Teile));
    return (teil - 0.5) / n;
}

// The runs on the index circuit's path: from the root to its consumer and on through its
// return to the pump.
std::vector<int> indexpfad(const Projekt& P, const Netzgraph& g, const Netzergebnis& e)
{
    std::vector<int> pfad;
    if (e.unguenstigster < 0 || e.unguenstigster >= int(e.verbraucher.size()))
        return pfad;
    const int strang = e.verbraucher[std::size_t(e.unguenstigster)].strang;
    for (const Netzstrang* n = g.strang(strang); n;
         n = n->zulauf == Zulauf::Wurzel ? nullptr : g.strang(n->von)) {
        if (std::find(pfad.begin(), pfad.end(), n->nr) != pfad.end())
            break;
        pfad.push_back(n->nr);
    }
    for (const Netzstrang* n = g.strang(P.Straenge[strang].Netz.Ruecklauf); n;) {
        if (std::find(pfad.begin(), pfad.end(), n->nr) != pfad.end())
            break;
        pfad.push_back(n->nr);
        n = n->ablauf == Ablauf::Weiter || n->ablauf == Ablauf::Zusammenfluss ? g.strang(n->nach)
                                                                              : nullptr;
    }
    return pfad;
}

} // namespace

Netzbild Netzbild_Anlegen(const Projekt& P, const Netzgraph& g, const Netzergebnis* e)
{
    Netzbild b;
    if (!g.ok() || g.straenge.empty())
        return b;
    const std::vector<int> index = e ? indexpfad(P, g, *e) : std::vector<int>{};
    const auto auf_index = [&](int s) {
        return std::find(index.begin(), index.end(), s) != index.end();
    };
    const Verbraucher_Im_Netz* index_verbraucher =
        e && e->unguenstigster >= 0 ? &e->verbraucher[std::size_t(e->unguenstigster)] : nullptr;

    // The tree of the feeds, each run's children by where they leave it.
    std::map<int, std::vector<const Netzstrang*>> kinder;
    const Netzstrang* wurzel = nullptr;
    for (const Netzstrang& n : g.straenge) {
        if (n.zulauf == Zulauf::Wurzel)
            wurzel = &n;
        else
            kinder[n.von].push_back(&n);
    }
    if (!wurzel)
        return b;
    const auto abgang = [&](const Netzstrang& n) {
        return n.zulauf == Zulauf::Abzweig ? teilstelle(P, n.von, n.von_teil) : 1.0;
    };
    // Branches from the farthest T-piece back, so that a branch's feed line passes left of the
    // rows of the branches drawn before it; then what leaves at the run's end.
    const auto rang = [&](const Netzstrang& n) {
        return n.zulauf == Zulauf::Abzweig ? -abgang(n) : abgang(n);
    };
    for (auto& [von, liste] : kinder)
        std::stable_sort(liste.begin(), liste.end(),
                         [&](const auto* a, const auto* c) { return rang(*a) < rang(*c); });

    // Rows in depth-first order; each run starts where it leaves its feeder. Supply runs go to
    // the right, returns back to the left, so that a two-pipe system closes at the pump.
    struct Lage {
        int zeile = 0;
        double x0 = 0;
        int richtung = 1;
        // Where on the width a point at share u of the run's length lies.
        double bei(double u) const { return x0 + richtung * u; }
    };
    std::map<int, Lage> lage;
    std::vector<std::pair<const Netzstrang*, double>> offen{{wurzel, 0.0}};
    while (!offen.empty()) {
        auto [n, x0] = offen.back();
        offen.pop_back();
        if (lage.count(n->nr))
            continue;
        const Lage l{b.zeilen++, x0, n->ruecklauf ? -1 : 1};
        lage[n->nr] = l;
        b.linien.push_back({n->nr, l.zeile, x0, l.bei(1), Strang_Kurzname(P, n->nr),
                            auf_index(n->nr), n->ruecklauf});
        const auto& liste = kinder[n->nr];
        for (auto it = liste.rbegin(); it != liste.rend(); ++it) {
            const Netzstrang& k = **it;
            offen.push_back({&k, k.zulauf == Zulauf::Abzweig  ? l.bei(abgang(k))
                                 : k.zulauf == Zulauf::Weiter ? l.bei(1)
                                                              : l.bei(1 + Verbrauchersprung / 2)});
        }
    }

    const auto zustand = [&](Netzknoten::Art art, int strang, int teil) {
        if (!e)
            return QString();
        for (const Netzknoten& k : e->knoten)
            if (k.art == art && k.strang == strang && k.teil == teil)
                return zustand_text(k.zustand);
        return QString();
    };
    using Art = Netzknoten::Art;
    for (const Netzstrang& n : g.straenge) {
        const Lage& l = lage.at(n.nr);
        const bool idx = auf_index(n.nr);
        const std::size_t erster = b.punkte.size();
        if (n.zulauf == Zulauf::Wurzel)
            b.punkte.push_back({Art::Wurzel, l.zeile, l.x0, n.nr, QStringLiteral("Wurzel"),
                                zustand(Art::Wurzel, n.nr, 0), idx});
        else // the feed: down from the point it leaves
            b.verbindungen.push_back(
                {lage.at(n.von).zeile, l.zeile, l.x0, l.x0, idx && auf_index(n.von)});
        for (std::size_t i = 0; i < n.tstuecke.size(); ++i)
            b.punkte.push_back({Art::TStueck, l.zeile, l.bei(teilstelle(P, n.nr, n.tstuecke[i])),
                                n.nr, QString(), zustand(Art::TStueck, n.nr, n.tstuecke[i]), idx});
        const double x1 = l.bei(1);
        switch (n.ablauf) {
        case Ablauf::Verbraucher: {
            const bool ist_index = index_verbraucher && index_verbraucher->strang == n.nr;
            b.punkte.push_back({Art::Verbraucher, l.zeile, l.bei(1 + Verbrauchersprung / 2), n.nr,
                                P.Straenge[n.nr].Netz.Verbraucher.trimmed(),
                                zustand(Art::Verbraucher, n.nr, 0), ist_index});
            break;
        }
        case Ablauf::Weiter:
            b.punkte.push_back(
                {Art::Weiter, l.zeile, x1, n.nr, QString(), zustand(Art::Weiter, n.nr, 0), idx});
            break;
        case Ablauf::Pumpe:
            b.punkte.push_back({Art::Pumpe, l.zeile, x1, n.nr, QStringLiteral("Pumpe"),
                                zustand(Art::Pumpe, n.nr, 0), idx});
            {
                // and on round the left to the root's start
                const Lage& lw = lage.at(wurzel->nr);
                const double xp = std::min(x1, lw.x0) - Verbrauchersprung / 2;
                b.verbindungen.push_back({l.zeile, l.zeile, x1, xp, idx});
                b.verbindungen.push_back({l.zeile, lw.zeile, xp, xp, idx});
                b.verbindungen.push_back({lw.zeile, lw.zeile, xp, lw.x0, idx});
                break;
            }
        case Ablauf::Offen:
            b.punkte.push_back(
                {Art::Offen, l.zeile, x1, n.nr, QString(), zustand(Art::Offen, n.nr, 0), idx});
            break;
        case Ablauf::Zusammenfluss: {
            // A joining run: from its end across to its T-piece on the run it joins.
            const Lage& ln = lage.at(n.nach);
            b.verbindungen.push_back({l.zeile, ln.zeile, x1,
                                      ln.bei(teilstelle(P, n.nach, n.nach_teil)),
                                      idx && auf_index(n.nach)});
            break;
        }
        }
        for (std::size_t i = erster; i < b.punkte.size(); ++i)
            b.punkte[i].rechts = l.richtung > 0;
    }

    // Scaled to 0 … 1 of the width.
    double links = 0, rechts = 1;
    for (const Netzbild::Punkt& p : b.punkte) {
        links = std::min(links, p.x);
        rechts = std::max(rechts, p.x);
    }
    for (const Netzbild::Linie& l : b.linien) {
        links = std::min({links, l.x0, l.x1});
        rechts = std::max({rechts, l.x0, l.x1});
    }
    for (const Netzbild::Verbindung& v : b.verbindungen)
        links = std::min({links, v.x0, v.x1});
    const auto skaliert = [&](double& x) { x = (x - links) / (rechts - links); };
    for (Netzbild::Linie& l : b.linien) {
        skaliert(l.x0);
        skaliert(l.x1);
    }
    for (Netzbild::Punkt& p : b.punkte)
        skaliert(p.x);
    for (Netzbild::Verbindung& v : b.verbindungen) {
        skaliert(v.x0);
        skaliert(v.x1);
    }
    return b;
}

int Netzbild_Zeilenhoehe()
{
    return Zeilenhoehe;
}

namespace {

// The drawing's coordinates in a box of `breite` at (x, y).
struct Massstab {
    int x, y, breite;
    int px(double u) const
    {
        return x + Rand_Links + int(std::lround(u * (breite - Rand_Links - Rand_Rechts)));
    }
    // The line of a row: in its lower part, the text above it.
    int py(int zeile) const { return y + zeile * Zeilenhoehe + Zeilenhoehe * 2 / 3; }
};

void kreis(Druckflaeche& F, int x, int y, int r)
{
    F.Bogen(x - r, y - r, x + r, y + r, x + r, y, x + r, y);
}

void farbe(Druckflaeche& F, bool index, bool ruecklauf, bool gestrichelt = false)
{
    F.Farbe_Setzen(index ? Farbe_Index : ruecklauf ? Farbe_Ruecklauf : Farbe_Vorlauf, gestrichelt);
    F.Stift_Setzen(index ? 35 : 18);
}

// The text cut to fit `platz`, with "…" where it was cut.
QString eingepasst(const Druckflaeche& F, QString text, int platz)
{
    if (F.Textbreite(text) <= platz)
        return text;
    while (text.size() > 1 && F.Textbreite(text + u'…') > platz)
        text.chop(1);
    return text + u'…';
}

void symbol(Druckflaeche& F, const Netzbild::Punkt& p, int x, int y)
{
    using Art = Netzknoten::Art;
    const int s = Symbolgroesse;
    const int h = Schrifthoehe(Schriftpunkte);
    const int d = p.rechts ? 1 : -1;
    switch (p.art) {
    case Art::Wurzel:
        // An arrow into the run.
        F.Linie(x - 2 * s, y, x, y);
        F.Linie(x - s / 2, y - s / 2, x, y);
        F.Linie(x - s / 2, y + s / 2, x, y);
        break;
    case Art::TStueck:
    case Art::Weiter:
        kreis(F, x, y, Punktradius);
        kreis(F, x, y, Punktradius / 2);
        break;
    case Art::Verbraucher:
        F.Linie(x - s / 2, y - s / 2, x + s / 2, y - s / 2);
        F.Linie(x + s / 2, y - s / 2, x + s / 2, y + s / 2);
        F.Linie(x + s / 2, y + s / 2, x - s / 2, y + s / 2);
        F.Linie(x - s / 2, y + s / 2, x - s / 2, y - s / 2);
        F.Linie(x - s / 2, y - s / 2, x + s / 2, y + s / 2);
        F.Text(x + s, y - h / 2, eingepasst(F, p.text, Rand_Rechts - 2 * s));
        break;
    case Art::Pumpe:
        // A circle with the triangle pointing in the flow direction, its name above it.
        kreis(F, x + d * s / 2, y, s / 2);
        F.Linie(x + d * s / 4, y - s / 2 + 20, x + d * s, y);
        F.Linie(x + d * s / 4, y + s / 2 - 20, x + d * s, y);
        F.Text(x + d * s / 2 - F.Textbreite(p.text) / 2, y - s / 2 - h - 20, p.text);
        break;
    case Art::Offen:
        F.Linie(x - d * s / 2, y - s / 2, x, y);
        F.Linie(x - d * s / 2, y + s / 2, x, y);
        break;
    }
}

} // namespace

void Netzbild_Malen(Druckflaeche& F, const Netzbild& b, int x, int y, int breite)
{
    const Massstab m{x, y, breite};
    F.Schrift_Setzen(Schriftpunkte, Schriftstil::Normal);
    const int h = Schrifthoehe(Schriftpunkte);
    // The index circuit last, so that it lies on top.
    for (bool index : {false, true}) {
        for (const Netzbild::Verbindung& v : b.verbindungen) {
            if (v.index != index)
                continue;
            farbe(F, v.index, false, true);
            F.Linie(m.px(v.x0), m.py(v.zeile0), m.px(v.x1), m.py(v.zeile1));
        }
        for (const Netzbild::Linie& l : b.linien) {
            if (l.index != index)
                continue;
            farbe(F, l.index, l.ruecklauf);
            const int x0 = m.px(l.x0), x1 = m.px(l.x1), yl = m.py(l.zeile);
            F.Linie(x0, yl, x1, yl);
            // An arrow in the middle shows the flow direction.
            const int xm = (x0 + x1) / 2, pfeil = x1 >= x0 ? 80 : -80;
            F.Linie(xm - pfeil, yl - 60, xm, yl);
            F.Linie(xm - pfeil, yl + 60, xm, yl);
            // The name at the run's start.
            const QString text = eingepasst(F, l.text, std::max(0, std::abs(x1 - x0) - 120));
            F.Text(x1 >= x0 ? x0 + 60 : x0 - 60 - F.Textbreite(text), yl - h - 40, text);
        }
    }
    for (const Netzbild::Punkt& p : b.punkte) {
        farbe(F, p.index, false);
        symbol(F, p, m.px(p.x), m.py(p.zeile));
    }
    F.Farbe_Setzen(0xff000000);
    F.Stift_Setzen(1);
}

int Netzbild_Punkt_Bei(const Netzbild& b, int breite, QPointF p, int fang)
{
    const Massstab m{0, 0, breite};
    int beste = -1;
    double abstand = fang;
    for (std::size_t i = 0; i < b.punkte.size(); ++i) {
        const double d = std::hypot(p.x() - m.px(b.punkte[i].x), p.y() - m.py(b.punkte[i].zeile));
        if (d <= abstand) {
            abstand = d;
            beste = int(i);
        }
    }
    return beste;
}

int Netzbild_Linie_Bei(const Netzbild& b, int breite, QPointF p, int fang)
{
    const Massstab m{0, 0, breite};
    for (std::size_t i = 0; i < b.linien.size(); ++i) {
        const Netzbild::Linie& l = b.linien[i];
        // The line and its name above it.
        const int x0 = m.px(l.x0), x1 = m.px(l.x1);
        const int links = std::min(x0, x1), rechts = std::max(x0, x1);
        if (p.x() >= links - fang && p.x() <= rechts + fang &&
            p.y() >= m.py(l.zeile) - Zeilenhoehe / 2 - fang && p.y() <= m.py(l.zeile) + fang)
            return int(i);
    }
    return -1;
}

Verlauf Netzpfad_Verlauf(const Projekt& P, const Netzgraph& g, const Netzergebnis& e,
                         int verbraucher, QStringList& teilnamen)
{
    Verlauf v;
    teilnamen.clear();
    if (verbraucher < 0 || verbraucher >= int(e.verbraucher.size()))
        return v;
    // The pieces of runs the path goes through: parts von … bis, and the run's end after them.
    struct Abschnitt {
        int strang, von, bis;
        bool ende;
    };
    std::vector<Abschnitt> weg;
    const int ziel = e.verbraucher[std::size_t(verbraucher)].strang;
    std::vector<const Netzstrang*> vorlauf;
    for (const Netzstrang* n = g.strang(ziel); n && vorlauf.size() <= g.straenge.size();
         n = n->zulauf == Zulauf::Wurzel ? nullptr : g.strang(n->von))
        vorlauf.insert(vorlauf.begin(), n);
    for (std::size_t i = 0; i < vorlauf.size(); ++i) {
        const Netzstrang* n = vorlauf[i];
        const Netzstrang* nach = i + 1 < vorlauf.size() ? vorlauf[i + 1] : nullptr;
        const int bis =
            nach && nach->zulauf == Zulauf::Abzweig ? nach->von_teil : P.Straenge[n->nr].Anz_Teile;
        weg.push_back({n->nr, 1, bis, !(nach && nach->zulauf == Zulauf::Abzweig)});
    }
    int von = 1;
    for (const Netzstrang* n = g.strang(P.Straenge[ziel].Netz.Ruecklauf);
         n && weg.size() <= 2 * g.straenge.size();) {
        weg.push_back({n->nr, von, P.Straenge[n->nr].Anz_Teile, true});
        von = n->ablauf == Ablauf::Zusammenfluss ? n->nach_teil : 1;
        n = n->ablauf == Ablauf::Weiter || n->ablauf == Ablauf::Zusammenfluss ? g.strang(n->nach)
                                                                              : nullptr;
    }

    Verlaufsreihe druck{
        Verlauf_Reihenname(Verlaufsachse::Druck), Verlaufsachse::Druck, Farbe_Druck, false, {}};
    Verlaufsreihe temp{Verlauf_Reihenname(Verlaufsachse::Temperatur),
                       Verlaufsachse::Temperatur,
                       Farbe_Temperatur,
                       false,
                       {}};
    double anfang = 0;
    const auto punkt = [&](double x, const Netzpunkt& z, const QString& name) {
        teilnamen << name;
        const int nr = int(teilnamen.size());
        druck.punkte.push_back({x, z.p, nr});
        temp.punkte.push_back({x, z.T, nr});
        v.teil_x.push_back(x);
    };
    for (const Abschnitt& a : weg) {
        const Strang_Im_Netz* s = e.strang(a.strang);
        if (!s)
            break;
        const std::vector<Real> x = Teilpositionen(P, a.strang);
        const double x0 = double(x[std::size_t(a.von - 1)]);
        for (int t = a.von; t <= a.bis && t <= int(s->teile.size()); ++t) {
            const heute::Teilergebnis& r = s->teile[std::size_t(t - 1)];
            punkt(anfang + double(x[std::size_t(t - 1)]) - x0,
                  {heute::bar_Ueberdruck(r.ein.p), heute::Grad_C(r.ein.T), r.m * 3600},
                  QStringLiteral("Strang %1, Teil %2: %3")
                      .arg(a.strang)
                      .arg(t)
                      .arg(P.Teile[a.strang][t].Benennung.str().trimmed()));
        }
        if (a.ende) {
            anfang += double(x.back()) - x0;
            punkt(anfang, s->ende, QStringLiteral("Strang %1, Ende").arg(a.strang));
        } else {
            anfang += double(x[std::size_t(a.bis - 1)]) - x0;
        }
    }
    if (v.teil_x.size() < 2)
        return {};
    // The path's last point is its end, which the chart names itself.
    teilnamen.removeLast();
    v.reihen.push_back(std::move(druck));
    v.reihen.push_back(std::move(temp));
    v.geschwindigkeit = false;
    return v;
}
