// SPDX-License-Identifier: GPL-3.0-or-later
#include "heute_hinweise.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

namespace {

Hinweis hinweis(int teil, Hinweisart art, Hinweisstufe stufe, QString text, double wert)
{
    return Hinweis{teil, art, stufe, Hinweisverfahren::Heute, std::move(text), wert};
}

} // namespace

Heutige_Hinweise::Heutige_Hinweise(const Projekt& P, const Hinweisgrenzen& grenzen)
    : P_(P), strang_(P.Akt_Strang), grenzen_(grenzen), gas_(P.Akt().ist_Gas()),
      wasser_(!gas_ && Ist_Wassermedium(P.Akt_Fluessigkeit.Mediumname.str())),
      teile_(std::size_t(std::clamp(P.Akt().Anz_Teile, 0, Max_Teile)) + 1)
{
    ps_schranke_ = wasser_ ? double(Dampfdruck_Schranke(P.Akt().Trel, P.Akt().Taussen)) : 0;
}

void Heutige_Hinweise::schritt(const heute::Schritt& s)
{
    if (s.teil < 1 || std::size_t(s.teil) >= teile_.size())
        return;
    Teilmerker& m = teile_[std::size_t(s.teil)];
    ende_ = s.z;
    if (P_.Teile[strang_][s.teil].Typ == Typ_Rohr && m.Re_Uebergang < 0 &&
        heute::Im_Uebergang(s.Re))
        m.Re_Uebergang = s.Re;
    m.w_max = std::max(m.w_max, s.w);
    m.w_abzweig_max = std::max(m.w_abzweig_max, s.w_abzweig);
    m.Mach_max = std::max(m.Mach_max, s.Mach);
    if (wasser_ && s.z.p / heute::Pa_je_bar < ps_schranke_) {
        const double T = s.z.T - heute::T_Norm;
        const double p = s.z.p / heute::Pa_je_bar;
        const double ps = double(Dampfdruck_Wasser(T));
        if (p < ps && (m.p_Dampf < 0 || p / ps < m.p_Dampf / m.ps_Dampf)) {
            m.p_Dampf = p;
            m.T_Dampf = T;
            m.ps_Dampf = ps;
        }
    }
}

void Heutige_Hinweise::teil(int nr, const heute::Teilergebnis& e)
{
    if (nr < 1 || std::size_t(nr) >= teile_.size())
        return;
    teile_[std::size_t(nr)].dp = e.dp;
    teile_[std::size_t(nr)].dp_turbulent = e.dp_turbulent;
}

std::vector<Hinweis> Heutige_Hinweise::Ergebnis() const
{
    using S = Hinweisstufe;
    namespace Tx = Hinweistext;
    std::vector<Hinweis> h;
    const double w_grenze = double(gas_ ? grenzen_.w_Gas : grenzen_.w_Fluessigkeit);
    for (std::size_t i = 1; i < teile_.size(); ++i) {
        const Teilmerker& m = teile_[i];
        const int teil = int(i);
        if (m.Re_Uebergang >= 0)
            h.push_back(hinweis(teil, Hinweisart::Uebergang, S::Hinweis,
                                m.dp > 0 && m.dp_turbulent > 0
                                    ? Tx::Uebergang_Turbulent(m.Re_Uebergang,
                                                              m.dp_turbulent / heute::Pa_je_bar,
                                                              m.dp_turbulent / m.dp - 1)
                                    : Tx::Uebergang(m.Re_Uebergang),
                                m.Re_Uebergang));
        const int typ = P_.Teile[strang_][teil].Typ;
        if (typ == 5 || typ == 6)
            h.push_back(
                hinweis(teil, Hinweisart::Formel, S::Hinweis, Tx::TStueck_Alte_Formel(typ), typ));
        if (m.Mach_max > double(Hinweisschwelle::Mach_Hinweis))
            h.push_back(hinweis(teil, Hinweisart::Mach,
                                m.Mach_max > double(Hinweisschwelle::Mach_Warnung) ? S::Warnung
                                                                                   : S::Hinweis,
                                Tx::Mach(m.Mach_max), m.Mach_max));
        if (m.w_max > w_grenze)
            h.push_back(hinweis(teil, Hinweisart::Geschwindigkeit, S::Hinweis,
                                Tx::Geschwindigkeit(m.w_max, w_grenze), m.w_max));
        if (m.w_abzweig_max > w_grenze)
            h.push_back(hinweis(teil, Hinweisart::Geschwindigkeit, S::Hinweis,
                                Tx::Geschwindigkeit(m.w_abzweig_max, w_grenze, true),
                                m.w_abzweig_max));
        if (m.p_Dampf >= 0)
            h.push_back(hinweis(teil, Hinweisart::Dampfdruck, S::Warnung,
                                Tx::Dampfdruck(m.p_Dampf, m.T_Dampf, m.ps_Dampf), m.p_Dampf));
    }
    const StrangRecord& r = P_.Straenge[strang_];
    const heute::Strang s =
        heute::Strang_aus_Projekt(r, nullptr, 0, P_.Akt_Fluessigkeit, 0, &P_.Akt_Gas);
    if (r.Waerme_berechnen && !gas_ && !heute::Hat_Waermeleitfaehigkeit(s.medium, s.waerme.cp))
        h.push_back(hinweis(0, Hinweisart::Formel, S::Hinweis,
                            Tx::Ohne_Innenfilm(P_.Akt_Fluessigkeit.Mediumname.str()), 0));
    if (s.medium.realgas && ende_.p > 0) {
        const double Z = heute::Realgasfaktor(s.medium, s.anfang.p, s.anfang.T);
        h.push_back(hinweis(0, Hinweisart::Formel, S::Hinweis,
                            Tx::Realgas(Z, heute::Realgasfaktor(s.medium, ende_.p, ende_.T)), Z));
    }
    for (Hinweis& e : Eingabehinweise(P_, strang_, Hinweisverfahren::Heute))
        h.push_back(std::move(e));
    return h;
}

