// SPDX-License-Identifier: GPL-3.0-or-later
#include "heute.h"
#include "zahlen.h"

#include <algorithm>
#include <cmath>

namespace heute {

bool Stoffwerte_Bei(const Medium& m, Zustand z, Stoffwerte& aus, QString* meldung)
{
    if (m.gas) {
        aus.rho = m.rho_N * (z.p / p_Norm) * (T_Norm / z.T); // ideal gas law
        if (m.realgas)
            aus.rho *= Realgasfaktor(m, p_Norm, T_Norm) / Realgasfaktor(m, z.p, z.T);
        // Sutherland 1893: eta = eta_N (T/T_N)^1.5 (T_N + C) / (T + C)
        aus.eta = m.eta_N * std::pow(z.T / T_Norm, 1.5) * (T_Norm + m.C) / (z.T + m.C);
        return true;
    }
    const auto& Tt = m.T;
    // Written so that a temperature that is no number fails as well.
    if (Tt.empty() || !(z.T >= Tt.front() && z.T <= Tt.back())) {
        if (meldung)
            *meldung = QStringLiteral("Für %1 °C enthält die Tabelle der Flüssigkeit keine Werte; "
                                      "bitte ergänzen Sie die Mediendatei.")
                           .arg(Textzahl(Grad_C(z.T), 1));
        return false;
    }
    const auto it = std::lower_bound(Tt.begin(), Tt.end(), z.T);
    std::size_t i = static_cast<std::size_t>(it - Tt.begin());
    if (i == 0)
        i = 1;
    if (Tt.size() == 1) {
        aus.rho = m.rho[0];
        aus.eta = m.nu[0] * m.rho[0];
        return true;
    }
    const double t = (z.T - Tt[i - 1]) / (Tt[i] - Tt[i - 1]);
    aus.rho = m.rho[i - 1] + t * (m.rho[i] - m.rho[i - 1]);
    // ln nu linear in T between table rows (Andrade 1930: nu ~ exp(B / T) over a short range)
    const double nu =
        std::exp(std::log(m.nu[i - 1]) + t * (std::log(m.nu[i]) - std::log(m.nu[i - 1])));
    aus.eta = nu * aus.rho;
    return true;
}

bool Isotherm_Austritt(double p1, double G, double RT, double K, double& p2)
{
    // Isothermal compressible pipe flow (e.g. Shapiro 1953, eq. 6.50):
    // p1² - p2² = G² RT (K + 2 ln(p1 / p2)), valid while w < sqrt(RT), i.e. p > G sqrt(RT).
    const double g2rt = G * G * RT;
    const double p_schall = std::sqrt(g2rt);
    if (!(p1 > p_schall))
        return false;
    auto f = [&](double x) { return p1 * p1 - x * x - g2rt * (K + 2 * std::log(p1 / x)); };
    double lo, hi; // f(lo) >= 0 >= f(hi) for x rising; f falls with x above the sonic pressure
    if (K >= 0) {
        lo = p_schall;
        hi = p1;
        if (f(lo) < 0)
            return false;
    } else {
        lo = p1;
        hi = 2 * p1;
        while (f(hi) > 0)
            hi *= 2;
    }
    // Newton from the incompressible estimate, kept inside the bracket.
    double x = std::sqrt(std::max(p1 * p1 - g2rt * K, lo * lo));
    x = std::clamp(x, lo, hi);
    for (int n = 0; n < 100; ++n) {
        const double fx = f(x);
        if (fx > 0)
            lo = x;
        else
            hi = x;
        const double df = -2 * x + 2 * g2rt / x;
        double neu = df != 0 ? x - fx / df : 0.5 * (lo + hi);
        if (!(neu > lo && neu < hi))
            neu = 0.5 * (lo + hi);
        if (std::abs(neu - x) <= 1e-15 * x) {
            x = neu;
            break;
        }
        x = neu;
    }
    p2 = x;
    return p2 > p_schall;
}

} // namespace heute
