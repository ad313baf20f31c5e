// SPDX-License-Identifier: GPL-3.0-or-later
// Page "Eingabe der Teile": appending, copying, pasting and deleting the parts of a run.

#include "seite_teile.h"

#include "ergebnisse.h"

#include "eingabepruefung.h"
#include "elemente.h"
#include "listen.h"
#include "meldungen.h"
#include "programmfenster.h"
#include "rohrmasse.h"
#include "seitenhilfen.h"
#include "zahlen.h"

#include <QComboBox>
#include <QDateTime>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <array>

namespace {

struct Element {
    const char* name;
    Real zeta;
};

const std::array<Element, 11> Armaturen = {{{"Geradesitzventil", 6.0L},
                                            {"Schrägsitzventil", 2.0L},
                                            {"Eckventil", 4.0L},
                                            {"Hahn", 1.2L},
                                            {"Eckhahn", 3.0L},
                                            {"Kugelhahn", 0.5L},
                                            {"Schieber", 0.5L},
                                            {"Klappe", 1.0L},
                                            {"Rückschlagklappe", 1.5L},
                                            {"Rückschlagventil", 8.0L},
                                            {"Schmutzfänger", 2.0L}}};

struct Bogen {
    const char* liste;
    Element grad45, grad90;
};

const std::array<Bogen, 6> Boegen = {{
    {"Bogen  r = 1 x d", {"Bogen 45° r = 1 x d", 0.3L}, {"Bogen 90° r = 1 x d", 0.5L}},
    {"Bogen  r = 1,5 x d", {"Bogen 45° r = 1,5 x d", 0.24L}, {"Bogen 90° r = 1,5 x d", 0.4L}},
    {"Bogen  r = 3 x d", {"Bogen 45° r = 3 x d", 0.18L}, {"Bogen 90° r = 3 x d", 0.3L}},
    {"Bogen  r = 5 x d", {"Bogen 45° r = 5 x d", 0.15L}, {"Bogen 90° r = 5 x d", 0.25L}},
    {"Bogen  r = 10 x d", {"Bogen 45° r = 10 x d", 0.12L}, {"Bogen 90° r = 10 x d", 0.2L}},
    {"Winkel", {"Winkel 45° ", 0.5L}, {"Winkel 90° ", 1.5L}},
}};

const QString Voll = QStringLiteral("Ein Strang kann höchstens 100 Teile enthalten.");

// The arrows of a T-piece picture: the flow path whose loss the type describes ("dp") and the
// other.
struct Pfeile {
    QList<QPointF> dp, anderer;
};

const std::array<Pfeile, 6> T_Pfeile = {{
    {{{3, 29}, {15, 29}, {15, 5}}, {{3, 34}, {37, 34}}},
    {{{3, 34}, {37, 34}}, {{3, 29}, {15, 29}, {15, 5}}},
    {{{15, 5}, {15, 29}, {3, 29}}, {{37, 34}, {3, 34}}},
    {{{37, 34}, {3, 34}}, {{15, 5}, {15, 29}, {3, 29}}},
    {{{17, 4}, {17, 30}, {3, 30}}, {{23, 4}, {23, 30}, {37, 30}}},
    {{{3, 30}, {17, 30}, {17, 4}}, {{37, 30}, {23, 30}, {23, 4}}},
}};

void pfeil(QPainter& p, const QList<QPointF>& punkte, const QColor& farbe)
{
    p.setPen(QPen(farbe, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(punkte.data(), int(punkte.size()));
    const QPointF ende = punkte.last();
    QPointF r = ende - punkte[punkte.size() - 2];
    r /= std::hypot(r.x(), r.y());
    const QPointF n(-r.y(), r.x());
    p.setBrush(farbe);
    p.drawPolygon(QPolygonF({ende, ende - 4 * r + 3 * n, ende - 4 * r - 3 * n}));
}

// The 40 x 40 picture of a T-piece type: the T, its number and the two flow arrows.
QPixmap t_bild(int typ)
{
    QPixmap bild(40, 40);
    bild.fill(Qt::white);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 2));
    p.drawLine(QPointF(0, 24), QPointF(11, 24));
    p.drawLine(QPointF(29, 24), QPointF(40, 24));
    p.drawLine(QPointF(0, 38), QPointF(40, 38));
    p.drawLine(QPointF(11, 24), QPointF(11, 1));
    p.drawLine(QPointF(29, 24), QPointF(29, 1));
    const Pfeile& f = T_Pfeile[std::size_t(typ - 1)];
    pfeil(p, f.anderer, QColor(0, 90, 200));
    pfeil(p, f.dp, QColor(200, 0, 0));
    QFont schrift(QStringLiteral("Arial"));
    schrift.setPixelSize(9);
    schrift.setBold(true);
    p.setFont(schrift);
    p.setPen(Qt::black);
    p.drawText(QRectF(30, 1, 10, 12), Qt::AlignCenter, QStringLiteral("T%1").arg(typ));
    p.setPen(QColor(200, 0, 0));
    const QPointF start = f.dp.first();
    p.drawText(QRectF(std::clamp(start.x() - 1, 0.0, 28.0), start.y() < 20 ? 10 : 12, 12, 10),
               Qt::AlignCenter, QStringLiteral("dp"));
    return bild;
}

// Where the labels of the legs stand beside each T-piece button.
struct Beschriftung {
    const char* links;
    const char* oben;
    const char* rechts;
};

const std::array<Beschriftung, 6> T_Beschriftungen = {{{"Qges", "d2,Q2", ""},
                                                       {"Qges", "d2", "Q2"},
                                                       {"Qges", "d2,Q2", ""},
                                                       {"Qges", "d2", "Q2"},
                                                       {"d2,Q2", "Qges", ""},
                                                       {"d2,Q2", "Qges", ""}}};

// A plain picture that acts on a click, without the press effect of the image buttons.
class Bildknopf : public QLabel {
  public:
    Bildknopf(std::function<void()> aktion) : aktion_(std::move(aktion))
    {
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::ClickFocus);
    }

