// SPDX-License-Identifier: GPL-3.0-or-later
#include "optionen.h"

#include "hilfe.h"
#include "meldungen.h"
#include "programmfenster.h"
#include "projektdatei.h"
#include "rohrmasse.h"
#include "zahlen.h"

#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <cmath>

TOptionenDlg::TOptionenDlg(Projekt& projekt, QWidget* eltern)
    : QWidget(eltern, Qt::Window | Qt::MSWindowsFixedSizeDialogHint), P(projekt)
{
    Programmfenster_Einrichten(this, QStringLiteral("Optionen"), Marine);
    PageControl1 = Seitenreiter_Bauen();

    TabSheet2 = new QWidget;
    auto* rohrart = new QVBoxLayout(TabSheet2);
    auto* GroupBox1 = new QGroupBox(QStringLiteral("Wanddickenreihe"));
    auto* reihen = new QVBoxLayout(GroupBox1);
    for (QRadioButton** rb : {&RB_WD1, &RB_WD2, &RB_WD3, &RB_WD4, &RB_WD5}) {
        *rb = new QRadioButton(Wanddickenreihen()[int(reihen_.size())]);
        reihen_ << *rb;
        reihen->addWidget(*rb);
    }
    rohrart->addWidget(GroupBox1);
    rohrart->addStretch();
    // One row of buttons under the pages: OK stores what every page holds, "Beenden" nothing.
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(OKBtn = new TEImage(QStringLiteral("OK"), Symbol::Haken, {140, 50}));
    knoepfe->addWidget(
        HelpBtn = new TEImage(QStringLiteral("Hilfe zur Seite"), Symbol::Fragezeichen, {140, 50}));
    knoepfe->addWidget(CancelBtn = new TEImage(QStringLiteral("Beenden"), Symbol::Tuer, {140, 50}));
    B_Hilfe_7 = HelpBtn;
    EImage1 = CancelBtn;

    TabSheet1 = new QWidget;
    auto* berechnung = new QVBoxLayout(TabSheet1);
    auto* zeile = new QHBoxLayout;
    zeile->addWidget(new QLabel(QStringLiteral("Anzahl der Berechnungschleifen :")));
    zeile->addWidget(E_Schleifen = new QLineEdit);
    E_Schleifen->setMaxLength(30);
    berechnung->addLayout(zeile);
    auto* verfahren = new QGroupBox(QStringLiteral("Rechenverfahren"));
    auto* verfahren_zeile = new QHBoxLayout(verfahren);
    verfahren_zeile->addWidget(RB_Klassisch = new QRadioButton(QStringLiteral("klassisch")));
    verfahren_zeile->addWidget(RB_Heute = new QRadioButton(QStringLiteral("nach heutigem Stand")));
    berechnung->addWidget(verfahren);
    auto* zeile_eps = new QHBoxLayout;
    zeile_eps->addWidget(
        new QLabel(QStringLiteral("Emissionsgrad der Außenfläche (nach heutigem Stand) :")));
    zeile_eps->addWidget(E_Emissionsgrad = new QLineEdit);
    E_Emissionsgrad->setMaxLength(30);
    berechnung->addLayout(zeile_eps);
    auto* grenzen = new QGroupBox(
        QStringLiteral("Übliche Strömungsgeschwindigkeit (Hinweis bei Überschreitung)"));
    auto* grenzen_zeile = new QHBoxLayout(grenzen);
    grenzen_zeile->addWidget(new QLabel(QStringLiteral("Flüssigkeiten [m/s] :")));
    grenzen_zeile->addWidget(E_Grenze_Fluessigkeit = new QLineEdit);
    grenzen_zeile->addSpacing(12);
    grenzen_zeile->addWidget(new QLabel(QStringLiteral("Gase [m/s] :")));
    grenzen_zeile->addWidget(E_Grenze_Gas = new QLineEdit);
    for (QLineEdit* feld : {E_Grenze_Fluessigkeit, E_Grenze_Gas})
        feld->setMaxLength(30);
    berechnung->addWidget(grenzen);
    berechnung->addStretch();

    PageControl1->addTab(TabSheet2, QStringLiteral("Rohrart"));
    PageControl1->addTab(TabSheet1, QStringLiteral("Berechnung"));
    auto* haupt = new QVBoxLayout(this);
    haupt->addWidget(PageControl1);
    haupt->addLayout(knoepfe);
    setFixedSize(570, 400);

    connect(HelpBtn, &TEImage::clicked, this, [] { Hilfe_Zeigen(7); });
    connect(PageControl1, &QTabWidget::currentChanged, this, &TOptionenDlg::PageControl1Change);
    // A field is read when it is left after a change.
    felder_ = {{E_Schleifen, &TOptionenDlg::E_SchleifenExit},
               {E_Emissionsgrad, &TOptionenDlg::E_EmissionsgradExit},
               {E_Grenze_Fluessigkeit, &TOptionenDlg::E_Grenze_FluessigkeitExit},
               {E_Grenze_Gas, &TOptionenDlg::E_Grenze_GasExit}};
    for (const auto& [feld, lesen] : felder_)
        connect(feld, &QLineEdit::editingFinished, this, [this, feld, lesen] {
            if (feld->isModified())
                (this->*lesen)();
        });
    connect(OKBtn, &TEImage::clicked, this, &TOptionenDlg::OKBtnClick);
    connect(CancelBtn, &TEImage::clicked, this, &TOptionenDlg::CancelBtnClick);
}

