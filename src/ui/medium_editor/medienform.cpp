// SPDX-License-Identifier: GPL-3.0-or-later
#include "medienform.h"

#include "berichte.h"
#include "druckdialog.h"
#include "hilfe.h"

#include "ausdehnung_flu.h"
#include "c_form.h"
#include "fehler.h"
#include "fensterlage.h"
#include "fluessigkeitstabelle.h"
#include "mediumdatei.h"
#include "meldungen.h"
#include "nachschlagen.h"
#include "programmfenster.h"
#include "seitenhilfen.h"
#include "textdatei.h"

#include <QDir>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QShowEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <utility>

namespace {

// Marks an editor record that holds no medium. Both save buttons refuse to save while the record's
// name equals it.
const QString Keines = QStringLiteral("Keines");
const QString Maske_FLU = QStringLiteral("*.FLU");
const QString Maske_GAS = QStringLiteral("*.GAS");

// This width is shared by the first three grid columns and by each generator column beneath them,
// so each generator lines up with the column it fills.
constexpr int Spaltenbreite = 225;
// The optional fourth column, the thermal conductivity per row for today's inner film.
constexpr int Spalte_Lambda = 3;
constexpr int Spaltenbreite_Lambda = 200;

// When the grid's conductivity column is filled, the line with this key is removed from the
// liquid's extra section before saving.
const QString Schluessel_Lambda = QStringLiteral("Waermeleitfaehigkeit");
// The order matches E_Tkrit, E_pkrit, E_omega and the value arrays in Dialog_Schreiben and
// Kritische_Werte_Lesen. The key names also appear in the error messages.
const QStringList Schluessel_Kritisch = {QStringLiteral("Tkrit"), QStringLiteral("pkrit"),
                                         QStringLiteral("omega")};

// The newer values show all their digits, so that showing and saving again changes nothing.
QString Zusatzzahl(Real x)
{
    return Textzahl(x, 12, 'g');
}

// A grid cell or fill field that is no number stops the operation, as the platform's
// conversion does.
Real umwandeln(const QString& text)
{
    Real v = 0;
    // The thrown Fehler leaves the calling handler at once. B_FLU_SpeichernClick catches it only
    // to restore the medium name and then throws it on.
    if (!Text_Umwandeln(text, v))
        throw Fehler(QStringLiteral("„%1“ ist kein gültiger Gleitkommawert.").arg(text));
    return v;
}

// The name without its extension: cut before the first "." among the first 34 characters.
QString Anzeigename(const QString& name)
{
    // Example: "WASSER.FLU" has its dot at index 6 and shows as "WASSER". A 30-character field
    // name plus ".FLU" puts the dot at index 30, still below 34. A name with no dot, or with its
    // first dot at index 34 or later, is shown whole.
    const qsizetype punkt = name.indexOf(u'.');
    return punkt >= 0 && punkt < 34 ? name.left(punkt) : name;
}

void hinweis(const QString& text)
{
    Meldung_Zeigen(text, Meldungsart::Information);
}

QLineEdit* feld(int hoechstens = 0)
{
    auto* e = new QLineEdit;
    // A limit of 0 or less leaves the field's default maximum length.
    if (hoechstens > 0)
        e->setMaxLength(hoechstens);
    return e;
}

TEImage* knopf(const QString& text, Symbol symbol, int breite = 140)
{
    return new TEImage(text, symbol, {breite, 50});
}

} // namespace

TMedienform::TMedienform(Projekt& projekt, const QString& datenordner, QWidget* eltern)
    : QDialog(eltern, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), P(projekt)
{
    // The data folder is stored as an absolute path with a trailing slash. The file lists, reading
    // and writing all use it.
    Datendir = QDir(datenordner).absolutePath() + QLatin1Char('/');
    Programmfenster_Einrichten(this, QStringLiteral("Medien ändern oder erzeugen"), Teal);
    setModal(true);

    PageControl1 = Seitenreiter_Bauen();
    PageControl1->addTab(TabSheet1 = Seite_Fluessigkeiten_Bauen(), QStringLiteral("Flüssigkeiten"));
    PageControl1->addTab(TabSheet2 = Seite_Gase_Bauen(), QStringLiteral("Gase"));
    auto* haupt = new QVBoxLayout(this);
    haupt->setContentsMargins(4, 4, 4, 4);
    haupt->addWidget(PageControl1);
    setFixedSize(1334, 702);

    // Both calculators are created once and reused. Verbinden must run after both pages are built,
    // since it connects their widgets. PageControl1Enter then starts the editor records from
    // empty.
    C_Form = new TC_Form(P, this);
    F_Ausdehnung_FLU = new TF_Ausdehnung_FLU(P, this);
    Verbinden();
    PageControl1Enter();
}

