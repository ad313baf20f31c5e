// SPDX-License-Identifier: GPL-3.0-or-later
#include "netzloesung.h"

#include "hinweisgrenzen.h"
#include "meldungen.h"
#include "pumpe.h"
#include "strang.h"
#include "strangeingabe.h"
#include "vergleich.h"
#include "zahlen.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <numbers>

namespace {

using heute::Zustand;

double pascal(double p_bar_ueber)
{
    return p_bar_ueber * heute::Pa_je_bar + heute::p_Norm;
}

Netzpunkt punkt(Zustand z, double m_kg_s)
{
    return {heute::bar_Ueberdruck(z.p), heute::Grad_C(z.T), m_kg_s * 3600};
}

// How closely a return meets the pressure at its end (Pa), and the most tries it gets; the
// same for the index circuit's surplus (bar) and the pump head.
constexpr double Druckgenauigkeit = 1e-6;
constexpr int Schuesse = 12;
constexpr double Restgenauigkeit = 1e-9;

class Loeser {
  public:
    Loeser(const Projekt& P, const QString& ordner, const Netzgraph& g)
        : P(P), ordner(ordner), g(g), W(std::make_unique<Projekt>(P)),
          grenzen(Projekt_Hinweisgrenzen(P))
    {
    }

    Netzergebnis loesen()
    {
        if (!vorbereiten() || !mengen())
            return fehlschlag();
        double H = 0;
        if (P.Netz.Pumpe)
            H = std::max(double(vorbereitet[wurzel()].Prel - P.Netz.Saugdruck), 0.5);
        // The head is found where the index circuit has nothing left; a liquid's losses do not
        // depend on its pressure, so that the second solve meets it. A guess that leaves too
        // little pressure somewhere is raised.
        for (int versuch = 0;; ++versuch) {
            meldungen.clear();
            if (!zustaende(H)) {
                if (!P.Netz.Pumpe || versuch > 6)
                    return fehlschlag();
                H *= 2;
                continue;
            }
            verbraucher_auswerten();
            if (!P.Netz.Pumpe)
                break;
            const double rest = e.verbraucher[std::size_t(e.unguenstigster)].ueberschuss;
            if (std::abs(rest) < Restgenauigkeit)
                break;
            if (versuch > Schuesse) {
                meldungen << QStringLiteral("Die Förderhöhe der Pumpe lässt sich nicht finden: "
                                            "der ungünstigste Strang ändert sich mit ihr.");
                return fehlschlag();
            }
            H -= rest;
        }
        e.berechnet = true;
        abgleichen(H);
        return std::move(e);
    }

  private:
    int wurzel() const { return g.straenge.front().nr; }

    Netzergebnis fehlschlag()
    {
        Netzergebnis f;
        f.meldungen = meldungen;
        return f;
    }

    bool vorbereiten()
    {
        for (const Netzstrang& n : g.straenge) {
            Meldungen_Sammeln sammler;
            if (!Strang_Vorbereiten(*W, ordner, n.nr)) {
                meldungen << QStringLiteral("%1: %2").arg(Strang_Name(P, n.nr),
                                                          sammler.texte().join(u' '));
                return false;
            }
            vorbereitet[n.nr] = W->Straenge[n.nr];
        }
        const StrangRecord& r = vorbereitet[wurzel()];
        medium = heute::Strang_aus_Projekt(r, nullptr, 0, W->Akt_Fluessigkeit,
                                           double(P.Emissionsgrad), &W->Akt_Gas)
                     .medium;
        cp = double(r.cp); // kJ/(kg K)
        return true;
    }

    // The consumer's flow, kg/h: given, or from its heat load and spread.
    double verbrauchermenge(int s) const
    {
        const StrangRecord::Netzangaben& v = P.Straenge[s].Netz;
        if (v.Menge > 0)
            return double(v.Menge);
        return double(v.Leistung) * 3600 / (cp * double(v.Spreizung));
    }

