// SPDX-License-Identifier: GPL-3.0-or-later
#include "seitenhilfen.h"

#include "zahlen.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QTableWidget>
#include <QToolTip>

QTableWidget* Gitter_Bauen(const QStringList& kopf, const QList<int>& breiten)
{
    auto* g = new QTableWidget(1, int(kopf.size()));
    g->setHorizontalHeaderLabels(kopf);
    // Cells cannot be edited by the user until a caller sets other edit triggers on the grid.
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->verticalHeader()->setDefaultSectionSize(20);
    g->verticalHeader()->setVisible(false);
    // Keeps the vertical scroll bar shown even when all rows fit, so the width left for the
    // columns does not change with the row count.
    g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Columns beyond the end of `breiten` keep Qt's default width.
    for (int i = 0; i < breiten.size(); ++i)
        g->setColumnWidth(i, breiten[i]);
    return g;
}

void Zelle_Setzen(QTableWidget* g, int zeile, int spalte, const QString& text)
{
    // An existing cell is reused, so a background or tooltip set on it earlier stays; only a
    // missing cell is created, and the grid then owns it.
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
    // When a caption label is given, the text `beschriftung` is not used.
    g->addWidget(beschriftungslabel ? beschriftungslabel : new QLabel(beschriftung), zeile, 0);
    auto* wert = new QLabel;
    wert->setMinimumWidth(120);
    wert->setStyleSheet(
        QStringLiteral("QLabel { color: black; background: white; padding: 1px 4px; }"));
    g->addWidget(wert, zeile, 1);
    return wert;
}

QString Wert_Oder_Strich(Real x, int nachkommastellen)
{
    // The comparison is exact: -1 gives "-", while a value such as -0.999 is still formatted as a
    // number.
    return x == -1 ? QStringLiteral("-") : Anzeigezahl(x, nachkommastellen);
}

void Teilezeilen_Setzen(QTableWidget* g, int anzahl)
{
    // Zero parts still leave one row; for example, 3 parts give rows 0 to 2, and 0 parts give a
    // single row.
    g->setRowCount(anzahl > 0 ? anzahl : 1);
    // Only an empty run clears row 0, so the texts of parts shown before do not stay in it.
    if (anzahl == 0)
        for (int spalte = 0; spalte < g->columnCount(); ++spalte)
            Zelle_Setzen(g, 0, spalte, QString());
}

void Teilspalten_Setzen(QTableWidget* g, int zeile, const TeilRecord& t, int nachkommastellen)
{
    Zelle_Setzen(g, zeile, 0, Anzeigezahl(t.Stueck, nachkommastellen));
    Zelle_Setzen(g, zeile, 1, t.Benennung);
    Zelle_Setzen(g, zeile, 2, Wert_Oder_Strich(t.Zeta, nachkommastellen));
}

void Filter_Setzen(QObject* ziel, QEvent::Type art, std::function<void(QEvent*)> handler)
{
    // The filter is created as a child of `ziel`, so it is destroyed together with it.
    ziel->installEventFilter(new Ereignisfilter(ziel, art, std::move(handler)));
}

bool Tooltip_Beantworten(QWidget* w, QEvent* e, const std::function<QString(QPoint)>& tooltip)
{
    // Other events return false, so the widget's own event() handling goes on for them.
    if (e->type() != QEvent::ToolTip)
        return false;
    const auto* hilfe = static_cast<QHelpEvent*>(e);
    const QString text = tooltip(hilfe->pos());
    if (text.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(hilfe->globalPos(), text, w);
    // True is returned even when the tooltip is hidden, because the tooltip event has been dealt
    // with either way.
    return true;
}
