// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "eimage.h"
#include "projekt.h"

#include <QWidget>

class QLineEdit;
class QRadioButton;
class QTabWidget;

// The options: wall-thickness series and number of calculation loops. Every activation loads
// the stored settings again; only OK stores them.
class TOptionenDlg : public QWidget {
    Q_OBJECT
  public:
    explicit TOptionenDlg(Projekt& projekt, QWidget* eltern = nullptr);

    Projekt& P;
    std::int32_t Schleifen_Eingabe = 0;

    QTabWidget* PageControl1;
    QWidget* TabSheet2;
    QWidget* TabSheet1;
    QRadioButton* RB_WD1;
    QRadioButton* RB_WD2;
    QRadioButton* RB_WD3;
    QRadioButton* RB_WD4;
    QRadioButton* RB_WD5;
    TEImage* OKBtn;
    TEImage* HelpBtn;
    TEImage* CancelBtn;
    QLineEdit* E_Schleifen;
    // The calculation method and the emissivity of the outer surface (modern method).
    QRadioButton* RB_Klassisch;
    QRadioButton* RB_Heute;
    QLineEdit* E_Emissionsgrad;
    Real Emissionsgrad_Eingabe = 0;
    // The usual velocity limits [m/s] the notes on a result measure against.
    QLineEdit* E_Grenze_Fluessigkeit;
    QLineEdit* E_Grenze_Gas;
    Real Grenze_Fluessigkeit_Eingabe = 0;
    Real Grenze_Gas_Eingabe = 0;
    TEImage* B_Hilfe_7;
    TEImage* EImage1;

  public Q_SLOTS:
    void FormActivate();
    void Dialog_Schreiben();
    void PageControl1Change();
    void E_SchleifenExit();
    void E_EmissionsgradExit();
    void E_Grenze_FluessigkeitExit();
    void E_Grenze_GasExit();
    void OKBtnClick();
    void CancelBtnClick();

  protected:
    void changeEvent(QEvent* e) override;

  private:
    QList<QRadioButton*> reihen_;
    // The number fields and their readers.
    QList<std::pair<QLineEdit*, void (TOptionenDlg::*)()>> felder_;
};
