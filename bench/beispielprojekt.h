// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "projekt.h"

#include <QString>

// Writes the medium files the benchmark projects use ("Wasser.FLU", "Luft.GAS") into `ordner`.
void Bench_Medien_Schreiben(const QString& ordner);

// Fills P with `straenge` runs of `teile` mixed parts each (pipes, valves, bends, T-pieces);
// odd runs carry hot water with heat loss, even runs compressed air.
void Bench_Projekt_Fuellen(Projekt& P, int straenge, int teile);
