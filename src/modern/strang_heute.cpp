// SPDX-License-Identifier: GPL-3.0-or-later
#include "heute.h"

#include "arithmetik.h"
#include "elemente.h"
#include "projekt.h"
#include "tstueck.h"
#include "zahlen.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace heute {

namespace {

constexpr double Pi = std::numbers::pi;
constexpr double Genauigkeit = 1e-6; // relative change at which the step refinement stops
constexpr int Max_Schritte = 1 << 14;
constexpr double g = 9.80665; // standard gravity, m/s²

// What one part needs besides its own data.
struct Lage {
    const Strang& s;
    int nr; // 1-based part number, for messages and the observer
    Zustand ein;
    double m; // mass flow, kg/s
    Beobachter* b;
    QString* meldung;
    double dz = 0; // the part's rise, m
    double A() const { return Pi / 4 * s.rohr.D * s.rohr.D; }
    bool gas() const { return s.medium.gas; }
    bool waerme() const { return s.waerme.berechnen && s.waerme.cp > 0 && m > 0; }

    bool fehler(const QString& text) const
    {
        *meldung = QStringLiteral("Teil Nr. %1: %2").arg(nr).arg(text);
        return false;
    }
    bool stoffwerte(Zustand z, Stoffwerte& aus) const
    {
        QString text;
        if (Stoffwerte_Bei(s.medium, z, aus, &text))
            return true;
        return fehler(text);
    }
    bool gedrosselt() const
    {
        return fehler(QStringLiteral("Die Strömung erreicht die Schallgeschwindigkeit (isotherm, "
                                     "√(p/ρ)); der Druck reicht für diese Menge nicht aus."));
    }
    bool druck_aufgebraucht() const
    {
        return fehler(QStringLiteral("Der Druckverlust ist größer als der vorhandene Druck."));
    }
    // Inner heat-transfer coefficient at T (0: the medium has no conductivity).
    double alpha_innen(double T) const
    {
        Stoffwerte st;
        const Zustand z{ein.p, T};
        if (!Stoffwerte_Bei(s.medium, z, st, nullptr))
            return 0;
        const auto lambda = Waermeleitfaehigkeit(s.medium, z, st, s.waerme.cp);
        return lambda ? Alpha_Innen(m / A(), s.rohr.D, st.eta, s.waerme.cp, *lambda) : 0;
    }
    // p / rho of the gas at (p, T): Z R T.
    double RT(double p, double T) const
    {
        const double ideal = p_Norm * T / (s.medium.rho_N * T_Norm);
        if (!s.medium.realgas)
            return ideal;
        return ideal * Realgasfaktor(s.medium, p, T) / Realgasfaktor(s.medium, p_Norm, T_Norm);
    }
    // Outlet pressure of the isothermal flow through resistance K from p at T. A real gas takes
    // Z at the mean pressure, found by one correction from the inlet's.
    bool austritt(double p, double T, double G, double K, double& pb) const
    {
        if (!Isotherm_Austritt(p, G, RT(p, T), K, pb))
            return false;
        return !s.medium.realgas || Isotherm_Austritt(p, G, RT(0.5 * (p + pb), T), K, pb);
    }
    // Hands a sub-step's end to the observer: z at x, mass flux G through the run's pipe, and
    // the velocity in a T-piece's branch.
    void melden(double x, Zustand z, double G, double w_abzweig = 0) const
    {
        Stoffwerte st;
        if (!b || !Stoffwerte_Bei(s.medium, z, st, nullptr))
            return;
        Schritt sch;
        sch.teil = nr;
        sch.x = x;
        sch.z = z;
        sch.s = st;
        sch.w = G / st.rho;
        sch.w_abzweig = w_abzweig;
        sch.Re = Reynolds(sch.w, s.rohr.D, st.rho, st.eta);
        sch.lambda = Reibungszahl(sch.Re, s.rohr.k / s.rohr.D);
        sch.Mach = gas() ? sch.w / std::sqrt(z.p / st.rho) : 0;
        b->schritt(sch);
    }
};

// Temperature change along the pipe, dT/dx = -q'(T) / (m cp), over a step of length h. With
// q'(T) = U'(T) (T - T_air), the medium approaches the air temperature exponentially; taking U'
// at the middle of the step (exponential midpoint rule) keeps that form exact for a constant U'
// and stable for any step, however slow the flow: the temperature never overshoots the air's.
double temperatur_nach(const Lage& l, double T, double h)
{
    const double T_luft = l.s.waerme.T_luft;
    const double mcp = l.m * l.s.waerme.cp;
    const auto leitwert = [&](double t) {
        const double d = t - T_luft;
        if (d == 0)
            return 0.0;
        const double U = Waermestrom(l.s.waerme, l.s.rohr.D, t, l.alpha_innen(t)) / d;
        return std::isfinite(U) && U > 0 ? U : 0.0;
    };
    const double d0 = T - T_luft;
    const double U0 = leitwert(T);
    const double T_mitte = T_luft + d0 * std::exp(-U0 * h / (2 * mcp));
    // A step so long that the middle already reached the air temperature keeps U' of its start.
    const double Um = leitwert(T_mitte);
    return T_luft + d0 * std::exp(-(Um > 0 ? Um : U0) * h / mcp);
}

struct Lauf {
    Zustand aus;
    double zeta_summe = 0;
    double dp_statisch = 0;
    bool unsicher = false;
};

// A pipe of length L in N equal sub-steps; `turbulent` takes Colebrook-White in the transition
// band in place of the blend.
bool rohr_in_schritten(const Lage& l, double L, int N, bool beobachten, Lauf& lauf,
                       bool turbulent = false)
{
    const double D = l.s.rohr.D;
    const double eD = l.s.rohr.k / D;
    const double G = l.m / l.A();
    const double dx = L / N;
    const double dz = l.dz / N;
    const bool waerme = l.waerme();
    double p = l.ein.p, T = l.ein.T;
    lauf = Lauf{};
    // Darcy-Weisbach per metre: dp/dx = lambda / D * rho w² / 2 = lambda / D * G² / (2 rho)
    auto gefaelle = [&](const Stoffwerte& st, double& lambda) {
        const double Re = G * D / st.eta;
        const bool uebergang = Im_Uebergang(Re);
        lambda = turbulent && uebergang ? Colebrook(Re, eD) : Reibungszahl(Re, eD);
        lauf.unsicher = lauf.unsicher || uebergang;
        return lambda / D * G * G / (2 * st.rho);
    };
    for (int j = 1; j <= N; ++j) {
        double Tm = T, Tb = T;
        if (waerme) {
            Tm = temperatur_nach(l, T, dx / 2);
            Tb = temperatur_nach(l, Tm, dx / 2);
        }
        Stoffwerte sm;
        if (!l.stoffwerte({p, Tm}, sm))
            return false;
        double lambda = 0;
        const double im = gefaelle(sm, lambda);
        double pb;
        double statisch = 0; // the weight of the column over the sub-step's rise, Pa
        if (!l.gas()) {
            double dp = dx * im;
            double rho = sm.rho;
            if (waerme) { // Simpson's rule over the sub-step
                Stoffwerte sa, sb;
                if (!l.stoffwerte({p, T}, sa) || !l.stoffwerte({p, Tb}, sb))
                    return false;
                double la, lb;
                dp = dx / 6 * (gefaelle(sa, la) + 4 * im + gefaelle(sb, lb));
                rho = (sa.rho + 4 * sm.rho + sb.rho) / 6;
            }
            statisch = rho * g * dz;
            pb = p - dp - statisch;
            if (!(pb > 0))
                return l.druck_aufgebraucht();
        } else {
            if (!l.austritt(p, Tm, G, lambda * dx / D, pb))
                return l.gedrosselt();
            if (Tb != T) {
                // The velocity change that the temperature change causes, taken at the middle
                // of the sub-step: dp (1 - G² RT / p²) = -G² R dT / p
                const double pm = 0.5 * (p + pb);
                const double R = l.RT(pm, Tm) / Tm;
                pb -= G * G * R * (Tb - T) / (pm * (1 - G * G * l.RT(pm, Tm) / (pm * pm)));
                if (!(pb > G * std::sqrt(l.RT(pb, Tb))))
                    return l.gedrosselt();
            }
            if (dz != 0) { // with the density in the middle of the sub-step
                const double pm = 0.5 * (p + pb);
                statisch = pm / l.RT(pm, Tm) * g * dz;
                pb -= statisch;
                if (!(pb > G * std::sqrt(l.RT(pb, Tb))))
                    return l.druck_aufgebraucht();
            }
        }
        lauf.dp_statisch += statisch;
        lauf.zeta_summe += lambda / D;
        p = pb;
        T = Tb;
        if (beobachten)
            l.melden(dx * j, {p, T}, G);
    }
    lauf.aus = {p, T};
    return true;
}

bool nah(double a, double b, double absolut)
{
    const double d = std::abs(a - b);
    return d <= absolut || d <= Genauigkeit * std::max(std::abs(a), std::abs(b));
}

bool rohr(const Lage& l, const Teil& t, Teilergebnis& e)
{
    if (t.L <= 0) {
        e.zeta = 0;
        if (l.s.rohr.D > 0) {
            Stoffwerte st;
            if (!l.stoffwerte(l.ein, st))
                return false;
            e.zeta = Reibungszahl(Reynolds(l.m / l.A() / st.rho, l.s.rohr.D, st.rho, st.eta),
                                  l.s.rohr.k / l.s.rohr.D) /
                     l.s.rohr.D;
        }
        return true;
    }
    int N = 1;
    if (l.waerme()) {
        // Start with steps short against the length over which the medium approaches the air
        // temperature, so that the first, coarse integration is already stable.
        const double abstand = std::abs(l.ein.T - l.s.waerme.T_luft);
        const double steigung =
            std::abs(Waermestrom(l.s.waerme, l.s.rohr.D, l.ein.T)) / (l.m * l.s.waerme.cp);
        if (abstand > 0)
            N = static_cast<int>(
                std::clamp(std::ceil(2 * t.L * steigung / abstand), 1.0, double(Max_Schritte)));
    }
    Lauf lauf;
    // Without heat exchange one isothermal step of an ideal gas or a constant-property step of a
    // liquid is exact; a real gas's Z changes along the pipe, and so does the density of a gas
    // that rises.
    const bool verfeinern = l.waerme() || l.s.medium.realgas || (l.gas() && l.dz != 0);
    // A coarse integration may leave the medium's table or reach the sound speed where a finer
    // one would not: refine before giving up.
    while (!rohr_in_schritten(l, t.L, N, false, lauf)) {
        if (!verfeinern || N >= Max_Schritte / 64)
            return false;
        N *= 2;
    }
    if (verfeinern) {
        while (N < Max_Schritte) {
            Lauf fein;
            if (!rohr_in_schritten(l, t.L, 2 * N, false, fein))
                return false;
            N *= 2;
            const bool fertig = nah(l.ein.p - fein.aus.p, l.ein.p - lauf.aus.p, 1e-9) &&
                                nah(l.ein.T - fein.aus.T, l.ein.T - lauf.aus.T, 1e-12);
            lauf = fein;
            if (fertig)
                break;
        }
    }
    if (l.b && !rohr_in_schritten(l, t.L, N, true, lauf))
        return false;
    e.dp = l.ein.p - lauf.aus.p;
    e.dT = l.ein.T - lauf.aus.T;
    e.dp_statisch = lauf.dp_statisch;
    e.zeta = lauf.zeta_summe / N;
    e.unsicher = lauf.unsicher;
    Lauf turbulent;
    if (e.unsicher && rohr_in_schritten(l, t.L, N, false, turbulent, true))
        e.dp_turbulent = l.ein.p - turbulent.aus.p;
    return true;
}

// Pressure after a resistance K = zeta at the inlet temperature (elements lose no heat); G is
// the mass flux the resistance is referred to, w_abzweig the velocity in a T-piece's branch.
bool widerstand(const Lage& l, double K, double G, const Stoffwerte& st, double& dp,
                double w_abzweig = 0)
{
    double pb;
    if (!l.gas()) {
        pb = l.ein.p - K * G * G / (2 * st.rho); // dp = zeta rho w² / 2
        if (!(pb > 0))
            return l.druck_aufgebraucht();
    } else if (!l.austritt(l.ein.p, l.ein.T, G, K, pb)) {
        return l.gedrosselt();
    }
    pb -= st.rho * g * l.dz; // a fitting has no length: the density at its inlet
    if (!(pb > 0))
        return l.druck_aufgebraucht();
    dp = l.ein.p - pb;
    l.melden(0, {pb, l.ein.T}, G, w_abzweig);
    return true;
}

bool element(const Lage& l, const Teil& t, const Stoffwerte& st, Teilergebnis& e)
{
    const double D = l.s.rohr.D;
    if (t.bohrung > 0) // ISO 5167's discharge coefficient at the pipe's Reynolds number
        e.zeta = static_cast<double>(
            Zeta_Blende(Real(t.bohrung * 1000), Real(D * 1000), Real(l.m * D / (l.A() * st.eta))));
    else
        e.zeta = t.n_ft > 0 ? t.n_ft * Ft_Crane(D) : t.zeta;
    e.n_ft = t.n_ft;
    return widerstand(l, t.n * e.zeta, l.m / l.A(), st, e.dp);
}

// Which arrangements divide and which combine follows the pictures of the parts page: in T1 and
// T5 the branch takes Q2 off; in T2 the straight leg carries Q2 on and the branch takes the rest;
// in T3 and T6 Q2 joins; in T4 only the straight inflow Q2 is known, so the run's flow counts as
// the total Qges and stays as it is.
bool tstueck(const Lage& l, const Teil& t, const Stoffwerte& st, bool letztes, Teilergebnis& e)
{
    if (!(t.d2 > 0) || !(t.Q2 > 0))
        return l.fehler(QStringLiteral("Das T-Stück braucht einen Abzweigdurchmesser und eine "
                                       "Abzweigmenge."));
    double m2 = 0;
    switch (t.Q2_Einheit) {
    case 0: m2 = t.Q2 * l.s.medium.rho_N / 3600; break;
    case 1: m2 = t.Q2 * st.rho / 3600; break;
    case 2: m2 = t.Q2 / 3600; break;
    default: return l.fehler(QStringLiteral("Die Einheit der Abzweigmenge fehlt."));
    }
    // A branch that takes the run's whole flow is taken as exactly that: flows given in other
    // units differ from the run's in the last bits.
    const auto gleich = [&](double a, double b) {
        return std::abs(a - b) <= Mengentoleranz * std::max(std::abs(a), std::abs(b));
    };
    if (gleich(m2, l.m))
        m2 = l.m;
    double m_ges = l.m, m_hinter = l.m;
    switch (t.Typ) {
    case 1:
    case 5: m_hinter = l.m - m2; break;
    case 2: m_hinter = m2; break;
    case 3:
    case 6: m_ges = m_hinter = l.m + m2; break;
    default: break;
    }
    // T2 carries Q2 straight on, T4 takes Q2 in straight: neither can be more than the total.
    if (m_hinter < 0 || ((t.Typ == 2 || t.Typ == 4) && m2 > l.m))
        return l.fehler(t.Typ == 4 ? QStringLiteral("Der gerade Zufluss ist größer als die Menge "
                                                    "des Strangs hinter dem T-Stück.")
                                   : QStringLiteral("Der Abzweig führt mehr ab, als im Strang "
                                                    "ankommt."));
    if (!(m_hinter > 0) && !letztes)
        return l.fehler(QStringLiteral("Hinter dem T-Stück fließt nichts mehr, es folgen aber "
                                       "weitere Teile."));
    const double A = l.A();
    const double A2 = Pi / 4 * t.d2 * t.d2;
    if (t.Typ >= 1 && t.Typ <= 4) {
        // The handbook's legs: the branch carries Q2 in T1 and T3, the rest of the combined
        // flow in T2 and T4, where Q2 is the straight leg's.
        const bool abzweig = t.Typ == 1 || t.Typ == 3;
        const double m_abzweig = abzweig ? m2 : m_ges - m2;
        e.zeta = TStueck_K_Crane(t.Typ, t.Winkel, l.s.rohr.D, t.d2, m_ges - m_abzweig, m_abzweig);
        if (!std::isfinite(e.zeta))
            return l.fehler(
                QStringLiteral("Der Zetawert des T-Stücks kann nicht berechnet werden."));
    } else {
        // T5 and T6, where the flow divides or joins through the stem, have no equation in the
        // handbook: the formula both methods share.
        const double Q = m_ges / st.rho * 3600;
        const double Q2o = m2 / st.rho * 3600;
        try {
            const Real w = Real(Q) / A / 3600;
            e.zeta = static_cast<double>(TStueck_Zeta(t.Typ, t.Winkel, w, Q, Q2o, A, A2));
        } catch (const Rechenfehler&) {
            return l.fehler(
                QStringLiteral("Der Zetawert des T-Stücks kann nicht berechnet werden."));
        }
    }
    e.m2 = m2;
    e.m_hinter = m_hinter;
    // Joining T-pieces are watched with the combined flow that leaves them.
    return widerstand(l, t.n * e.zeta, m_ges / A, st, e.dp, m2 / A2 / st.rho);
}

bool teil_berechnen(const Lage& l, const Teil& t, bool letztes, Teilergebnis& e)
{
    e.ein = l.ein;
    e.m = e.m_hinter = l.m;
    if (t.art == Art::Leer)
        return true;
    if (!t.fehler.isEmpty())
        return l.fehler(t.fehler);
    if (const QString grund = Hoehenfehler(t.art == Art::Rohr ? Typ_Rohr : Typ_Element, t.L, t.dz);
        !grund.isEmpty())
        return l.fehler(grund);
    Stoffwerte st;
    if (!l.stoffwerte(l.ein, st))
        return false;
    e.rho = st.rho;
    e.w = l.m / l.A() / st.rho;
    e.Re = Reynolds(e.w, l.s.rohr.D, st.rho, st.eta);
    switch (t.art) {
    case Art::Rohr: e.lambda = Reibungszahl(e.Re, l.s.rohr.k / l.s.rohr.D); return rohr(l, t, e);
    case Art::Element: e.dp_statisch = st.rho * g * l.dz; return element(l, t, st, e);
    case Art::TStueck: e.dp_statisch = st.rho * g * l.dz; return tstueck(l, t, st, letztes, e);
    case Art::Leer: break;
    }
    return true;
}

QString eingaben_pruefen(const Strang& s)
{
    if (s.teile.empty())
        return QStringLiteral("Es wurden keine Teile eingegeben !");
    if (!(s.rohr.D > 0))
        return QStringLiteral("Der Innendurchmesser des Strangs fehlt.");
    if (!(s.rohr.k >= 0))
        return QStringLiteral("Die Rauhigkeit des Strangs darf nicht negativ sein.");
    if (!(s.m > 0))
        return QStringLiteral("Die Menge des Strangs fehlt.");
    if (s.medium.gas ? !(s.medium.rho_N > 0 && s.medium.eta_N > 0) : s.medium.T.empty())
        return QStringLiteral("Das Medium des Strangs fehlt oder ist unvollständig.");
    if (!(s.anfang.p > 0) || !(s.anfang.T > 0))
        return QStringLiteral("Der Anfangsdruck oder die Anfangstemperatur ist ungültig.");
    return {};
}

} // namespace

