// SPDX-License-Identifier: GPL-3.0-or-later
#include "druckdialog.h"
#include "fensterlage.h"

#include "berichte.h"
#include "hilfe.h"
#include "maler.h"
#include "meldungen.h"
#include "netzgraph.h"
#include "programmfenster.h"
#include "strang_hinweise.h"

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QVBoxLayout>

TDruckdlg::TDruckdlg(Projekt& projekt, QWidget* eltern)
    : QWidget(eltern, Qt::Window | Qt::MSWindowsFixedSizeDialogHint), P(projekt)
{
    Programmfenster_Einrichten(this, QStringLiteral("Drucken"), Marine);
    auto* haupt = new QVBoxLayout(this);
    LStrangnr = new QLabel;
    LStrangnr->setStyleSheet(QStringLiteral("color: red;"));
    haupt->addWidget(LStrangnr);
    GroupBox1 = new QGroupBox(QStringLiteral("Druckauswahl"));
    auto* auswahl = new QGridLayout(GroupBox1);
    auswahl->addWidget(CB_Uebersicht = new QCheckBox(QStringLiteral("Übersicht drucken")), 0, 0);
    auswahl->addWidget(
        CB_Vergleich = new QCheckBox(QStringLiteral("Vergleich der Verfahren drucken")), 0, 1);
    auswahl->addWidget(CB_Strangdaten = new QCheckBox(QStringLiteral("Strangdaten drucken")), 1, 0);
    auswahl->addWidget(CB_Teiledaten = new QCheckBox(QStringLiteral("Teiledaten drucken")), 2, 0);
    auswahl->addWidget(CB_Mediendaten = new QCheckBox(QStringLiteral("Mediendaten drucken")), 1, 1);
    auswahl->addWidget(CB_Strangsummen = new QCheckBox(QStringLiteral("Strangsummen drucken")), 2,
                       1);
    auswahl->addWidget(CB_Netz = new QCheckBox(QStringLiteral("Netz drucken")), 3, 0);
    haupt->addWidget(GroupBox1);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->setSpacing(2);
    knoepfe->addWidget(OKBtn = new TEImage(QStringLiteral("OK"), Symbol::Drucker, {110, 50}));
    knoepfe->addWidget(B_Vorschau =
                           new TEImage(QStringLiteral("Vorschau"), Symbol::Bildschirm, {110, 50}));
    knoepfe->addWidget(
        HelpBtn6 = new TEImage(QStringLiteral("Hilfe zur Seite"), Symbol::Fragezeichen, {110, 50}));
    knoepfe->addWidget(CancelBtn = new TEImage(QStringLiteral("Beenden"), Symbol::Tuer, {110, 50}));
    haupt->addLayout(knoepfe);
    setFixedSize(456, 275);
    connect(HelpBtn6, &TEImage::clicked, this, [] { Hilfe_Zeigen(6); });
    connect(OKBtn, &TEImage::clicked, this, &TDruckdlg::OKBtnClick);
    connect(B_Vorschau, &TEImage::clicked, this, &TDruckdlg::B_VorschauClick);
    connect(CancelBtn, &TEImage::clicked, this, &TDruckdlg::CancelBtnClick);
}

void TDruckdlg::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
}

void TDruckdlg::FormActivate()
{
    LStrangnr->setText(QStringLiteral("Strangnummer: %1").arg(P.Akt_Strang));
    CB_Netz->setEnabled(Netz_Vorhanden(P));
}

Berichtsauswahl TDruckdlg::Auswahl() const
{
    Berichtsauswahl a;
    a.Uebersicht = CB_Uebersicht->isChecked();
    a.Strangdaten = CB_Strangdaten->isChecked();
    a.Teiledaten = CB_Teiledaten->isChecked();
    a.Mediendaten = CB_Mediendaten->isChecked();
    a.Strangsummen = CB_Strangsummen->isChecked();
    a.Vergleich = CB_Vergleich->isChecked();
    a.Netz = CB_Netz->isEnabled() && CB_Netz->isChecked();
    return a;
}

namespace {
const QString Druckfehler =
    QStringLiteral("Der Druck konnte nicht begonnen werden. Bitte prüfen Sie den "
                   "Drucker oder die gewählte Ausgabedatei.");
}

bool TDruckdlg::Drucken_Auf(QPrinter& drucker)
{
    drucker.setDocName(QStringLiteral("Flusszehrung für Windows"));
    Malerflaeche flaeche(drucker);
    if (!flaeche.aktiv()) {
        Meldung_Zeigen(Druckfehler, Meldungsart::Fehler);
        return false;
    }
    Berichte_Drucken(flaeche, P, Auswahl(),
                     Hinweise ? Hinweise->Von(P, P.Akt_Strang) : std::vector<Hinweis>{});
    return true;
}

void TDruckdlg::OKBtnClick()
{
    QPrinter drucker(QPrinter::HighResolution);
    QPrintDialog dialog(&drucker, this);
    if (dialog.exec() != QDialog::Accepted || Auswahl().keine())
        return;
    if (Drucken_Auf(drucker))
        close();
}

void TDruckdlg::B_VorschauClick()
{
    if (Auswahl().keine())
        return;
    QPrinter drucker(QPrinter::HighResolution);
    QPrintPreviewDialog vorschau(&drucker, this);
    vorschau.setWindowTitle(QStringLiteral("Druckvorschau"));
    connect(&vorschau, &QPrintPreviewDialog::paintRequested, this,
            [this](QPrinter* p) { Drucken_Auf(*p); });
    Groesse_Begrenzen(&vorschau, {900, 1000});
    vorschau.exec();
}

void TDruckdlg::CancelBtnClick()
{
    close();
}

namespace {

void auf_drucker(QPrinter* p, const std::function<void(Druckflaeche&)>& auftrag)
{
    Malerflaeche flaeche(*p);
    if (flaeche.aktiv())
        auftrag(flaeche);
    else
        Meldung_Zeigen(Druckfehler, Meldungsart::Fehler);
}

} // namespace

void Ohne_Dialog_Drucken(QWidget* eltern, const std::function<void(Druckflaeche&)>& auftrag)
{
    if (!QPrinterInfo::defaultPrinter().isNull()) {
        QPrinter drucker(QPrinter::HighResolution);
        drucker.setDocName(QStringLiteral("Flusszehrung für Windows"));
        auf_drucker(&drucker, auftrag);
        return;
    }
    Druckvorschau_Zeigen(eltern, auftrag);
}

void Druckvorschau_Zeigen(QWidget* eltern, const std::function<void(Druckflaeche&)>& auftrag)
{
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setDocName(QStringLiteral("Flusszehrung für Windows"));
    const auto drucken = [&auftrag](QPrinter* p) { auf_drucker(p, auftrag); };
    QPrintPreviewDialog vorschau(&drucker, eltern);
    vorschau.setWindowTitle(QStringLiteral("Druckvorschau"));
    QObject::connect(&vorschau, &QPrintPreviewDialog::paintRequested, drucken);
    Groesse_Begrenzen(&vorschau, {900, 1000});
    vorschau.exec();
}
