// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "projekt.h"

#include <QString>

// Writes the medium files the benchmark projects use ("Wasser.FLU", "Luft.GAS") into `ordner`.
void Bench_Medien_Schreiben(const QString& ordner);

// Fills P with `straenge` runs of `teile` mixed parts each (pipes, valves, bends, T-pieces);
// odd runs carry hot water with heat loss, even runs compressed air.
void Bench_Projekt_Fuellen(Projekt& P, int straenge, int teile);

// Fills P with a hot-water tree of `straenge` runs by today's method: run s > 1 branches off run
// s / 2 at a T1, every run ends at a consumer of 300 kg/h, the pipes lose heat; the root starts
// at 6 bar gauge. No pump.
void Bench_Netz_Fuellen(Projekt& P, int straenge);
