// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "meldungen.h"
#include "projekt.h"

#include <functional>
#include <vector>

// The outcome of one run calculated by Straenge_Berechnen: whether it was calculated and the
// messages of its calculation in the order they came.
struct Strangberechnung {
    int nr = 0;
    bool berechnet = false;
    std::vector<Meldung> meldungen;
};

// Calculates the runs von..bis of P as "Strang berechnen" does after each run was chosen: the
// run's medium is read from `ordner`, its state taken from it and its parts calculated. With
// more than one worker, each calculates whole runs on a copy of the project with its own message
// collector; the results go back into P in run order, so that P, the results and the messages are
// those of calculating the runs one after the other in this thread. P's current run is then the
// last run. A stop requested through P.Fortschritt leaves the runs not yet finished as they were.
// `rechnen` calculates the current run of the project it is given (Strang_Berechnen when empty);
// it runs in the workers, each time on the worker's own copy.
std::vector<Strangberechnung>
Straenge_Berechnen(Projekt& P, const QString& ordner, int von, int bis, int arbeiter,
                   const std::function<bool(Projekt& P, int s)>& rechnen = {});

// The number of workers when none is asked for: one per processor core.
int Arbeiter_Vorgabe();
