// SPDX-License-Identifier: GPL-3.0-or-later
// Page "Eingabe der Strangdaten": run selection, medium choice and the run's entries.

#include "seite_eingabe.h"

#include "eingabepruefung.h"
#include "ergebnisse.h"

#include "listen.h"
#include "meldungen.h"
#include "nachschlagen.h"
#include "programm.h"
#include "programmfenster.h"
#include "rohrmasse.h"
#include "seitenhilfen.h"
#include "strang.h"
#include "strangeingabe.h"
#include "zahlen.h"
#include "zustand.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace {

const QString Kein_Medium_Text = QString::fromLatin1(Kein_Medium);

} // namespace

QLineEdit* Seite_Eingabe::Eingabefeld(void (Seite_Eingabe::*handler)())
{
    auto* e = new QLineEdit;
    if (handler)
        connect(e, &QLineEdit::editingFinished, this, [this, e, handler] {
            if (e->isModified())
                (this->*handler)();
        });
    return e;
}

Seite_Eingabe::Seite_Eingabe(Projekt& projekt, const QString& datendir,
                             const Eingabepruefung& pruefung, std::function<void()> alles_schreiben)
    : Seite(projekt), Datendir(datendir), Pruefung(pruefung),
      Dialog_Strangdaten_Schreiben(std::move(alles_schreiben))
{
    auto* haupt = new QHBoxLayout(this);

    // Run selection and medium
    auto* links = new QVBoxLayout;
    auto* gb_strang = new QGroupBox(QStringLiteral("Strang auswählen"));
    auto* strang = new QGridLayout(gb_strang);
    E_Strang_1 = Eingabefeld(&Seite_Eingabe::E_Strang_1Exit);
    Nur_Dateizeichen(E_Strang_1);
    LB_Strang_1 = new QListWidget;
    B_Neu = new TEImage(QStringLiteral("NEU"), Symbol::Stern, {140, 50});
    B_Delete = new TEImage(QStringLiteral("Löschen"), Symbol::Muelleimer, {140, 50});
    B_Strang_Kopieren = new TEImage(QStringLiteral("Strang kopieren"), Symbol::Diskette, {140, 50});
    strang->addWidget(E_Strang_1, 0, 0, 1, 2);
    strang->addWidget(LB_Strang_1, 1, 0, 1, 2);
    strang->addWidget(B_Neu, 2, 0);
    strang->addWidget(B_Delete, 2, 1);
    strang->addWidget(B_Strang_Kopieren, 3, 0);
    links->addWidget(gb_strang, 1);

    auto* gb_medium = new QGroupBox(QStringLiteral("Medium auswählen"));
    auto* medium = new QGridLayout(gb_medium);
    L_Medium_1 = new QLabel(Kein_Medium_Text);
    medium->addWidget(new QLabel(QStringLiteral("Medium:")), 0, 0);
    medium->addWidget(L_Medium_1, 0, 1, 1, 2);
    GB_Aggregatzustand = new QGroupBox(QStringLiteral("Aggregatzustand"));
    auto* zustand = new QVBoxLayout(GB_Aggregatzustand);
    RB_Fluessigkeiten_1 = new QRadioButton(QStringLiteral("flüssig"));
    RB_Gase_1 = new QRadioButton(QStringLiteral("gasförmig"));
    RB_Fluessigkeiten_1->setChecked(true);
    zustand->addWidget(RB_Fluessigkeiten_1);
    zustand->addWidget(RB_Gase_1);
    B_Medium1 = new TEImage(QString(), Symbol::Haken, {50, 50});
    B_Medium1->setToolTip(QStringLiteral("Medium übernehmen"));
    LB_Medium_1 = new QListWidget;
    medium->addWidget(GB_Aggregatzustand, 1, 0, 1, 2);
    medium->addWidget(B_Medium1, 1, 2, Qt::AlignCenter);
    medium->addWidget(LB_Medium_1, 2, 0, 1, 3);
    links->addWidget(gb_medium, 1);

    // The pipe from a catalogue
    Kataloge = Rohrkataloge_Lesen(Datendir, Katalogfehler);
    GB_Katalog = new QGroupBox(QStringLiteral("Rohr aus dem Katalog"));
    auto* katalog = new QGridLayout(GB_Katalog);
    CB_Katalog = new QComboBox;
    CB_Katalog->setToolTip(QStringLiteral("Die Rohrkataloge im Ordner „Rohre“ des Datenordners"));
    CB_Nennweite = new QComboBox;
    CB_Nennweite->setMaxVisibleItems(20);
    CB_Reihe = new QComboBox;
    CBOX_Gebraucht = new QCheckBox(QStringLiteral("gebraucht"));
    CBOX_Gebraucht->setToolTip(
        QStringLiteral("Die Rauhigkeit eines gebrauchten Rohres statt der eines neuen"));
    // The long names of catalogues and series do not widen the page; the lists show them whole.
    for (QComboBox* cb : {CB_Katalog, CB_Nennweite, CB_Reihe}) {
        cb->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        cb->setMinimumContentsLength(3);
    }
    katalog->setVerticalSpacing(2);
    katalog->addWidget(new QLabel(QStringLiteral("Katalog")), 0, 0);
    katalog->addWidget(CB_Katalog, 0, 1, 1, 2);
    katalog->addWidget(new QLabel(QStringLiteral("Nennweite")), 1, 0);
    katalog->addWidget(CB_Nennweite, 1, 1);
    katalog->addWidget(CBOX_Gebraucht, 1, 2);
    katalog->addWidget(new QLabel(QStringLiteral("Reihe")), 2, 0);
    katalog->addWidget(CB_Reihe, 2, 1, 1, 2);
    katalog->setColumnStretch(1, 1);
    links->addWidget(GB_Katalog);
    haupt->addLayout(links, 3);

    // The run's entries
    auto* mitte = new QVBoxLayout;
    auto* gb_daten = new QGroupBox(QStringLiteral("Eingabe der Strangdaten"));
    auto* daten = new QFormLayout(gb_daten);
    CB_Durchmesser = new QComboBox;
    CB_Durchmesser->setEditable(true);
    CB_Durchmesser->setInsertPolicy(QComboBox::NoInsert);
    CB_Durchmesser->addItems(Durchmesserliste());
    E_Wanddicke = Eingabefeld(&Seite_Eingabe::E_WanddickeExit);
    L_Menge_Norm = new QLabel;
    E_Menge_Norm = Eingabefeld(&Seite_Eingabe::E_Menge_NormExit);
    L_Menge_Betrieb = new QLabel;
    E_Menge_Betrieb = Eingabefeld(&Seite_Eingabe::E_Menge_BetriebExit);
    E_Massestrom = Eingabefeld(&Seite_Eingabe::E_MassestromExit);
    E_Rauhigkeitsfaktor = Eingabefeld(&Seite_Eingabe::E_RauhigkeitsfaktorExit);
    E_Druck = Eingabefeld(&Seite_Eingabe::E_DruckExit);
    E_Temperatur = Eingabefeld(&Seite_Eingabe::E_TemperaturExit);
    L_Stroemung_1 = new QLabel;
    L_Stroemung_1->setWordWrap(true);
    daten->addRow(QStringLiteral("Aussendurchmesser [mm]"), CB_Durchmesser);
    daten->addRow(QStringLiteral("Wanddicke [mm]"), E_Wanddicke);
    daten->addRow(L_Menge_Norm, E_Menge_Norm);
    daten->addRow(L_Menge_Betrieb, E_Menge_Betrieb);
    daten->addRow(QStringLiteral("Massestrom [kg/h]"), E_Massestrom);
    daten->addRow(QStringLiteral("Rauhigkeitsfaktor k"), E_Rauhigkeitsfaktor);
    daten->addRow(QStringLiteral("Überdruck am Stranganfang [bar]"), E_Druck);
    daten->addRow(QStringLiteral("Temperatur am Stranganfang [°C]"), E_Temperatur);
    daten->addRow(L_Stroemung_1);
    mitte->addWidget(gb_daten);

    auto* gb_waerme = new QGroupBox(QStringLiteral("Wärmeverluste"));
    auto* waerme = new QFormLayout(gb_waerme);
    CBOX_Berechnen = new QCheckBox(QStringLiteral("Berechnen"));
    CBOX_Aussen = new QCheckBox(QStringLiteral("Aussen"));
    E_Isolierdicke = Eingabefeld(&Seite_Eingabe::E_IsolierdickeExit);
    E_Aussentemperatur = Eingabefeld(&Seite_Eingabe::E_AussentemperaturExit);
    E_Windgeschwindigkeit = Eingabefeld(&Seite_Eingabe::E_WindgeschwindigkeitExit);
    E_Isoliermaterial = Eingabefeld(&Seite_Eingabe::E_IsoliermaterialExit);
    E_Waermeleitfaehigkeit_Isolierung =
        Eingabefeld(&Seite_Eingabe::E_Waermeleitfaehigkeit_IsolierungExit);
    E_Rohrmaterial = Eingabefeld(&Seite_Eingabe::E_RohrmaterialExit);
    E_Waermeleitfaehigkeit_Rohr = Eingabefeld(&Seite_Eingabe::E_Waermeleitfaehigkeit_RohrExit);
    for (QLineEdit* name : {E_Isoliermaterial, E_Rohrmaterial})
        name->setMaxLength(30);
    auto* boxen = new QHBoxLayout;
    boxen->addWidget(CBOX_Berechnen);
    boxen->addWidget(CBOX_Aussen);
    waerme->addRow(boxen);
    waerme->addRow(QStringLiteral("Isolierdicke [mm]"), E_Isolierdicke);
    waerme->addRow(QStringLiteral("Aussentemperatur [°C]"), E_Aussentemperatur);
    waerme->addRow(QStringLiteral("Windgeschwindigkeit [m/s]"), E_Windgeschwindigkeit);
    waerme->addRow(QStringLiteral("Isoliermaterial"), E_Isoliermaterial);
    waerme->addRow(QStringLiteral("Wärmeleitfähigkeit Isol. [W/(m·K)]"),
                   E_Waermeleitfaehigkeit_Isolierung);
    waerme->addRow(QStringLiteral("Rohrmaterial"), E_Rohrmaterial);
    waerme->addRow(QStringLiteral("Wärmeleitfähigkeit Rohr [W/(m·K)]"),
                   E_Waermeleitfaehigkeit_Rohr);
    mitte->addWidget(gb_waerme);
    mitte->addStretch();
    haupt->addLayout(mitte, 4);

    // File and program buttons
    auto* rechts = new QVBoxLayout;
    EImage1 = new TEImage(QStringLiteral("Projekt laden"), Symbol::Ordner, {210, 50});
    EImage3 = new TEImage(QStringLiteral("Projekt speichern"), Symbol::Diskette, {210, 50});
    EImage4 = new TEImage(QStringLiteral("Projekt speichern unter"), Symbol::Diskette, {210, 50});
    EImage5 = new TEImage(QStringLiteral("Mediendatei bearbeiten"), Symbol::Stift, {210, 50});
    B_Drucken2 = new TEImage(QStringLiteral("Drucken"), Symbol::Drucker, {210, 50});
    EImage7 = new TEImage(QStringLiteral("Optionen"), Symbol::Buch, {210, 50});
    B_Hilfe_0 = new TEImage(QStringLiteral("Hilfe zur Seite"), Symbol::Fragezeichen, {210, 50});
    B_Ende_1 = new TEImage(QStringLiteral("Beenden"), Symbol::Tuer, {210, 50});
    for (TEImage* b :
         {EImage1, EImage3, EImage4, EImage5, B_Drucken2, EImage7, B_Hilfe_0, B_Ende_1})
        rechts->addWidget(b);
    rechts->addStretch();
    haupt->addLayout(rechts);

    connect(LB_Strang_1, &QListWidget::itemClicked, this, &Seite_Eingabe::LB_Strang1DblClick);
    // Moving through the list with the keyboard chooses the run as a click does.
    Filter_Setzen(LB_Strang_1, QEvent::KeyRelease, [this](QEvent* e) {
        const int taste = static_cast<QKeyEvent*>(e)->key();
        if (taste == Qt::Key_Up || taste == Qt::Key_Down || taste == Qt::Key_Home ||
            taste == Qt::Key_End || taste == Qt::Key_PageUp || taste == Qt::Key_PageDown)
            LB_Strang1DblClick();
    });
    connect(LB_Strang_1, &QListWidget::itemDoubleClicked, this, &Seite_Eingabe::LB_Strang1DblClick);
    connect(B_Neu, &TEImage::clicked, this, &Seite_Eingabe::B_NeuClick);
    connect(B_Delete, &TEImage::clicked, this, &Seite_Eingabe::B_DeleteClick);
    connect(B_Strang_Kopieren, &TEImage::clicked, this, &Seite_Eingabe::B_Strang_KopierenClick);
    connect(RB_Fluessigkeiten_1, &QRadioButton::clicked, this,
            &Seite_Eingabe::RB_Fluessigkeiten_1Click);
    connect(RB_Gase_1, &QRadioButton::clicked, this, &Seite_Eingabe::RB_Gase_1Click);
    connect(LB_Medium_1, &QListWidget::itemDoubleClicked, this,
            &Seite_Eingabe::LB_Medium_1DblClick);
    connect(B_Medium1, &TEImage::clicked, this, &Seite_Eingabe::B_Medium1Click);
    connect(CB_Katalog, &QComboBox::activated, this, &Seite_Eingabe::CB_KatalogClick);
    connect(CB_Nennweite, &QComboBox::activated, this, &Seite_Eingabe::CB_NennweiteClick);
    connect(CB_Reihe, &QComboBox::activated, this, &Seite_Eingabe::CB_ReiheClick);
    connect(CBOX_Gebraucht, &QCheckBox::clicked, this, &Seite_Eingabe::CBOX_GebrauchtClick);
    connect(CBOX_Berechnen, &QCheckBox::toggled, this, &Seite_Eingabe::CBOX_BerechnenClick);
    // Only the user's click sets the pair of presets: showing a run keeps the values it has.
    connect(CBOX_Aussen, &QCheckBox::clicked, this, &Seite_Eingabe::CBOX_AussenClick);
    connect(CB_Durchmesser, &QComboBox::activated, this, [this](int index) {
        durchmesser_geaendert_ = true;
        durchmesser_index_ = index;
    });
    connect(CB_Durchmesser, &QComboBox::editTextChanged, this, [this](const QString& text) {
        if (schreibt_)
            return;
        durchmesser_geaendert_ = true;
        durchmesser_index_ = CB_Durchmesser->findText(text, Qt::MatchExactly);
    });
    for (QObject* ziel :
         {static_cast<QObject*>(CB_Durchmesser), static_cast<QObject*>(CB_Durchmesser->lineEdit())})
        Filter_Setzen(ziel, QEvent::FocusOut, [this](QEvent*) { CB_DurchmesserExit(); });
    connect(CB_Durchmesser->lineEdit(), &QLineEdit::returnPressed, this,
            &Seite_Eingabe::CB_DurchmesserExit);
}

