// SPDX-License-Identifier: GPL-3.0-or-later
// Window tests of the page "Eingabe der Teile": what each command writes into the part table.

#include <gtest/gtest.h>

#include "calc/rechenhilfen.h"
#include "elementbibliothek.h"
#include "elemente.h"
#include "hauptfenster.h"
#include "meldungen.h"
#include "pruefhilfen.h"
#include "seite_teile.h"
#include "textdatei.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <functional>

namespace {

// The warning expected when a part would be added to a run that already holds 100 parts.
const QString Voll = QStringLiteral("Ein Strang kann höchstens 100 Teile enthalten.");

// A fresh main window with its parts page in front; no medium is needed to enter parts.
class Teile : public ::testing::Test {
  protected:
    // The window is built in the constructor, and whether it became active is only recorded:
    // gtest's ASSERT macros cannot be used in a constructor, so SetUp checks the flag.
    Teile()
    {
        QApplication::setQuitOnLastWindowClosed(false);
        // Fields are initialised in declaration order, so P and the temporary folder already exist
        // here. The folder is the window's data folder.
        w = std::make_unique<TMainform>(*P, ordner.path());
        w->show();
        w->activateWindow();
        // Waits until the window is active or the wait times out; keyboard input in the tests
        // needs an active window.
        fenster_aktiv = QTest::qWaitForWindowActive(w.get());
        // The parts page is put in front for every test.
        w->TB_1->setCurrentWidget(w->TabSheet3);
    }
    ~Teile() override
    {
        // The focus is cleared before the window is destroyed, so no widget of it remains the
        // application's focus widget.
        if (QWidget* fokus = QApplication::focusWidget())
            fokus->clearFocus();
        w.reset();
    }
    void SetUp() override
    {
        // An ASSERT here stops the test before its body runs.
        ASSERT_TRUE(fenster_aktiv) << "the window never became active";
        // A new project's current run starts empty; every test relies on that.
        ASSERT_EQ(r().Anz_Teile, 0);
        // Discards beeps and messages raised while the window was built, so each test counts only
        // its own.
        sammler.leeren();
    }

    // The project's current run; all parts below belong to it.
    StrangRecord& r() { return P->Akt(); }
    // Parts are counted from 1, as in teil(1) for the first row of the grid.
    TeilRecord& teil(int i) { return P->Teil(i); }

    // Focus, select all and Delete empty the field first, and then the text arrives as key
    // presses, so the field's own key handling runs. An empty text leaves the field empty.
    void tippen(QLineEdit* feld, const QString& text)
    {
        feld->setFocus();
        feld->selectAll();
        QTest::keyClick(feld, Qt::Key_Delete);
        QTest::keyClicks(feld, text);
    }
    void klicken(TEImage* knopf)
    {
        // Clicks the middle of the button, as a user would.
        QTest::mouseClick(knopf, Qt::LeftButton, {}, knopf->rect().center());
    }
    void zeile_anklicken(QListWidget* liste, int zeile)
    {
        // An ASSERT inside a helper returns only from the helper.
        QListWidgetItem* eintrag = liste->item(zeile);
        ASSERT_NE(eintrag, nullptr) << zeile;
        // Scrolls first, so the item's rectangle lies in the viewport and the click hits it.
        liste->scrollToItem(eintrag);
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {},
                          liste->visualItemRect(eintrag).center());
    }
    QString zelle(int z, int s) const
    {
        // Rows that were never filled have no item and read as an empty string.
        const QTableWidgetItem* i = w->TabSheet3->SG_Teile->item(z, s);
        return i ? i->text() : QString();
    }

    // Parts "Teil 1" … "Teil n" with count i and zeta i, shown in the grid.
    void teile_fuellen(int n)
    {
        // Slots 1 … n are filled before the count is set, and then the grid is drawn once.
        for (int i = 1; i <= n; ++i) {
            TeilRecord t = element(i, i);
            t.Benennung = QStringLiteral("Teil %1").arg(i);
            teil(i) = t;
        }
        r().Anz_Teile = n;
        // Shows the current run in the grid; without it the grid would still show the empty run.
        w->Dialog_Strangdaten_Schreiben();
    }
    QStringList namen() const
    {
        // The names of the parts in order, up to the run's count; slots beyond it are left out.
        QStringList n;
        for (int i = 1; i <= P->Akt().Anz_Teile; ++i)
            n << P->Teil(i).Benennung.str();
        return n;
    }

    // Declared first, so it is built before the window and destroyed after it. The tests type and
    // expect decimal commas.
    Gebietsschema schema = deutsch();
    // The window's data folder; the element library file is written into it, and it is removed
    // together with the fixture.
    QTemporaryDir ordner;
    // Collects beeps in toene and messages in meldungen, so the tests can check them.
    Meldungen_Sammeln sammler;
    // Declared before w, because the window is built on *P.
    std::unique_ptr<Projekt> P = std::make_unique<Projekt>();
    std::unique_ptr<TMainform> w;
    bool fenster_aktiv = false;
};

// ---------------------------------------------------------------------------------------------
// Appending: every command works at its first click into a fresh run.

struct Anhaengefall {
    // Used as the test's name, so it may hold only letters, digits and underscores.
    std::string name;
    // A pointer to a member of the parts page; null means no count is typed.
    QLineEdit* Seite_Teile::*feld; // count field, or none
    QString text;
    // A pointer to the list a row is chosen from, with the row index; null means no list is used.
    QListWidget* Seite_Teile::*liste; // list to choose from, or none
    int zeile;
    TEImage* Seite_Teile::*knopf;
    QString benennung;
    // The expected count and zeta value; a pipe has zeta -1.
    Real stueck, zeta;
    int typ;
    // The expected grid texts of columns 0 and 2; a pipe shows "-" for its zeta value.
    QString gitter_stueck, gitter_zeta;
};

class TeileAnhaengen : public Teile, public ::testing::WithParamInterface<Anhaengefall> {};

TEST_P(TeileAnhaengen, SchreibtDasTeilUndZeigtEs)
{
    const Anhaengefall& f = GetParam();
    // The list row is chosen before the count is typed, so the click afterwards appends the chosen
    // entry.
    if (f.liste)
        zeile_anklicken(w->TabSheet3->*f.liste, f.zeile);
    if (f.feld)
        tippen(w->TabSheet3->*f.feld, f.text);
    klicken(w->TabSheet3->*f.knopf);

    // Each case starts from an empty run, so exactly one part is added.
    ASSERT_EQ(r().Anz_Teile, 1);
    EXPECT_EQ(teil(1).Benennung.str(), f.benennung);
    EXPECT_EQ(teil(1).Stueck, f.stueck);
    EXPECT_NEAR(teil(1).Zeta, f.zeta, 1e-15);
    EXPECT_EQ(teil(1).Typ, f.typ);
    // A valid append neither beeps nor shows a message.
    EXPECT_TRUE(sammler.toene.empty());
    EXPECT_TRUE(sammler.meldungen.empty());
    EXPECT_EQ(zelle(0, 0), f.gitter_stueck);
    EXPECT_EQ(zelle(0, 1), f.benennung);
    EXPECT_EQ(zelle(0, 2), f.gitter_zeta);
    // Row 1 stays empty because the run holds only one part.
    EXPECT_EQ(zelle(1, 1), QString()) << "only one row is filled";
}

