// SPDX-License-Identifier: GPL-3.0-or-later
#include "auslegung_dialoge.h"

#include "auslegung_bericht.h"
#include "druckdialog.h"
#include "ergebnisstand.h"
#include "hilfe.h"
#include "meldungen.h"
#include "straenge.h"
#include "zahlen.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>

namespace {

// A number typed with a comma or a point; nothing (and a message naming the field) otherwise.
std::optional<double> zahl(const QString& text, const QString& feld)
{
    bool ok = false;
    const double x = QLocale::c().toDouble(QString(text).trimmed().replace(u',', u'.'), &ok);
    if (ok && std::isfinite(x))
        return x;
    Meldung_Zeigen(QStringLiteral("„%1“ ist keine Zahl (%2).").arg(text, feld),
                   Meldungsart::Fehler);
    return std::nullopt;
}

QString z(double x, int stellen)
{
    return Textzahl(x, stellen);
}

QString strangzeile(const Projekt& P)
{
    const StrangRecord& r = P.Akt();
    return QStringLiteral("Strang %1: %2 – %3, %4")
        .arg(P.Akt_Strang)
        .arg(r.Strangname.str(), r.Mediumdatei.str(), Verfahrensname(P.Verfahren));
}

// The buttons of both dialogs: take into the run, print, help, close.
QHBoxLayout* knopfzeile(QDialog* d, QPushButton*& uebernehmen, const QString& text,
                        QPushButton*& drucken, const QString& thema)
{
    auto* zeile = new QHBoxLayout;
    zeile->addWidget(uebernehmen = new QPushButton(text));
    zeile->addWidget(drucken = new QPushButton(QStringLiteral("Drucken…")));
    zeile->addStretch();
    auto* hilfe = new QPushButton(QStringLiteral("Hilfe"));
    zeile->addWidget(hilfe);
    auto* schliessen = new QPushButton(QStringLiteral("Schließen"));
    zeile->addWidget(schliessen);
    QObject::connect(hilfe, &QPushButton::clicked, d, [thema] { Hilfe_Zeigen(thema); });
    QObject::connect(schliessen, &QPushButton::clicked, d, &QDialog::reject);
    uebernehmen->setEnabled(false);
    drucken->setEnabled(false);
    return zeile;
}

} // namespace

Durchflussdialog::Durchflussdialog(Projekt& projekt, const QString& ordner,
                                   std::function<void()> uebernommen, QWidget* eltern)
    : QDialog(eltern), P(projekt), ordner_(ordner), uebernommen_(std::move(uebernommen))
{
    setWindowTitle(QStringLiteral("Durchfluss ermitteln"));
    auto* haupt = new QVBoxLayout(this);
    haupt->addWidget(new QLabel(strangzeile(P)));
    auto* ziel = new QGroupBox(QStringLiteral("Vorgabe"));
    auto* raster = new QGridLayout(ziel);
    raster->addWidget(RB_Enddruck = new QRadioButton(QStringLiteral("Enddruck [bar Überdruck]")), 0,
                      0);
    raster->addWidget(
        RB_Druckverlust = new QRadioButton(QStringLiteral("Verfügbarer Druckverlust [bar]")), 1, 0);
    RB_Enddruck->setChecked(true);
    raster->addWidget(E_Wert = new QLineEdit, 0, 1, 2, 1, Qt::AlignVCenter);
    raster->addWidget(B_Ermitteln = new QPushButton(QStringLiteral("Ermitteln")), 0, 2, 2, 1,
                      Qt::AlignVCenter);
    haupt->addWidget(ziel);
    haupt->addWidget(L_Ergebnis = new QLabel);
    L_Ergebnis->setWordWrap(true);
    L_Ergebnis->setMinimumHeight(90);
    L_Ergebnis->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    L_Ergebnis->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* hinweis = new QLabel(
        QStringLiteral("Gerechnet wird der ganze Strang mit allen Teilen, Höhen und dem "
                       "Wärmeverlust nach dem Verfahren des Projekts. Die Abzweigmengen der "
                       "T-Stücke behalten ihren Anteil am Durchfluss des Strangs."));
    hinweis->setWordWrap(true);
    haupt->addWidget(hinweis);
    haupt->addLayout(knopfzeile(this, B_Uebernehmen, QStringLiteral("In den Strang übernehmen"),
                                B_Drucken, QStringLiteral("Durchfluss ermitteln")));
    connect(B_Ermitteln, &QPushButton::clicked, this, &Durchflussdialog::Ermitteln);
    connect(E_Wert, &QLineEdit::returnPressed, this, &Durchflussdialog::Ermitteln);
    connect(B_Uebernehmen, &QPushButton::clicked, this, &Durchflussdialog::Uebernehmen);
    connect(B_Drucken, &QPushButton::clicked, this, [this] {
        Druckvorschau_Zeigen(this,
                             [this](Druckflaeche& F) { Auslegung_Drucken(F, P, *ergebnis_); });
    });
    resize(520, sizeHint().height());
}