    // The flows, kg/h: the returns' from their starts (their consumers), then the supply's from
    // the ends up to the root; with them the network's Q2 of every linked T-piece.
    bool mengen()
    {
        if (!(cp > 0))
            for (const Netzstrang& n : g.straenge)
                if (n.ablauf == Ablauf::Verbraucher && !(P.Straenge[n.nr].Netz.Menge > 0)) {
                    meldungen << QStringLiteral("%1: Das Medium hat keine Wärmekapazität; die "
                                                "Menge des Verbrauchers kann nicht aus seiner "
                                                "Leistung folgen.")
                                     .arg(Strang_Name(P, n.nr));
                    return false;
                }
        for (const Netzstrang& n : g.straenge) {
            if (!n.ruecklauf)
                continue;
            double m = n.zulauf == Zulauf::Verbraucher ? verbrauchermenge(n.von) : m_ende[n.von];
            m_anfang[n.nr] = m;
            for (std::size_t i = 0; i < n.tstuecke.size(); ++i) {
                const double zu = m_ende[n.tstueck_strang[i]];
                q2[{n.nr, n.tstuecke[i]}] = zu;
                m += zu;
            }
            m_ende[n.nr] = m;
        }
        for (auto n = g.straenge.rbegin(); n != g.straenge.rend(); ++n) {
            if (n->ruecklauf)
                continue;
            double m =
                n->ablauf == Ablauf::Verbraucher ? verbrauchermenge(n->nr) : m_anfang[n->nach];
            m_ende[n->nr] = m;
            for (std::size_t i = n->tstuecke.size(); i-- > 0;) {
                const int b = n->tstueck_strang[i];
                const int t = n->tstuecke[i];
                const int typ = P.Teile[n->nr][t].Typ;
                if (TStueck_Teilend(typ)) {
                    q2[{n->nr, t}] = typ == 2 ? m : m_anfang[b];
                    m += m_anfang[b];
                } else {
                    q2[{n->nr, t}] = m_ende[b];
                    m -= m_ende[b];
                    if (!(m > 0)) {
                        meldungen << QStringLiteral("%1: Am T-Stück (Teil %2) fließt mehr zu, "
                                                    "als dahinter gebraucht wird.")
                                         .arg(Strang_Name(P, n->nr))
                                         .arg(t);
                        return false;
                    }
                }
            }
            m_anfang[n->nr] = m;
        }
        return true;
    }

    // Calculates parts von..bis of run s from `anfang` with the mass flow m (kg/h).
    bool stueck(int s, int von, int bis, Zustand anfang, double m, heute::Strangergebnis& ergebnis,
                std::vector<Hinweis>& hinweise)
    {
        Projekt& w = *W;
        w.Akt_Strang = s;
        StrangRecord& r = w.Straenge[s];
        r = vorbereitet[s];
        r.Anz_Teile = bis - von + 1;
        for (int i = von; i <= bis; ++i) {
            TeilRecord t = P.Teile[s][i];
            if (const auto q = q2.find({s, i}); q != q2.end()) {
                t.Q2 = t.Q2_Kg = q->second;
                t.Q2_Einheit = Einheit_Kg;
            }
            w.Teile[s][i - von + 1] = t;
        }
        r.Prel = heute::bar_Ueberdruck(anfang.p);
        r.Trel = heute::Grad_C(anfang.T);
        Betriebszustand_Neu(w, true);
        // Through the norm flow, which today's method takes the mass flow from: a mass flow
        // entered goes through the classic operating state and comes back a little changed.
        Normmenge_Setzen(w, m / r.DichteNorm);
        std::vector<Hinweis> neu;
        Meldungen_Sammeln sammler;
        if (Strang_Rechnen_Wie_Programm(w, grenzen, neu, {false, false}, &ergebnis) &&
            ergebnis.berechnet) {
            for (Hinweis& h : neu) {
                if (h.Teil > 0)
                    h.Teil += von - 1;
                hinweise.push_back(std::move(h));
            }
            return true;
        }
        QString grund = ergebnis.meldung.isEmpty() ? sammler.texte().join(u' ') : ergebnis.meldung;
        // The routine numbers the parts of the piece it was given; the run's own number follows.
        grund.remove(QRegularExpression(QStringLiteral("^Teil Nr\\. \\d+: ")));
        meldungen << (ergebnis.fehlerteil > 0
                          ? QStringLiteral("%1, Teil %2: %3")
                                .arg(Strang_Name(P, s))
                                .arg(ergebnis.fehlerteil + von - 1)
                                .arg(grund)
                          : QStringLiteral("%1: %2").arg(Strang_Name(P, s), grund));
        return false;
    }