QWidget* TMedienform::Seite_Fluessigkeiten_Bauen()
{
    auto* seite = new QWidget;
    auto* haupt = new QHBoxLayout(seite);

    auto* links = new QVBoxLayout;
    GroupBox1 = new QGroupBox(QStringLiteral("Medium Auswählen"));
    auto* auswahl = new QVBoxLayout(GroupBox1);
    auto* name = new QHBoxLayout;
    name->addWidget(new QLabel(QStringLiteral("Medium:")));
    name->addWidget(E_Medium_2 = feld(30));
    Nur_Dateizeichen(E_Medium_2);
    auswahl->addLayout(name);
    auswahl->addWidget(LB_Medium_2 = new QListWidget);
    auswahl->addWidget(B_FLU_Speichern =
                           knopf(QStringLiteral("Mediendatei Speichern"), Symbol::Diskette, 210),
                       0, Qt::AlignHCenter);
    links->addWidget(GroupBox1, 1);
    links->addWidget(B_Drucken_Mediendaten = knopf(QStringLiteral("Drucken"), Symbol::Drucker));
    links->addWidget(B_Sort = knopf(QStringLiteral("Sortieren"), Symbol::Buch));
    links->addWidget(B_Zuruecksetzen_Fluessiigkeiten =
                         knopf(QStringLiteral("Zurück-\nsetzen"), Symbol::Muelleimer));
    links->addWidget(B_Help_Fluessigkeiten =
                         knopf(QStringLiteral("Hilfe zur Seite"), Symbol::Fragezeichen));
    links->addWidget(B_Abbruch_medium = knopf(QStringLiteral("Beenden"), Symbol::Tuer));
    haupt->addLayout(links);

    GroupBox2 = new QGroupBox(QStringLiteral("Eingabe der Medienwerte"));
    auto* werte = new QVBoxLayout(GroupBox2);
    auto* waerme = new QHBoxLayout;
    waerme->addWidget(new QLabel(QStringLiteral("Spezifischer Wärmeinhalt [kj / kg °K]")));
    waerme->addWidget(E_cp = feld());
    waerme->addStretch();
    werte->addLayout(waerme);

    // Record rows count from 1 while grid rows count from 0. Row k of the record is grid row k-1,
    // a mapping Zelle and Zelle_Schreiben handle.
    SG_Medien = new QTableWidget(Max_Tabellenzeilen, 4);
    SG_Medien->verticalHeader()->setVisible(false);
    SG_Medien->verticalHeader()->setDefaultSectionSize(20);
    SG_Medien->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    SG_Medien->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    SG_Medien->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SG_Medien->setSelectionMode(QAbstractItemView::ContiguousSelection);
    SG_Medien->setEditTriggers(
        QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
        QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    for (int s = 0; s < 3; ++s)
        SG_Medien->setColumnWidth(s, Spaltenbreite);
    SG_Medien->setColumnWidth(Spalte_Lambda, Spaltenbreite_Lambda);
    // With horizontal scrolling off, the fixed width is the sum of the four columns, the vertical
    // scroll bar and both frame edges, so every column stays fully visible.
    SG_Medien->setFixedWidth(3 * Spaltenbreite + Spaltenbreite_Lambda +
                             SG_Medien->verticalScrollBar()->sizeHint().width() +
                             2 * SG_Medien->frameWidth());
    // A current cell exists from the start. Einfuellen still falls back to row 1, column 0 when
    // none is set.
    SG_Medien->setCurrentCell(0, 0);
    Kopf_Schreiben();
    werte->addWidget(SG_Medien, 1, Qt::AlignLeft);

    // The generators stand under the grid's column they fill.
    auto* unten = new QHBoxLayout;
    // Each call adds one fixed-width column under the grid and returns its layout. The 4-pixel
    // right margin separates neighbouring columns.
    auto spalte = [unten] {
        auto* w = new QWidget;
        w->setFixedWidth(Spaltenbreite);
        auto* l = new QVBoxLayout(w);
        l->setContentsMargins(0, 0, 4, 0);
        unten->addWidget(w, 0, Qt::AlignTop);
        return l;
    };
    // Each pair is a label and the address of a member; the new field is stored through that
    // pointer, so the members are set by the time the call returns.
    auto zeilen = [](QVBoxLayout* l,
                     std::initializer_list<std::pair<const char*, QLineEdit**>> felder) {
        auto* form = new QFormLayout;
        form->setContentsMargins(0, 0, 0, 0);
        for (const auto& [text, e] : felder)
            form->addRow(QString::fromUtf8(text), *e = feld());
        l->addLayout(form);
    };

    QVBoxLayout* temperatur = spalte();
    zeilen(temperatur, {{"Unterste Temperatur:", &E_Temp_unten},
                        {"Oberste Temperatur:", &E_Temp_oben},
                        {"Schrittweite:", &E_Schrittweite}});
    temperatur->addWidget(B_Fuellen_temp = knopf(QStringLiteral("Füllen mit akt. Einstellungen"),
                                                 Symbol::Stift, 210));

    QVBoxLayout* viskositaet = spalte();
    viskositaet->addWidget(B_Fuellen_Visk =
                               knopf(QStringLiteral("Füllen mit akt. Wert"), Symbol::Stift, 210));
    zeilen(viskositaet, {{"Temp. unten:", &E_Tunten},
                         {"Visk. unten:", &E_Vunten},
                         {"Temp. oben:", &E_Toben},
                         {"Visk. oben:", &E_Voben}});
    viskositaet->addWidget(
        B_Zwischenwerte_Interpolieren =
            knopf(QStringLiteral("Zwischenwerte Interpolieren"), Symbol::Rechner, 210));
    // This is a plain QPushButton, not a TEImage, so Verbinden connects it separately from the
    // button table.
    viskositaet->addWidget(B_Extrapolieren = new QPushButton(QStringLiteral("Extrapolieren")));

    QVBoxLayout* dichte = spalte();
    dichte->addWidget(B_Fuellen_Dichte =
                          knopf(QStringLiteral("Füllen mit akt. Wert"), Symbol::Stift, 210));
    dichte->addWidget(new QLabel(QStringLiteral("Ausdehnungszahl [10-³grd-1]:")));
    dichte->addWidget(E_Ausdehnungszahl = feld());
    dichte->addWidget(B_Berechnen_Ausdehnungszahl_FLU = knopf(
                          QStringLiteral("Berechnen der Ausdehnungszahl"), Symbol::Rechner, 210));
    dichte->addWidget(B_Fuellen_Ausdehnungszahl =
                          knopf(QStringLiteral("Füllen mit Ausdehnungszahl"), Symbol::Stift, 210));
    unten->addStretch();
    werte->addLayout(unten);
    haupt->addWidget(GroupBox2, 1);
    return seite;
}

QWidget* TMedienform::Seite_Gase_Bauen()
{
    auto* seite = new QWidget;
    auto* haupt = new QHBoxLayout(seite);

    auto* auswahl = new QVBoxLayout;
    auto* name = new QHBoxLayout;
    name->addWidget(new QLabel(QStringLiteral("Medium:")));
    name->addWidget(E_Medium_1 = feld(30));
    Nur_Dateizeichen(E_Medium_1);
    auswahl->addLayout(name);
    auswahl->addWidget(LB_Medium_1 = new QListWidget, 1);
    haupt->addLayout(auswahl);

    auto* mitte = new QVBoxLayout;
    Panel1 = new QGroupBox(QStringLiteral("Mediendaten"));
    auto* daten = new QFormLayout(Panel1);
    daten->addRow(QStringLiteral("Dichte im Normzustand [kg/m³]"), E_Dichte_Norm = feld());
    daten->addRow(QStringLiteral("Dyn Viskosität im Normzustand [cPoise]"), E_Visk_Norm = feld());
    daten->addRow(QStringLiteral("Spez. Waermeinhalt cv [kj/kg °K]"), E_Spez_Waermeinhalt = feld());
    daten->addRow(QStringLiteral("Sutterlandkonstante c"), E_Sutterlandkonstante = feld());
    daten->addRow(QString(), Berechnen = knopf(QStringLiteral("Berechnen der Sutterlandkonstante"),
                                               Symbol::Rechner, 210));
    mitte->addWidget(Panel1);
    GB_Kritisch =
        new QGroupBox(QStringLiteral("Kritischer Punkt (reales Gas, nach heutigem Stand)"));
    auto* kritisch = new QFormLayout(GB_Kritisch);
    kritisch->addRow(QStringLiteral("Kritische Temperatur Tkrit [K]"), E_Tkrit = feld());
    kritisch->addRow(QStringLiteral("Kritischer Druck pkrit [bar abs.]"), E_pkrit = feld());
    kritisch->addRow(QStringLiteral("Azentrischer Faktor omega [-]"), E_omega = feld());
    auto* leer = new QLabel(QStringLiteral("Alle drei Werte oder keinen: leere Felder rechnen das "
                                           "Gas als ideales Gas."));
    leer->setWordWrap(true);
    kritisch->addRow(leer);
    mitte->addWidget(GB_Kritisch);
    mitte->addStretch();
    haupt->addLayout(mitte, 1);

    auto* knoepfe = new QVBoxLayout;
    knoepfe->addWidget(B_Gase_Speichern =
                           knopf(QStringLiteral("Mediendatei Speichern"), Symbol::Diskette, 210));
    knoepfe->addWidget(B_Zuruecksetzen_Gae =
                           knopf(QStringLiteral("Zurücksetzen"), Symbol::Muelleimer, 210));
    knoepfe->addWidget(B_G_Mediendaten_drucken =
                           knopf(QStringLiteral("Drucken"), Symbol::Drucker, 210));
    knoepfe->addWidget(B_Help_Gase =
                           knopf(QStringLiteral("Hilfe zur Seite"), Symbol::Fragezeichen, 210));
    knoepfe->addWidget(BitBtn1 = knopf(QStringLiteral("Beenden"), Symbol::Tuer, 210));
    knoepfe->addStretch();
    haupt->addLayout(knoepfe);
    return seite;
}

void TMedienform::Verbinden()
{
    connect(this, &QDialog::finished, this, &TMedienform::FormClose);
    connect(PageControl1, &QTabWidget::currentChanged, this, &TMedienform::PageControl1Changing);

    // Field exits go through Beim_Verlassen, so a handler runs only for a field whose text was
    // changed. The three critical-point fields share one handler.
    const std::pair<QLineEdit*, void (TMedienform::*)()> felder[] = {
        {E_Medium_2, &TMedienform::E_Medium_2Exit},
        {E_cp, &TMedienform::E_cpExit},
        {E_Medium_1, &TMedienform::E_Medium_1Exit},
        {E_Dichte_Norm, &TMedienform::E_Dichte_NormExit},
        {E_Visk_Norm, &TMedienform::E_Visk_NormExit},
        {E_Sutterlandkonstante, &TMedienform::E_SutterlandkonstanteExit},
        {E_Spez_Waermeinhalt, &TMedienform::E_Spez_WaermeinhaltExit},
        {E_Tkrit, &TMedienform::E_KritischExit},
        {E_pkrit, &TMedienform::E_KritischExit},
        {E_omega, &TMedienform::E_KritischExit}};
    for (const auto& [e, handler] : felder)
        Beim_Verlassen(e, this, [this, handler] { (this->*handler)(); });
    connect(LB_Medium_2, &QListWidget::itemClicked, this, &TMedienform::LB_Medium_2Click);
    connect(LB_Medium_1, &QListWidget::itemClicked, this, &TMedienform::LB_Medium_1Click);

    // B_Abbruch_medium and BitBtn1 both end in BitBtn1Click, so each page has its own close
    // button.
    const std::pair<TEImage*, void (TMedienform::*)()> knoepfe[] = {
        {B_FLU_Speichern, &TMedienform::B_FLU_SpeichernClick},
        {B_Fuellen_temp, &TMedienform::B_Fuellen_tempClick},
        {B_Fuellen_Visk, &TMedienform::B_Fuellen_ViskClick},
        {B_Fuellen_Dichte, &TMedienform::B_Fuellen_DichteClick},
        {B_Zwischenwerte_Interpolieren, &TMedienform::B_Zwischenwerte_InterpolierenClick},
        {B_Fuellen_Ausdehnungszahl, &TMedienform::B_Fuellen_AusdehnungszahlClick},
        {B_Berechnen_Ausdehnungszahl_FLU, &TMedienform::B_Berechnen_Ausdehnungszahl_FLUClick},
        {B_Sort, &TMedienform::B_SortClick},
        {B_Zuruecksetzen_Fluessiigkeiten, &TMedienform::B_Zuruecksetzen_FluessiigkeitenClick},
        {B_Drucken_Mediendaten, &TMedienform::B_Drucken_F_MediendatenClick},
        {B_Abbruch_medium, &TMedienform::BitBtn1Click},
        {Berechnen, &TMedienform::BerechnenClick},
        {B_Gase_Speichern, &TMedienform::B_Gase_SpeichernClick},
        {B_Zuruecksetzen_Gae, &TMedienform::B_Zuruecksetzen_GaeClick},
        {B_G_Mediendaten_drucken, &TMedienform::B_G_Mediendaten_druckenClick},
        {BitBtn1, &TMedienform::BitBtn1Click}};
    for (const auto& [b, handler] : knoepfe)
        connect(b, &TEImage::clicked, this, handler);
    connect(B_Extrapolieren, &QPushButton::clicked, this, &TMedienform::B_ExtrapolierenClick);

    // Both print buttons go through this function, which prints without a print dialog.
    Druckausgabe = [this](const std::function<void(Druckflaeche&)>& auftrag) {
        Ohne_Dialog_Drucken(this, auftrag);
    };
    connect(B_Help_Fluessigkeiten, &TEImage::clicked, this, [] { Hilfe_Zeigen(8); });
    connect(B_Help_Gase, &TEImage::clicked, this, [] { Hilfe_Zeigen(9); });
}

// Hiding the editor clears the active window before another one takes over, so each showing
// counts as a first activation. The focus enters the page control whenever the editor is shown.
void TMedienform::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (e->spontaneous())
        return;
    aktivierung_ = Aktivierung();
    // Because this reset runs on every showing, the editor never keeps a medium from a previous
    // opening.
    PageControl1Enter();
}

