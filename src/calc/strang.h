// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "projekt.h"

// Calculates the parts of the current run in flow order and stores the results with the parts
// and the run. On the first failure the part is reported and the run and its parts are put
// back as they were. Returns true when the whole run was calculated.
bool Strang_Berechnen(Projekt& P);

// Reports part i as failed and restores the current run and its parts from the backups.
void Berechnungsfehler_Melden(Projekt& P, int i);

// Reads the medium file `name` from the data folder into the current gas or liquid, after
// the state of the current run.
bool Medium_Lesen(Projekt& P, const QString& ordner, const QString& name);

// Makes run s the current run, reads its medium again and recomputes the run's densities,
// operating flow and viscosities from it (velocity and regime stay). False when the medium
// file could not be read.
bool Strang_Auswaehlen(Projekt& P, const QString& ordner, int s);

// Makes run s the current run and prepares it for showing, printing and calculating, the same
// for the window and the command-line tool: start values that are missing (0, as in a file
// written by another tool) are derived from the entries, the medium is read again and the
// densities, flows and viscosities, the velocity, the regime and the heat flow at the start are
// computed. Stored start values are kept, so that a run calculates as it did when it was saved.
// False when the medium file could not be read (the reader has reported it).
bool Strang_Vorbereiten(Projekt& P, const QString& ordner, int s);

// Takes the current run's norm values from the medium just read and recomputes its densities,
// operating flow and viscosities (gas: DichteNorm, c, VdynNorm from Akt_Gas; liquid: the
// table look-ups at 20 °C and at Trel). Velocity, regime and cp are left alone.
void Strangzustand_aus_Medium(Projekt& P);

extern const QString Meldung_Keine_Teile;
extern const QString Meldung_Berechnungsfehler;
