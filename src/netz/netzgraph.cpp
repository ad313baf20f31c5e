// SPDX-License-Identifier: GPL-3.0-or-later
#include "netzgraph.h"

#include <algorithm>
#include <map>
#include <queue>
#include <set>

namespace {

bool hat_verbraucher(const StrangRecord::Netzangaben& n)
{
    return !n.Verbraucher.isEmpty() || n.Menge != 0 || n.Leistung != 0 || n.Spreizung != 0 ||
           n.Verlust != 0 || n.Kv != 0 || n.Ruecklauf != 0;
}

// One link found from a run of the network.
struct Speisung {
    Zulauf art;
    int von, teil;
};
struct Muendung {
    Ablauf art;
    int nach, teil;
};

class Bildner {
  public:
    explicit Bildner(const Projekt& P) : P(P) {}

    Netzgraph bilden()
    {
        if (P.Verfahren != Rechenverfahren::Heute)
            g.gruende << QStringLiteral(
                "Verknüpfte Stränge werden nur „nach heutigem Stand“ berechnet. Stellen Sie das "
                "Rechenverfahren des Projekts um; jeder Strang bleibt für sich berechenbar.");
        const int w = P.Netz.Wurzel;
        if (w < 1 || w > P.Anzahl_Straenge) {
            g.gruende << (w == 0 ? QStringLiteral("Das Projekt hat keine Netzwurzel: ein Strang "
                                                  "muss als Wurzel des Netzes gewählt sein.")
                                 : QStringLiteral("Die Netzwurzel %1 gibt es nicht.")
                                       .arg(Strang_Name(P, w)));
            return g;
        }
        erreichen(w);
        if (!g.gruende.isEmpty())
            return g;
        if (!ordnen())
            return g;
        pruefen();
        return g;
    }

  private:
    bool gibt_es(int von, int s, const QString& wo)
    {
        if (s >= 1 && s <= P.Anzahl_Straenge)
            return true;
        g.gruende << QStringLiteral("%1 nennt %2 (%3), den es nicht gibt.")
                         .arg(Strang_Name(P, von), Strang_Name(P, s), wo);
        return false;
    }

    // Every run reached from the root over the links, with what feeds it and where it ends.
    void erreichen(int w)
    {
        speisungen[w].push_back({Zulauf::Wurzel, 0, 0});
        std::queue<int> offen;
        offen.push(w);
        std::set<int> gesehen{w};
        auto weiter_mit = [&](int s) {
            if (gesehen.insert(s).second)
                offen.push(s);
        };
        while (!offen.empty()) {
            const int a = offen.front();
            offen.pop();
            const StrangRecord& r = P.Straenge[a];
            for (int t = 1; t <= r.Anz_Teile; ++t) {
                const TeilRecord& teil = P.Teile[a][t];
                const int b = int(teil.Zusatz.Netz);
                if (b == 0)
                    continue;
                const QString wo = QStringLiteral("Teil %1").arg(t);
                if (!Ist_TStueck(teil)) {
                    g.gruende << QStringLiteral("Teil %1 von %2 ist kein T-Stück und kann keinen "
                                                "Strang anschließen.")
                                     .arg(t)
                                     .arg(Strang_Name(P, a));
                    continue;
                }
                if (!gibt_es(a, b, wo))
                    continue;
                if (TStueck_Teilend(teil.Typ))
                    speisungen[b].push_back({Zulauf::Abzweig, a, t});
                else
                    muendungen[b].push_back({Ablauf::Zusammenfluss, a, t});
                kanten(a, b, TStueck_Teilend(teil.Typ));
                weiter_mit(b);
            }
            const StrangRecord::Netzangaben& n = r.Netz;
            if (n.Weiter != 0 && gibt_es(a, n.Weiter, QStringLiteral("Weiter"))) {
                speisungen[n.Weiter].push_back({Zulauf::Weiter, a, 0});
                muendungen[a].push_back({Ablauf::Weiter, n.Weiter, 0});
                kanten(a, n.Weiter, true);
                weiter_mit(n.Weiter);
            }
            if (hat_verbraucher(n))
                muendungen[a].push_back({Ablauf::Verbraucher, 0, 0});
            if (n.Ruecklauf != 0 && gibt_es(a, n.Ruecklauf, QStringLiteral("Rücklauf"))) {
                speisungen[n.Ruecklauf].push_back({Zulauf::Verbraucher, a, 0});
                kanten(a, n.Ruecklauf, true);
                weiter_mit(n.Ruecklauf);
            }
        }
        netzstraenge.assign(gesehen.begin(), gesehen.end());
    }

    // Run `b` at a link of run `a`: which of the two is calculated first.
    void kanten(int a, int b, bool a_zuerst)
    {
        if (a_zuerst)
            nachfolger[a].push_back(b);
        else
            nachfolger[b].push_back(a);
    }