    // Run n from `anfang`, in pieces from each joining T-piece on: the flows mix there by
    // enthalpy.
    bool strang(const Netzstrang& n, Zustand anfang, Strang_Im_Netz& s)
    {
        s.nr = n.nr;
        s.teile.clear();
        s.Q2.clear();
        s.hinweise.clear();
        for (int t : n.tstuecke)
            s.Q2.push_back(q2[{n.nr, t}]);
        const int anzahl = P.Straenge[n.nr].Anz_Teile;
        Zustand z = anfang;
        double m = m_anfang[n.nr];
        int von = 1;
        for (std::size_t i = 0; i <= n.tstuecke.size(); ++i) {
            const bool ende = i == n.tstuecke.size();
            const int t = ende ? anzahl : n.tstuecke[i];
            if (!ende && TStueck_Teilend(P.Teile[n.nr][t].Typ))
                continue;
            heute::Strangergebnis e_stueck;
            if (von <= t) {
                if (!stueck(n.nr, von, t, z, m, e_stueck, s.hinweise))
                    return false;
                s.teile.insert(s.teile.end(), e_stueck.teile.begin(), e_stueck.teile.end());
                z = e_stueck.ende;
                m = s.teile.back().m_hinter * 3600;
            }
            if (!ende) {
                const Strang_Im_Netz& b = ergebnisse[n.tstueck_strang[i]];
                const double m_b = b.ende.m, m_a = m - m_b;
                z.T = (m_a * cp * z.T + m_b * cp * (b.ende.T + heute::T_Norm)) / (m * cp);
            }
            von = t + 1;
        }
        s.anfang = punkt(anfang, m_anfang[n.nr] / 3600);
        s.ende = punkt(z, m / 3600);
        s.dp = s.anfang.p - s.ende.p;
        s.dT = s.anfang.T - s.ende.T;
        const double D = double(P.Straenge[n.nr].D) / 1000;
        s.volumen = 0;
        for (int i = 1; i <= anzahl; ++i)
            if (P.Teile[n.nr][i].Typ == Typ_Rohr)
                s.volumen += double(P.Teile[n.nr][i].Stueck) * std::numbers::pi / 4 * D * D;
        return true;
    }

    // The loss from the inlet of T-piece t of run a into its other leg, Pa: the run's own loss
    // there, or for a T2, whose run goes straight on, the branch's by the handbook.
    double anderer_verlust(int a, int t) const
    {
        const heute::Teilergebnis& e = ergebnisse.at(a).teile[std::size_t(t - 1)];
        const TeilRecord& teil = P.Teile[a][t];
        if (teil.Typ != 2)
            return e.dp;
        const double D = double(vorbereitet.at(a).D) / 1000;
        const double K = heute::TStueck_K_Crane(
            1, teil.Abzweigwinkel, D, double(teil.d2_innen) / 1000, e.m_hinter, e.m - e.m_hinter);
        const double G = e.m / (std::numbers::pi / 4 * D * D);
        return e.dp + double(teil.Stueck) * (K - e.zeta) * G * G / (2 * e.rho);
    }

    Zustand ende(int s) const
    {
        const Netzpunkt& p = ergebnisse.at(s).ende;
        return {pascal(p.p), p.T + heute::T_Norm};
    }

    Zustand verbraucher_austritt(int s) const
    {
        Zustand z = ende(s);
        z.T -= double(P.Straenge[s].Netz.Spreizung);
        return z;
    }

    // The states from the root down the flow, then the returns' pressures from their ends.
    bool zustaende(double H)
    {
        std::map<int, Zustand> anfang;
        for (const Netzstrang& n : g.straenge) {
            Zustand a;
            const StrangRecord& r = vorbereitet[n.nr];
            switch (n.zulauf) {
            case Zulauf::Wurzel:
                a = {pascal(P.Netz.Pumpe ? double(P.Netz.Saugdruck) + H : double(r.Prel)),
                     double(r.Trel) + heute::T_Norm};
                break;
            case Zulauf::Abzweig: {
                const Zustand ein = ergebnisse[n.von].teile[std::size_t(n.von_teil - 1)].ein;
                a = {ein.p - anderer_verlust(n.von, n.von_teil), ein.T};
                break;
            }
            case Zulauf::Weiter: a = ende(n.von); break;
            case Zulauf::Verbraucher: {
                a = verbraucher_austritt(n.von);
                a.p = std::max(a.p - verlust(n.von) * heute::Pa_je_bar, pascal(ziel_ueber()));
                break;
            }
            }
            anfang[n.nr] = a;
            if (!strang(n, a, ergebnisse[n.nr]))
                return false;
        }
        for (auto n = g.straenge.rbegin(); n != g.straenge.rend(); ++n) {
            if (!n->ruecklauf)
                continue;
            Zustand& a = anfang[n->nr];
            for (int schuss = 0; schuss < Schuesse; ++schuss) {
                const double fehlt = ziel(*n) - pascal(ergebnisse[n->nr].ende.p);
                if (std::abs(fehlt) < Druckgenauigkeit)
                    break;
                a.p += fehlt;
                if (!strang(*n, a, ergebnisse[n->nr]))
                    return false;
            }
        }
        return true;
    }

