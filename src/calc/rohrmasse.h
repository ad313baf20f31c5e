// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "projekt.h"

#include <QStringList>

// The twenty standard outer diameters as the lists show them (comma as decimal mark).
const QStringList& Durchmesserliste();

// Captions of the five wall-thickness series.
const QStringList& Wanddickenreihen();

// Wall thickness in mm for a series 1..5 and a list index 0..19; anything else gives 0.
Real Wanddicke_aus_Reihe(int Reihe, int Index);
