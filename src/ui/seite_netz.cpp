// SPDX-License-Identifier: GPL-3.0-or-later
#include "seite_netz.h"

#include "armaturtabelle.h"
#include "eimage.h"
#include "maler.h"
#include "netzgraph.h"
#include "projektdatei.h"
#include "seitenhilfen.h"
#include "verlaufsanzeige.h"
#include "zahlen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QSpinBox>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

// ---------------------------------------------------------------------------------------------
// The schematic

Netzanzeige::Netzanzeige(QWidget* eltern) : QWidget(eltern)
{
    // The paint handler fills the whole rectangle with white before drawing, so Qt need not clear
    // the background first; mouse tracking lets the widget get the move events that tooltips rely
    // on.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setMinimumHeight(120);
}

// Takes over a new picture and the text shown when it has no rows. updateGeometry is needed
// because sizeHint depends on the row count, so the surrounding scroll area resizes the widget.
void Netzanzeige::Setzen(Netzbild bild, QString leertext)
{
    bild_ = std::move(bild);
    leertext_ = std::move(leertext);
    updateGeometry();
    update();
}

QSize Netzanzeige::sizeHint() const
{
    // At least three rows are reserved even for an empty or small picture, plus one for the half
    // row of margin above and below. For example, 0 rows uses 3, giving 4 row heights converted
    // from 2540-per-inch units to device pixels.
    const int zeilen = std::max(bild_.zeilen, 3);
    return {600, int((zeilen + 1) * Netzbild_Zeilenhoehe() * logicalDpiY() / 2540.0)};
}

QPointF Netzanzeige::einheiten(QPoint pixel) const
{
    // Converts device pixels into the drawing units of 2540 per inch (hundredths of a millimetre).
    // At 96 dpi, 6 pixels become 6 * 2540 / 96 = 158.75 units.
    return {pixel.x() * 2540.0 / logicalDpiX(), pixel.y() * 2540.0 / logicalDpiY()};
}

int Netzanzeige::breite() const
{
    // The widget width in the same 2540-per-inch units; the drawing and the hit tests take it as
    // the width the picture is laid out in.
    return int(width() * 2540.0 / logicalDpiX());
}

void Netzanzeige::paintEvent(QPaintEvent*)
{
    QPainter maler(this);
    maler.fillRect(rect(), Qt::white);
    Painterflaeche flaeche(maler, *this);
    if (bild_.zeilen == 0) {
        flaeche.Schrift_Setzen(9, Schriftstil::Normal);
        int y = 300;
        for (const QString& zeile : leertext_.split(u'\n')) {
            flaeche.Text(300, y, zeile);
            y += Schrifthoehe(9) * 3 / 2;
        }
        return;
    }
    // The picture starts half a row below the top. Tooltip_Bei and Strang_Bei subtract the same
    // offset before hit testing, so the three must stay in step.
    Netzbild_Malen(flaeche, bild_, 0, Netzbild_Zeilenhoehe() / 2, breite());
}

QString Netzanzeige::Tooltip_Bei(QPoint punkt) const
{
    // Moves the mouse point into the picture's own coordinates by undoing the half-row offset used
    // in paintEvent.
    const QPointF p = einheiten(punkt) - QPointF(0, Netzbild_Zeilenhoehe() / 2);
    // The catch radius is six pixels turned into drawing units, so it stays the same on screen
    // whatever the dpi.
    const int fang = int(einheiten({6, 6}).x());
    // Points are tested before lines, so where a point lies on a line the point's tooltip wins.
    const int i = Netzbild_Punkt_Bei(bild_, breite(), p, fang);
    if (i >= 0) {
        const Netzbild::Punkt& k = bild_.punkte[std::size_t(i)];
        // The names are indexed by the point's kind, in the order of the kind's values.
        static const QString arten[] = {QStringLiteral("Wurzel"),   QStringLiteral("T-Stück"),
                                        QStringLiteral("Übergang"), QStringLiteral("Verbraucher"),
                                        QStringLiteral("Pumpe"),    QStringLiteral("Offenes Ende")};
        QString text = arten[int(k.art)];
        // The point's own text is added only when it says more than the kind's name.
        if (!k.text.isEmpty() && k.text != text)
            text += QStringLiteral(" „%1“").arg(k.text);
        text += QStringLiteral(" an Strang %1").arg(k.strang);
        // A set index flag marks the point as lying on the index circuit.
        if (k.index)
            text += QStringLiteral(" (ungünstigster Strang)");
        if (!k.zustand.isEmpty())
            text += u'\n' + k.zustand;
        return text;
    }
    // Away from any point, a line under the mouse names its run and tells what a click and a
    // double click do there.
    const int l = Netzbild_Linie_Bei(bild_, breite(), p, fang);
    if (l >= 0)
        return QStringLiteral("Strang %1 – ein Klick wählt ihn, ein Doppelklick zeigt seine Teile")
            .arg(bild_.linien[std::size_t(l)].text);
    // An empty text means no tooltip for this spot.
    return {};
}