  protected:
    void mousePressEvent(QMouseEvent* e) override
    {
        setFocus(Qt::MouseFocusReason); // a count being edited in the grid is taken over first
        QLabel::mousePressEvent(e);
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
            aktion_();
    }

  private:
    std::function<void()> aktion_;
};

QLabel* klein(const char* text)
{
    auto* l = new QLabel(QString::fromUtf8(text));
    QFont f = l->font();
    f.setPointSize(7);
    l->setFont(f);
    return l;
}

} // namespace

Seite_Teile::Seite_Teile(Projekt& projekt, const Eingabepruefung& pruefung,
                         std::function<void()> alles_schreiben)
    : Seite(projekt), Pruefung(pruefung), Dialog_Strangdaten_Schreiben(std::move(alles_schreiben))
{
    auto* haupt = new QGridLayout(this);
    haupt->setVerticalSpacing(2);
    auto ok_knopf = [](const QString& text) { return new TEImage(text, Symbol::Haken, {140, 50}); };
    auto eng = [](QLayout* l) {
        l->setContentsMargins(6, 2, 6, 4);
        l->setSpacing(3);
        return l;
    };

    auto* kopf = new QHBoxLayout;
    kopf->addWidget(new QLabel(QStringLiteral("Akt. Strang:")));
    L_Strang_3 = new QLabel;
    L_Strang_3->setStyleSheet(QStringLiteral("color: yellow; font-size: 12pt;"));
    kopf->addWidget(L_Strang_3);
    kopf->addStretch();
    haupt->addLayout(kopf, 0, 0, 1, 3);

    // First column: pipes, valves, special elements
    auto* spalte0 = new QVBoxLayout;
    auto* gb_rohre = new QGroupBox(QStringLiteral("Rohre"));
    auto* rohre = new QHBoxLayout(gb_rohre);
    eng(rohre);
    rohre->addWidget(new QLabel(QStringLiteral("Meter:")));
    rohre->addWidget(E_Meter = new QLineEdit(QStringLiteral("1")));
    rohre->addWidget(B_Meter = ok_knopf(QStringLiteral("OK")));
    spalte0->addWidget(gb_rohre);

    auto* gb_armaturen = new QGroupBox(QStringLiteral("Armaturen"));
    auto* armaturen = new QGridLayout(gb_armaturen);
    eng(armaturen);
    CB_Armatur = new QListWidget;
    for (const Element& a : Armaturen)
        CB_Armatur->addItem(QString::fromUtf8(a.name));
    armaturen->addWidget(new QLabel(QStringLiteral("Stück:")), 0, 0);
    armaturen->addWidget(E_Stk_Armatur = new QLineEdit(QStringLiteral("1")), 0, 1);
    armaturen->addWidget(CB_Armatur, 1, 0, 1, 2);
    armaturen->addWidget(EImage2 = ok_knopf(QStringLiteral("OK")), 2, 0, 1, 2, Qt::AlignRight);
    spalte0->addWidget(gb_armaturen, 1);

    auto* gb_sonder = new QGroupBox(QStringLiteral("Sonderelemente"));
    auto* sonder = new QGridLayout(gb_sonder);
    eng(sonder);
    sonder->addWidget(new QLabel(QStringLiteral("Vorlage:")), 0, 0);
    sonder->addWidget(CB_Vorlage = new QComboBox, 0, 1);
    CB_Vorlage->setToolTip(QStringLiteral("Ein- und Ausläufe und die eigenen Elemente der Datei "
                                          "Elemente.ELE im Datenordner"));
    sonder->addWidget(new QLabel(QStringLiteral("Name:")), 1, 0);
    sonder->addWidget(E_Name_Element = new QLineEdit, 1, 1);
    Nur_Dateizeichen(E_Name_Element);
    sonder->addWidget(new QLabel(QStringLiteral("Zetawert:")), 2, 0);
    sonder->addWidget(E_Zetawert = new QLineEdit(QStringLiteral("0")), 2, 1);
    sonder->addWidget(new QLabel(QStringLiteral("Stück:")), 3, 0);
    sonder->addWidget(E_Stk_Sonderteil = new QLineEdit(QStringLiteral("1")), 3, 1);
    sonder->addWidget(B_Sonderelement = ok_knopf(QStringLiteral("OK")), 4, 0, 1, 2, Qt::AlignRight);
    auto* formteile = new QHBoxLayout;
    formteile->addWidget(B_Erweiterung =
                             new TEImage(QStringLiteral("Erweiterung"), Symbol::Haken, {140, 50}));
    formteile->addWidget(B_Verengung =
                             new TEImage(QStringLiteral("Verengung"), Symbol::Haken, {140, 50}));
    sonder->addLayout(formteile, 5, 0, 1, 2);
    spalte0->addWidget(gb_sonder);
    haupt->addLayout(spalte0, 1, 0);

    // Second column: bends and T-pieces
    auto* spalte1 = new QVBoxLayout;
    auto* gb_boegen = new QGroupBox(QStringLiteral("Bögen, Winkel"));
    auto* boegen = new QGridLayout(gb_boegen);
    eng(boegen);
    CB_Bogen = new QListWidget;
    for (const Bogen& b : Boegen)
        CB_Bogen->addItem(QString::fromUtf8(b.liste));
    CB_Bogen->setFixedHeight(6 * 17 + 6);
    boegen->addWidget(new QLabel(QStringLiteral("Stück:")), 0, 0);
    boegen->addWidget(E_Stk_Bogen = new QLineEdit(QStringLiteral("1")), 0, 1);
    boegen->addWidget(CB_Bogen, 1, 0, 1, 2);
    auto* bogenknoepfe = new QHBoxLayout;
    bogenknoepfe->addWidget(B_Bogen90 =
                                new TEImage(QStringLiteral("90 Grad"), Symbol::Haken, {140, 50}));
    bogenknoepfe->addWidget(B_Bogen45 =
                                new TEImage(QStringLiteral("45 Grad"), Symbol::Haken, {140, 50}));
    boegen->addLayout(bogenknoepfe, 2, 0, 1, 2);
    spalte1->addWidget(gb_boegen);

    auto* gb_t = new QGroupBox(QStringLiteral("T-Stücke"));
    auto* t = new QGridLayout(gb_t);
    eng(t);
    CB_Dabzweig = new QComboBox;
    CB_Dabzweig->setEditable(true);
    CB_Dabzweig->setInsertPolicy(QComboBox::NoInsert);
    CB_Dabzweig->addItems(Durchmesserliste());
    CB_Dabzweig->setMaxVisibleItems(20);
    CB_Dabzweig->setCurrentIndex(-1);
    t->addWidget(new QLabel(QStringLiteral("D2 [mm]")), 0, 0);
    t->addWidget(CB_Dabzweig, 0, 1);
    t->addWidget(new QLabel(QStringLiteral("Wanddicke  Abzw. [mm]")), 1, 0);
    t->addWidget(E_Wanddicke_3 = new QLineEdit(QStringLiteral("0")), 1, 1);
    t->addWidget(new QLabel(QStringLiteral("Stück:")), 2, 0);
    t->addWidget(E_Stk_T_Stuecke = new QLineEdit(QStringLiteral("1")), 2, 1);
    t->addWidget(new QLabel(QStringLiteral("Q2")), 3, 0);
    t->addWidget(E_Qabzweig = new QLineEdit(QStringLiteral("0")), 3, 1);
    auto* gb_menge = new QGroupBox(QStringLiteral("Abzweigmenge "));
    auto* menge = new QHBoxLayout(gb_menge);
    eng(menge);
    menge->addWidget(RB_Nm3 = new QRadioButton(QStringLiteral("Nm³")));
    menge->addWidget(RB_Bm3 = new QRadioButton(QStringLiteral("Bm³")));
    menge->addWidget(RB_kg = new QRadioButton(QStringLiteral("kg")));
    RB_Nm3->setChecked(true);
    auto* gb_winkel = new QGroupBox(QStringLiteral("Abzweigwinkel:"));
    auto* winkel = new QHBoxLayout(gb_winkel);
    eng(winkel);
    winkel->addWidget(RB_45grd = new QRadioButton(QStringLiteral("45°")));
    winkel->addWidget(RB_60grd = new QRadioButton(QStringLiteral("60°")));
    winkel->addWidget(RB_90grd = new QRadioButton(QStringLiteral("90°")));
    RB_90grd->setChecked(true);
    t->addWidget(gb_menge, 4, 0, 1, 2);
    t->addWidget(gb_winkel, 5, 0, 1, 2);
    auto* typen = new QGridLayout;
    typen->setSpacing(1);
    QToolButton** knoepfe[] = {&B_T1, &B_T2, &B_T3, &B_T4, &B_T5, &B_T6};
    for (int typ = 1; typ <= 6; ++typ) {
        auto* k = new QToolButton;
        k->setIcon(t_bild(typ));
        k->setIconSize({40, 40});
        k->setFixedSize(44, 44);
        k->setToolTip(QStringLiteral("T-Stück Type T%1 anhängen").arg(typ));
        connect(k, &QToolButton::clicked, this, [this, typ] { T_Eingabe(typ); });
        *knoepfe[typ - 1] = k;
        const Beschriftung& b = T_Beschriftungen[std::size_t(typ - 1)];
        const int zeile = (typ - 1) / 3 * 2, spalte = (typ - 1) % 3 * 3;
        typen->addWidget(klein(b.oben), zeile, spalte + 1, Qt::AlignCenter);
        typen->addWidget(klein(b.links), zeile + 1, spalte, Qt::AlignRight | Qt::AlignVCenter);
        typen->addWidget(k, zeile + 1, spalte + 1);
        typen->addWidget(klein(b.rechts), zeile + 1, spalte + 2, Qt::AlignLeft | Qt::AlignVCenter);
    }
    t->addLayout(typen, 6, 0, 1, 2);
    spalte1->addWidget(gb_t);
    spalte1->addStretch();
    haupt->addLayout(spalte1, 1, 1);

    // Third column: the parts of the run and the list commands
    auto* spalte2 = new QVBoxLayout;
    SG_Teile = Gitter_Bauen({QStringLiteral("Stück"), QStringLiteral("Benennung"),
                             QStringLiteral("Zetawert"), QStringLiteral("Δz [m]")},
                            {56, 132, 56, 48});
    // The four columns share the width the three had; the rise takes what is left.
    SG_Teile->horizontalHeader()->setStretchLastSection(true);
    SG_Teile->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                              QAbstractItemView::AnyKeyPressed);
    SG_Teile->setSelectionBehavior(QAbstractItemView::SelectRows);
    SG_Teile->setSelectionMode(QAbstractItemView::SingleSelection);
    spalte2->addWidget(SG_Teile, 1);
    auto* liste = new QGridLayout;
    liste->setSpacing(4);
    liste->addWidget(
        B_Kopieren = new TEImage(QStringLiteral("In Ablage kopieren"), Symbol::Diskette, {140, 50}),
        0, 0);
    liste->addWidget(
        B_Einfuegen = new TEImage(QStringLiteral("Aus Ablage einfügen"), Symbol::Ordner, {140, 50}),
        0, 1);
    liste->addWidget(
        B_Loeschen1 = new TEImage(QStringLiteral("Eintrag löschen"), Symbol::Muelleimer, {140, 50}),
        1, 0);
    I_Aktualisieren = new Bildknopf([this] { I_AktualisierenClick(); });
    I_Aktualisieren->setPixmap(QPixmap::fromImage(
        TEImage::Knopfbild({140, 50}, QStringLiteral("Stückzahlen übernehmen"), Symbol::Rechner)));
    I_Aktualisieren->setToolTip(QStringLiteral("Stückzahlen übernehmen"));
    liste->addWidget(I_Aktualisieren, 1, 1);
    liste->addWidget(
        B_Hilfe_3 = new TEImage(QStringLiteral("Hilfe zur Seite"), Symbol::Fragezeichen, {140, 50}),
        2, 0);
    liste->addWidget(EImage12 = new TEImage(QStringLiteral("Beenden"), Symbol::Tuer, {140, 50}), 2,
                     1);
    spalte2->addLayout(liste);

    // The chosen part's rise, and the entry a special element's zeta value comes from.
    auto* gb_angaben = new QGroupBox(QStringLiteral("Gewähltes Teil"));
    auto* angaben = new QGridLayout(gb_angaben);
    eng(angaben);
    angaben->addWidget(new QLabel(QStringLiteral("Höhenänderung Δz [m]:")), 0, 0);
    angaben->addWidget(E_Hoehe_Teil = new QLineEdit(QStringLiteral("0")), 0, 1);
    E_Hoehe_Teil->setToolTip(QStringLiteral("Steigung über das Teil, nach oben positiv; ein Rohr "
                                            "steigt höchstens um seine Länge."));
    angaben->addWidget(new QLabel(QStringLiteral("Zetawert aus:")), 1, 0);
    angaben->addWidget(CB_Angabe = new QComboBox, 1, 1);
    CB_Angabe->addItems({QStringLiteral("Eingabe"), QStringLiteral("Kv [m³/h]"),
                         QStringLiteral("Cv [US gpm]"), QStringLiteral("Blende, Bohrung [mm]"),
                         QStringLiteral("Querschnitt D2 [mm]")});
    CB_Angabe->setToolTip(QStringLiteral("Nur für Sonderelemente: der Zetawert folgt aus dem "
                                         "Kv- oder Cv-Wert, der Bohrung einer Blende oder dem "
                                         "Innendurchmesser nach einer Querschnittsänderung."));
    angaben->addWidget(new QLabel(QStringLiteral("Wert:")), 2, 0);
    angaben->addWidget(E_Angabe = new QLineEdit(QStringLiteral("0")), 2, 1);
    angaben->addWidget(new QLabel(QStringLiteral("Kegelwinkel [°]:")), 3, 0);
    angaben->addWidget(E_Winkel_Angabe = new QLineEdit(QStringLiteral("0")), 3, 1);
    E_Winkel_Angabe->setToolTip(QStringLiteral("Gesamtwinkel einer kegeligen Querschnittsänderung; "
                                               "0 für eine plötzliche."));
    angaben->addWidget(B_Teilangaben = new QPushButton(QStringLiteral("Übernehmen")), 4, 1);
    spalte2->addWidget(gb_angaben);
    haupt->addLayout(spalte2, 1, 2);
    haupt->setColumnStretch(0, 1);
    haupt->setColumnStretch(1, 1);
    haupt->setColumnStretch(2, 1);

    connect(B_Meter, &TEImage::clicked, this, &Seite_Teile::B_MeterClick);
    connect(EImage2, &TEImage::clicked, this, &Seite_Teile::B_ArmaturenClick);
    connect(B_Bogen90, &TEImage::clicked, this, &Seite_Teile::B_Bogen90Click);
    connect(B_Bogen45, &TEImage::clicked, this, &Seite_Teile::B_Bogen45Click);
    connect(B_Sonderelement, &TEImage::clicked, this, &Seite_Teile::B_SonderelementClick);
    connect(CB_Vorlage, &QComboBox::activated, this, &Seite_Teile::Vorlage_Waehlen);
    connect(B_Erweiterung, &TEImage::clicked, this, &Seite_Teile::B_ErweiterungClick);
    connect(B_Verengung, &TEImage::clicked, this, &Seite_Teile::B_VerengungClick);
    connect(CB_Dabzweig, &QComboBox::currentTextChanged, this, &Seite_Teile::CB_DabzweigChange);
    // Enter in an entry field appends its part as the group's (first) OK button does; T-pieces
    // have no such button, their type is chosen by a click on its picture.
    const std::pair<QLineEdit*, void (Seite_Teile::*)()> eingaben[] = {
        {E_Meter, &Seite_Teile::B_MeterClick},
        {E_Stk_Armatur, &Seite_Teile::B_ArmaturenClick},
        {E_Stk_Bogen, &Seite_Teile::B_Bogen90Click},
        {E_Name_Element, &Seite_Teile::B_SonderelementClick},
        {E_Zetawert, &Seite_Teile::B_SonderelementClick},
        {E_Stk_Sonderteil, &Seite_Teile::B_SonderelementClick}};
    for (const auto& [feld, anhaengen] : eingaben)
        connect(feld, &QLineEdit::returnPressed, this, anhaengen);
    connect(B_Kopieren, &TEImage::clicked, this, &Seite_Teile::BitBtn6Click);
    connect(B_Einfuegen, &TEImage::clicked, this, &Seite_Teile::BitBtn7Click);
    connect(B_Loeschen1, &TEImage::clicked, this, &Seite_Teile::B_Loeschen1Click);
    connect(B_Teilangaben, &QPushButton::clicked, this, &Seite_Teile::B_TeilangabenClick);
    connect(SG_Teile, &QTableWidget::itemSelectionChanged, this, &Seite_Teile::Teilangaben_Zeigen);
    connect(CB_Angabe, &QComboBox::currentIndexChanged, this, [this](int art) {
        E_Angabe->setEnabled(art > 0);
        E_Winkel_Angabe->setEnabled(art == 4);
    });
    Leeren();
}