// ---------------------------------------------------------------------------------------------
// Window

void TMedienform::changeEvent(QEvent* e)
{
    QDialog::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && aktivierung_.pruefen(this))
        FormActivate();
}

void TMedienform::FormActivate()
{
    // The file lists are read again on each first activation, so files written since the last one
    // appear. The four interpolation points restart at 0.
    Dateiliste_Lesen(LB_Medium_2, Maske_FLU);
    Dateiliste_Lesen(LB_Medium_1, Maske_GAS);
    for (QLineEdit* e : {E_Tunten, E_Toben, E_Vunten, E_Voben})
        e->setText(QStringLiteral("0"));
    Dialog_Schreiben();
}

void TMedienform::FormClose()
{
    Q_EMIT geschlossen();
}

void TMedienform::PageControl1Enter()
{
    MediumGrecord& G = P.Editor_Gas;
    G.Mediumname = Keines;
    G = MediumGrecord{};
    G.Mediumname = Keines;
    MediumFrecord& F = P.Editor_Fluessigkeit;
    F.Mediumname = Keines;
    F.cp = 0;
    F.Waermeleitfaehigkeit.clear();
    F.Zusatz.clear();
    for (int k = 1; k <= Max_Tabellenzeilen; ++k) {
        // Row 1 becomes 0/0/0 and every later temperature becomes the end mark. Dialog_Schreiben
        // then stops at row 2 and shows a single row, with R_ equal to 2.
        F.Temperatur[k] = k == 1 ? 0 : Tabellenende;
        F.Viskositaet[k] = 0;
        F.Dichte[k] = 0;
    }
    // These are the fill defaults: 0 to 100 in steps of 5.
    Fuell_Temp_unten = 0;
    Fuell_Temp_oben = 100;
    Fuell_Schrittweite = 5;
    Dialog_Schreiben();
}

