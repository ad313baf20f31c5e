// SPDX-License-Identifier: GPL-3.0-or-later
#include "heute.h"

#include <cmath>

namespace heute {

namespace {
constexpr double Re_laminar = 2320;   // below: laminar
constexpr double Re_turbulent = 4000; // from here: Colebrook-White
} // namespace

double Reynolds(double w, double D, double rho, double eta)
{
    return w * D * rho / eta; // Reynolds 1883: Re = w D / nu
}

double Colebrook(double Re, double relative_rauheit)
{
    // Clamond 2009, Ind. Eng. Chem. Res. 48, 3665, algorithm "colebrook" (two quartic iterations)
    const double X1 = relative_rauheit * Re * 0.123968186335417556;
    const double X2 = std::log(Re) - 0.779397488455682028;
    double F = X2 - 0.2;
    double E = (std::log(X1 + F) - 0.2) / (1 + X1 + F);
    F = F - (1 + X1 + F + 0.5 * E) * E * (X1 + F) / (1 + X1 + F + E * (1 + E / 3));
    E = (std::log(X1 + F) + F - X2) / (1 + X1 + F);
    F = F - (1 + X1 + F + 0.5 * E) * E * (X1 + F) / (1 + X1 + F + E * (1 + E / 3));
    F = 1.151292546497022842 / F;
    return F * F;
}

bool Im_Uebergang(double Re)
{
    return Re >= Re_laminar && Re < Re_turbulent;
}

double Reibungszahl(double Re, double relative_rauheit)
{
    const double laminar = 64 / Re; // Hagen-Poiseuille: lambda = 64 / Re
    if (Re < Re_laminar)
        return laminar;
    const double turbulent = Colebrook(Re, relative_rauheit);
    if (Re >= Re_turbulent)
        return turbulent;
    // Linear blend in Re between the two laws, so that lambda has no jump at either bound.
    const double t = (Re - Re_laminar) / (Re_turbulent - Re_laminar);
    return laminar + t * (turbulent - laminar);
}

} // namespace heute