void Seite_Teile::Aktualisieren()
{
    Vorlagen_Laden();
    L_Strang_3->setText(P.Akt().Strangname);
    const int s = P.Akt_Strang;
    const int n = P.Straenge[s].Anz_Teile;
    Teilezeilen_Setzen(SG_Teile, n);
    for (int i = 1; i <= n; ++i) {
        const TeilRecord& t = P.Teile[s][i];
        Teilspalten_Setzen(SG_Teile, i - 1, t, P.Nachkommastellen);
        Zelle_Setzen(SG_Teile, i - 1, Spalte_Hoehe,
                     Anzeigezahl(t.Zusatz.Hoehe, P.Nachkommastellen));
        // The K today's method calculated the fitting with, which may differ from the list's.
        if (QTableWidgetItem* zeta = SG_Teile->item(i - 1, 2))
            zeta->setToolTip(
                t.Einlass.K_Quelle == Kquelle::Keine
                    ? QString()
                    : QStringLiteral("Nach heutigem Stand gerechnet mit K = %1 (%2)")
                          .arg(Textzahl(t.Einlass.K, 4, 'g'), Kquelle_Text(t.Einlass)));
    }
}

void Seite_Teile::Leeren()
{
    for (QLineEdit* e : {E_Meter, E_Stk_Bogen, E_Stk_Armatur, E_Stk_T_Stuecke, E_Stk_Sonderteil})
        e->setText(QStringLiteral("1"));
    E_Wanddicke_3->setText(QStringLiteral("0"));
    E_Name_Element->clear();
    E_Zetawert->setText(QStringLiteral("0"));
    E_Qabzweig->setText(QStringLiteral("0"));
    CB_Bogen->setCurrentRow(1);
    CB_Armatur->setCurrentRow(0);
}

