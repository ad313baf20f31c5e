// SPDX-License-Identifier: GPL-3.0-or-later
#include "ergebnistabelle.h"

#include "strang_hinweise.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QSortFilterProxyModel>
#include <cmath>

void Ergebnismodell::Setzen(const Projekt& P, int s, const std::vector<Hinweis>& hinweise)
{
    beginResetModel();
    const int n = P.Straenge[s].Anz_Teile;
    zeilen_.assign(std::size_t(n), {});
    for (int i = 1; i <= n; ++i) {
        const TeilRecord& t = P.Teile[s][i];
        Zeile& z = zeilen_[std::size_t(i - 1)];
        for (int k = 0; k < Anzahl_Ergebnisspalten; ++k) {
            const auto spalte = Ergebnisspalte(k);
            z.text[std::size_t(k)] = Ergebnistext(t, i, spalte, P.Nachkommastellen);
            const std::optional<Real> x = Ergebniswert(t, i, spalte);
            z.wert[std::size_t(k)] = x ? double(*x) : NAN;
        }
        z.stufe = Hoechste_Stufe(hinweise, i);
        z.hinweise = Hinweise_Als_Text(hinweise, i);
    }
    endResetModel();
}

int Ergebnismodell::rowCount(const QModelIndex& eltern) const
{
    return eltern.isValid() ? 0 : int(zeilen_.size());
}

int Ergebnismodell::columnCount(const QModelIndex& eltern) const
{
    return eltern.isValid() ? 0 : Anzahl_Ergebnisspalten;
}

QVariant Ergebnismodell::data(const QModelIndex& index, int rolle) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const Zeile& z = zeilen_[std::size_t(index.row())];
    const auto k = std::size_t(index.column());
    const bool text = Ergebnisspalte_Angabe(Ergebnisspalte(index.column())).text;
    switch (rolle) {
    case Qt::DisplayRole: return z.text[k];
    case Qt::UserRole:
        if (text)
            return z.text[k];
        // Unknown values sort below every number.
        return std::isnan(z.wert[k]) ? -HUGE_VAL : z.wert[k];
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(text ? Qt::AlignLeft | Qt::AlignVCenter
                                        : Qt::AlignRight | Qt::AlignVCenter);
    case Qt::DecorationRole:
        if (z.stufe && Ergebnisspalte(index.column()) == Ergebnisspalte::Nr)
            return Hinweissymbol(*z.stufe);
        return {};
    case Qt::BackgroundRole: return z.stufe ? QVariant(Hinweisfarbe(*z.stufe)) : QVariant();
    case Qt::ToolTipRole: return z.hinweise.isEmpty() ? QVariant() : QVariant(z.hinweise);
    default: return {};
    }
}

QVariant Ergebnismodell::headerData(int abschnitt, Qt::Orientation richtung, int rolle) const
{
    // The unit goes on a line of its own, so that the columns stay narrow.
    if (richtung == Qt::Horizontal && rolle == Qt::DisplayRole)
        return Ergebnisspalten_Titel().value(abschnitt).replace(QStringLiteral(" ["),
                                                                QStringLiteral("\n["));
    return QAbstractTableModel::headerData(abschnitt, richtung, rolle);
}

Ergebnistabelle::Ergebnistabelle(QWidget* eltern)
    : QTableView(eltern), modell_(new Ergebnismodell(this)),
      sortierung_(new QSortFilterProxyModel(this))
{
    sortierung_->setSourceModel(modell_);
    sortierung_->setSortRole(Qt::UserRole);
    setModel(sortierung_);
    setSortingEnabled(true);
    sortByColumn(0, Qt::AscendingOrder);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setAlternatingRowColors(true);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(20);
    horizontalHeader()->setStretchLastSection(true);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
}

void Ergebnistabelle::Setzen(const Projekt& P, int s, const std::vector<Hinweis>& hinweise)
{
    modell_->Setzen(P, s, hinweise);
    for (int k = 0; k < Anzahl_Ergebnisspalten; ++k)
        setColumnHidden(k, !Ergebnisspalte_Zeigen(P, s, Ergebnisspalte(k)));
    resizeColumnsToContents();
}

QString Ergebnistabelle::Als_Text() const
{
    QList<int> zeilen;
    const QModelIndexList gewaehlt = selectionModel()->selectedRows();
    for (const QModelIndex& i : gewaehlt)
        zeilen << i.row();
    if (zeilen.isEmpty())
        for (int z = 0; z < sortierung_->rowCount(); ++z)
            zeilen << z;
    std::sort(zeilen.begin(), zeilen.end());
    // The columns shown, as shown.
    QList<int> spalten;
    QStringList titel;
    for (int k = 0; k < Anzahl_Ergebnisspalten; ++k)
        if (!isColumnHidden(k)) {
            spalten << k;
            titel << Ergebnisspalten_Titel()[k];
        }
    QString text = titel.join(u'\t') + u'\n';
    for (int z : zeilen) {
        QStringList zellen;
        for (int k : spalten)
            zellen << sortierung_->index(z, k).data().toString().replace(u'\t', u' ');
        text += zellen.join(u'\t') + u'\n';
    }
    return text;
}

void Ergebnistabelle::Kopieren() const
{
    QApplication::clipboard()->setText(Als_Text());
}

void Ergebnistabelle::keyPressEvent(QKeyEvent* e)
{
    if (e->matches(QKeySequence::Copy)) {
        Kopieren();
        return;
    }
    QTableView::keyPressEvent(e);
}