void Seite_Eingabe::Aktualisieren()
{
    const StrangRecord& r = P.Akt();
    const Stringrecord& t = P.Strangtexte;
    const bool gas = r.ist_Gas();

    schreibt_ = true;
    LB_Strang_1->clear();
    for (int s = 1; s <= P.Anzahl_Straenge; ++s)
        LB_Strang_1->addItem(P.Straenge[s].Strangname);
    E_Strang_1->setText(r.Strangname);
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
    Katalogwahl_Zeigen();
    schreibt_ = false;

    CBOX_Aussen->setChecked(r.Aussen);

    E_Aussentemperatur->setText(t.Taussen);
    E_Windgeschwindigkeit->setText(t.wWind);
    E_Isoliermaterial->setText(r.Isoliermaterial);
    E_Waermeleitfaehigkeit_Isolierung->setText(t.waermeleitfaehigkeit_Isolierung);
    E_Rohrmaterial->setText(r.Rohrmaterial);
    E_Waermeleitfaehigkeit_Rohr->setText(t.waermeleitfaehigkeit_Rohr);

    if (const QString satz = Stroemungssatz(r.Stroemungsbereich); !satz.isEmpty())
        L_Stroemung_1->setText(satz);

    E_Druck->setText(t.Prel);
    E_Temperatur->setText(t.Trel);
    E_Menge_Norm->setText(t.QNorm);
    E_Massestrom->setText(t.QKg);

    // Showing a state different from the one shown runs the check box's handler, which runs the
    // window's refresh once more; nothing of this page is written after it.
    CBOX_Berechnen->setChecked(r.Waerme_berechnen);
}

