// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>

// How far a calculation in another thread has come, and the request to stop it. The calculation
// writes the run and the part it is at; a run whose calculation is stopped fails without a
// message of its own and is restored like any failed run.
struct Rechenfortschritt {
    std::atomic<int> strang{0};
    std::atomic<int> teil{0};
    std::atomic<int> fertige_straenge{0};
    std::atomic<bool> abbrechen{false};

    bool abgebrochen() const { return abbrechen.load(std::memory_order_relaxed); }
};

// Thrown from the sub-steps when a stop is requested; the run calculation catches it.
struct Rechenabbruch {};

inline void Abbruch_Pruefen(const Rechenfortschritt* f)
{
    if (f && f->abgebrochen())
        throw Rechenabbruch{};
}
