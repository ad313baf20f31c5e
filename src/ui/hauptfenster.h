// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "eingabepruefung.h"
#include "programmfenster.h"
#include "projekt.h"
#include "strang_hinweise.h"

#include <QEvent>
#include <QMainWindow>
#include <QPointer>

class QAction;
class QTabWidget;
class Seite_Berechnung;
class Seite_Eingabe;
class Seite_Netz;
class Seite_Pumpe;
class Seite_Strangdaten;
class Seite_Teile;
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

    QTabWidget* TB_1;
    // Page "Eingabe der Strangdaten"
    Seite_Eingabe* Eingabe_Strangdaten;
    // Page "Strangdaten"
    Seite_Strangdaten* TabSheet2;
    // Page "Eingabe der Teile"
    Seite_Teile* TabSheet3;
    // Page "Flusszehrungberechnung"
    Seite_Berechnung* TabSheet4;
    Verlaufsseite* Seite_Verlauf;
    // The notes of each run's last calculation in this window.
    Strang_Hinweise Hinweise;
    // Page "Pumpenauslegung"
    Seite_Pumpe* TabSheet1;
    // Page "Netz"
    Seite_Netz* Seite_Netzplan;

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
    QAction* Durchflussermitteln1;   // "Durchfluss ermitteln…"
    QAction* Nennweiteermitteln1;    // "Nennweite ermitteln…"
    QAction* Netzberechnen1;         // "Netz berechnen"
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
    // The design dialogs for the current run; each may take its answer into the run.
    void Durchfluss_Ermitteln1Click();
    void Nennweite_Ermitteln1Click();
    // Shows the page "Netz" with the network calculated as it stands.
    void Netz_Berechnen1Click();

  protected:
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;

  private:
    void Menue_Bauen();
    void Verbinden();

    void Eingabe_Uebernehmen();
    // Makes run s the current one on every page.
    void Strang_Waehlen(int s);
    void Beschriftung_Setzen(const QString& text);
    void Gespeichert_Merken();
    // A new project in the window: one empty run, calculated "nach heutigem Stand".
    void Neues_Projekt_Anlegen();
    bool Aenderungen_Sichern();

    QString gespeichert_;  // the project file's lines as last loaded or saved
    bool benannt_ = false; // the project has a file the user chose
    Aktivierung aktivierung_;
};
