// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "eimage.h"
#include "elementbibliothek.h"
#include "seite.h"

#include <functional>
#include <utility>
#include <vector>

class Eingabepruefung;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QToolButton;

// Page "Eingabe der Teile": appending, copying, pasting and deleting the parts of the current
// run, their counts and rises in the grid, and the entries of the chosen part. Every change
// brings the whole window into line; "Hilfe zur Seite" and "Beenden" are the window's commands,
// which the window connects.
class Seite_Teile : public Seite {
  public:
    // `alles_schreiben` is the window's refresh of every page.
    Seite_Teile(Projekt& projekt, const Eingabepruefung& pruefung,
                std::function<void()> alles_schreiben);

    // Shows the run's name and its parts in the grid.
    void Aktualisieren() override;
    // The entry fields show their first values again.
    void Leeren() override;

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
    // Takes the counts and rises edited in the grid.
    void I_AktualisierenClick();
    void Teilangaben_Zeigen();
    void B_TeilangabenClick();

    // The grid's column of the rises.
    static constexpr int Spalte_Hoehe = 3;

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
    QComboBox* CB_Vorlage; // entrances, exits and the element library
    QLineEdit* E_Name_Element;
    QLineEdit* E_Zetawert;
    QLineEdit* E_Stk_Sonderteil;
    TEImage* B_Sonderelement;
    TEImage* B_Erweiterung;
    TEImage* B_Verengung;
    // Count, name, zeta value and rise of each part; counts and rises can be edited.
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

  private:
    bool Wert_Lesen(QLineEdit* feld, Real& wert, bool nichtnegativ = true);
    // Appends an empty part, or tells that the run is full.
    TeilRecord* Teil_Anhaengen();
    void Voll_Melden();
    void Anhaengen_Abweisen(QLineEdit* feld);
    void Bogen_Anhaengen(bool neunzig);
    void Listenelement_Anhaengen(const QListWidget* liste, QLineEdit* stueck,
                                 const std::function<std::pair<QString, Real>(int)>& element);
    void Formteil_Anhaengen(const QString& name, Real zeta);
    // The entries of CB_Vorlage: entrances and exits, then the data folder's element library,
    // read anew when its file changed (its unreadable lines are named once).
    void Vorlagen_Laden();
    void Vorlage_Waehlen(int index);
    // The chosen entry when the name field still names it.
    const Bibliothekselement* Gewaehlte_Vorlage() const;
    std::vector<Bibliothekselement> Vorlagen;
    QString Vorlagen_Stand;
    int Gewaehlter_Teil() const;
    // Why a rise typed for part t cannot be taken (empty when it can; dz then holds it).
    QString Hoehe_Lesen(const TeilRecord& t, const QString& text, Real& dz) const;

    const Eingabepruefung& Pruefung;
    const std::function<void()> Dialog_Strangdaten_Schreiben;
};