void Durchflussdialog::Ermitteln()
{
    const bool enddruck = RB_Enddruck->isChecked();
    const std::optional<double> wert = zahl(
        E_Wert->text(), enddruck ? QStringLiteral("Enddruck") : QStringLiteral("Druckverlust"));
    if (!wert)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ergebnis_ = Durchfluss_Ermitteln(
        P, P.Akt_Strang, ordner_,
        {enddruck ? Durchflussvorgabe::Art::Enddruck : Durchflussvorgabe::Art::Druckverlust,
         *wert});
    QApplication::restoreOverrideCursor();
    const Durchflussergebnis& e = *ergebnis_;
    if (e.gefunden) {
        L_Ergebnis->setText(
            QStringLiteral("<b>Durchfluss: %1 %2</b> (%3 kg/h)<br>Enddruck damit: %4 bar, "
                           "Druckverlust %5 bar<br>%6 Berechnungen des Strangs")
                .arg(Textzahl(e.punkt.qkg * e.einheit.je_kg_h, 6, 'g'), e.einheit.name,
                     Textzahl(e.punkt.qkg, 6, 'g'), z(e.punkt.enddruck, 6),
                     z(double(P.Akt().Prel) - e.punkt.enddruck, 6))
                .arg(e.rechnungen));
    } else {
        L_Ergebnis->setText(QStringLiteral("<b>Kein Durchfluss gefunden.</b><br>") +
                            e.grund.toHtmlEscaped());
    }
    B_Uebernehmen->setEnabled(e.gefunden);
    B_Drucken->setEnabled(true);
}

void Durchflussdialog::Uebernehmen()
{
    if (!ergebnis_ || !ergebnis_->gefunden)
        return;
    if (!Durchfluss_Uebernehmen(P, ergebnis_->punkt.qkg)) {
        Meldung_Zeigen(QStringLiteral("Ohne Normdichte kann der Massestrom nicht übernommen "
                                      "werden."),
                       Meldungsart::Fehler);
        return;
    }
    uebernommen_();
    accept();
}

// ---------------------------------------------------------------------------------------------

