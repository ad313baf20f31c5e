// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "beobachter.h"
#include "hinweise.h"

#include <array>

// Gathers the notes of the classic calculation of the current run while it runs (set it as
// Projekt::Beobachter) and from its results afterwards. Holds no allocation while it watches.
class Klassische_Hinweise final : public Rechenbeobachter {
  public:
    Klassische_Hinweise(const Projekt& P, const Hinweisgrenzen& grenzen);

    void Punkt_Berechnet(const Rechenpunkt& punkt) override;
    void Tabelle_Verlassen(int teil, Real T) override;

    // The notes; berechnet tells whether the calculation came to its end (only then the parts
    // hold results).
    std::vector<Hinweis> Ergebnis(bool berechnet) const;

  private:
    struct Teilmerker {
        Real Re_Uebergang = -1;
        Real Re_Grenze = -1, Grenze = 0;
        int Grenzfaktor = 0;
        Real w_max = 0, Mach_max = 0;
        Real p_Dampf = -1, T_Dampf = 0, ps_Dampf = 0;
        bool Tabelle = false;
        Real T_Tabelle = 0;
    };

    const Projekt& P_;
    int strang_;
    Hinweisgrenzen grenzen_;
    bool gas_, wasser_;
    Real grenze_glatt_, grenze_rauh_; // Re at 65 D/k and 1300 D/k
    Real ps_schranke_;                // above this pressure the water cannot boil
    std::array<Teilmerker, Max_Teile + 1> teile_{};
};

// Calculates the current run by the classic method (Strang_Berechnen) and gathers its notes.
// With konvergenz a calculated gas run is calculated once more with twice the loops, silently,
// and everything is put back afterwards.
bool Strang_Berechnen_Mit_Hinweisen(Projekt& P, const Hinweisgrenzen& grenzen,
                                    std::vector<Hinweis>& hinweise, bool konvergenz = true);