// Four decimals with the German comma, as the grid shows them.
QString komma(Real x)
{
    // For example, 0.24 becomes "0,2400", the form column 2 uses for zeta values.
    return QString::number(double(x), 'f', 4).replace(QLatin1Char('.'), QLatin1Char(','));
}

std::vector<Anhaengefall> anhaengefaelle()
{
    std::vector<Anhaengefall> v;
    // A 12,5 m pipe: the count holds the length, and the zeta of -1 shows as "-".
    v.push_back({"Rohr", &Seite_Teile::E_Meter, QStringLiteral("12,5"), nullptr, 0,
                 &Seite_Teile::B_Meter, QStringLiteral("Rohr"), 12.5L, -1, Typ_Rohr,
                 QStringLiteral("12,5000"), QStringLiteral("-")});
    // A point is taken as a decimal separator too: "0.25" gives 0.25 m.
    v.push_back({"RohrMitPunkt", &Seite_Teile::E_Meter, QStringLiteral("0.25"), nullptr, 0,
                 &Seite_Teile::B_Meter, QStringLiteral("Rohr"), 0.25L, -1, Typ_Rohr,
                 QStringLiteral("0,2500"), QStringLiteral("-")});
    // Index i is the row chosen in CB_Armatur, so this order must match the list's rows.
    const std::pair<const char*, Real> armaturen[] = {
        {"Geradesitzventil", 6.0L}, {"Schrägsitzventil", 2.0L},
        {"Eckventil", 4.0L},        {"Hahn", 1.2L},
        {"Eckhahn", 3.0L},          {"Kugelhahn", 0.5L},
        {"Schieber", 0.5L},         {"Klappe", 1.0L},
        {"Rückschlagklappe", 1.5L}, {"Rückschlagventil", 8.0L},
        {"Schmutzfänger", 2.0L}};
    // 11 is the number of entries in armaturen.
    for (int i = 0; i < 11; ++i) {
        const QString name = QString::fromUtf8(armaturen[i].first);
        // Every fitting is added with count 3 through the button EImage2.
        v.push_back({"Armatur" + std::to_string(i), &Seite_Teile::E_Stk_Armatur,
                     QStringLiteral("3"), &Seite_Teile::CB_Armatur, i, &Seite_Teile::EImage2, name,
                     3, armaturen[i].second, Typ_Element, QStringLiteral("3,0000"),
                     komma(armaturen[i].second)});
    }
    struct B {
        const char* n45;
        Real z45;
        const char* n90;
        Real z90;
    };
    // Row i of CB_Bogen gives both a 45° and a 90° name; the trailing space in the "Winkel" names
    // is part of the expected name.
    const B boegen[] = {{"Bogen 45° r = 1 x d", 0.3L, "Bogen 90° r = 1 x d", 0.5L},
                        {"Bogen 45° r = 1,5 x d", 0.24L, "Bogen 90° r = 1,5 x d", 0.4L},
                        {"Bogen 45° r = 3 x d", 0.18L, "Bogen 90° r = 3 x d", 0.3L},
                        {"Bogen 45° r = 5 x d", 0.15L, "Bogen 90° r = 5 x d", 0.25L},
                        {"Bogen 45° r = 10 x d", 0.12L, "Bogen 90° r = 10 x d", 0.2L},
                        {"Winkel 45° ", 0.5L, "Winkel 90° ", 1.5L}};
    // 6 is the number of rows in boegen; each row gives one case for each button.
    for (int i = 0; i < 6; ++i) {
        v.push_back({"Bogen45_" + std::to_string(i), &Seite_Teile::E_Stk_Bogen, QStringLiteral("2"),
                     &Seite_Teile::CB_Bogen, i, &Seite_Teile::B_Bogen45,
                     QString::fromUtf8(boegen[i].n45), 2, boegen[i].z45, Typ_Element,
                     QStringLiteral("2,0000"), komma(boegen[i].z45)});
        v.push_back({"Bogen90_" + std::to_string(i), &Seite_Teile::E_Stk_Bogen, QStringLiteral("2"),
                     &Seite_Teile::CB_Bogen, i, &Seite_Teile::B_Bogen90,
                     QString::fromUtf8(boegen[i].n90), 2, boegen[i].z90, Typ_Element,
                     QStringLiteral("2,0000"), komma(boegen[i].z90)});
    }
    // An expansion needs neither field nor list: one piece with zeta 0.6.
    v.push_back({"Erweiterung",
                 nullptr,
                 {},
                 nullptr,
                 0,
                 &Seite_Teile::B_Erweiterung,
                 QStringLiteral("Erweiterung stetig"),
                 1,
                 0.6L,
                 Typ_Element,
                 QStringLiteral("1,0000"),
                 QStringLiteral("0,6000")});
    // A reduction works the same way, with zeta 0.02.
    v.push_back({"Verengung",
                 nullptr,
                 {},
                 nullptr,
                 0,
                 &Seite_Teile::B_Verengung,
                 QStringLiteral("Verengung stetig"),
                 1,
                 0.02L,
                 Typ_Element,
                 QStringLiteral("1,0000"),
                 QStringLiteral("0,0200")});
    return v;
}

// Each case's name becomes the test's name.
INSTANTIATE_TEST_SUITE_P(TeileBefehle, TeileAnhaengen, ::testing::ValuesIn(anhaengefaelle()),
                         [](const auto& info) { return info.param.name; });

TEST_F(Teile, SonderelementMitNameZetaUndStueck)
{
    w->TabSheet3->E_Name_Element->setText(
        QStringLiteral("Wärmetauscher")); // the test keyboard knows no umlauts
    // The field is emptied before typing, so only "2,5" is read: zeta 2.5.
    tippen(w->TabSheet3->E_Zetawert, QStringLiteral("2,5"));
    tippen(w->TabSheet3->E_Stk_Sonderteil, QStringLiteral("2"));
    klicken(w->TabSheet3->B_Sonderelement);

    ASSERT_EQ(r().Anz_Teile, 1);
    EXPECT_EQ(teil(1).Benennung.str(), QStringLiteral("Wärmetauscher"));
    EXPECT_EQ(teil(1).Stueck, 2);
    // EXPECT_EQ compares exactly: "2,5" is read as the long double 2.5.
    EXPECT_EQ(teil(1).Zeta, 2.5L);
    EXPECT_EQ(teil(1).Typ, Typ_Element);
    // A special element shows its zeta value in column 2.
    EXPECT_EQ(zelle(0, 2), QStringLiteral("2,5000"));
    EXPECT_TRUE(sammler.toene.empty());
}

