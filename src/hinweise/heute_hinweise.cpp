// SPDX-License-Identifier: GPL-3.0-or-later
#include "heute_hinweise.h"

#include <algorithm>
#include <cmath>

namespace {

Hinweis hinweis(int teil, Hinweisart art, Hinweisstufe stufe, QString text, double wert)
{
    return Hinweis{teil, art, stufe, Hinweisverfahren::Heute, std::move(text), wert};
}

// The relative difference of b against a, when both are large enough to compare.
bool weicht_ab(double a, double b, double mindestens, double& abweichung)
{
    if (std::fabs(a) <= mindestens || std::fabs(b) <= mindestens)
        return false;
    abweichung = std::fabs(b - a) / std::fabs(a);
    return abweichung > double(Hinweisschwelle::Verfahren);
}

} // namespace

Heutige_Hinweise::Heutige_Hinweise(const Projekt& P, const Hinweisgrenzen& grenzen)
    : P_(P), strang_(P.Akt_Strang), grenzen_(grenzen), gas_(P.Akt().ist_Gas()),
      wasser_(!gas_ && Ist_Wassermedium(P.Akt_Fluessigkeit.Mediumname.str())),
      teile_(std::size_t(std::clamp(P.Akt().Anz_Teile, 0, Max_Teile)) + 1)
{
}

void Heutige_Hinweise::schritt(const heute::Schritt& s)
{
    if (s.teil < 1 || std::size_t(s.teil) >= teile_.size())
        return;
    Teilmerker& m = teile_[std::size_t(s.teil)];
    if (P_.Teile[strang_][s.teil].Typ == Typ_Rohr && m.Re_Uebergang < 0 &&
        heute::Im_Uebergang(s.Re))
        m.Re_Uebergang = s.Re;
    m.w_max = std::max(m.w_max, s.w);
    m.w_abzweig_max = std::max(m.w_abzweig_max, s.w_abzweig);
    m.Mach_max = std::max(m.Mach_max, s.Mach);
    if (wasser_) {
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
                                Tx::Uebergang(m.Re_Uebergang), m.Re_Uebergang));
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
    for (Hinweis& e : Eingabehinweise(P_, strang_, Hinweisverfahren::Heute))
        h.push_back(std::move(e));
    return h;
}

std::vector<Hinweis> Verfahrenshinweise(const std::vector<double>& klassisch_dp,
                                        double klassisch_dT, const heute::Strangergebnis& h)
{
    std::vector<Hinweis> v;
    if (!h.berechnet)
        return v;
    double a = 0;
    for (std::size_t i = 0; i < klassisch_dp.size() && i < h.teile.size(); ++i) {
        const double dp = h.teile[i].dp / heute::Pa_je_bar;
        if (weicht_ab(klassisch_dp[i], dp, double(Hinweisschwelle::Verfahren_dp_min), a))
            v.push_back(hinweis(int(i) + 1, Hinweisart::Verfahren, Hinweisstufe::Hinweis,
                                Hinweistext::Verfahren_dp(a, klassisch_dp[i], dp), a * 100));
    }
    if (weicht_ab(klassisch_dT, h.dT, double(Hinweisschwelle::Verfahren_dT_min), a))
        v.push_back(hinweis(0, Hinweisart::Verfahren, Hinweisstufe::Hinweis,
                            Hinweistext::Verfahren_dT(a, klassisch_dT, h.dT), a * 100));
    return v;
}