void TMedienform::PageControl1Changing()
{
    Dialog_Schreiben();
}

void TMedienform::Dialog_Schreiben()
{
    const int n = P.Nachkommastellen;
    const MediumGrecord& G = P.Editor_Gas;
    E_Dichte_Norm->setText(Anzeigezahl(G.DichteNorm, n));
    E_Sutterlandkonstante->setText(Anzeigezahl(G.c, n));
    E_Visk_Norm->setText(Anzeigezahl(G.VNorm, n));
    E_Spez_Waermeinhalt->setText(Anzeigezahl(G.cp, n));
    E_Medium_1->setText(Anzeigename(G.Mediumname));
    // Without all three the fields show what the file's section holds of them.
    const Real kritisch[] = {G.Tkrit, G.pkrit, G.omega};
    QLineEdit* const kritische_felder[] = {E_Tkrit, E_pkrit, E_omega};
    for (int i = 0; i < 3; ++i) {
        Real x = 0;
        QString text = Abschnittswert(G.Zusatz, Schluessel_Kritisch[i]);
        // With a complete set stored, the record's values are shown. Otherwise a section value
        // that reads as a number is reformatted with Zusatzzahl, and any other section text,
        // including none, is shown as it stands.
        if (G.Kritisch || Dateizahl_Lesen(text, x))
            text = Zusatzzahl(G.Kritisch ? kritisch[i] : x);
        kritische_felder[i]->setText(text);
    }

    const MediumFrecord& F = P.Editor_Fluessigkeit;
    E_Medium_2->setText(Anzeigename(F.Mediumname));
    E_Temp_unten->setText(Anzeigezahl(Fuell_Temp_unten, n));
    E_Temp_oben->setText(Anzeigezahl(Fuell_Temp_oben, n));
    E_Schrittweite->setText(Anzeigezahl(Fuell_Schrittweite, n));
    E_Ausdehnungszahl->setText(Anzeigezahl(Ausdehnungszahl, n));
    E_cp->setText(Anzeigezahl(F.cp, n));
    Kopf_Schreiben();
    // The end mark's row is written too but not shown.
    int k = 1;
    // R_ becomes the end mark's row, or Max_Tabellenzeilen + 1 when no row holds the mark.
    // Example: an end mark in row 5 shows rows 1 to 4 and sets R_ to 5.
    for (;; ++k) {
        Zeile_Schreiben(k);
        if (F.Temperatur[k] == Tabellenende || k == Max_Tabellenzeilen)
            break;
    }
    Zeilenzahl_Setzen(F.Temperatur[k] == Tabellenende ? k : Max_Tabellenzeilen + 1);
}

// ---------------------------------------------------------------------------------------------
// Grid

QString TMedienform::Zelle(int zeile, int spalte) const
{
    // A cell never written has no item and reads as an empty text, which umwandeln rejects.
    const QTableWidgetItem* z = SG_Medien->item(zeile - 1, spalte);
    return z ? z->text() : QString();
}