void Seite_Eingabe::Offene_Eingaben_Uebernehmen()
{
    const std::pair<QLineEdit*, void (Seite_Eingabe::*)()> felder[] = {
        {E_Wanddicke, &Seite_Eingabe::E_WanddickeExit},
        {E_Menge_Norm, &Seite_Eingabe::E_Menge_NormExit},
        {E_Menge_Betrieb, &Seite_Eingabe::E_Menge_BetriebExit},
        {E_Massestrom, &Seite_Eingabe::E_MassestromExit},
        {E_Rauhigkeitsfaktor, &Seite_Eingabe::E_RauhigkeitsfaktorExit},
        {E_Druck, &Seite_Eingabe::E_DruckExit},
        {E_Temperatur, &Seite_Eingabe::E_TemperaturExit},
        {E_Isolierdicke, &Seite_Eingabe::E_IsolierdickeExit},
        {E_Aussentemperatur, &Seite_Eingabe::E_AussentemperaturExit},
        {E_Windgeschwindigkeit, &Seite_Eingabe::E_WindgeschwindigkeitExit},
        {E_Isoliermaterial, &Seite_Eingabe::E_IsoliermaterialExit},
        {E_Waermeleitfaehigkeit_Isolierung, &Seite_Eingabe::E_Waermeleitfaehigkeit_IsolierungExit},
        {E_Rohrmaterial, &Seite_Eingabe::E_RohrmaterialExit},
        {E_Waermeleitfaehigkeit_Rohr, &Seite_Eingabe::E_Waermeleitfaehigkeit_RohrExit}};
    for (const auto& [feld, handler] : felder)
        if (feld->isModified())
            (this->*handler)();
}

