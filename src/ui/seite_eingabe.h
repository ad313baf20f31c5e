// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "eimage.h"
#include "rohrkatalog.h"
#include "seite.h"

#include <functional>
#include <vector>

class Eingabepruefung;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;

// Page "Eingabe der Strangdaten": choosing, adding, copying and deleting runs, the medium, and
// the entries of the current run. Every accepted entry brings the whole window into line; the
// buttons of the right column are the window's commands, which the window connects.
class Seite_Eingabe : public Seite {
  public:
    // `alles_schreiben` is the window's refresh of every page.
    Seite_Eingabe(Projekt& projekt, const QString& datendir, const Eingabepruefung& pruefung,
                  std::function<void()> alles_schreiben);

    // Shows the current run's entries from the texts the window fills before. Showing a heat
    // loss switch that differs runs its handler, and with it the window's refresh once more.
    void Aktualisieren() override;
    // Hands over the entries that were typed but whose field was not left yet.
    void Offene_Eingaben_Uebernehmen();
    // Lists the medium files of the run's state in the data folder.
    void Mediumdateien_Zeigen();

    void LB_Strang1DblClick();
    void B_NeuClick();
    void B_DeleteClick();
    void B_Strang_KopierenClick();
    void E_Strang_1Exit();
    void RB_Fluessigkeiten_1Click();
    void RB_Gase_1Click();
    void LB_Medium_1DblClick();
    void B_Medium1Click();
    void CB_DurchmesserExit();
    void E_WanddickeExit();
    void E_Menge_NormExit();
    void E_Menge_BetriebExit();
    void E_MassestromExit();
    void E_RauhigkeitsfaktorExit();
    void E_DruckExit();
    void E_TemperaturExit();
    void E_IsolierdickeExit();
    void E_AussentemperaturExit();
    void E_WindgeschwindigkeitExit();
    void E_IsoliermaterialExit();
    void E_Waermeleitfaehigkeit_IsolierungExit();
    void E_RohrmaterialExit();
    void E_Waermeleitfaehigkeit_RohrExit();
    void CBOX_BerechnenClick();
    void CBOX_AussenClick();
    // The pipe from a catalogue: catalogue, then size, then series, and new or used.
    void CB_KatalogClick(int index);
    void CB_NennweiteClick(int index);
    void CB_ReiheClick(int index);
    void CBOX_GebrauchtClick();

    QLineEdit* E_Strang_1;
    QListWidget* LB_Strang_1;
    TEImage* B_Neu;
    TEImage* B_Delete;
    TEImage* B_Strang_Kopieren;
    QLabel* L_Medium_1;
    QGroupBox* GB_Aggregatzustand;
    QRadioButton* RB_Fluessigkeiten_1;
    QRadioButton* RB_Gase_1;
    TEImage* B_Medium1;
    QListWidget* LB_Medium_1;
    QGroupBox* GB_Katalog;
    QComboBox* CB_Katalog;
    QComboBox* CB_Nennweite;
    QComboBox* CB_Reihe;
    QCheckBox* CBOX_Gebraucht;
    QComboBox* CB_Durchmesser;
    QLineEdit* E_Wanddicke;
    QLabel* L_Menge_Norm;
    QLineEdit* E_Menge_Norm;
    QLabel* L_Menge_Betrieb;
    QLineEdit* E_Menge_Betrieb;
    QLineEdit* E_Massestrom;
    QLineEdit* E_Rauhigkeitsfaktor;
    QLineEdit* E_Druck;
    QLineEdit* E_Temperatur;
    QLabel* L_Stroemung_1;
    QCheckBox* CBOX_Berechnen;
    QCheckBox* CBOX_Aussen;
    QLineEdit* E_Isolierdicke;
    QLineEdit* E_Aussentemperatur;
    QLineEdit* E_Windgeschwindigkeit;
    QLineEdit* E_Isoliermaterial;
    QLineEdit* E_Waermeleitfaehigkeit_Isolierung;
    QLineEdit* E_Rohrmaterial;
    QLineEdit* E_Waermeleitfaehigkeit_Rohr;
    TEImage* EImage1;
    TEImage* EImage3;
    TEImage* EImage4;
    TEImage* EImage5;
    TEImage* B_Drucken2;
    TEImage* EImage7;
    TEImage* B_Hilfe_0;
    TEImage* B_Ende_1;

  private:
    QLineEdit* Eingabefeld(void (Seite_Eingabe::*handler)());
    bool Medium_Vorhanden();
    // Reads a flow field and hands the number to its routine; a refusal of the routine beeps.
    void Menge_Lesen(QLineEdit* feld, Real StrangRecord::*menge,
                     const std::function<bool(Projekt&, Real)>& setzen);
    // Reads a heat conductivity: a number above 0, else refused like a wrong entry.
    bool Leitfaehigkeit_Lesen(QLineEdit* feld, Real& v);
    bool Platz_Fuer_Strang();
    // The run's catalogue choice in the catalogue's controls.
    void Katalogwahl_Zeigen();
    const Rohrkatalog* Akt_Katalog() const;
    // Takes size `nennweite` of series `reihe` of the run's catalogue into the run.
    void Katalogrohr_Uebernehmen(const Rohrkatalog& k, const QString& nennweite, int reihe);
    // A typed outer diameter or wall that differs from before leaves the catalogue's size (the
    // catalogue and the series stay the run's).
    void Katalogrohr_Verlassen(Real Ad_vorher, Real s_vorher);

    // The pipe catalogues of the data folder, read once; the lines they refused are shown once,
    // at the first choice of a catalogue.
    std::vector<Rohrkatalog> Kataloge;
    QStringList Katalogfehler;

    const QString Datendir;
    const Eingabepruefung& Pruefung;
    const std::function<void()> Dialog_Strangdaten_Schreiben;
    bool durchmesser_geaendert_ = false;
    int durchmesser_index_ = -1;
    bool schreibt_ = false; // the page is setting its controls
};
