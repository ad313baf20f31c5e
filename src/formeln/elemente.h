// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Zeta values of fittings given by what the maker or the standard states instead of a zeta value:
// a valve's flow coefficient, an orifice plate's bore, a change of the pipe's size. Every zeta is
// referred to the velocity in the run's pipe, as every zeta of the program is.

#include "projekt.h"

#include <QString>
#include <optional>

// Kv in m³/h of water (1000 kg/m³) at a pressure loss of 1 bar:
//   dp = 1 bar (Q / Kv)² rho / 1000 = zeta rho w² / 2, w = Q / (3600 A)
//   => zeta = 2 · 10⁵ / 1000 · (3600 A)² / Kv²  (A in m²).
Real Zeta_Aus_Kv(Real Kv, Real D_mm);

// Cv in US gallons per minute at 1 psi, as Kv: Kv = Cv · 0.2271247 / √0.06894757.
Real Kv_Aus_Cv(Real Cv);

// The permanent pressure loss of an orifice plate with bore d in a pipe of diameter D:
//   zeta = (√(1 − β⁴ (1 − C²)) / (C β²) − 1)², β = d / D,
// with the discharge coefficient C of the Reader-Harris/Gallagher equation for corner tappings
// (ISO 5167-2:2003, equation 4, L1 = L'2 = 0): C = 0.5961 + 0.0261 β² − 0.216 β⁸, and for
// D < 71.12 mm + 0.011 (0.75 − β)(2.8 − D / 25.4 mm); with the pipe's Reynolds number Re
// (0: a large one, as a fixed zeta value needs) also + 0.000521 (10⁶ β / Re)^0.7
// + (0.0188 + 0.0063 A) β^3.5 (10⁶ / Re)^0.3, A = (19000 β / Re)^0.8.
Real Zeta_Blende(Real d_mm, Real D_mm, Real Re = 0);

// A change of size from the run's diameter D1 to D2 over a cone of total angle theta (0 or 180:
// sudden), after Crane (TP-410, A-26) with β = d_small / d_large:
//   contraction, to the velocity upstream: θ ≤ 45°: 0.8 sin(θ/2)(1 − β²) / β⁴,
//                                          else:    0.5 √sin(θ/2) (1 − β²) / β⁴;
//   expansion, to the velocity upstream:   θ ≤ 45°: 2.6 sin(θ/2)(1 − β²)², else: (1 − β²)².
Real Zeta_Querschnitt(Real D1_mm, Real D2_mm, Real winkel_grad);

// The zeta value a special element's entry gives in a run of inner diameter D; nothing for an
// element without such an entry (its zeta value is the one entered) or for an entry that cannot
// be (a bore not smaller than the pipe).
std::optional<Real> Zeta_Aus_Angabe(const TeilRecord::Zusatzwerte& z, Real D_mm);

// Which entry gives a special element's zeta value (the order of Zeta_Aus_Angabe); Keine when
// Zeta_Aus_Angabe gives none.
Kquelle Angabequelle(const TeilRecord::Zusatzwerte& z, Real D_mm);

// Why a special element's entry gives no zeta value in a run of inner diameter D; empty when it
// gives one or when there is none.
QString Angabefehler(const TeilRecord::Zusatzwerte& z, Real D_mm);