// Appends an empty part to the current run, or refuses when the run is full.
TeilRecord* Seite_Teile::Teil_Anhaengen()
{
    TeilRecord* t = ::Teil_Anhaengen(P);
    if (!t)
        Voll_Melden();
    return t;
}

void Seite_Teile::Voll_Melden()
{
    Signal_Geben(Signalton::Warnung);
    Meldung_Zeigen(Voll, Meldungsart::Warnung);
}

// Takes an append back: the entry field shows "1" again and the warning beep sounds.
void Seite_Teile::Anhaengen_Abweisen(QLineEdit* feld)
{
    P.Akt().Anz_Teile -= 1;
    if (feld)
        feld->setText(QStringLiteral("1"));
    Signal_Geben(Signalton::Warnung);
}

// A count, length, branch flow or zeta value counts when it is a number other than -1; counts,
// lengths and branch flows must not be negative. A refused entry is told in the status bar.
bool Seite_Teile::Wert_Lesen(QLineEdit* feld, Real& wert, bool nichtnegativ)
{
    const QString text = feld->text();
    Real neu = 0;
    QString grund = Pruefung.Eingabefehler(text, neu, nichtnegativ);
    if (grund.isEmpty() && neu == -1)
        grund = QStringLiteral("„%1“ ist kein gültiger Wert").arg(text);
    if (grund.isEmpty()) {
        wert = neu;
        feld->setStyleSheet(QString());
        return true;
    }
    Pruefung.Eingabe_Abweisen(feld, grund + QStringLiteral(" – das Teil wird nicht angehängt."));
    return false;
}

