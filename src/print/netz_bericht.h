// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "druckrahmen.h"
#include "netzloesung.h"

#include <QByteArray>

// The report "Netz" under the title block: the schematic, the consumers with their balancing
// (the index circuit marked), the pump and the network's content, and every run with its start
// and end state; for a network that was not calculated, the reasons. The result is taken as
// given, presettings included.
void Netz_Drucken(Druckflaeche& F, Projekt& P, const Netzergebnis& e);

// The report from the current page of a job on, under its title block, which says
// Netz_Stand(P, e) about the results.
void Netz_Drucken(Druckrahmen& R, const Netzergebnis& e);
QString Netz_Stand(const Projekt& P, const Netzergebnis& e);

// The same as a PDF file's bytes.
QByteArray Netz_Pdf(Projekt& P, const Netzergebnis& e);