void Seite_Eingabe::Mediumdateien_Zeigen()
{
    const QString maske = P.Akt().ist_Gas() ? QStringLiteral("*.GAS") : QStringLiteral("*.FLU");
    LB_Medium_1->clear();
    QDir ordner(Datendir);
    ordner.setNameFilters({maske});
    ordner.setFilter(QDir::Files);
    LB_Medium_1->addItems(ordner.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase));
}

bool Seite_Eingabe::Medium_Vorhanden()
{
    if (P.Akt().Mediumdatei != Kein_Medium_Text)
        return true;
    Signal_Geben(Signalton::Warnung);
    Meldung_Zeigen(QStringLiteral("Sie haben noch kein Medium gewählt"), Meldungsart::Warnung);
    Dialog_Strangdaten_Schreiben();
    return false;
}

void Seite_Eingabe::CB_DurchmesserExit()
{
    // Only a changed entry counts: passing through the field keeps the wall thickness.
    if (!durchmesser_geaendert_ || schreibt_)
        return;
    durchmesser_geaendert_ = false;
    const StrangRecord& r = P.Akt();
    const Real Ad_vorher = r.Ad, s_vorher = r.Wanddicke;
    Real Ad = r.Ad;
    QString text = CB_Durchmesser->currentText();
    if (!::Zahl_Lesen(P, text, Ad))
        CB_Durchmesser->setEditText(text);
    Aussendurchmesser_Setzen(P, Ad, durchmesser_index_);
    Katalogrohr_Verlassen(Ad_vorher, s_vorher);
    Dialog_Strangdaten_Schreiben();
}

