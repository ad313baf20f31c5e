// SPDX-License-Identifier: GPL-3.0-or-later
// Loss coefficients of T-pieces, valves and bends after the handbook Crane, "Flow of Fluids
// Through Valves, Fittings, and Pipe", Technical Paper No. 410 (2009), chapter A and its tee
// equations.
#include "heute.h"

#include <QLocale>
#include <array>
#include <cmath>
#include <numbers>

namespace heute {

namespace {

constexpr double Pi = std::numbers::pi;

// Linear interpolation in a table with ascending x, held at its ends.
template <std::size_t N>
double interpolieren(double x, const std::array<double, N>& xs, const std::array<double, N>& ys)
{
    if (x <= xs.front())
        return ys.front();
    for (std::size_t i = 1; i < N; ++i)
        if (x <= xs[i])
            return ys[i - 1] + (x - xs[i - 1]) / (xs[i] - xs[i - 1]) * (ys[i] - ys[i - 1]);
    return ys.back();
}

// The tee equations share one form: K = C (1 + D (q/b)² - E (1 - q)² - F/b q²) for joining and
// K = G (1 + H (q/b)² - J (q/b) cos a) for dividing flows, q = Q_branch / Q_combined, b the
// ratio of the branch's to the run's cross-section.
struct Tee {
    double b; // (d_branch / D_run)²
    double q; // branch flow / combined flow
    double winkel;
};

Tee tee(double D_run, double D_abzweig, double Q_gerade, double Q_abzweig, double winkel)
{
    const double beta = D_abzweig / D_run;
    return {beta * beta, Q_abzweig / (Q_gerade + Q_abzweig), winkel};
}

double zusammen_abzweig(const Tee& t)
{
    const double C = t.b <= 0.35 ? 1.0 : t.q <= 0.4 ? 0.9 * (1 - t.q) : 0.55;
    static constexpr std::array<double, 4> winkel{30, 45, 60, 90};
    static constexpr std::array<double, 4> F{1.74, 1.41, 1.0, 0};
    const double f = interpolieren(t.winkel, winkel, F);
    const double qb = t.q / t.b;
    return C * (1 + qb * qb - 2 * (1 - t.q) * (1 - t.q) - f / t.b * t.q * t.q);
}

double zusammen_gerade(const Tee& t)
{
    if (t.winkel >= 75)
        return 1.55 * t.q - t.q * t.q;
    static constexpr std::array<double, 3> winkel{30, 45, 60};
    static constexpr std::array<double, 3> F{1.74, 1.41, 1.0};
    const double f = interpolieren(t.winkel, winkel, F);
    return 1 - (1 - t.q) * (1 - t.q) - f / t.b * t.q * t.q;
}

double teilen_abzweig(const Tee& t)
{
    const bool eng = t.winkel < 60 || std::sqrt(t.b) <= 2.0 / 3;
    const double H = eng ? 1.0 : 0.3, J = eng ? 2.0 : 0.0;
    double G;
    if (t.winkel < 75) {
        if (t.b <= 0.35)
            G = t.q <= 0.4 ? 1.1 - 0.7 * t.q : 0.85;
        else
            G = t.q <= 0.6 ? 1.0 - 0.6 * t.q : 0.6;
    } else {
        G = t.b <= 2.0 / 3 ? 1.0 : 1 + 0.3 * t.q * t.q;
    }
    const double qb = t.q / t.b;
    return G * (1 + H * qb * qb - J * qb * std::cos(t.winkel * Pi / 180));
}

double teilen_gerade(const Tee& t)
{
    const double M = t.b <= 0.4 ? 0.4 : t.q <= 0.5 ? 2 * (2 * t.q - 1) : 0.3 * (2 * t.q - 1);
    return M * t.q * t.q;
}

// Crane's radius ratio r/d of a smooth 90° bend to its K / f_T: the table of chapter A
// (r/d 1 … 20: 20, 14, 12, 12, 14, 17, 24, 30, 34, 38, 42, 50) as the smooth polynomial in
// (r/d - 10.5) / 9.5 through it that fluids' bend_rounded_Crane uses (Bell, fluids 1.0).
double bogen90_n(double r_d)
{
    static constexpr std::array<double, 17> c{
        111.75011378177442,  -331.89911345404107, -27.841951521656483, 1066.8916917931147,
        -857.8702190626232,  -1151.4621655498092, 1775.2416673594603,  216.37911821941805,
        -1458.1661519377653, 447.169127650163,    515.361158769082,    -322.58377486107577,
        -38.38349416327068,  71.12796602489138,   -16.198233745350535, 19.377150177339015,
        31.107110520349494};
    const double x = 0.105263157894736836 * (std::clamp(r_d, 1.0, 20.0) - 10.5);
    double n = 0;
    for (double k : c)
        n = n * x + k;
    return n;
}

// The entries of the parts page's lists that the handbook covers, by the name and the classic
// zeta the list writes into the part. Eckhahn and Schmutzfänger have no handbook value.
struct Listeneintrag {
    const char* name;
    double zeta;
    double n;          // K / f_T; 0: a bend or butterfly valve, see below
    double r_d = 0;    // smooth bend: radius ratio
    double winkel = 0; // bend: angle in degrees
    bool gehrung = false;
};

constexpr std::array<Listeneintrag, 21> Liste{{
    {"Geradesitzventil", 6.0, 340}, // globe valve
    {"Schrägsitzventil", 2.0, 55},  // Y-pattern globe valve
    {"Eckventil", 4.0, 150},        // angle valve
    {"Hahn", 1.2, 18},              // plug valve, straight way
    {"Kugelhahn", 0.5, 3},          // ball valve, full bore
    {"Schieber", 0.5, 8},           // gate valve, full bore
    {"Klappe", 1.0, 0},             // butterfly valve, centric: by size
    {"Rückschlagklappe", 1.5, 100}, // swing check valve
    {"Rückschlagventil", 8.0, 600}, // lift check valve, globe type
    {"Bogen 45° r = 1 x d", 0.3, 0, 1, 45},
    {"Bogen 90° r = 1 x d", 0.5, 0, 1, 90},
    {"Bogen 45° r = 1,5 x d", 0.24, 0, 1.5, 45},
    {"Bogen 90° r = 1,5 x d", 0.4, 0, 1.5, 90},
    {"Bogen 45° r = 3 x d", 0.18, 0, 3, 45},
    {"Bogen 90° r = 3 x d", 0.3, 0, 3, 90},
    {"Bogen 45° r = 5 x d", 0.15, 0, 5, 45},
    {"Bogen 90° r = 5 x d", 0.25, 0, 5, 90},
    {"Bogen 45° r = 10 x d", 0.12, 0, 10, 45},
    {"Bogen 90° r = 10 x d", 0.2, 0, 10, 90},
    {"Winkel 45° ", 0.5, 15, 0, 45, true}, // mitre bends
    {"Winkel 90° ", 1.5, 60, 0, 90, true},
}};

} // namespace

double Ft_Crane(double D)
{
    // fluids' ft_Crane: Colebrook at rho w D / eta = 7.5e6 D (D in m) with the roughness of bare
    // carbon steel after Farshad & Rieke 2006, eps = 3.4126825352925e-5 D^-1.0112 relative.
    return Colebrook(7.5e6 * D, 3.4126825352925e-5 * std::pow(D, -1.0112));
}

double TStueck_K_Crane(int Typ, double winkel, double D, double d2, double m_gerade,
                       double m_abzweig)
{
    const Tee t = tee(D, d2, m_gerade, m_abzweig, winkel);
    switch (Typ) {
    case 1: return teilen_abzweig(t);
    case 2: return teilen_gerade(t);
    case 3: return zusammen_abzweig(t);
    case 4: return zusammen_gerade(t);
    default: return std::nan("");
    }
}

double Bogen_n_Crane(double r_d, double winkel)
{
    const double n90 = bogen90_n(r_d);
    // Crane: K of a bend of n 90° turns = (n - 1)(0.25 pi f_T r/d + 0.5 K90) + K90, taken for
    // any angle as fluids does.
    return (winkel / 90 - 1) * (0.25 * Pi * std::clamp(r_d, 1.0, 20.0) + 0.5 * n90) + n90;
}

double Gehrung_n_Crane(double winkel)
{
    static constexpr std::array<double, 7> w{0, 15, 30, 45, 60, 75, 90};
    static constexpr std::array<double, 7> n{2, 4, 8, 15, 25, 40, 60};
    return interpolieren(winkel, w, n);
}

double Einlauf_K_Crane(double r_d)
{
    // Inward flush entrance, sharp-edged (r/d = 0) to well rounded (r/d >= 0.15).
    static constexpr std::array<double, 6> r{0.0, 0.02, 0.04, 0.06, 0.1, 0.15};
    static constexpr std::array<double, 6> K{0.5, 0.28, 0.24, 0.15, 0.09, 0.04};
    return interpolieren(r_d, r, K);
}

double Einlauf_vorstehend_K_Crane()
{
    return 0.78; // inward-projecting pipe entrance
}

double Auslauf_K_Crane()
{
    return 1.0; // into a tank: the velocity head is lost
}

std::optional<double> Element_n_Crane(const QString& benennung, double zeta, double D)
{
    for (const Listeneintrag& e : Liste) {
        if (benennung != QString::fromUtf8(e.name))
            continue;
        // A changed zeta is the user's own value: it stays.
        if (std::abs(zeta - e.zeta) > 1e-9 * e.zeta)
            return std::nullopt;
        if (e.gehrung)
            return Gehrung_n_Crane(e.winkel);
        if (e.r_d > 0)
            return Bogen_n_Crane(e.r_d, e.winkel);
        if (e.n > 0)
            return e.n;
        // Centric butterfly valve: 45 f_T for 2"-8", 35 for 10"-14", 25 from 16".
        return D <= 0.2286 ? 45.0 : D <= 0.381 ? 35.0 : 25.0;
    }
    return std::nullopt;
}

QString Element_K_Text(const QString& benennung, double zeta, double D)
{
    const auto n = Element_n_Crane(benennung, zeta, D);
    if (!n)
        return {};
    const double gerundet = std::round(*n * 10) / 10;
    return QStringLiteral("K = %1·f_T").arg(QLocale().toString(gerundet, 'g', 4));
}

} // namespace heute
