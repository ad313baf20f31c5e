// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "eimage.h"
#include "projekt.h"

#include <QWidget>

class QLabel;
class QTableWidget;

// The start values and losses of every run with the sums of the losses over the runs whose
// results are valid; rebuilt on every activation from what the last calculation of each run left.
class TSummeDlg : public QWidget {
    Q_OBJECT
  public:
    explicit TSummeDlg(Projekt& projekt, QWidget* eltern = nullptr);

    Projekt& P;
    QTableWidget* SG_Summe;
    QLabel* L_Umfang; // which runs the sums cover
    TEImage* OKBtn;
    TEImage* CancelBtn;
    TEImage* HelpBtn;

  public Q_SLOTS:
    void FormActivate();

  protected:
    void changeEvent(QEvent* e) override;
};