void Seite_Eingabe::E_WanddickeExit()
{
    const StrangRecord& r = P.Akt();
    const Real Ad_vorher = r.Ad, s_vorher = r.Wanddicke;
    Real s = r.Wanddicke;
    Pruefung.Zahl_Lesen(E_Wanddicke, s);
    Wanddicke_Setzen(P, s);
    Katalogrohr_Verlassen(Ad_vorher, s_vorher);
    Dialog_Strangdaten_Schreiben();
}

void Seite_Eingabe::Katalogrohr_Verlassen(Real Ad_vorher, Real s_vorher)
{
    StrangRecord& r = P.Akt();
    if (r.Ad != Ad_vorher || r.Wanddicke != s_vorher)
        r.Zusatz.Nennweite.clear();
}

const Rohrkatalog* Seite_Eingabe::Akt_Katalog() const
{
    return Rohrkatalog_Finden(Kataloge, P.Akt().Zusatz.Katalog);
}

void Seite_Eingabe::Katalogwahl_Zeigen()
{
    const StrangRecord::Zusatzwerte& z = P.Akt().Zusatz;
    CB_Katalog->clear();
    CB_Katalog->addItem(QStringLiteral("(kein Katalog)"), QString());
    for (const Rohrkatalog& k : Kataloge)
        CB_Katalog->addItem(k.titel, k.name);
    int i = CB_Katalog->findData(z.Katalog);
    if (i < 0) {
        // A catalogue the data folder no longer has stays named with the run.
        CB_Katalog->addItem(QStringLiteral("%1 (nicht gefunden)").arg(z.Katalog), z.Katalog);
        i = CB_Katalog->count() - 1;
    }
    CB_Katalog->setCurrentIndex(i);

    const Rohrkatalog* k = Akt_Katalog();
    CB_Nennweite->clear();
    CB_Reihe->clear();
    if (k) {
        CB_Nennweite->addItems(k->Nennweiten());
        CB_Reihe->addItems(k->reihen);
    }
    CB_Nennweite->setCurrentIndex(CB_Nennweite->findText(z.Nennweite));
    const int reihe = k ? k->Reihe(z.Reihe) : -1;
    CB_Reihe->setCurrentIndex(reihe);
    // A series without the chosen size cannot be chosen.
    auto* modell = qobject_cast<QStandardItemModel*>(CB_Reihe->model());
    for (int r = 0; k && modell && r < CB_Reihe->count(); ++r)
        modell->item(r)->setEnabled(z.Nennweite.isEmpty() || k->Groesse(z.Nennweite, r));
    for (QWidget* w : {static_cast<QWidget*>(CB_Nennweite), static_cast<QWidget*>(CB_Reihe),
                       static_cast<QWidget*>(CBOX_Gebraucht)})
        w->setEnabled(k != nullptr);
    CBOX_Gebraucht->setChecked(z.gebraucht);

    const auto rohr = k ? k->Groesse(z.Nennweite, reihe) : std::nullopt;
    // The inner diameter and the pressure rating of the size as the size's tooltip.
    CB_Nennweite->setToolTip(
        !rohr ? QString()
              : QStringLiteral("di = %1 mm, %2")
                    .arg(Textzahl(rohr->Innendurchmesser(), 6, 'g'),
                         rohr->pn > 0 ? QStringLiteral("PN %1 bar").arg(Textzahl(rohr->pn, 3, 'g'))
                                      : QStringLiteral("ohne Druckstufe")));
}