Strangergebnis Strang_Berechnen(const Strang& s, Beobachter* beobachter)
{
    Strangergebnis r;
    r.meldung = eingaben_pruefen(s);
    if (!r.meldung.isEmpty())
        return r;
    r.teile.reserve(s.teile.size());
    Zustand z = s.anfang;
    double m = s.m;
    const int n = static_cast<int>(s.teile.size());
    for (int i = 1; i <= n; ++i) {
        Teilergebnis e;
        const Teil& t = s.teile[static_cast<std::size_t>(i - 1)];
        const Lage l{s, i, z, m, beobachter, &r.meldung, t.dz};
        if (!teil_berechnen(l, t, i == n, e)) {
            r.fehlerteil = i;
            return r;
        }
        z.p -= e.dp;
        z.T -= e.dT;
        m = e.m_hinter;
        if (beobachter)
            beobachter->teil(i, e);
        r.teile.push_back(e);
    }
    r.meldung.clear(); // a coarse integration that was refined may have left a text
    r.ende = z;
    r.dp = s.anfang.p - z.p;
    r.dT = s.anfang.T - z.T;
    r.berechnet = true;
    return r;
}

Strang Strang_aus_Projekt(const StrangRecord& r, const TeilRecord* teile, int anzahl,
                          const MediumFrecord& fluessigkeit, double emissionsgrad,
                          const MediumGrecord* gas)
{
    auto d = [](Real x) { return static_cast<double>(x); };
    Strang s;
    s.medium.gas = r.ist_Gas();
    s.medium.rho_N = d(r.DichteNorm);
    if (s.medium.gas) {
        s.medium.eta_N = d(r.VdynNorm) * 1e-3; // cP
        s.medium.C = d(r.c);
        if (gas && gas->Kritisch) {
            s.medium.realgas = true;
            s.medium.Tkrit = d(gas->Tkrit);
            s.medium.pkrit = d(gas->pkrit) * Pa_je_bar;
            s.medium.omega = d(gas->omega);
        }
    } else {
        for (int i = 1; i <= Max_Tabellenzeilen && fluessigkeit.Temperatur[i] != Tabellenende;
             ++i) {
            s.medium.T.push_back(d(fluessigkeit.Temperatur[i]) + T_Norm);
            s.medium.rho.push_back(d(fluessigkeit.Dichte[i]));
            s.medium.nu.push_back(d(fluessigkeit.Viskositaet[i]) * 1e-6); // cSt
        }
        s.medium.wasser = Ist_Wasser(fluessigkeit.Mediumname.str());
        if (fluessigkeit.Waermeleitfaehigkeit.size() == s.medium.T.size())
            for (Real x : fluessigkeit.Waermeleitfaehigkeit)
                s.medium.lambda.push_back(d(x));
    }
    s.rohr = {d(r.D) / 1000, d(r.k) / 1000};
    s.waerme.berechnen = r.Waerme_berechnen;
    s.waerme.Ad = d(r.Ad) / 1000;
    s.waerme.s_iso = d(r.Isolierdicke) / 1000;
    s.waerme.lambda_rohr = d(r.waermeleitfaehigkeit_Rohr);
    s.waerme.lambda_iso = d(r.waermeleitfaehigkeit_Isolierung);
    s.waerme.w_luft = d(r.wWind);
    s.waerme.T_luft = d(r.Taussen) + T_Norm;
    s.waerme.eps = emissionsgrad;
    s.waerme.cp = d(r.cp) * 1000; // kJ/(kg K)
    s.anfang = {d(r.Prel) * Pa_je_bar + p_Norm, d(r.Trel) + T_Norm};
    s.m = d(r.QNorm) * d(r.DichteNorm) / 3600;
    for (int i = 0; i < anzahl; ++i) {
        const TeilRecord& t = teile[i];
        Teil u;
        if (t.Typ == Typ_Rohr) {
            u.art = Art::Rohr;
            u.L = d(t.Stueck);
        } else if (t.Typ == Typ_Element) {
            u.art = Art::Element;
            u.n = d(t.Stueck);
            // An entry (Kv, orifice, change of size) gives the zeta value; a list entry the
            // handbook covers takes K = n f_T.
            const std::optional<Real> zeta_angabe = Zeta_Aus_Angabe(t.Zusatz, r.D);
            u.zeta = d(zeta_angabe.value_or(t.Zeta));
            u.fehler = Angabefehler(t.Zusatz, r.D);
            if (Angabequelle(t.Zusatz, r.D) == Kquelle::Blende)
                u.bohrung = d(t.Zusatz.Blende) / 1000;
            if (!zeta_angabe)
                u.n_ft = Element_n_Crane(t.Benennung.str(), u.zeta, s.rohr.D).value_or(0);
        } else if (t.Typ >= 1 && t.Typ <= 6) {
            u.art = Art::TStueck;
            u.n = d(t.Stueck);
            u.Typ = t.Typ;
            u.Winkel = t.Abzweigwinkel;
            u.d2 = d(t.d2_innen) / 1000;
            u.Q2 = d(t.Q2);
            u.Q2_Einheit = t.Q2_Einheit;
        }
        if (u.art != Art::Leer)
            u.dz = d(t.Zusatz.Hoehe);
        s.teile.push_back(u);
    }
    return s;
}

} // namespace heute