int Netzanzeige::Strang_Bei(QPoint punkt) const
{
    const QPointF p = einheiten(punkt) - QPointF(0, Netzbild_Zeilenhoehe() / 2);
    const int fang = int(einheiten({6, 6}).x());
    // Same hit test as Tooltip_Bei, points first. The run number found is what the click handlers
    // emit.
    if (const int i = Netzbild_Punkt_Bei(bild_, breite(), p, fang); i >= 0)
        return bild_.punkte[std::size_t(i)].strang;
    if (const int l = Netzbild_Linie_Bei(bild_, breite(), p, fang); l >= 0)
        return bild_.linien[std::size_t(l)].strang;
    // 0 means no run is under the mouse; the click handlers ignore it, because runs are numbered
    // from 1.
    return 0;
}

bool Netzanzeige::event(QEvent* e)
{
    // When the tooltip helper reports that it answered the event, true is returned and the base
    // class does not handle it again.
    if (Tooltip_Beantworten(this, e, [this](QPoint p) { return Tooltip_Bei(p); }))
        return true;
    return QWidget::event(e);
}

void Netzanzeige::mousePressEvent(QMouseEvent* e)
{
    // Only a left click on a run emits the choice; the event still goes on to the base class.
    if (const int s = Strang_Bei(e->pos()); s > 0 && e->button() == Qt::LeftButton)
        Q_EMIT Strang_Gewaehlt(s);
    QWidget::mousePressEvent(e);
}

void Netzanzeige::mouseDoubleClickEvent(QMouseEvent* e)
{
    // A left double click on a run asks for its parts to be opened.
    if (const int s = Strang_Bei(e->pos()); s > 0 && e->button() == Qt::LeftButton)
        Q_EMIT Strang_Oeffnen(s);
}

// ---------------------------------------------------------------------------------------------
// The page

namespace {

// Column indexes of the link table. Their order must match the headers given in the constructor,
// and V_Menge to V_Ruecklauf must stay contiguous because tabellen_fuellen fills them in one loop
// from an array in the same order.
enum Verknuepfungsspalte {
    V_Strang,
    V_Weiter,
    V_Verbraucher,
    V_Menge,
    V_Leistung,
    V_Spreizung,
    V_Verlust,
    V_Kv,
    V_Ruecklauf
};
// Column indexes of the T-piece table, in the order of its headers.
enum TStueckspalte { T_Strang, T_Teil, T_Typ, T_Anderer, T_Q2_Eingabe, T_Q2_Netz };

QTableWidget* tabelle(const QStringList& koepfe)
{
    // The table starts with no rows; the fill routines set the row count.
    auto* t = new QTableWidget(0, int(koepfe.size()));
    t->setHorizontalHeaderLabels(koepfe);
    t->verticalHeader()->hide();
    t->setFont(QFont(QStringLiteral("Arial"), 9));
    t->setStyleSheet(QStringLiteral("color: black;"));
    t->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    t->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Rows are six pixels taller than the 9-point font.
    t->verticalHeader()->setDefaultSectionSize(t->fontMetrics().height() + 6);
    return t;
}

QTableWidgetItem* fest(const QString& text, Qt::Alignment ausrichtung = Qt::AlignLeft)
{
    auto* z = new QTableWidgetItem(text);
    // Clears only the editable flag, so the cell can still be selected.
    z->setFlags(z->flags() & ~Qt::ItemIsEditable);
    z->setTextAlignment(ausrichtung | Qt::AlignVCenter);
    return z;
}

QTableWidgetItem* feld(const QString& text)
{
    // Editable and right-aligned: the cells whose edits reach the project through the itemChanged
    // handlers.
    auto* z = new QTableWidgetItem(text);
    z->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return z;
}

// A value as the fields show it; 0 stands for none and shows empty.
QString wert(double x)
{
    // For example, 0.5 shows as "0.5" and 0 shows as an empty cell; lesen turns an empty cell back
    // into 0.
    return x == 0 ? QString() : Textzahl(x, 10, 'g');
}

// A field's number, or false for text that is none; empty is 0.
bool lesen(const QString& text, Real& v)
{
    // A decimal comma is accepted by turning it into a point before parsing.
    const QString t = Komma_Zu_Punkt(text.trimmed());
    if (t.isEmpty()) {
        v = 0;
        return true;
    }
    // Any other text must parse as a number, else false is returned and the caller keeps the old
    // value.
    return Zahl_Parsen(t, v);
}

// A run's number; empty is 0, none.
bool lesen(const QString& text, std::int32_t& nr)
{
    const QString t = text.trimmed();
    std::int32_t v = 0;
    // Accepts 0 to Max_Straenge only; a negative number, one above the limit or text that is not a
    // whole number is refused, and nr is then left untouched.
    if (!t.isEmpty() && (!Ganzzahl_Parsen(t, v) || v < 0 || v > Max_Straenge))
        return false;
    nr = v;
    return true;
}

// A fingerprint of the project: the hash of its lines as Projekt_Zeilen writes them. Aktualisieren
// treats an equal hash as an unchanged project and skips the network computation.
std::size_t projektabdruck(const Projekt& P)
{
    QStringList zeilen;
    Projekt_Zeilen(P, zeilen);
    return qHash(zeilen.join(u'\n'));
}

} // namespace

