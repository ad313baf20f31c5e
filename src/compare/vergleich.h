// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ergebnisstand.h"
#include "heute.h"
#include "hinweise.h"
#include "projekt.h"
#include "ursachen.h"

#include <QString>
#include <optional>
#include <vector>

// The results of the current run "nach heutigem Stand", from its records and the current
// liquid (the medium must have been read for this run, as the run data page does).
heute::Strangergebnis Heute_Berechnen(const Projekt& P, heute::Beobachter* beobachter = nullptr);

// Calculates the current run "nach heutigem Stand" and stores the results with its parts and the
// run in the project's units, as the classic calculation does. A failure shows the method's
// message and the failed part, and changes nothing.
bool Strang_Berechnen_Heute(Projekt& P);

// Calculates the current run by the project's own method (P.Verfahren).
bool Strang_Rechnen(Projekt& P);

// "Nach heutigem Stand" with the notes of that method; `nach_heute` receives its result.
bool Strang_Berechnen_Heute_Mit_Hinweisen(Projekt& P, const Hinweisgrenzen& grenzen,
                                          std::vector<Hinweis>& hinweise,
                                          heute::Strangergebnis* nach_heute = nullptr);

// Calculates the current run by the project's own method, as Strang_Rechnen does, with the notes
// of both methods: those of the project's method in full; of the other, calculated silently
// beside it, those of today's method, or of the classic one the note on its regime bounds; and
// the notes where the two methods differ. The convergence check applies to the classic method.
// `nach_heute` receives the result "nach heutigem Stand".
bool Strang_Rechnen_Mit_Hinweisen(Projekt& P, const Hinweisgrenzen& grenzen,
                                  std::vector<Hinweis>& hinweise, bool konvergenz = true,
                                  heute::Strangergebnis* nach_heute = nullptr);

// How a run is calculated: as the window does it (the project's method with the notes of both
// methods, a classic gas run checked with twice the loops), or the project's method alone with
// only its own notes, which is faster.
struct Rechenweise {
    bool beide_verfahren = true;
    bool konvergenz = true;
};

// Calculates the current run as the program does: Strang_Rechnen_Mit_Hinweisen, or the project's
// method alone, as `weise` says (`nach_heute` receives the result "nach heutigem Stand" whenever
// that method calculated), and records the outcome with the run (Ergebnis_Festhalten; a
// failure with the reason its message gave). The one routine of the window and the command-line
// tool. Messages pass on to the caller's output as they come.
bool Strang_Rechnen_Wie_Programm(Projekt& P, const Hinweisgrenzen& grenzen,
                                 std::vector<Hinweis>& hinweise, Rechenweise weise = {},
                                 heute::Strangergebnis* nach_heute = nullptr);

// Difference and differences by both methods. Pressures in bar, temperatures in °C, differences
// in bar and K.
struct Differenzen {
    double dp = 0;
    double dt = 0;
};

struct Strangvergleich {
    bool klassisch_berechnet = false;
    bool heute_berechnet = false;
    QString meldung_klassisch; // the classic calculation's messages, one per line
    QString meldung_heute;
    // One entry per part of the run; a method that failed leaves its side at 0.
    std::vector<Differenzen> klassisch, heute;
    Differenzen summe_klassisch, summe_heute;
    // The flow through each part by each method (kg/h; a T-piece: the flow its loss refers to),
    // shown in `einheit`.
    std::vector<double> menge_klassisch, menge_heute;
    Mengeneinheit einheit;
    // Why the methods differ, per part and for the run (only when both calculated it).
    std::vector<Ursachen> ursachen;
    Ursachen ursachen_summe;
    double Pende_klassisch = 0, Tende_klassisch = 0, Pende_heute = 0, Tende_heute = 0;
};

// Both methods for the current run, calculated on a copy: the project is not changed and no
// message is shown (they are returned).
Strangvergleich Strang_Vergleichen(const Projekt& P);
// Only the method other than the project's own, whose results the parts hold already; the
// project's side stays empty.
Strangvergleich Anderes_Verfahren_Rechnen(const Projekt& P);

// The flow through part i (1-based) as shown in the comparison, in v.einheit: the classic one,
// and "klassisch / heute" where today's method has another; "-" when neither calculated.
QString Mengen_Text(const Strangvergleich& v, int i);

// The difference of `heute` against `klassisch` in percent of the classic value; none when the
// classic value is 0.
std::optional<double> Abweichung_Prozent(double klassisch, double heute);

// The same as a display text with one decimal, written like the other numbers of the pages; "-"
// when there is none.
QString Abweichung_Text(double klassisch, double heute);
