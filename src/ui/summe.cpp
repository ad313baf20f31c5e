// SPDX-License-Identifier: GPL-3.0-or-later
#include "summe.h"

#include "hilfe.h"
#include "programmfenster.h"
#include "seitenhilfen.h"
#include "zahlen.h"

#include <QBrush>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

TSummeDlg::TSummeDlg(Projekt& projekt, QWidget* eltern)
    : QWidget(eltern, Qt::Window | Qt::MSWindowsFixedSizeDialogHint), P(projekt)
{
    Programmfenster_Einrichten(this, QStringLiteral("Summe aller Strangverluste"), Marine);
    SG_Summe = Gitter_Bauen({QStringLiteral("Strang"), QStringLiteral("Anfangstemperatur"),
                             QStringLiteral("Anfangsdruck"), QStringLiteral("Temperaturverlust"),
                             QStringLiteral("Flusszehrung")},
                            {115, 115, 115, 115, 114});
    SG_Summe->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    auto* haupt = new QVBoxLayout(this);
    haupt->addWidget(SG_Summe);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(OKBtn = new TEImage(QStringLiteral("OK"), Symbol::Haken, {140, 50}));
    knoepfe->addWidget(CancelBtn =
                           new TEImage(QStringLiteral("Abbrechen"), Symbol::Tuer, {140, 50}));
    knoepfe->addWidget(HelpBtn = new TEImage(QStringLiteral("Hilfe zum akt. Eintrag"),
                                             Symbol::Fragezeichen, {140, 50}));
    haupt->addLayout(knoepfe);
    setFixedSize(626, 384);
    connect(HelpBtn, &TEImage::clicked, this, [] { Hilfe_Zeigen(12); });
    connect(OKBtn, &TEImage::clicked, this, &QWidget::close);
    connect(CancelBtn, &TEImage::clicked, this, &QWidget::close);
}

void TSummeDlg::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
}

void TSummeDlg::FormActivate()
{
    const int n = P.Anzahl_Straenge;
    SG_Summe->setRowCount(n + 1);
    Real summe_dt = 0, summe_dp = 0;
    for (int i = 1; i <= n; ++i) {
        Strangtexte_Fuellen(P, i);
        const Stringrecord& t = P.Strangtexte;
        const QString texte[] = {P.Straenge[i].Strangname, t.Trel, t.Prel, t.dt, t.dp};
        for (int spalte = 0; spalte < 5; ++spalte)
            Zelle_Setzen(SG_Summe, i - 1, spalte, texte[spalte]);
        summe_dt += P.Straenge[i].dt;
        summe_dp += P.Straenge[i].dp;
    }
    const QString summe[] = {QStringLiteral("Summe:"), QString(), QString(),
                             Anzeigezahl(summe_dt, P.Nachkommastellen),
                             Anzeigezahl(summe_dp, P.Nachkommastellen)};
    for (int spalte = 0; spalte < 5; ++spalte)
        Zelle_Setzen(SG_Summe, n, spalte, summe[spalte]);
    // The first column stands fixed beside the values, like the header row above them.
    const QBrush kopf = SG_Summe->palette().button();
    for (int zeile = 0; zeile <= n; ++zeile)
        SG_Summe->item(zeile, 0)->setBackground(kopf);
    Strangtexte_Fuellen(P, P.Akt_Strang);
}
