// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "eimage.h"
#include "seite.h"

class QLabel;

// Page "Strangdaten": what follows from the current run's entries — the flow, the medium's
// properties in both states and the heat loss. It only shows; nothing on it can be edited.
class Seite_Strangdaten : public Seite {
  public:
    explicit Seite_Strangdaten(Projekt& projekt);

    // Shows the run's texts; the window fills P.Strangtexte before.
    void Aktualisieren() override;

    QLabel* L_Strang_2;
    QLabel* L_Innendurchmesser;
    QLabel* L_Geschwindigkeit;
    QLabel* L_Renoldszahl;
    QLabel* L_Lamdawert;
    QLabel* L_Stroemung;
    QLabel* L_Waermestrom;
    QLabel* L_Temperaturabfall;
    QLabel* L_Windgeschwindigkeit;
    QLabel* L_Aussentemperatur;
    QLabel* L_Isoliermaterial;
    QLabel* L_Waermeleitfaehigkeit_Isolierung;
    QLabel* L_Rohrmaterial;
    QLabel* L_Waermeleitfaehigkeit_Rohr;
    QLabel* L_Medium_2;
    QLabel* L_Visk_Norm;
    QLabel* L_Visk_Norm_2;
    QLabel* L_Visk_Betrieb;
    QLabel* L_Visk_Betrieb_2;
    QLabel* L_Dichte_Norm;
    QLabel* L_Dichte_Norm_2;
    QLabel* L_Dichte_Betrieb_2;
    QLabel* L_Spez_Waermeinhalt_2;
    TEImage* B_Hilfe2;
    TEImage* B_Ende2;
};
