// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "druckrahmen.h"
#include "hinweise.h"

#include <vector>

// The four reports; each draws on the current page of the frame's job.
void Strangdaten_Drucken(Druckrahmen& R);
void Teiledaten_Drucken(Druckrahmen& R);
void Strangsummen_Drucken(Druckrahmen& R);
void F_Mediendaten_Drucken(Druckrahmen& R, const MediumFrecord& M);
void G_Mediendaten_Drucken(Druckrahmen& R, const MediumGrecord& M);
// Every input of the run, its end state, the profile chart and the result table; breaks pages.
void Uebersicht_Drucken(Druckrahmen& R);
// Both calculation methods side by side for the current run ("Vergleich der Verfahren").
void Vergleich_Drucken(Druckrahmen& R);

// The notes of the run (R.Hinweise) from R.Zeile_Y on under the heading "Hinweise zur Berechnung",
// continued on new pages under `fortsetzung`; nothing when there are none.
void Hinweise_Drucken(Druckrahmen& R, const QString& fortsetzung);
// Display texts of a note: its kind, where it stands ("Teil 3", "Strang"), its level and method.
QString Hinweisart_Titel(Hinweisart art);
QString Hinweisort(const Hinweis& h);
QString Hinweisstufe_Titel(Hinweisstufe stufe);
QString Hinweisverfahren_Titel(Hinweisverfahren verfahren);

// An arrowhead with its tip at (x, y): 0 up, 1 down, 2 left, 3 right.
void Pfeil_Zeichnen(Druckrahmen& R, int Richtung, int x, int y);
// The sketch of a T-piece of type 1..6 with its origin at (a, b).
void T_Stueck_Zeichnen(Druckrahmen& R, int a, int b, int Typ);

// Which reports a job prints. The overview comes first, then the four classic reports in the
// order of their fields.
struct Berichtsauswahl {
    bool Strangdaten = false;
    bool Teiledaten = false;
    bool Mediendaten = false;
    bool Strangsummen = false;
    bool Uebersicht = false;
    bool Vergleich = false; // both calculation methods side by side
    bool Netz = false;      // the network of linked runs, calculated for the job; last
    bool keine() const
    {
        return !Uebersicht && !Strangdaten && !Teiledaten && !Mediendaten && !Strangsummen &&
               !Vergleich && !Netz;
    }
};

// Prints the chosen reports of the current run as one job, each on its own page under the
// title block. The notes of its last calculation follow the parts in the parts report and the
// overview. The report "Netz" calculates the network with the media of P.Datenordner, and is
// left out for a project without links.
void Berichte_Drucken(Druckflaeche& F, Projekt& P, const Berichtsauswahl& auswahl,
                      const std::vector<Hinweis>& hinweise = {});

// Prints one medium of the medium editor on a page of its own under the title block.
void Mediendaten_Drucken(Druckflaeche& F, Projekt& P, const MediumFrecord& M);
void Mediendaten_Drucken(Druckflaeche& F, Projekt& P, const MediumGrecord& M);
