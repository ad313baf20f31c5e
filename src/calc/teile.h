// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "projekt.h"

// Pressure and temperature loss of part i of the current run, from the inlet state p (bar,
// absolute) and T (°C), in Anz_Schleifen sub-steps. dp in bar, dT in K; for a pipe Zeta is
// the mean of lambda / d in 1/m.
bool Rohr_Berechnen(Projekt& P, int i, Real& dp, Real& dT, Real p, Real T, Real& Zeta);
bool Zeta_Element_Berechnen(Projekt& P, int i, Real& dp, Real& dT, Real p, Real T);

// Zeta value of part i of the current run, a T-piece, referred to the run's velocity.
bool T_Stueck_Zeta(Projekt& P, int i, Real& Zeta);

// Converts the branch flow of part i of run s from the unit it was entered in.
bool Q2_aus_Nm3(Projekt& P, int s, int i);
bool Q2_aus_Bm3(Projekt& P, int s, int i);
bool Q2_aus_Kg(Projekt& P, int s, int i);

// The conversion after the part's unit, without filling the display texts (each Q2_aus_ fills
// them for the current run; the run calculation does that once at its end instead).
enum class Q2_Umrechnung { Keine, Umgerechnet, Fehler };
Q2_Umrechnung Q2_Umrechnen(Projekt& P, int s, int i);

extern const QString Meldung_Druck_viel_groesser;
extern const QString Meldung_Druck_groesser;
extern const QString Meldung_TStueck_Eingabe;
extern const QString Meldung_TStueck_Laufzeit;
