// SPDX-License-Identifier: GPL-3.0-or-later
#include "verlaufsseite.h"

#include "eimage.h"
#include "ergebnistabelle.h"
#include "verlaufsanzeige.h"
#include "vergleich.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSplitter>
#include <QVBoxLayout>

Verlaufsseite::Verlaufsseite(const Projekt& projekt, QWidget* eltern) : QWidget(eltern), P(projekt)
{
    auto* haupt = new QVBoxLayout(this);
    auto* kopf = new QHBoxLayout;
    kopf->addWidget(L_Strang = new QLabel, 1);
    kopf->addWidget(CB_Geschwindigkeit = new QCheckBox(QStringLiteral("Geschwindigkeit zeigen")));
    CB_Geschwindigkeit->setChecked(true);
    kopf->addWidget(B_Kopieren = new TEImage(QStringLiteral("Tabelle kopieren"), Symbol::Buch, {150, 40}));
    haupt->addLayout(kopf);
    auto* teiler = new QSplitter(Qt::Vertical);
    teiler->addWidget(Verlaufsbild = new Verlaufsanzeige);
    teiler->addWidget(Tabelle = new Ergebnistabelle);
    teiler->setStretchFactor(0, 3);
    teiler->setStretchFactor(1, 2);
    Tabelle->setFont(QFont(QStringLiteral("Arial"), 9));
    Tabelle->setStyleSheet(QStringLiteral("color: black;"));
    haupt->addWidget(teiler, 1);
    Verlaufsbild->setToolTip(QString()); // the chart answers tooltip events itself
    connect(CB_Geschwindigkeit, &QCheckBox::toggled, Verlaufsbild, &Verlaufsanzeige::Geschwindigkeit_Zeigen);
    connect(B_Kopieren, &TEImage::clicked, Tabelle, &Ergebnistabelle::Kopieren);
}

void Verlaufsseite::Aktualisieren()
{
    veraltet_ = true;
    if (isVisible())
        Neu_Aufbauen();
}

void Verlaufsseite::Neu_Aufbauen()
{
    veraltet_ = false;
    const int s = P.Akt_Strang;
    const StrangRecord& r = P.Straenge[s];
    L_Strang->setText(QStringLiteral("Akt. Strang : %1").arg(r.Strangname.str()));
    QStringList namen;
    for (int i = 1; i <= r.Anz_Teile; ++i)
        namen << P.Teile[s][i].Benennung.str();
    Verlauf v = Verlauf_Bauen(P, s);
    if (!v.leer())
        Verlauf_Zweites_Verfahren(v, P, s, Anderes_Verfahren_Rechnen(P));
    Verlaufsbild->Setzen(std::move(v), namen, P.Nachkommastellen);
    Tabelle->Setzen(P, s);
}

void Verlaufsseite::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (veraltet_)
        Neu_Aufbauen();
}
