// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "eimage.h"
#include "seite.h"

class Eingabepruefung;
class QLabel;
class QLineEdit;
class QTableWidget;
class Strang_Hinweise;

// Page "Flusszehrungberechnung": the parts of the current run with their results, the run's
// totals and the loss of a height difference. The calculation itself is the window's command.
class Seite_Berechnung : public Seite {
  public:
    Seite_Berechnung(Projekt& projekt, const Eingabepruefung& pruefung,
                     const Strang_Hinweise& hinweise);

    // Shows the run's parts, their results and the notes of its last calculation.
    void Aktualisieren() override;
    // The height difference and its loss start at 0.
    void Leeren() override;
    // Empties the part results and the totals.
    void Ergebnisse_Leeren();

    void E_HoeheExit();
    void Hoehe_Zeigen();

    QTableWidget* SG_Berechnung_Eingabe;
    QTableWidget* SG_Berechnung_Ergebniss;
    // How many notes the calculation gave, under the part results.
    QLabel* L_Hinweise;
    QLabel* L_Strangendtemp;
    QLabel* L_Strangenddruck;
    QLabel* L_Strangtemperaturverlust;
    QLabel* L_Strangflusszehrung;
    QLabel* L_Geschwindigkeit_Ende;
    QLabel* L_Ergebnisstand;
    QLineEdit* E_Hoehe;
    QLabel* L_Hoehenverluste;
    TEImage* B_Berechnen_Hoehenverlust;
    TEImage* B_Berechnen_4;
    TEImage* B_Anzeige_aller_Ergebnisse;
    TEImage* B_Drucken;
    TEImage* B_Hilfe_4;
    TEImage* B_Ende;

  private:
    void Gitter_Fuellen();
    void Hinweise_Anzeigen();

    const Eingabepruefung& Pruefung;
    const Strang_Hinweise& Hinweise;
};
