// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Why the two methods differ for a part: worked out from what both of them computed for it.
//
// The pressure loss of a part is split into factors, classic against today's:
// - the technical units of the classic formulas: they take rho w² / (2 · 9,81) in kp/m² and turn
//   it into bar with 1,02 / 10000, which gives 10,2 / 9,81 = 1,0398 times the loss in bar;
// - the flow: the classic method keeps the run's flow behind a T-piece, today's method takes the
//   branch off or adds it (through a pipe with the change of its friction factor, through a
//   T-piece with the change of its zeta value);
// - the friction factor: the classic rules against today's at the classic Reynolds number;
// - the loss coefficient of a T-piece or element where today's method takes the handbook's K;
// - the density at the inlet, named as no cause of its own;
// - what remains, which for a gas is the compressible integration against the classic gas
//   formula.
// A factor counts as a cause when it works in the direction of the difference and makes up a fair
// share of it.

#include "heute.h"
#include "projekt.h"

#include <QString>
#include <vector>

enum Ursache : unsigned {
    Ursache_Strom = 1,         // "Strom hinter T-Stück geändert"
    Ursache_Einheiten = 2,     // "technische Einheiten (+4 %)"
    Ursache_Reibung = 4,       // "Reibungszahl: Bereichsgrenze"
    Ursache_Waerme = 8,        // "Wärme: freie Konvektion und Strahlung"
    Ursache_Kompressibel = 16, // "Gas: kompressibel"
    Ursache_Handbuch = 32,     // "Beiwert nach dem Handbuch (Crane)"
};

struct Ursachen {
    unsigned arten = 0; // Ursache bits
    // Ursache_Strom: the flow through the part by each method, kg/h.
    double m_klassisch = 0, m_heute = 0;

    bool hat(Ursache u) const { return (arten & u) != 0; }
    bool leer() const { return arten == 0; }
    bool operator==(const Ursachen&) const = default;
};

// The factor of the classic technical units on every pressure loss.
constexpr double Faktor_Technische_Einheiten = 10.2 / 9.81;

enum class Teilart { Leer, Rohr, Element, TStueck };

// What one method computed for one part.
struct Teilrechnung {
    double dp = 0;     // bar
    double dT = 0;     // K
    double m = 0;      // kg/h through the part; a T-piece: the flow its loss refers to
    double Re = 0;     // at the inlet
    double lambda = 0; // pipe: friction factor at the inlet
    double zeta = 0;   // T-piece, element: its zeta value (today's: K if from the handbook)
    double rho = 0;    // density at the inlet, kg/m³
};

struct Teilvergleich {
    Teilart art = Teilart::Leer;
    Teilrechnung klassisch, heute;
    // Pipe: today's friction factor at the classic Reynolds number, and D/k for the classic
    // regime bounds 65 D/k and 1300 D/k.
    double lambda_heute_bei_Re_klassisch = 0;
    double D_durch_k = 0;
    // Today's method took the handbook's K for this T-piece or element.
    bool handbuch = false;
};

// The heat loss of the run by both methods, and the outer heat-transfer coefficients at its start
// (W/(m² K)): the classic one (forced convection only), today's, and today's without wind (free
// convection and radiation alone).
struct Waermevergleich {
    bool berechnen = false;
    double dT_klassisch = 0, dT_heute = 0;
    double alpha_klassisch = 0, alpha_heute = 0, alpha_frei_strahlung = 0;
};

// The unit in which the flows of a run are shown: value = kg/h · je_kg_h.
struct Mengeneinheit {
    QString name = QStringLiteral("kg/h");
    double je_kg_h = 1;
};

// Everything the causes of a run need.
struct Vergleichswerte {
    bool gas = false;
    std::vector<Teilvergleich> teile;
    Waermevergleich waerme;
    Mengeneinheit einheit;
};

// Whether `heute` differs from `klassisch` by more than the notes' threshold (5 %), both above
// `mindestens`; the relative difference goes to `abweichung`.
bool Verfahren_Weichen_Ab(double klassisch, double heute, double mindestens,
                          double* abweichung = nullptr);

// Whether the run's temperature loss differs because today's method adds free convection and
// radiation to the outer heat transfer, which the classic one leaves out.
bool Waerme_Ursache(const Waermevergleich& w);

// The causes of the difference of one part, in pressure loss and in temperature loss (the latter
// only with `waerme_ursache`, the run's Waerme_Ursache); none where neither differs by more than
// the threshold.
Ursachen Teilursachen(const Teilvergleich& v, bool gas, bool waerme_ursache);

// The causes of the whole run: those of its parts when its pressure loss differs, the heat when
// its temperature loss does.
Ursachen Strangursachen(const Vergleichswerte& w);

// Short German words, "; " between two causes; empty for none.
QString Ursachen_Text(const Ursachen& u, const Mengeneinheit& e);
// The same for a note: the heat says what the classic method leaves out.
QString Ursachen_Hinweistext(const Ursachen& u, const Mengeneinheit& e);
// A flow as shown: three significant digits at least.
QString Mengentext(double m_kg_h, const Mengeneinheit& e);

// The unit of the run's flows: the one its T-pieces' branch flows are given in, else Nm³/h.
Mengeneinheit Mengeneinheit_Des_Strangs(const Projekt& P, int s);

// Gathers what both methods computed for the current run: `klassisch` holds the run after the
// classic calculation, `h` is today's result.
Vergleichswerte Vergleichswerte_Sammeln(const Projekt& klassisch, const heute::Strangergebnis& h);
