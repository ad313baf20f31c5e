// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The network of a project's linked runs: which run feeds which, where each ends, the order of
// the calculation, and why links that make no tree are refused.

#include "projekt.h"

#include <QStringList>
#include <vector>

// How a run of the network is fed at its start.
enum class Zulauf : std::uint8_t {
    Wurzel,      // the root: its start state is given
    Abzweig,     // the other leg of a dividing T-piece of run `von`
    Weiter,      // the end of run `von`
    Verbraucher, // the outlet of the consumer at the end of run `von`
};

// Where a run of the network goes at its end.
enum class Ablauf : std::uint8_t {
    Verbraucher,   // its consumer
    Weiter,        // the start of run `nach`
    Zusammenfluss, // the other leg of the joining T-piece `nach_teil` of run `nach`
    Pumpe,         // back to the root through the pump (a return's end)
    Offen,         // nowhere: a return without a pump ends at 0 bar gauge
};

// The entry for run nr of a list of runs' entries; none when the list has none.
template <class T> const T* Nach_Strang(const std::vector<T>& liste, int nr)
{
    for (const T& x : liste)
        if (x.nr == nr)
            return &x;
    return nullptr;
}

struct Netzstrang {
    int nr = 0;
    Zulauf zulauf = Zulauf::Wurzel;
    int von = 0;
    int von_teil = 0; // Abzweig: the T-piece of `von`
    Ablauf ablauf = Ablauf::Offen;
    int nach = 0;
    int nach_teil = 0;
    // Past a consumer: its flow comes from the start, its pressure from the end.
    bool ruecklauf = false;
    // The run's linked T-pieces (part numbers, ascending) and the run at each one's other leg.
    std::vector<int> tstuecke, tstueck_strang;
};

struct Netzgraph {
    // The runs of the network, each after every run it needs: the run feeding it, and the runs
    // joining it at its T-pieces.
    std::vector<Netzstrang> straenge;
    // Why the links make no network that can be calculated; empty when they make one.
    QStringList gruende;

    const Netzstrang* strang(int nr) const { return Nach_Strang(straenge, nr); }
    bool ok() const { return gruende.isEmpty(); }
};

// "Strang 3 „Vorlauf Süd“", or "Strang 3" for a run without a name of its own.
QString Strang_Name(const Projekt& P, int s);
// "3 Vorlauf Süd", or "3": for tables and the schematic.
QString Strang_Kurzname(const Projekt& P, int s);

// Whether the project links any runs at all (a root, a continuation, a T-piece, a consumer).
bool Netz_Vorhanden(const Projekt& P);

// T-pieces whose flow divides (T1, T2, T5); the others join.
bool TStueck_Teilend(int typ);

// The network from the root P.Netz.Wurzel over every link reached from it, or the reasons why
// there is none. Runs the root does not reach are no part of it.
Netzgraph Netz_Bilden(const Projekt& P);