// Builds the page: a header row with the root, pump and valve-table controls, a message line, and
// a splitter with the schematic above and the tabs below. waehlen and oeffnen are called with a
// run number when the schematic is clicked or double-clicked on a run.
Seite_Netz::Seite_Netz(Projekt& projekt, QString datenordner, std::function<void(int)> waehlen,
                       std::function<void(int)> oeffnen)
    : Seite(projekt), datenordner_(std::move(datenordner)), waehlen_(std::move(waehlen)),
      oeffnen_(std::move(oeffnen))
{
    auto* haupt = new QVBoxLayout(this);
    auto* kopf = new QHBoxLayout;
    const auto beschriftet = [&](const QString& text, QWidget* w) {
        kopf->addWidget(new QLabel(text));
        kopf->addWidget(w);
    };
    beschriftet(QStringLiteral("Wurzel"), E_Wurzel = new QSpinBox);
    // 0 is allowed and shows as "keine"; projektwerte_zeigen later lowers the maximum to the
    // project's number of runs.
    E_Wurzel->setRange(0, Max_Straenge);
    E_Wurzel->setSpecialValueText(QStringLiteral("keine"));
    E_Wurzel->setToolTip(QStringLiteral("Der Strang, dessen Anfangsdruck und -temperatur gegeben "
                                        "sind; mit Pumpe beginnt er bei Saugdruck + Förderdruck."));
    kopf->addSpacing(12);
    kopf->addWidget(CB_Pumpe = new QCheckBox(QStringLiteral("Pumpe")));
    CB_Pumpe->setToolTip(QStringLiteral("Der Rücklauf führt über die Pumpe zurück zur Wurzel."));
    beschriftet(QStringLiteral("Saugdruck [bar]"), E_Saugdruck = new QLineEdit);
    beschriftet(QStringLiteral("Reserve [%]"), E_Reserve = new QLineEdit);
    beschriftet(QStringLiteral("Wirkungsgrad [%]"), E_Wirkungsgrad = new QLineEdit);
    E_Wirkungsgrad->setToolTip(QStringLiteral("Der Wirkungsgrad der Pumpe für ihre Wellenleistung; "
                                              "leer: nur die hydraulische Leistung."));
    // The three pump fields are only enabled while the pump box is checked (see
    // projektwerte_zeigen).
    for (QLineEdit* e : {E_Saugdruck, E_Reserve, E_Wirkungsgrad})
        e->setMaximumWidth(70);
    kopf->addSpacing(12);
    beschriftet(QStringLiteral("Armaturtabelle"), CB_Armatur = new QComboBox);
    kopf->addStretch(1);
    kopf->addWidget(B_Berechnen =
                        new TEImage(QStringLiteral("Netz berechnen"), Symbol::Rechner, {150, 40}));
    kopf->addWidget(B_Hilfe = new TEImage(QStringLiteral("Hilfe"), Symbol::Fragezeichen, {90, 40}));
    haupt->addLayout(kopf);
    haupt->addWidget(L_Meldung = new QLabel);
    L_Meldung->setWordWrap(true);
    L_Meldung->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* teiler = new QSplitter(Qt::Vertical);
    auto* rolle = new QScrollArea;
    rolle->setWidgetResizable(true);
    rolle->setWidget(Bild = new Netzanzeige);
    teiler->addWidget(rolle);
    auto* reiter = Reiter = new QTabWidget;
    reiter->setStyleSheet(QStringLiteral("color: black;"));
    reiter->addTab(Verknuepfungen =
                       tabelle({QStringLiteral("Strang"), QStringLiteral("weiter in Strang"),
                                QStringLiteral("Verbraucher"), QStringLiteral("Menge [kg/h]"),
                                QStringLiteral("Leistung [kW]"), QStringLiteral("Spreizung [K]"),
                                QStringLiteral("Verlust [bar]"), QStringLiteral("kv [m³/h]"),
                                QStringLiteral("Rücklauf in Strang")}),
                   QStringLiteral("Verknüpfungen"));
    reiter->addTab(TStuecke = tabelle({QStringLiteral("Strang"), QStringLiteral("Teil"),
                                       QStringLiteral("Typ"), QStringLiteral("anderer Strang"),
                                       QStringLiteral("Q2 eingegeben [kg/h]"),
                                       QStringLiteral("Q2 im Netz [kg/h]")}),
                   QStringLiteral("T-Stücke"));
    reiter->addTab(Verbraucher =
                       tabelle({QStringLiteral("Verbraucher"), QStringLiteral("Strang"),
                                QStringLiteral("Menge [kg/h]"), QStringLiteral("verfügbar [bar]"),
                                QStringLiteral("Verlust [bar]"), QStringLiteral("drosseln [bar]"),
                                QStringLiteral("kv [m³/h]"), QStringLiteral("Autorität"),
                                QStringLiteral("Voreinstellung")}),
                   QStringLiteral("Verbraucher und Abgleich"));
    reiter->addTab(Straenge =
                       tabelle({QStringLiteral("Strang"), QStringLiteral("p Anfang [bar]"),
                                QStringLiteral("T Anfang [°C]"), QStringLiteral("p Ende [bar]"),
                                QStringLiteral("T Ende [°C]"), QStringLiteral("Menge [kg/h]"),
                                QStringLiteral("Δp [bar]"), QStringLiteral("ΔT [K]"),
                                QStringLiteral("Inhalt [l]")}),
                   QStringLiteral("Stränge im Netz"));
    auto* teileseite = new QWidget;
    auto* teilelayout = new QVBoxLayout(teileseite);
    teilelayout->addWidget(L_Teile = new QLabel);
    teilelayout->addWidget(
        Teile = tabelle({QStringLiteral("Teil"), QStringLiteral("Benennung"),
                         QStringLiteral("p Eintritt [bar]"), QStringLiteral("T Eintritt [°C]"),
                         QStringLiteral("Δp [bar]"), QStringLiteral("ΔT [K]"),
                         QStringLiteral("Menge [kg/h]"), QStringLiteral("w [m/s]"),
                         QStringLiteral("Re")}),
        1);
    reiter->addTab(teileseite, QStringLiteral("Teile des Strangs"));
    auto* pfadseite = new QWidget;
    auto* pfadlayout = new QVBoxLayout(pfadseite);
    auto* pfadkopf = new QHBoxLayout;
    pfadkopf->addWidget(new QLabel(QStringLiteral("Von der Wurzel zum Verbraucher")));
    pfadkopf->addWidget(CB_Pfad = new QComboBox, 1);
    pfadlayout->addLayout(pfadkopf);
    pfadlayout->addWidget(Pfad = new Verlaufsanzeige, 1);
    // Empty widget tooltips leave the tooltip events to the chart and the schematic, which answer
    // them point by point.
    Pfad->setToolTip(QString()); // the chart answers tooltip events itself
    Pfad->Geschwindigkeit_Zeigen(false);
    reiter->addTab(pfadseite, QStringLiteral("Verlauf zum Verbraucher"));
    // Only these three tables are fully read-only. In the link and T-piece tables the editable
    // cells are those built with feld.
    for (QTableWidget* t : {Verbraucher, Straenge, Teile})
        t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    auto* unten = new QWidget;
    auto* unten_layout = new QVBoxLayout(unten);
    unten_layout->setContentsMargins(0, 0, 0, 0);
    unten_layout->addWidget(L_Pumpe = new QLabel);
    unten_layout->addWidget(reiter, 1);
    teiler->addWidget(unten);
    teiler->setStretchFactor(0, 3);
    teiler->setStretchFactor(1, 2);
    // The schematic gets the larger share: stretch 3 to 2, starting at 380 and 240 pixels.
    teiler->setSizes({380, 240});
    haupt->addWidget(teiler, 1);

    Bild->setToolTip(QString()); // the schematic answers tooltip events itself
    connect(Bild, &Netzanzeige::Strang_Gewaehlt, this, [this](int s) { waehlen_(s); });
    connect(Bild, &Netzanzeige::Strang_Oeffnen, this, [this](int s) { oeffnen_(s); });
    // Each edit of a project field or table cell writes into the project and recomputes the
    // network at once; all these handlers return early while fuellen_ is set, so the page filling
    // its own controls does not trigger them.
    connect(B_Berechnen, &TEImage::clicked, this, &Seite_Netz::Netz_Berechnen_Zeigen);
    connect(Verknuepfungen, &QTableWidget::itemChanged, this, &Seite_Netz::verknuepfung_geaendert);
    connect(TStuecke, &QTableWidget::itemChanged, this, &Seite_Netz::tstueck_geaendert);
    connect(E_Wurzel, &QSpinBox::valueChanged, this, &Seite_Netz::projektfeld_geaendert);
    connect(CB_Pumpe, &QCheckBox::toggled, this, &Seite_Netz::projektfeld_geaendert);
    for (QLineEdit* e : {E_Saugdruck, E_Reserve, E_Wirkungsgrad})
        connect(e, &QLineEdit::editingFinished, this, &Seite_Netz::projektfeld_geaendert);
    // The path choice and the valve table both react only to the user; ergebnis_zeigen and
    // armaturen_lesen refill these boxes under fuellen_.
    connect(CB_Pfad, &QComboBox::currentIndexChanged, this, [this] {
        if (!fuellen_)
            pfad_zeigen();
    });
    connect(CB_Armatur, &QComboBox::currentIndexChanged, this, [this] {
        if (!fuellen_)
            Netz_Berechnen_Zeigen();
    });
    // Runs after the connections, but under fuellen_, so filling the box does not start a
    // computation.
    armaturen_lesen();
}