void Seite_Teile::B_MeterClick()
{
    TeilRecord* t = Teil_Anhaengen();
    if (!t)
        return;
    if (!Wert_Lesen(E_Meter, t->Stueck)) {
        Anhaengen_Abweisen(E_Meter);
        return;
    }
    t->Benennung = QStringLiteral("Rohr");
    t->Zeta = -1;
    t->Typ = Typ_Rohr;
    Dialog_Strangdaten_Schreiben();
}

// Appends the element chosen in a list (a valve or a bend) with the count of its field.
void Seite_Teile::Listenelement_Anhaengen(
    const QListWidget* liste, QLineEdit* stueck,
    const std::function<std::pair<QString, Real>(int)>& element)
{
    const int index = liste->currentRow();
    if (index < 0) {
        Signal_Geben(Signalton::Warnung);
        return;
    }
    TeilRecord* t = Teil_Anhaengen();
    if (!t)
        return;
    if (!Wert_Lesen(stueck, t->Stueck)) {
        Anhaengen_Abweisen(stueck);
        return;
    }
    const auto [name, zeta] = element(index);
    t->Typ = Typ_Element;
    t->Benennung = name;
    t->Zeta = zeta;
    Dialog_Strangdaten_Schreiben();
}

void Seite_Teile::B_ArmaturenClick()
{
    Listenelement_Anhaengen(CB_Armatur, E_Stk_Armatur, [](int i) {
        const Element& e = Armaturen[std::size_t(i)];
        return std::pair{QString::fromUtf8(e.name), e.zeta};
    });
}

