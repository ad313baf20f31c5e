// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "projekt.h"

// Pump and NPSH formulas (g = 9.81 m/s², 1 bar = 100 000 Pa). Each returns false on an
// arithmetic fault (a density or an efficiency of 0, for instance) and leaves its result alone.

// Shaft power in W for density rho (kg/m³), flow Q (m³/h), height H (m), friction loss R (bar)
// and pump efficiency etaP (%).
bool Wellenleistung(Real& PW, Real rho, Real Q, Real H, Real R, Real etaP);

// Motor power in W for the shaft power PW and the motor efficiency etaM (%).
bool Motorleistung(Real& PM, Real PW, Real etaM);

// Available NPSH in m: density rho, flow Q (m³/h), height H (m), suction friction loss R (bar),
// inlet area A (m²), gauge pressure pe, air pressure pL and vapour pressure pd (bar).
bool NPSH_Anlage(Real& NPSH, Real rho, Real Q, Real H, Real R, Real A, Real pe, Real pL, Real pd);
