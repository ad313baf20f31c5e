// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "eimage.h"
#include "fensterhilfen.h"
#include "programmfenster.h"
#include "projekt.h"

#include <QWidget>

class QLineEdit;
class TMedienform;

// The expansion coefficient of a liquid from two densities at two temperatures; OK hands it to
// the editor's density generator. It starts from the editor's temperature range.
class TF_Ausdehnung_FLU : public QWidget {
    Q_OBJECT
  public:
    TF_Ausdehnung_FLU(Projekt& projekt, TMedienform* medienform);

    Projekt& P;
    TMedienform* Medienform;

    Real beta = 0;
    Real T1 = 0;
    Real T2 = 0;
    Real rho1 = 0;
    Real rho2 = 0;

    QLineEdit* E_Temp_1;
    QLineEdit* E_Dichte_1;
    QLineEdit* E_Temp_2;
    QLineEdit* E_Dichte_2;
    QLineEdit* E_Ausdehnungszahl;
    TEImage* OKBtn;
    TEImage* B_Berechnen;
    TEImage* HelpBtn;
    TEImage* CancelBtn;

  public Q_SLOTS:
    void FormActivate();
    void Dialog_Schreiben();
    void B_BerechnenClick();
    void OKBtnClick();
    void CancelBtnClick();

  protected:
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;

  private:
    Aktivierung aktivierung_;
};
