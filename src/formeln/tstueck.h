// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "projekt.h"

// Zeta value of a T-piece of type 1..6 (the six arrangements of the parts page), referred to the
// velocity w (m/s) of the total flow in the run's pipe. Q is the total and Q2o the branch flow as
// operating volume flows (m³/h), A and A2 the cross-sections (m²) of the run's pipe and of the
// branch; w = Q / A / 3600. Throws Rechenfehler on an arithmetic fault or an unknown type.
// Both calculation methods use this one formula.
Real TStueck_Zeta(int Typ, int Abzweigwinkel, Real w, Real Q, Real Q2o, Real A, Real A2);