std::vector<Hinweis> Verfahrenshinweise(const Vergleichswerte& w)
{
    std::vector<Hinweis> v;
    const bool waerme = Waerme_Ursache(w.waerme);
    // One group per set of causes, in the order of its first part.
    struct Gruppe {
        unsigned arten;
        std::vector<int> teile;
        int groesste = 0; // the part with the largest difference
        double a = 0;
        Ursachen ursachen; // of that part
    };
    std::vector<Gruppe> gruppen;
    for (std::size_t i = 0; i < w.teile.size(); ++i) {
        const Teilvergleich& t = w.teile[i];
        double a = 0;
        if (!Verfahren_Weichen_Ab(t.klassisch.dp, t.heute.dp,
                                  double(Hinweisschwelle::Verfahren_dp_min), &a))
            continue;
        Ursachen u = Teilursachen(t, w.gas, false);
        auto g = std::find_if(gruppen.begin(), gruppen.end(),
                              [&](const Gruppe& g) { return g.arten == u.arten; });
        if (g == gruppen.end())
            g = gruppen.insert(gruppen.end(), Gruppe{u.arten, {}, 0, -1, {}});
        g->teile.push_back(int(i) + 1);
        if (a > g->a) {
            g->a = a;
            g->groesste = int(i) + 1;
            g->ursachen = u;
        }
    }
    for (const Gruppe& g : gruppen) {
        const Teilvergleich& t = w.teile[std::size_t(g.groesste - 1)];
        QString text = g.teile.size() == 1
                           ? Hinweistext::Verfahren_dp(g.a, t.klassisch.dp, t.heute.dp)
                           : Hinweistext::Verfahren_dp_Teile(Teilbereiche(g.teile), g.groesste, g.a,
                                                             t.klassisch.dp, t.heute.dp);
        v.push_back(
            hinweis(g.groesste, Hinweisart::Verfahren, Hinweisstufe::Hinweis,
                    Hinweistext::Mit_Ursache(text, Ursachen_Hinweistext(g.ursachen, w.einheit)),
                    g.a * 100));
    }
    const Waermevergleich& x = w.waerme;
    double a = 0;
    if (Verfahren_Weichen_Ab(x.dT_klassisch, x.dT_heute, double(Hinweisschwelle::Verfahren_dT_min),
                             &a)) {
        Ursachen u;
        if (waerme)
            u.arten = Ursache_Waerme;
        v.push_back(hinweis(
            0, Hinweisart::Verfahren, Hinweisstufe::Hinweis,
            Hinweistext::Mit_Ursache(Hinweistext::Verfahren_dT(a, x.dT_klassisch, x.dT_heute),
                                     Ursachen_Hinweistext(u, w.einheit)),
            a * 100));
    }
    return v;
}

std::vector<Hinweis> Verfahrenshinweise(const Projekt& klassisch, const heute::Strangergebnis& h)
{
    if (!h.berechnet)
        return {};
    return Verfahrenshinweise(Vergleichswerte_Sammeln(klassisch, h));
}

QString Teilbereiche(const std::vector<int>& teile)
{
    QStringList t;
    for (std::size_t i = 0; i < teile.size();) {
        std::size_t j = i;
        while (j + 1 < teile.size() && teile[j + 1] == teile[j] + 1)
            ++j;
        if (j >= i + 2) {
            t << QStringLiteral("%1–%2").arg(teile[i]).arg(teile[j]);
        } else {
            for (std::size_t k = i; k <= j; ++k)
                t << QString::number(teile[k]);
        }
        i = j + 1;
    }
    return t.join(QStringLiteral(", "));
}
