// SPDX-License-Identifier: GPL-3.0-or-later
#include "vergleichsansicht.h"

#include "hilfe.h"
#include "programmfenster.h"
#include "seitenhilfen.h"
#include "vergleich.h"
#include "zahlen.h"

#include <QBrush>
#include <QEvent>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QTableWidget>
#include <QVBoxLayout>

TVergleichDlg::TVergleichDlg(Projekt& projekt, QWidget* eltern)
    : QWidget(eltern, Qt::Window), P(projekt)
{
    Programmfenster_Einrichten(this, QStringLiteral("Vergleich der Verfahren"), Marine);
    auto* haupt = new QVBoxLayout(this);
    haupt->addWidget(L_Strang = new QLabel);
    SG_Vergleich = Gitter_Bauen({QStringLiteral("Nr"), QStringLiteral("Benennung"),
                                 QStringLiteral("Menge"), QStringLiteral("Δp klassisch [bar]"),
                                 QStringLiteral("Δp heute [bar]"), QStringLiteral("Abw. [%]"),
                                 QStringLiteral("ΔT klassisch [K]"), QStringLiteral("ΔT heute [K]"),
                                 QStringLiteral("Abw. [%]"), QStringLiteral("Ursache")},
                                {40, 170, 110, 115, 115, 70, 115, 115, 70, 420});
    SG_Vergleich->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    SG_Vergleich->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    haupt->addWidget(SG_Vergleich);
    haupt->addWidget(L_Meldungen = new QLabel);
    L_Meldungen->setWordWrap(true);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(OKBtn = new TEImage(QStringLiteral("OK"), Symbol::Haken, {140, 50}));
    knoepfe->addWidget(
        HelpBtn = new TEImage(QStringLiteral("Hilfe zur Seite"), Symbol::Fragezeichen, {140, 50}));
    haupt->addLayout(knoepfe);
    resize(1400, 560);
    connect(HelpBtn, &TEImage::clicked, this, [] { Hilfe_Zeigen(7); });
    connect(OKBtn, &TEImage::clicked, this, &QWidget::close);
}

void TVergleichDlg::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
}

void TVergleichDlg::FormActivate()
{
    const StrangRecord& r = P.Akt();
    const Strangvergleich v = Strang_Vergleichen(P);
    const int stellen = P.Nachkommastellen;
    L_Strang->setText(
        QStringLiteral("Strang %1: %2    —    gewähltes Rechenverfahren: %3    —    "
                       "Emissionsgrad (heute): %4")
            .arg(P.Akt_Strang)
            .arg(r.Strangname.str(), Verfahrensname(P.Verfahren), Anzeigezahl(P.Emissionsgrad, 2)));
    const int n = static_cast<int>(v.klassisch.size());
    SG_Vergleich->setRowCount(n + 1);
    SG_Vergleich->horizontalHeaderItem(2)->setText(
        QStringLiteral("Menge [%1]").arg(v.einheit.name));
    const auto zeile = [&](int z, const QString& nr, const QString& name, const QString& menge,
                           const Differenzen& k, const Differenzen& h, const Ursachen& u) {
        const QString texte[] = {
            nr,
            name,
            menge,
            v.klassisch_berechnet ? Anzeigezahl(k.dp, stellen) : QStringLiteral("-"),
            v.heute_berechnet ? Anzeigezahl(h.dp, stellen) : QStringLiteral("-"),
            v.klassisch_berechnet && v.heute_berechnet ? Abweichung_Text(k.dp, h.dp)
                                                       : QStringLiteral("-"),
            v.klassisch_berechnet ? Anzeigezahl(k.dt, stellen) : QStringLiteral("-"),
            v.heute_berechnet ? Anzeigezahl(h.dt, stellen) : QStringLiteral("-"),
            v.klassisch_berechnet && v.heute_berechnet ? Abweichung_Text(k.dt, h.dt)
                                                       : QStringLiteral("-"),
            Ursachen_Text(u, v.einheit)};
        for (int spalte = 0; spalte < 10; ++spalte)
            Zelle_Setzen(SG_Vergleich, z, spalte, texte[spalte]);
        SG_Vergleich->item(z, 9)->setToolTip(texte[9]);
    };
    for (int i = 1; i <= n; ++i)
        zeile(i - 1, QString::number(i), P.Teil(i).Benennung.str(), Mengen_Text(v, i),
              v.klassisch[i - 1], v.heute[i - 1], v.ursachen[std::size_t(i - 1)]);
    zeile(n, QString(), QStringLiteral("Strang gesamt"), QString(), v.summe_klassisch,
          v.summe_heute, v.ursachen_summe);
    QFont fett = SG_Vergleich->font();
    fett.setBold(true);
    for (int spalte = 0; spalte < 10; ++spalte)
        SG_Vergleich->item(n, spalte)->setFont(fett);
    // The causes are read whole: their column is as wide as its longest text.
    SG_Vergleich->resizeColumnToContents(9);
    QStringList meldungen;
    if (!v.meldung_klassisch.isEmpty())
        meldungen << QStringLiteral("Klassisch: ") +
                         QString(v.meldung_klassisch).replace(u'\n', u' ');
    if (!v.meldung_heute.isEmpty())
        meldungen << QStringLiteral("Nach heutigem Stand: ") + v.meldung_heute;
    L_Meldungen->setText(meldungen.join(u'\n'));
}
