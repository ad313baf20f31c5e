// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "aufzeichnung.h"
#include "calc/rechenhilfen.h"
#include "fehler.h"
#include "medium_editor/ausdehnung_flu.h"
#include "medium_editor/c_form.h"
#include "medium_editor/medienform.h"
#include "mediumdatei.h"
#include "meldungen.h"
#include "nachschlagen.h"
#include "pruefhilfen.h"
#include "tastatur.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>

namespace {

// Test cases print as their name.
template <typename Fall>
requires requires(const Fall& f)
{
    // Only types with a `name` member match, so every other parameter keeps gtest's default
    // printer.
    f.name;
}
void PrintTo(const Fall& f, std::ostream* os)
{
    *os << f.name;
}

// Message texts exactly as the program writes them, spelling and spacing included, since they are
// compared with EXPECT_EQ.
const QString Datei_Leer = QStringLiteral("Die Datei ist Leer");
const QString Temperatur_Ungueltig = QStringLiteral("Ungültige Temperatur in der Tabelle");
const QString Sutterland_Ungueltig =
    QStringLiteral("Der Wert für die Sutterlandconstante ist ungültig !");
const QString Cp_Ungueltig = QStringLiteral("Der Wert für den Spez_Waermeinhalt ist ungültig !");

// The editor, shown and active, on a data folder with one liquid, one gas and two broken files.
class Medienform : public ::testing::Test {
  protected:
    Medienform()
    {
        QApplication::setQuitOnLastWindowClosed(false);
        // The files exist before the editor is built on the folder, so its lists hold them when it
        // is first shown.
        dateien_schreiben();
        w = std::make_unique<TMedienform>(*P, ordner.path());
        w->show();
        w->activateWindow();
        // The result is kept for SetUp, because an ASSERT cannot stop a test from a constructor.
        aktiv = aktiv_geworden(w.get());
    }

    ~Medienform() override
    {
        // A field that still has the focus would report its exit to a half-destroyed window.
        if (QWidget* fokus = QApplication::focusWidget())
            fokus->clearFocus();
        w.reset();
    }

    void SetUp() override { ASSERT_TRUE(aktiv) << "the editor never became active"; }

    // Oel.FLU gets two table rows, at 20 °C and 80 °C, and cp 1.9. Luft.GAS holds its four gas
    // values. The two Kaputt files hold text the readers are expected to refuse, which
    // LadenFehlgeschlagen checks.
    void dateien_schreiben()
    {
        auto Q = neues_projekt();
        fluessigkeit_setzen(*Q, {{20, 50, 900}, {80, 10, 860}});
        Q->Akt_Fluessigkeit.Mediumname = QStringLiteral("Oel");
        Q->Akt_Fluessigkeit.cp = 1.9L;
        ASSERT_TRUE(
            Fluessigkeit_Schreiben(ordner.path(), QStringLiteral("Oel.FLU"), Q->Akt_Fluessigkeit));
        MediumGrecord luft;
        luft.Mediumname = QStringLiteral("Luft");
        luft.DichteNorm = 1.293L;
        luft.c = 110;
        luft.VNorm = 0.0171L;
        luft.cp = 1.005L;
        ASSERT_TRUE(Gas_Schreiben(ordner.path(), QStringLiteral("Luft.GAS"), luft));
        datei_schreiben(pfad(QStringLiteral("Kaputt.FLU")), "Kaputt\r\nviel\r\n");
        datei_schreiben(pfad(QStringLiteral("Kaputt.GAS")), "Kaputt\r\n1\r\n");
    }

    QString pfad(const QString& name) const { return QDir(ordner.path()).filePath(name); }
    QStringList dateien() const { return QDir(ordner.path()).entryList(QDir::Files, QDir::Name); }

    // The rows of the editor's liquid table, ended by the end mark, shown in the grid.
    void tabelle_zeigen(const std::vector<Tabellenzeile>& zeilen)
    {
        // Fills every slot up to Max_Tabellenzeilen: first the given rows, then Tabellenende with
        // zero viscosity and density in all later slots, so no earlier row survives behind the end
        // mark. Two rows give Temperatur[3] = Tabellenende. Dialog_Schreiben then puts the record
        // into the grid and the fields.
        MediumFrecord& f = P->Editor_Fluessigkeit;
        for (int k = 1; k <= Max_Tabellenzeilen; ++k) {
            const std::size_t i = std::size_t(k - 1);
            f.Temperatur[k] = i < zeilen.size() ? zeilen[i].T : Tabellenende;
            f.Viskositaet[k] = i < zeilen.size() ? zeilen[i].nu : 0;
            f.Dichte[k] = i < zeilen.size() ? zeilen[i].rho : 0;
        }
        w->Dialog_Schreiben();
    }
    MediumFrecord& F() { return P->Editor_Fluessigkeit; }
    MediumGrecord& G() { return P->Editor_Gas; }

    QString zelle(int zeile, int spalte) const
    {
        // Rows are counted from 1, as in the record, and columns from 0. A missing item reads as
        // an empty string.
        const QTableWidgetItem* z = w->SG_Medien->item(zeile - 1, spalte);
        return z ? z->text() : QString();
    }
    void zelle_setzen(int zeile, int spalte, const QString& text)
    {
        w->SG_Medien->item(zeile - 1, spalte)->setText(text);
    }

    // The texts of the rows the grid shows; they must be the rows 1 .. R - 1.
    QList<QStringList> gezeigt() const
    {
        // Besides collecting the texts, this checks that the visible rows are contiguous from the
        // top and number Zeilenzahl() - 1. With two table rows, Zeilenzahl() must be 3.
        QList<QStringList> zeilen;
        for (int r = 0; r < w->SG_Medien->rowCount(); ++r) {
            if (w->SG_Medien->isRowHidden(r))
                continue;
            EXPECT_EQ(r, zeilen.size()) << "shown rows follow each other from the top";
            zeilen << QStringList{zelle(r + 1, 0), zelle(r + 1, 1), zelle(r + 1, 2)};
        }
        EXPECT_EQ(zeilen.size(), w->Zeilenzahl() - 1);
        return zeilen;
    }
    QStringList gezeigte_temperaturen() const
    {
        QStringList t;
        for (const QStringList& z : gezeigt())
            t << z[0];
        return t;
    }

    // Types into a field as a user does, leaving the focus there.
    void tippen(QLineEdit* feld, const QString& text)
    {
        // selectAll makes the typed text replace the field instead of adding to it.
        feld->setFocus();
        feld->selectAll();
        QTest::keyClicks(feld, text);
    }
    void klicken(TEImage* knopf)
    {
        // A real mouse click, so the field holding the focus loses it before the button acts, as
        // it would for a user.
        QTest::mouseClick(knopf, Qt::LeftButton, {}, knopf->rect().center());
    }
    void eintrag_anklicken(QListWidget* liste, const QString& text)
    {
        // Requires exactly one matching entry, then clicks its rectangle in the viewport, so the
        // list's own click handling loads the file.
        const auto treffer = liste->findItems(text, Qt::MatchExactly);
        ASSERT_EQ(treffer.size(), 1) << text.toStdString();
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {},
                          liste->visualItemRect(treffer.first()).center());
    }
    static QStringList eintraege(const QListWidget* liste)
    {
        QStringList t;
        for (int i = 0; i < liste->count(); ++i)
            t << liste->item(i)->text();
        return t;
    }
    void gasseite() { w->PageControl1->setCurrentWidget(w->TabSheet2); }

    // Puts texts into fields without typing (no exit handler runs).
    static void texte(std::initializer_list<std::pair<QLineEdit*, const char*>> felder)
    {
        for (const auto& [feld, text] : felder)
            feld->setText(QString::fromUtf8(text));
    }

    // Waits until the window has become the active one and has run its activation steps.
    static bool aktiv_geworden(QWidget* fenster)
    {
        // qWaitFor polls while events are processed and returns false if its timeout passes first.
        return QTest::qWaitFor([fenster] { return QApplication::activeWindow() == fenster; });
    }

    // Declared first, so it is destroyed last and the German format holds for every member.
    // Numbers show with a decimal comma, as in "0,0000".
    Gebietsschema schema = deutsch();
    QTemporaryDir ordner;
    Meldungen_Sammeln sammler;
    // The editor is given *P and is destroyed in the fixture's destructor, before this project.
    std::unique_ptr<Projekt> P = neues_projekt();
    std::unique_ptr<TMedienform> w;
    bool aktiv = false;
};

// What an empty table shows: one row of three zeros in four-decimal German format.
const QStringList Nullzeile = {QStringLiteral("0,0000"), QStringLiteral("0,0000"),
                               QStringLiteral("0,0000")};

// ---------------------------------------------------------------------------------------------
// Showing