    // Where a return without a run after it ends: the pump's suction, or 0 bar gauge.
    double ziel_ueber() const { return P.Netz.Pumpe ? double(P.Netz.Saugdruck) : 0.0; }

    // The pressure a return must have at its end, Pa.
    double ziel(const Netzstrang& n) const
    {
        switch (n.ablauf) {
        case Ablauf::Weiter: return pascal(ergebnisse.at(n.nach).anfang.p);
        case Ablauf::Zusammenfluss: {
            const heute::Teilergebnis& e =
                ergebnisse.at(n.nach).teile[std::size_t(n.nach_teil - 1)];
            return e.ein.p - e.dp + anderer_verlust(n.nach, n.nach_teil);
        }
        default: return pascal(ziel_ueber());
        }
    }

    // The consumer's own loss at its flow, bar.
    double verlust(int s) const
    {
        const StrangRecord::Netzangaben& v = P.Straenge[s].Netz;
        if (v.Verlust > 0 || !(v.Kv > 0))
            return double(v.Verlust);
        const double Q = verbrauchermenge(s) / dichte(ende(s));
        return std::pow(Q / double(v.Kv), 2) * dichte(ende(s)) / 1000;
    }

    double dichte(Zustand z) const
    {
        heute::Stoffwerte st;
        return heute::Stoffwerte_Bei(medium, z, st, nullptr) ? st.rho : NAN;
    }

    void verbraucher_auswerten()
    {
        e.verbraucher.clear();
        e.straenge.clear();
        for (const Netzstrang& n : g.straenge) {
            e.straenge.push_back(ergebnisse[n.nr]);
            if (n.ablauf != Ablauf::Verbraucher)
                continue;
            const StrangRecord::Netzangaben& v = P.Straenge[n.nr].Netz;
            Verbraucher_Im_Netz c;
            c.strang = n.nr;
            c.name = v.Verbraucher;
            c.m = verbrauchermenge(n.nr);
            c.ein = ergebnisse[n.nr].ende;
            if (v.Ruecklauf != 0) {
                c.aus = ergebnisse[v.Ruecklauf].anfang;
            } else {
                const Zustand z = verbraucher_austritt(n.nr);
                c.aus = {ziel_ueber(), heute::Grad_C(z.T), c.m};
            }
            c.verfuegbar = c.ein.p - c.aus.p;
            c.verlust = verlust(n.nr);
            c.ueberschuss = c.verfuegbar - c.verlust;
            e.verbraucher.push_back(c);
        }
        e.unguenstigster = int(std::min_element(e.verbraucher.begin(), e.verbraucher.end(),
                                                [](const auto& a, const auto& b) {
                                                    return a.ueberschuss < b.ueberschuss;
                                                }) -
                               e.verbraucher.begin());
    }

    // The balancing at the head found, and the pump.
    void abgleichen(double H)
    {
        for (Verbraucher_Im_Netz& c : e.verbraucher) {
            const Zustand ein{pascal(c.ein.p), c.ein.T + heute::T_Norm};
            c.rho = dichte(ein);
            if (c.ueberschuss > 0) {
                c.kv = medium.gas ? Kv_Gas(c.m, c.rho, ein.p / heute::Pa_je_bar, c.ueberschuss)
                                  : Kv_Fluessigkeit(c.m, c.rho, c.ueberschuss);
                c.autoritaet = c.ueberschuss / c.verfuegbar;
            }
        }
        for (const Strang_Im_Netz& s : e.straenge)
            e.volumen += s.volumen;
        knoten_sammeln();
        e.pumpe = P.Netz.Pumpe;
        if (!e.pumpe)
            return;
        e.foerderdruck = H;
        e.foerderdruck_reserve = H * (1 + double(P.Netz.Reserve) / 100);
        const double rho = dichte(
            {pascal(double(P.Netz.Saugdruck)), e.strang(wurzel())->anfang.T + heute::T_Norm});
        e.foerderhoehe = e.foerderdruck_reserve * heute::Pa_je_bar / (rho * 9.81);
        e.pumpenmenge = m_anfang[wurzel()];
        e.pumpenvolumenstrom = e.pumpenmenge / rho;
        Real PW = 0;
        if (Wellenleistung(PW, rho, e.pumpenvolumenstrom, 0, e.foerderdruck_reserve, 100))
            e.leistung = double(PW);
        if (P.Netz.Wirkungsgrad > 0 && Wellenleistung(PW, rho, e.pumpenvolumenstrom, 0,
                                                      e.foerderdruck_reserve, P.Netz.Wirkungsgrad))
            e.wellenleistung = double(PW);
    }