void TOptionenDlg::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
}

void TOptionenDlg::FormActivate()
{
    Schleifen_Eingabe = P.Anz_Schleifen;
    Emissionsgrad_Eingabe = P.Emissionsgrad;
    Grenze_Fluessigkeit_Eingabe = P.Grenzgeschwindigkeit_Fluessigkeit;
    Grenze_Gas_Eingabe = P.Grenzgeschwindigkeit_Gas;
    RB_Heute->setChecked(P.Verfahren == Rechenverfahren::Heute);
    RB_Klassisch->setChecked(P.Verfahren != Rechenverfahren::Heute);
    Dialog_Schreiben();
}

void TOptionenDlg::Dialog_Schreiben()
{
    E_Schleifen->setText(QString::number(Schleifen_Eingabe));
    E_Emissionsgrad->setText(Textzahl(Emissionsgrad_Eingabe, 2));
    E_Grenze_Fluessigkeit->setText(Textzahl(Grenze_Fluessigkeit_Eingabe, 2));
    E_Grenze_Gas->setText(Textzahl(Grenze_Gas_Eingabe, 2));
    for (int n = 1; n <= 5; ++n)
        reihen_[n - 1]->setChecked(n == P.Wanddickenreihe);
    if (P.Wanddickenreihe < 1 || P.Wanddickenreihe > 5) {
        for (QRadioButton* rb : reihen_) {
            rb->setAutoExclusive(false);
            rb->setChecked(false);
            rb->setAutoExclusive(true);
        }
    }
}

void TOptionenDlg::PageControl1Change()
{
    Dialog_Schreiben();
}

void TOptionenDlg::E_SchleifenExit()
{
    QString text = E_Schleifen->text();
    std::int32_t wert = Schleifen_Eingabe;
    // At least one loop: the calculation divides every part into that many sub-steps; at most
    // Max_Schleifen, so that no calculation runs for minutes.
    if (Ganzzahl_Lesen(P, text, wert) && (wert < 1 || wert > Max_Schleifen)) {
        if (wert > Max_Schleifen)
            Meldung_Zeigen(
                QStringLiteral("Die Anzahl der Berechnungsschleifen darf höchstens %1 sein.")
                    .arg(Max_Schleifen),
                Meldungsart::Warnung);
        wert = Schleifen_Eingabe;
        text = Zahl_Formatieren(wert, P.Stellenzahl, 0);
    }
    Schleifen_Eingabe = wert;
    if (text != E_Schleifen->text())
        E_Schleifen->setText(text);
}

void TOptionenDlg::E_EmissionsgradExit()
{
    QString text = E_Emissionsgrad->text();
    Real wert = Emissionsgrad_Eingabe;
    // An emissivity lies above 0 and at most 1; anything else keeps the old value.
    if (!Zahl_Lesen(P, text, wert) || !Emissionsgrad_Gueltig(wert))
        wert = Emissionsgrad_Eingabe;
    Emissionsgrad_Eingabe = wert;
    E_Emissionsgrad->setText(Textzahl(wert, 2));
}

namespace {

// A velocity limit is a positive number; anything else is refused with a message and keeps the
// value before.
void grenze_lesen(const Projekt& P, QLineEdit* feld, Real& eingabe, const QString& medien)
{
    QString text = feld->text();
    feld->setModified(false); // the message takes the focus; the field is read once
    Real wert = eingabe;
    if (!Zahl_Lesen(P, text, wert) || !Grenzgeschwindigkeit_Gueltig(wert)) {
        Meldung_Zeigen(
            QStringLiteral("Die übliche Strömungsgeschwindigkeit für %1 muss eine positive Zahl "
                           "sein (in m/s).")
                .arg(medien),
            Meldungsart::Warnung);
        wert = eingabe;
    }
    eingabe = wert;
    feld->setText(Textzahl(wert, 2));
}

} // namespace

void TOptionenDlg::E_Grenze_FluessigkeitExit()
{
    grenze_lesen(P, E_Grenze_Fluessigkeit, Grenze_Fluessigkeit_Eingabe,
                 QStringLiteral("Flüssigkeiten"));
}

void TOptionenDlg::E_Grenze_GasExit()
{
    grenze_lesen(P, E_Grenze_Gas, Grenze_Gas_Eingabe, QStringLiteral("Gase"));
}

void TOptionenDlg::OKBtnClick()
{
    for (const auto& [feld, lesen] : felder_)
        if (feld->isModified())
            (this->*lesen)();
    P.Grenzgeschwindigkeit_Fluessigkeit = Grenze_Fluessigkeit_Eingabe;
    P.Grenzgeschwindigkeit_Gas = Grenze_Gas_Eingabe;
    P.Anz_Schleifen = Schleifen_Eingabe;
    P.Emissionsgrad = Emissionsgrad_Eingabe;
    P.Verfahren = RB_Heute->isChecked() ? Rechenverfahren::Heute : Rechenverfahren::Klassisch;
    for (int n = 1; n <= 5; ++n)
        if (reihen_[n - 1]->isChecked())
            P.Wanddickenreihe = n;
    close();
}

void TOptionenDlg::CancelBtnClick()
{
    close();
}