void Seite_Teile::Bogen_Anhaengen(bool neunzig)
{
    Listenelement_Anhaengen(CB_Bogen, E_Stk_Bogen, [neunzig](int i) {
        const Element& e = neunzig ? Boegen[std::size_t(i)].grad90 : Boegen[std::size_t(i)].grad45;
        return std::pair{QString::fromUtf8(e.name), e.zeta};
    });
}

void Seite_Teile::B_Bogen90Click()
{
    Bogen_Anhaengen(true);
}

void Seite_Teile::B_Bogen45Click()
{
    Bogen_Anhaengen(false);
}

void Seite_Teile::B_SonderelementClick()
{
    TeilRecord* t = Teil_Anhaengen();
    if (!t)
        return;
    const bool stueck = Wert_Lesen(E_Stk_Sonderteil, t->Stueck);
    const bool zeta = Wert_Lesen(E_Zetawert, t->Zeta, false);
    t->Typ = Typ_Element;
    if (!stueck || !zeta) {
        E_Zetawert->setText(QStringLiteral("1"));
        Anhaengen_Abweisen(E_Stk_Sonderteil);
        return;
    }
    t->Benennung = E_Name_Element->text();
    // A valve of the library given by its Kv keeps it, so that its zeta value follows the pipe.
    if (const Bibliothekselement* v = Gewaehlte_Vorlage(); v && v->kv) {
        t->Zusatz.Kv = v->Wert_Fuer(double(P.Akt().D));
        t->Zeta = Zeta_Aus_Angabe(t->Zusatz, P.Akt().D).value_or(t->Zeta);
    }
    Dialog_Strangdaten_Schreiben();
}

void Seite_Teile::Vorlagen_Laden()
{
    const QString datei = Elementbibliothek_Datei(P.Datenordner);
    const QFileInfo info(datei);
    const QString stand = datei + u'|' +
                          (info.exists() ? info.lastModified().toString(Qt::ISODateWithMs) + u'|' +
                                               QString::number(info.size())
                                         : QString());
    if (stand == Vorlagen_Stand)
        return;
    Vorlagen_Stand = stand;
    QStringList fehler;
    Vorlagen = Ein_und_Auslaeufe();
    for (Bibliothekselement& e : Elementbibliothek_Lesen(datei, fehler))
        Vorlagen.push_back(std::move(e));
    const QSignalBlocker still(CB_Vorlage);
    CB_Vorlage->clear();
    CB_Vorlage->addItem(QStringLiteral("(keine)"));
    for (const Bibliothekselement& e : Vorlagen)
        CB_Vorlage->addItem(e.name);
    if (!fehler.isEmpty())
        Meldung_Zeigen(QStringLiteral("Einige Zeilen der Elementbibliothek wurden nicht "
                                      "übernommen:\r") +
                           fehler.join(u'\r'),
                       Meldungsart::Warnung);
}

const Bibliothekselement* Seite_Teile::Gewaehlte_Vorlage() const
{
    const int i = CB_Vorlage->currentIndex() - 1;
    if (i < 0 || i >= int(Vorlagen.size()))
        return nullptr;
    const Bibliothekselement& v = Vorlagen[std::size_t(i)];
    return v.name == E_Name_Element->text() ? &v : nullptr;
}

void Seite_Teile::Vorlage_Waehlen(int index)
{
    if (index < 1 || index > int(Vorlagen.size()))
        return;
    const Bibliothekselement& v = Vorlagen[std::size_t(index - 1)];
    E_Name_Element->setText(v.name);
    const Real D = P.Akt().D;
    Real zeta = v.Wert_Fuer(double(D));
    if (v.kv) {
        TeilRecord::Zusatzwerte z;
        z.Kv = zeta;
        zeta = Zeta_Aus_Angabe(z, D).value_or(0);
    }
    E_Zetawert->setText(Zahl_Formatieren(zeta, 15, 4));
}

