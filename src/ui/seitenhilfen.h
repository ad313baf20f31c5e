// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "projekt.h"

#include <QEvent>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QStringList>
#include <functional>

class QWidget;

class QGridLayout;
class QLabel;
class QTableWidget;

// A read-only grid with a header row, rows of 20 pixels and the given column widths.
QTableWidget* Gitter_Bauen(const QStringList& kopf, const QList<int>& breiten);

// Sets the text of a cell, creating the cell when needed.
void Zelle_Setzen(QTableWidget* g, int zeile, int spalte, const QString& text);

// A value as the grids show it, a dash for -1 (no value).
QString Wert_Oder_Strich(Real x, int nachkommastellen);

// Gives a grid of parts one row per part, or one empty row when there are none.
void Teilezeilen_Setzen(QTableWidget* g, int anzahl);

// Writes a part's count, name and zeta value into the first three columns of its row.
void Teilspalten_Setzen(QTableWidget* g, int zeile, const TeilRecord& t, int nachkommastellen);

// Places a value label with its caption (a text, or a label of its own when given) in a new row
// of a two-column grid.
QLabel* Wertzeile(QGridLayout* g, const QString& beschriftung,
                  QLabel* beschriftungslabel = nullptr);

// Runs a handler for every event of one type that reaches `ziel`; the main window takes all of
// them away before it is torn down.
void Filter_Setzen(QObject* ziel, QEvent::Type art, std::function<void(QEvent*)> handler);

// Runs a handler for every event of one type that reaches the watched object.
class Ereignisfilter : public QObject {
    Q_OBJECT
  public:
    Ereignisfilter(QObject* eltern, QEvent::Type art, std::function<void(QEvent*)> handler)
        : QObject(eltern), art_(art), handler_(std::move(handler))
    {
    }
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == art_)
            handler_(e);
        return QObject::eventFilter(o, e);
    }

  private:
    QEvent::Type art_;
    std::function<void(QEvent*)> handler_;
};

// For a widget's event(): shows the text `tooltip` gives for the mouse position on a tooltip
// event (hides the tooltip where it gives none) and tells whether the event was one.
bool Tooltip_Beantworten(QWidget* w, QEvent* e, const std::function<QString(QPoint)>& tooltip);