Real TMedienform::Zellenwert(int zeile, int spalte) const
{
    return umwandeln(Zelle(zeile, spalte));
}

void TMedienform::Zelle_Schreiben(int zeile, int spalte, const QString& text)
{
    Zelle_Setzen(SG_Medien, zeile - 1, spalte, text);
}

void TMedienform::Zeile_Schreiben(int k)
{
    const MediumFrecord& F = P.Editor_Fluessigkeit;
    const int n = P.Nachkommastellen;
    Zelle_Schreiben(k, 0, Anzeigezahl(F.Temperatur[k], n));
    Zelle_Schreiben(k, 1, Anzeigezahl(F.Viskositaet[k], n));
    Zelle_Schreiben(k, 2, Anzeigezahl(F.Dichte[k], n));
    const std::size_t i = std::size_t(k - 1);
    // A conductivity of 0, or a row past the end of the vector, is shown as an empty cell. 0
    // stands for no value.
    const bool lambda = i < F.Waermeleitfaehigkeit.size() && F.Waermeleitfaehigkeit[i] > 0;
    Zelle_Schreiben(k, Spalte_Lambda, lambda ? Zusatzzahl(F.Waermeleitfaehigkeit[i]) : QString());
}

void TMedienform::Kopf_Schreiben()
{
    SG_Medien->setHorizontalHeaderLabels(
        {QStringLiteral("Temperatur [°C]"), QStringLiteral("Kin. Viskosität [cStoke]"),
         QStringLiteral("Dichte [kg/m³]"), QStringLiteral("Wärmeleitfähigkeit [W/(m K)]")});
}

// Rows that are no longer shown keep their texts: they are hidden, not removed.
void TMedienform::Zeilenzahl_Setzen(int R)
{
    // R_ is the first hidden row, so rows 1 to R_-1 are the shown rows. Every other function
    // counts its rows from this value.
    R_ = R;
    for (int zeile = 1; zeile <= Max_Tabellenzeilen; ++zeile)
        SG_Medien->setRowHidden(zeile - 1, zeile >= R);
}

void TMedienform::Gitter_zu_Array()
{
    MediumFrecord& F = P.Editor_Fluessigkeit;
    // This reads the shown rows plus the hidden row R_, which Dialog_Schreiben filled with the end
    // mark's text, and then sets the end mark one row further when there is room. A cell that is
    // no number throws, and rows read before it keep their new values.
    const int bis = std::min(R_, Max_Tabellenzeilen);
    for (int r = 1; r <= bis; ++r) {
        F.Temperatur[r] = Zellenwert(r, 0);
        F.Viskositaet[r] = Zellenwert(r, 1);
        F.Dichte[r] = Zellenwert(r, 2);
    }
    if (bis < Max_Tabellenzeilen)
        F.Temperatur[bis + 1] = Tabellenende;
    // The conductivity of the shown rows; an empty cell holds 0 (none) until the save checks.
    std::vector<Real> lambda;
    bool eine = false;
    // Example: shown cells "0.6", "" and "0.58" give {0.6, 0, 0.58}, and
    // Waermeleitfaehigkeit_Pruefen then rejects row 2. All cells empty give an empty vector,
    // meaning no column at all.
    for (int r = 1; r <= std::min(R_ - 1, Max_Tabellenzeilen); ++r) {
        const QString text = Zelle(r, Spalte_Lambda).trimmed();
        lambda.push_back(text.isEmpty() ? 0 : umwandeln(text));
        eine = eine || !text.isEmpty();
    }
    F.Waermeleitfaehigkeit = eine ? std::move(lambda) : std::vector<Real>{};
}

// The file keeps a conductivity for every row or for none.
bool TMedienform::Waermeleitfaehigkeit_Pruefen()
{
    const std::vector<Real>& lambda = P.Editor_Fluessigkeit.Waermeleitfaehigkeit;
    for (std::size_t i = 0; i < lambda.size(); ++i)
        if (!(lambda[i] > 0)) {
            Meldung_Zeigen(
                QStringLiteral("Die Wärmeleitfähigkeit in Zeile %1 fehlt oder ist nicht größer "
                               "als 0. Sie gilt nur mit einem Wert in jeder Zeile; ohne "
                               "Wärmeleitfähigkeit bleibt die Spalte ganz leer.")
                    .arg(i + 1),
                Meldungsart::Fehler);
            return false;
        }
    return true;
}

// The three fields of the critical point: all three numbers or all three empty; else false with
// the reason, and the record stays as it was.
bool TMedienform::Kritische_Werte_Lesen(QString& grund)
{
    Real werte[3] = {0, 0, 0};
    int da = 0;
    const QLineEdit* const felder[] = {E_Tkrit, E_pkrit, E_omega};
    for (int i = 0; i < 3; ++i) {
        const QString text = felder[i]->text().trimmed();
        if (text.isEmpty())
            continue;
        // Tkrit and pkrit must be above 0, while omega may be any number, including 0 or a
        // negative one. Example: only Tkrit filled gives da = 1 and is refused. All three empty
        // store Kritisch = false with zeros.
        if (!Text_Umwandeln(text, werte[i]) || (i < 2 && !(werte[i] > 0))) {
            grund = QStringLiteral("Der Wert für %1 ist ungültig !").arg(Schluessel_Kritisch[i]);
            return false;
        }
        ++da;
    }
    if (da == 1 || da == 2) {
        grund = QStringLiteral("Tkrit, pkrit und omega gelten nur zusammen: bitte alle drei "
                               "eingeben oder alle drei Felder leeren.");
        return false;
    }
    MediumGrecord& G = P.Editor_Gas;
    G.Kritisch = da == 3;
    G.Tkrit = werte[0];
    G.pkrit = werte[1];
    G.omega = werte[2];
    return true;
}

void TMedienform::Dateiliste_Lesen(QListWidget* liste, const QString& maske)
{
    liste->clear();
    // Only files are listed, sorted by name without regard to case.
    liste->addItems(QDir(Datendir).entryList({maske}, QDir::Files, QDir::Name | QDir::IgnoreCase));
}

