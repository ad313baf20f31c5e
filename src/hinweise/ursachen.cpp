// SPDX-License-Identifier: GPL-3.0-or-later
#include "ursachen.h"

#include "zahlen.h"

#include "hinweise.h"

#include <QLocale>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// A factor is a cause when it points the way of the whole difference and makes up at least this
// share of it (on the logarithmic scale, where the factors add up).
constexpr double Mindestanteil = 0.2;
// Two flows differ from this relative difference on.
constexpr double Mengenunterschied = 1e-6;
// The Reynolds number lies near a classic regime bound within this factor either side.
constexpr double Grenznaehe = 2;

bool anteil(double faktor, double gesamt)
{
    if (!(faktor > 0) || !std::isfinite(faktor))
        return false;
    const double f = std::log(faktor);
    return f * gesamt > 0 && std::abs(f) >= Mindestanteil * std::abs(gesamt);
}

bool mengen_verschieden(double a, double b)
{
    return std::abs(a - b) > Mengenunterschied * std::max(std::abs(a), std::abs(b));
}

bool nahe(double Re, double grenze)
{
    return grenze > 0 && Re >= grenze / Grenznaehe && Re <= grenze * Grenznaehe;
}

// Whether the classic and today's friction rules part at this Reynolds number: in the band
// between laminar and turbulent, in the classic band between its smooth and its rough law (65 to
// 1300 D/k), or near either bound of that band.
bool an_bereichsgrenze(double Re, double D_durch_k)
{
    if (Re >= double(Hinweisschwelle::Re_Laminar) && Re < double(Hinweisschwelle::Re_Turbulent))
        return true;
    const double glatt = 65 * D_durch_k, rauh = 1300 * D_durch_k;
    return D_durch_k > 0 && ((Re >= glatt && Re <= rauh) || nahe(Re, glatt) || nahe(Re, rauh));
}

QString zahl(double x, int n)
{
    return Textzahl(x, n);
}

QString text(const Ursachen& u, const Mengeneinheit& e, bool hinweis)
{
    QStringList t;
    if (u.hat(Ursache_Strom))
        t << QStringLiteral("Strom hinter T-Stück geändert (klassisch %1 / heute %2 %3)")
                 .arg(Mengentext(u.m_klassisch, e), Mengentext(u.m_heute, e), e.name);
    if (u.hat(Ursache_Einheiten))
        t << QStringLiteral("technische Einheiten (+%1 %)")
                 .arg(zahl((Faktor_Technische_Einheiten - 1) * 100, 0));
    if (u.hat(Ursache_Reibung))
        t << QStringLiteral("Reibungszahl: Bereichsgrenze");
    if (u.hat(Ursache_Handbuch))
        t << QStringLiteral("Beiwert nach dem Handbuch (Crane)");
    if (u.hat(Ursache_Kompressibel))
        t << QStringLiteral("Gas: kompressibel");
    if (u.hat(Ursache_Waerme))
        t << (hinweis ? QStringLiteral("Wärme: freie Konvektion und Strahlung (klassisch ohne "
                                       "freie Konvektion und Strahlung)")
                      : QStringLiteral("Wärme: freie Konvektion und Strahlung"));
    return t.join(QStringLiteral("; "));
}

} // namespace

bool Verfahren_Weichen_Ab(double klassisch, double heute, double mindestens, double* abweichung)
{
    if (std::fabs(klassisch) <= mindestens || std::fabs(heute) <= mindestens)
        return false;
    const double a = std::fabs(heute - klassisch) / std::fabs(klassisch);
    if (abweichung)
        *abweichung = a;
    return a > double(Hinweisschwelle::Verfahren);
}

bool Waerme_Ursache(const Waermevergleich& w)
{
    if (!w.berechnen || !Verfahren_Weichen_Ab(w.dT_klassisch, w.dT_heute,
                                              double(Hinweisschwelle::Verfahren_dT_min)))
        return false;
    // Today's medium loses more, its outer film passes more heat than the classic one, and free
    // convection and radiation are a fair share of it.
    return std::abs(w.dT_heute) > std::abs(w.dT_klassisch) &&
           w.alpha_heute > w.alpha_klassisch * (1 + double(Hinweisschwelle::Verfahren)) &&
           w.alpha_frei_strahlung >= Mindestanteil * w.alpha_heute;
}