Nennweitendialog::Nennweitendialog(Projekt& projekt, const QString& ordner,
                                   std::function<void()> uebernommen, QWidget* eltern)
    : QDialog(eltern), P(projekt), ordner_(ordner), uebernommen_(std::move(uebernommen))
{
    setWindowTitle(QStringLiteral("Nennweite ermitteln"));
    const StrangRecord& r = P.Akt();
    auto* haupt = new QVBoxLayout(this);
    haupt->addWidget(new QLabel(strangzeile(P)));

    auto* rohr = new QHBoxLayout;
    rohr->addWidget(new QLabel(QStringLiteral("Katalog:")));
    rohr->addWidget(CB_Katalog = new QComboBox, 1);
    rohr->addWidget(new QLabel(QStringLiteral("Reihe:")));
    rohr->addWidget(CB_Reihe = new QComboBox, 1);
    rohr->addWidget(CB_Gebraucht = new QCheckBox(QStringLiteral("gebraucht")));
    haupt->addLayout(rohr);
    kataloge_.push_back(
        Klassischer_Katalog(P.Wanddickenreihe, double(r.k), double(r.waermeleitfaehigkeit_Rohr)));
    CB_Katalog->addItem(QStringLiteral("Größenliste (Wanddickenreihe der Optionen)"));
    QStringList fehler;
    for (Rohrkatalog& k : Rohrkataloge_Lesen(ordner_, fehler)) {
        CB_Katalog->addItem(k.titel.isEmpty() ? k.name : k.titel);
        if (k.name == r.Zusatz.Katalog)
            CB_Katalog->setCurrentIndex(CB_Katalog->count() - 1);
        kataloge_.push_back(std::move(k));
    }
    Reihen_Fuellen();
    if (const int i = CB_Reihe->findText(r.Zusatz.Reihe); i >= 0 && CB_Katalog->currentIndex() > 0)
        CB_Reihe->setCurrentIndex(i);
    CB_Gebraucht->setChecked(r.Zusatz.gebraucht);
    connect(CB_Katalog, &QComboBox::currentIndexChanged, this, &Nennweitendialog::Reihen_Fuellen);

    auto* grenzen = new QGroupBox(QStringLiteral("Grenzen"));
    auto* g = new QGridLayout(grenzen);
    g->addWidget(CB_W = new QCheckBox(QStringLiteral("Geschwindigkeit höchstens [m/s]")), 0, 0);
    g->addWidget(E_W = new QComboBox, 0, 1);
    E_W->setEditable(true);
    for (const Grenzvorschlag& v : Geschwindigkeitsvorschlaege())
        E_W->addItem(v.text, v.wert);
    E_W->setCurrentText(z(Geschwindigkeit_Vorgabe(r.ist_Gas()), 1));
    g->addWidget(CB_R = new QCheckBox(QStringLiteral("Druckgefälle R höchstens [Pa/m]")), 1, 0);
    g->addWidget(E_R = new QLineEdit(z(R_Vorgabe, 0)), 1, 1);
    g->addWidget(CB_Enddruck = new QCheckBox(QStringLiteral("Enddruck mindestens [bar]")), 2, 0);
    g->addWidget(E_Enddruck = new QLineEdit, 2, 1);
    g->addWidget(CB_Dp = new QCheckBox(QStringLiteral("Druckverlust höchstens [bar]")), 3, 0);
    g->addWidget(E_Dp = new QLineEdit, 3, 1);
    g->addWidget(B_Berechnen = new QPushButton(QStringLiteral("Berechnen")), 0, 2, 4, 1,
                 Qt::AlignVCenter);
    CB_W->setChecked(true);
    CB_R->setChecked(!r.ist_Gas());
    CB_R->setToolTip(QStringLiteral("Reibungsverlust je Meter Rohr ohne Formstücke und Höhen, "
                                    "der größte über die Rohre des Strangs"));
    haupt->addWidget(grenzen);

    SG_Groessen = new QTableWidget(0, 11);
    SG_Groessen->setHorizontalHeaderLabels(
        {QStringLiteral("Nennweite"), QStringLiteral("di\n[mm]"), QStringLiteral("w max\n[m/s]"),
         QStringLiteral("R\n[Pa/m]"), QStringLiteral("Δp\n[bar]"), QStringLiteral("p Ende\n[bar]"),
         QStringLiteral("Wärme\n[W]"), QStringLiteral("Inhalt\n[l/m]"),
         QStringLiteral("Inhalt\n[l]"), QStringLiteral("PN\n[bar]"),
         QStringLiteral("Grenzen eingehalten")});
    SG_Groessen->verticalHeader()->hide();
    SG_Groessen->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SG_Groessen->setSelectionBehavior(QAbstractItemView::SelectRows);
    SG_Groessen->setSelectionMode(QAbstractItemView::SingleSelection);
    SG_Groessen->horizontalHeader()->setStretchLastSection(true);
    haupt->addWidget(SG_Groessen, 1);
    haupt->addWidget(L_Gewaehlt = new QLabel);
    L_Gewaehlt->setWordWrap(true);
    haupt->addLayout(knopfzeile(this, B_Uebernehmen,
                                QStringLiteral("Gewählte Nennweite übernehmen"), B_Drucken,
                                QStringLiteral("Nennweite ermitteln")));
    connect(B_Berechnen, &QPushButton::clicked, this, &Nennweitendialog::Berechnen);
    connect(B_Uebernehmen, &QPushButton::clicked, this, &Nennweitendialog::Uebernehmen);
    connect(SG_Groessen, &QTableWidget::cellDoubleClicked, this, &Nennweitendialog::Uebernehmen);
    connect(B_Drucken, &QPushButton::clicked, this, [this] {
        Druckvorschau_Zeigen(this, [this](Druckflaeche& F) { Auslegung_Drucken(F, P, *tabelle_); });
    });
    resize(900, 640);
}