    // The calculation order, or the circle that prevents one.
    bool ordnen()
    {
        std::map<int, int> eingang;
        for (int s : netzstraenge)
            for (int n : nachfolger[s])
                eingang[n] += 1;
        std::priority_queue<int, std::vector<int>, std::greater<>> bereit;
        for (int s : netzstraenge)
            if (eingang[s] == 0)
                bereit.push(s);
        std::vector<int> folge;
        while (!bereit.empty()) {
            const int s = bereit.top();
            bereit.pop();
            folge.push_back(s);
            for (int n : nachfolger[s])
                if (--eingang[n] == 0)
                    bereit.push(n);
        }
        if (folge.size() == netzstraenge.size()) {
            reihenfolge = folge;
            return true;
        }
        // A run left over lies on a circle or behind one: walk back along the left-over links
        // until a run repeats.
        std::map<int, int> vorgaenger;
        for (int s : netzstraenge)
            for (int n : nachfolger[s])
                if (eingang[n] > 0 && eingang[s] > 0)
                    vorgaenger[n] = s;
        int s = 0;
        for (int x : netzstraenge)
            if (eingang[x] > 0 && vorgaenger.count(x)) {
                s = x;
                break;
            }
        std::vector<int> weg;
        while (std::find(weg.begin(), weg.end(), s) == weg.end()) {
            weg.push_back(s);
            s = vorgaenger[s];
        }
        weg.erase(weg.begin(), std::find(weg.begin(), weg.end(), s));
        std::reverse(weg.begin(), weg.end());
        // Named from its lowest run, as the user numbered them.
        std::rotate(weg.begin(), std::min_element(weg.begin(), weg.end()), weg.end());
        weg.push_back(weg.front());
        kreis_melden(weg);
        return false;
    }

    void kreis_melden(const std::vector<int>& weg)
    {
        QStringList namen;
        for (int s : weg)
            namen << Strang_Name(P, s);
        g.gruende << QStringLiteral("Die Stränge %1 bilden einen Kreis. Vermaschte Netze (Ringe) "
                                    "werden noch nicht berechnet; nur Bäume.")
                         .arg(namen.join(QStringLiteral(" → ")));
    }

    void pruefen()
    {
        for (int s : reihenfolge) {
            Netzstrang n;
            n.nr = s;
            zulauf_pruefen(n);
            ablauf_pruefen(n);
            tstuecke_pruefen(n);
            g.straenge.push_back(n);
        }
        for (const Netzstrang& n : g.straenge)
            if (n.ablauf == Ablauf::Zusammenfluss)
                medium_pruefen(n.nach, n.nr);
        if (!g.gruende.isEmpty())
            g.straenge.clear();
    }

    void zulauf_pruefen(Netzstrang& n)
    {
        const std::vector<Speisung>& sp = speisungen[n.nr];
        if (sp.empty()) {
            const Muendung& m = muendungen[n.nr].front();
            g.gruende << QStringLiteral("Am T-Stück (Teil %1) von %2 fließt nichts zu: %3 wird von "
                                        "keinem Strang und keinem Verbraucher gespeist.")
                             .arg(m.teil)
                             .arg(Strang_Name(P, m.nach), Strang_Name(P, n.nr));
            return;
        }
        if (sp.size() > 1) {
            QStringList von;
            for (const Speisung& x : sp)
                von << (x.art == Zulauf::Wurzel
                            ? QStringLiteral("als Netzwurzel")
                            : QStringLiteral("von %1").arg(Strang_Name(P, x.von)));
            g.gruende << QStringLiteral("%1 wird mehrfach gespeist: %2.")
                             .arg(Strang_Name(P, n.nr), von.join(QStringLiteral(" und ")));
        }
        n.zulauf = sp.front().art;
        n.von = sp.front().von;
        n.von_teil = sp.front().teil;
        n.ruecklauf = n.zulauf == Zulauf::Verbraucher ||
                      (n.zulauf != Zulauf::Wurzel && g.strang(n.von) && g.strang(n.von)->ruecklauf);
        if (n.von != 0)
            medium_pruefen(n.von, n.nr);
    }