Ursachen Teilursachen(const Teilvergleich& v, bool gas, bool waerme_ursache)
{
    Ursachen u;
    const Teilrechnung& k = v.klassisch;
    const Teilrechnung& h = v.heute;
    if (waerme_ursache && v.art == Teilart::Rohr &&
        Verfahren_Weichen_Ab(k.dT, h.dT, double(Hinweisschwelle::Verfahren_dT_min)) &&
        std::abs(h.dT) > std::abs(k.dT))
        u.arten |= Ursache_Waerme;
    if (v.art == Teilart::Leer ||
        !Verfahren_Weichen_Ab(k.dp, h.dp, double(Hinweisschwelle::Verfahren_dp_min)))
        return u;
    const bool strom = mengen_verschieden(k.m, h.m) && k.m > 0 && h.m > 0;
    if (strom) {
        u.m_klassisch = k.m;
        u.m_heute = h.m;
    }
    const double verhaeltnis = k.dp / h.dp;
    if (!(verhaeltnis > 0)) {
        // A T-piece that gains pressure by one method and loses it by the other: only its flows
        // can make that.
        if (strom)
            u.arten |= Ursache_Strom;
        return u;
    }
    const double gesamt = std::log(verhaeltnis);
    const double einheiten = Faktor_Technische_Einheiten;
    double menge = 1, reibung = 1, beiwert = 1;
    if (strom) {
        const double q = k.m / h.m;
        menge = q * q;
    }
    switch (v.art) {
    case Teilart::Rohr:
        if (v.lambda_heute_bei_Re_klassisch > 0 && h.lambda > 0 && k.lambda > 0) {
            reibung = k.lambda / v.lambda_heute_bei_Re_klassisch;
            if (strom)
                menge *= v.lambda_heute_bei_Re_klassisch / h.lambda;
        }
        break;
    case Teilart::TStueck:
    case Teilart::Element:
        if (k.zeta == 0 || h.zeta == 0)
            break;
        // The same formula with other flows, or the handbook's K against the classic zeta.
        if (v.handbuch)
            beiwert = k.zeta / h.zeta;
        else if (strom)
            menge *= k.zeta / h.zeta;
        break;
    case Teilart::Leer: break;
    }
    // The density at the inlet (for a gas the classic state conventions: 1 bar for the
    // atmosphere, 273 K) is named as no cause of its own; it stays out of what remains.
    const double dichte = k.rho > 0 && h.rho > 0 ? h.rho / k.rho : 1;
    const double rest = verhaeltnis / (einheiten * menge * reibung * beiwert * dichte);
    if (strom && anteil(menge, gesamt))
        u.arten |= Ursache_Strom;
    if (anteil(einheiten, gesamt))
        u.arten |= Ursache_Einheiten;
    if (v.art == Teilart::Rohr && anteil(reibung, gesamt) && an_bereichsgrenze(k.Re, v.D_durch_k))
        u.arten |= Ursache_Reibung;
    if (v.handbuch && anteil(beiwert, gesamt))
        u.arten |= Ursache_Handbuch;
    if (gas && anteil(rest, gesamt))
        u.arten |= Ursache_Kompressibel;
    if (!u.hat(Ursache_Strom))
        u.m_klassisch = u.m_heute = 0;
    return u;
}

Ursachen Strangursachen(const Vergleichswerte& w)
{
    Ursachen u;
    const bool waerme = Waerme_Ursache(w.waerme);
    double dp_k = 0, dp_h = 0;
    for (const Teilvergleich& t : w.teile) {
        dp_k += t.klassisch.dp;
        dp_h += t.heute.dp;
    }
    if (Verfahren_Weichen_Ab(dp_k, dp_h, double(Hinweisschwelle::Verfahren_dp_min))) {
        for (const Teilvergleich& t : w.teile) {
            const Ursachen e = Teilursachen(t, w.gas, false);
            // The run names the flows of its first changed part.
            if (e.hat(Ursache_Strom) && !u.hat(Ursache_Strom)) {
                u.m_klassisch = e.m_klassisch;
                u.m_heute = e.m_heute;
            }
            u.arten |= e.arten;
        }
    }
    if (waerme)
        u.arten |= Ursache_Waerme;
    return u;
}

QString Ursachen_Text(const Ursachen& u, const Mengeneinheit& e)
{
    return text(u, e, false);
}

QString Ursachen_Hinweistext(const Ursachen& u, const Mengeneinheit& e)
{
    return text(u, e, true);
}

QString Mengentext(double m_kg_h, const Mengeneinheit& e)
{
    const double x = m_kg_h * e.je_kg_h;
    const double a = std::abs(x);
    return zahl(x, a >= 100 ? 0 : a >= 1 ? 1 : a >= 0.1 ? 2 : 3);
}

Mengeneinheit Mengeneinheit_Des_Strangs(const Projekt& P, int s)
{
    const StrangRecord& r = P.Straenge[s];
    const auto je = [](Real menge, Real kg) {
        return kg > 0 && menge > 0 ? double(menge / kg) : 0.0;
    };
    Mengeneinheit norm{QStringLiteral("Nm³/h"), je(r.QNorm, r.QKg)};
    if (!(norm.je_kg_h > 0) && r.DichteNorm > 0)
        norm.je_kg_h = double(1 / r.DichteNorm);
    const int n = std::clamp(r.Anz_Teile, 0, Max_Teile);
    for (int i = 1; i <= n; ++i) {
        const TeilRecord& t = P.Teile[s][i];
        if (t.Typ < 1 || t.Typ > 6)
            continue;
        switch (t.Q2_Einheit) {
        case Einheit_Nm3: return norm;
        case Einheit_Bm3:
            if (const double f = je(r.QBetr, r.QKg); f > 0)
                return {QStringLiteral("Bm³/h"), f};
            return norm;
        case Einheit_Kg: return {};
        default: break;
        }
    }
    return norm.je_kg_h > 0 ? norm : Mengeneinheit{};
}