void Seite_Netz::armaturen_lesen()
{
    fuellen_ = true;
    // The chosen table is kept by name across a re-read; if it is gone, findText gives -1 and the
    // choice falls back to index 0, "(keine)".
    const QString gewaehlt = CB_Armatur->currentText();
    CB_Armatur->clear();
    CB_Armatur->addItem(QStringLiteral("(keine)"));
    const QDir ordner(QDir(datenordner_).filePath(Armaturtabelle_Ordner));
    // Every file in the valve-table folder with the table extension becomes an entry, named
    // without its extension and sorted by name.
    for (const QFileInfo& f :
         ordner.entryInfoList({u'*' + Armaturtabelle_Endung}, QDir::Files, QDir::Name))
        CB_Armatur->addItem(f.completeBaseName());
    CB_Armatur->setCurrentIndex(std::max(0, CB_Armatur->findText(gewaehlt)));
    fuellen_ = false;
}

void Seite_Netz::showEvent(QShowEvent* e)
{
    // The folder is read again each time the page is shown, so tables added meanwhile appear.
    // Aktualisieren does nothing while the page is hidden, so this call is the one that catches up
    // with project changes made elsewhere.
    Seite::showEvent(e);
    armaturen_lesen();
    Aktualisieren();
}

void Seite_Netz::Leeren()
{
    // Dropping the result and setting the fingerprint to 0 makes the next Aktualisieren compute
    // the network afresh.
    ergebnis_ = {};
    abdruck_ = 0;
    Aktualisieren();
}

