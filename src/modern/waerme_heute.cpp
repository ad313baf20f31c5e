// SPDX-License-Identifier: GPL-3.0-or-later
#include "heute.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace heute {

namespace {

constexpr double Pi = std::numbers::pi;
constexpr double Sigma = 5.670374419e-8; // Stefan-Boltzmann constant, W/(m² K⁴) (CODATA 2018)
constexpr double g = 9.80665;            // m/s²

// Dry air at 1.01325 bar.
struct Luft {
    double nu, k, Pr;
};

Luft luft_bei(double T)
{
    const double s = std::pow(T / 273.15, 1.5);
    const double mu =
        1.716e-5 * s * (273.15 + 110.4) / (T + 110.4);        // Sutherland, White 2006 Table 1-2
    const double k = 0.0241 * s * (273.15 + 194) / (T + 194); // Sutherland, White 2006 Table 1-3
    const double cp = 1006;                                   // J/(kg K), VDI-Wärmeatlas D2.2
    const double rho = p_Norm / (287.05 * T);                 // ideal gas, R of dry air
    return {mu / rho, k, mu * cp / k};
}

} // namespace

double Alpha_Aussen(double Da, double Ts, double T_luft, double w_luft, double eps)
{
    const double Tf = 0.5 * (Ts + T_luft); // air properties at the film temperature
    const Luft l = luft_bei(Tf);
    double Nu_F = 0;
    if (w_luft > 0) {
        const double Re = w_luft * Da / l.nu;
        // Churchill & Bernstein 1977, J. Heat Transfer 99, 300, eq. (10)
        Nu_F = 0.3 + 0.62 * std::sqrt(Re) * std::cbrt(l.Pr) /
                         std::pow(1 + std::pow(0.4 / l.Pr, 2.0 / 3), 0.25) *
                         std::pow(1 + std::pow(Re / 282000, 5.0 / 8), 0.8);
    }
    const double a = l.nu / l.Pr; // thermal diffusivity
    const double Ra = g / Tf * std::abs(Ts - T_luft) * Da * Da * Da / (l.nu * a);
    // Churchill & Chu 1975, Int. J. Heat Mass Transfer 18, 1049, horizontal cylinder
    const double wurzel_Nu_N = 0.60 + 0.387 * std::pow(Ra, 1.0 / 6) /
                                          std::pow(1 + std::pow(0.559 / l.Pr, 9.0 / 16), 8.0 / 27);
    const double Nu_N = wurzel_Nu_N * wurzel_Nu_N;
    // Mixed convection: Churchill 1977, AIChE J. 23, 10: Nu³ = Nu_F³ + Nu_N³ (assisting flows)
    const double Nu = std::cbrt(Nu_F * Nu_F * Nu_F + Nu_N * Nu_N * Nu_N);
    const double alpha_k = Nu * l.k / Da;
    // Radiation to surroundings at air temperature: eps sigma (Ts² + Ta²)(Ts + Ta)
    const double alpha_s = eps * Sigma * (Ts * Ts + T_luft * T_luft) * (Ts + T_luft);
    return alpha_k + alpha_s;
}

double Waermestrom(const Waerme& w, double D, double Tm, double alpha_innen)
{
    const double Ta = w.T_luft;
    if (Tm == Ta || !(w.Ad > 0) || !(D > 0))
        return 0;
    // The inner film, conduction through the pipe wall and the insulation in series
    // (cylindrical layers).
    double R = alpha_innen > 0 ? 1 / (Pi * D * alpha_innen) : 0; // K m / W
    if (w.Ad > D) {
        if (!(w.lambda_rohr > 0))
            return 0;
        R += std::log(w.Ad / D) / (2 * Pi * w.lambda_rohr);
    }
    double Da = w.Ad;
    if (w.s_iso > 0) {
        if (!(w.lambda_iso > 0))
            return 0;
        Da = w.Ad + 2 * w.s_iso;
        R += std::log(Da / w.Ad) / (2 * Pi * w.lambda_iso);
    }
    // Outer film resistance at a surface temperature.
    auto R_aussen = [&](double Ts) {
        return 1 / (Pi * Da * Alpha_Aussen(Da, Ts, Ta, w.w_luft, w.eps));
    };
    // The surface temperature is the fixed point of Ts = Ta + (Tm - Ta) R_a(Ts) / (R + R_a(Ts));
    // the film depends only weakly on it, so a secant iteration from the first guess converges
    // in a few steps.
    double Ra = 0; // at the last surface temperature tried
    auto h = [&](double Ts) {
        Ra = R_aussen(Ts);
        return Ta + (Tm - Ta) * Ra / (R + Ra) - Ts;
    };
    const double lo = std::min(Ta, Tm), hi = std::max(Ta, Tm);
    double x0 = Tm, h0 = h(x0);
    double x1 = x0 + h0, h1 = h(x1);
    const double genau = 1e-13 * (hi - lo);
    for (int n = 0; n < 50 && std::abs(h1) > genau && h1 != h0; ++n) {
        const double x2 = std::clamp(x1 - h1 * (x1 - x0) / (h1 - h0), lo, hi);
        x0 = x1;
        h0 = h1;
        x1 = x2;
        h1 = h(x1);
    }
    return (Tm - Ta) / (R + Ra);
}

} // namespace heute
