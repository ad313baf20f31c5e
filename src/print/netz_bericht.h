// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "druckflaeche.h"
#include "netzloesung.h"

#include <QByteArray>

// The report "Netz" under the title block: the schematic, the consumers with their balancing
// (the index circuit marked), the pump and the network's content, and every run with its start
// and end state; for a network that was not calculated, the reasons. The result is taken as
// given, presettings included.
void Netz_Drucken(Druckflaeche& F, Projekt& P, const Netzergebnis& e);

// The same as a PDF file's bytes.
QByteArray Netz_Pdf(Projekt& P, const Netzergebnis& e);
