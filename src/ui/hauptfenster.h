// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "eimage.h"
#include "eingabepruefung.h"
#include "programmfenster.h"
#include "projekt.h"
#include "strang_hinweise.h"

#include <QEvent>
#include <QMainWindow>
#include <QPointer>
#include <functional>

class QAction;
class QComboBox;
class QPushButton;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;
class QTabWidget;
class QTableWidget;
class QToolButton;
class Seite_Berechnung;
class Seite_Eingabe;
class Seite_Pumpe;
class Seite_Strangdaten;
class TDruckdlg;
class TF_Hilfe;
class TMedienform;
class TOptionenDlg;
class TSummeDlg;
class Verlaufsseite;
class TUeberDlg;
class TVergleichDlg;

// The first part of the main window's title; the project file's name follows.
inline const QString Hauptfenster_Titel = QStringLiteral("Flusszehrung für Windows");
// The file dialogs' choice of project files.
inline const QString Projektdateifilter = QStringLiteral("Projektdateien (*.Pro *.PRO *.pro)");

// The main window: five pages around the current run of the one project.
class TMainform : public QMainWindow {
    Q_OBJECT
  public:
    TMainform(Projekt& projekt, const QString& datenordner, QWidget* eltern = nullptr);
    ~TMainform() override;

    Projekt& P;
    QString Programmdir;
    QString Datendir;
    // Reads the entry fields and explains a refusal in the status bar.
    Eingabepruefung Pruefung;

    // Loads or saves without a file dialog (the dialogs end in these).
    bool Projekt_Laden_Aus(const QString& pfad);
    bool Projekt_Speichern_Unter(const QString& pfad);

    // True when the project differs from what was last loaded or saved.
    bool Projekt_Geaendert() const;

    // Renders every page into PNG files "<praefix>seite1.png" … in `ordner`; with `berechnen`
    // the current run is calculated on its page before that page is rendered.
    void Seiten_Abbilden(const QString& ordner, const QString& praefix, bool berechnen);

    // Page "Eingabe der Teile"
    QLabel* L_Strang_3;
    QLineEdit* E_Meter;
    TEImage* B_Meter;
    QLineEdit* E_Stk_Armatur;
    QListWidget* CB_Armatur;
    TEImage* EImage2;
    QLineEdit* E_Stk_Bogen;
    QListWidget* CB_Bogen;
    TEImage* B_Bogen90;
    TEImage* B_Bogen45;
    QLineEdit* E_Wanddicke_3;
    QComboBox* CB_Dabzweig;
    QLineEdit* E_Stk_T_Stuecke;
    QLineEdit* E_Qabzweig;
    QRadioButton* RB_Nm3;
    QRadioButton* RB_Bm3;
    QRadioButton* RB_kg;
    QRadioButton* RB_45grd;
    QRadioButton* RB_60grd;
    QRadioButton* RB_90grd;
    QToolButton* B_T1;
    QToolButton* B_T2;
    QToolButton* B_T3;
    QToolButton* B_T4;
    QToolButton* B_T5;
    QToolButton* B_T6;
    QLineEdit* E_Name_Element;
    QLineEdit* E_Zetawert;
    QLineEdit* E_Stk_Sonderteil;
    TEImage* B_Sonderelement;
    TEImage* B_Erweiterung;
    TEImage* B_Verengung;
    QTableWidget* SG_Teile;
    TEImage* B_Kopieren;
    TEImage* B_Einfuegen;
    TEImage* B_Loeschen1;
    QLabel* I_Aktualisieren;
    TEImage* B_Hilfe_3;
    TEImage* EImage12;
    // The chosen part's rise and, for a special element, the entry its zeta value comes from.
    QLineEdit* E_Hoehe_Teil;
    QComboBox* CB_Angabe;
    QLineEdit* E_Angabe;
    QLineEdit* E_Winkel_Angabe;
    QPushButton* B_Teilangaben;

    QTabWidget* TB_1;
    // Page "Eingabe der Strangdaten"
    Seite_Eingabe* Eingabe_Strangdaten;
    // Page "Strangdaten"
    Seite_Strangdaten* TabSheet2;
    QWidget* TabSheet3;
    // Page "Flusszehrungberechnung"
    Seite_Berechnung* TabSheet4;
    Verlaufsseite* Seite_Verlauf;
    // The notes of each run's last calculation in this window.
    Strang_Hinweise Hinweise;
    // Page "Pumpenauslegung"
    Seite_Pumpe* TabSheet1;

