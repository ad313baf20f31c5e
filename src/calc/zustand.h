// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "projekt.h"

// The operating state of the current run. Each routine needs its inputs to be present
// (at least 1e-10) and otherwise changes nothing; an arithmetic fault sets the field it
// writes to 0. All but Geschwindigkeit_Berechnen fill the display texts on success.
bool Dichte_Betrieb_Gas(Projekt& P);
bool QBetr_aus_QNorm(Projekt& P);
bool QNorm_aus_QBetr(Projekt& P);
bool QKg_aus_QNorm(Projekt& P);
bool QNorm_aus_QKg(Projekt& P);
bool QBetr_aus_QKg(Projekt& P);
bool Visk_Betrieb_Gas(Projekt& P);
bool Geschwindigkeit_Berechnen(Projekt& P);

// Reynolds number, flow regime and friction factor for velocity w (m/s), density rho (kg/m³),
// kinematic viscosity nu (cSt, liquids) and dynamic viscosity eta (cP, gases) with the pipe
// data of the current run.
bool Reibungszahl_Berechnen(Projekt& P, std::uint8_t& Bereich, Real& Re, Real& La, Real w, Real rho,
                            Real nu, Real eta);

// The same for the pipe data D, k of a liquid or gas, touching no run: the form the sub-steps of a
// part use (their run record does not change while they run, so there is nothing to back up).
// An arithmetic fault sets Bereich to 4 and may leave Re written.
enum class Reibung { Berechnet, Eingabe_fehlt, Rechenfehler };
Reibung Reibung_am_Punkt(std::uint8_t& Bereich, Real& Re, Real& La, Real w, Real rho, Real nu,
                         Real eta, Real D, Real k, bool gas);

// The gas density law at a gauge pressure + 1 (p, bar) and temperature T (°C).
Real Gasdichte(Real p, Real T, Real DichteNorm);

// The Sutherland law at T (°C).
Real Gasviskositaet(Real T, Real VdynNorm, Real c);