    void knoten_sammeln()
    {
        using Art = Netzknoten::Art;
        for (const Netzstrang& n : g.straenge) {
            const Strang_Im_Netz& s = ergebnisse.at(n.nr);
            if (n.zulauf == Zulauf::Wurzel)
                e.knoten.push_back({Art::Wurzel, n.nr, 0, 0, s.anfang});
            for (std::size_t i = 0; i < n.tstuecke.size(); ++i) {
                const heute::Teilergebnis& t = s.teile[std::size_t(n.tstuecke[i] - 1)];
                e.knoten.push_back(
                    {Art::TStueck, n.nr, n.tstuecke[i], n.tstueck_strang[i], punkt(t.ein, t.m)});
            }
            switch (n.ablauf) {
            case Ablauf::Verbraucher:
                e.knoten.push_back(
                    {Art::Verbraucher, n.nr, 0, P.Straenge[n.nr].Netz.Ruecklauf, s.ende});
                break;
            case Ablauf::Weiter: e.knoten.push_back({Art::Weiter, n.nr, 0, n.nach, s.ende}); break;
            case Ablauf::Pumpe: e.knoten.push_back({Art::Pumpe, n.nr, 0, 0, s.ende}); break;
            case Ablauf::Offen: e.knoten.push_back({Art::Offen, n.nr, 0, 0, s.ende}); break;
            case Ablauf::Zusammenfluss: break; // the T-piece of the run it joins
            }
        }
    }

    const Projekt& P;
    const QString& ordner;
    const Netzgraph& g;
    std::unique_ptr<Projekt> W; // the copy every run is calculated on
    Hinweisgrenzen grenzen;
    std::map<int, StrangRecord> vorbereitet;
    heute::Medium medium;
    double cp = 0;
    std::map<int, double> m_anfang, m_ende;   // kg/h
    std::map<std::pair<int, int>, double> q2; // kg/h per (run, part)
    std::map<int, Strang_Im_Netz> ergebnisse;
    QStringList meldungen;
    Netzergebnis e;
};

} // namespace

Netzergebnis Netz_Berechnen(const Projekt& P, const QString& datenordner)
{
    const Netzgraph g = Netz_Bilden(P);
    if (!g.ok()) {
        Netzergebnis e;
        e.meldungen = g.gruende;
        return e;
    }
    return Loeser(P, datenordner, g).loesen();
}

void Voreinstellungen_Waehlen(Netzergebnis& e, const Armaturtabelle& tabelle)
{
    for (Verbraucher_Im_Netz& c : e.verbraucher) {
        if (!(c.kv > 0))
            continue;
        if (const std::optional<double> v = tabelle.Voreinstellung(c.kv)) {
            c.voreinstellung = QString::number(*v, 'f', 1);
            c.stellung = *v;
        } else
            c.voreinstellung = c.kv < tabelle.stufen.front().kv
                                   ? QStringLiteral("kv unter der kleinsten Stufe")
                                   : QStringLiteral("kv über der größten Stufe");
    }
}

QString Voreinstellung_Text(const Verbraucher_Im_Netz& c)
{
    return c.stellung >= 0 ? Textzahl(c.stellung, 1) : c.voreinstellung;
}

double Kv_Fluessigkeit(double m, double rho, double dp)
{
    const double Q = m / rho;
    return Q * std::sqrt((rho / 1000) / dp);
}

double Kv_Gas(double m, double rho, double p1, double dp)
{
    // W = N6 Kv Y sqrt(x p1 rho1) with N6 = 31.6 for kg/h, bar and kg/m³; Y = 1 - x / (3 F_γ x_T).
    constexpr double N6 = 31.6, x_T = 0.72, F_gamma = 1;
    const double x = dp / p1;
    const double Y = 1 - x / (3 * F_gamma * x_T);
    return m / (N6 * Y * std::sqrt(x * p1 * rho));
}
