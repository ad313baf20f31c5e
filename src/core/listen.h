// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "projekt.h"

// The edits of the project's run list and of the current run's part list. None of them shows
// anything; the caller tells the user why an edit was refused.

// Appends an empty part to the current run; nullptr when the run is full.
TeilRecord* Teil_Anhaengen(Projekt& P);

// Takes part i of the current run into the clipboard; false when there is no such part or it
// is empty.
bool Teil_Kopieren(Projekt& P, int i);

// Inserts the clipboard's part after part `hinter` of the current run (a number outside the
// list: after the last).
enum class Einfuegen { Eingefuegt, Ablage_Leer, Strang_Voll };
Einfuegen Teil_Einfuegen(Projekt& P, int hinter);

// Deletes part i of the current run; the parts after it move up. False when there is no such
// part.
bool Teil_Loeschen(Projekt& P, int i);

// Appends a copy of the current run with its parts; its name says that it is a copy, and it is
// linked to no other run. Returns the new run's number, or 0 when the project is full.
int Strang_Kopieren(Projekt& P);

// Deletes the current run with its parts; the runs after it move up, and the network's links
// follow them. False when it is the only run.
bool Strang_Loeschen(Projekt& P);

// After run `geloescht` was taken out and the runs after it moved up: the links to it are
// dropped and those to later runs follow their runs.
void Netz_Nummern_Nachziehen(Projekt& P, int geloescht);
