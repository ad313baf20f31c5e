// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "eimage.h"
#include "fensterhilfen.h"
#include "programmfenster.h"
#include "projekt.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class TMedienform;

// The Sutherland constant of the gas being edited, from its norm viscosity and a second
// viscosity point; OK hands the constant to the editor's gas.
class TC_Form : public QDialog {
    Q_OBJECT
  public:
    TC_Form(Projekt& projekt, TMedienform* medienform);

    Projekt& P;
    TMedienform* Medienform;

    Real T2 = 0;
    Real eta2 = 0;
    Real C = 0;

    QLineEdit* E_Temp_2;
    QLineEdit* E_Visk_2;
    QLabel* L_Sutterlandkonstante;
    QLabel* L_Status;
    TEImage* OKBtn;
    TEImage* B_Berechnen;
    TEImage* HelpBtn;
    TEImage* CancelBtn;

  public Q_SLOTS:
    void FormActivate();
    void Dialog_Schreiben();
    void E_Temp_2Exit();
    void E_Visk_2Exit();
    void B_BerechnenClick();
    void OKBtnClick();
    void CancelBtnClick();

  protected:
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;

  private:
    Aktivierung aktivierung_;
};