void Seite_Netz::Aktualisieren()
{
    if (!isVisible())
        return;
    // The network follows every change of the project while the page is shown (a tree of 50
    // runs takes a tenth of a second); an unchanged project keeps the page as it is, but for
    // the run chosen.
    if (projektabdruck(P) == abdruck_)
        teile_zeigen();
    else
        Netz_Berechnen_Zeigen();
}

void Seite_Netz::projektwerte_zeigen()
{
    fuellen_ = true;
    // The maximum is set before the value, so a root above the old maximum is not clipped.
    E_Wurzel->setMaximum(P.Anzahl_Straenge);
    E_Wurzel->setValue(P.Netz.Wurzel);
    CB_Pumpe->setChecked(P.Netz.Pumpe);
    // Suction pressure and reserve show 0 as "0", while the efficiency goes through wert and shows
    // 0 as empty, which the tooltip explains as hydraulic power only.
    E_Saugdruck->setText(Textzahl(double(P.Netz.Saugdruck), 10, 'g'));
    E_Reserve->setText(Textzahl(double(P.Netz.Reserve), 10, 'g'));
    E_Wirkungsgrad->setText(wert(double(P.Netz.Wirkungsgrad)));
    for (QLineEdit* e : {E_Saugdruck, E_Reserve, E_Wirkungsgrad})
        e->setEnabled(P.Netz.Pumpe);
    fuellen_ = false;
}

void Seite_Netz::tabellen_fuellen()
{
    fuellen_ = true;
    // One row per run; row z holds run z + 1.
    Verknuepfungen->setRowCount(P.Anzahl_Straenge);
    for (int s = 1; s <= P.Anzahl_Straenge; ++s) {
        const StrangRecord::Netzangaben& n = P.Straenge[s].Netz;
        const int z = s - 1;
        Verknuepfungen->setItem(z, V_Strang, fest(Strang_Kurzname(P, s)));
        Verknuepfungen->setItem(z, V_Weiter, feld(wert(n.Weiter)));
        auto* name = new QTableWidgetItem(n.Verbraucher);
        Verknuepfungen->setItem(z, V_Verbraucher, name);
        const double werte[] = {double(n.Menge),   double(n.Leistung), double(n.Spreizung),
                                double(n.Verlust), double(n.Kv),       double(n.Ruecklauf)};
        for (int k = V_Menge; k <= V_Ruecklauf; ++k)
            Verknuepfungen->setItem(z, k, feld(wert(werte[k - V_Menge])));
    }
    // A first pass counts the T-pieces so the row count is set before the second pass fills the
    // rows.
    int zeilen = 0;
    for (int s = 1; s <= P.Anzahl_Straenge; ++s)
        for (int t = 1; t <= P.Straenge[s].Anz_Teile; ++t)
            zeilen += Ist_TStueck(P.Teile[s][t]);
    TStuecke->setRowCount(zeilen);
    int z = 0;
    for (int s = 1; s <= P.Anzahl_Straenge; ++s)
        for (int t = 1; t <= P.Straenge[s].Anz_Teile; ++t) {
            const TeilRecord& teil = P.Teile[s][t];
            if (!Ist_TStueck(teil))
                continue;
            auto* strang = fest(Strang_Kurzname(P, s));
            // The run and part numbers are kept in UserRole, so the change handler and
            // ergebnis_zeigen read them without parsing the shown text.
            strang->setData(Qt::UserRole, s);
            TStuecke->setItem(z, T_Strang, strang);
            auto* nr = fest(QString::number(t), Qt::AlignRight);
            nr->setData(Qt::UserRole, t);
            TStuecke->setItem(z, T_Teil, nr);
            TStuecke->setItem(z, T_Typ,
                              fest(QStringLiteral("T%1 %2").arg(teil.Typ).arg(
                                  TStueck_Teilend(teil.Typ) ? QStringLiteral("teilend")
                                                            : QStringLiteral("vereinigend"))));
            TStuecke->setItem(z, T_Anderer, feld(wert(double(teil.Zusatz.Netz))));
            // An entered branch flow is shown only when its unit is not Einheit_Null.
            TStuecke->setItem(z, T_Q2_Eingabe,
                              fest(teil.Q2_Einheit == Einheit_Null
                                       ? QString()
                                       : Tabellenzahl(double(teil.Q2_Kg), 2),
                                   Qt::AlignRight));
            // Left empty here; ergebnis_zeigen writes the flow the network computed.
            TStuecke->setItem(z, T_Q2_Netz, fest(QString(), Qt::AlignRight));
            ++z;
        }
    fuellen_ = false;
}

