// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "projekt.h"

#include <functional>

// The edits of a liquid's table that the medium editor offers. `zeilen` is how many rows the
// editor shows (1 .. zeilen); the checks also look at the row after them.

// Marks row k as gone: the end mark as temperature, -1 as viscosity and density.
void Zeile_Streichen(MediumFrecord& F, int k);

// Orders rows 1 .. zeilen by ascending temperature, each row's values (its thermal conductivity
// too, where the table has one for it) with its temperature.
void Nach_Temperatur_Ordnen(MediumFrecord& F, int zeilen);

// A temperature that appears twice keeps its first row; the later ones are marked as gone.
void Doppelte_Temperaturen_Streichen(MediumFrecord& F, int zeilen);

// A row whose viscosity or density is not above 0 is marked as gone.
void Leere_Zeilen_Streichen(MediumFrecord& F, int zeilen);

// Temperatures from `unten` in steps of `schritt` up to `oben` (the first always), and the end
// mark after the last when the table has room for it.
void Temperaturreihe_Fuellen(MediumFrecord& F, Real unten, Real oben, Real schritt);

// Writes v into every row of `spalte` up to and including the row with F's end mark.
void Spalte_Fuellen(const MediumFrecord& F, Tabelle<Real, Max_Tabellenzeilen>& spalte, Real v);

// Densities from the expansion coefficient beta: rho(T) = rho_ref + beta * (T_ref - T), from the
// first row with a density other than 0. `dichte(k)` tells row k's density entry (false: none),
// `temperatur(k)` its temperature; rows are read in table order up to the end mark. The rows
// passed over on the way to the reference row take their temperature and density as given.
void Dichten_aus_Ausdehnungszahl(MediumFrecord& F, Real beta,
                                 const std::function<bool(int, Real&)>& dichte,
                                 const std::function<Real(int)>& temperatur);

// The density of an expansion coefficient beta at T from a reference density at T_ref.
Real Dichte_bei_Ausdehnung(Real rho_ref, Real T_ref, Real beta, Real T);
