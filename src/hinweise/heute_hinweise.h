// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "heute.h"
#include "hinweise.h"
#include "ursachen.h"

#include <vector>

// Gathers the notes of a run calculated "nach heutigem Stand" from the sub-steps of its converged
// integration (set it as the calculation's Beobachter) and from its result afterwards.
class Heutige_Hinweise final : public heute::Beobachter {
  public:
    Heutige_Hinweise(const Projekt& P, const Hinweisgrenzen& grenzen);

    void schritt(const heute::Schritt& s) override;
    void teil(int nr, const heute::Teilergebnis& e) override;

    std::vector<Hinweis> Ergebnis() const;

  private:
    struct Teilmerker {
        double Re_Uebergang = -1;
        double w_max = 0, Mach_max = 0;
        double w_abzweig_max = 0;                       // in a T-piece's branch
        double p_Dampf = -1, T_Dampf = 0, ps_Dampf = 0; // bar absolute, °C, bar
        double dp = 0, dp_turbulent = 0;                // Pa, as the part's result has them
    };

    const Projekt& P_;
    int strang_;
    Hinweisgrenzen grenzen_;
    bool gas_, wasser_;
    double ps_schranke_;  // bar; above this pressure the water cannot boil
    heute::Zustand ende_; // the last sub-step's state
    std::vector<Teilmerker> teile_;
};

// The notes that compare the two methods: parts whose pressure loss or a run whose temperature
// loss differs by more than 5 % between them, each with its causes (Teilursachen). The parts of
// one run with the same causes share one note, at the part with the largest difference, which
// names them all.
std::vector<Hinweis> Verfahrenshinweise(const Vergleichswerte& w);
// The same from the run after the classic calculation and today's result; none when today's
// method failed.
std::vector<Hinweis> Verfahrenshinweise(const Projekt& klassisch, const heute::Strangergebnis& h);

// "3–7, 12": ascending part numbers, three or more in a row joined by a dash.
QString Teilbereiche(const std::vector<int>& teile);