// A template fills name and zeta value; a valve of the library given by its Kv keeps it, so that
// its zeta value follows the pipe; a name changed by hand is the user's own element.
TEST_F(Teile, SonderelementAusVorlageUndElementbibliothek)
{
    // The library has one valve given by Kv, with 40 for DN80 and 63 for DN100.
    Zeilen_Schreiben(Elementbibliothek_Datei(ordner.path()),
                     {QStringLiteral("Regulierventil; Kv; DN80=40; DN100=63")});
    // At D = 100 the valve's DN100 entry applies, so Kv is 63.
    r().D = 100;
    w->Dialog_Strangdaten_Schreiben(); // reads the library anew
    Seite_Teile& s = *w->TabSheet3;
    // Index 0 of the template list does not count as a template, hence the check for > 0.
    // setCurrentIndex does not emit activated, so the signal is sent as a user's choice would send
    // it.
    const auto waehlen = [&](const QString& name) {
        const int i = s.CB_Vorlage->findText(name);
        ASSERT_GT(i, 0) << name.toStdString();
        s.CB_Vorlage->setCurrentIndex(i);
        Q_EMIT s.CB_Vorlage->activated(i);
    };
    // The template fills the name field; the later checks show it also fills a zeta of 1.
    waehlen(QStringLiteral("Auslauf in Behälter"));
    EXPECT_EQ(s.E_Name_Element->text(), QStringLiteral("Auslauf in Behälter"));
    klicken(s.B_Sonderelement);
    // Part 2 comes from the library with its name unchanged.
    waehlen(QStringLiteral("Regulierventil"));
    klicken(s.B_Sonderelement);
    waehlen(QStringLiteral("Regulierventil"));
    // Part 3: the same valve, but with a name typed by hand.
    s.E_Name_Element->setText(QStringLiteral("Mein Ventil"));
    klicken(s.B_Sonderelement);

    ASSERT_EQ(r().Anz_Teile, 3);
    // A template part keeps no extra values, Kv included.
    EXPECT_EQ(teil(1).Zeta, 1.0L);
    EXPECT_EQ(teil(1).Zusatz, TeilRecord::Zusatzwerte{});
    EXPECT_EQ(teil(2).Benennung.str(), QStringLiteral("Regulierventil"));
    // The library valve keeps Kv 63, and its zeta value follows the run's D of 100.
    EXPECT_EQ(teil(2).Zusatz.Kv, 63);
    EXPECT_NEAR(double(teil(2).Zeta), double(Zeta_Aus_Kv(63, 100)), 1e-12);
    // The renamed valve keeps no Kv, only the zeta value shown in the field, so it matches only to
    // 1e-4.
    EXPECT_EQ(teil(3).Zusatz.Kv, 0);
    EXPECT_NEAR(double(teil(3).Zeta), double(Zeta_Aus_Kv(63, 100)), 1e-4); // as shown
    EXPECT_TRUE(sammler.meldungen.empty());
}

TEST_F(Teile, SonderelementNameWirdAuf60ZeichenGekuerzt)
{
    // 70 characters are typed, and only the first 60 are kept.
    tippen(w->TabSheet3->E_Name_Element, QString(70, QLatin1Char('x')));
    tippen(w->TabSheet3->E_Zetawert, QStringLiteral("1"));
    klicken(w->TabSheet3->B_Sonderelement);
    ASSERT_EQ(r().Anz_Teile, 1);
    EXPECT_EQ(teil(1).Benennung.str(), QString(60, QLatin1Char('x')));
}

TEST_F(Teile, TeileWerdenHintereinanderAngehaengt)
{
    // Three appends in a row go to slots 1, 2 and 3.
    tippen(w->TabSheet3->E_Meter, QStringLiteral("3"));
    klicken(w->TabSheet3->B_Meter);
    klicken(w->TabSheet3->B_Verengung);
    tippen(w->TabSheet3->E_Meter, QStringLiteral("4"));
    klicken(w->TabSheet3->B_Meter);
    EXPECT_EQ(namen(), (QStringList{QStringLiteral("Rohr"), QStringLiteral("Verengung stetig"),
                                    QStringLiteral("Rohr")}));
    // The second pipe takes the newly typed 4, not the earlier 3.
    EXPECT_EQ(teil(3).Stueck, 4);
    // Row 2 of the grid is part 3.
    EXPECT_EQ(zelle(2, 0), QStringLiteral("4,0000"));
}

// ---------------------------------------------------------------------------------------------
// Refused appends: nothing is added, the fields are reset, the warning beep sounds.

struct Abweisfall {
    // Names that contain "Zeta" are left out of the check for the quoted text.
    std::string name;
    // Fields typed in this order; the last entry is the one the quote check looks at.
    std::vector<std::pair<QLineEdit * Seite_Teile::*, QString>> eingaben;
    TEImage* Seite_Teile::*knopf;
    // Each field with the text it is reset to after the refusal.
    std::vector<std::pair<QLineEdit * Seite_Teile::*, QString>> danach;
};

class TeileAbweisen : public Teile, public ::testing::WithParamInterface<Abweisfall> {};

TEST_P(TeileAbweisen, HaengtNichtsAnUndPiept)
{
    const Abweisfall& f = GetParam();
    for (const auto& [feld, text] : f.eingaben)
        tippen(w->TabSheet3->*feld, text);
    klicken(w->TabSheet3->*f.knopf);

    // A refused append adds nothing to the run.
    EXPECT_EQ(r().Anz_Teile, 0);
    for (const auto& [feld, text] : f.danach)
        EXPECT_EQ((w->TabSheet3->*feld)->text(), text);
    // Exactly one warning beep and no message box.
    EXPECT_EQ(sammler.toene, std::vector<Signalton>{Signalton::Warnung});
    EXPECT_TRUE(sammler.meldungen.empty());
    EXPECT_EQ(zelle(0, 1), QString());
    // The status bar says why, with the text that was typed.
    const QString status = w->statusBar()->currentMessage();
    EXPECT_TRUE(status.endsWith(QStringLiteral(" – das Teil wird nicht angehängt.")))
        << status.toStdString();
    // An empty entry has no text to quote, so the quote check is skipped.
    const QString getippt = f.eingaben.back().second;
    // For the Zeta cases the first field holds the valid count, not the text that was refused. For
    // the count case "SonderteilStueckKeineZahl" the name has no "Zeta", so "x" is checked.
    if (!getippt.isEmpty() && f.name.find("Zeta") == std::string::npos) {
        // The refused text appears in German quotation marks, as „abc“.
        EXPECT_TRUE(status.contains(u'„' + f.eingaben.front().second + u'“'))
            << status.toStdString();
    }

    // The slot is reused by the next valid append.
    klicken(w->TabSheet3->B_Erweiterung);
    // The refused append left its slot free, so the expansion becomes part 1 with count 1.
    ASSERT_EQ(r().Anz_Teile, 1);
    EXPECT_EQ(teil(1).Benennung.str(), QStringLiteral("Erweiterung stetig"));
    EXPECT_EQ(teil(1).Stueck, 1);
}