// Medium names go into the medium files, which hold Windows-1252 only.
TEST_F(Medienform, NamenNehmenNurZeichenDerDateienAn)
{
    // E_Medium_2 is the liquid name on TabSheet1 and E_Medium_1 the gas name on TabSheet2. The
    // page is switched so the field can take keys. The character U+2248 is not in Windows-1252, so
    // it is dropped with a warning tone and a tooltip naming its code point.
    for (QLineEdit* feld : {w->E_Medium_2, w->E_Medium_1}) {
        w->PageControl1->setCurrentWidget(feld == w->E_Medium_2 ? w->TabSheet1 : w->TabSheet2);
        sammler.leeren();
        feld->setFocus();
        feld->selectAll();
        Zeichen_Tippen(feld, QStringLiteral("R-1234\u2248yf"));
        EXPECT_EQ(feld->text(), QStringLiteral("R-1234yf"));
        EXPECT_EQ(sammler.toene, std::vector<Signalton>{Signalton::Warnung});
        EXPECT_TRUE(QToolTip::text().contains(QStringLiteral("(U+2248)")))
            << QToolTip::text().toStdString();
    }
}

TEST_F(Medienform, StartetLeerBeiJedemZeigen)
{
    // The second pass comes after edits, renamed files and a hide and show. It proves that every
    // showing starts again from the empty state.
    for (int mal = 1; mal <= 2; ++mal) {
        SCOPED_TRACE(mal);
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Medien ändern oder erzeugen"));
        EXPECT_EQ(w->PageControl1->currentWidget(), w->TabSheet1);
        EXPECT_EQ(F().Mediumname, QStringLiteral("Keines"));
        EXPECT_EQ(G().Mediumname, QStringLiteral("Keines"));
        EXPECT_EQ(w->E_Medium_2->text(), QStringLiteral("Keines"));
        EXPECT_EQ(w->E_Medium_1->text(), QStringLiteral("Keines"));
        EXPECT_EQ(gezeigt(), QList<QStringList>{Nullzeile});
        EXPECT_EQ(F().Temperatur[2], Tabellenende);
        EXPECT_EQ(w->E_Temp_unten->text(), QStringLiteral("0,0000"));
        EXPECT_EQ(w->E_Temp_oben->text(), QStringLiteral("100,0000"));
        EXPECT_EQ(w->E_Schrittweite->text(), QStringLiteral("5,0000"));
        for (QLineEdit* e : {w->E_Tunten, w->E_Toben, w->E_Vunten, w->E_Voben})
            EXPECT_EQ(e->text(), QStringLiteral("0"));
        for (QLineEdit* e :
             {w->E_Dichte_Norm, w->E_Visk_Norm, w->E_Spez_Waermeinhalt, w->E_Sutterlandkonstante})
            EXPECT_EQ(e->text(), QStringLiteral("0,0000"));
        // The second pass shows Neu in place of Kaputt. The lists are sorted by name, so Luft.GAS
        // comes before Neu.GAS.
        const QStringList fluessigkeiten =
            mal == 1 ? QStringList{"Kaputt.FLU", "Oel.FLU"} : QStringList{"Neu.FLU", "Oel.FLU"};
        const QStringList gase =
            mal == 1 ? QStringList{"Kaputt.GAS", "Luft.GAS"} : QStringList{"Luft.GAS", "Neu.GAS"};
        EXPECT_EQ(eintraege(w->LB_Medium_2), fluessigkeiten);
        EXPECT_EQ(eintraege(w->LB_Medium_1), gase);
        EXPECT_EQ(w->SG_Medien->horizontalHeaderItem(1)->text(),
                  QStringLiteral("Kin. Viskosität [cStoke]"));
        EXPECT_TRUE(w->B_Drucken_Mediendaten->isEnabled());
        EXPECT_TRUE(w->B_G_Mediendaten_drucken->isEnabled());

        // Changes do not survive the next showing; the file lists are read again.
        tabelle_zeigen({{10, 2, 900}, {20, 1, 890}});
        G().Mediumname = QStringLiteral("Luft.GAS");
        w->Fuell_Temp_oben = 50;
        for (QLineEdit* e : {w->E_Tunten, w->E_Toben, w->E_Vunten, w->E_Voben})
            e->setText(QStringLiteral("5"));
        for (const QString& endung : {QStringLiteral(".FLU"), QStringLiteral(".GAS")})
            QFile::rename(pfad(QStringLiteral("Kaputt") + endung),
                          pfad(QStringLiteral("Neu") + endung));
        // The main window is active while the editor is away.
        w->hide();
        // A plain widget takes the activation, so showing the editor again makes it become active
        // anew.
        QWidget hauptfenster;
        hauptfenster.show();
        hauptfenster.activateWindow();
        ASSERT_TRUE(aktiv_geworden(&hauptfenster));
        w->show();
        w->activateWindow();
        ASSERT_TRUE(aktiv_geworden(w.get()));
    }
    EXPECT_TRUE(sammler.meldungen.empty());
}

// The button is a member pointer, so one test covers both close buttons.
struct Schliessfall {
    const char* name;
    TEImage* TMedienform::*knopf;
};

class Schliessen : public Medienform, public ::testing::WithParamInterface<Schliessfall> {};

TEST_P(Schliessen, MeldetDasSchliessen)
{
    QSignalSpy geschlossen(w.get(), &TMedienform::geschlossen);
    // BitBtn1 sits on the gas page, which is brought to the front so the click reaches a visible
    // button.
    if (GetParam().knopf == &TMedienform::BitBtn1)
        gasseite();
    klicken(w.get()->*GetParam().knopf);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(geschlossen.count(), 1);
}

