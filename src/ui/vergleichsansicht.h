// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "eimage.h"
#include "projekt.h"

#include <QWidget>

class QLabel;
class QTableWidget;

// "Vergleich der Verfahren": the current run calculated by both methods, per part and for the
// run, with the differences in percent. Rebuilt on every activation; changes nothing in the
// project.
class TVergleichDlg : public QWidget {
    Q_OBJECT
  public:
    explicit TVergleichDlg(Projekt& projekt, QWidget* eltern = nullptr);

    Projekt& P;
    QLabel* L_Strang;
    QTableWidget* SG_Vergleich;
    QLabel* L_Meldungen;
    TEImage* OKBtn;
    TEImage* HelpBtn;

  public Q_SLOTS:
    void FormActivate();

  protected:
    void changeEvent(QEvent* e) override;
};
