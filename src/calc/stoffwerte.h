// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "projekt.h"

// Material constants the medium editor derives from two measured points.

// The Sutherland constant C of a gas whose dynamic viscosity is eta0 at 0 °C and eta2 at T2 °C:
// the first point of a 0.1 grid at which the Sutherland law reaches eta2. Missing inputs, an
// unreachable target or an arithmetic fault give C = 0 and false.
bool Sutterlandkonstante_Berechnen(Real& C, Real eta2, Real T2, Real eta0);

// The expansion coefficient of a liquid as the density drop in kg/m³ per kelvin between
// (T1, rho1) and (T2, rho2). Refuses T2 <= T1 and rho1 = rho2 with a message; beta keeps its
// value then.
bool Ausdehnungszahl_Berechnen(Real& beta, Real T1, Real rho1, Real T2, Real rho2);
