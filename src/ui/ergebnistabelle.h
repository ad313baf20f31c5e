// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ergebnisse.h"
#include "hinweise.h"

#include <QAbstractTableModel>
#include <QTableView>
#include <array>
#include <vector>

class QSortFilterProxyModel;

// The result table of a run: one row per part in the columns of the result table. A part with
// notes is marked by the sign of its highest level beside its number and by the colour of its row;
// the row's tooltip holds the notes.
class Ergebnismodell : public QAbstractTableModel {
    Q_OBJECT
  public:
    using QAbstractTableModel::QAbstractTableModel;

    void Setzen(const Projekt& P, int s, const std::vector<Hinweis>& hinweise = {});

    int rowCount(const QModelIndex& eltern = {}) const override;
    int columnCount(const QModelIndex& eltern = {}) const override;
    QVariant data(const QModelIndex& index, int rolle = Qt::DisplayRole) const override;
    QVariant headerData(int abschnitt, Qt::Orientation richtung,
                        int rolle = Qt::DisplayRole) const override;

  private:
    struct Zeile {
        std::array<QString, Anzahl_Ergebnisspalten> text;
        std::array<double, Anzahl_Ergebnisspalten> wert; // sort key; NaN for none
        std::optional<Hinweisstufe> stufe;               // of the part's notes
        QString hinweise;
    };
    std::vector<Zeile> zeilen_;
};

// The sortable view of the result table; Strg+C copies the chosen rows (all when none is
// chosen) with the header as tab-separated text, which pastes into a spreadsheet.
class Ergebnistabelle : public QTableView {
    Q_OBJECT
  public:
    explicit Ergebnistabelle(QWidget* eltern = nullptr);

    void Setzen(const Projekt& P, int s, const std::vector<Hinweis>& hinweise = {});
    // The rows as tab-separated text in the order shown.
    QString Als_Text() const;
    void Kopieren() const;

    Ergebnismodell* Modell() const { return modell_; }

  protected:
    void keyPressEvent(QKeyEvent* e) override;

  private:
    Ergebnismodell* modell_;
    QSortFilterProxyModel* sortierung_;
};