void Seite_Netz::verknuepfung_geaendert(QTableWidgetItem* zelle)
{
    if (fuellen_)
        return;
    // Row z edits run z + 1.
    const int s = zelle->row() + 1, k = zelle->column();
    // Works on a copy, so a refused entry leaves the project as it was.
    StrangRecord::Netzangaben n = P.Straenge[s].Netz;
    bool ok = true;
    switch (k) {
    case V_Weiter: ok = lesen(zelle->text(), n.Weiter); break;
    case V_Ruecklauf: ok = lesen(zelle->text(), n.Ruecklauf); break;
    case V_Verbraucher: n.Verbraucher = zelle->text().trimmed(); break;
    // Flow, power, spread, loss and kv must parse and be zero or more; for example "-3" parses but
    // is refused. Empty is 0.
    case V_Menge: ok = lesen(zelle->text(), n.Menge) && n.Menge >= 0; break;
    case V_Leistung: ok = lesen(zelle->text(), n.Leistung) && n.Leistung >= 0; break;
    case V_Spreizung: ok = lesen(zelle->text(), n.Spreizung) && n.Spreizung >= 0; break;
    case V_Verlust: ok = lesen(zelle->text(), n.Verlust) && n.Verlust >= 0; break;
    case V_Kv: ok = lesen(zelle->text(), n.Kv) && n.Kv >= 0; break;
    // The run-name column is read-only, so any other column is ignored.
    default: return;
    }
    if (!ok) {
        L_Meldung->setText(
            QStringLiteral("„%1“ ist in „%2“ von Strang %3 keine gültige Angabe; es gilt weiter "
                           "der alte Wert.")
                .arg(zelle->text(), Verknuepfungen->horizontalHeaderItem(k)->text())
                .arg(s));
        // Refilling puts the old value back into the cell; it runs under fuellen_, so it does not
        // call this handler again.
        tabellen_fuellen();
        return;
    }
    P.Straenge[s].Netz = n;
    Netz_Berechnen_Zeigen();
}

void Seite_Netz::tstueck_geaendert(QTableWidgetItem* zelle)
{
    // Only the other-run column is editable in this table.
    if (fuellen_ || zelle->column() != T_Anderer)
        return;
    const int s = TStuecke->item(zelle->row(), T_Strang)->data(Qt::UserRole).toInt();
    const int t = TStuecke->item(zelle->row(), T_Teil)->data(Qt::UserRole).toInt();
    std::int32_t b = 0;
    // The number of the other run goes through the integer lesen: empty is 0, else 0 to
    // Max_Straenge.
    if (!lesen(zelle->text(), b)) {
        L_Meldung->setText(QStringLiteral("„%1“ ist keine Strangnummer; Teil %2 von Strang %3 "
                                          "bleibt, wie es war.")
                               .arg(zelle->text())
                               .arg(t)
                               .arg(s));
        tabellen_fuellen();
        return;
    }
    P.Teile[s][t].Zusatz.Netz = b;
    Netz_Berechnen_Zeigen();
}

void Seite_Netz::projektfeld_geaendert()
{
    if (fuellen_)
        return;
    Projekt::Netzwerte n = P.Netz;
    n.Wurzel = E_Wurzel->value();
    n.Pumpe = CB_Pumpe->isChecked();
    // The values are checked in order and the first failure stops: reserve must be 0 or more,
    // efficiency 0 to 100, and empty fields count as 0. For example, an efficiency of "105" is
    // refused and projektwerte_zeigen writes the old values back.
    if (!lesen(E_Saugdruck->text(), n.Saugdruck) || !lesen(E_Reserve->text(), n.Reserve) ||
        n.Reserve < 0 || !lesen(E_Wirkungsgrad->text(), n.Wirkungsgrad) || n.Wirkungsgrad < 0 ||
        n.Wirkungsgrad > 100) {
        L_Meldung->setText(QStringLiteral(
            "Saugdruck und Reserve brauchen eine Zahl, der Wirkungsgrad eine über 0 % bis 100 %; "
            "es gilt weiter der alte Wert."));
        projektwerte_zeigen();
        return;
    }
    P.Netz = n;
    Netz_Berechnen_Zeigen();
}

void Seite_Netz::teile_zeigen()
{
    // Shows the parts of the project's current run, taken from the last network result.
    const int s = P.Akt_Strang;
    const Strang_Im_Netz* r = ergebnis_.strang(s);
    L_Teile->setText(
        r ? QStringLiteral("%1 im Netz; ein Klick im Schema wählt einen anderen.")
                .arg(Strang_Name(P, s))
          : QStringLiteral("%1 gehört nicht zum berechneten Netz.").arg(Strang_Name(P, s)));
    Teile->setRowCount(r ? int(r->teile.size()) : 0);
    for (int z = 0; r && z < int(r->teile.size()); ++z) {
        const heute::Teilergebnis& t = r->teile[std::size_t(z)];
        // Row z is part z + 1 of the run: pressure as gauge bar, temperature in °C, pressure drop
        // converted from Pa to bar, and mass flow times 3600 for kg/h.
        const QString zellen[] = {QString::number(z + 1),
                                  P.Teile[s][z + 1].Benennung.str().trimmed(),
                                  Tabellenzahl(heute::bar_Ueberdruck(t.ein.p), 4),
                                  Tabellenzahl(heute::Grad_C(t.ein.T), 2),
                                  Tabellenzahl(t.dp / heute::Pa_je_bar, 4),
                                  Tabellenzahl(t.dT, 3),
                                  Tabellenzahl(t.m * 3600, 1),
                                  Tabellenzahl(t.w, 3),
                                  Tabellenzahl(t.Re, 0)};
        for (int k = 0; k < int(std::size(zellen)); ++k)
            Teile->setItem(z, k, fest(zellen[k], k == 1 ? Qt::AlignLeft : Qt::AlignRight));
    }
}