void Seite_Teile::Formteil_Anhaengen(const QString& name, Real zeta)
{
    TeilRecord* t = Teil_Anhaengen();
    if (!t)
        return;
    t->Typ = Typ_Element;
    t->Stueck = 1;
    t->Benennung = name;
    t->Zeta = zeta;
    Dialog_Strangdaten_Schreiben();
}

void Seite_Teile::B_ErweiterungClick()
{
    Formteil_Anhaengen(QStringLiteral("Erweiterung stetig"), 0.6L);
}

void Seite_Teile::B_VerengungClick()
{
    Formteil_Anhaengen(QStringLiteral("Verengung stetig"), 0.02L);
}

void Seite_Teile::T_Eingabe(int Typ)
{
    TeilRecord* t = Teil_Anhaengen();
    if (!t)
        return;
    QString d2_text = CB_Dabzweig->currentText();
    const bool s2 = Wert_Lesen(E_Wanddicke_3, t->s2, false);
    const bool d2 = ::Zahl_Lesen(P, d2_text, t->d2) && t->d2 != -1;
    const bool stueck = Wert_Lesen(E_Stk_T_Stuecke, t->Stueck);
    const bool q2 = Wert_Lesen(E_Qabzweig, t->Q2);
    if (!s2 || !d2 || !stueck || !q2) {
        {
            const QSignalBlocker still(CB_Dabzweig); // emptying it is no entry of the user's
            CB_Dabzweig->setCurrentIndex(-1);
            CB_Dabzweig->setEditText(QString());
        }
        E_Wanddicke_3->setText(QStringLiteral("1"));
        E_Qabzweig->clear();
        Anhaengen_Abweisen(E_Stk_T_Stuecke);
        return;
    }
    t->d2_innen = t->d2 - 2 * t->s2;
    t->Typ = Typ;
    const int winkel = RB_45grd->isChecked() ? 45 : RB_60grd->isChecked() ? 60 : 90;
    t->Abzweigwinkel = winkel;
    t->Benennung = QStringLiteral("T-Stück %1° , Type T%2").arg(winkel).arg(Typ);
    t->Q2_Einheit = RB_Nm3->isChecked()   ? Einheit_Nm3
                    : RB_Bm3->isChecked() ? Einheit_Bm3
                                          : Einheit_Kg;
    Dialog_Strangdaten_Schreiben();
}

void Seite_Teile::CB_DabzweigChange()
{
    const QString text = CB_Dabzweig->currentText();
    const Real s =
        Wanddicke_aus_Reihe(P.Wanddickenreihe, CB_Dabzweig->findText(text, Qt::MatchExactly));
    Real d = 0;
    if (Zahl_Parsen(Komma_Zu_Punkt(text), d) && d > 2 * s)
        E_Wanddicke_3->setText(QLocale().toString(double(s), 'g', QLocale::FloatingPointShortest));
    else
        E_Wanddicke_3->setText(QStringLiteral("0"));
}

// The part in the grid's selected row, or 0 when no row is selected.
int Seite_Teile::Gewaehlter_Teil() const
{
    const auto auswahl = SG_Teile->selectionModel()->selectedRows();
    if (!auswahl.isEmpty())
        return auswahl.first().row() + 1;
    return SG_Teile->currentRow() + 1;
}

void Seite_Teile::BitBtn6Click()
{
    if (!Teil_Kopieren(P, Gewaehlter_Teil())) {
        Meldung_Zeigen(QStringLiteral("Der Eintrag ist leer"), Meldungsart::Warnung);
        Signal_Geben();
    }
}

void Seite_Teile::BitBtn7Click()
{
    switch (Teil_Einfuegen(P, Gewaehlter_Teil())) {
    case Einfuegen::Ablage_Leer:
        Signal_Geben();
        Meldung_Zeigen(QStringLiteral("Der Zwischenspeicher ist leer"), Meldungsart::Warnung);
        return;
    case Einfuegen::Strang_Voll: Voll_Melden(); return;
    case Einfuegen::Eingefuegt: Dialog_Strangdaten_Schreiben(); return;
    }
}

void Seite_Teile::B_Loeschen1Click()
{
    if (Teil_Loeschen(P, Gewaehlter_Teil()))
        Dialog_Strangdaten_Schreiben();
}

void Seite_Teile::I_AktualisierenClick()
{
    const int stellen = P.Nachkommastellen;
    bool alle = true, warnung = false;
    QString meldung;
    // A refused cell keeps the part's value; a number out of range sounds the warning beep, and
    // the status bar tells the first refusal.
    const auto abweisen = [&](int i, const QString& text, QString grund, const QString& was,
                              Real bisher) {
        alle = false;
        Real zahl = 0;
        warnung = warnung || Zahl_Parsen(Komma_Zu_Punkt(text.trimmed()), zahl);
        if (grund.endsWith(u'.'))
            grund.chop(1);
        if (meldung.isEmpty())
            meldung = QStringLiteral("Teil %1: %2 – die bisherige %3 %4 bleibt.")
                          .arg(QString::number(i), grund, was, Anzeigezahl(bisher, stellen));
    };
    for (int i = 1; i <= P.Akt().Anz_Teile; ++i) {
        TeilRecord& t = P.Teil(i);
        const QTableWidgetItem* z = SG_Teile->item(i - 1, 0);
        const QString stueck = z ? z->text() : QString();
        Real wert = 0;
        if (z && Zahl_Parsen(Komma_Zu_Punkt(stueck.trimmed()), wert) && wert >= 0)
            t.Stueck = wert;
        else
            abweisen(i, stueck, Pruefung.Eingabefehler(stueck, wert, true),
                     QStringLiteral("Stückzahl"), t.Stueck);
        // A rise is read only when its cell was edited, so that the rounding of the display
        // does not change it.
        const QTableWidgetItem* h = SG_Teile->item(i - 1, Spalte_Hoehe);
        if (!h || h->text().trimmed() == Anzeigezahl(t.Zusatz.Hoehe, stellen))
            continue;
        if (const QString grund = Hoehe_Lesen(t, h->text(), t.Zusatz.Hoehe); !grund.isEmpty())
            abweisen(i, h->text(), grund, QStringLiteral("Höhenänderung"), t.Zusatz.Hoehe);
    }
    if (!alle) {
        if (warnung)
            Signal_Geben(Signalton::Warnung);
        else
            Signal_Geben();
        Pruefung.Eingabe_Abweisen(nullptr, meldung);
    }
    Dialog_Strangdaten_Schreiben();
}

