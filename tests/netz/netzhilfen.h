// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "projekt.h"

#include <memory>

// A two-pipe water network without heat loss, by today's method: supply run 1 (the root, 3 bar
// gauge, 70 °C) divides at its T1 (part 2) into supply run 2; the consumers at the ends of 1 and
// 2 ("Heizkörper A", 900 kg/h; "Heizkörper B", 600 kg/h) discharge into the returns 3 and 4;
// 4 joins 3 at its T3 (part 2), and 3 ends at the pump (suction 1 bar gauge).
std::unique_ptr<Projekt> heiznetz();

// The same with heat loss (20 mm insulation, 10 °C around) and its consumers given by heat load
// and spread ("Lüfter" 30 kW, 20 K, own loss 0.1 bar; "Platten" 12 kW, 15 K, kv 4 m³/h).
std::unique_ptr<Projekt> heiznetz_mit_waerme();

// The three-run water tree of scripts/referenz_netz.py: run 1 (the root, 3 bar gauge, 70 °C,
// 48.3 x 2.6 mm) with a pipe of 40 m, a T1 to run 2, a pipe of 25 m, a T1 to run 3 and a pipe of
// 10 m to consumer A (500 kg/h); runs 2 and 3 (33.7 x 2.6 mm) with pipes of 30 m and 20 m to
// consumers B (600 kg/h) and C (400 kg/h). No heat loss, no pump.
std::unique_ptr<Projekt> wasserbaum();

// The compressed-air tree of scripts/referenz_netz.py, without heat loss: run 1 (the root,
// 7 bar gauge, 20 °C, 60.3 x 2.9 mm) with pipes of 60, 40, 30 and 20 m and a T1 to runs 2, 3 and 4
// between them, to consumer A (120 kg/h); runs 2, 3 and 4 (33.7 x 2.6 mm) with pipes of 25, 15
// and 10 m to consumers B (80 kg/h), C (60 kg/h) and D (100 kg/h).
std::unique_ptr<Projekt> luftbaum();

// Appends a pipe of length L (m) or a T-piece of a type (1..6) with the branch's inner diameter
// d2 (mm) to run s, linked to run `netz` (0: none).
void rohr_anhaengen(Projekt& P, int s, Real L);
void tstueck_anhaengen(Projekt& P, int s, int typ, Real d2, int netz);
