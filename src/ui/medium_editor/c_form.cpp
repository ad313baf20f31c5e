// SPDX-License-Identifier: GPL-3.0-or-later
#include "c_form.h"

#include "hilfe.h"

#include "medienform.h"
#include "programmfenster.h"
#include "stoffwerte.h"

#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>
#include <QVBoxLayout>

// The calculator is a child dialog of the medium editor, so Qt deletes it with the editor.
// Modality is set here, once, and the editor reuses this one instance for every showing.
TC_Form::TC_Form(Projekt& projekt, TMedienform* medienform)
    : QDialog(medienform, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), P(projekt),
      Medienform(medienform)
{
    Programmfenster_Einrichten(this, QStringLiteral("Berechnen der Sutterlandkonstante"), Marine);
    setModal(true);

    auto* eingaben = new QGroupBox(QStringLiteral("Eingaben"));
    auto* felder = new QFormLayout(eingaben);
    felder->addRow(QStringLiteral("Temperatur in Punkt 2:"), E_Temp_2 = new QLineEdit);
    felder->addRow(QStringLiteral("Dyn. Viskosität im Punkt 2"), E_Visk_2 = new QLineEdit);

    auto* ergebnis = new QGroupBox(QStringLiteral("Ergebniss"));
    auto* werte = new QFormLayout(ergebnis);
    werte->addRow(QStringLiteral("Sutterlandkonstante c :"), L_Sutterlandkonstante = new QLabel);
    werte->addRow(QStringLiteral("Berechnungsstatus:"), L_Status = new QLabel);
    L_Status->setWordWrap(true);

    auto* haupt = new QVBoxLayout(this);
    haupt->addWidget(eingaben);
    haupt->addWidget(ergebnis);
    haupt->addLayout(Rechnerknoepfe(OKBtn, B_Berechnen, HelpBtn, CancelBtn));
    setFixedSize(640, 330);

    // The help viewer belongs to the main window, which the modal editor blocks.
    connect(HelpBtn, &TEImage::clicked, this, [] { Hilfe_Zeigen(11); });
    Beim_Verlassen(E_Temp_2, this, [this] { E_Temp_2Exit(); });
    Beim_Verlassen(E_Visk_2, this, [this] { E_Visk_2Exit(); });
    connect(B_Berechnen, &TEImage::clicked, this, &TC_Form::B_BerechnenClick);
    connect(OKBtn, &TEImage::clicked, this, &TC_Form::OKBtnClick);
    connect(CancelBtn, &TEImage::clicked, this, &TC_Form::CancelBtnClick);
}

// Each showing counts as a first activation.
void TC_Form::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (!e->spontaneous())
        aktivierung_ = Aktivierung();
}

void TC_Form::changeEvent(QEvent* e)
{
    QDialog::changeEvent(e);
    // FormActivate runs only when aktivierung_.pruefen(this) returns true. The showEvent above
    // resets aktivierung_ on each non-spontaneous showing.
    if (e->type() == QEvent::ActivationChange && aktivierung_.pruefen(this))
        FormActivate();
}

void TC_Form::FormActivate()
{
    // Inputs and result are cleared on activation, so each opening starts from zeros and the
    // status reads that no calculation is possible yet.
    T2 = eta2 = C = 0;
    Dialog_Schreiben();
}

void TC_Form::Dialog_Schreiben()
{
    const int n = P.Nachkommastellen;
    E_Visk_2->setText(Anzeigezahl(eta2, n));
    E_Temp_2->setText(Anzeigezahl(T2, n));
    L_Sutterlandkonstante->setText(Anzeigezahl(C, n));
    // The status depends only on C: a constant that comes out as exactly 0 is reported as not yet
    // possible.
    L_Status->setText(C == 0 ? QStringLiteral("Die Berechnung ist noch nicht möglich")
                             : QStringLiteral("Die Berechnung ist OK"));
}

void TC_Form::E_Temp_2Exit()
{
    Feld_Lesen(P, E_Temp_2, T2);
}

void TC_Form::E_Visk_2Exit()
{
    Feld_Lesen(P, E_Visk_2, eta2);
}

void TC_Form::B_BerechnenClick()
{
    // Both fields are read again because an edited field whose exit has not yet fired would
    // otherwise be missed. The norm viscosity comes from the editor's gas, which the editor read
    // from its own field before showing this dialog.
    Feld_Lesen(P, E_Temp_2, T2);
    Feld_Lesen(P, E_Visk_2, eta2);
    Sutterlandkonstante_Berechnen(C, eta2, T2, P.Editor_Gas.VNorm);
    Dialog_Schreiben();
}

void TC_Form::OKBtnClick()
{
    // OK writes C even when nothing was calculated, so it can store 0. The editor's refresh then
    // overwrites its Sutherland field with the new value.
    P.Editor_Gas.c = C;
    Medienform->Dialog_Schreiben();
    close();
}

void TC_Form::CancelBtnClick()
{
    // Cancel leaves P.Editor_Gas.c as it was.
    close();
}