QString Seite_Teile::Hoehe_Lesen(const TeilRecord& t, const QString& text, Real& dz) const
{
    Real neu = 0;
    QString grund = Pruefung.Eingabefehler(text, neu, false);
    if (grund.isEmpty())
        grund = Hoehenfehler(t.Typ, t.Stueck, neu);
    if (grund.isEmpty())
        dz = neu;
    return grund;
}

namespace {

// The entries a special element's zeta value can come from, in the order of the choice.
Real TeilRecord::Zusatzwerte::*const Angabefelder[] = {
    nullptr, &TeilRecord::Zusatzwerte::Kv, &TeilRecord::Zusatzwerte::Cv,
    &TeilRecord::Zusatzwerte::Blende, &TeilRecord::Zusatzwerte::Querschnitt};

} // namespace

void Seite_Teile::Teilangaben_Zeigen()
{
    const int i = Gewaehlter_Teil();
    const bool da = i >= 1 && i <= P.Akt().Anz_Teile;
    const TeilRecord::Zusatzwerte z = da ? P.Teil(i).Zusatz : TeilRecord::Zusatzwerte{};
    const bool element = da && P.Teil(i).Typ == Typ_Element;
    int art = 0;
    for (int k = 1; k < int(std::size(Angabefelder)); ++k)
        if (art == 0 && z.*Angabefelder[k] > 0)
            art = k;
    E_Hoehe_Teil->setText(Textzahl(z.Hoehe, 6, 'g'));
    CB_Angabe->setCurrentIndex(art);
    E_Angabe->setText(Textzahl(art > 0 ? z.*Angabefelder[art] : 0, 6, 'g'));
    E_Winkel_Angabe->setText(Textzahl(z.Winkel, 6, 'g'));
    E_Hoehe_Teil->setEnabled(da);
    CB_Angabe->setEnabled(element);
    E_Angabe->setEnabled(element && art > 0);
    E_Winkel_Angabe->setEnabled(element && art == 4);
    B_Teilangaben->setEnabled(da);
}

void Seite_Teile::B_TeilangabenClick()
{
    const int i = Gewaehlter_Teil();
    if (i < 1 || i > P.Akt().Anz_Teile)
        return;
    TeilRecord& t = P.Teil(i);
    TeilRecord::Zusatzwerte z = t.Zusatz;
    const auto lesen = [this](QLineEdit* feld, Real& wert, bool nichtnegativ) {
        const QString grund = Pruefung.Eingabefehler(feld->text(), wert, nichtnegativ);
        if (!grund.isEmpty())
            Pruefung.Eingabe_Abweisen(feld, grund);
        return grund.isEmpty();
    };
    if (const QString grund = Hoehe_Lesen(t, E_Hoehe_Teil->text(), z.Hoehe); !grund.isEmpty()) {
        Pruefung.Eingabe_Abweisen(E_Hoehe_Teil, grund);
        return;
    }
    if (t.Typ == Typ_Element) {
        const int art = CB_Angabe->currentIndex();
        Real wert = 0, winkel = 0;
        if (art > 0 && !lesen(E_Angabe, wert, true))
            return;
        if (art > 0 && !(wert > 0)) {
            Pruefung.Eingabe_Abweisen(E_Angabe, QStringLiteral("Der Wert muss größer als 0 sein."));
            return;
        }
        if (art == 4 && (!lesen(E_Winkel_Angabe, winkel, true) || winkel > 180)) {
            if (winkel > 180)
                Pruefung.Eingabe_Abweisen(
                    E_Winkel_Angabe, QStringLiteral("Der Kegelwinkel liegt zwischen 0° und 180°."));
            return;
        }
        for (int k = 1; k < int(std::size(Angabefelder)); ++k)
            z.*Angabefelder[k] = k == art ? wert : 0;
        z.Winkel = art == 4 ? winkel : 0;
        if (const QString grund = Angabefehler(z, P.Akt().D); !grund.isEmpty()) {
            Pruefung.Eingabe_Abweisen(E_Angabe, grund);
            return;
        }
        // The zeta value shows at once; the calculation takes it anew for the pipe it meets.
        if (const std::optional<Real> zeta = Zeta_Aus_Angabe(z, P.Akt().D))
            t.Zeta = *zeta;
    }
    t.Zusatz = z;
    Dialog_Strangdaten_Schreiben();
    SG_Teile->selectRow(i - 1);
}
