// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "eimage.h"
#include "fensterhilfen.h"
#include "programmfenster.h"
#include "projekt.h"

#include <QDialog>
#include <functional>

class Druckflaeche;

class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;
class QTableWidget;
class TC_Form;
class TF_Ausdehnung_FLU;

// The medium editor: creates and changes the liquid (.FLU) and gas (.GAS) files of the data
// folder. It works on the project's two editor records and starts empty each time it is shown.
// The grid is the user's scratch area; only the page's operations take it into the table.
class TMedienform : public QDialog {
    Q_OBJECT
  public:
    TMedienform(Projekt& projekt, const QString& datenordner, QWidget* eltern = nullptr);

    Projekt& P;
    QString Datendir; // with a trailing "/"

    // Range of the temperature series, set back to 0 to 100 °C in steps of 5 at every showing,
    // and the expansion coefficient of the density generator, which is kept between showings.
    Real Fuell_Temp_unten = 0;
    Real Fuell_Temp_oben = 100;
    Real Fuell_Schrittweite = 5;
    Real Ausdehnungszahl = 0;

    // Where the print buttons send their job: the default printer (tests record it instead).
    std::function<void(const std::function<void(Druckflaeche&)>&)> Druckausgabe;

    // The grid's row count R, header included: rows 1 .. R - 1 are shown.
    int Zeilenzahl() const { return R_; }

    QTabWidget* PageControl1;
    QWidget* TabSheet1; // "Flüssigkeiten"
    QWidget* TabSheet2; // "Gase"

    // Page "Flüssigkeiten"
    QGroupBox* GroupBox1;
    QLineEdit* E_Medium_2;
    QListWidget* LB_Medium_2;
    TEImage* B_FLU_Speichern;
    QGroupBox* GroupBox2;
    QLineEdit* E_cp;
    QTableWidget* SG_Medien;
    QLineEdit* E_Temp_unten;
    QLineEdit* E_Temp_oben;
    QLineEdit* E_Schrittweite;
    TEImage* B_Fuellen_temp;
    TEImage* B_Fuellen_Visk;
    TEImage* B_Fuellen_Dichte;
    QLineEdit* E_Tunten;
    QLineEdit* E_Vunten;
    QLineEdit* E_Toben;
    QLineEdit* E_Voben;
    TEImage* B_Zwischenwerte_Interpolieren;
    QPushButton* B_Extrapolieren;
    QLineEdit* E_Ausdehnungszahl;
    TEImage* B_Berechnen_Ausdehnungszahl_FLU;
    TEImage* B_Fuellen_Ausdehnungszahl;
    TEImage* B_Drucken_Mediendaten;
    TEImage* B_Sort;
    TEImage* B_Zuruecksetzen_Fluessiigkeiten;
    TEImage* B_Help_Fluessigkeiten;
    TEImage* B_Abbruch_medium;

    // Page "Gase"
    QLineEdit* E_Medium_1;
    QListWidget* LB_Medium_1;
    QGroupBox* Panel1;
    QLineEdit* E_Dichte_Norm;
    QLineEdit* E_Visk_Norm;
    QLineEdit* E_Spez_Waermeinhalt;
    QLineEdit* E_Sutterlandkonstante;
    TEImage* Berechnen;
    // The critical point for today's method's real gas: all three or none.
    QGroupBox* GB_Kritisch;
    QLineEdit* E_Tkrit;
    QLineEdit* E_pkrit;
    QLineEdit* E_omega;
    TEImage* B_Gase_Speichern;
    TEImage* B_Zuruecksetzen_Gae;
    TEImage* B_G_Mediendaten_drucken;
    TEImage* B_Help_Gase;
    TEImage* BitBtn1;

    // The two calculators shown from the pages.
    TC_Form* C_Form;
    TF_Ausdehnung_FLU* F_Ausdehnung_FLU;

    // Records -> controls, both pages.
    void Dialog_Schreiben();
    // Grid -> table: rows 1 .. R (at most 50); a text that is no number throws.
    void Gitter_zu_Array();

  Q_SIGNALS:
    // The editor was closed: lists of medium files elsewhere may have to be read again.
    void geschlossen();

  public Q_SLOTS:
    void FormActivate();
    void FormClose();
    void PageControl1Enter();
    void PageControl1Changing();

    void E_Medium_2Exit();
    void E_cpExit();
    void LB_Medium_2Click();
    void B_FLU_SpeichernClick();
    void B_Fuellen_tempClick();
    void B_Fuellen_ViskClick();
    void B_Fuellen_DichteClick();
    void B_Zwischenwerte_InterpolierenClick();
    void B_ExtrapolierenClick();
    void B_Fuellen_AusdehnungszahlClick();
    void B_Berechnen_Ausdehnungszahl_FLUClick();
    void B_SortClick();
    void B_Zuruecksetzen_FluessiigkeitenClick();
    void B_Drucken_F_MediendatenClick();

    void E_Medium_1Exit();
    void E_Dichte_NormExit();
    void E_Visk_NormExit();
    void E_SutterlandkonstanteExit();
    void E_Spez_WaermeinhaltExit();
    void E_KritischExit();
    void LB_Medium_1Click();
    void BerechnenClick();
    void B_Gase_SpeichernClick();
    void B_Zuruecksetzen_GaeClick();
    void B_G_Mediendaten_druckenClick();
    void BitBtn1Click();

  protected:
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;

  private:
    QWidget* Seite_Fluessigkeiten_Bauen();
    QWidget* Seite_Gase_Bauen();
    void Verbinden();

    QString Zelle(int zeile, int spalte) const;
    Real Zellenwert(int zeile, int spalte) const;
    void Zelle_Schreiben(int zeile, int spalte, const QString& text);
    void Zeile_Schreiben(int k);
    void Kopf_Schreiben();
    void Zeilenzahl_Setzen(int R);
    void Dateiliste_Lesen(QListWidget* liste, const QString& maske);
    void Einfuellen(Tabelle<Real, Max_Tabellenzeilen>& spalte);
    bool Name_Zulaessig(const QString& name);
    bool Kritische_Werte_Lesen(QString& grund);
    bool Waermeleitfaehigkeit_Pruefen();
    template <typename Record>
    bool Auswahl_Laden(QListWidget* liste, bool (*lesen)(const QString&, const QString&, Record&),
                       Record& M, QLineEdit* E_Medium);

    int R_ = 2;
    Aktivierung aktivierung_;
};