// Medium files live in the data folder only: a name with a path in it is refused.
bool TMedienform::Name_Zulaessig(const QString& name)
{
    // An empty reason from Mediumname_Pruefen means the name is accepted.
    const QString grund = Mediumname_Pruefen(name);
    if (grund.isEmpty())
        return true;
    Meldung_Zeigen(grund, Meldungsart::Warnung);
    return false;
}

// ---------------------------------------------------------------------------------------------
// Page "Flüssigkeiten"

void TMedienform::E_Medium_2Exit()
{
    const QString name = E_Medium_2->text() + QStringLiteral(".FLU");
    // An empty or refused name leaves the record's name unchanged. Dialog_Schreiben then writes
    // the record's name back, replacing what was typed.
    if (!E_Medium_2->text().isEmpty() && Name_Zulaessig(name))
        P.Editor_Fluessigkeit.Mediumname = name;
    Dialog_Schreiben();
}

void TMedienform::E_cpExit()
{
    Feld_Lesen(P, E_cp, P.Editor_Fluessigkeit.cp);
    Dialog_Schreiben();
}

// Reads the file selected in the list into M, which takes the file's name. False when the file
// could not be read.
template <typename Record>
bool TMedienform::Auswahl_Laden(QListWidget* liste,
                                bool (*lesen)(const QString&, const QString&, Record&), Record& M,
                                QLineEdit* E_Medium)
{
    const QListWidgetItem* eintrag = liste->currentItem();
    // With nothing selected, nothing is loaded and true is returned, so no failure message
    // appears. Names are cut to 40 characters. The closing Dialog_Schreiben shows the name without
    // its extension.
    if (!eintrag)
        return true;
    const QString name = eintrag->text().left(40);
    if (!lesen(Datendir, name, M))
        return false;
    M.Mediumname = name;
    P.Mediumdateiname = name;
    E_Medium->setText(name);
    Dialog_Schreiben();
    return true;
}

void TMedienform::LB_Medium_2Click()
{
    if (!Auswahl_Laden(LB_Medium_2, Fluessigkeit_Lesen, P.Editor_Fluessigkeit, E_Medium_2))
        hinweis(QStringLiteral("Das Laden ist fehlgeschlagen"));
}

void TMedienform::B_FLU_SpeichernClick()
{
    MediumFrecord& F = P.Editor_Fluessigkeit;
    // A record that was never named or loaded is not saved.
    if (F.Mediumname == Keines) {
        hinweis(QStringLiteral("Die Datei ist Leer"));
        return;
    }
    // The file name comes from the field, not the record: the field text plus ".FLU", cut to 40
    // characters.
    const QString name = (E_Medium_2->text() + QStringLiteral(".FLU")).left(40);
    const QString alt = F.Mediumname;
    F.Mediumname = name;
    bool gespeichert = false;
    try {
        // The record's table is replaced from the grid before the check. When the check or the
        // writing fails, the table keeps the grid's values and only the name goes back.
        Gitter_zu_Array();
        if (Waermeleitfaehigkeit_Pruefen()) {
            // A filled column replaces whatever line of the key the file's section had kept.
            if (!F.Waermeleitfaehigkeit.empty())
                F.Zusatz = Abschnitt_Ohne(F.Zusatz, {Schluessel_Lambda});
            gespeichert = Fluessigkeit_Schreiben(Datendir, name, F);
        }
    } catch (...) {
        F.Mediumname = alt;
        throw;
    }
    if (!gespeichert) {
        // When the conductivity check fails, its own message has already appeared, and this one
        // follows it.
        hinweis(QStringLiteral("Das Speichern ist fehlgeschlagen"));
        F.Mediumname = alt;
        return;
    }
    P.Mediumdateiname = name;
    // After a successful save the list is read again so that the new file appears.
    Dateiliste_Lesen(LB_Medium_2, Maske_FLU);
    Dialog_Schreiben();
}

void TMedienform::B_Fuellen_tempClick()
{
    // All three texts are converted before anything changes, so one that is no number leaves the
    // fill settings untouched. The interpolation range is then set to the fill range.
    Fuell_Temp_unten = umwandeln(E_Temp_unten->text());
    Fuell_Temp_oben = umwandeln(E_Temp_oben->text());
    Fuell_Schrittweite = umwandeln(E_Schrittweite->text());
    E_Tunten->setText(E_Temp_unten->text());
    E_Toben->setText(E_Temp_oben->text());
    Temperaturreihe_Fuellen(P.Editor_Fluessigkeit, Fuell_Temp_unten, Fuell_Temp_oben,
                            Fuell_Schrittweite);
    Dialog_Schreiben();
}

// The value of the grid's current cell into every entry up to and including the end mark.
void TMedienform::Einfuellen(Tabelle<Real, Max_Tabellenzeilen>& spalte)
{
    // The value comes from the current cell, whatever its column. The fallback is row 1, column 0.
    const int zeile = std::max(SG_Medien->currentRow(), 0) + 1;
    const Real v = Zellenwert(zeile, std::max(SG_Medien->currentColumn(), 0));
    Spalte_Fuellen(P.Editor_Fluessigkeit, spalte, v);
    Dialog_Schreiben();
}

void TMedienform::B_Fuellen_ViskClick()
{
    Einfuellen(P.Editor_Fluessigkeit.Viskositaet);
}

void TMedienform::B_Fuellen_DichteClick()
{
    Einfuellen(P.Editor_Fluessigkeit.Dichte);
}