void Seite_Netz::pfad_zeigen()
{
    QStringList namen;
    Verlauf v;
    // Without a computed result the chart gets an empty course.
    if (ergebnis_.berechnet)
        v = Netzpfad_Verlauf(P, graph_, ergebnis_, CB_Pfad->currentIndex(), namen);
    Pfad->Setzen(std::move(v), namen, P.Nachkommastellen);
}

void Seite_Netz::verwerfen()
{
    // Clears both the result and the graph, then shows the empty state: no consumers, empty
    // tables, and no pump line.
    ergebnis_ = {};
    graph_ = {};
    ergebnis_zeigen();
}

void Seite_Netz::Netz_Berechnen_Zeigen()
{
    // The fingerprint is taken first, so the next Aktualisieren sees this project state as already
    // computed.
    abdruck_ = projektabdruck(P);
    // Controls and tables are refilled from the project before anything can fail, so refused or
    // reset entries show their current values.
    projektwerte_zeigen();
    tabellen_fuellen();
    // Without links there is nothing to compute; the schematic shows its empty text.
    if (!Netz_Vorhanden(P)) {
        verwerfen();
        L_Meldung->setText(QStringLiteral(
            "Das Projekt verknüpft keine Stränge. Wählen Sie die Wurzel und tragen Sie in den "
            "Tabellen ein, welcher Strang an einem T-Stück, am Ende oder nach einem Verbraucher "
            "weitergeht."));
        Bild->Setzen({}, QStringLiteral("Noch kein Netz."));
        return;
    }
    Netzgraph g = Netz_Bilden(P);
    // A graph that is not ok is not computed; its reasons go both into the message line and into
    // the schematic.
    if (!g.ok()) {
        verwerfen();
        L_Meldung->setText(g.gruende.join(u'\n'));
        Bild->Setzen({}, QStringLiteral("Das Netz kann so nicht gezeichnet werden:\n") +
                             g.gruende.join(u'\n'));
        return;
    }
    graph_ = std::move(g);
    ergebnis_ = Netz_Berechnen(P, datenordner_);
    // Index 0 is "(keine)". A valve table is only applied to a computed result, and its read
    // errors join the result's messages.
    if (ergebnis_.berechnet && CB_Armatur->currentIndex() > 0) {
        QStringList fehler;
        const auto t =
            Armaturtabelle_Lesen(QDir(datenordner_)
                                     .filePath(Armaturtabelle_Ordner + u'/' +
                                               CB_Armatur->currentText() + Armaturtabelle_Endung),
                                 fehler);
        if (t)
            Voreinstellungen_Waehlen(ergebnis_, *t);
        ergebnis_.meldungen << fehler;
    }
    L_Meldung->setText(ergebnis_.meldungen.join(u'\n'));
    ergebnis_zeigen();
    // The schematic gets the result only when it was computed; otherwise it shows the network
    // without results.
    Bild->Setzen(Netzbild_Anlegen(P, graph_, ergebnis_.berechnet ? &ergebnis_ : nullptr), {});
}

