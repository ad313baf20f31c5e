// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The schematic of a network of linked runs, drawn by one painter on any surface (report page,
// window): each run a line of its own from left to right in the flow direction, a branch or a
// return starting below the point it leaves from, linked T-pieces as junctions, consumers and
// the pump as symbols, the index circuit in red.

#include "druckflaeche.h"
#include "netzloesung.h"

#include <QPointF>
#include <QString>
#include <vector>

struct Netzbild {
    // A run: its row, and where it starts and ends on the width (0 … 1).
    struct Linie {
        int strang = 0;
        int zeile = 0;
        double x0 = 0, x1 = 1;
        QString text;       // "3 Vorlauf Süd"
        bool index = false; // on the index circuit's path
        bool ruecklauf = false;
    };
    // A point drawn as a symbol; with a result, its state for the tooltip.
    struct Punkt {
        Netzknoten::Art art = Netzknoten::Art::Wurzel;
        int zeile = 0;
        double x = 0;
        int strang = 0;  // the run it lies on
        QString text;    // consumer's name, "Pumpe"; empty for junctions
        QString zustand; // "p = 2,345 bar, T = 69,8 °C, ṁ = 1500 kg/h"; empty without result
        bool index = false;
        bool rechts = true; // its run flows to the right
    };
    // A connection between two rows: from a point of one run to the start (or end) of another.
    struct Verbindung {
        int zeile0 = 0, zeile1 = 0;
        double x0 = 0, x1 = 0;
        bool index = false;
    };
    std::vector<Linie> linien;
    std::vector<Punkt> punkte;
    std::vector<Verbindung> verbindungen;
    int zeilen = 0;
};

// The layout of the network of P; `e` (may be null) adds the states and the index circuit.
Netzbild Netzbild_Anlegen(const Projekt& P, const Netzgraph& g, const Netzergebnis* e);

// The height of one row in logical units (0.01 mm); the drawing takes zeilen rows of it.
int Netzbild_Zeilenhoehe();

// Draws the schematic into the box of `breite` × Netzbild_Zeilenhoehe() · zeilen at (x, y).
void Netzbild_Malen(Druckflaeche& F, const Netzbild& b, int x, int y, int breite);

// Where in a drawing at (0, 0) of `breite` a point lies: the symbol within `fang` units of it
// (its index in b.punkte), else the run whose line lies within `fang` (its index in b.linien);
// -1 where there is none.
int Netzbild_Punkt_Bei(const Netzbild& b, int breite, QPointF p, int fang);
int Netzbild_Linie_Bei(const Netzbild& b, int breite, QPointF p, int fang);

struct Verlauf;

// Pressure and temperature along the path from the root to consumer nr `verbraucher` (index in
// e.verbraucher) and on through its return to the pump, over the distance through every run on
// it; `teilnamen` gets a name for each point ("Strang 3, Teil 2: Rohr").
Verlauf Netzpfad_Verlauf(const Projekt& P, const Netzgraph& g, const Netzergebnis& e,
                         int verbraucher, QStringList& teilnamen);
