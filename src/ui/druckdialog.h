// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "eimage.h"
#include "projekt.h"

#include <QWidget>
#include <functional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPrinter;
class Strang_Hinweise;
struct Berichtsauswahl;

// The print dialog: which reports of the current run go into one print job.
class TDruckdlg : public QWidget {
    Q_OBJECT
  public:
    explicit TDruckdlg(Projekt& projekt, QWidget* eltern = nullptr);

    Projekt& P;
    // The notes of the runs' last calculations, printed with the parts (none when not set).
    const Strang_Hinweise* Hinweise = nullptr;
    QLabel* LStrangnr;
    QGroupBox* GroupBox1;
    QCheckBox* CB_Uebersicht;
    QCheckBox* CB_Vergleich;
    QCheckBox* CB_Strangdaten;
    QCheckBox* CB_Teiledaten;
    QCheckBox* CB_Mediendaten;
    QCheckBox* CB_Strangsummen;
    QCheckBox* CB_Netz; // only for a project with linked runs
    TEImage* OKBtn;
    TEImage* B_Vorschau;
    TEImage* HelpBtn6;
    TEImage* CancelBtn;

    Berichtsauswahl Auswahl() const;
    // Prints the chosen reports on a printer (or PDF printer) that is already set up; false
    // (after saying so) when the printer cannot start the job.
    bool Drucken_Auf(QPrinter& drucker);

  public Q_SLOTS:
    void FormActivate();
    void OKBtnClick();
    void B_VorschauClick();
    void CancelBtnClick();

  protected:
    void changeEvent(QEvent* e) override;
};

class Druckflaeche;

// Prints a job on the default printer without asking; without any printer the job is shown in
// the print preview, where it can still be printed to a PDF file.
void Ohne_Dialog_Drucken(QWidget* eltern, const std::function<void(Druckflaeche&)>& auftrag);
// Shows the job in the print preview, from which the user prints it.
void Druckvorschau_Zeigen(QWidget* eltern, const std::function<void(Druckflaeche&)>& auftrag);