void Seite_Netz::ergebnis_zeigen()
{
    const Netzergebnis& e = ergebnis_;
    // The path chart keeps the consumer chosen, else shows the index circuit.
    fuellen_ = true;
    // The path box is refilled with one entry per consumer. The previous choice is kept by its
    // text; otherwise the index circuit is chosen. This runs under fuellen_, so pfad_zeigen is
    // called once, below.
    const QString gewaehlt = CB_Pfad->currentText();
    CB_Pfad->clear();
    for (std::size_t i = 0; i < e.verbraucher.size(); ++i)
        CB_Pfad->addItem(QStringLiteral("%1 (%2)").arg(
            e.verbraucher[i].name, Strang_Kurzname(P, e.verbraucher[i].strang)));
    CB_Pfad->setCurrentIndex(CB_Pfad->findText(gewaehlt) >= 0 ? CB_Pfad->findText(gewaehlt)
                                                              : e.unguenstigster);
    fuellen_ = false;
    pfad_zeigen();
    teile_zeigen();
    // Without a computed result the result tables and the pump line stay empty. The path and parts
    // tabs are already updated above.
    if (!e.berechnet) {
        Verbraucher->setRowCount(0);
        Straenge->setRowCount(0);
        L_Pumpe->clear();
        return;
    }
    Verbraucher->setRowCount(int(e.verbraucher.size()));
    for (int z = 0; z < int(e.verbraucher.size()); ++z) {
        const Verbraucher_Im_Netz& c = e.verbraucher[std::size_t(z)];
        // The consumer on the index circuit gets its name marked and its row drawn in red.
        const bool index = z == e.unguenstigster;
        const QString zellen[] = {index ? c.name + QStringLiteral(" (ungünstigster Strang)")
                                        : c.name,
                                  Strang_Kurzname(P, c.strang),
                                  Tabellenzahl(c.m, 1),
                                  Tabellenzahl(c.verfuegbar, 4),
                                  Tabellenzahl(c.verlust, 4),
                                  Tabellenzahl(c.ueberschuss, 4),
                                  c.kv > 0 ? Tabellenzahl(c.kv, 3) : QString(),
                                  c.kv > 0 ? Tabellenzahl(c.autoritaet, 3) : QString(),
                                  Voreinstellung_Text(c)};
        for (int k = 0; k < int(std::size(zellen)); ++k) {
            // Columns 2 to 7 hold numbers and are right-aligned.
            auto* zelle = fest(zellen[k], k >= 2 && k <= 7 ? Qt::AlignRight : Qt::AlignLeft);
            if (index)
                zelle->setForeground(QColor(0xc0, 0, 0));
            Verbraucher->setItem(z, k, zelle);
        }
    }
    Straenge->setRowCount(int(e.straenge.size()));
    for (int z = 0; z < int(e.straenge.size()); ++z) {
        const Strang_Im_Netz& s = e.straenge[std::size_t(z)];
        const QString zellen[] = {Strang_Kurzname(P, s.nr),
                                  Tabellenzahl(s.anfang.p, 4),
                                  Tabellenzahl(s.anfang.T, 2),
                                  Tabellenzahl(s.ende.p, 4),
                                  Tabellenzahl(s.ende.T, 2),
                                  Tabellenzahl(s.anfang.m, 1),
                                  Tabellenzahl(s.dp, 4),
                                  Tabellenzahl(s.dT, 3),
                                  Tabellenzahl(s.volumen * 1000, 1)};
        for (int k = 0; k < int(std::size(zellen)); ++k)
            Straenge->setItem(z, k, fest(zellen[k], k ? Qt::AlignRight : Qt::AlignLeft));
    }
    // The branch flows the network puts in place of the entered ones.
    QStringList ersetzt;
    for (int z = 0; z < TStuecke->rowCount(); ++z) {
        const int s = TStuecke->item(z, T_Strang)->data(Qt::UserRole).toInt();
        const int t = TStuecke->item(z, T_Teil)->data(Qt::UserRole).toInt();
        // For each T-piece row, the network's flow is looked up where both the graph and the
        // result know the run. The i-th T-piece of the graph run pairs with the i-th Q2 of the
        // result, up to the shorter of the two lists.
        const Netzstrang* n = graph_.strang(s);
        const Strang_Im_Netz* r = e.strang(s);
        if (!n || !r)
            continue;
        for (std::size_t i = 0; i < n->tstuecke.size() && i < r->Q2.size(); ++i) {
            if (n->tstuecke[i] != t)
                continue;
            QTableWidgetItem* zelle = TStuecke->item(z, T_Q2_Netz);
            zelle->setText(Tabellenzahl(r->Q2[i], 2));
            const QTableWidgetItem* eingabe = TStuecke->item(z, T_Q2_Eingabe);
            // Both texts come from Tabellenzahl with two decimals, so the comparison is on the
            // shown values. An entered flow that differs is marked yellow and named in the
            // message.
            if (!eingabe->text().isEmpty() && eingabe->text() != zelle->text()) {
                ersetzt << QStringLiteral("Teil %1 von Strang %2").arg(t).arg(s);
                zelle->setBackground(QColor(0xff, 0xf2, 0xb3));
                zelle->setToolTip(QStringLiteral("Im Netz ersetzt diese Menge die eingegebene "
                                                 "Abzweigmenge %1 kg/h; in der Projektdatei "
                                                 "bleibt die Eingabe stehen.")
                                      .arg(eingabe->text()));
            }
        }
    }
    // Up to four replaced T-pieces are named one by one; with five or more, only their count is
    // given, such as "5 T-Stücken".
    if (!ersetzt.isEmpty())
        L_Meldung->setText(
            (L_Meldung->text().isEmpty() ? QString() : L_Meldung->text() + u'\n') +
            QStringLiteral("Im Netz ersetzt die Menge des angeschlossenen Strangs die eingegebene "
                           "Abzweigmenge an %1 (siehe „T-Stücke“); die Eingaben bleiben in der "
                           "Projektdatei stehen.")
                .arg(ersetzt.size() <= 4 ? ersetzt.join(QStringLiteral(", "))
                                         : QStringLiteral("%1 T-Stücken").arg(ersetzt.size())));
    QString pumpe;
    // The pump line appears only when the result has a pump; the shaft power is added only when it
    // is above 0.
    if (e.pumpe)
        pumpe =
            QStringLiteral("Pumpe: Förderdruck %1 bar, mit Reserve %2 bar = %3 m, %4 m³/h, "
                           "hydraulische Leistung %5 W")
                .arg(Tabellenzahl(e.foerderdruck, 4), Tabellenzahl(e.foerderdruck_reserve, 4),
                     Tabellenzahl(e.foerderhoehe, 2), Tabellenzahl(e.pumpenvolumenstrom, 3),
                     Tabellenzahl(e.leistung, 1)) +
            (e.wellenleistung > 0
                 ? QStringLiteral(", Wellenleistung %1 W").arg(Tabellenzahl(e.wellenleistung, 1))
                 : QString()) +
            QStringLiteral(".   ");
    // The network's water content is always shown, in litres from the volume times 1000.
    L_Pumpe->setText(
        pumpe +
        QStringLiteral("Wasserinhalt des Netzes: %1 l").arg(Tabellenzahl(e.volumen * 1000, 1)));
}