void Seite_Eingabe::Katalogrohr_Uebernehmen(const Rohrkatalog& k, const QString& nennweite,
                                            int reihe)
{
    if (const auto rohr = k.Groesse(nennweite, reihe))
        Katalogrohr_Setzen(P, k, reihe, *rohr, P.Akt().Zusatz.gebraucht);
    Dialog_Strangdaten_Schreiben();
}

void Seite_Eingabe::CB_KatalogClick(int index)
{
    if (!Katalogfehler.isEmpty()) {
        Meldung_Zeigen(QStringLiteral("Einige Zeilen der Rohrkataloge wurden nicht verstanden und "
                                      "fehlen in der Auswahl."),
                       Meldungsart::Warnung, Katalogfehler.join(u'\n'));
        Katalogfehler.clear();
    }
    StrangRecord::Zusatzwerte& z = P.Akt().Zusatz;
    const QString name = CB_Katalog->itemData(index).toString();
    if (name == z.Katalog)
        return;
    // The series goes along when the new catalogue has one of that name.
    if (const Rohrkatalog* k = Rohrkatalog_Finden(Kataloge, name))
        z = {name, QString(), k->reihen.contains(z.Reihe) ? z.Reihe : k->reihen.value(0),
             z.gebraucht};
    else
        z = {};
    Dialog_Strangdaten_Schreiben();
}

void Seite_Eingabe::CB_NennweiteClick(int index)
{
    const Rohrkatalog* k = Akt_Katalog();
    if (!k)
        return;
    const QString nennweite = CB_Nennweite->itemText(index);
    // The run's series when it has the size, else the first that has it.
    int reihe = k->Reihe(P.Akt().Zusatz.Reihe);
    for (int r = 0; !k->Groesse(nennweite, reihe) && r < k->reihen.size(); ++r)
        reihe = r;
    Katalogrohr_Uebernehmen(*k, nennweite, reihe);
}

void Seite_Eingabe::CB_ReiheClick(int index)
{
    const Rohrkatalog* k = Akt_Katalog();
    if (!k)
        return;
    StrangRecord::Zusatzwerte& z = P.Akt().Zusatz;
    z.Reihe = k->reihen.value(index);
    Katalogrohr_Uebernehmen(*k, z.Nennweite, index);
}

