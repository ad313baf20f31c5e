// SPDX-License-Identifier: GPL-3.0-or-later
#include "klassisch.h"

#include "meldungen.h"
#include "strang.h"

#include <climits>
#include <cmath>

namespace {

Hinweis hinweis(int teil, Hinweisart art, Hinweisstufe stufe, QString text, Real wert)
{
    return Hinweis{
        teil, art, stufe, Hinweisverfahren::Klassisch, std::move(text), static_cast<double>(wert)};
}

// First and last temperature of the current liquid's table.
std::pair<Real, Real> tabellenbereich(const MediumFrecord& f)
{
    Real von = f.Temperatur[1], bis = von;
    for (int i = 1; i <= Max_Tabellenzeilen && f.Temperatur[i] != Tabellenende; ++i)
        bis = f.Temperatur[i];
    return {von, bis};
}

} // namespace

Klassische_Hinweise::Klassische_Hinweise(const Projekt& P, const Hinweisgrenzen& grenzen)
    : P_(P), strang_(P.Akt_Strang), grenzen_(grenzen), gas_(P.Akt().ist_Gas()),
      wasser_(!gas_ && Ist_Wassermedium(P.Akt_Fluessigkeit.Mediumname.str()))
{
    const StrangRecord& r = P.Akt();
    const bool rauh_bekannt = r.k >= 1e-10L && r.D >= 1e-10L;
    grenze_glatt_ = rauh_bekannt ? 65 * r.D / r.k : -1;
    grenze_rauh_ = rauh_bekannt ? 1300 * r.D / r.k : -1;
    ps_schranke_ = wasser_ ? Dampfdruck_Schranke(r.Trel, r.Taussen) : 0;
}

void Klassische_Hinweise::Punkt_Berechnet(const Rechenpunkt& z)
{
    if (z.Teil < 1 || z.Teil > Max_Teile)
        return;
    Teilmerker& m = teile_[z.Teil];
    if (z.Reibung && P_.Teile[strang_][z.Teil].Typ == Typ_Rohr) {
        if (m.Re_Uebergang < 0 && z.Re >= Hinweisschwelle::Re_Laminar &&
            z.Re < Hinweisschwelle::Re_Turbulent)
            m.Re_Uebergang = z.Re;
        if (m.Re_Grenze < 0) {
            for (auto [grenze, faktor] :
                 {std::pair{grenze_glatt_, 65}, std::pair{grenze_rauh_, 1300}}) {
                if (grenze > 0 &&
                    std::fabs(z.Re - grenze) <= Hinweisschwelle::Grenze_Abstand * grenze) {
                    m.Re_Grenze = z.Re;
                    m.Grenze = grenze;
                    m.Grenzfaktor = faktor;
                }
            }
        }
    }
    m.w_max = std::max(m.w_max, z.w);
    if (gas_ && z.p > 0 && z.rho > 0)
        m.Mach_max = std::max(m.Mach_max, z.w / std::sqrt(z.p * 100000 / z.rho));
    if (wasser_ && z.p < ps_schranke_) {
        const Real ps = Dampfdruck_Wasser(z.T);
        if (z.p < ps && (m.p_Dampf < 0 || z.p / ps < m.p_Dampf / m.ps_Dampf)) {
            m.p_Dampf = z.p;
            m.T_Dampf = z.T;
            m.ps_Dampf = ps;
        }
    }
}

void Klassische_Hinweise::Tabelle_Verlassen(int teil, Real T)
{
    if (teil < 1 || teil > Max_Teile || teile_[teil].Tabelle)
        return;
    teile_[teil].Tabelle = true;
    teile_[teil].T_Tabelle = T;
}

