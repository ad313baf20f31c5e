#pragma once

#include <QList>
#include <QStringList>

class QTableWidget;

// A read-only grid with a header row, rows of 20 pixels and the given column widths.
QTableWidget* Gitter_Bauen(const QStringList& kopf, const QList<int>& breiten);

// Sets the text of a cell, creating the cell when needed.
void Zelle_Setzen(QTableWidget* g, int zeile, int spalte, const QString& text);
