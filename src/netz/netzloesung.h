// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The design solve of a tree of linked runs: flows summed from the consumers up, states carried
// down from the root in the flow direction, the returns solved from their end against the flow;
// then per consumer the available differential pressure and its surplus, the index circuit, the
// pump head and the balancing.

#include "armaturtabelle.h"
#include "heute.h"
#include "hinweise.h"
#include "netzgraph.h"

#include <QString>
#include <QStringList>
#include <vector>

// A point of the network in the project's units.
struct Netzpunkt {
    double p = 0; // bar gauge
    double T = 0; // °C
    double m = 0; // kg/h
};

// One run in the network: its results as the run routine gave them, in the network's context.
struct Strang_Im_Netz {
    int nr = 0;
    Netzpunkt anfang, ende;
    double dp = 0, dT = 0; // bar and K, start minus end
    // Per part as today's method gives it (SI, see heute.h); a run with joining T-pieces is
    // calculated in pieces from each such T-piece on, with the mixed temperature.
    std::vector<heute::Teilergebnis> teile;
    // The network's branch flow Q2 of each linked T-piece (kg/h), in the order of
    // Netzstrang::tstuecke; it replaces the Q2 entered for the T-piece.
    std::vector<double> Q2;
    double volumen = 0; // the pipes' inner volume, m³
    // The notes of today's method on the run, their parts numbered as the run's.
    std::vector<Hinweis> hinweise;
};

struct Verbraucher_Im_Netz {
    int strang = 0; // the run at whose end it sits
    QString name;
    double m = 0;           // kg/h
    double rho = 0;         // density at its inlet, kg/m³
    Netzpunkt ein, aus;     // at its inlet (the run's end) and outlet (its return's start)
    double verfuegbar = 0;  // inlet minus outlet pressure, bar
    double verlust = 0;     // its own loss at its flow, bar
    double ueberschuss = 0; // verfuegbar - verlust, bar: what its balancing valve throttles
    double kv = 0;          // the valve's kv that throttles the surplus, m³/h (0: none)
    double autoritaet = 0;  // the throttled share of the available differential pressure
    QString voreinstellung; // the presetting of the valve table for kv; empty: none chosen
    double stellung = -1;   // the same as a number; -1 where the table gives none
};

// A junction of the network, for the schematic: the root, a linked T-piece, a continuation, a
// consumer, and a return's end at the pump or in the open.
struct Netzknoten {
    enum class Art : std::uint8_t { Wurzel, TStueck, Weiter, Verbraucher, Pumpe, Offen };
    Art art = Art::Wurzel;
    int strang = 0; // the run it lies on: at its start (Wurzel), at part `teil` (TStueck), at
                    // its end (the others)
    int teil = 0;
    int anderer = 0;   // TStueck, Weiter: the other run; Verbraucher: its return (0: none)
    Netzpunkt zustand; // TStueck: at its inlet with the flow arriving
};

struct Netzergebnis {
    bool berechnet = false;
    QStringList meldungen;                        // why the network was not calculated
    std::vector<Strang_Im_Netz> straenge;         // in calculation order
    std::vector<Verbraucher_Im_Netz> verbraucher; // in calculation order of their runs
    std::vector<Netzknoten> knoten;               // in calculation order of their runs
    int unguenstigster = -1; // index of the index circuit ("ungünstigster Strang") in verbraucher
    // With a pump: the head the index circuit needs (bar, and in m of the medium at the
    // suction), with the reserve, the flow through the pump (kg/h and m³/h), the hydraulic
    // power by the pump page's formula at the head with reserve (W), and the shaft power at the
    // pump's efficiency (W; 0 when the project gives none).
    bool pumpe = false;
    double foerderdruck = 0, foerderdruck_reserve = 0, foerderhoehe = 0;
    double pumpenmenge = 0, pumpenvolumenstrom = 0, leistung = 0, wellenleistung = 0;
    double volumen = 0; // the network's inner volume, m³ (water content for the expansion vessel)

    const Strang_Im_Netz* strang(int nr) const { return Nach_Strang(straenge, nr); }
};

// Solves the network of P (whose graph Netz_Bilden gives) by today's method, each run by the
// one routine that calculates a run as the program does, on a copy of P: P is not changed. The
// runs' media are read from `datenordner`.
Netzergebnis Netz_Berechnen(const Projekt& P, const QString& datenordner);

// Fills every throttling consumer's presetting from the valve table: the step that gives its kv,
// with one decimal, or why the table has none.
void Voreinstellungen_Waehlen(Netzergebnis& e, const Armaturtabelle& tabelle);

// The presetting as the window and the reports show it: the step with the regional decimal
// separator, or why there is none.
QString Voreinstellung_Text(const Verbraucher_Im_Netz& c);

// The kv (m³/h) of a valve throttling dp (bar) at mass flow m (kg/h) of a medium of density rho
// (kg/m³) at its inlet: liquids Q·√((ρ/1000)/Δp); gases by IEC 60534-2-1 without choking, with
// the inlet pressure p1 (bar absolute) and x_T = 0.72, F_γ = 1.
double Kv_Fluessigkeit(double m, double rho, double dp);
double Kv_Gas(double m, double rho, double p1, double dp);