// Pipes, fittings, bends and special elements, each given a non-number, a negative number or an
// empty entry; every refused field is set back to "1".
INSTANTIATE_TEST_SUITE_P(
    TeileEingaben, TeileAbweisen,
    ::testing::Values(Abweisfall{"RohrKeineZahl",
                                 {{&Seite_Teile::E_Meter, QStringLiteral("abc")}},
                                 &Seite_Teile::B_Meter,
                                 {{&Seite_Teile::E_Meter, QStringLiteral("1")}}},
                      Abweisfall{"RohrMinusEins",
                                 {{&Seite_Teile::E_Meter, QStringLiteral("-1")}},
                                 &Seite_Teile::B_Meter,
                                 {{&Seite_Teile::E_Meter, QStringLiteral("1")}}},
                      Abweisfall{"RohrLeer",
                                 {{&Seite_Teile::E_Meter, QString()}},
                                 &Seite_Teile::B_Meter,
                                 {{&Seite_Teile::E_Meter, QStringLiteral("1")}}},
                      Abweisfall{"RohrNegativ",
                                 {{&Seite_Teile::E_Meter, QStringLiteral("-10")}},
                                 &Seite_Teile::B_Meter,
                                 {{&Seite_Teile::E_Meter, QStringLiteral("1")}}},
                      Abweisfall{"ArmaturNegativ",
                                 {{&Seite_Teile::E_Stk_Armatur, QStringLiteral("-2")}},
                                 &Seite_Teile::EImage2,
                                 {{&Seite_Teile::E_Stk_Armatur, QStringLiteral("1")}}},
                      Abweisfall{"ArmaturKeineZahl",
                                 {{&Seite_Teile::E_Stk_Armatur, QStringLiteral("abc")}},
                                 &Seite_Teile::EImage2,
                                 {{&Seite_Teile::E_Stk_Armatur, QStringLiteral("1")}}},
                      Abweisfall{"Bogen90KeineZahl",
                                 {{&Seite_Teile::E_Stk_Bogen, QStringLiteral("zwei")}},
                                 &Seite_Teile::B_Bogen90,
                                 {{&Seite_Teile::E_Stk_Bogen, QStringLiteral("1")}}},
                      Abweisfall{"Bogen45KeineZahl",
                                 {{&Seite_Teile::E_Stk_Bogen, QStringLiteral("2 Stk")}},
                                 &Seite_Teile::B_Bogen45,
                                 {{&Seite_Teile::E_Stk_Bogen, QStringLiteral("1")}}},
                      Abweisfall{"SonderteilStueckKeineZahl",
                                 {{&Seite_Teile::E_Stk_Sonderteil, QStringLiteral("x")},
                                  {&Seite_Teile::E_Zetawert, QStringLiteral("3")}},
                                 &Seite_Teile::B_Sonderelement,
                                 {{&Seite_Teile::E_Stk_Sonderteil, QStringLiteral("1")},
                                  {&Seite_Teile::E_Zetawert, QStringLiteral("1")}}},
                      Abweisfall{"SonderteilZetaKeineZahl",
                                 {{&Seite_Teile::E_Stk_Sonderteil, QStringLiteral("4")},
                                  {&Seite_Teile::E_Zetawert, QStringLiteral("x")}},
                                 &Seite_Teile::B_Sonderelement,
                                 {{&Seite_Teile::E_Stk_Sonderteil, QStringLiteral("1")},
                                  {&Seite_Teile::E_Zetawert, QStringLiteral("1")}}},
                      Abweisfall{"SonderteilZetaMinusEins",
                                 {{&Seite_Teile::E_Stk_Sonderteil, QStringLiteral("4")},
                                  {&Seite_Teile::E_Zetawert, QStringLiteral("-1")}},
                                 &Seite_Teile::B_Sonderelement,
                                 {{&Seite_Teile::E_Stk_Sonderteil, QStringLiteral("1")},
                                  {&Seite_Teile::E_Zetawert, QStringLiteral("1")}}}),
    [](const auto& info) { return info.param.name; });

struct Auswahlfall {
    const char* name;
    QListWidget* Seite_Teile::*liste;
    TEImage* Seite_Teile::*knopf;
};

class TeileOhneAuswahl : public Teile, public ::testing::WithParamInterface<Auswahlfall> {};

TEST_P(TeileOhneAuswahl, WirdAbgewiesen)
{
    const Auswahlfall& f = GetParam();
    (w->TabSheet3->*f.liste)->setCurrentRow(-1);
    // Row -1 leaves the list with no current row, so the click has nothing to add and is refused
    // with a warning beep.
    klicken(w->TabSheet3->*f.knopf);
    EXPECT_EQ(r().Anz_Teile, 0);
    EXPECT_EQ(sammler.toene, std::vector<Signalton>{Signalton::Warnung});
}

