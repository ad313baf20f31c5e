#pragma once

#include "projekt.h"

// Look-ups in the table of the current liquid (P.Akt_Fluessigkeit): an exact row, else the
// straight line between the neighbouring rows, never beyond the table.

bool Ausserhalb_Tabelle(const Projekt& P, Real T);

// Density at 20 °C; a missing value is shown to the user as a warning.
bool Dichte_Norm_Bestimmen(Projekt& P, Real& aus);

// Density and kinematic viscosity at T; a missing value leaves its text in P.Tabellenmeldung.
bool Dichte_Bei(Projekt& P, Real& aus, Real T);
bool Viskositaet_Bei(Projekt& P, Real& aus, Real T);

// Kinematic viscosity at 20 °C into the current run's VkinNorm.
bool VkinNorm_Bestimmen(Projekt& P);

Real Linear_Interpolieren(Real x1, Real x, Real x2, Real y1, Real y2);

// Viscosity at T on the straight line through (T1, ln ln v1) and (T2, ln ln v2).
Real Viskositaet_Interpolieren(Real T1, Real v1, Real T2, Real v2, Real T);
