// SPDX-License-Identifier: GPL-3.0-or-later
#include "summe.h"

#include "ergebnisstand.h"
#include "hilfe.h"
#include "programmfenster.h"
#include "seitenhilfen.h"
#include "strang_hinweise.h"
#include "zahlen.h"

#include <QBrush>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

TSummeDlg::TSummeDlg(Projekt& projekt, QWidget* eltern)
    : QWidget(eltern, Qt::Window | Qt::MSWindowsFixedSizeDialogHint), P(projekt)
{
    Programmfenster_Einrichten(this, QStringLiteral("Summe aller Strangverluste"), Marine);
    // The five column widths add up to 574 pixels within the fixed 626-pixel window.
    SG_Summe = Gitter_Bauen({QStringLiteral("Strang"), QStringLiteral("Anfangstemperatur"),
                             QStringLiteral("Anfangsdruck"), QStringLiteral("Temperaturverlust"),
                             QStringLiteral("Flusszehrung")},
                            {115, 115, 115, 115, 114});
    // This replaces the always-on scroll bar that Gitter_Bauen sets.
    SG_Summe->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    auto* haupt = new QVBoxLayout(this);
    haupt->addWidget(SG_Summe);
    L_Umfang = new QLabel;
    L_Umfang->setWordWrap(true);
    haupt->addWidget(L_Umfang);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(OKBtn = new TEImage(QStringLiteral("OK"), Symbol::Haken, {140, 50}));
    knoepfe->addWidget(CancelBtn =
                           new TEImage(QStringLiteral("Abbrechen"), Symbol::Tuer, {140, 50}));
    knoepfe->addWidget(HelpBtn = new TEImage(QStringLiteral("Hilfe zum akt. Eintrag"),
                                             Symbol::Fragezeichen, {140, 50}));
    haupt->addLayout(knoepfe);
    setFixedSize(626, 430);
    connect(HelpBtn, &TEImage::clicked, this, [] { Hilfe_Zeigen(12); });
    // OK and Abbrechen both only close the window, since nothing here is taken over.
    connect(OKBtn, &TEImage::clicked, this, &QWidget::close);
    connect(CancelBtn, &TEImage::clicked, this, &QWidget::close);
}

void TSummeDlg::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    // The table is rebuilt each time the window becomes active, so results calculated meanwhile in
    // the main window appear when it is brought forward.
    if (e->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
}

void TSummeDlg::FormActivate()
{
    const int n = P.Anzahl_Straenge;
    // There are n rows for the runs plus one for the sums; for example, 3 runs fill rows 0 to 2,
    // and row 3 holds the sums.
    SG_Summe->setRowCount(n + 1);
    const Strangsumme summe = Strangsumme_Bilden(P);
    const QBrush kopf = SG_Summe->palette().button();
    for (int i = 1; i <= n; ++i) {
        // This overwrites the shared P.Strangtexte with the texts of run i, so the reference t
        // below always reads the run that was filled last.
        Strangtexte_Fuellen(P, i);
        const Stringrecord& t = P.Strangtexte;
        const Ergebnisbefund b = Ergebnis_Pruefen(P, i);
        // For a run that was not calculated, the losses show a dash, while its start values are
        // still shown.
        const bool ohne = b.lage == Ergebnislage::Nicht_Berechnet;
        const QString texte[] = {P.Straenge[i].Strangname, t.Trel, t.Prel,
                                 ohne ? QStringLiteral("-") : t.dt,
                                 ohne ? QStringLiteral("-") : t.dp};
        // A run whose results do not count is marked, with its state as the tip.
        for (int spalte = 0; spalte < 5; ++spalte) {
            Zelle_Setzen(SG_Summe, i - 1, spalte, texte[spalte]);
            QTableWidgetItem* zelle = SG_Summe->item(i - 1, spalte);
            // Column 0 takes the button brush so it looks like a header; the other cells are
            // tinted only when the run's results do not count.
            zelle->setBackground(spalte == 0 ? kopf
                                 : b.gilt()  ? QBrush()
                                             : QBrush(Hinweisfarbe(Hinweisstufe::Warnung)));
            zelle->setToolTip(b.zeile());
        }
    }
    const QString zeile[] = {QStringLiteral("Summe:"), QString(), QString(),
                             Anzeigezahl(summe.dt, P.Nachkommastellen),
                             Anzeigezahl(summe.dp, P.Nachkommastellen)};
    for (int spalte = 0; spalte < 5; ++spalte) {
        // The sum row resets its background and tooltip because this row may have been a tinted
        // run row during an earlier activation with more runs.
        Zelle_Setzen(SG_Summe, n, spalte, zeile[spalte]);
        SG_Summe->item(n, spalte)->setBackground(spalte == 0 ? kopf : QBrush());
        SG_Summe->item(n, spalte)->setToolTip(QString());
    }
    L_Umfang->setText(summe.texte().join(u'\n'));
    // The loop left P.Strangtexte holding the last run's texts, so it is filled again for the
    // current run.
    Strangtexte_Fuellen(P, P.Akt_Strang);
}
