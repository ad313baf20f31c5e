// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "eimage.h"
#include "seite.h"

class QLabel;
class QLineEdit;
class QRadioButton;

// Page "Pumpenauslegung": pump power and the available NPSH of a plant. Its fields keep what the
// user typed until the window is activated again; only "Werte aus Projekt" reads the project.
class Seite_Pumpe : public Seite {
  public:
    // `hoehe` is the height difference field of the results page, which both calculators take.
    Seite_Pumpe(Projekt& projekt, const QLineEdit* hoehe);

    void Leeren() override;

    void Pumpenleistung_Rechnen();
    void NPSH_Rechnen();
    void Werte_aus_Projekt_holen();
    void Werte_aus_Projekt_holen_NPSH();

    QLineEdit* E_Dichte;
    QLineEdit* E_Q;
    QLineEdit* E_H;
    QLineEdit* E_R;
    QLineEdit* E_N_Pumpe;
    QLineEdit* E_N_Motor;
    QLabel* L_P_Welle;
    QLabel* L_P_Motor;
    TEImage* B_Berechnung_Pumpe;
    TEImage* B_Werte_Holen;
    QLineEdit* E_Dichte_NPSH;
    QLineEdit* E_Q_NPSH;
    QLineEdit* E_H_NPSH;
    QLineEdit* E_R_NPSH;
    QRadioButton* RB_Durchmesser;
    QRadioButton* RB_Flaeche;
    QLineEdit* E_Eintritt_NPSH;
    QLineEdit* E_Pe_NPSH;
    QLineEdit* E_PL_NPSH;
    QLineEdit* E_Pd_NPSH;
    QLabel* L_NPSH;
    TEImage* B_Berechnen_NPSH;
    TEImage* B_Werte_aus_Projekt_NPSH;
    TEImage* B_Hilfe_5;
    TEImage* B_Beenden;

  private:
    const QLineEdit* E_Hoehe;
};
