// SPDX-License-Identifier: GPL-3.0-or-later
#include "ausdehnung_flu.h"

#include "medienform.h"
#include "meldungen.h"
#include "programmfenster.h"
#include "stoffwerte.h"

#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

// The shown values always have four decimals, whatever the project's setting.
constexpr int Stellen = 4;

// Builds one group of a temperature row and a density row. The new line edits are handed back
// through the reference parameters, so the caller's members point at fields owned by the group
// box.
QGroupBox* punkt(const QString& titel, const QString& temperatur, const QString& hinweis,
                 QLineEdit*& E_Temp, const QString& dichte, QLineEdit*& E_Dichte)
{
    auto* g = new QGroupBox(titel);
    auto* l = new QFormLayout(g);
    auto* zeile = new QHBoxLayout;
    zeile->addWidget(E_Temp = new QLineEdit);
    zeile->addWidget(new QLabel(hinweis));
    l->addRow(temperatur, zeile);
    l->addRow(dichte, E_Dichte = new QLineEdit);
    return g;
}

} // namespace

// The dialog is a separate window but a child of the medium editor, so it is deleted with the
// editor and can read its fields.
TF_Ausdehnung_FLU::TF_Ausdehnung_FLU(Projekt& projekt, TMedienform* medienform)
    : QWidget(medienform, Qt::Window | Qt::MSWindowsFixedSizeDialogHint), P(projekt),
      Medienform(medienform)
{
    Programmfenster_Einrichten(this, QStringLiteral("Berechnen der Ausdehnungskonstante"), Marine);

    auto* haupt = new QVBoxLayout(this);
    haupt->addWidget(punkt(QStringLiteral("Eingaben Punkt 1"),
                           QStringLiteral("Temperatur in Punkt 1:"),
                           QStringLiteral("= niedrigere Temperatur"), E_Temp_1,
                           QStringLiteral("Dichte im Punkt 1"), E_Dichte_1));
    haupt->addWidget(punkt(QStringLiteral("Eingaben Punkt 2"),
                           QStringLiteral("Temperatur in Punkt 2:"),
                           QStringLiteral("= höhere Temperatur"), E_Temp_2,
                           QStringLiteral("Dichte im Punkt 2"), E_Dichte_2));
    auto* ergebnis = new QGroupBox(QStringLiteral("Ergebniss"));
    auto* werte = new QFormLayout(ergebnis);
    werte->addRow(QStringLiteral("Ausdehnungskonstante :"), E_Ausdehnungszahl = new QLineEdit);
    E_Ausdehnungszahl->setReadOnly(true);
    haupt->addWidget(ergebnis);

    // Rechnerknoepfe fills the four button members, so it must run before the connect calls below.
    haupt->addLayout(Rechnerknoepfe(OKBtn, B_Berechnen, HelpBtn, CancelBtn));
    setFixedSize(640, 400);

    connect(B_Berechnen, &TEImage::clicked, this, &TF_Ausdehnung_FLU::B_BerechnenClick);
    connect(OKBtn, &TEImage::clicked, this, &TF_Ausdehnung_FLU::OKBtnClick);
    connect(CancelBtn, &TEImage::clicked, this, &TF_Ausdehnung_FLU::CancelBtnClick);
}

// Each showing counts as a first activation.
void TF_Ausdehnung_FLU::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // Only a showing made by the program resets the activation state. A spontaneous showing from
    // the window system, such as restoring a minimised window, does not reset it.
    if (!e->spontaneous())
        aktivierung_ = Aktivierung();
}

void TF_Ausdehnung_FLU::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && aktivierung_.pruefen(this))
        FormActivate();
}

// A temperature field of the editor that holds no number gives 0.
void TF_Ausdehnung_FLU::FormActivate()
{
    // All values start at 0, then the two temperatures are taken from the editor's lower and upper
    // fields. For example, an editor with 20 and 80 shows 20.0000 and 80.0000, with 0.0000 for
    // both densities and the result.
    beta = T1 = T2 = rho1 = rho2 = 0;
    Text_Umwandeln(Medienform->E_Temp_unten->text(), T1);
    Text_Umwandeln(Medienform->E_Temp_oben->text(), T2);
    Dialog_Schreiben();
}

void TF_Ausdehnung_FLU::Dialog_Schreiben()
{
    E_Temp_1->setText(Anzeigezahl(T1, Stellen));
    E_Temp_2->setText(Anzeigezahl(T2, Stellen));
    E_Dichte_1->setText(Anzeigezahl(rho1, Stellen));
    E_Dichte_2->setText(Anzeigezahl(rho2, Stellen));
    E_Ausdehnungszahl->setText(Anzeigezahl(beta, Stellen));
}

void TF_Ausdehnung_FLU::B_BerechnenClick()
{
    Feld_Lesen(P, E_Temp_1, T1);
    Feld_Lesen(P, E_Dichte_1, rho1);
    Feld_Lesen(P, E_Temp_2, T2);
    Feld_Lesen(P, E_Dichte_2, rho2);
    // The fields are rewritten with four decimals only when Ausdehnungszahl_Berechnen reports
    // success; otherwise they keep what was typed.
    if (Ausdehnungszahl_Berechnen(beta, T1, rho1, T2, rho2))
        Dialog_Schreiben();
}

void TF_Ausdehnung_FLU::OKBtnClick()
{
    Real wert = 0;
    // OK takes the value in the read-only result field, not beta. Without a calculation it passes
    // on the 0.0000 shown after activation.
    if (!Text_Umwandeln(E_Ausdehnungszahl->text(), wert)) {
        Meldung_Zeigen(QStringLiteral("Unzulässige Eingabe für die Ausdehnungszahl"),
                       Meldungsart::Fehler);
        return;
    }
    beta = wert;
    // The result goes into the editor's Ausdehnungszahl; no field of the editor is rewritten here.
    Medienform->Ausdehnungszahl = beta;
    close();
}

void TF_Ausdehnung_FLU::CancelBtnClick()
{
    // Cancel closes without touching the editor, so its Ausdehnungszahl keeps its former value.
    close();
}