// ln(ln(nu)) linear in the temperature between the two points, over the temperatures of the
// grid as they are shown.
void TMedienform::B_Zwischenwerte_InterpolierenClick()
{
    Real Tu = 0, To = 0, Vu = 0, Vo = 0;
    if (!Text_Umwandeln(E_Tunten->text(), Tu) || !Text_Umwandeln(E_Toben->text(), To) ||
        !Text_Umwandeln(E_Vunten->text(), Vu) || !Text_Umwandeln(E_Voben->text(), Vo)) {
        hinweis(QStringLiteral("Ungültige Eingabe"));
        return;
    }
    if (!(Tu < To)) {
        hinweis(QStringLiteral("Die untere Temperatur muß kleiner als die obere sein"));
        return;
    }
    if (Vu == Vo) {
        hinweis(
            QStringLiteral("Die untere Viskosität muß kleiner oder grösser als die obere sein"));
        return;
    }
    const QString ungueltig = QStringLiteral("Ungültige Temperatur in der Tabelle");
    // Every shown row's temperature must lie within [Tu, To], including the two end rows.
    for (int r = 1; r <= R_ - 1; ++r) {
        Real T = 0;
        if (!Text_Umwandeln(Zelle(r, 0), T) || T < Tu || T > To) {
            hinweis(ungueltig);
            return;
        }
    }
    MediumFrecord& F = P.Editor_Fluessigkeit;
    // Example: R_ = 6 shows five rows; rows 2 to 4 are interpolated, while row 1 takes Vu and row
    // 5 takes Vo whatever their temperatures. The record's temperatures are not read from the
    // grid, and Dialog_Schreiben at the end writes the record back into every shown cell.
    for (int r = 2; r <= R_ - 2; ++r) {
        Real T = 0;
        Text_Umwandeln(Zelle(r, 0), T);
        const Real V = Viskositaet_Interpolieren(Tu, Vu, To, Vo, T);
        QString text;
        // ln(ln(nu)) needs both viscosities above 1.
        if (!(Vu > 1 && Vo > 1) || !Dateizahl_Schreiben(V, text)) {
            hinweis(ungueltig);
            return;
        }
        Zelle_Schreiben(r, 1, text);
        F.Viskositaet[r] = V;
    }
    F.Viskositaet[1] = Vu;
    F.Viskositaet[R_ - 1] = Vo;
    Dialog_Schreiben();
}

void TMedienform::B_ExtrapolierenClick()
{
    // This runs the same interpolation, including its rule that every temperature lies within the
    // two points.
    B_Zwischenwerte_InterpolierenClick();
}

// rho(T) = rho_ref + beta * (T_ref - T) from the first row with a density other than 0.
void TMedienform::B_Fuellen_AusdehnungszahlClick()
{
    Real beta = 0;
    const bool zahl = Text_Umwandeln(E_Ausdehnungszahl->text(), beta);
    // A number is kept as the expansion coefficient even when it is 0. A text that is no number
    // leaves the previous value. In either refused case the field is set to "1".
    if (zahl)
        Ausdehnungszahl = beta;
    if (!zahl || beta == 0) {
        hinweis(QStringLiteral("Ungültige Ausdehnungszahl"));
        E_Ausdehnungszahl->setText(QStringLiteral("1"));
        return;
    }
    // Densities come from grid column 2, where an unreadable cell makes the callback return false.
    // Temperatures come from column 0 through Zellenwert, which throws on a cell that is no
    // number.
    Dichten_aus_Ausdehnungszahl(
        P.Editor_Fluessigkeit, Ausdehnungszahl,
        [this](int k, Real& rho) { return Text_Umwandeln(Zelle(k, 2), rho); },
        [this](int k) { return Zellenwert(k, 0); });
    Dialog_Schreiben();
}

void TMedienform::B_Berechnen_Ausdehnungszahl_FLUClick()
{
    Mittig_Zeigen(F_Ausdehnung_FLU);
    // Raising and activating bring the calculator to the front even when it is already open.
    F_Ausdehnung_FLU->raise();
    F_Ausdehnung_FLU->activateWindow();
}

void TMedienform::B_SortClick()
{
    // The grid goes into the record first so that unsaved edits are sorted too. A cell that is no
    // number throws before anything is reordered.
    Gitter_zu_Array();
    MediumFrecord& F = P.Editor_Fluessigkeit;
    Nach_Temperatur_Ordnen(F, R_ - 1);
    Doppelte_Temperaturen_Streichen(F, R_ - 1);
    Leere_Zeilen_Streichen(F, R_ - 1);
    Dialog_Schreiben();
}

// Two rows 0 / 0 / 0 reach the table at its next reading: row 2 holds zeros, not the end mark.
void TMedienform::B_Zuruecksetzen_FluessiigkeitenClick()
{
    MediumFrecord& F = P.Editor_Fluessigkeit;
    F.Mediumname = Keines;
    E_Medium_2->setText(Keines);
    // The fields get 0, 100 and 10, but the Fuell_ members keep their values. The next
    // Dialog_Schreiben shows the members again unless a fill has read these fields first.
    E_Temp_unten->setText(QStringLiteral("0"));
    E_Temp_oben->setText(QStringLiteral("100"));
    E_Schrittweite->setText(QStringLiteral("10"));
    E_cp->setText(QStringLiteral("0"));
    F.cp = 0;
    F.DichteNorm = 0;
    F.Waermeleitfaehigkeit.clear();
    F.Zusatz.clear();
    Kopf_Schreiben();
    for (int k = 1; k <= Max_Tabellenzeilen; ++k) {
        F.Temperatur[k] = F.Viskositaet[k] = F.Dichte[k] = 0;
        Zeile_Schreiben(k);
    }
    Zeilenzahl_Setzen(2);
}

void TMedienform::B_Drucken_F_MediendatenClick()
{
    MediumFrecord& M = P.Editor_Fluessigkeit;
    M.DichteNorm = 0;
    // Every table row is scanned, and the last row whose temperature is exactly 20 supplies the
    // density. When no row matches, the message appears and printing still goes ahead with 0.
    for (int k = 1; k <= Max_Tabellenzeilen; ++k)
        if (M.Temperatur[k] == 20)
            M.DichteNorm = M.Dichte[k];
    if (M.DichteNorm == 0)
        Meldung_Zeigen(QStringLiteral("Es konnte kein Wert für die Dichte bei 20°C gefunden"),
                       Meldungsart::Information);
    Druckausgabe([this](Druckflaeche& F) { Mediendaten_Drucken(F, P, P.Editor_Fluessigkeit); });
}

