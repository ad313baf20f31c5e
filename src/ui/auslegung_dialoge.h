// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "auslegung.h"

#include <QDialog>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

// "Durchfluss ermitteln": the flow of the current run for an end pressure or an available loss,
// and taking it into the run.
class Durchflussdialog : public QDialog {
    Q_OBJECT
  public:
    // `uebernommen` refreshes the window after the flow was taken into the run.
    Durchflussdialog(Projekt& P, const QString& ordner, std::function<void()> uebernommen,
                     QWidget* eltern = nullptr);

    QRadioButton* RB_Enddruck;
    QRadioButton* RB_Druckverlust;
    QLineEdit* E_Wert;
    QPushButton* B_Ermitteln;
    QLabel* L_Ergebnis;
    QPushButton* B_Uebernehmen;
    QPushButton* B_Drucken;

    void Ermitteln();
    void Uebernehmen();
    const std::optional<Durchflussergebnis>& Ergebnis() const { return ergebnis_; }

  private:
    Projekt& P;
    QString ordner_;
    std::function<void()> uebernommen_;
    std::optional<Durchflussergebnis> ergebnis_;
};

// "Nennweite ermitteln": the current run calculated with every size of a catalogue's series,
// the smallest that meets every chosen limit marked, and taking a size into the run.
class Nennweitendialog : public QDialog {
    Q_OBJECT
  public:
    Nennweitendialog(Projekt& P, const QString& ordner, std::function<void()> uebernommen,
                     QWidget* eltern = nullptr);

    QComboBox* CB_Katalog;
    QComboBox* CB_Reihe;
    QCheckBox* CB_Gebraucht;
    QCheckBox* CB_W;
    QComboBox* E_W;
    QCheckBox* CB_R;
    QLineEdit* E_R;
    QCheckBox* CB_Enddruck;
    QLineEdit* E_Enddruck;
    QCheckBox* CB_Dp;
    QLineEdit* E_Dp;
    QPushButton* B_Berechnen;
    QTableWidget* SG_Groessen;
    QLabel* L_Gewaehlt;
    QPushButton* B_Uebernehmen;
    QPushButton* B_Drucken;

    void Berechnen();
    void Uebernehmen();
    const std::optional<Groessentabelle>& Tabelle() const { return tabelle_; }

  private:
    void Reihen_Fuellen();
    const Rohrkatalog& Gewaehlter_Katalog() const;
    Projekt& P;
    QString ordner_;
    std::function<void()> uebernommen_;
    std::vector<Rohrkatalog> kataloge_; // the size list first
    std::optional<Groessentabelle> tabelle_;
    Rohrkatalog gerechnet_; // the catalogue of the table
    int reihe_ = 0;
};
