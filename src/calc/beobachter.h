// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "projekt.h"

// One evaluated point inside a part: the inlet and the end of every sub-step.
struct Rechenpunkt {
    int Teil = 0;
    Real p = 0; // absolute pressure, bar (gauge + 1)
    Real T = 0; // °C
    Real rho = 0, w = 0, Re = 0, La = 0;
    std::uint8_t Bereich = Bereich_Leer;
    bool Reibung = false; // Re, La and Bereich are valid
};

// Watches the classic calculation of a run (Projekt::Beobachter). The part routines call it only
// when one is set; it must not change the project.
class Rechenbeobachter {
  public:
    virtual ~Rechenbeobachter() = default;
    virtual void Punkt_Berechnet(const Rechenpunkt& punkt) = 0;
    // The medium's table does not cover temperature T (°C) in part teil; the part stops.
    virtual void Tabelle_Verlassen(int teil, Real T) = 0;
};
