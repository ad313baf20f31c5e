// SPDX-License-Identifier: GPL-3.0-or-later
// Page "Flusszehrungberechnung": the parts of the current run, their results and the totals.

#include "seite_berechnung.h"

#include "eingabepruefung.h"
#include "ergebnisse.h"
#include "seitenhilfen.h"
#include "strang_hinweise.h"
#include "vergleich.h"
#include "zahlen.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

Seite_Berechnung::Seite_Berechnung(Projekt& projekt, const Eingabepruefung& pruefung,
                                   const Strang_Hinweise& hinweise)
    : Seite(projekt), Pruefung(pruefung), Hinweise(hinweise)
{
    auto* haupt = new QGridLayout(this);
    auto* gb_eingaben = new QGroupBox(QStringLiteral("Eingaben"));
    auto* eingaben = new QVBoxLayout(gb_eingaben);
    SG_Berechnung_Eingabe =
        Gitter_Bauen({QStringLiteral("Stück"), QStringLiteral("Benennung"),
                      QStringLiteral("Zetawert"), QStringLiteral("Abzweigdm (innen)."),
                      QStringLiteral("Abzweigmenge"), QStringLiteral("Menge in:")},
                     {121, 182, 103, 140, 104, 72});
    eingaben->addWidget(SG_Berechnung_Eingabe);
    haupt->addWidget(gb_eingaben, 0, 0, 1, 2);

    auto* gb_einzel = new QGroupBox(QStringLiteral("Einzelergebnisse"));
    auto* einzel = new QVBoxLayout(gb_einzel);
    SG_Berechnung_Ergebniss =
        Gitter_Bauen({QStringLiteral("Anfangsdruck"), QStringLiteral("Anfangstemperatur"),
                      QStringLiteral("Differenzdruck"), QStringLiteral("Differenztemperatur")},
                     {94, 125, 99, 130});
    einzel->addWidget(SG_Berechnung_Ergebniss);
    L_Hinweise = new QLabel;
    einzel->addWidget(L_Hinweise);
    haupt->addWidget(gb_einzel, 1, 0, 2, 1);

    auto* gb_gesamt = new QGroupBox(QStringLiteral("Gesammtergebnisse"));
    auto* gesamt = new QGridLayout(gb_gesamt);
    L_Strangendtemp = Wertzeile(gesamt, QStringLiteral("Strangendtemp. [°C]:"));
    L_Strangenddruck = Wertzeile(gesamt, QStringLiteral("Strangenddruck [bar]:"));
    L_Strangtemperaturverlust = Wertzeile(gesamt, QStringLiteral("Strangtemp.verlust [°C]:"));
    L_Strangflusszehrung = Wertzeile(gesamt, QStringLiteral("Strangflusszehrung [bar]:"));
    L_Geschwindigkeit_Ende = Wertzeile(gesamt, QStringLiteral("Geschw. am Strangende [m/s]:"));
    L_Ergebnisstand = new QLabel;
    L_Ergebnisstand->setWordWrap(true);
    gesamt->addWidget(L_Ergebnisstand, gesamt->rowCount(), 0, 1, 2);
    haupt->addWidget(gb_gesamt, 1, 1);

    auto* gb_hoehe = new QGroupBox(QStringLiteral("Hydrostatischer Druck"));
    auto* hoehe = new QGridLayout(gb_hoehe);
    E_Hoehe = new QLineEdit(QStringLiteral("0"));
    hoehe->addWidget(new QLabel(QStringLiteral("Höhendifferenz [m]")), 0, 0);
    hoehe->addWidget(E_Hoehe, 0, 1);
    L_Hoehenverluste = Wertzeile(hoehe, QStringLiteral("Flusszehrung [bar]"));
    B_Berechnen_Hoehenverlust =
        new TEImage(QStringLiteral("Berechnen"), Symbol::Rechner, {140, 50});
    hoehe->addWidget(B_Berechnen_Hoehenverlust, 2, 0, 1, 2, Qt::AlignRight);
    haupt->addWidget(gb_hoehe, 2, 1);

    auto* knoepfe = new QHBoxLayout;
    B_Berechnen_4 = new TEImage(QStringLiteral("Strang berechnen"), Symbol::Rechner, {140, 50});
    B_Anzeige_aller_Ergebnisse =
        new TEImage(QStringLiteral("Ansicht aller Ergebnisse"), Symbol::Bildschirm, {140, 50});
    B_Drucken = new TEImage(QStringLiteral("Drucken"), Symbol::Drucker, {140, 50});
    B_Hilfe_4 = new TEImage(QStringLiteral("Hilfe zur Seite"), Symbol::Fragezeichen, {140, 50});
    B_Ende = new TEImage(QStringLiteral("ENDE"), Symbol::Tuer, {140, 50});
    for (TEImage* b : {B_Berechnen_4, B_Anzeige_aller_Ergebnisse, B_Drucken, B_Hilfe_4, B_Ende})
        knoepfe->addWidget(b);
    haupt->addLayout(knoepfe, 3, 0, 1, 2);
    haupt->setRowStretch(0, 1);
    haupt->setRowStretch(1, 1);

    // Leaving the field counts whether or not its text was changed.
    Filter_Setzen(E_Hoehe, QEvent::FocusOut, [this](QEvent*) { E_HoeheExit(); });
    connect(E_Hoehe, &QLineEdit::returnPressed, this, &Seite_Berechnung::E_HoeheExit);
    connect(B_Berechnen_Hoehenverlust, &TEImage::clicked, this, &Seite_Berechnung::E_HoeheExit);
}

