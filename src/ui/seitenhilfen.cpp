// SPDX-License-Identifier: GPL-3.0-or-later
#include "seitenhilfen.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>

QTableWidget* Gitter_Bauen(const QStringList& kopf, const QList<int>& breiten)
{
    auto* g = new QTableWidget(1, int(kopf.size()));
    g->setHorizontalHeaderLabels(kopf);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->verticalHeader()->setDefaultSectionSize(20);
    g->verticalHeader()->setVisible(false);
    g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    for (int i = 0; i < breiten.size(); ++i)
        g->setColumnWidth(i, breiten[i]);
    return g;
}

void Zelle_Setzen(QTableWidget* g, int zeile, int spalte, const QString& text)
{
    auto* z = g->item(zeile, spalte);
    if (!z) {
        z = new QTableWidgetItem;
        g->setItem(zeile, spalte, z);
    }
    z->setText(text);
}

QLabel* Wertzeile(QGridLayout* g, const QString& beschriftung, QLabel* beschriftungslabel)
{
    const int zeile = g->rowCount();
    g->addWidget(beschriftungslabel ? beschriftungslabel : new QLabel(beschriftung), zeile, 0);
    auto* wert = new QLabel;
    wert->setMinimumWidth(120);
    wert->setStyleSheet(
        QStringLiteral("QLabel { color: black; background: white; padding: 1px 4px; }"));
    g->addWidget(wert, zeile, 1);
    return wert;
}