    void ablauf_pruefen(Netzstrang& n)
    {
        const std::vector<Muendung>& m = muendungen[n.nr];
        const StrangRecord::Netzangaben& v = P.Straenge[n.nr].Netz;
        if (m.size() > 1) {
            g.gruende << QStringLiteral("Das Ende von %1 ist mehrfach verknüpft (Weiter, "
                                        "Zusammenfluss oder Verbraucher).")
                             .arg(Strang_Name(P, n.nr));
            return;
        }
        if (m.empty()) {
            n.ablauf = !n.ruecklauf   ? Ablauf::Verbraucher
                       : P.Netz.Pumpe ? Ablauf::Pumpe
                                      : Ablauf::Offen;
        } else {
            n.ablauf = m.front().art;
            n.nach = m.front().nach;
            n.nach_teil = m.front().teil;
        }
        if (n.ablauf == Ablauf::Verbraucher && n.ruecklauf)
            g.gruende << QStringLiteral("%1 ist ein Rücklauf und kann keinen Verbraucher speisen.")
                             .arg(Strang_Name(P, n.nr));
        else if (n.ablauf == Ablauf::Verbraucher && !(v.Menge > 0) &&
                 !(v.Leistung > 0 && v.Spreizung > 0))
            g.gruende << QStringLiteral("Der Verbraucher „%1“ am Ende von %2 hat keine Menge: "
                                        "eine Menge oder eine Leistung mit Spreizung angeben.")
                             .arg(v.Verbraucher, Strang_Name(P, n.nr));
        else if (n.ablauf == Ablauf::Zusammenfluss && !n.ruecklauf)
            g.gruende << QStringLiteral("%1 mündet in %2, ohne von einem Verbraucher zu kommen: "
                                        "seine Menge ist nicht bestimmt.")
                             .arg(Strang_Name(P, n.nr), Strang_Name(P, n.nach));
    }

    void tstuecke_pruefen(Netzstrang& n)
    {
        const StrangRecord& r = P.Straenge[n.nr];
        for (int t = 1; t <= r.Anz_Teile; ++t) {
            const TeilRecord& teil = P.Teile[n.nr][t];
            if (!Ist_TStueck(teil))
                continue;
            const int b = int(teil.Zusatz.Netz);
            const QString wo = QStringLiteral("Das T-Stück T%1 (Teil %2 von %3)")
                                   .arg(teil.Typ)
                                   .arg(t)
                                   .arg(Strang_Name(P, n.nr));
            if (b == 0)
                g.gruende << (TStueck_Teilend(teil.Typ)
                                  ? QStringLiteral("%1 führt aus dem Netz: es ist mit keinem "
                                                   "Strang verknüpft.")
                                  : QStringLiteral("%1: es fließt nichts zu, es ist mit keinem "
                                                   "Strang verknüpft."))
                                 .arg(wo);
            else if (teil.Typ == 4)
                g.gruende << QStringLiteral("%1 kennt nur den geraden Zufluss; für einen "
                                            "verknüpften Zusammenfluss T3 oder T6 wählen.")
                                 .arg(wo);
            else if (n.ruecklauf && TStueck_Teilend(teil.Typ))
                g.gruende << QStringLiteral("%1 teilt einen Rücklauf: wie sich die Menge "
                                            "aufteilt, ist nicht bestimmt.")
                                 .arg(wo);
            n.tstuecke.push_back(t);
            n.tstueck_strang.push_back(b);
        }
    }

    void medium_pruefen(int a_nr, int b_nr)
    {
        const StrangRecord& a = P.Straenge[a_nr];
        const StrangRecord& b = P.Straenge[b_nr];
        if (a.Mediumdatei.str().compare(b.Mediumdatei.str(), Qt::CaseInsensitive) != 0 ||
            a.Aggregatzustand != b.Aggregatzustand)
            g.gruende << QStringLiteral("%1 (Medium „%2“) hängt an %3 (Medium „%4“): "
                                        "verknüpfte Stränge führen dasselbe Medium.")
                             .arg(Strang_Name(P, b_nr), b.Mediumdatei.str(), Strang_Name(P, a_nr),
                                  a.Mediumdatei.str());
    }

    const Projekt& P;
    Netzgraph g;
    std::map<int, std::vector<Speisung>> speisungen;
    std::map<int, std::vector<Muendung>> muendungen;
    std::map<int, std::vector<int>> nachfolger;
    std::vector<int> netzstraenge, reihenfolge;
};

} // namespace

QString Strang_Name(const Projekt& P, int s)
{
    if (s < 1 || s > P.Anzahl_Straenge)
        return QStringLiteral("Strang %1").arg(s);
    const QString nummer = QStringLiteral("Strang %1").arg(s);
    const QString name = P.Straenge[s].Strangname.str().simplified();
    return name.isEmpty() || name == nummer ? nummer : QStringLiteral("%1 „%2“").arg(nummer, name);
}

QString Strang_Kurzname(const Projekt& P, int s)
{
    const QString name = P.Straenge[s].Strangname.str().trimmed();
    return name.isEmpty() ? QString::number(s) : QStringLiteral("%1 %2").arg(s).arg(name);
}

bool Netz_Vorhanden(const Projekt& P)
{
    if (P.Netz.Wurzel != 0)
        return true;
    for (int s = 1; s <= P.Anzahl_Straenge; ++s) {
        if (P.Straenge[s].Netz != StrangRecord::Netzangaben{})
            return true;
        for (int t = 1; t <= P.Straenge[s].Anz_Teile; ++t)
            if (P.Teile[s][t].Zusatz.Netz != 0)
                return true;
    }
    return false;
}

bool TStueck_Teilend(int typ)
{
    return typ == 1 || typ == 2 || typ == 5;
}

Netzgraph Netz_Bilden(const Projekt& P)
{
    return Bildner(P).bilden();
}
