// SPDX-License-Identifier: GPL-3.0-or-later
#include "verlaufsseite.h"

#include "berichte.h"
#include "eimage.h"
#include "ergebnistabelle.h"
#include "strang_hinweise.h"
#include "vergleich.h"
#include "verlaufsanzeige.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

Verlaufsseite::Verlaufsseite(Projekt& projekt, const Strang_Hinweise* hinweise, QWidget* eltern)
    : Seite(projekt, eltern), hinweise_(hinweise)
{
    auto* haupt = new QVBoxLayout(this);
    auto* kopf = new QHBoxLayout;
    kopf->addWidget(L_Strang = new QLabel, 1);
    kopf->addWidget(CB_Geschwindigkeit = new QCheckBox(QStringLiteral("Geschwindigkeit zeigen")));
    CB_Geschwindigkeit->setChecked(true);
    kopf->addWidget(B_Kopieren =
                        new TEImage(QStringLiteral("Tabelle kopieren"), Symbol::Buch, {150, 40}));
    haupt->addLayout(kopf);
    auto* teiler = teiler_ = new QSplitter(Qt::Vertical);
    teiler->addWidget(Verlaufsbild = new Verlaufsanzeige);
    // The notes share the lower part with the table: a layout gives them room when they appear.
    auto* unten = new QWidget;
    auto* tabellen = new QVBoxLayout(unten);
    tabellen->setContentsMargins(0, 0, 0, 0);
    tabellen->addWidget(Tabelle = new Ergebnistabelle, 3);
    tabellen->addWidget(Hinweisliste = new QTableWidget(0, 4), 2);
    teiler->addWidget(unten);
    teiler->setStretchFactor(0, 3);
    teiler->setStretchFactor(1, 2);
    Hinweisliste->setHorizontalHeaderLabels({QStringLiteral("Teil"), QStringLiteral("Art"),
                                             QStringLiteral("Verfahren"),
                                             QStringLiteral("Hinweis zur Berechnung")});
    Hinweisliste->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Hinweisliste->setSelectionBehavior(QAbstractItemView::SelectRows);
    Hinweisliste->verticalHeader()->hide();
    Hinweisliste->setWordWrap(true);
    Hinweisliste->horizontalHeader()->setStretchLastSection(true);
    Hinweisliste->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Hinweisliste->hide();
    // Wrapped texts take their height anew when the list is narrowed or widened.
    connect(Hinweisliste->horizontalHeader(), &QHeaderView::sectionResized, Hinweisliste,
            [this] { Hinweisliste->resizeRowsToContents(); });
    for (QAbstractItemView* t : {static_cast<QAbstractItemView*>(Tabelle),
                                 static_cast<QAbstractItemView*>(Hinweisliste)}) {
        t->setFont(QFont(QStringLiteral("Arial"), 9));
        t->setStyleSheet(QStringLiteral("color: black;"));
    }
    haupt->addWidget(teiler, 1);
    Verlaufsbild->setToolTip(QString()); // the chart answers tooltip events itself
    connect(CB_Geschwindigkeit, &QCheckBox::toggled, Verlaufsbild,
            &Verlaufsanzeige::Geschwindigkeit_Zeigen);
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
    L_Strang->setText(QStringLiteral("Akt. Strang : %1      %2")
                          .arg(r.Strangname.str(), Ergebnis_Pruefen(P, s).zeile()));
    QStringList namen;
    for (int i = 1; i <= r.Anz_Teile; ++i)
        namen << P.Teile[s][i].Benennung.str();
    Verlauf v = Verlauf_Bauen(P, s);
    if (!v.leer())
        Verlauf_Zweites_Verfahren(v, P, s, anderes_verfahren());
    const std::vector<Hinweis> hinweise = hinweise_ ? hinweise_->Von(P, s) : std::vector<Hinweis>{};
    Verlauf_Hinweise_Markieren(v, hinweise);
    Verlaufsbild->Setzen(std::move(v), namen, P.Nachkommastellen);
    Tabelle->Setzen(P, s, hinweise);
    Hinweise_Zeigen(hinweise);
}

const Strangvergleich& Verlaufsseite::anderes_verfahren()
{
    const int s = P.Akt_Strang;
    const Rechenverfahren andere =
        P.Verfahren == Rechenverfahren::Heute ? Rechenverfahren::Klassisch : Rechenverfahren::Heute;
    const std::uint64_t abdruck = Strang_Fingerabdruck(P, s, andere);
    if (!zweites_.gueltig || zweites_.strang != s || zweites_.verfahren != P.Verfahren ||
        zweites_.abdruck != abdruck)
        zweites_ = {s, P.Verfahren, abdruck, true, Anderes_Verfahren_Rechnen(P)};
    return zweites_.ergebnis;
}

void Verlaufsseite::Hinweise_Zeigen(const std::vector<Hinweis>& hinweise)
{
    Hinweisliste->setRowCount(int(hinweise.size()));
    for (int z = 0; z < int(hinweise.size()); ++z) {
        const Hinweis& h = hinweise[std::size_t(z)];
        const QString texte[] = {Hinweisort(h), Hinweisart_Titel(h.Art),
                                 Hinweisverfahren_Titel(h.Verfahren), h.Text};
        for (int k = 0; k < 4; ++k) {
            auto* zelle = new QTableWidgetItem(texte[k]);
            zelle->setBackground(Hinweisfarbe(h.Stufe));
            zelle->setToolTip(Hinweisstufe_Titel(h.Stufe) + QStringLiteral(": ") + h.Text);
            if (k == 0)
                zelle->setIcon(Hinweissymbol(h.Stufe));
            Hinweisliste->setItem(z, k, zelle);
        }
    }
    const bool neu = Hinweisliste->isHidden() && !hinweise.empty();
    Hinweisliste->setVisible(!hinweise.empty());
    if (hinweise.empty())
        return;
    // When the list appears, table and list get as much room as the chart.
    if (const QList<int> g = teiler_->sizes(); neu && g.size() == 2 && g[1] < g[0])
        teiler_->setSizes({(g[0] + g[1]) / 2, (g[0] + g[1]) - (g[0] + g[1]) / 2});
    for (int k = 0; k < 3; ++k)
        Hinweisliste->resizeColumnToContents(k);
    Hinweisliste->resizeRowsToContents();
}

void Verlaufsseite::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (veraltet_)
        Neu_Aufbauen();
}
