// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "netzbild.h"
#include "netzloesung.h"
#include "seite.h"

#include <QWidget>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class QTableWidget;
class QTableWidgetItem;
class QTabWidget;
class TEImage;
class Verlaufsanzeige;

// The network's schematic on screen: the painter of the report drawn into the window, the state
// at a junction as a tooltip, a click on a run choosing it.
class Netzanzeige : public QWidget {
    Q_OBJECT
  public:
    explicit Netzanzeige(QWidget* eltern = nullptr);

    void Setzen(Netzbild bild, QString leertext);
    const Netzbild& Inhalt() const { return bild_; }
    // The tooltip at a point of the widget (pixels): the symbol's name and state, or the run.
    QString Tooltip_Bei(QPoint punkt) const;
    // The run whose line (or symbol) lies at a point; 0 where there is none.
    int Strang_Bei(QPoint punkt) const;

    QSize sizeHint() const override;

  Q_SIGNALS:
    void Strang_Gewaehlt(int strang);
    void Strang_Oeffnen(int strang);

  protected:
    void paintEvent(QPaintEvent*) override;
    bool event(QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

  private:
    QPointF einheiten(QPoint pixel) const;
    int breite() const;
    Netzbild bild_;
    QString leertext_;
};

// Page "Netz": the links of the project's runs, the network calculated as a whole, its
// schematic, the consumers' balancing and the pump.
class Seite_Netz : public Seite {
  public:
    // `waehlen` makes a run the current one; `oeffnen` also shows its parts.
    Seite_Netz(Projekt& projekt, QString datenordner, std::function<void(int)> waehlen,
               std::function<void(int)> oeffnen);

    // Fills the fields and tables from the project; an older result is dropped when the
    // project's links or runs changed.
    void Aktualisieren() override;
    void Leeren() override;
    // Calculates the network as it stands and shows it.
    void Netz_Berechnen_Zeigen();

    QSpinBox* E_Wurzel;
    QCheckBox* CB_Pumpe;
    QLineEdit* E_Saugdruck;
    QLineEdit* E_Reserve;
    QLineEdit* E_Wirkungsgrad;
    QComboBox* CB_Armatur;
    TEImage* B_Berechnen;
    TEImage* B_Hilfe;
    QTabWidget* Reiter; // the tables and the path chart below the schematic
    QTableWidget* Verknuepfungen;
    QTableWidget* TStuecke;
    QTableWidget* Verbraucher;
    QTableWidget* Straenge;
    // The current run's parts as the network calculated them.
    QLabel* L_Teile;
    QTableWidget* Teile;
    Netzanzeige* Bild;
    // The path from the root to a consumer and back to the pump: pressure and temperature.
    QComboBox* CB_Pfad;
    Verlaufsanzeige* Pfad;
    QLabel* L_Meldung;
    QLabel* L_Pumpe;

    const Netzergebnis& Ergebnis() const { return ergebnis_; }

  protected:
    void showEvent(QShowEvent* e) override;

  private:
    void projektwerte_zeigen();
    void tabellen_fuellen();
    void ergebnis_zeigen();
    void pfad_zeigen();
    void teile_zeigen();
    void verknuepfung_geaendert(QTableWidgetItem* zelle);
    void tstueck_geaendert(QTableWidgetItem* zelle);
    void projektfeld_geaendert();
    void armaturen_lesen();
    // The result no longer matches the project: gone from the page.
    void verwerfen();

    QString datenordner_;
    std::function<void(int)> waehlen_, oeffnen_;
    Netzgraph graph_; // the network the result belongs to
    Netzergebnis ergebnis_;
    bool fuellen_ = false;
    std::size_t abdruck_ = 0; // the project as last calculated
};