void Seite_Berechnung::Leeren()
{
    E_Hoehe->setText(QStringLiteral("0"));
    L_Hoehenverluste->setText(QStringLiteral("0"));
}

void Seite_Berechnung::Ergebnisse_Leeren()
{
    for (int z = 0; z < SG_Berechnung_Ergebniss->rowCount(); ++z)
        for (int s = 0; s < SG_Berechnung_Ergebniss->columnCount(); ++s)
            if (auto* zelle = SG_Berechnung_Ergebniss->item(z, s))
                zelle->setText(QString());
    for (int s = 0; s < SG_Berechnung_Ergebniss->columnCount(); ++s)
        SG_Berechnung_Ergebniss->setHorizontalHeaderItem(s, new QTableWidgetItem(QString()));
    for (QLabel* l :
         {L_Strangendtemp, L_Strangenddruck, L_Strangtemperaturverlust, L_Strangflusszehrung,
          L_Geschwindigkeit_Ende, L_Hoehenverluste, L_Hinweise, L_Ergebnisstand})
        l->clear();
    L_Ergebnisstand->setStyleSheet(QString());
    for (int z = 0; z < SG_Berechnung_Ergebniss->rowCount(); ++z)
        for (int s = 0; s < SG_Berechnung_Ergebniss->columnCount(); ++s)
            if (auto* zelle = SG_Berechnung_Ergebniss->item(z, s)) {
                zelle->setBackground(QBrush());
                zelle->setToolTip(QString());
            }
}

void Seite_Berechnung::Aktualisieren()
{
    Gitter_Fuellen();
    const StrangRecord& a = P.Akt();
    // A run without results shows none (its end state is only the default of a new run).
    const Ergebnisbefund befund = Ergebnis_Pruefen(P, P.Akt_Strang);
    const bool ohne = befund.lage == Ergebnislage::Nicht_Berechnet;
    const QString strich = QStringLiteral("-");
    L_Strangendtemp->setText(ohne ? strich : P.Strangtexte.Tende);
    L_Strangenddruck->setText(ohne ? strich : P.Strangtexte.Pende);
    L_Strangtemperaturverlust->setText(ohne ? strich
                                            : Anzeigezahl(a.Trel - a.Tende, P.Nachkommastellen));
    L_Strangflusszehrung->setText(ohne ? strich
                                       : Anzeigezahl(a.Prel - a.Pende, P.Nachkommastellen));
    const std::optional<Real> w_ende = Strangwert(P, P.Akt_Strang, Ergebnisspalte::w_Aus);
    L_Geschwindigkeit_Ende->setText(ohne || !w_ende ? strich
                                                    : Anzeigezahl(*w_ende, P.Nachkommastellen));
    L_Ergebnisstand->setText(befund.zeile());
    // Values that are not the results of the present inputs are marked like a warning.
    L_Ergebnisstand->setStyleSheet(
        befund.gilt() ? QString()
                      : QStringLiteral("QLabel { color: black; background: %1; padding: 2px 4px; }")
                            .arg(Hinweisfarbe(Hinweisstufe::Warnung).name()));
    Hinweise_Anzeigen();
    Hoehe_Zeigen();
}

// A run whose parts rise or fall brings its own height: the box shows the run's total rise and
// the static share of its pressure loss, read only, and the pump page takes that rise. The
// project's height difference serves the runs without heights.
void Seite_Berechnung::Hoehe_Zeigen()
{
    const int s = P.Akt_Strang;
    const bool eigene = Strang_Hat_Hoehen(P, s);
    if (eigene) {
        E_Hoehe->setText(Anzeigezahl(*Strangwert(P, s, Ergebnisspalte::Hoehe), 2));
        const std::optional<Real> statisch = Strangwert(P, s, Ergebnisspalte::dp_statisch);
        L_Hoehenverluste->setText(statisch && Ergebnis_Pruefen(P, s).gilt()
                                      ? Anzeigezahl(*statisch, 4)
                                      : QStringLiteral("-"));
    } else if (E_Hoehe->isReadOnly()) {
        E_Hoehe->setText(Textzahl(P.Hoehe, 6, 'g'));
        L_Hoehenverluste->setText(Anzeigezahl(P.Hoehenverlust, 4));
    }
    E_Hoehe->setReadOnly(eigene);
    B_Berechnen_Hoehenverlust->setEnabled(!eigene);
    E_Hoehe->setToolTip(eigene ? QStringLiteral("Die Teile des Strangs steigen zusammen um diese "
                                                "Höhe; der Druckverlust enthält ihren statischen "
                                                "Anteil schon.")
                               : QString());
}