namespace {

// The outer heat-transfer coefficients at the run's start, as Waermevergleich has them.
void waermeuebergang(const Projekt& P, Waermevergleich& w)
{
    const StrangRecord& r = P.Akt();
    const heute::Strang s = heute::Strang_aus_Projekt(r, P.Teile[P.Akt_Strang].begin(), 0,
                                                      P.Akt_Fluessigkeit, double(P.Emissionsgrad));
    const heute::Waerme& x = s.waerme;
    const double Da = x.Ad + 2 * x.s_iso;
    if (!(Da > 0) || !(s.rohr.D > 0))
        return;
    // The classic film: forced convection only, 4,16 w^0,8 / da^0,2 on the outside of its layer.
    if (x.w_luft > 0)
        w.alpha_klassisch = 4.16 * std::pow(x.w_luft, 0.8) / std::pow(Da, 0.2);
    // Today's surface temperature from its heat flow through wall and insulation.
    const double Tm = s.anfang.T;
    const double q = heute::Waermestrom(x, s.rohr.D, Tm);
    double R = 0;
    if (x.Ad > s.rohr.D && x.lambda_rohr > 0)
        R += std::log(x.Ad / s.rohr.D) / (2 * std::numbers::pi * x.lambda_rohr);
    if (x.s_iso > 0 && x.lambda_iso > 0)
        R += std::log(Da / x.Ad) / (2 * std::numbers::pi * x.lambda_iso);
    const double Ts = Tm - q * R;
    if (Ts == x.T_luft)
        return;
    w.alpha_heute = heute::Alpha_Aussen(Da, Ts, x.T_luft, x.w_luft, x.eps);
    w.alpha_frei_strahlung = heute::Alpha_Aussen(Da, Ts, x.T_luft, 0, x.eps);
}

} // namespace

Vergleichswerte Vergleichswerte_Sammeln(const Projekt& klassisch, const heute::Strangergebnis& h)
{
    const Projekt& P = klassisch;
    const StrangRecord& r = P.Akt();
    Vergleichswerte w;
    w.gas = r.ist_Gas();
    w.einheit = Mengeneinheit_Des_Strangs(P, P.Akt_Strang);
    const int n = std::min(std::clamp(r.Anz_Teile, 0, Max_Teile), int(h.teile.size()));
    const double D_durch_k = r.k > 0 ? double(r.D / r.k) : 0;
    const double m_klassisch = double(r.DichteNorm * r.QNorm); // the run's flow throughout
    for (int i = 1; i <= n; ++i) {
        const TeilRecord& t = P.Teil(i);
        const heute::Teilergebnis& e = h.teile[std::size_t(i - 1)];
        Teilvergleich v;
        v.art = t.Typ == Typ_Rohr            ? Teilart::Rohr
                : t.Typ == Typ_Element       ? Teilart::Element
                : (t.Typ >= 1 && t.Typ <= 6) ? Teilart::TStueck
                                             : Teilart::Leer;
        const bool beiwert = v.art == Teilart::TStueck || v.art == Teilart::Element;
        // The classic density at the inlet from its velocity there.
        const double A = std::numbers::pi / 4 * double(r.D / 1000) * double(r.D / 1000);
        const double rho_klassisch =
            t.Einlass.w > 0 && A > 0 ? m_klassisch / (3600 * A * double(t.Einlass.w)) : 0;
        v.klassisch = {double(t.dp_Teil),    double(t.dt_Teil),    m_klassisch,
                       double(t.Einlass.Re), double(t.Einlass.La), beiwert ? double(t.Zeta) : 0.0,
                       rho_klassisch};
        // A T-piece's loss refers to the larger of the flows that arrive and leave.
        v.heute = {e.dp / heute::Pa_je_bar, e.dT, std::max(e.m, e.m_hinter) * 3600, e.Re, e.lambda,
                   beiwert ? e.zeta : 0.0,  e.rho};
        v.handbuch = (v.art == Teilart::TStueck && t.Typ <= 4) ||
                     (v.art == Teilart::Element && e.zeta != double(t.Zeta));
        if (v.art == Teilart::Rohr && t.Einlass.Re > 0 && r.D > 0) {
            v.lambda_heute_bei_Re_klassisch =
                heute::Reibungszahl(double(t.Einlass.Re), double(r.k / r.D));
            v.D_durch_k = D_durch_k;
        }
        w.teile.push_back(v);
    }
    w.waerme.berechnen = r.Waerme_berechnen;
    w.waerme.dT_klassisch = double(r.dt);
    w.waerme.dT_heute = h.dT;
    if (r.Waerme_berechnen)
        waermeuebergang(P, w.waerme);
    return w;
}
