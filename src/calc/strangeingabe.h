// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "projekt.h"
#include "rohrkatalog.h"

// What follows an entry of the current run: the same steps for the window's fields, the
// preparation of a loaded run and the command-line tool. None of them shows anything.

// The absolute state of a gauge pressure (bar) and a temperature (°C).
inline Real Absoluter_Druck(Real Prel)
{
    return Prel + 1;
}
inline Real Absolute_Temperatur(Real Trel)
{
    return Trel + 273;
}

// The inner diameter D (mm) from the outer diameter and the wall thickness, when the wall
// leaves an inside.
inline bool Innendurchmesser_Moeglich(const StrangRecord& r)
{
    return r.Ad > 2 * r.Wanddicke;
}
inline Real Innendurchmesser(const StrangRecord& r)
{
    return r.Ad - 2 * r.Wanddicke;
}
// The cross-section (m²) of an inner diameter D (mm).
inline Real Querschnitt_Bei(Real D)
{
    return (D / 1000) * (D / 1000) * 3.1417L / 4;
}

// Inner diameter and cross-section from the outer diameter and the wall thickness; a wall that
// leaves no inside becomes 0 and the inner diameter stays.
void Rohrgeometrie(Projekt& P);

// Velocity, Reynolds number, friction factor and regime of the current run.
void Geschwindigkeit_und_Bereich(Projekt& P);

// Operating density, operating flow and operating viscosity at the start state.
void Betriebswerte(Projekt& P);

// After a new start temperature (`temperatur`) or start pressure: the absolute state, the
// operating values, the velocity and the regime anew.
void Betriebszustand_Neu(Projekt& P, bool temperatur);

// A new wall thickness: the geometry, the velocity and the regime anew.
void Wanddicke_Setzen(Projekt& P, Real s);
// A new outer diameter, with the wall thickness of the project's series for the diameter in
// row `index` of the size list (-1: none of the list).
void Aussendurchmesser_Setzen(Projekt& P, Real Ad, int index);

// A size of a pipe catalogue for the current run: its outer diameter and wall with the geometry,
// the velocity and the regime anew, the roughness of a new or a used pipe, the catalogue's
// material and the pipe's thermal conductivity. The run keeps the choice (catalogue, size,
// series, new or used); every value stays open to typing.
void Katalogrohr_Setzen(Projekt& P, const Rohrkatalog& katalog, int reihe, const Katalogrohr& rohr,
                        bool gebraucht);

// A new norm flow, operating flow or mass flow: the other two flows follow, then the velocity
// and the regime. A flow of 0 empties all three. The mass flow returns false when the norm flow
// cannot be had from it; the run then keeps its mass flow and all else.
void Normmenge_Setzen(Projekt& P, Real QNorm);
void Betriebsmenge_Setzen(Projekt& P, Real QBetr);
bool Massestrom_Setzen(Projekt& P, Real QKg);

// A run that changes its state of matter loses its medium and its start state; the same state
// changes nothing (false).
bool Aggregatzustand_Wechseln(Projekt& P, std::uint8_t zustand);

// Takes the medium file `name` of the data folder for the current run: its norm values, its
// cp, the operating values, the velocity and the regime. False when the file could not be read
// (the reader has reported it); the run then names the file and keeps its values.
bool Medium_Waehlen(Projekt& P, const QString& ordner, const QString& name);

// The heat loss switched on or off; off empties the heat flow and the drop per metre.
void Waerme_Berechnen_Setzen(Projekt& P, bool an);
// Outside or inside: the wind and the surrounding temperature of the choice.
void Aussen_Setzen(Projekt& P, bool aussen);