void Seite_Eingabe::CBOX_GebrauchtClick()
{
    StrangRecord::Zusatzwerte& z = P.Akt().Zusatz;
    z.gebraucht = CBOX_Gebraucht->isChecked();
    if (const Rohrkatalog* k = Akt_Katalog())
        Katalogrohr_Uebernehmen(*k, z.Nennweite, k->Reihe(z.Reihe));
    else
        Dialog_Strangdaten_Schreiben();
}

void Seite_Eingabe::Menge_Lesen(QLineEdit* feld, Real StrangRecord::*menge,
                                const std::function<bool(Projekt&, Real)>& setzen)
{
    if (!Medium_Vorhanden())
        return;
    Real q = P.Akt().*menge;
    Pruefung.Zahl_Lesen(feld, q, true);
    const bool gesetzt = setzen(P, q);
    Dialog_Strangdaten_Schreiben();
    if (!gesetzt)
        Signal_Geben();
}

void Seite_Eingabe::E_Menge_NormExit()
{
    Menge_Lesen(E_Menge_Norm, &StrangRecord::QNorm, [](Projekt& P, Real q) {
        Normmenge_Setzen(P, q);
        return true;
    });
}

void Seite_Eingabe::E_Menge_BetriebExit()
{
    Menge_Lesen(E_Menge_Betrieb, &StrangRecord::QBetr, [](Projekt& P, Real q) {
        Betriebsmenge_Setzen(P, q);
        return true;
    });
}

void Seite_Eingabe::E_MassestromExit()
{
    Menge_Lesen(E_Massestrom, &StrangRecord::QKg, Massestrom_Setzen);
}

void Seite_Eingabe::E_RauhigkeitsfaktorExit()
{
    Pruefung.Zahl_Lesen(E_Rauhigkeitsfaktor, P.Akt().k, true);
    Geschwindigkeit_und_Bereich(P);
    Dialog_Strangdaten_Schreiben();
}

void Seite_Eingabe::E_DruckExit()
{
    Pruefung.Zahl_Lesen(E_Druck, P.Akt().Prel);
    Betriebszustand_Neu(P, false);
    Dialog_Strangdaten_Schreiben();
}

void Seite_Eingabe::E_TemperaturExit()
{
    Pruefung.Zahl_Lesen(E_Temperatur, P.Akt().Trel);
    Betriebszustand_Neu(P, true);
    Dialog_Strangdaten_Schreiben();
}

void Seite_Eingabe::E_IsolierdickeExit()
{
    StrangRecord& r = P.Akt();
    Pruefung.Zahl_Lesen(E_Isolierdicke, r.Isolierdicke);
    Geschwindigkeit_und_Bereich(P);
    if (r.Isolierdicke < 0) {
        r.Isolierdicke = 0;
        Signal_Geben(Signalton::Warnung);
    }
    Dialog_Strangdaten_Schreiben();
}

void Seite_Eingabe::E_AussentemperaturExit()
{
    Pruefung.Zahl_Lesen(E_Aussentemperatur, P.Akt().Taussen);
    Dialog_Strangdaten_Schreiben();
}

void Seite_Eingabe::E_WindgeschwindigkeitExit()
{
    Pruefung.Zahl_Lesen(E_Windgeschwindigkeit, P.Akt().wWind, true);
    Dialog_Strangdaten_Schreiben();
}

void Seite_Eingabe::E_IsoliermaterialExit()
{
    P.Akt().Isoliermaterial = E_Isoliermaterial->text();
    Dialog_Strangdaten_Schreiben();
}

bool Seite_Eingabe::Leitfaehigkeit_Lesen(QLineEdit* feld, Real& v)
{
    const Real vorher = v;
    if (!Pruefung.Zahl_Lesen(feld, v, true))
        return false;
    if (v > 0)
        return true;
    // 0 would switch the heat loss off without a word.
    v = vorher;
    feld->setText(Zahl_Formatieren(v, P.Stellenzahl, P.Nachkommastellen));
    Signal_Geben(Signalton::Warnung);
    Pruefung.Eingabe_Abweisen(feld,
                              QStringLiteral("Eine Wärmeleitfähigkeit von 0 schaltet den "
                                             "Wärmeverlust ab – der bisherige Wert %1 bleibt.")
                                  .arg(Anzeigezahl(v, P.Nachkommastellen)));
    return false;
}

