// SPDX-License-Identifier: GPL-3.0-or-later
// Pages "Strangdaten", "Eingabe der Teile", "Flusszehrungberechnung" and "Pumpenauslegung",
// and the refresh that brings every page into line with the current run.

#include "hauptfenster.h"

#include "ergebnisse.h"
#include "meldungen.h"
#include "programm.h"
#include "seite_strangdaten.h"
#include "seitenhilfen.h"
#include "strang.h"
#include "strang_hinweise.h"
#include "vergleich.h"
#include "verlaufsseite.h"
#include "waerme.h"
#include "zahlen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {

QGroupBox* gruppe(const QString& titel)
{
    return new QGroupBox(titel);
}

void zelle(QTableWidget* g, int zeile, int spalte, const QString& text)
{
    Zelle_Setzen(g, zeile, spalte, text);
}

} // namespace

QWidget* TMainform::Seite_Berechnung_Bauen()
{
    auto* seite = new QWidget;
    auto* haupt = new QGridLayout(seite);
    auto* gb_eingaben = gruppe(QStringLiteral("Eingaben"));
    auto* eingaben = new QVBoxLayout(gb_eingaben);
    SG_Berechnung_Eingabe =
        Gitter_Bauen({QStringLiteral("Stück"), QStringLiteral("Benennung"),
                      QStringLiteral("Zetawert"), QStringLiteral("Abzweigdm (innen)."),
                      QStringLiteral("Abzweigmenge"), QStringLiteral("Menge in:")},
                     {121, 182, 103, 140, 104, 72});
    eingaben->addWidget(SG_Berechnung_Eingabe);
    haupt->addWidget(gb_eingaben, 0, 0, 1, 2);

    auto* gb_einzel = gruppe(QStringLiteral("Einzelergebnisse"));
    auto* einzel = new QVBoxLayout(gb_einzel);
    SG_Berechnung_Ergebniss =
        Gitter_Bauen({QStringLiteral("Anfangsdruck"), QStringLiteral("Anfangstemperatur"),
                      QStringLiteral("Differenzdruck"), QStringLiteral("Differenztemperatur")},
                     {94, 125, 99, 130});
    einzel->addWidget(SG_Berechnung_Ergebniss);
    L_Hinweise = new QLabel;
    einzel->addWidget(L_Hinweise);
    haupt->addWidget(gb_einzel, 1, 0, 2, 1);

    auto* gb_gesamt = gruppe(QStringLiteral("Gesammtergebnisse"));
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

    auto* gb_hoehe = gruppe(QStringLiteral("Hydrostatischer Druck"));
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
    connect(E_Hoehe, &QLineEdit::returnPressed, this, &TMainform::E_HoeheExit);
    connect(B_Berechnen_Hoehenverlust, &TEImage::clicked, this, &TMainform::E_HoeheExit);
    connect(B_Berechnen_4, &TEImage::clicked, this, &TMainform::B_Berechnen_4Click);
    return seite;
}

void TMainform::Teilegitter_Fuellen()
{
    const int s = P.Akt_Strang;
    const int n = P.Straenge[s].Anz_Teile;
    const int z = P.Nachkommastellen;
    auto zahl = [z](Real x) { return Anzeigezahl(x, z); };
    auto oder_strich = [&](Real x) { return x == -1 ? QStringLiteral("-") : zahl(x); };
    const bool berechnet = Ergebnis_Pruefen(P, s).lage != Ergebnislage::Nicht_Berechnet;
    static const QString Einheiten[] = {QStringLiteral("Nm3"), QStringLiteral("Bm3"),
                                        QStringLiteral("kg"), QStringLiteral("-")};

    for (QTableWidget* g : {SG_Teile, SG_Berechnung_Eingabe, SG_Berechnung_Ergebniss}) {
        g->setRowCount(n > 0 ? n : 1);
        if (n == 0)
            for (int spalte = 0; spalte < g->columnCount(); ++spalte)
                zelle(g, 0, spalte, QString());
    }
    SG_Berechnung_Ergebniss->setHorizontalHeaderLabels(
        {QStringLiteral("Anfangsdruck"), QStringLiteral("Anfangstemperatur"),
         QStringLiteral("Differenzdruck"), QStringLiteral("Differenztemperatur")});
    for (int i = 1; i <= n; ++i) {
        const TeilRecord& t = P.Teile[s][i];
        const int zeile = i - 1;
        zelle(SG_Teile, zeile, 0, zahl(t.Stueck));
        zelle(SG_Teile, zeile, 1, t.Benennung);
        zelle(SG_Teile, zeile, 2, oder_strich(t.Zeta));
        zelle(SG_Berechnung_Eingabe, zeile, 0, zahl(t.Stueck));
        zelle(SG_Berechnung_Eingabe, zeile, 1, t.Benennung);
        zelle(SG_Berechnung_Eingabe, zeile, 2, oder_strich(t.Zeta));
        zelle(SG_Berechnung_Eingabe, zeile, 3, oder_strich(t.d2_innen));
        zelle(SG_Berechnung_Eingabe, zeile, 4, oder_strich(t.Q2));
        zelle(SG_Berechnung_Eingabe, zeile, 5, Einheiten[std::min<int>(t.Q2_Einheit, 3)]);
        const bool ohne = !berechnet;
        zelle(SG_Berechnung_Ergebniss, zeile, 0, ohne ? QString() : zahl(t.P_Anfang));
        zelle(SG_Berechnung_Ergebniss, zeile, 1, ohne ? QString() : zahl(t.T_Anfang));
        zelle(SG_Berechnung_Ergebniss, zeile, 2, ohne ? QString() : zahl(t.dp_Teil));
        zelle(SG_Berechnung_Ergebniss, zeile, 3, ohne ? QString() : zahl(t.dt_Teil));
    }
}