INSTANTIATE_TEST_SUITE_P(
    TeileListen, TeileOhneAuswahl,
    ::testing::Values(Auswahlfall{"Armatur", &Seite_Teile::CB_Armatur, &Seite_Teile::EImage2},
                      Auswahlfall{"Bogen90", &Seite_Teile::CB_Bogen, &Seite_Teile::B_Bogen90},
                      Auswahlfall{"Bogen45", &Seite_Teile::CB_Bogen, &Seite_Teile::B_Bogen45}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------
// T-pieces

struct TStueckfall {
    const char* name;
    // The T-piece buttons are QToolButtons and are clicked directly, not through klicken.
    QToolButton* Seite_Teile::*knopf;
    int typ;
    // The branch angle and the flow unit are chosen by radio buttons.
    QRadioButton* Seite_Teile::*winkel;
    QRadioButton* Seite_Teile::*einheit;
    // The texts typed into diameter, wall thickness, count and flow.
    const char *d2, *s2, *stueck, *q2;
    const char* benennung;
    // d2_innen is d2 minus twice s2; for example, 60.3 − 2 × 2.9 = 54.5 and 114.3 − 2 × 3.6 =
    // 107.1.
    Real d2_wert, s2_wert, d2_innen, stueck_wert, q2_wert;
    int einheit_wert, winkel_wert;
};

class TeileTStueck : public Teile, public ::testing::WithParamInterface<TStueckfall> {};

TEST_P(TeileTStueck, ErsterKlickHaengtAn)
{
    const TStueckfall& f = GetParam();
    // The diameter combo box is editable, so its line edit is typed into.
    tippen(w->TabSheet3->CB_Dabzweig->lineEdit(), QString::fromUtf8(f.d2));
    tippen(w->TabSheet3->E_Wanddicke_3, QString::fromUtf8(f.s2));
    tippen(w->TabSheet3->E_Stk_T_Stuecke, QString::fromUtf8(f.stueck));
    tippen(w->TabSheet3->E_Qabzweig, QString::fromUtf8(f.q2));
    (w->TabSheet3->*f.winkel)->click();
    (w->TabSheet3->*f.einheit)->click();
    // All fields and both choices are set before the single click.
    QToolButton* k = w->TabSheet3->*f.knopf;
    QTest::mouseClick(k, Qt::LeftButton, {}, k->rect().center());

    ASSERT_EQ(r().Anz_Teile, 1);
    const TeilRecord& t = teil(1);
    EXPECT_EQ(t.Benennung.str(), QString::fromUtf8(f.benennung));
    EXPECT_EQ(t.Typ, f.typ);
    // Values read from text are compared to 1e-12, not exactly.
    EXPECT_NEAR(t.d2, f.d2_wert, 1e-12);
    EXPECT_NEAR(t.s2, f.s2_wert, 1e-12);
    EXPECT_NEAR(t.d2_innen, f.d2_innen, 1e-12);
    EXPECT_EQ(t.Stueck, f.stueck_wert);
    EXPECT_EQ(t.Q2, f.q2_wert);
    EXPECT_EQ(int(t.Q2_Einheit), f.einheit_wert);
    EXPECT_EQ(t.Abzweigwinkel, f.winkel_wert);
    EXPECT_EQ(t.Zeta, -1) << "the zeta value of a T-piece comes from the calculation";
    EXPECT_EQ(zelle(0, 1), QString::fromUtf8(f.benennung));
    // With zeta -1, column 2 shows "-".
    EXPECT_EQ(zelle(0, 2), QStringLiteral("-"));
    EXPECT_TRUE(sammler.toene.empty());
}

// The T1 case types the wall thickness with a point ("3.6"), and the T2 case uses whole numbers.
INSTANTIATE_TEST_SUITE_P(
    TeileTypen, TeileTStueck,
    ::testing::Values(
        TStueckfall{"T4_45Grad_kg", &Seite_Teile::B_T4, 4, &Seite_Teile::RB_45grd,
                    &Seite_Teile::RB_kg, "60,3", "2,9", "1", "100", "T-Stück 45° , Type T4", 60.3L,
                    2.9L, 54.5L, 1, 100, Einheit_Kg, 45},
        TStueckfall{"T1_60Grad_Bm3", &Seite_Teile::B_T1, 1, &Seite_Teile::RB_60grd,
                    &Seite_Teile::RB_Bm3, "114,3", "3.6", "2", "12,5", "T-Stück 60° , Type T1",
                    114.3L, 3.6L, 107.1L, 2, 12.5L, Einheit_Bm3, 60},
        TStueckfall{"T2_90Grad_Nm3", &Seite_Teile::B_T2, 2, &Seite_Teile::RB_90grd,
                    &Seite_Teile::RB_Nm3, "100", "5", "1", "7", "T-Stück 90° , Type T2", 100, 5, 90,
                    1, 7, Einheit_Nm3, 90},
        TStueckfall{"T3", &Seite_Teile::B_T3, 3, &Seite_Teile::RB_90grd, &Seite_Teile::RB_Nm3,
                    "48,3", "2,6", "1", "3", "T-Stück 90° , Type T3", 48.3L, 2.6L, 43.1L, 1, 3,
                    Einheit_Nm3, 90},
        TStueckfall{"T5", &Seite_Teile::B_T5, 5, &Seite_Teile::RB_45grd, &Seite_Teile::RB_Bm3,
                    "76,1", "2,9", "3", "4", "T-Stück 45° , Type T5", 76.1L, 2.9L, 70.3L, 3, 4,
                    Einheit_Bm3, 45},
        TStueckfall{"T6", &Seite_Teile::B_T6, 6, &Seite_Teile::RB_60grd, &Seite_Teile::RB_kg,
                    "88,9", "3,2", "1", "900", "T-Stück 60° , Type T6", 88.9L, 3.2L, 82.5L, 1, 900,
                    Einheit_Kg, 60}),
    [](const auto& info) { return std::string(info.param.name); });

struct TFehlerfall {
    const char* name;
    const char *d2, *s2, *stueck, *q2;
};

class TeileTStueckAbweisen : public Teile, public ::testing::WithParamInterface<TFehlerfall> {};

// Each case spoils one of the four fields, and the click on T2 is refused.
TEST_P(TeileTStueckAbweisen, SetztDieFelderZurueck)
{
    const TFehlerfall& f = GetParam();
    tippen(w->TabSheet3->CB_Dabzweig->lineEdit(), QString::fromUtf8(f.d2));
    tippen(w->TabSheet3->E_Wanddicke_3, QString::fromUtf8(f.s2));
    tippen(w->TabSheet3->E_Stk_T_Stuecke, QString::fromUtf8(f.stueck));
    tippen(w->TabSheet3->E_Qabzweig, QString::fromUtf8(f.q2));
    QTest::mouseClick(w->TabSheet3->B_T2, Qt::LeftButton, {}, w->TabSheet3->B_T2->rect().center());

    EXPECT_EQ(r().Anz_Teile, 0);
    // After a refusal all four fields are reset: wall thickness and count to "1", diameter and
    // flow to empty.
    EXPECT_EQ(w->TabSheet3->E_Wanddicke_3->text(), QStringLiteral("1"));
    EXPECT_EQ(w->TabSheet3->CB_Dabzweig->currentText(), QString());
    EXPECT_EQ(w->TabSheet3->E_Stk_T_Stuecke->text(), QStringLiteral("1"));
    EXPECT_EQ(w->TabSheet3->E_Qabzweig->text(), QString());
    EXPECT_EQ(sammler.toene, std::vector<Signalton>{Signalton::Warnung});
    EXPECT_EQ(zelle(0, 1), QString());
}

// One case per field: a word as wall thickness, "DN50" or nothing as diameter, a word as count,
// and a word or -1 as flow.
INSTANTIATE_TEST_SUITE_P(TeileFelder, TeileTStueckAbweisen,
                         ::testing::Values(TFehlerfall{"Wanddicke", "60,3", "dick", "1", "100"},
                                           TFehlerfall{"Durchmesser", "DN50", "2,9", "1", "100"},
                                           TFehlerfall{"Durchmesserleer", "", "2,9", "1", "100"},
                                           TFehlerfall{"Stueck", "60,3", "2,9", "ein", "100"},
                                           TFehlerfall{"Abzweigmenge", "60,3", "2,9", "1", "viel"},
                                           TFehlerfall{"AbzweigmengeMinusEins", "60,3", "2,9", "1",
                                                       "-1"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct Abzweigfall {
    const char* name;
    // The series of wall thicknesses set in the project before the diameter is chosen.
    int reihe;
    const char* text;
    bool waehlen; // choose the entry from the list instead of typing
    // The wall thickness the field shows afterwards.
    const char* wanddicke;
};

class TeileAbzweigWanddicke : public Teile, public ::testing::WithParamInterface<Abzweigfall> {};

TEST_P(TeileAbzweigWanddicke, SchlaegtDieWanddickeVor)
{
    const Abzweigfall& f = GetParam();
    // The series must be set before choosing, since the suggestion is taken from it.
    P->Wanddickenreihe = f.reihe;
    // The field is preset to 7, so a suggestion that left it alone would show.
    w->TabSheet3->E_Wanddicke_3->setText(QStringLiteral("7"));
    const QString text = QString::fromUtf8(f.text);
    if (f.waehlen) {
        const int i = w->TabSheet3->CB_Dabzweig->findText(text);
        // The diameter must be in the list for the case to choose it.
        ASSERT_GE(i, 0);
        w->TabSheet3->CB_Dabzweig->setCurrentIndex(i);
    } else {
        tippen(w->TabSheet3->CB_Dabzweig->lineEdit(), text);
    }
    // Choosing or typing alone changes the field; no button is pressed.
    EXPECT_EQ(w->TabSheet3->E_Wanddicke_3->text(), QString::fromUtf8(f.wanddicke));
    EXPECT_TRUE(sammler.meldungen.empty());
}

// In series 3, 114,3 gives 3,6 and 60,3 gives 2,9, whether chosen or typed. A non-number or a
// diameter missing from the list ("100") gives "0".
INSTANTIATE_TEST_SUITE_P(TeileEingaben, TeileAbzweigWanddicke,
                         ::testing::Values(Abzweigfall{"Gewaehlt114", 3, "114,3", true, "3,6"},
                                           Abzweigfall{"Getippt114", 3, "114,3", false, "3,6"},
                                           Abzweigfall{"Gewaehlt60", 3, "60,3", true, "2,9"},
                                           Abzweigfall{"KeineZahl", 3, "abc", false, "0"},
                                           Abzweigfall{"NichtInDerListe", 3, "100", false, "0"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Teile, AbzweigDurchmesserEntleertSchlaegtNullVor)
{
    // Choosing 114,3 first makes the field hold 3,6 before it is emptied.
    w->TabSheet3->CB_Dabzweig->setCurrentIndex(
        w->TabSheet3->CB_Dabzweig->findText(QStringLiteral("114,3")));
    ASSERT_EQ(w->TabSheet3->E_Wanddicke_3->text(), QStringLiteral("3,6"));
    // Emptying the edit text makes the field suggest 0.
    w->TabSheet3->CB_Dabzweig->setEditText(QString());
    EXPECT_EQ(w->TabSheet3->E_Wanddicke_3->text(), QStringLiteral("0"));
}

// ---------------------------------------------------------------------------------------------
// Copy, paste, delete

TEST_F(Teile, KopierenUndHinterZeileVierEinfuegen)
{
    // Parts 1 … 5, each with count and zeta equal to its number.
    teile_fuellen(5);
    // Grid rows start at 0, so row 1 is part 2.
    w->TabSheet3->SG_Teile->selectRow(1);
    klicken(w->TabSheet3->B_Kopieren);
    EXPECT_EQ(P->Zwischenspeicher, teil(2));
    // Row 3 is part 4; the paste goes in after it, so the copy becomes part 5 and the old part 5
    // moves to slot 6.
    w->TabSheet3->SG_Teile->selectRow(3);
    klicken(w->TabSheet3->B_Einfuegen);

    ASSERT_EQ(r().Anz_Teile, 6);
    EXPECT_EQ(namen(), (QStringList{QStringLiteral("Teil 1"), QStringLiteral("Teil 2"),
                                    QStringLiteral("Teil 3"), QStringLiteral("Teil 4"),
                                    QStringLiteral("Teil 2"), QStringLiteral("Teil 5")}));
    // The copy keeps part 2's count 2 and zeta 2.
    EXPECT_EQ(teil(5).Stueck, 2);
    EXPECT_EQ(teil(5).Zeta, 2);
    // The former part 5 keeps its count after moving.
    EXPECT_EQ(teil(6).Stueck, 5);
    EXPECT_EQ(zelle(4, 1), QStringLiteral("Teil 2"));
    EXPECT_EQ(zelle(5, 1), QStringLiteral("Teil 5"));
    EXPECT_TRUE(sammler.meldungen.empty());
    EXPECT_TRUE(sammler.toene.empty());

    // The clipboard keeps its part: it can be pasted again.
    w->TabSheet3->SG_Teile->selectRow(0);
    // Pasting after row 0 puts the copy at slot 2 and moves everything after it down by one, to 7
    // parts.
    klicken(w->TabSheet3->B_Einfuegen);
    ASSERT_EQ(r().Anz_Teile, 7);
    EXPECT_EQ(teil(2).Benennung.str(), QStringLiteral("Teil 2"));
    EXPECT_EQ(teil(3).Benennung.str(), QStringLiteral("Teil 2"));
    EXPECT_EQ(teil(7).Benennung.str(), QStringLiteral("Teil 5"));
}

TEST_F(Teile, EinfuegenInLeerenStrangWirdTeilEins)
{
    // A part named "Ventil" with count 3 and zeta 2, placed straight in the clipboard.
    P->Zwischenspeicher = element(3, 2);
    // With the run empty and no row chosen, the paste becomes part 1.
    klicken(w->TabSheet3->B_Einfuegen);
    ASSERT_EQ(r().Anz_Teile, 1);
    EXPECT_EQ(teil(1), P->Zwischenspeicher);
    EXPECT_EQ(zelle(0, 1), QStringLiteral("Ventil"));
}

TEST_F(Teile, EinfuegenBei49TeilenGeht)
{
    // 49 parts; row 48 is the last one.
    teile_fuellen(49);
    P->Zwischenspeicher = element(3, 2);
    w->TabSheet3->SG_Teile->selectRow(48);
    klicken(w->TabSheet3->B_Einfuegen);
    // The 50th part is added without a beep.
    EXPECT_EQ(r().Anz_Teile, 50);
    EXPECT_EQ(teil(50), P->Zwischenspeicher);
    EXPECT_TRUE(sammler.toene.empty());
}

TEST_F(Teile, KopierenEinesLeerenEintrags)
{
    teile_fuellen(5);
    const TeilRecord vorher = P->Zwischenspeicher;
    // Row 5 lies past the 5 parts in rows 0 to 4, so it is an empty entry.
    w->TabSheet3->SG_Teile->selectRow(5);
    klicken(w->TabSheet3->B_Kopieren);
    ASSERT_EQ(sammler.meldungen.size(), 1u);
    EXPECT_EQ(sammler.meldungen[0].text, QStringLiteral("Der Eintrag ist leer"));
    EXPECT_EQ(sammler.meldungen[0].art, Meldungsart::Warnung);
    EXPECT_EQ(sammler.toene.size(), 1u);
    // The refused copy leaves the clipboard as it was.
    EXPECT_EQ(P->Zwischenspeicher, vorher);
}

TEST_F(Teile, EinfuegenMitLeeremZwischenspeicher)
{
    // A new project's clipboard is empty, so the paste is refused with a warning.
    teile_fuellen(5);
    w->TabSheet3->SG_Teile->selectRow(1);
    klicken(w->TabSheet3->B_Einfuegen);
    ASSERT_EQ(sammler.meldungen.size(), 1u);
    EXPECT_EQ(sammler.meldungen[0].text, QStringLiteral("Der Zwischenspeicher ist leer"));
    EXPECT_EQ(sammler.meldungen[0].art, Meldungsart::Warnung);
    EXPECT_EQ(sammler.toene.size(), 1u);
    // Nothing is inserted.
    EXPECT_EQ(r().Anz_Teile, 5);
}

TEST_F(Teile, LoeschenVonTeilDreiVonFuenf)
{
    teile_fuellen(5);
    // Row 2 is part 3; parts 4 and 5 move down one slot.
    w->TabSheet3->SG_Teile->selectRow(2);
    klicken(w->TabSheet3->B_Loeschen1);
    ASSERT_EQ(r().Anz_Teile, 4);
    EXPECT_EQ(namen(), (QStringList{QStringLiteral("Teil 1"), QStringLiteral("Teil 2"),
                                    QStringLiteral("Teil 4"), QStringLiteral("Teil 5")}));
    EXPECT_EQ(teil(3).Stueck, 4);
    EXPECT_EQ(teil(4).Stueck, 5);
    // The freed slot 5 is blanked: count -1 and the name "Leer".
    EXPECT_EQ(teil(5).Stueck, -1);
    EXPECT_EQ(teil(5).Benennung.str(), QStringLiteral("Leer"));
    EXPECT_EQ(zelle(2, 1), QStringLiteral("Teil 4"));
    // The grid shows four rows; row 4 is empty.
    EXPECT_EQ(zelle(4, 1), QString());
}

TEST_F(Teile, LoeschenDesEinzigenTeils)
{
    teile_fuellen(1);
    w->TabSheet3->SG_Teile->selectRow(0);
    klicken(w->TabSheet3->B_Loeschen1);
    // Deleting the only part sets the count to 0.
    EXPECT_EQ(r().Anz_Teile, 0);
    EXPECT_EQ(teil(1).Benennung.str(), QStringLiteral("Teil 1")) << "the data stays in its slot";
    // Although the data remains in slot 1, the grid shows no row.
    EXPECT_EQ(zelle(0, 1), QString());
}

// ---------------------------------------------------------------------------------------------
// Counts edited in the grid

TEST_F(Teile, StueckzahlAusDemGitterNameNicht)
{
    // Two parts with counts 1 and 2.
    teile_fuellen(2);
    // Only the count column is read back; the name typed in column 1 is ignored.
    w->TabSheet3->SG_Teile->item(0, 0)->setText(QStringLiteral("3"));
    w->TabSheet3->SG_Teile->item(0, 1)->setText(QStringLiteral("Umbenannt"));
    // "4,5" is read with the decimal comma: 4.5 pieces.
    w->TabSheet3->SG_Teile->item(1, 0)->setText(QStringLiteral("4,5"));
    QTest::mouseClick(w->TabSheet3->I_Aktualisieren, Qt::LeftButton, {},
                      w->TabSheet3->I_Aktualisieren->rect().center());

    EXPECT_EQ(teil(1).Stueck, 3);
    EXPECT_EQ(teil(1).Benennung.str(), QStringLiteral("Teil 1"));
    EXPECT_EQ(teil(2).Stueck, 4.5L);
    // After the update the grid is redrawn from the parts: "3,0000" and the old name.
    EXPECT_EQ(zelle(0, 0), QStringLiteral("3,0000"));
    EXPECT_EQ(zelle(0, 1), QStringLiteral("Teil 1"));
    EXPECT_TRUE(sammler.toene.empty());
}

TEST_F(Teile, StueckzahlKeineZahlBleibtUndPiept)
{
    teile_fuellen(3);
    w->TabSheet3->SG_Teile->item(0, 0)->setText(QStringLiteral("3"));
    w->TabSheet3->SG_Teile->item(1, 0)->setText(QStringLiteral("abc"));
    w->TabSheet3->SG_Teile->item(2, 0)->setText(QStringLiteral("7"));
    // The slot is called directly instead of clicking the button.
    w->TabSheet3->I_AktualisierenClick();

    // The valid cells on either side of the bad one are still taken.
    EXPECT_EQ(teil(1).Stueck, 3);
    EXPECT_EQ(teil(2).Stueck, 2);
    EXPECT_EQ(teil(3).Stueck, 7);
    // The bad cell is reset to the part's old count.
    EXPECT_EQ(zelle(1, 0), QStringLiteral("2,0000"));
    // One beep for the one bad cell; its kind is not checked here.
    EXPECT_EQ(sammler.toene.size(), 1u);
}

TEST_F(Teile, StueckzahlNegativBleibtUndWarnt)
{
    teile_fuellen(2);
    w->TabSheet3->SG_Teile->item(1, 0)->setText(QStringLiteral("-3"));
    w->TabSheet3->I_AktualisierenClick();
    EXPECT_EQ(teil(2).Stueck, 2);
    EXPECT_EQ(zelle(1, 0), QStringLiteral("2,0000"));
    // A negative count gives a warning beep, and the status bar says which part and which value.
    EXPECT_EQ(sammler.toene, std::vector<Signalton>{Signalton::Warnung});
    EXPECT_EQ(w->statusBar()->currentMessage(),
              QStringLiteral("Teil 2: „-3“ ist negativ – die bisherige Stückzahl 2,0000 bleibt."));
}

// Rises edited in the grid: "Stückzahlen übernehmen" takes them too, or refuses them with the
// old value kept and the reason in the status bar.
struct Hoehenfall {
    // Used as the test's name.
    const char* name;
    bool rohr;          // a pipe of 10 m, else one element
    Real hoehe;         // the part's rise before
    const char* stueck; // typed into the count cell, or nullptr
    const char* dz;     // typed into the rise cell, or nullptr for an untouched cell
    // The count and rise expected afterwards.
    Real stueck_danach, hoehe_danach;
    const char* zelle; // the rise cell afterwards
    // The beeps expected, in order; an empty list means none.
    std::vector<Signalton> toene;
    const char* status; // the status bar afterwards
};

class TeileHoehen : public Teile, public ::testing::WithParamInterface<Hoehenfall> {};

TEST_P(TeileHoehen, NimmtDieHoeheAusDemGitter)
{
    const Hoehenfall& f = GetParam();
    // A 10 m pipe, or an element with count 2 and zeta 1.
    teil(1) = f.rohr ? rohr(10) : element(2, 1);
    teil(1).Zusatz.Hoehe = f.hoehe;
    r().Anz_Teile = 1;
    // The grid must show the part before its cells are edited.
    w->Dialog_Strangdaten_Schreiben();
    // Guards the column index: column 3 must be the rise.
    ASSERT_EQ(w->TabSheet3->SG_Teile->horizontalHeaderItem(3)->text(), QStringLiteral("Δz [m]"));
    if (f.stueck)
        w->TabSheet3->SG_Teile->item(0, 0)->setText(QString::fromUtf8(f.stueck));
    // With no text, the rise cell keeps what the grid drew.
    if (f.dz)
        w->TabSheet3->SG_Teile->item(0, 3)->setText(QString::fromUtf8(f.dz));
    QTest::mouseClick(w->TabSheet3->I_Aktualisieren, Qt::LeftButton, {},
                      w->TabSheet3->I_Aktualisieren->rect().center());

    EXPECT_EQ(teil(1).Stueck, f.stueck_danach);
    EXPECT_EQ(teil(1).Zusatz.Hoehe, f.hoehe_danach);
    // The grid text is checked to 4 decimals, as drawn after the update.
    EXPECT_EQ(zelle(0, 3), QString::fromUtf8(f.zelle));
    EXPECT_EQ(sammler.toene, f.toene);
    EXPECT_EQ(w->statusBar()->currentMessage(), QString::fromUtf8(f.status));
}

// A pipe may fall by its full length (-10 of 10 m), while an element may rise any amount.
// "NeueLaengeGiltSchon" shows that a count of 20 typed in the same step already allows a rise of
// 15. An untouched cell shows 1,2346 but keeps 1.23456, because it is not read back. A non-number
// gives the standard beep, and a rise beyond the length in either direction gives the warning
// beep.
INSTANTIATE_TEST_SUITE_P(
    TeileGitter, TeileHoehen,
    ::testing::Values(
        Hoehenfall{"Gueltig", true, 0, nullptr, "3,5", 10, 3.5L, "3,5000", {}, ""},
        Hoehenfall{
            "AbwaertsUmDieGanzeLaenge", true, 1, nullptr, "-10", 10, -10, "-10,0000", {}, ""},
        Hoehenfall{"ElementSteigtBeliebig", false, 0, nullptr, "12", 1, 12, "12,0000", {}, ""},
        Hoehenfall{"NeueLaengeGiltSchon", true, 0, "20", "15", 20, 15, "15,0000", {}, ""},
        Hoehenfall{"UnberuehrtBleibtUngerundet",
                   true,
                   1.23456L,
                   nullptr,
                   nullptr,
                   10,
                   1.23456L,
                   "1,2346",
                   {},
                   ""},
        Hoehenfall{"KeineZahl",
                   true,
                   2,
                   nullptr,
                   "hoch",
                   10,
                   2,
                   "2,0000",
                   {Signalton::Standard},
                   "Teil 1: „hoch“ ist keine Zahl – die bisherige Höhenänderung 2,0000 bleibt."},
        Hoehenfall{"RohrSteigtMehrAlsSeineLaenge",
                   true,
                   2,
                   nullptr,
                   "12",
                   10,
                   2,
                   "2,0000",
                   {Signalton::Warnung},
                   "Teil 1: Die Höhenänderung 12 m ist größer als die Länge des Rohres (10 m) – "
                   "die bisherige Höhenänderung 2,0000 bleibt."},
        Hoehenfall{"RohrFaelltMehrAlsSeineLaenge",
                   true,
                   0,
                   nullptr,
                   "-10,5",
                   10,
                   0,
                   "0,0000",
                   {Signalton::Warnung},
                   "Teil 1: Die Höhenänderung -10,5 m ist größer als die Länge des Rohres (10 m) "
                   "– die bisherige Höhenänderung 0,0000 bleibt."}),
    [](const auto& info) { return std::string(info.param.name); });

// Enter in a part's entry field appends the part as the group's OK button does.
TEST_F(Teile, EingabetasteHaengtAn)
{
    // Each entry field with the part that Return in it appends; the zeta field appends the special
    // element named "Sonder".
    const std::pair<QLineEdit * Seite_Teile::*, const char*> faelle[] = {
        {&Seite_Teile::E_Meter, "Rohr"},
        {&Seite_Teile::E_Stk_Armatur, "Geradesitzventil"},
        {&Seite_Teile::E_Stk_Bogen, "Bogen 90° r = 1,5 x d"},
        {&Seite_Teile::E_Zetawert, "Sonder"}};
    // The run's expected count after each Return.
    int n = 0;
    for (const auto& [feld, name] : faelle) {
        // Names the failing case in the output.
        SCOPED_TRACE(name);
        // The name is typed each time, though only the special element uses it.
        tippen(w->TabSheet3->E_Name_Element, QStringLiteral("Sonder"));
        tippen(w->TabSheet3->*feld, QStringLiteral("3"));
        // Return in the field adds the part without any button being clicked.
        QTest::keyClick(w->TabSheet3->*feld, Qt::Key_Return);
        // Each Return adds exactly one part.
        ASSERT_EQ(r().Anz_Teile, ++n);
        EXPECT_EQ(teil(n).Benennung.str(), QString::fromUtf8(name));
    }
    // The first pipe is 3 m, and the special element added last has zeta 3.
    EXPECT_EQ(teil(1).Stueck, 3);
    EXPECT_EQ(teil(4).Zeta, 3);
}

// ---------------------------------------------------------------------------------------------
// A run holds at most 100 parts.

struct Vollfall {
    const char* name;
    // Adds one part to the run with the fixture's own commands.
    std::function<void(Teile&, TMainform&)> befehl;
};

// klicken is protected in Teile; this makes it public, so the lambdas outside the class can call
// it through a cast to TeileVoll.
class TeileVoll : public Teile, public ::testing::WithParamInterface<Vollfall> {
  public:
    using Teile::klicken;
};

TEST_P(TeileVoll, HundertsterGehtDerNaechsteNicht)
{
    // 99 parts, so the first command reaches the limit of 100.
    teile_fuellen(99);
    // Gives the paste case something to insert.
    P->Zwischenspeicher = element(3, 2);
    // Row 98 is part 99, so both appending and pasting give part 100.
    w->TabSheet3->SG_Teile->selectRow(98);
    GetParam().befehl(*this, *w);
    // Part 100 is still accepted, without a beep.
    ASSERT_EQ(r().Anz_Teile, 100);
    EXPECT_TRUE(sammler.toene.empty());
    // A copy of part 100 to compare against after the refused command.
    const TeilRecord hundert = teil(100);

    // Row 99 is part 100; the next command would make part 101.
    w->TabSheet3->SG_Teile->selectRow(99);
    GetParam().befehl(*this, *w);
    EXPECT_EQ(r().Anz_Teile, 100);
    // The refused command leaves part 100 unchanged.
    EXPECT_EQ(teil(100), hundert);
    // Exactly one warning message with the expected text, and one warning beep.
    ASSERT_EQ(sammler.meldungen.size(), 1u);
    EXPECT_EQ(sammler.meldungen[0].text, Voll);
    EXPECT_EQ(sammler.meldungen[0].art, Meldungsart::Warnung);
    EXPECT_EQ(sammler.toene, std::vector<Signalton>{Signalton::Warnung});
}

INSTANTIATE_TEST_SUITE_P(
    TeileBefehle, TeileVoll,
    ::testing::Values(Vollfall{"Rohr",
                               [](Teile& t, TMainform& w) {
                                   // The cast is valid because the fixture passed in is a
                                   // TeileVoll.
                                   static_cast<TeileVoll&>(t).klicken(w.TabSheet3->B_Meter);
                               }},
                      Vollfall{"Armatur",
                               [](Teile& t, TMainform& w) {
                                   static_cast<TeileVoll&>(t).klicken(w.TabSheet3->EImage2);
                               }},
                      Vollfall{"Bogen90",
                               [](Teile& t, TMainform& w) {
                                   static_cast<TeileVoll&>(t).klicken(w.TabSheet3->B_Bogen90);
                               }},
                      Vollfall{"Bogen45",
                               [](Teile& t, TMainform& w) {
                                   static_cast<TeileVoll&>(t).klicken(w.TabSheet3->B_Bogen45);
                               }},
                      Vollfall{"Sonderelement",
                               [](Teile& t, TMainform& w) {
                                   static_cast<TeileVoll&>(t).klicken(w.TabSheet3->B_Sonderelement);
                               }},
                      Vollfall{"Erweiterung",
                               [](Teile& t, TMainform& w) {
                                   static_cast<TeileVoll&>(t).klicken(w.TabSheet3->B_Erweiterung);
                               }},
                      Vollfall{"Verengung",
                               [](Teile& t, TMainform& w) {
                                   static_cast<TeileVoll&>(t).klicken(w.TabSheet3->B_Verengung);
                               }},
                      Vollfall{"TStueck",
                               [](Teile&, TMainform& w) {
                                   // Row 6 of the diameter list gives the T-piece a diameter, and
                                   // flow 5 fills the other required field.
                                   w.TabSheet3->CB_Dabzweig->setCurrentIndex(6);
                                   w.TabSheet3->E_Qabzweig->setText(QStringLiteral("5"));
                                   // The T-piece button is a QToolButton and is clicked directly.
                                   QTest::mouseClick(w.TabSheet3->B_T1, Qt::LeftButton, {},
                                                     w.TabSheet3->B_T1->rect().center());
                               }},
                      Vollfall{"Einfuegen",
                               [](Teile& t, TMainform& w) {
                                   // Pastes the clipboard part set in the test.
                                   static_cast<TeileVoll&>(t).klicken(w.TabSheet3->B_Einfuegen);
                               }}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