void Seite_Eingabe::E_Waermeleitfaehigkeit_IsolierungExit()
{
    Leitfaehigkeit_Lesen(E_Waermeleitfaehigkeit_Isolierung,
                         P.Akt().waermeleitfaehigkeit_Isolierung);
    Dialog_Strangdaten_Schreiben();
}

void Seite_Eingabe::E_RohrmaterialExit()
{
    P.Akt().Rohrmaterial = E_Rohrmaterial->text();
    Dialog_Strangdaten_Schreiben();
}

void Seite_Eingabe::E_Waermeleitfaehigkeit_RohrExit()
{
    Leitfaehigkeit_Lesen(E_Waermeleitfaehigkeit_Rohr, P.Akt().waermeleitfaehigkeit_Rohr);
    Dialog_Strangdaten_Schreiben();
}

void Seite_Eingabe::CBOX_BerechnenClick()
{
    Waerme_Berechnen_Setzen(P, CBOX_Berechnen->isChecked());
    Dialog_Strangdaten_Schreiben();
}

void Seite_Eingabe::CBOX_AussenClick()
{
    Aussen_Setzen(P, CBOX_Aussen->isChecked());
    Dialog_Strangdaten_Schreiben();
}

void Seite_Eingabe::RB_Fluessigkeiten_1Click()
{
    if (Aggregatzustand_Wechseln(P, Fluessig))
        Dialog_Strangdaten_Schreiben();
}

void Seite_Eingabe::RB_Gase_1Click()
{
    if (Aggregatzustand_Wechseln(P, Gasfoermig))
        Dialog_Strangdaten_Schreiben();
}

void Seite_Eingabe::LB_Medium_1DblClick()
{
    B_Medium1Click();
}

void Seite_Eingabe::B_Medium1Click()
{
    QListWidgetItem* eintrag = LB_Medium_1->currentItem();
    if (!eintrag || !eintrag->isSelected())
        return;
    if (Medium_Waehlen(P, Datendir, eintrag->text()))
        Dialog_Strangdaten_Schreiben();
}

void Seite_Eingabe::LB_Strang1DblClick()
{
    const int zeile = LB_Strang_1->currentRow();
    if (zeile < 0) {
        Signal_Geben();
        return;
    }
    E_Strang_1->setText(LB_Strang_1->item(zeile)->text());
    if (!Strang_Vorbereiten(P, Datendir, zeile + 1))
        return;
    Dialog_Strangdaten_Schreiben();
}

bool Seite_Eingabe::Platz_Fuer_Strang()
{
    if (P.Anzahl_Straenge < Max_Straenge)
        return true;
    Signal_Geben(Signalton::Warnung);
    Meldung_Zeigen(
        QStringLiteral("Ein Projekt kann höchstens %1 Stränge enthalten.").arg(Max_Straenge),
        Meldungsart::Warnung);
    return false;
}

void Seite_Eingabe::B_NeuClick()
{
    if (!Platz_Fuer_Strang())
        return;
    P.Anzahl_Straenge += 1;
    Strang_Initialisieren(P, P.Anzahl_Straenge);
    Strang_Vorbereiten(P, Datendir, P.Akt_Strang + 1);
    Dialog_Strangdaten_Schreiben();
}

void Seite_Eingabe::B_Strang_KopierenClick()
{
    if (!Platz_Fuer_Strang())
        return;
    Strang_Vorbereiten(P, Datendir, Strang_Kopieren(P));
    Dialog_Strangdaten_Schreiben();
}

void Seite_Eingabe::B_DeleteClick()
{
    if (P.Anzahl_Straenge <= 1) {
        Signal_Geben();
        return;
    }
    const StrangRecord& r = P.Akt();
    const QString frage =
        r.Anz_Teile == 1 ? QStringLiteral("Soll der Strang „%1“ mit einem Teil gelöscht werden?")
                               .arg(r.Strangname.str())
                         : QStringLiteral("Soll der Strang „%1“ mit %2 Teilen gelöscht werden?")
                               .arg(r.Strangname.str())
                               .arg(r.Anz_Teile);
    if (Frage_Stellen(frage, false) != Antwort::Ja)
        return;
    Strang_Loeschen(P);
    Strang_Vorbereiten(P, Datendir, 1);
    Dialog_Strangdaten_Schreiben();
}

void Seite_Eingabe::E_Strang_1Exit()
{
    P.Akt().Strangname = E_Strang_1->text();
    Dialog_Strangdaten_Schreiben();
}
