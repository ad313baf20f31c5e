// SPDX-License-Identifier: GPL-3.0-or-later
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

// The table of a liquid prepared for the many look-ups of a calculation: where the rows ascend
// strictly and no row from the end mark on lies inside their range, a binary search finds what the
// row-by-row search finds; any other table keeps the row-by-row search. It reads the liquid's
// table in place, so it is valid while that table is unchanged.
class Tabellensuche {
  public:
    explicit Tabellensuche(const MediumFrecord& M);
    const MediumFrecord& medium() const { return M_; }
    bool geordnet() const { return geordnet_; }
    // The first row whose temperature is not below T; T lies within the table.
    int zeile_ab(Real T) const;
    Real kleinste() const { return M_.Temperatur.begin()[0]; }
    Real groesste() const { return M_.Temperatur.begin()[zeilen_ - 1]; }

  private:
    const MediumFrecord& M_;
    int zeilen_ = 0;
    bool geordnet_ = false;
};

// Dichte_Bei and Viskositaet_Bei with the prepared table of P's current liquid.
bool Dichte_Bei(Projekt& P, const Tabellensuche& t, Real& aus, Real T);
bool Viskositaet_Bei(Projekt& P, const Tabellensuche& t, Real& aus, Real T);

// Kinematic viscosity at 20 °C into the current run's VkinNorm.
bool VkinNorm_Bestimmen(Projekt& P);

Real Linear_Interpolieren(Real x1, Real x, Real x2, Real y1, Real y2);

// Viscosity at T on the straight line through (T1, ln ln v1) and (T2, ln ln v2).
Real Viskositaet_Interpolieren(Real T1, Real v1, Real T2, Real v2, Real T);