const Rohrkatalog& Nennweitendialog::Gewaehlter_Katalog() const
{
    return kataloge_[std::size_t(std::max(0, CB_Katalog->currentIndex()))];
}

void Nennweitendialog::Reihen_Fuellen()
{
    CB_Reihe->clear();
    CB_Reihe->addItems(Gewaehlter_Katalog().reihen);
    CB_Gebraucht->setEnabled(CB_Katalog->currentIndex() > 0); // the size list keeps the run's k
}

void Nennweitendialog::Berechnen()
{
    Auslegungsgrenzen g;
    const auto lesen = [](QCheckBox* an, const QString& text, std::optional<double>& wert) {
        if (!an->isChecked())
            return true;
        wert = zahl(text, an->text());
        return wert.has_value();
    };
    // A suggestion of the list stands for its value; a typed text is read as a number.
    QString w_text = E_W->currentText();
    if (const int i = E_W->findText(w_text); i >= 0)
        w_text = QString::number(E_W->itemData(i).toDouble());
    if (!lesen(CB_W, w_text, g.w_max) || !lesen(CB_R, E_R->text(), g.R_max) ||
        !lesen(CB_Enddruck, E_Enddruck->text(), g.enddruck_min) ||
        !lesen(CB_Dp, E_Dp->text(), g.dp_max))
        return;
    gerechnet_ = Gewaehlter_Katalog();
    reihe_ = std::max(0, CB_Reihe->currentIndex());
    QApplication::setOverrideCursor(Qt::WaitCursor);
    tabelle_ = Nennweite_Ermitteln(P, P.Akt_Strang, ordner_, gerechnet_, reihe_,
                                   CB_Gebraucht->isEnabled() && CB_Gebraucht->isChecked(), g,
                                   Arbeiter_Vorgabe());
    QApplication::restoreOverrideCursor();
    const Groessentabelle& t = *tabelle_;
    SG_Groessen->setRowCount(int(t.zeilen.size()));
    for (int i = 0; i < int(t.zeilen.size()); ++i) {
        const QStringList werte = Groesse_Zellen(t.zeilen[std::size_t(i)]);
        for (int k = 0; k < 11; ++k) {
            auto* zelle = new QTableWidgetItem(werte[k]);
            zelle->setTextAlignment(k == 0 || k == 10 ? Qt::AlignLeft | Qt::AlignVCenter
                                                      : Qt::AlignRight | Qt::AlignVCenter);
            if (t.gewaehlt == i) {
                QFont f = zelle->font();
                f.setBold(true);
                zelle->setFont(f);
                zelle->setBackground(QColor(0xd8, 0xf0, 0xd8));
            }
            if (k == 10)
                zelle->setToolTip(werte[k]);
            SG_Groessen->setItem(i, k, zelle);
        }
    }
    SG_Groessen->resizeColumnsToContents();
    if (t.gewaehlt) {
        const Groessenzeile& s = t.zeilen[std::size_t(*t.gewaehlt)];
        L_Gewaehlt->setText(QStringLiteral("<b>%1</b> ist die kleinste Nennweite, die jede Grenze "
                                           "einhält. Eine andere Zeile wählen und übernehmen "
                                           "geht ebenso.")
                                .arg(s.rohr.nennweite.toHtmlEscaped()));
        SG_Groessen->selectRow(*t.gewaehlt);
        SG_Groessen->scrollToItem(SG_Groessen->item(*t.gewaehlt, 0));
    } else {
        L_Gewaehlt->setText(QStringLiteral("Keine Nennweite hält jede Grenze ein."));
    }
    B_Uebernehmen->setEnabled(!t.zeilen.empty());
    B_Drucken->setEnabled(true);
}

void Nennweitendialog::Uebernehmen()
{
    const int i = SG_Groessen->currentRow();
    if (!tabelle_ || i < 0 || i >= int(tabelle_->zeilen.size()))
        return;
    Groesse_Uebernehmen(P, gerechnet_, reihe_, tabelle_->zeilen[std::size_t(i)].rohr,
                        tabelle_->gebraucht);
    uebernommen_();
    accept();
}
