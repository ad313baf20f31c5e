// SPDX-License-Identifier: GPL-3.0-or-later
// The medium's side of the heat loss: its thermal conductivity and the inner heat-transfer
// coefficient of the pipe.
#include "heute.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace heute {

namespace {

constexpr double R_molar = 8.314462618; // J/(mol K), CODATA 2018

} // namespace

double Waermeleitfaehigkeit_Wasser(double T, double rho)
{
    // IAPWS R15-11 (2011), thermal conductivity of ordinary water substance, eqs. (16) and (17):
    // lambda = lambda0(T) lambda1(T, rho). The critical enhancement lambda2 is left out: it
    // stays below 0.3 % in the liquid up to 200 °C.
    static constexpr std::array<double, 5> L0{2.443221e-3, 1.323095e-2, 6.770357e-3, -3.454586e-3,
                                              4.096266e-4};
    static constexpr std::array<std::array<double, 6>, 5> L1{{
        {1.60397357, -0.646013523, 0.111443906, 0.102997357, -0.0504123634, 0.00609859258},
        {2.33771842, -2.78843778, 1.53616167, -0.463045512, 0.0832827019, -0.00719201245},
        {2.19650529, -4.54580785, 3.55777244, -1.40944978, 0.275418278, -0.0205938816},
        {-1.21051378, 1.60812989, -0.621178141, 0.0716373224, 0, 0},
        {-2.7203370, 4.57586331, -3.18369245, 1.1168348, -0.19268305, 0.012913842},
    }};
    const double t = T / 647.096, d = rho / 322.0;
    double nenner = 0;
    for (std::size_t k = 0; k < L0.size(); ++k)
        nenner += L0[k] / std::pow(t, double(k));
    const double lambda0 = std::sqrt(t) / nenner;
    double summe = 0;
    for (std::size_t i = 0; i < L1.size(); ++i) {
        double innen = 0;
        for (std::size_t j = 0; j < L1[i].size(); ++j)
            innen += L1[i][j] * std::pow(d - 1, double(j));
        summe += std::pow(1 / t - 1, double(i)) * innen;
    }
    const double lambda1 = std::exp(d * summe);
    return 1e-3 * lambda0 * lambda1;
}

bool Ist_Wasser(const QString& mediumname)
{
    return mediumname.trimmed().compare(QStringLiteral("Wasser"), Qt::CaseInsensitive) == 0;
}

double Molmasse(double rho_N)
{
    return rho_N * R_molar * T_Norm / p_Norm; // ideal gas at the norm state
}

double Waermeleitfaehigkeit_Eucken(double eta, double cp, double M)
{
    // Modified Eucken relation (Svehla 1962; Poling, Prausnitz & O'Connell, The Properties of
    // Gases and Liquids, 5th ed. 2001, eq. 10-3.3): lambda M / (eta Cv) = 1.32 + 1.77 R / Cv,
    // with the ideal gas's cv = cp - R/M per kilogram.
    const double R = R_molar / M;
    const double cv = cp - R;
    return eta * cv * (1.32 + 1.77 * R / cv);
}

std::optional<double> Waermeleitfaehigkeit(const Medium& m, Zustand z, const Stoffwerte& st,
                                           double cp)
{
    if (m.gas) {
        const double M = Molmasse(m.rho_N) * Realgasfaktor(m, p_Norm, T_Norm);
        if (!(M > 0) || !(cp > R_molar / M))
            return std::nullopt;
        return Waermeleitfaehigkeit_Eucken(st.eta, cp, M);
    }
    if (m.wasser)
        return Waermeleitfaehigkeit_Wasser(z.T, st.rho);
    if (m.lambda.size() != m.T.size() || m.T.empty() || !(z.T >= m.T.front()) ||
        !(z.T <= m.T.back()))
        return std::nullopt;
    if (m.T.size() == 1)
        return m.lambda[0];
    // Linear between the table rows, as the density.
    const auto it = std::lower_bound(m.T.begin(), m.T.end(), z.T);
    const std::size_t i = std::max<std::size_t>(1, std::size_t(it - m.T.begin()));
    const double t = (z.T - m.T[i - 1]) / (m.T[i] - m.T[i - 1]);
    return m.lambda[i - 1] + t * (m.lambda[i] - m.lambda[i - 1]);
}

bool Hat_Waermeleitfaehigkeit(const Medium& m, double cp)
{
    if (m.gas)
        return m.rho_N > 0 && cp > R_molar / Molmasse(m.rho_N);
    return m.wasser || (!m.T.empty() && m.lambda.size() == m.T.size());
}

double Gnielinski(double Re, double Pr)
{
    // Gnielinski 1976, Int. Chem. Eng. 16, 359, with Petukhov's friction factor for smooth
    // tubes (as Incropera & DeWitt, eqs. 8.62 and 8.21); 3000 <= Re <= 5e6, 0.5 <= Pr <= 2000.
    const double f = 1 / std::pow(0.790 * std::log(Re) - 1.64, 2);
    return f / 8 * (Re - 1000) * Pr / (1 + 12.7 * std::sqrt(f / 8) * (std::pow(Pr, 2.0 / 3) - 1));
}

double Nusselt_Innen(double Re, double Pr)
{
    constexpr double Nu_laminar = 3.66; // fully developed, constant wall temperature
    constexpr double Re_laminar = 2300, Re_turbulent = 4000;
    if (Re <= Re_laminar)
        return Nu_laminar;
    if (Re >= Re_turbulent)
        return Gnielinski(Re, Pr);
    // Linear in Re between the two (Gnielinski 2013, Int. J. Heat Mass Transfer 63, 134).
    const double g = (Re - Re_laminar) / (Re_turbulent - Re_laminar);
    return (1 - g) * Nu_laminar + g * Gnielinski(Re_turbulent, Pr);
}

double Alpha_Innen(double G, double D, double eta, double cp, double lambda)
{
    const double Re = G * D / eta;
    const double Pr = cp * eta / lambda;
    return Nusselt_Innen(Re, Pr) * lambda / D;
}

} // namespace heute
