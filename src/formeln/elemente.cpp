// SPDX-License-Identifier: GPL-3.0-or-later
#include "elemente.h"

#include "zahlen.h"

#include <cmath>
#include <numbers>

namespace {

constexpr Real Pi = std::numbers::pi_v<Real>;

Real querschnitt_m2(Real D_mm)
{
    const Real D = D_mm / 1000;
    return Pi / 4 * D * D;
}

} // namespace

Real Zeta_Aus_Kv(Real Kv, Real D_mm)
{
    const Real A = querschnitt_m2(D_mm);
    // Callers pass Kv > 0. With D = 100 mm, 3600 A ≈ 28.27 and its square ≈ 799.4, so 200 · 799.4
    // / 100² ≈ 15.99 for Kv = 100.
    return 2e5L / 1000 * (3600 * A) * (3600 * A) / (Kv * Kv);
}

Real Kv_Aus_Cv(Real Cv)
{
    // The factor is about 0.865, so Cv = 100 gives Kv ≈ 86.5.
    return Cv * 0.2271247L / std::sqrt(0.06894757L);
}

Real Zeta_Blende(Real d_mm, Real D_mm, Real Re)
{
    const Real b = d_mm / D_mm;
    const Real b2 = b * b, b4 = b2 * b2;
    Real C = 0.5961L + 0.0261L * b2 - 0.216L * b4 * b4;
    // The Reynolds terms are added only for a positive, finite Re. The default of 0 skips them.
    if (Re > 0 && std::isfinite(Re)) {
        const Real A = std::pow(19000 * b / Re, 0.8L);
        C += 0.000521L * std::pow(1e6L * b / Re, 0.7L) +
             (0.0188L + 0.0063L * A) * std::pow(b, 3.5L) * std::pow(1e6L / Re, 0.3L);
    }
    if (D_mm < 71.12L)
        C += 0.011L * (0.75L - b) * (2.8L - D_mm / 25.4L);
    const Real x = std::sqrt(1 - b4 * (1 - C * C)) / (C * b2) - 1;
    return x * x;
}

Real Zeta_Querschnitt(Real D1_mm, Real D2_mm, Real winkel_grad)
{
    // An angle outside (0, 180) counts as 180, a sudden change.
    const Real theta = winkel_grad > 0 && winkel_grad < 180 ? winkel_grad : 180;
    const Real s = std::sin(theta / 2 * Pi / 180);
    // Equal diameters take the expansion branch with b = 1, which gives zeta 0.
    const bool verengung = D2_mm < D1_mm;
    const Real b = verengung ? D2_mm / D1_mm : D1_mm / D2_mm;
    const Real b2 = b * b;
    if (verengung)
        return (theta <= 45 ? 0.8L * s : 0.5L * std::sqrt(s)) * (1 - b2) / (b2 * b2);
    return (theta <= 45 ? 2.6L * s : 1) * (1 - b2) * (1 - b2);
}

std::optional<Real> Zeta_Aus_Angabe(const TeilRecord::Zusatzwerte& z, Real D_mm)
{
    if (!(D_mm > 0))
        return std::nullopt;
    // The first positive entry wins in the order Kv, Cv, bore, size change, and the entries after
    // it are ignored.
    if (z.Kv > 0)
        return Zeta_Aus_Kv(z.Kv, D_mm);
    if (z.Cv > 0)
        return Zeta_Aus_Kv(Kv_Aus_Cv(z.Cv), D_mm);
    if (z.Blende > 0)
        return z.Blende < D_mm ? std::optional<Real>(Zeta_Blende(z.Blende, D_mm)) : std::nullopt;
    if (z.Querschnitt > 0)
        return Zeta_Querschnitt(D_mm, z.Querschnitt, z.Winkel);
    return std::nullopt;
}

Kquelle Angabequelle(const TeilRecord::Zusatzwerte& z, Real D_mm)
{
    // Because it calls Zeta_Aus_Angabe first, Keine comes back exactly when no zeta results. The
    // order after that matches.
    if (!Zeta_Aus_Angabe(z, D_mm))
        return Kquelle::Keine;
    return z.Kv > 0       ? Kquelle::Kv
           : z.Cv > 0     ? Kquelle::Cv
           : z.Blende > 0 ? Kquelle::Blende
                          : Kquelle::Querschnitt;
}

QString Angabefehler(const TeilRecord::Zusatzwerte& z, Real D_mm)
{
    // Only the bore can fail, and only when it is the entry in force (no Kv, no Cv) and is not
    // smaller than D.
    if (z.Kv <= 0 && z.Cv <= 0 && z.Blende > 0 && z.Blende >= D_mm)
        return QStringLiteral("Die Bohrung der Blende (%1 mm) ist nicht kleiner als der "
                              "Innendurchmesser des Strangs (%2 mm).")
            .arg(Textzahl(z.Blende, 6, 'g'), Textzahl(D_mm, 6, 'g'));
    return {};
}