INSTANTIATE_TEST_SUITE_P(Knoepfe, Schliessen,
                         ::testing::Values(Schliessfall{"Fluessigkeiten",
                                                        &TMedienform::B_Abbruch_medium},
                                           Schliessfall{"Gase", &TMedienform::BitBtn1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Medienform, SeitenwechselSchreibtDieFelderNeu)
{
    // Changing the page reads the typed cp into the record and rewrites the fields, so "4,19"
    // comes back as "4,1900". The 15 typed into the grid was never read into the table, so the
    // cell shows 10 again.
    tabelle_zeigen({{10, 2, 900}, {20, 1, 890}});
    zelle_setzen(1, 0, QStringLiteral("15"));
    tippen(w->E_cp, QStringLiteral("4,19"));
    QTest::mouseClick(w->PageControl1->tabBar(), Qt::LeftButton, {},
                      w->PageControl1->tabBar()->tabRect(1).center());
    ASSERT_EQ(w->PageControl1->currentWidget(), w->TabSheet2);
    EXPECT_EQ(F().cp, 4.19L) << "the value typed counts before the page changes";
    EXPECT_EQ(w->E_cp->text(), QStringLiteral("4,1900"));
    EXPECT_EQ(zelle(1, 0), QStringLiteral("10,0000")) << "grid edits not yet in the table are lost";
}

// ---------------------------------------------------------------------------------------------
// Generators

struct Reihenfall {
    // One generator case: the three field texts, the number of temperatures written, and the first
    // and last of them.
    const char* name;
    const char *unten, *oben, *schritt;
    int anzahl; // temperatures written
    Real erste, letzte;
};

class Temperaturreihe : public Medienform, public ::testing::WithParamInterface<Reihenfall> {};

TEST_P(Temperaturreihe, FuelltDieTemperaturen)
{
    const Reihenfall& f = GetParam();
    // The table starts with one row at -1 °C, which the series overwrites. Its viscosity 3 and
    // density 700 must stay.
    tabelle_zeigen({{-1, 3, 700}});
    texte({{w->E_Temp_unten, f.unten}, {w->E_Temp_oben, f.oben}, {w->E_Schrittweite, f.schritt}});
    klicken(w->B_Fuellen_temp);

    EXPECT_EQ(F().Temperatur[1], f.erste);
    EXPECT_NEAR(F().Temperatur[f.anzahl], f.letzte, 1e-12);
    // The written temperatures must never decrease, whatever the step.
    for (int k = 2; k <= f.anzahl; ++k)
        ASSERT_GE(F().Temperatur[k], F().Temperatur[k - 1]) << k;
    // A series that fills every slot leaves no room for the end mark, so only the short series are
    // checked for one.
    if (f.anzahl < Max_Tabellenzeilen) {
        EXPECT_EQ(F().Temperatur[f.anzahl + 1], Tabellenende);
    } else {
        EXPECT_NE(F().Temperatur[Max_Tabellenzeilen], Tabellenende) << "no room for an end mark";
    }
    EXPECT_EQ(gezeigt().size(), f.anzahl);
    EXPECT_EQ(F().Viskositaet[1], 3) << "viscosities and densities stay";
    EXPECT_EQ(F().Dichte[1], 700);
    EXPECT_EQ(w->E_Tunten->text(), QString::fromUtf8(f.unten));
    EXPECT_EQ(w->E_Toben->text(), QString::fromUtf8(f.oben));
}

// Zehner gives 0, 10, … 100, which is 11 values. Zweier stops after 50 values, at 98, short of
// 100. KommaUndPunkt takes both separators and gives 0,5 to 2,5 in 5 values. With the lower end
// above the upper only the start, 50, is written. Step 0 writes 20 into all 50 slots.
INSTANTIATE_TEST_SUITE_P(Reihen, Temperaturreihe,
                         ::testing::Values(Reihenfall{"Zehner", "0", "100", "10", 11, 0, 100},
                                           Reihenfall{"Zweier", "0", "100", "2", 50, 0, 98},
                                           Reihenfall{"KommaUndPunkt", "0,5", "2.5", "0,5", 5, 0.5L,
                                                      2.5L},
                                           Reihenfall{"UntenUeberOben", "50", "10", "5", 1, 50, 50},
                                           Reihenfall{"SchrittNull", "20", "30", "0", 50, 20, 20}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Medienform, TemperaturreiheStopptBeiKeinerZahl)
{
    // The lower value is read before the upper "viel" throws. On a fresh editor Temperatur[1] is
    // 0, so the table was not touched.
    w->E_Temp_unten->setText(QStringLiteral("7"));
    w->E_Temp_oben->setText(QStringLiteral("viel"));
    EXPECT_THROW(w->B_Fuellen_tempClick(), Fehler);
    EXPECT_EQ(w->Fuell_Temp_unten, 7) << "what was read before stays";
    EXPECT_EQ(F().Temperatur[1], 0);
}

// Pairs a fill button with the record column it is expected to fill, both as member pointers.
struct Fuellfall {
    const char* name;
    TEImage* TMedienform::*knopf;
    Tabelle<Real, Max_Tabellenzeilen> MediumFrecord::*spalte;
};

class KonstanterWert : public Medienform, public ::testing::WithParamInterface<Fuellfall> {};

TEST_P(KonstanterWert, BisZurEndmarke)
{
    const Fuellfall& f = GetParam();
    // Three rows put the end mark in slot 4, and slot 5 gets 7 in both columns. The value "1.5",
    // written with a point, goes into slots 1 to 4, end mark slot included, while slot 5 keeps its
    // 7.
    tabelle_zeigen({{10, 2, 900}, {20, 1, 890}, {30, 0.5L, 880}});
    F().Viskositaet[5] = F().Dichte[5] = 7;
    zelle_setzen(2, 0, QStringLiteral("1.5")); // the current cell, whatever its column
    // Grid row 1 is record row 2, the cell just set. The value is taken from it even though its
    // column is the temperature.
    w->SG_Medien->setCurrentCell(1, 0);
    klicken(w.get()->*f.knopf);
    const auto& spalte = F().*f.spalte;
    for (int k = 1; k <= 4; ++k)
        EXPECT_EQ(spalte[k], 1.5L) << k;
    EXPECT_EQ(spalte[5], 7) << "the entry after the end mark stays";
    EXPECT_EQ(F().Temperatur[2], 20) << "the grid is not taken into the table";
    EXPECT_EQ(gezeigt().size(), 3);
}

INSTANTIATE_TEST_SUITE_P(Spalten, KonstanterWert,
                         ::testing::Values(Fuellfall{"Viskositaet", &TMedienform::B_Fuellen_Visk,
                                                     &MediumFrecord::Viskositaet},
                                           Fuellfall{"Dichte", &TMedienform::B_Fuellen_Dichte,
                                                     &MediumFrecord::Dichte}),
                         [](const auto& info) { return std::string(info.param.name); });

// extrapolieren selects B_Extrapolieren, which is pressed with click(). Both buttons are expected
// to give the same results in these tests.
struct Interpolationsknopf {
    const char* name;
    bool extrapolieren;
};

class Interpolation : public Medienform, public ::testing::WithParamInterface<Interpolationsknopf> {
  protected:
    void SetUp() override
    {
        Medienform::SetUp();
        // Four rows from 20 to 80 °C, and given ends of 100 at 20 °C and 10 at 80 °C.
        tabelle_zeigen({{20, 2, 1000}, {40, 2, 1000}, {60, 2, 1000}, {80, 2, 1000}});
        texte({{w->E_Tunten, "20"}, {w->E_Vunten, "100"}, {w->E_Toben, "80"}, {w->E_Voben, "10"}});
    }
    void ausfuehren()
    {
        if (GetParam().extrapolieren)
            w->B_Extrapolieren->click();
        else
            klicken(w->B_Zwischenwerte_Interpolieren);
    }
};

TEST_P(Interpolation, DoppeltLogarithmisch)
{
    // The two end rows get the given values exactly. The inner rows lie between them on a double
    // logarithmic scale. The grid rounds to four decimals, so 38.67239… shows as "38,6724".
    ausfuehren();
    EXPECT_TRUE(sammler.meldungen.empty());
    EXPECT_EQ(F().Viskositaet[1], 100);
    EXPECT_NEAR(F().Viskositaet[2], 38.6723934858860L, 1e-11);
    EXPECT_NEAR(F().Viskositaet[3], 18.1937008646705L, 1e-11);
    EXPECT_EQ(F().Viskositaet[4], 10);
    const QStringList erwartet = {QStringLiteral("100,0000"), QStringLiteral("38,6724"),
                                  QStringLiteral("18,1937"), QStringLiteral("10,0000")};
    for (int r = 1; r <= 4; ++r)
        EXPECT_EQ(zelle(r, 1), erwartet[r - 1]) << r;
}

TEST_P(Interpolation, NimmtDieTemperaturenDesGitters)
{
    // The grid's 50 counts for row 2, so its value is that of Viskositaet_Interpolieren at 50. The
    // record keeps 40, and the grid is rewritten from it.
    zelle_setzen(2, 0, QStringLiteral("50"));
    ausfuehren();
    EXPECT_NEAR(F().Viskositaet[2], Viskositaet_Interpolieren(20, 100, 80, 10, 50), 1e-15);
    EXPECT_EQ(zelle(2, 0), QStringLiteral("40,0000"))
        << "the temperature itself stays as the table has it";
}

INSTANTIATE_TEST_SUITE_P(Knoepfe, Interpolation,
                         ::testing::Values(Interpolationsknopf{"Zwischenwerte", false},
                                           Interpolationsknopf{"Extrapolieren", true}),
                         [](const auto& info) { return std::string(info.param.name); });

struct Interpolationsfehler {
    const char* name;
    const char *Tu, *Vu, *To, *Vo;
    const char* meldung;
};

class InterpolationAbgewiesen : public Medienform,
                                public ::testing::WithParamInterface<Interpolationsfehler> {};

TEST_P(InterpolationAbgewiesen, AendertNichts)
{
    // Each refused case gives one information message and leaves both the record and the grid as
    // they were. ZeileAusserhalb has an upper temperature of 70, which leaves the 80 °C row above
    // the range. The last three cases all end in the table message.
    const Interpolationsfehler& f = GetParam();
    tabelle_zeigen({{20, 2, 1000}, {40, 2, 1000}, {60, 2, 1000}, {80, 2, 1000}});
    texte({{w->E_Tunten, f.Tu}, {w->E_Vunten, f.Vu}, {w->E_Toben, f.To}, {w->E_Voben, f.Vo}});
    const MediumFrecord vorher = F();
    const QList<QStringList> gitter = gezeigt();

    klicken(w->B_Zwischenwerte_Interpolieren);
    EXPECT_EQ(sammler.texte(), QStringList{QString::fromUtf8(f.meldung)});
    ASSERT_EQ(sammler.meldungen.size(), 1u);
    EXPECT_EQ(sammler.meldungen[0].art, Meldungsart::Information);
    EXPECT_TRUE(F() == vorher);
    EXPECT_EQ(gezeigt(), gitter);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, InterpolationAbgewiesen,
    ::testing::Values(
        Interpolationsfehler{"KeineZahl", "20", "viel", "80", "10", "Ungültige Eingabe"},
        Interpolationsfehler{"Vertauscht", "80", "100", "20", "10",
                             "Die untere Temperatur muß kleiner als die obere sein"},
        Interpolationsfehler{"GleicheTemperatur", "20", "100", "20", "10",
                             "Die untere Temperatur muß kleiner als die obere sein"},
        Interpolationsfehler{"GleicheViskositaet", "20", "10", "80", "10",
                             "Die untere Viskosität muß kleiner oder grösser als die obere sein"},
        Interpolationsfehler{"ZeileAusserhalb", "20", "100", "70", "10",
                             "Ungültige Temperatur in der Tabelle"},
        Interpolationsfehler{"ViskositaetUnterEins", "20", "100", "80", "0,8",
                             "Ungültige Temperatur in der Tabelle"},
        Interpolationsfehler{"ViskositaetEins", "20", "1", "80", "10",
                             "Ungültige Temperatur in der Tabelle"}),
    [](const auto& info) { return std::string(info.param.name); });

// A table, the expansion text and the densities expected in slots 1 onward.
struct Dichtefall {
    const char* name;
    std::vector<Tabellenzeile> zeilen;
    const char* zahl;
    std::vector<Real> dichten;
};

class DichteAusAusdehnungszahl : public Medienform,
                                 public ::testing::WithParamInterface<Dichtefall> {};

// The densities are expected to start from the first non-zero density and follow the expansion
// number. At 0,375 the density falls 7.5 for every 20 K: 998.2, 990.7, 983.2. The 10 °C row in
// front of the density row gets 998.2 + 10 × 0.375 = 1001.95. Both separators give 0.375 in
// Ausdehnungszahl.
TEST_P(DichteAusAusdehnungszahl, VomErstenDichtewert)
{
    const Dichtefall& f = GetParam();
    tabelle_zeigen(f.zeilen);
    w->E_Ausdehnungszahl->setText(QString::fromUtf8(f.zahl));

    klicken(w->B_Fuellen_Ausdehnungszahl);
    EXPECT_TRUE(sammler.meldungen.empty());
    for (std::size_t i = 0; i < f.dichten.size(); ++i)
        EXPECT_NEAR(F().Dichte[int(i) + 1], f.dichten[i], 1e-12) << i;
    EXPECT_EQ(w->Ausdehnungszahl, 0.375L);
}

INSTANTIATE_TEST_SUITE_P(Faelle, DichteAusAusdehnungszahl,
                         ::testing::Values(Dichtefall{"ErsteZeile",
                                                      {{20, 1, 998.2L}, {40, 1, 0}, {60, 1, 0}},
                                                      "0,375",
                                                      {998.2L, 990.7L, 983.2L}},
                                           Dichtefall{"NullZeilenDavor",
                                                      {{10, 1, 0}, {20, 1, 998.2L}, {60, 1, 0}},
                                                      "0.375",
                                                      {1001.95L, 998.2L, 983.2L}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Medienform, UngueltigeAusdehnungszahl)
{
    // "viel", "0" and "0,0" are all refused. Each time the field is set back to "1" and the table
    // stays unchanged.
    for (const char* text : {"viel", "0", "0,0"}) {
        tabelle_zeigen({{20, 1, 998.2L}, {40, 1, 0}});
        const MediumFrecord vorher = F();
        sammler.leeren();
        w->E_Ausdehnungszahl->setText(QString::fromUtf8(text));
        klicken(w->B_Fuellen_Ausdehnungszahl);
        EXPECT_EQ(sammler.texte(), QStringList{QStringLiteral("Ungültige Ausdehnungszahl")})
            << text;
        EXPECT_EQ(w->E_Ausdehnungszahl->text(), QStringLiteral("1"));
        EXPECT_TRUE(F() == vorher) << text;
    }
}

// ---------------------------------------------------------------------------------------------
// Sorting and checking

struct Sortierfall {
    // One sort case: its table, the temperatures expected to show after the sort, and the
    // viscosity expected in the slot after them.
    const char* name;
    std::vector<Tabellenzeile> zeilen;
    QStringList gezeigt;
    Real visk_danach; // viscosity of the entry after the shown ones: -1 where a check marked it
};

class Sortieren : public Medienform, public ::testing::WithParamInterface<Sortierfall> {};

TEST_P(Sortieren, SortiertUndBeendetBeimErstenFehler)
{
    // Sorting must collect no message, even when a check stops the table early.
    const Sortierfall& f = GetParam();
    tabelle_zeigen(f.zeilen);

    klicken(w->B_Sort);
    EXPECT_EQ(gezeigte_temperaturen(), f.gezeigt);
    const int n = int(f.gezeigt.size());
    EXPECT_EQ(F().Temperatur[n + 1], Tabellenende);
    EXPECT_EQ(F().Viskositaet[n + 1], f.visk_danach);
    EXPECT_TRUE(sammler.meldungen.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Sortieren,
    ::testing::Values(
        // After sorting 20, 20, 40, 60 the second 20 is marked and ends the table.
        Sortierfall{"DoppelteTemperatur",
                    {{40, 3, 900}, {20, 5, 910}, {20, 4, 911}, {60, 2, 890}},
                    {"20,0000"},
                    -1},
        // The order and the other checks are the table's own (tests/media).
        Sortierfall{"Ungeordnet",
                    {{60, 2, 890}, {20, 5, 910}, {40, 3, 900}},
                    {"20,0000", "40,0000", "60,0000"},
                    0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Medienform, SortierenNimmtDasGitter)
{
    // The grid is read before sorting. The first row becomes 30.5 with viscosity 1.5, moves below
    // the 20 °C row and keeps its density 900.
    tabelle_zeigen({{10, 2, 900}, {20, 1, 890}});
    zelle_setzen(1, 0, QStringLiteral("30,5"));
    zelle_setzen(1, 1, QStringLiteral("1.5"));
    klicken(w->B_Sort);
    EXPECT_EQ(gezeigt(), (QList<QStringList>{{"20,0000", "1,0000", "890,0000"},
                                             {"30,5000", "1,5000", "900,0000"}}));
}

// ---------------------------------------------------------------------------------------------
// Loading, saving, resetting the liquid

TEST_F(Medienform, LadenZeigtDieDatei)
{
    // The record and P->Mediumdateiname get the file name with its extension, while the name field
    // shows it without.
    eintrag_anklicken(w->LB_Medium_2, QStringLiteral("Oel.FLU"));
    EXPECT_TRUE(sammler.meldungen.empty());
    EXPECT_EQ(F().Mediumname, QStringLiteral("Oel.FLU"));
    EXPECT_EQ(P->Mediumdateiname, QStringLiteral("Oel.FLU"));
    EXPECT_EQ(w->E_Medium_2->text(), QStringLiteral("Oel"));
    EXPECT_EQ(w->E_cp->text(), QStringLiteral("1,9000"));
    EXPECT_EQ(gezeigt(), (QList<QStringList>{{"20,0000", "50,0000", "900,0000"},
                                             {"80,0000", "10,0000", "860,0000"}}));
}

// One failing load: the page, the second message and its kind.
struct Ladefehler {
    const char* name;
    bool gas;
    const char* meldung;
    Meldungsart art;
};

class LadenFehlgeschlagen : public Medienform, public ::testing::WithParamInterface<Ladefehler> {};

TEST_P(LadenFehlgeschlagen, MeldetUndBehaeltDenNamen)
{
    // Both pages give the same first message. The second message differs between the pages in text
    // and kind. The name stays "Keines", and Mediumdateiname is emptied.
    const Ladefehler& f = GetParam();
    if (f.gas)
        gasseite();
    eintrag_anklicken(f.gas ? w->LB_Medium_1 : w->LB_Medium_2,
                      f.gas ? QStringLiteral("Kaputt.GAS") : QStringLiteral("Kaputt.FLU"));
    EXPECT_EQ(sammler.texte(), (QStringList{QStringLiteral("Fehler beim Lesen der Mediumsdatei!"),
                                            QString::fromUtf8(f.meldung)}));
    ASSERT_EQ(sammler.meldungen.size(), 2u);
    EXPECT_EQ(sammler.meldungen[1].art, f.art);
    EXPECT_EQ(f.gas ? G().Mediumname : F().Mediumname, QStringLiteral("Keines"));
    EXPECT_EQ(P->Mediumdateiname, QString());
}

INSTANTIATE_TEST_SUITE_P(Seiten, LadenFehlgeschlagen,
                         ::testing::Values(Ladefehler{"Fluessigkeit", false,
                                                      "Das Laden ist fehlgeschlagen",
                                                      Meldungsart::Information},
                                           Ladefehler{"Gas", true, "Das Laden ist Fehlgeschlagen !",
                                                      Meldungsart::Fehler}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Medienform, GetippterNameWirdGespeichert)
{
    // The name typed without an extension is saved as Wasser.FLU. Read back, the file holds the
    // three rows, then the end mark with zeros in slot 4.
    tabelle_zeigen({{0, 1.79L, 999.8L}, {10, 1.3L, 999.7L}, {20, 1, 998.2L}});
    ASSERT_EQ(F().Mediumname, QStringLiteral("Keines"));

    tippen(w->E_Medium_2, QStringLiteral("Wasser"));
    klicken(w->B_FLU_Speichern);

    EXPECT_TRUE(sammler.meldungen.empty()) << sammler.texte().join(u'|').toStdString();
    EXPECT_EQ(w->E_Medium_2->text(), QStringLiteral("Wasser"));
    EXPECT_EQ(F().Mediumname, QStringLiteral("Wasser.FLU"));
    EXPECT_EQ(P->Mediumdateiname, QStringLiteral("Wasser.FLU"));
    EXPECT_TRUE(eintraege(w->LB_Medium_2).contains(QStringLiteral("Wasser.FLU")));
    MediumFrecord gelesen;
    ASSERT_TRUE(Fluessigkeit_Lesen(ordner.path(), QStringLiteral("Wasser.FLU"), gelesen));
    EXPECT_EQ(gelesen.Mediumname, QStringLiteral("Wasser.FLU"));
    const Real T[] = {0, 10, 20, Tabellenende}, V[] = {1.79L, 1.3L, 1, 0},
               D[] = {999.8L, 999.7L, 998.2L, 0};
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(gelesen.Temperatur[k], T[k - 1]) << k;
        EXPECT_EQ(gelesen.Viskositaet[k], V[k - 1]) << k;
        EXPECT_EQ(gelesen.Dichte[k], D[k - 1]) << k;
    }
}

TEST_F(Medienform, ZuruecksetzenDannSpeichernIstLeer)
{
    // After the reset the series fields show the plain texts "0", "100" and "10", unlike the
    // formatted texts of a first showing. Saving right afterwards is refused with Datei_Leer, and
    // no file is added.
    eintrag_anklicken(w->LB_Medium_2, QStringLiteral("Oel.FLU"));
    const QStringList vorher = dateien();
    klicken(w->B_Zuruecksetzen_Fluessiigkeiten);
    EXPECT_EQ(w->E_Medium_2->text(), QStringLiteral("Keines"));
    EXPECT_EQ(w->E_Temp_unten->text(), QStringLiteral("0"));
    EXPECT_EQ(w->E_Temp_oben->text(), QStringLiteral("100"));
    EXPECT_EQ(w->E_Schrittweite->text(), QStringLiteral("10"));
    EXPECT_EQ(w->E_cp->text(), QStringLiteral("0"));
    EXPECT_EQ(F().cp, 0);
    EXPECT_EQ(gezeigt(), QList<QStringList>{Nullzeile});

    klicken(w->B_FLU_Speichern);
    EXPECT_EQ(sammler.texte(), QStringList{Datei_Leer});
    EXPECT_EQ(sammler.meldungen[0].art, Meldungsart::Information);
    EXPECT_EQ(dateien(), vorher);
}

// After a reset the row below the shown one holds zeros, not the end mark: the next reading of
// the grid takes two rows 0 / 0 / 0.
TEST_F(Medienform, NachDemZuruecksetzenZweiNullzeilen)
{
    // After the reset, Gitter_zu_Array reads the two rows into the record, and slot 3 becomes the
    // end mark. Dialog_Schreiben then shows two zero rows.
    eintrag_anklicken(w->LB_Medium_2, QStringLiteral("Oel.FLU"));
    klicken(w->B_Zuruecksetzen_Fluessiigkeiten);
    w->Gitter_zu_Array();
    EXPECT_EQ(F().Temperatur[3], Tabellenende);
    w->Dialog_Schreiben();
    EXPECT_EQ(gezeigt(), (QList<QStringList>{Nullzeile, Nullzeile}));
}

// ---------------------------------------------------------------------------------------------
// Gas page

class Gasseite : public Medienform {
  protected:
    // Every test in this group starts on the gas page.
    void SetUp() override
    {
        Medienform::SetUp();
        gasseite();
    }
    // Density and viscosity are fixed, c and cp are given. Each tippen moves the focus on, so the
    // field typed before loses it.
    void werte_tippen(const QString& c, const QString& cp)
    {
        tippen(w->E_Dichte_Norm, QStringLiteral("1,25"));
        tippen(w->E_Visk_Norm, QStringLiteral("0,0166"));
        tippen(w->E_Sutterlandkonstante, c);
        tippen(w->E_Spez_Waermeinhalt, cp);
    }
};

struct Gasfall {
    const char* name;
    const char *c, *cp;
    QStringList meldungen;
};

class GasSpeichern : public Gasseite, public ::testing::WithParamInterface<Gasfall> {};

TEST_P(GasSpeichern, PrueftKonstanteUndWaermeinhalt)
{
    // Every collected message must be of kind Fehler, and a file is written only when none came.
    // Both bad values are reported in one save, constant first. Grenze shows that 0,01 itself is
    // accepted.
    const Gasfall& f = GetParam();
    tippen(w->E_Medium_1, QStringLiteral("Stickstoff"));
    werte_tippen(QString::fromUtf8(f.c), QString::fromUtf8(f.cp));
    klicken(w->B_Gase_Speichern);

    EXPECT_EQ(sammler.texte(), f.meldungen);
    for (const Meldung& m : sammler.meldungen)
        EXPECT_EQ(m.art, Meldungsart::Fehler);
    const bool gespeichert = f.meldungen.isEmpty();
    EXPECT_EQ(QFileInfo::exists(pfad(QStringLiteral("Stickstoff.GAS"))), gespeichert);
    if (gespeichert) {
        MediumGrecord gelesen;
        ASSERT_TRUE(Gas_Lesen(ordner.path(), QStringLiteral("Stickstoff.GAS"), gelesen));
        EXPECT_EQ(gelesen.Mediumname, QStringLiteral("Stickstoff.GAS"));
        EXPECT_EQ(gelesen.DichteNorm, 1.25L);
        EXPECT_EQ(gelesen.VNorm, 0.0166L);
        EXPECT_TRUE(eintraege(w->LB_Medium_1).contains(QStringLiteral("Stickstoff.GAS")));
        EXPECT_EQ(w->E_Medium_1->text(), QStringLiteral("Stickstoff"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, GasSpeichern,
    ::testing::Values(
        Gasfall{"Gueltig", "104", "1,04", {}}, Gasfall{"Grenze", "0.01", "0,01", {}},
        // Between 0.0001 and 0.01 the value is refused with its message too.
        Gasfall{"KonstanteKlein", "0,005", "1,04", {Sutterland_Ungueltig}},
        Gasfall{"KonstanteSehrKlein", "0,00005", "1,04", {Sutterland_Ungueltig}},
        Gasfall{"WaermeinhaltKlein", "104", "0,005", {Cp_Ungueltig}},
        Gasfall{"BuchstabenInBeiden", "abc", "xyz", {Sutterland_Ungueltig, Cp_Ungueltig}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Gasseite, OhneNamenPiepUndMeldung)
{
    // Without a typed name the save gives a warning tone and Datei_Leer, and the folder stays as
    // it was.
    werte_tippen(QStringLiteral("104"), QStringLiteral("1,04"));
    const QStringList vorher = dateien();
    klicken(w->B_Gase_Speichern);
    EXPECT_EQ(sammler.toene, std::vector<Signalton>{Signalton::Warnung});
    EXPECT_EQ(sammler.texte(), QStringList{Datei_Leer});
    EXPECT_EQ(dateien(), vorher);
}

TEST_F(Gasseite, LuftHinUndZurueck)
{
    // Luft.GAS is removed, then saved again from the loaded values. The new file equals the old
    // one except for the name line: the fixture wrote "Luft", while the loaded record's name is
    // "Luft.GAS".
    const QByteArray inhalt = datei_lesen(pfad(QStringLiteral("Luft.GAS")));
    eintrag_anklicken(w->LB_Medium_1, QStringLiteral("Luft.GAS"));
    EXPECT_EQ(w->E_Medium_1->text(), QStringLiteral("Luft"));
    EXPECT_EQ(w->E_Dichte_Norm->text(), QStringLiteral("1,2930"));
    EXPECT_EQ(w->E_Visk_Norm->text(), QStringLiteral("0,0171"));
    EXPECT_EQ(w->E_Sutterlandkonstante->text(), QStringLiteral("110,0000"));
    EXPECT_EQ(w->E_Spez_Waermeinhalt->text(), QStringLiteral("1,0050"));
    EXPECT_EQ(P->Mediumdateiname, QStringLiteral("Luft.GAS"));

    ASSERT_TRUE(QFile::remove(pfad(QStringLiteral("Luft.GAS"))));
    klicken(w->B_Gase_Speichern);
    EXPECT_TRUE(sammler.meldungen.empty()) << sammler.texte().join(u'|').toStdString();
    EXPECT_EQ(datei_lesen(pfad(QStringLiteral("Luft.GAS"))),
              QByteArray(inhalt).replace("Luft\r\n", "Luft.GAS\r\n"));
}

TEST_F(Gasseite, Zuruecksetzen)
{
    // After the reset the record equals one named Keines with four zeros. The expansion field on
    // the other page shows "0" too.
    eintrag_anklicken(w->LB_Medium_1, QStringLiteral("Luft.GAS"));
    w->E_Ausdehnungszahl->setText(QStringLiteral("0,5"));
    klicken(w->B_Zuruecksetzen_Gae);
    const MediumGrecord leer{Text<40>("Keines"), 0, 0, 0, 0};
    EXPECT_TRUE(G() == leer);
    for (QLineEdit* e :
         {w->E_Dichte_Norm, w->E_Visk_Norm, w->E_Spez_Waermeinhalt, w->E_Sutterlandkonstante})
        EXPECT_EQ(e->text(), QStringLiteral("0,0000"));
    EXPECT_EQ(w->E_Medium_1->text(), QStringLiteral("Keines"));
    EXPECT_EQ(w->E_Ausdehnungszahl->text(), QStringLiteral("0"));
}

struct Pfadfall {
    const char* name;
    bool gas;
    const char* eingabe;
};

class NameMitPfad : public Gasseite, public ::testing::WithParamInterface<Pfadfall> {};

TEST_P(NameMitPfad, WirdAbgewiesen)
{
    // Names with "..", "/" or "\" get a warning naming the data folder, and the save then reports
    // Datei_Leer. The search covers the folder, its subfolder and its parent, so a Boese file
    // anywhere fails the test.
    const Pfadfall& f = GetParam();
    QDir(ordner.path()).mkdir(QStringLiteral("unter"));
    if (f.gas) {
        tippen(w->E_Medium_1, QString::fromUtf8(f.eingabe));
        werte_tippen(QStringLiteral("104"), QStringLiteral("1,04"));
        klicken(w->B_Gase_Speichern);
    } else {
        w->PageControl1->setCurrentWidget(w->TabSheet1);
        tippen(w->E_Medium_2, QString::fromUtf8(f.eingabe));
        klicken(w->B_FLU_Speichern);
    }
    ASSERT_EQ(sammler.meldungen.size(), 2u) << sammler.texte().join(u'|').toStdString();
    EXPECT_TRUE(sammler.meldungen[0].text.contains(QStringLiteral("Datenordner")))
        << "the reason is given";
    EXPECT_EQ(sammler.meldungen[0].art, Meldungsart::Warnung);
    EXPECT_EQ(sammler.meldungen[1].text, Datei_Leer) << "the name was not taken";
    EXPECT_EQ(f.gas ? G().Mediumname : F().Mediumname, QStringLiteral("Keines"));
    const QStringList alle =
        QDir(ordner.path()).entryList(QDir::Files) +
        QDir(pfad(QStringLiteral("unter"))).entryList(QDir::Files) +
        QFileInfo(ordner.path()).dir().entryList({QStringLiteral("Boese*")}, QDir::Files);
    for (const QString& datei : alle)
        EXPECT_FALSE(datei.contains(QStringLiteral("Boese"))) << datei.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Namen, NameMitPfad,
                         ::testing::Values(Pfadfall{"FluessigkeitDarueber", false, "../Boese"},
                                           Pfadfall{"FluessigkeitUnterordner", false,
                                                    "unter/Boese"},
                                           Pfadfall{"GasRueckstrich", true, "unter\\Boese"},
                                           Pfadfall{"GasDarueber", true, "../Boese"}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------
// The trailing section: conductivity per row, critical point, keys the program does not know

// Classic medium files as the editor writes them in German: the name line is the file name, the
// numbers have a decimal comma; `abschnitt` is appended.
QByteArray oel_datei(const char* abschnitt)
{
    // Ends with cp 1,9 just before the appended section, which the endsWith check in
    // WaermeleitfaehigkeitSpeichernUndLaden relies on.
    return QByteArray("Dick.FLU\r\n0\r\n20\r\n50\r\n900\r\n80\r\n10\r\n860\r\n99999\r\n0\r\n0\r\n"
                      "1,9\r\n") +
           abschnitt;
}

// Name line and four numbers, then the section.
QByteArray gas_datei(const char* abschnitt)
{
    return QByteArray("Erdgas.GAS\r\n0,7175\r\n174\r\n0,0102\r\n2,16\r\n") + abschnitt;
}

struct Rundlauf {
    const char* name;
    bool gas;
    const char* abschnitt;
};

class Unveraendert : public Medienform, public ::testing::WithParamInterface<Rundlauf> {};

// Loading and saving without an edit gives the file back byte for byte, with or without the
// section, its unknown keys included.
TEST_P(Unveraendert, LadenUndSpeichernGibtDieDateiZurueck)
{
    // The file is removed before saving, so the comparison shows that the save wrote every byte,
    // not that an untouched file was left.
    const Rundlauf& f = GetParam();
    const QString name = f.gas ? QStringLiteral("Erdgas.GAS") : QStringLiteral("Dick.FLU");
    const QByteArray inhalt = f.gas ? gas_datei(f.abschnitt) : oel_datei(f.abschnitt);
    datei_schreiben(pfad(name), inhalt);
    // FormActivate reads the lists again, so the file just written can be clicked.
    w->FormActivate();
    if (f.gas)
        gasseite();
    eintrag_anklicken(f.gas ? w->LB_Medium_1 : w->LB_Medium_2, name);
    ASSERT_TRUE(QFile::remove(pfad(name)));
    klicken(f.gas ? w->B_Gase_Speichern : w->B_FLU_Speichern);
    EXPECT_TRUE(sammler.meldungen.empty()) << sammler.texte().join(u'|').toStdString();
    EXPECT_EQ(datei_lesen(pfad(name)), inhalt);
}

INSTANTIATE_TEST_SUITE_P(
    Dateien, Unveraendert,
    ::testing::Values(Rundlauf{"FluessigkeitOhneAbschnitt", false, ""},
                      Rundlauf{"FluessigkeitMitAbschnitt", false,
                               "[Flusszehrung]\r\nWaermeleitfaehigkeit=0.13; 0.125\r\n"
                               "Hersteller=Muster & Sohn\r\n"},
                      // A line that does not fit the table is kept as it was.
                      Rundlauf{"FluessigkeitZeileOhneTabelle", false,
                               "[Flusszehrung]\r\nWaermeleitfaehigkeit=0.13\r\n"},
                      Rundlauf{"GasOhneAbschnitt", true, ""},
                      Rundlauf{"GasMitAbschnitt", true,
                               "[Flusszehrung]\r\nTkrit=190.564\r\npkrit=45.992\r\n"
                               "omega=0.01142\r\nQuelle=NIST Webbook\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Medienform, WaermeleitfaehigkeitSpeichernUndLaden)
{
    // The file holds conductivities 0.2 and 0.2 and an unknown key, Hersteller.
    datei_schreiben(pfad(QStringLiteral("Dick.FLU")),
                    oel_datei("[Flusszehrung]\r\nWaermeleitfaehigkeit=0.2; 0.2\r\n"
                              "Hersteller=Muster\r\n"));
    w->FormActivate();
    eintrag_anklicken(w->LB_Medium_2, QStringLiteral("Dick.FLU"));
    EXPECT_EQ(w->SG_Medien->horizontalHeaderItem(3)->text(),
              QStringLiteral("Wärmeleitfähigkeit [W/(m K)]"));
    // Conductivity is shown as written, "0,2", not with four decimals. It is saved with points and
    // "; " between rows, ahead of the kept key.
    EXPECT_EQ(zelle(1, 3), QStringLiteral("0,2"));
    zelle_setzen(1, 3, QStringLiteral("0,135"));
    zelle_setzen(2, 3, QStringLiteral("0.1275"));
    klicken(w->B_FLU_Speichern);
    EXPECT_TRUE(sammler.meldungen.empty()) << sammler.texte().join(u'|').toStdString();
    EXPECT_TRUE(datei_lesen(pfad(QStringLiteral("Dick.FLU")))
                    .endsWith("1,9\r\n[Flusszehrung]\r\nWaermeleitfaehigkeit=0.135; 0.1275\r\n"
                              "Hersteller=Muster\r\n"));

    // Emptied, the column writes no line; the unknown key stays.
    w->PageControl1Enter();
    // After PageControl1Enter the file is loaded again. The two saved values come back as 0.135
    // and 0.1275.
    eintrag_anklicken(w->LB_Medium_2, QStringLiteral("Dick.FLU"));
    EXPECT_EQ(F().Waermeleitfaehigkeit, (std::vector<Real>{0.135, 0.1275}));
    EXPECT_EQ(zelle(2, 3), QStringLiteral("0,1275"));
    zelle_setzen(1, 3, QString());
    zelle_setzen(2, 3, QStringLiteral(" "));
    klicken(w->B_FLU_Speichern);
    EXPECT_TRUE(sammler.meldungen.empty()) << sammler.texte().join(u'|').toStdString();
    EXPECT_EQ(datei_lesen(pfad(QStringLiteral("Dick.FLU"))),
              oel_datei("[Flusszehrung]\r\nHersteller=Muster\r\n"));
}

TEST_F(Medienform, SortierenNimmtDieWaermeleitfaehigkeitMit)
{
    // Conductivity moves with its row: 0,11 was on the 60 °C row, so it ends up last.
    tabelle_zeigen({{60, 2, 890}, {20, 5, 910}, {40, 3, 900}});
    zelle_setzen(1, 3, QStringLiteral("0,11"));
    zelle_setzen(2, 3, QStringLiteral("0,13"));
    zelle_setzen(3, 3, QStringLiteral("0,12"));
    klicken(w->B_Sort);
    EXPECT_EQ(gezeigte_temperaturen(), (QStringList{"20,0000", "40,0000", "60,0000"}));
    EXPECT_EQ((QStringList{zelle(1, 3), zelle(2, 3), zelle(3, 3)}),
              (QStringList{"0,13", "0,12", "0,11"}));
}

struct Lueckenfall {
    const char* name;
    const char *zeile1, *zeile2;
    int zeile; // the row the message names
};

class WaermeleitfaehigkeitLuecke : public Medienform,
                                   public ::testing::WithParamInterface<Lueckenfall> {};

// A conductivity holds for every row or for none: a gap is refused and the file stays.
TEST_P(WaermeleitfaehigkeitLuecke, WirdAbgewiesen)
{
    // An empty, zero or negative value counts as missing, and the message names the row of the
    // first bad one. The save fails with two messages, the file stays as it was, and the record
    // keeps its name.
    const Lueckenfall& f = GetParam();
    const QByteArray vorher = datei_lesen(pfad(QStringLiteral("Oel.FLU")));
    eintrag_anklicken(w->LB_Medium_2, QStringLiteral("Oel.FLU"));
    zelle_setzen(1, 3, QString::fromUtf8(f.zeile1));
    zelle_setzen(2, 3, QString::fromUtf8(f.zeile2));
    klicken(w->B_FLU_Speichern);
    ASSERT_EQ(sammler.meldungen.size(), 2u) << sammler.texte().join(u'|').toStdString();
    EXPECT_TRUE(sammler.meldungen[0].text.startsWith(
        QStringLiteral("Die Wärmeleitfähigkeit in Zeile %1 fehlt").arg(f.zeile)))
        << sammler.meldungen[0].text.toStdString();
    EXPECT_EQ(sammler.meldungen[1].text, QStringLiteral("Das Speichern ist fehlgeschlagen"));
    EXPECT_EQ(datei_lesen(pfad(QStringLiteral("Oel.FLU"))), vorher);
    EXPECT_EQ(F().Mediumname, QStringLiteral("Oel.FLU"));
}

INSTANTIATE_TEST_SUITE_P(Faelle, WaermeleitfaehigkeitLuecke,
                         ::testing::Values(Lueckenfall{"ZweiteLeer", "0,13", "", 2},
                                           Lueckenfall{"ErsteLeer", "", "0,13", 1},
                                           Lueckenfall{"Null", "0", "0,13", 1},
                                           Lueckenfall{"Negativ", "0,13", "-0,1", 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Gasseite, KritischerPunktSpeichernUndLaden)
{
    // The file has a section with only an unknown key, so all three critical fields start empty.
    datei_schreiben(pfad(QStringLiteral("Erdgas.GAS")),
                    gas_datei("[Flusszehrung]\r\nQuelle=Messung 2019\r\n"));
    w->FormActivate();
    eintrag_anklicken(w->LB_Medium_1, QStringLiteral("Erdgas.GAS"));
    for (QLineEdit* e : {w->E_Tkrit, w->E_pkrit, w->E_omega})
        EXPECT_EQ(e->text(), QString());
    tippen(w->E_Tkrit, QStringLiteral("190,564"));
    tippen(w->E_pkrit, QStringLiteral("45.992"));
    tippen(w->E_omega, QStringLiteral("0,01142"));
    // What was typed survives a change of page.
    w->PageControl1->setCurrentWidget(w->TabSheet1);
    // pkrit was typed with a point and shows with a comma after the page change, so the page
    // change read it.
    gasseite();
    EXPECT_EQ(w->E_pkrit->text(), QStringLiteral("45,992"));
    klicken(w->B_Gase_Speichern);
    EXPECT_TRUE(sammler.meldungen.empty()) << sammler.texte().join(u'|').toStdString();
    // Tkrit, pkrit and omega are written with points, ahead of the kept Quelle key.
    EXPECT_EQ(datei_lesen(pfad(QStringLiteral("Erdgas.GAS"))),
              gas_datei("[Flusszehrung]\r\nTkrit=190.564\r\npkrit=45.992\r\nomega=0.01142\r\n"
                        "Quelle=Messung 2019\r\n"));

    w->PageControl1Enter();
    gasseite();
    eintrag_anklicken(w->LB_Medium_1, QStringLiteral("Erdgas.GAS"));
    // With all three values read back, Kritisch is set.
    EXPECT_TRUE(G().Kritisch);
    EXPECT_EQ(G().Tkrit, Real(190.564));
    EXPECT_EQ(w->E_omega->text(), QStringLiteral("0,01142"));

    // Three empty fields: the ideal gas again, the unknown key stays.
    for (QLineEdit* e : {w->E_Tkrit, w->E_pkrit, w->E_omega}) {
        // Typing empty text leaves the old text selected, and Delete removes it.
        tippen(e, QString());
        QTest::keyClick(e, Qt::Key_Delete);
    }
    klicken(w->B_Gase_Speichern);
    EXPECT_TRUE(sammler.meldungen.empty()) << sammler.texte().join(u'|').toStdString();
    EXPECT_EQ(datei_lesen(pfad(QStringLiteral("Erdgas.GAS"))),
              gas_datei("[Flusszehrung]\r\nQuelle=Messung 2019\r\n"));
}

// A file with only some of the three shows them; saving them as they are is refused, and so is
// a value that is no number.
struct Kritischfall {
    // The field texts of one refused critical point and the message expected.
    const char* name;
    const char *Tkrit, *pkrit, *omega;
    const char* meldung;
};

class KritischAbgewiesen : public Gasseite, public ::testing::WithParamInterface<Kritischfall> {};

TEST_P(KritischAbgewiesen, MeldetUndLaesstDieDatei)
{
    const Kritischfall& f = GetParam();
    // The file has Tkrit only. Kritisch stays false, yet Tkrit is still shown in its field.
    const QByteArray vorher = gas_datei("[Flusszehrung]\r\nTkrit=190.564\r\nQuelle=X\r\n");
    datei_schreiben(pfad(QStringLiteral("Erdgas.GAS")), vorher);
    w->FormActivate();
    eintrag_anklicken(w->LB_Medium_1, QStringLiteral("Erdgas.GAS"));
    EXPECT_FALSE(G().Kritisch);
    EXPECT_EQ(w->E_Tkrit->text(), QStringLiteral("190,564"));
    EXPECT_EQ(w->E_pkrit->text(), QString());
    texte({{w->E_Tkrit, f.Tkrit}, {w->E_pkrit, f.pkrit}, {w->E_omega, f.omega}});
    klicken(w->B_Gase_Speichern);
    // Exactly one message, and the file is unchanged byte for byte. This covers an incomplete
    // triple, an omega that is no number, and a pkrit of zero.
    EXPECT_EQ(sammler.texte(), QStringList{QString::fromUtf8(f.meldung)});
    EXPECT_EQ(datei_lesen(pfad(QStringLiteral("Erdgas.GAS"))), vorher);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, KritischAbgewiesen,
    ::testing::Values(
        Kritischfall{"WieGelesen", "190,564", "", "",
                     "Tkrit, pkrit und omega gelten nur zusammen: bitte alle drei "
                     "eingeben oder alle drei Felder leeren."},
        Kritischfall{"KeineZahl", "190,564", "45,99", "klein", "Der Wert für omega ist ungültig !"},
        Kritischfall{"DruckNull", "190,564", "0", "0,01", "Der Wert für pkrit ist ungültig !"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------
// Calculators

TEST_F(Gasseite, SutterlandkonstanteUebernehmen)
{
    // Berechnen reads the fields before opening the modal C_Form. 100 °C with viscosity 0,0218
    // gives 122,7. OK writes that value into the record and the field, and opening the calculator
    // again starts from zeros.
    tippen(w->E_Visk_Norm, QStringLiteral("0,0171"));
    klicken(w->Berechnen);
    TC_Form* c = w->C_Form;
    ASSERT_TRUE(c->isVisible());
    EXPECT_TRUE(c->isModal());
    ASSERT_TRUE(aktiv_geworden(c));
    EXPECT_EQ(G().VNorm, 0.0171L) << "Berechnen reads the fields first";
    EXPECT_EQ(c->E_Temp_2->text(), QStringLiteral("0,0000"));
    EXPECT_EQ(c->L_Status->text(), QStringLiteral("Die Berechnung ist noch nicht möglich"));

    c->E_Temp_2->setText(QStringLiteral("100"));
    c->E_Visk_2->setText(QStringLiteral("0,0218"));
    klicken(c->B_Berechnen);
    EXPECT_EQ(c->L_Sutterlandkonstante->text(), QStringLiteral("122,7000"));
    EXPECT_EQ(c->L_Status->text(), QStringLiteral("Die Berechnung ist OK"));

    klicken(c->OKBtn);
    EXPECT_FALSE(c->isVisible());
    EXPECT_NEAR(G().c, 122.7L, 1e-9);
    EXPECT_EQ(w->E_Sutterlandkonstante->text(), QStringLiteral("122,7000"));

    // Shown again, the calculator starts from zero.
    w->activateWindow();
    ASSERT_TRUE(aktiv_geworden(w.get()));
    klicken(w->Berechnen);
    ASSERT_TRUE(aktiv_geworden(c));
    EXPECT_EQ(c->L_Sutterlandkonstante->text(), QStringLiteral("0,0000"));
    EXPECT_EQ(c->E_Visk_2->text(), QStringLiteral("0,0000"));
}

struct Sutherlandknopf {
    const char* name;
    const char* visk_2;
    bool ok; // OK or cancel
    Real c;
    const char* status;
};

class SutherlandRechner : public Gasseite, public ::testing::WithParamInterface<Sutherlandknopf> {};

TEST_P(SutherlandRechner, OkUndAbbrechen)
{
    // c starts at 50. Cancel keeps 50 even after a successful calculation. A second viscosity of 1
    // gives no result.
    const Sutherlandknopf& f = GetParam();
    G().c = 50;
    G().VNorm = 0.0171L;
    w->Dialog_Schreiben();
    TC_Form* c = w->C_Form;
    klicken(w->Berechnen);
    ASSERT_TRUE(aktiv_geworden(c));
    c->E_Temp_2->setText(QStringLiteral("100"));
    c->E_Visk_2->setText(QString::fromUtf8(f.visk_2));
    klicken(c->B_Berechnen);
    EXPECT_EQ(c->L_Status->text(), QString::fromUtf8(f.status));
    klicken(f.ok ? c->OKBtn : c->CancelBtn);
    EXPECT_FALSE(c->isVisible());
    EXPECT_NEAR(G().c, f.c, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, SutherlandRechner,
    ::testing::Values(Sutherlandknopf{"Abbrechen", "0,0218", false, 50, "Die Berechnung ist OK"},
                      // An unreachable target leaves 0, and OK stores it.
                      Sutherlandknopf{"OkOhneErgebnis", "1", true, 0,
                                      "Die Berechnung ist noch nicht möglich"}),
    [](const auto& info) { return std::string(info.param.name); });

struct Startfall {
    const char* name;
    const char *unten, *oben;
    const char *T1, *T2;
};

class AusdehnungStart : public Medienform, public ::testing::WithParamInterface<Startfall> {};

TEST_P(AusdehnungStart, TemperaturenAusDemEditor)
{
    // The expansion calculator is not modal. Its temperatures start from the editor's lower and
    // upper series fields, formatted, while its densities and result start at zero.
    const Startfall& f = GetParam();
    texte({{w->E_Temp_unten, f.unten}, {w->E_Temp_oben, f.oben}});
    klicken(w->B_Berechnen_Ausdehnungszahl_FLU);
    TF_Ausdehnung_FLU* a = w->F_Ausdehnung_FLU;
    ASSERT_TRUE(aktiv_geworden(a));
    EXPECT_FALSE(a->isModal());
    EXPECT_EQ(a->E_Temp_1->text(), QString::fromUtf8(f.T1));
    EXPECT_EQ(a->E_Temp_2->text(), QString::fromUtf8(f.T2));
    EXPECT_EQ(a->E_Dichte_1->text(), QStringLiteral("0,0000"));
    EXPECT_EQ(a->E_Ausdehnungszahl->text(), QStringLiteral("0,0000"));
    a->close();
}

INSTANTIATE_TEST_SUITE_P(
    Felder, AusdehnungStart,
    ::testing::Values(Startfall{"Zahlen", "20", "60", "20,0000", "60,0000"},
                      Startfall{"KommaUndPunkt", "-5,5", "1.5", "-5,5000", "1,5000"},
                      // A field that holds no number starts with 0.
                      Startfall{"KeineZahl", "warm", "60", "0,0000", "60,0000"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Medienform, AusdehnungszahlUebernehmen)
{
    w->E_Temp_unten->setText(QStringLiteral("20"));
    w->E_Temp_oben->setText(QStringLiteral("60"));
    klicken(w->B_Berechnen_Ausdehnungszahl_FLU);
    TF_Ausdehnung_FLU* a = w->F_Ausdehnung_FLU;
    ASSERT_TRUE(aktiv_geworden(a));
    // 998,2 at 20 °C and 983.2 at 60 °C match a drop of 15 over 40 K, that is 0.375, shown as
    // "0,3750". After OK the value is kept in Ausdehnungszahl, and the editor shows it once it is
    // active again.
    a->E_Dichte_1->setText(QStringLiteral("998,2"));
    a->E_Dichte_2->setText(QStringLiteral("983.2"));
    klicken(a->B_Berechnen);
    EXPECT_EQ(a->E_Ausdehnungszahl->text(), QStringLiteral("0,3750"));
    klicken(a->OKBtn);
    EXPECT_FALSE(a->isVisible());
    EXPECT_EQ(w->Ausdehnungszahl, 0.375L);

    // Shown when the editor becomes active again.
    w->activateWindow();
    ASSERT_TRUE(aktiv_geworden(w.get()));
    EXPECT_EQ(w->E_Ausdehnungszahl->text(), QStringLiteral("0,3750"));
    EXPECT_TRUE(sammler.meldungen.empty());
}

struct Ausdehnungsmeldung {
    const char* name;
    const char *T1, *rho1, *T2, *rho2;
    const char* meldung;
};

class AusdehnungAbgewiesen : public Medienform,
                             public ::testing::WithParamInterface<Ausdehnungsmeldung> {};

TEST_P(AusdehnungAbgewiesen, MeldetUndBehaeltDasErgebnis)
{
    const Ausdehnungsmeldung& f = GetParam();
    // The calculator exists before it is shown, so the pointer is taken before the click.
    TF_Ausdehnung_FLU* a = w->F_Ausdehnung_FLU;
    klicken(w->B_Berechnen_Ausdehnungszahl_FLU);
    ASSERT_TRUE(aktiv_geworden(a));
    texte({{a->E_Temp_1, f.T1},
           {a->E_Dichte_1, f.rho1},
           {a->E_Temp_2, f.T2},
           {a->E_Dichte_2, f.rho2}});
    // A refused calculation shows an error, leaves the result at "0,0000" and keeps what was
    // typed.
    klicken(a->B_Berechnen);
    EXPECT_EQ(sammler.texte(), QStringList{QString::fromUtf8(f.meldung)});
    EXPECT_EQ(sammler.meldungen[0].art, Meldungsart::Fehler);
    EXPECT_EQ(a->E_Ausdehnungszahl->text(), QStringLiteral("0,0000"));
    EXPECT_EQ(a->E_Dichte_1->text(), QString::fromUtf8(f.rho1)) << "what was typed stays";
    a->close();
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, AusdehnungAbgewiesen,
    ::testing::Values(Ausdehnungsmeldung{"GleicheTemperatur", "20", "998,2", "20", "983,2",
                                         "Die erste Temperatur muß kleiner als die zweite sein"},
                      Ausdehnungsmeldung{
                          "GleicheDichte", "20", "998,2", "60", "998,2",
                          "Die erste und die zweite Dichte müssen unterschiedlich sein"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Medienform, AusdehnungOkOhneZahlBleibtOffen)
{
    TF_Ausdehnung_FLU* a = w->F_Ausdehnung_FLU;
    klicken(w->B_Berechnen_Ausdehnungszahl_FLU);
    ASSERT_TRUE(aktiv_geworden(a));
    // An OK with no number in the result field gives an error and leaves the dialog open. Cancel
    // then closes it, and Ausdehnungszahl stays 2 throughout.
    w->Ausdehnungszahl = 2;
    a->E_Ausdehnungszahl->setText(QStringLiteral("---"));
    klicken(a->OKBtn);
    EXPECT_EQ(sammler.texte(),
              QStringList{QStringLiteral("Unzulässige Eingabe für die Ausdehnungszahl")});
    EXPECT_EQ(sammler.meldungen[0].art, Meldungsart::Fehler);
    EXPECT_TRUE(a->isVisible());
    EXPECT_EQ(w->Ausdehnungszahl, 2);
    klicken(a->CancelBtn);
    EXPECT_FALSE(a->isVisible());
    EXPECT_EQ(w->Ausdehnungszahl, 2);
}

} // namespace

namespace {

// The editor prints its working record as it stands; the norm density comes from a 20 °C entry.
struct Druckfall {
    // The table rows, whether the missing 20 °C message is expected, and the norm density text
    // expected in the printout.
    const char* name;
    std::vector<std::array<Real, 3>> zeilen;
    bool meldung;
    const char* dichte_norm;
};

class EditorDrucken : public Medienform, public ::testing::WithParamInterface<Druckfall> {};

TEST_P(EditorDrucken, FluessigkeitMitNormdichteAus20Grad)
{
    const auto schema = deutsch();
    MediumFrecord& M = P->Editor_Fluessigkeit;
    M.Mediumname = QStringLiteral("oel.FLU");
    // Slots start at 1 and the end mark follows the last row.
    int i = 1;
    for (const auto& z : GetParam().zeilen) {
        M.Temperatur[i] = z[0];
        M.Viskositaet[i] = z[1];
        M.Dichte[i] = z[2];
        ++i;
    }
    M.Temperatur[i] = Tabellenende;
    Aufzeichnung aufzeichnung;
    // The print job draws into an Aufzeichnung instead of a printer, so its texts and page count
    // can be searched.
    w->Druckausgabe = [&](const std::function<void(Druckflaeche&)>& auftrag) {
        auftrag(aufzeichnung);
    };
    Meldungen_Sammeln sammler;
    w->B_Drucken_F_MediendatenClick();

    EXPECT_EQ(sammler.texte().contains(
                  QStringLiteral("Es konnte kein Wert für die Dichte bei 20°C gefunden")),
              GetParam().meldung);
    // The name "oel.FLU" is printed as "Oel": capitalised and without its extension. Without a 20
    // °C row the norm density prints as "0,0000" with a message; with one it prints 995,5. The
    // output is always one page.
    ASSERT_NE(aufzeichnung.finden(QStringLiteral("Mediumdaten")), nullptr);
    EXPECT_NE(aufzeichnung.finden(QStringLiteral("Oel")), nullptr);
    EXPECT_NE(aufzeichnung.finden(QString::fromUtf8(GetParam().dichte_norm)), nullptr);
    EXPECT_EQ(aufzeichnung.seiten.size(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, EditorDrucken,
    ::testing::Values(Druckfall{"ohne_20_grad", {{10, 2, 1000}, {30, 1, 990}}, true, "0,0000"},
                      Druckfall{"mit_20_grad",
                                {{10, 2, 1000}, {20, 1.5L, 995.5L}, {30, 1, 990}},
                                false,
                                "995,5000"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Medienform, GasDruckenZeigtDieWerteMitZweiStellen)
{
    const auto schema = deutsch();
    P->Editor_Gas.Mediumname = QStringLiteral("Luft.GAS");
    P->Editor_Gas.DichteNorm = 1.293L;
    Aufzeichnung aufzeichnung;
    w->Druckausgabe = [&](const std::function<void(Druckflaeche&)>& auftrag) {
        auftrag(aufzeichnung);
    };
    w->B_G_Mediendaten_druckenClick();
    // The gas printout rounds to two decimals, so 1.293 prints as "1,29".
    EXPECT_NE(aufzeichnung.finden(QStringLiteral("1,29")), nullptr);
    EXPECT_NE(aufzeichnung.finden(QStringLiteral("gasförmig")), nullptr);
}

} // namespace