void TMainform::Dialog_Strangdaten_Schreiben()
{
    StrangRecord& r = P.Akt();
    // The heat flow comes first, so that the page shows the values of the current entries.
    Waermeverlust_am_Anfang(P);
    Strangtexte_Fuellen(P, P.Akt_Strang);
    const Stringrecord& t = P.Strangtexte;
    const bool gas = r.ist_Gas();

    schreibt_ = true;
    LB_Strang_1->clear();
    for (int s = 1; s <= P.Anzahl_Straenge; ++s)
        LB_Strang_1->addItem(P.Straenge[s].Strangname);
    E_Strang_1->setText(r.Strangname);
    L_Strang_3->setText(r.Strangname);
    LB_Strang_1->setCurrentRow(P.Akt_Strang - 1);
    (gas ? RB_Gase_1 : RB_Fluessigkeiten_1)->setChecked(true);

    L_Menge_Betrieb->setText(gas ? QStringLiteral("Menge im Betriebszustand Bm3/h")
                                 : QStringLiteral("Menge im Betriebszustand [Bm3/h]"));
    L_Menge_Norm->setText(gas ? QStringLiteral("Menge im Normzustand Nm3/h")
                              : QStringLiteral("Menge im Normzustand (20°C) [Nm3/h]"));
    L_Medium_1->setText(Mediumname_Kurz(r.Mediumdatei));
    E_Menge_Betrieb->setText(t.QBetr);
    Mediumdateien_Zeigen();

    E_Rauhigkeitsfaktor->setText(t.k);
    CB_Durchmesser->setEditText(t.Ad);
    durchmesser_geaendert_ = false;
    E_Wanddicke->setText(t.Wanddicke);
    E_Isolierdicke->setText(t.Isolierdicke);
    schreibt_ = false;

    // Showing a state different from the one shown runs the check box's handler.
    CBOX_Aussen->setChecked(r.Aussen);

    E_Aussentemperatur->setText(P.Strangtexte.Taussen);
    E_Windgeschwindigkeit->setText(P.Strangtexte.wWind);
    E_Isoliermaterial->setText(P.Akt().Isoliermaterial);
    E_Waermeleitfaehigkeit_Isolierung->setText(P.Strangtexte.waermeleitfaehigkeit_Isolierung);
    E_Rohrmaterial->setText(P.Akt().Rohrmaterial);
    E_Waermeleitfaehigkeit_Rohr->setText(P.Strangtexte.waermeleitfaehigkeit_Rohr);

    if (const QString satz = Stroemungssatz(P.Akt().Stroemungsbereich); !satz.isEmpty())
        L_Stroemung_1->setText(satz);

    E_Druck->setText(P.Strangtexte.Prel);
    E_Temperatur->setText(P.Strangtexte.Trel);
    E_Menge_Norm->setText(P.Strangtexte.QNorm);
    E_Massestrom->setText(P.Strangtexte.QKg);

    CBOX_Berechnen->setChecked(P.Akt().Waerme_berechnen);
    TabSheet2->Aktualisieren();

    Teilegitter_Fuellen();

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
    Seite_Verlauf->Aktualisieren();
}

void TMainform::Hinweise_Anzeigen()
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

void TMainform::E_HoeheExit()
{
    Zahl_Lesen(E_Hoehe, P.Hoehe);
    P.Hoehenverlust = P.Akt().DichteBetr * 9.81L * P.Hoehe / 100000;
    L_Hoehenverluste->setText(Anzeigezahl(P.Hoehenverlust, 4));
}
