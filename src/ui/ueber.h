// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QLabel;
class QTextBrowser;

// "Über Flusszehrung…": version, licence and where the values of the shipped media come from
// (QUELLEN.md of the data folder, read when the window opens).
class TUeberDlg : public QDialog {
    Q_OBJECT
  public:
    explicit TUeberDlg(const QString& datenordner, QWidget* eltern = nullptr);

    QLabel* L_Programm;
    QTextBrowser* TB_Quellen;

  public Q_SLOTS:
    void FormActivate();

  protected:
    void showEvent(QShowEvent* e) override;

  private:
    QString Datendir;
};