std::vector<Hinweis> Klassische_Hinweise::Ergebnis(bool berechnet) const
{
    using S = Hinweisstufe;
    namespace Tx = Hinweistext;
    std::vector<Hinweis> h;
    const StrangRecord& r = P_.Straenge[strang_];
    const Real w_grenze = gas_ ? grenzen_.w_Gas : grenzen_.w_Fluessigkeit;
    const int n = std::clamp(r.Anz_Teile, 0, Max_Teile);
    for (int i = 1; i <= n; ++i) {
        const Teilmerker& m = teile_[i];
        const TeilRecord& t = P_.Teile[strang_][i];
        if (m.Re_Uebergang >= 0)
            h.push_back(hinweis(i, Hinweisart::Uebergang, S::Hinweis, Tx::Uebergang(m.Re_Uebergang),
                                m.Re_Uebergang));
        if (m.Re_Grenze >= 0)
            h.push_back(hinweis(i, Hinweisart::Regimegrenze, S::Hinweis,
                                Tx::Regimegrenze(m.Re_Grenze, m.Grenze, m.Grenzfaktor),
                                m.Re_Grenze));
        if (berechnet && gas_) {
            const Real p_ein = t.P_Anfang + 1;
            const Real anteil = p_ein > 0 ? t.dp_Teil / p_ein : 0;
            if (anteil > Hinweisschwelle::Dp_Teil)
                h.push_back(hinweis(i, Hinweisart::Gas_Druckverlust, S::Hinweis,
                                    Tx::Gas_Druckverlust_Teil(anteil), anteil * 100));
        }
        if (m.Mach_max > Hinweisschwelle::Mach_Hinweis)
            h.push_back(
                hinweis(i, Hinweisart::Mach,
                        m.Mach_max > Hinweisschwelle::Mach_Warnung ? S::Warnung : S::Hinweis,
                        Tx::Mach(m.Mach_max), m.Mach_max));
        if (m.w_max > w_grenze)
            h.push_back(hinweis(i, Hinweisart::Geschwindigkeit, S::Hinweis,
                                Tx::Geschwindigkeit(m.w_max, w_grenze), m.w_max));
        if (m.Tabelle) {
            const auto [von, bis] = tabellenbereich(P_.Akt_Fluessigkeit);
            h.push_back(hinweis(i, Hinweisart::Tabelle, S::Warnung,
                                Tx::Tabelle(m.T_Tabelle, von, bis), m.T_Tabelle));
        }
        if (m.p_Dampf >= 0)
            h.push_back(hinweis(i, Hinweisart::Dampfdruck, S::Warnung,
                                Tx::Dampfdruck(m.p_Dampf, m.T_Dampf, m.ps_Dampf), m.p_Dampf));
    }
    for (Hinweis& e : Eingabehinweise(P_, strang_, Hinweisverfahren::Klassisch))
        h.push_back(std::move(e));
    if (berechnet && gas_) {
        const Real p_ein = r.Prel + 1;
        const Real anteil = p_ein > 0 ? r.dp / p_ein : 0;
        if (anteil > Hinweisschwelle::Dp_Strang)
            h.push_back(hinweis(0, Hinweisart::Gas_Druckverlust, S::Warnung,
                                Tx::Gas_Druckverlust_Strang(anteil), anteil * 100));
    }
    return h;
}

namespace {

// Pressure loss of the current run with twice the loops; the project is put back as it was.
bool mit_doppelten_schleifen(Projekt& P, Real& dp)
{
    const int s = P.Akt_Strang;
    const StrangRecord strang = P.Straenge[s];
    const Teiltabelle teile = P.Teile[s];
    const StrangRecord strang_sicherung = P.Strang_Sicherung;
    const Teiltabelle teile_sicherung = P.Teile_Sicherung;
    const Stringrecord texte = P.Strangtexte;
    const QString tabellenmeldung = P.Tabellenmeldung;
    const int schleifen = P.Anz_Schleifen;
    Rechenbeobachter* const beobachter = P.Beobachter;

    P.Anz_Schleifen = 2 * schleifen;
    P.Beobachter = nullptr;
    bool ok = false;
    {
        Meldungen_Sammeln stumm;
        try {
            ok = Strang_Berechnen(P);
        } catch (...) {
            ok = false;
        }
    }
    dp = P.Straenge[s].dp;

    P.Straenge[s] = strang;
    P.Teile[s] = teile;
    P.Strang_Sicherung = strang_sicherung;
    P.Teile_Sicherung = teile_sicherung;
    P.Strangtexte = texte;
    P.Tabellenmeldung = tabellenmeldung;
    P.Anz_Schleifen = schleifen;
    P.Beobachter = beobachter;
    return ok;
}

} // namespace

bool Strang_Berechnen_Mit_Hinweisen(Projekt& P, const Hinweisgrenzen& grenzen,
                                    std::vector<Hinweis>& hinweise, bool konvergenz)
{
    Klassische_Hinweise sammler(P, grenzen);
    Rechenbeobachter* const vorher = P.Beobachter;
    P.Beobachter = &sammler;
    bool berechnet = false;
    try {
        berechnet = Strang_Berechnen(P);
    } catch (...) {
        P.Beobachter = vorher;
        throw;
    }
    P.Beobachter = vorher;
    hinweise = sammler.Ergebnis(berechnet);

    const StrangRecord& r = P.Akt();
    const int N = P.Anz_Schleifen;
    Real dp2 = 0;
    if (konvergenz && berechnet && r.ist_Gas() && N <= INT_MAX / 2 && std::fabs(r.dp) > 1e-12L &&
        mit_doppelten_schleifen(P, dp2)) {
        const Real aenderung = std::fabs(dp2 - r.dp) / std::fabs(r.dp);
        if (aenderung > Hinweisschwelle::Konvergenz)
            hinweise.push_back(Hinweis{
                0, Hinweisart::Konvergenz, Hinweisstufe::Hinweis, Hinweisverfahren::Klassisch,
                Hinweistext::Konvergenz(aenderung, N), static_cast<double>(aenderung * 100)});
    }
    Hinweise_Ordnen(hinweise);
    return berechnet;
}
