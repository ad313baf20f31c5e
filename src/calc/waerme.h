// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "projekt.h"

// Heat flow q (W per metre of pipe) through one cylindrical layer from di to da (mm) with
// conductivity lambda (W/(m K)) and an outer film at wind speed wWind (m/s), from the medium
// at Tm to the air at Ta (both K).
bool Waermestrom_Berechnen(Real& q, Real wWind, Real da, Real di, Real lambda, Real Ta, Real Tm);

// Temperature drop dT (K/m) for a heat flow q (W/m), heat capacity cp (kJ/(kg K)) and mass
// flow m (kg/h).
bool Temperaturabfall_Berechnen(Real& dT, Real q, Real cp, Real m);

// Temperature drop per metre of the current run at the medium temperature Tm (K); 0 when
// there is none.
Real Temperaturabfall_je_Meter(const Projekt& P, Real Tm);

// The heat loss of one run with everything but the medium temperature worked out once, for the
// sub-steps of its pipes. je_Meter(Tm) is Temperaturabfall_je_Meter of that run.
class Waermeverlust {
  public:
    explicit Waermeverlust(const StrangRecord& r);
    Real je_Meter(Real Tm) const;

  private:
    Real Ta_, cp_, m_;
    Real widerstand_ = 0;
    bool moeglich_ = false;
};

// Heat flow per metre (Waermestrom) and temperature drop per metre (dtJeMeter) of the current
// run at its start temperature, when its heat loss is switched on; each 0 when it cannot be
// computed. Other runs and a run without heat loss are left alone.
void Waermeverlust_am_Anfang(Projekt& P);