// ---------------------------------------------------------------------------------------------
// Page "Gase"

void TMedienform::E_Medium_1Exit()
{
    const QString name = E_Medium_1->text() + QStringLiteral(".GAS");
    if (!E_Medium_1->text().isEmpty() && Name_Zulaessig(name))
        P.Editor_Gas.Mediumname = name;
    Dialog_Schreiben();
}

void TMedienform::E_Dichte_NormExit()
{
    // The gas fields store into the record without refreshing the dialog, unlike the name and
    // liquid fields.
    Feld_Lesen(P, E_Dichte_Norm, P.Editor_Gas.DichteNorm);
}

void TMedienform::E_Visk_NormExit()
{
    Feld_Lesen(P, E_Visk_Norm, P.Editor_Gas.VNorm);
}

void TMedienform::E_SutterlandkonstanteExit()
{
    Feld_Lesen(P, E_Sutterlandkonstante, P.Editor_Gas.c);
}

void TMedienform::E_Spez_WaermeinhaltExit()
{
    Feld_Lesen(P, E_Spez_Waermeinhalt, P.Editor_Gas.cp);
}

// A complete or empty set goes into the record at once, so that it survives a change of page.
void TMedienform::E_KritischExit()
{
    QString grund;
    // The reason is dropped here: an incomplete or invalid set leaves the record unchanged, and
    // the message appears only when saving.
    Kritische_Werte_Lesen(grund);
}

void TMedienform::LB_Medium_1Click()
{
    if (!Auswahl_Laden(LB_Medium_1, Gas_Lesen, P.Editor_Gas, E_Medium_1))
        Meldung_Zeigen(QStringLiteral("Das Laden ist Fehlgeschlagen !"), Meldungsart::Fehler);
}

void TMedienform::BerechnenClick()
{
    MediumGrecord& G = P.Editor_Gas;
    // The three fields are read first so that the calculator uses the current norm viscosity even
    // if a field's exit has not fired.
    Feld_Lesen(P, E_Dichte_Norm, G.DichteNorm);
    Feld_Lesen(P, E_Visk_Norm, G.VNorm);
    Feld_Lesen(P, E_Sutterlandkonstante, G.c);
    C_Form->show(); // modal: the editor waits until the calculator is closed
    C_Form->activateWindow();
}

void TMedienform::B_Gase_SpeichernClick()
{
    // Only the check reads the two fields; the record keeps what the field exits stored.
    // Values below 0.01 are refused with the message, however small.
    auto gueltig = [](const QLineEdit* feld) {
        Real v = 0;
        return Text_Umwandeln(feld->text(), v) && static_cast<double>(v) >= 0.01;
    };
    // Both checks and the critical-point check all run first, so one click can show up to three
    // messages before returning.
    const bool c_gueltig = gueltig(E_Sutterlandkonstante);
    const bool cp_gueltig = gueltig(E_Spez_Waermeinhalt);
    if (!c_gueltig)
        Meldung_Zeigen(QStringLiteral("Der Wert für die Sutterlandconstante ist ungültig !"),
                       Meldungsart::Fehler);
    if (!cp_gueltig)
        Meldung_Zeigen(QStringLiteral("Der Wert für den Spez_Waermeinhalt ist ungültig !"),
                       Meldungsart::Fehler);
    QString grund;
    const bool kritisch_gueltig = Kritische_Werte_Lesen(grund);
    if (!kritisch_gueltig)
        Meldung_Zeigen(grund, Meldungsart::Fehler);
    if (!c_gueltig || !cp_gueltig || !kritisch_gueltig)
        return;

    MediumGrecord& G = P.Editor_Gas;
    // The name check comes after the value checks, so invalid values are reported even for an
    // unnamed record.
    if (G.Mediumname == Keines) {
        Signal_Geben(Signalton::Warnung);
        hinweis(QStringLiteral("Die Datei ist Leer"));
        return;
    }
    const QString name = (E_Medium_1->text() + QStringLiteral(".GAS")).left(40);
    const QString alt = G.Mediumname;
    G.Mediumname = name;
    // The fields are what the file keeps of the three keys.
    G.Zusatz = Abschnitt_Ohne(G.Zusatz, Schluessel_Kritisch);
    // On failure the old name returns, but the extra section stays without the three keys.
    if (!Gas_Schreiben(Datendir, name, G)) {
        Meldung_Zeigen(QStringLiteral("Das Speichern ist fehlgeschlagen !"), Meldungsart::Fehler);
        G.Mediumname = alt;
        return;
    }
    P.Mediumdateiname = name;
    Dateiliste_Lesen(LB_Medium_1, Maske_GAS);
    Dialog_Schreiben();
}

void TMedienform::B_Zuruecksetzen_GaeClick()
{
    MediumGrecord& G = P.Editor_Gas;
    // The gas page's reset also clears the liquid page's coefficient field, while the
    // Ausdehnungszahl member keeps its value.
    G = MediumGrecord{};
    G.Mediumname = Keines;
    for (QLineEdit* e : {E_Dichte_Norm, E_Sutterlandkonstante, E_Visk_Norm, E_Spez_Waermeinhalt})
        e->setText(Anzeigezahl(0, P.Nachkommastellen));
    for (QLineEdit* e : {E_Tkrit, E_pkrit, E_omega})
        e->clear();
    E_Ausdehnungszahl->setText(QStringLiteral("0"));
    E_Medium_1->setText(Keines);
}

void TMedienform::B_G_Mediendaten_druckenClick()
{
    Druckausgabe([this](Druckflaeche& F) { Mediendaten_Drucken(F, P, P.Editor_Gas); });
}

void TMedienform::BitBtn1Click()
{
    // Closing the dialog goes through QDialog's reject, so finished fires and FormClose emits
    // geschlossen.
    close();
}