    TDruckdlg* Druckdlg;
    TF_Hilfe* F_Hilfe;
    TMedienform* Medienform;
    TOptionenDlg* OptionenDlg;
    TSummeDlg* SummeDlg;
    TUeberDlg* UeberDlg;
    TVergleichDlg* VergleichDlg;
    QAction* Vergleich1;

    QAction* Projektdateiladen1;
    QAction* ProjektdateiSpeichern1;
    QAction* ProjektdateiSpeichernunter1;
    QAction* ProjektDrucken1;
    QAction* Ergebnisseexportieren1;
    QAction* Beenden1;
    QAction* Mediendateienbearbeiten1;
    QAction* Optionen1;
    QAction* Strangberechnen1;       // "Strang berechnen" (F9)
    QAction* AlleStraengeberechnen1; // "Alle Stränge berechnen" (Umschalt+F9)
    QAction* INFO01;                 // "Hilfe zur Seite" (F1)
    QAction* Pruefbericht1;          // the verification report of the data folder's set
    QAction* Ueber1;

  public Q_SLOTS:
    void FormActivate();
    void Dialog_Strangdaten_Schreiben();
    void TB_1Change();
    void TB_1Exit();

    void Projektdateiladen1Click();
    void NeuesProjekt1Click();
    void ProjektdateiSpeichern1Click();
    void ProjektdateiSpeichernunter1Click();
    void Beenden1Click();
    void Optionen1Click();
    void ProjektDrucken1Click();
    void Ergebnisseexportieren1Click();
    void Ueber1Click();
    void Vergleich1Click();
    void Mediendateienbearbeiten1Click();
    void Hilfe_zur_Seite();
    void B_Anzeige_StrangergebnisseClick();

    void B_Berechnen_4Click();
    void Alle_Straenge_Berechnen1Click();

    void B_MeterClick();
    void B_ArmaturenClick();
    void B_Bogen90Click();
    void B_Bogen45Click();
    void B_SonderelementClick();
    void B_ErweiterungClick();
    void B_VerengungClick();
    void T_Eingabe(int Typ);
    void CB_DabzweigChange();
    void BitBtn6Click();
    void BitBtn7Click();
    void B_Loeschen1Click();
    void I_AktualisierenClick();
    void Teilangaben_Zeigen();
    void B_TeilangabenClick();

  protected:
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;

  private:
    QWidget* Seite_Teile_Bauen();
    void Menue_Bauen();
    void Verbinden();

    // The parts page reads its entries through the window.
    QString Eingabefehler(const QString& text, Real& v, bool nichtnegativ) const
    {
        return Pruefung.Eingabefehler(text, v, nichtnegativ);
    }
    void Eingabe_Abweisen(QWidget* feld, const QString& meldung) const
    {
        Pruefung.Eingabe_Abweisen(feld, meldung);
    }
    bool Wert_Lesen(QLineEdit* feld, Real& wert, bool nichtnegativ = true);
    void Eingabe_Uebernehmen();
    void Teilefelder_Zuruecksetzen();
    void Teilegitter_Fuellen();
    void Beschriftung_Setzen(const QString& text);
    void Gespeichert_Merken();
    // A new project in the window: one empty run, calculated "nach heutigem Stand".
    void Neues_Projekt_Anlegen();
    // Appends an empty part, or tells that the run is full.
    TeilRecord* Teil_Anhaengen();
    void Voll_Melden();
    void Anhaengen_Abweisen(QLineEdit* feld);
    void Bogen_Anhaengen(bool neunzig);
    void Listenelement_Anhaengen(const QListWidget* liste, QLineEdit* stueck,
                                 const std::function<std::pair<QString, Real>(int)>& element);
    void Formteil_Anhaengen(const QString& name, Real zeta);
    int Gewaehlter_Teil() const;
    bool Aenderungen_Sichern();

    QString gespeichert_;  // the project file's lines as last loaded or saved
    bool benannt_ = false; // the project has a file the user chose
    Aktivierung aktivierung_;
};