void Seite_Berechnung::Gitter_Fuellen()
{
    const int s = P.Akt_Strang;
    const int n = P.Straenge[s].Anz_Teile;
    const int z = P.Nachkommastellen;
    auto zahl = [z](Real x) { return Anzeigezahl(x, z); };
    const bool berechnet = Ergebnis_Pruefen(P, s).lage != Ergebnislage::Nicht_Berechnet;
    static const QString Einheiten[] = {QStringLiteral("Nm3"), QStringLiteral("Bm3"),
                                        QStringLiteral("kg"), QStringLiteral("-")};

    for (QTableWidget* g : {SG_Berechnung_Eingabe, SG_Berechnung_Ergebniss})
        Teilezeilen_Setzen(g, n);
    SG_Berechnung_Ergebniss->setHorizontalHeaderLabels(
        {QStringLiteral("Anfangsdruck"), QStringLiteral("Anfangstemperatur"),
         QStringLiteral("Differenzdruck"), QStringLiteral("Differenztemperatur")});
    for (int i = 1; i <= n; ++i) {
        const TeilRecord& t = P.Teile[s][i];
        const int zeile = i - 1;
        Teilspalten_Setzen(SG_Berechnung_Eingabe, zeile, t, z);
        Zelle_Setzen(SG_Berechnung_Eingabe, zeile, 3, Wert_Oder_Strich(t.d2_innen, z));
        Zelle_Setzen(SG_Berechnung_Eingabe, zeile, 4, Wert_Oder_Strich(t.Q2, z));
        Zelle_Setzen(SG_Berechnung_Eingabe, zeile, 5, Einheiten[std::min<int>(t.Q2_Einheit, 3)]);
        const bool ohne = !berechnet;
        Zelle_Setzen(SG_Berechnung_Ergebniss, zeile, 0, ohne ? QString() : zahl(t.P_Anfang));
        Zelle_Setzen(SG_Berechnung_Ergebniss, zeile, 1, ohne ? QString() : zahl(t.T_Anfang));
        Zelle_Setzen(SG_Berechnung_Ergebniss, zeile, 2, ohne ? QString() : zahl(t.dp_Teil));
        Zelle_Setzen(SG_Berechnung_Ergebniss, zeile, 3, ohne ? QString() : zahl(t.dt_Teil));
    }
}

void Seite_Berechnung::Hinweise_Anzeigen()
{
    const std::vector<Hinweis> hinweise = Hinweise.Von(P, P.Akt_Strang);
    for (int i = 1; i <= SG_Berechnung_Ergebniss->rowCount(); ++i) {
        const std::optional<Hinweisstufe> stufe = Hoechste_Stufe(hinweise, i);
        const QString text = Hinweise_Als_Text(hinweise, i);
        for (int k = 0; k < SG_Berechnung_Ergebniss->columnCount(); ++k)
            if (auto* zelle = SG_Berechnung_Ergebniss->item(i - 1, k)) {
                zelle->setBackground(stufe ? QBrush(Hinweisfarbe(*stufe)) : QBrush());
                zelle->setToolTip(text);
            }
    }
    const auto warnungen = std::count_if(hinweise.begin(), hinweise.end(), [](const Hinweis& h) {
        return h.Stufe == Hinweisstufe::Warnung;
    });
    if (hinweise.empty()) {
        L_Hinweise->clear();
        return;
    }
    const QString davon = warnungen == 0   ? QString()
                          : warnungen == 1 ? QStringLiteral(" (1 Warnung)")
                                           : QStringLiteral(" (%1 Warnungen)").arg(warnungen);
    L_Hinweise->setText(
        QStringLiteral("%1 %2%3 – siehe „Verlauf und Tabelle“")
            .arg(hinweise.size())
            .arg(hinweise.size() == 1 ? QStringLiteral("Hinweis") : QStringLiteral("Hinweise"))
            .arg(davon));
}

void Seite_Berechnung::E_HoeheExit()
{
    if (E_Hoehe->isReadOnly())
        return; // the run's own heights
    Pruefung.Zahl_Lesen(E_Hoehe, P.Hoehe);
    P.Hoehenverlust = P.Akt().DichteBetr * 9.81L * P.Hoehe / 100000;
    L_Hoehenverluste->setText(Anzeigezahl(P.Hoehenverlust, 4));
}
