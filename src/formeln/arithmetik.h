// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "projekt.h"

#include <cmath>
#include <numbers>

// C++ yields NaN or infinity where the calculation must notice a fault: a square root of a
// negative value, a logarithm of zero or less, a division by zero, an overflow. These helpers
// throw Rechenfehler instead, and each calculation routine turns that into its failure path.
struct Rechenfehler {};

constexpr Real Pi = std::numbers::pi_v<Real>;

inline Real pruefen(Real x)
{
    if (!std::isfinite(x))
        throw Rechenfehler{};
    return x;
}

inline Real teilen(Real a, Real b)
{
    if (b == 0)
        throw Rechenfehler{};
    return pruefen(a / b);
}

inline Real wurzel(Real x)
{
    if (!(x >= 0))
        throw Rechenfehler{};
    return std::sqrt(x);
}

inline Real ln(Real x)
{
    if (!(x > 0) || !std::isfinite(x))
        throw Rechenfehler{};
    return std::log(x);
}

// Decimal logarithm as ln x / ln 10.
inline Real lg(Real x)
{
    return ln(x) / std::log(Real(10));
}

// x^e as exp(e * ln x).
inline Real potenz(Real x, Real e)
{
    return pruefen(std::exp(e * ln(x)));
}

// An input counts as present when it is at least this large.
constexpr Real Vorhanden = 1e-10L;

inline bool alle_vorhanden(std::initializer_list<Real> werte, Real grenze = Vorhanden)
{
    for (Real w : werte)
        if (!(w >= grenze))
            return false;
    return true;
}
