// SPDX-License-Identifier: GPL-3.0-or-later
// Window tests of the pump page, the options and sums dialogs, and one whole calculation
// entered through the widgets.

#include <gtest/gtest.h>

#include "anwendung.h"
#include "berichte.h"
#include "calc/rechenhilfen.h"
#include "druckdialog.h"
#include "hauptfenster.h"
#include "mediumdatei.h"
#include "meldungen.h"
#include "optionen.h"
#include "pruefhilfen.h"
#include "seite_berechnung.h"
#include "seite_eingabe.h"
#include "seite_pumpe.h"
#include "seite_teile.h"
#include "summe.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTranslator>
#include <cmath>

namespace {

// The message expected whenever the pump calculation itself fails, as opposed to an input that
// cannot be read.
const QString Rechenfehler =
    QStringLiteral("Fehler in der Berechnung der erforderlichen Pumpenleistung");

// The main window on a data folder with one liquid whose density (1000) and viscosity (0.1 cSt)
// do not depend on the temperature, so that every look-up is exact.
class Dialog : public ::testing::Test {
  protected:
    // Q is only a helper for writing Wasser.FLU into the temporary folder; the window works on P
    // and that folder. Fatal assertions cannot stop a test from the constructor, so both results
    // are kept in flags and checked in SetUp.
    Dialog()
    {
        // Closing a dialog or window during a test must not end the one QApplication that every
        // test shares.
        QApplication::setQuitOnLastWindowClosed(false);
        auto Q = neues_projekt();
        fluessigkeit_setzen(*Q, {{0, 0.1L, 1000}, {100, 0.1L, 1000}});
        Q->Akt_Fluessigkeit.cp = 4.19L;
        medium_da = Fluessigkeit_Schreiben(ordner.path(), QStringLiteral("Wasser.FLU"),
                                           Q->Akt_Fluessigkeit);
        w = std::make_unique<TMainform>(*P, ordner.path());
        w->show();
        w->activateWindow();
        fenster_aktiv = QTest::qWaitForWindowActive(w.get());
    }
    ~Dialog() override
    {
        // Focus is taken away while the window still exists, so any reaction to losing focus runs
        // before w is destroyed.
        if (QWidget* fokus = QApplication::focusWidget())
            fokus->clearFocus();
        w.reset();
    }
    void SetUp() override
    {
        ASSERT_TRUE(medium_da);
        ASSERT_TRUE(fenster_aktiv) << "the window never became active";
    }

    // The current run of the project, the one the pages edit.
    StrangRecord& r() { return P->Akt(); }

    // Empties the field with Select all and Delete, then types key by key, so the widget sees real
    // typing. Unlike eingeben, it sends no Return.
    void tippen(QLineEdit* feld, const QString& text)
    {
        feld->setFocus();
        feld->selectAll();
        QTest::keyClick(feld, Qt::Key_Delete);
        QTest::keyClicks(feld, text);
    }
    // Return commits the text, as a user would.
    void eingeben(QLineEdit* feld, const QString& text)
    {
        tippen(feld, text);
        QTest::keyClick(feld, Qt::Key_Return);
    }
    void klicken(TEImage* knopf)
    {
        // Clicks the centre of the image button.
        QTest::mouseClick(knopf, Qt::LeftButton, {}, knopf->rect().center());
    }
    void zeile_anklicken(QListWidget* liste, int zeile)
    {
        // Scrolls the row into view first: the rectangle of an item outside the viewport would lie
        // off screen, and the click would miss.
        QListWidgetItem* eintrag = liste->item(zeile);
        ASSERT_NE(eintrag, nullptr) << zeile;
        liste->scrollToItem(eintrag);
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {},
                          liste->visualItemRect(eintrag).center());
    }
    // Finds the file by its exact name, clicks its row, then presses the button that takes it
    // over. Afterwards the current run must use that file.
    void medium_waehlen(const QString& datei)
    {
        const auto treffer =
            w->Eingabe_Strangdaten->LB_Medium_1->findItems(datei, Qt::MatchExactly);
        ASSERT_EQ(treffer.size(), 1) << datei.toStdString();
        zeile_anklicken(w->Eingabe_Strangdaten->LB_Medium_1,
                        w->Eingabe_Strangdaten->LB_Medium_1->row(treffer.first()));
        klicken(w->Eingabe_Strangdaten->B_Medium1);
        ASSERT_EQ(r().Mediumdatei, datei);
    }
    // Brings a window to the front and waits until it is active. The extra 50 ms lets the events
    // queued by activation, such as reloading from the project, run before the test continues.
    bool aktivieren(QWidget* fenster)
    {
        fenster->show();
        fenster->raise();
        fenster->activateWindow();
        const bool aktiv = QTest::qWaitForWindowActive(fenster);
        QTest::qWait(50);
        return aktiv;
    }
    // Four decimals with the German comma and no thousands separator, as the window shows them.
    static QString fest(Real x)
    {
        // QString::number always writes a point, so the point is swapped for a comma: 2830 gives
        // "2830,0000".
        return QString::number(double(x), 'f', 4).replace(QLatin1Char('.'), QLatin1Char(','));
    }

    // Water in 114,3 with 36 Nm³/h and one valve, calculated.
    void ventilstrang_berechnen()
    {
        // Needs the Wasser.FLU written by the constructor.
        medium_waehlen(QStringLiteral("Wasser.FLU"));
        eingeben(w->Eingabe_Strangdaten->CB_Durchmesser->lineEdit(), QStringLiteral("114,3"));
        eingeben(w->Eingabe_Strangdaten->E_Menge_Norm, QStringLiteral("36"));
        w->TB_1->setCurrentWidget(w->TabSheet3);
        // EImage2 adds one part, the valve; the run must then hold exactly one part.
        klicken(w->TabSheet3->EImage2);
        ASSERT_EQ(r().Anz_Teile, 1);
        w->TB_1->setCurrentWidget(w->TabSheet4);
        klicken(w->TabSheet4->B_Berechnen_4);
        // The run has been calculated and shows a pressure loss.
        ASSERT_GT(r().dp, 0);
    }

    // The members are constructed in declaration order and destroyed in reverse. The German locale
    // is in place before the window is built and is reset to C only after everything else. w is
    // destroyed before P, which it uses, and before the folder it reads.
    Gebietsschema schema = deutsch();
    QTemporaryDir ordner;
    Meldungen_Sammeln sammler;
    std::unique_ptr<Projekt> P = std::make_unique<Projekt>();
    std::unique_ptr<TMainform> w;
    bool fenster_aktiv = false;
    bool medium_da = false;
};

// ---------------------------------------------------------------------------------------------
// Pump power

class DialogPumpe : public Dialog {
  protected:
    void SetUp() override
    {
        // The base checks come first, so a missing window stops the test before any field is used.
        Dialog::SetUp();
        w->TB_1->setCurrentWidget(w->TabSheet1);
        // setText fills the fields without typing events. With density 1000, 36 m³/h, 10 m head, 1
        // bar friction and efficiencies of 70 % and 90 %, the result is the PW_wasser and
        // PM_wasser below.
        const std::pair<QLineEdit*, const char*> werte[] = {
            {w->TabSheet1->E_Dichte, "1000"}, {w->TabSheet1->E_Q, "36"},
            {w->TabSheet1->E_H, "10"},        {w->TabSheet1->E_R, "1"},
            {w->TabSheet1->E_N_Pumpe, "70"},  {w->TabSheet1->E_N_Motor, "90"}};
        for (const auto& [feld, text] : werte)
            feld->setText(QString::fromUtf8(text));
        // Clears the messages from setup, so that only those of the click in the test count.
        sammler.leeren();
    }
};

// HR = 1e5 / 9810 m; PW = 1000 * 9.81 * 0.01 * (HR + 10) / 0.7 = 1981 / 0.7; PM = PW / 0.9.
constexpr Real PW_wasser = 1981.0L / 0.7L;
// 1981 / 0.63 = 3144.4444… W for the motor; the shaft power is 1981 / 0.7 = 2830.
constexpr Real PM_wasser = 1981.0L / 0.7L / 0.9L;

TEST_F(DialogPumpe, WellenUndMotorleistung)
{
    klicken(w->TabSheet1->B_Berechnung_Pumpe);
    EXPECT_TRUE(sammler.meldungen.empty());
    // The literal texts check fest and the constants as well, not just the window against fest.
    EXPECT_EQ(w->TabSheet1->L_P_Welle->text(), QStringLiteral("2830,0000"));
    EXPECT_EQ(w->TabSheet1->L_P_Motor->text(), QStringLiteral("3144,4444"));
    EXPECT_EQ(w->TabSheet1->L_P_Welle->text(), fest(PW_wasser));
    EXPECT_EQ(w->TabSheet1->L_P_Motor->text(), fest(PM_wasser));
}

TEST_F(DialogPumpe, EnglischMitPunkt)
{
    // English is in force until the end of this test, when the object's destructor resets the
    // default locale to C. The labels then show a point.
    auto englisches = englisch();
    klicken(w->TabSheet1->B_Berechnung_Pumpe);
    EXPECT_EQ(w->TabSheet1->L_P_Welle->text(), QStringLiteral("2830.0000"));
    EXPECT_EQ(w->TabSheet1->L_P_Motor->text(), QStringLiteral("3144.4444"));
}

struct Lesefall {
    const char* name;
    // A member pointer to the field under test, so one test body covers each input.
    QLineEdit* Seite_Pumpe::*feld;
    const char* text;
    // An empty meldung means that the input must be read as 1.5 without a message.
    const char* meldung; // empty: read as 1.5
};

class DialogPumpeEingabe : public DialogPumpe, public ::testing::WithParamInterface<Lesefall> {};

TEST_P(DialogPumpeEingabe, KommaPunktUndFehler)
{
    const Lesefall& f = GetParam();
    // Markers that show whether a failed read leaves the result labels untouched.
    w->TabSheet1->L_P_Welle->setText(QStringLiteral("alt"));
    w->TabSheet1->L_P_Motor->setText(QStringLiteral("alt"));
    (w->TabSheet1->*f.feld)->setText(QString::fromUtf8(f.text));
    klicken(w->TabSheet1->B_Berechnung_Pumpe);
    // The page leaves the text as typed; it is not rewritten into the locale's format.
    EXPECT_EQ((w->TabSheet1->*f.feld)->text(), QString::fromUtf8(f.text)) << "no write-back";
    if (*f.meldung) {
        ASSERT_EQ(sammler.meldungen.size(), 1u);
        EXPECT_EQ(sammler.meldungen[0].text, QString::fromUtf8(f.meldung));
        EXPECT_EQ(w->TabSheet1->L_P_Welle->text(), QStringLiteral("alt"));
        EXPECT_EQ(w->TabSheet1->L_P_Motor->text(), QStringLiteral("alt"));
    } else {
        // R = 1.5 bar: HR = 1.5e5 / 9810, PW = 98.1 * (HR + 10) / 0.7 = (1500 + 981) / 0.7.
        EXPECT_TRUE(sammler.meldungen.empty());
        // 2481 / 0.7 ≈ 3544.2857, with "1,5" and "1.5" read alike.
        EXPECT_EQ(w->TabSheet1->L_P_Welle->text(), fest(2481.0L / 0.7L));
    }
}

// The third argument names each instance after its case, for example
// DialogFelder/DialogPumpeEingabe.KommaPunktUndFehler/Komma.
INSTANTIATE_TEST_SUITE_P(
    DialogFelder, DialogPumpeEingabe,
    ::testing::Values(
        Lesefall{"Komma", &Seite_Pumpe::E_R, "1,5", ""},
        Lesefall{"Punkt", &Seite_Pumpe::E_R, "1.5", ""},
        Lesefall{"DichteMitEinheit", &Seite_Pumpe::E_Dichte, "1,5 m",
                 "Fehler in der Eingabe der Dichte"},
        Lesefall{"DichteLeer", &Seite_Pumpe::E_Dichte, "", "Fehler in der Eingabe der Dichte"},
        Lesefall{"Menge", &Seite_Pumpe::E_Q, "viel", "Fehler in der Eingabe der Menge"},
        Lesefall{"Hoehe", &Seite_Pumpe::E_H, "10m", "Fehler in der Eingabe der Höhe"},
        Lesefall{"Reibung", &Seite_Pumpe::E_R, "1,5 bar",
                 "Fehler in der Eingabe der Reibungsverluste"},
        Lesefall{"Pumpe", &Seite_Pumpe::E_N_Pumpe, "70 %",
                 "Fehler in der Eingabe des Wirkungsgrads der Pumpe"},
        Lesefall{"Motor", &Seite_Pumpe::E_N_Motor, "x",
                 "Fehler in der Eingabe des Wirkungsgrads des Motors"}),
    [](const auto& info) { return std::string(info.param.name); });

// The first click gives the known values, so that what follows can show which label stays.
TEST_F(DialogPumpe, WirkungsgradNullIstRechenfehler)
{
    klicken(w->TabSheet1->B_Berechnung_Pumpe);
    ASSERT_EQ(w->TabSheet1->L_P_Motor->text(), QStringLiteral("3144,4444"));

    // Only the motor fails: the shaft power (friction head alone, 1000 / 0.7) is written, the motor
    // power stays.
    w->TabSheet1->E_H->setText(QStringLiteral("0"));
    w->TabSheet1->E_N_Motor->setText(QStringLiteral("0"));
    klicken(w->TabSheet1->B_Berechnung_Pumpe);
    ASSERT_EQ(sammler.meldungen.size(), 1u);
    EXPECT_EQ(sammler.meldungen[0].text, Rechenfehler);
    EXPECT_EQ(w->TabSheet1->L_P_Welle->text(), fest(1000.0L / 0.7L));
    EXPECT_EQ(w->TabSheet1->L_P_Motor->text(), QStringLiteral("3144,4444"));

    // The pump fails: neither label changes.
    sammler.leeren();
    w->TabSheet1->E_N_Motor->setText(QStringLiteral("90"));
    w->TabSheet1->E_N_Pumpe->setText(QStringLiteral("0"));
    w->TabSheet1->E_H->setText(QStringLiteral("10"));
    // The shaft label still shows 1428.5714 from the step before, because a failing pump
    // efficiency writes neither label.
    klicken(w->TabSheet1->B_Berechnung_Pumpe);
    ASSERT_EQ(sammler.meldungen.size(), 1u);
    EXPECT_EQ(sammler.meldungen[0].text, Rechenfehler);
    EXPECT_EQ(w->TabSheet1->L_P_Welle->text(), fest(1000.0L / 0.7L));
    EXPECT_EQ(w->TabSheet1->L_P_Motor->text(), QStringLiteral("3144,4444"));
}

TEST_F(DialogPumpe, DichteNullIstRechenfehler)
{
    // A density of 0 is read without an input error; it fails in the calculation.
    w->TabSheet1->E_Dichte->setText(QStringLiteral("0"));
    klicken(w->TabSheet1->B_Berechnung_Pumpe);
    ASSERT_EQ(sammler.meldungen.size(), 1u);
    EXPECT_EQ(sammler.meldungen[0].text, Rechenfehler);
}

// (101300 - 2300) / 9810 + 2 + w^2 / 19.62 - 1e4 / 9810 with w = 0.01 / (pi / 4 * 0.1^2).
Real npsh_erwartet()
{
    // The inlet area for a 0.1 m diameter, 0.007854 m². 36 m³/h then gives w ≈ 1.273 m/s, with
    // w²/19.62 ≈ 0.083. Altogether 10.092 + 2 + 0.083 − 1.019 ≈ 11.155.
    const Real A = PI / 4 * 0.01L;
    const Real w = 36 / A / 3600;
    return (101300.0L - 2300) / (1000 * 9.81L) + 2 + w * w / 19.62L - 10000 / (9.81L * 1000);
}

class DialogNPSH : public Dialog, public ::testing::WithParamInterface<bool> {};

TEST_P(DialogNPSH, VorhandenerNPSH)
{
    // true enters the inlet as an area after switching RB_Flaeche; false enters the 0.1 m
    // diameter. Both must give the same NPSH.
    const bool flaeche = GetParam();
    w->TB_1->setCurrentWidget(w->TabSheet1);
    const std::pair<QLineEdit*, QString> werte[] = {
        {w->TabSheet1->E_Dichte_NPSH, QStringLiteral("1000")},
        {w->TabSheet1->E_Q_NPSH, QStringLiteral("36")},
        {w->TabSheet1->E_H_NPSH, QStringLiteral("2")},
        {w->TabSheet1->E_R_NPSH, QStringLiteral("0,1")},
        {w->TabSheet1->E_Pe_NPSH, QStringLiteral("0")},
        {w->TabSheet1->E_PL_NPSH, QStringLiteral("1,013")},
        {w->TabSheet1->E_Pd_NPSH, QStringLiteral("0.023")}};
    for (const auto& [feld, text] : werte)
        feld->setText(text);
    if (flaeche) {
        w->TabSheet1->RB_Flaeche->click();
        // The area is written with 17 significant digits in the current locale, so the page reads
        // back exactly pi/4 · 0.01 and the result matches to 1e-12.
        w->TabSheet1->E_Eintritt_NPSH->setText(QLocale().toString(double(PI / 4 * 0.01L), 'g', 17));
    } else {
        w->TabSheet1->E_Eintritt_NPSH->setText(QStringLiteral("0,1"));
    }
    // Clears the messages, so that only those of the calculation click count.
    sammler.leeren();
    klicken(w->TabSheet1->B_Berechnen_NPSH);

    EXPECT_TRUE(sammler.meldungen.empty());
    const QString text = w->TabSheet1->L_NPSH->text();
    EXPECT_TRUE(text.startsWith(QStringLiteral("11,1"))) << text.toStdString();
    bool ok = false;
    // The label is read with the German locale, so "11,15…" is parsed with its comma.
    const double npsh = QLocale().toDouble(text, &ok);
    ASSERT_TRUE(ok) << text.toStdString();
    EXPECT_NEAR(npsh, double(npsh_erwartet()), 1e-12);
    EXPECT_NEAR(npsh, 11.16, 0.01);
}

INSTANTIATE_TEST_SUITE_P(DialogEintritt, DialogNPSH, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Flaeche" : "Durchmesser"; });

// The pump section and the NPSH section each have their own fetch button and four fields. Member
// pointers let one test cover both.
struct Holfall {
    const char* name;
    TEImage* Seite_Pumpe::*knopf;
    QLineEdit* Seite_Pumpe::*dichte;
    QLineEdit* Seite_Pumpe::*menge;
    QLineEdit* Seite_Pumpe::*hoehe;
    QLineEdit* Seite_Pumpe::*reibung;
};

class DialogWerteHolen : public Dialog, public ::testing::WithParamInterface<Holfall> {};

TEST_P(DialogWerteHolen, KopiertDieTexteDesStrangs)
{
    const Holfall& f = GetParam();
    // The run must be calculated first, so that its pressure loss can be fetched.
    ventilstrang_berechnen();
    // A height typed on the calculation page; the pump page must copy that exact text.
    eingeben(w->TabSheet4->E_Hoehe, QStringLiteral("12,5"));
    const QString hoehe = w->TabSheet4->E_Hoehe->text();
    w->TB_1->setCurrentWidget(w->TabSheet1);
    klicken(w->TabSheet1->*f.knopf);

    EXPECT_EQ((w->TabSheet1->*f.dichte)->text(), QStringLiteral("1000,0000"));
    // The flow rate is the run's display text QBetr, here "36,0000".
    EXPECT_EQ((w->TabSheet1->*f.menge)->text(), P->Strangtexte.QBetr);
    EXPECT_EQ((w->TabSheet1->*f.menge)->text(), QStringLiteral("36,0000"));
    EXPECT_EQ((w->TabSheet1->*f.hoehe)->text(), hoehe);
    // The friction loss is the run's calculated pressure loss, formatted to four decimals.
    EXPECT_EQ((w->TabSheet1->*f.reibung)->text(), fest(r().dp));
}

TEST_P(DialogWerteHolen, UnberechneterStrangGibtNull)
{
    const Holfall& f = GetParam();
    w->TB_1->setCurrentWidget(w->TabSheet1);
    // Fetching from a run that was never calculated gives a friction loss of 0 and the run's
    // current density text.
    klicken(w->TabSheet1->*f.knopf);
    EXPECT_EQ((w->TabSheet1->*f.reibung)->text(), QStringLiteral("0,0000"));
    EXPECT_EQ((w->TabSheet1->*f.dichte)->text(), P->Strangtexte.DichteBetr);
}

INSTANTIATE_TEST_SUITE_P(
    DialogKnoepfe, DialogWerteHolen,
    ::testing::Values(Holfall{"Pumpe", &Seite_Pumpe::B_Werte_Holen, &Seite_Pumpe::E_Dichte,
                              &Seite_Pumpe::E_Q, &Seite_Pumpe::E_H, &Seite_Pumpe::E_R},
                      Holfall{"NPSH", &Seite_Pumpe::B_Werte_aus_Projekt_NPSH,
                              &Seite_Pumpe::E_Dichte_NPSH, &Seite_Pumpe::E_Q_NPSH,
                              &Seite_Pumpe::E_H_NPSH, &Seite_Pumpe::E_R_NPSH}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------
// Options

class DialogOptionen : public Dialog {
  protected:
    void SetUp() override
    {
        Dialog::SetUp();
        // The dialog belongs to the main window and is opened through EImage7 on the input page.
        d = w->OptionenDlg;
        klicken(w->Eingabe_Strangdaten->EImage7);
        // The fixture waits until the dialog is active, because activation loads the project
        // values into it.
        ASSERT_TRUE(QTest::qWaitForWindowActive(d));
        QTest::qWait(50);
        // Clears the messages from setup, so that only those of the test count.
        sammler.leeren();
    }
    void schleifen_eingeben(const QString& text)
    {
        // The loop field lives on TabSheet1; the switch comes before typing.
        d->PageControl1->setCurrentWidget(d->TabSheet1);
        eingeben(d->E_Schleifen, text);
    }
    TOptionenDlg* d = nullptr;
};

// The first opening shows TabSheet2, the default of 100 loops and wall-thickness series 3.
TEST_F(DialogOptionen, ErsteOeffnung)
{
    EXPECT_EQ(d->PageControl1->currentWidget(), d->TabSheet2);
    EXPECT_EQ(d->E_Schleifen->text(), QStringLiteral("100"));
    EXPECT_TRUE(d->RB_WD3->isChecked());
    EXPECT_EQ(d->RB_WD3->text(), QStringLiteral("Reihe 3 - Nach DIN 2448 ehemals Reihe 1"));
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Optionen"));
}

TEST_F(DialogOptionen, BeendenSpeichertNichts)
{
    schleifen_eingeben(QStringLiteral("50"));
    // EImage1 closes the dialog and discards the 50 typed.
    klicken(d->EImage1);
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(P->Anz_Schleifen, 100);
}

TEST_F(DialogOptionen, SeitenwechselUndOKSpeichert)
{
    schleifen_eingeben(QStringLiteral("50"));
    // The typed loop count survives a page switch; only OK writes it and the series into the
    // project.
    d->PageControl1->setCurrentWidget(d->TabSheet2);
    EXPECT_EQ(d->E_Schleifen->text(), QStringLiteral("50"));
    d->RB_WD1->click();
    klicken(d->OKBtn);
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(P->Anz_Schleifen, 50);
    EXPECT_EQ(P->Wanddickenreihe, 1);
}

TEST_F(DialogOptionen, SeitenwechselZeigtDieGespeicherteReihe)
{
    // Unlike the loop field, the series choice does not survive a page switch. Switching back
    // shows the stored series 3 again, and the project keeps 3.
    d->RB_WD1->click();
    d->PageControl1->setCurrentWidget(d->TabSheet1);
    d->PageControl1->setCurrentWidget(d->TabSheet2);
    EXPECT_TRUE(d->RB_WD3->isChecked());
    EXPECT_FALSE(d->RB_WD1->isChecked());
    EXPECT_EQ(P->Wanddickenreihe, 3);
}

TEST_F(DialogOptionen, JedeAktivierungLaedtNeu)
{
    schleifen_eingeben(QStringLiteral("50"));
    // Activating the main window and then the dialog again reloads the dialog from the project.
    // The typed 50 is lost, and OK stores 100.
    ASSERT_TRUE(aktivieren(w.get()));
    ASSERT_TRUE(aktivieren(d));
    EXPECT_EQ(d->E_Schleifen->text(), QStringLiteral("100"));
    d->PageControl1->setCurrentWidget(d->TabSheet2);
    klicken(d->OKBtn);
    EXPECT_EQ(P->Anz_Schleifen, 100);
}

struct Schleifenfall {
    const char* name;
    const char* text;
    int gespeichert;
    const char* angezeigt;
    bool meldung = false;
};

class DialogOptionenSchleifen : public DialogOptionen,
                                public ::testing::WithParamInterface<Schleifenfall> {};

// Accepts whole numbers from 1 to 1 000 000. Anything else falls back to the stored 100; only
// values above a million also raise a message. Decimals, 0, negative numbers and text fall back
// silently.
TEST_P(DialogOptionenSchleifen, NurGanzeZahlenAbEins)
{
    const Schleifenfall& f = GetParam();
    schleifen_eingeben(QString::fromUtf8(f.text));
    EXPECT_EQ(d->E_Schleifen->text(), QString::fromUtf8(f.angezeigt));
    // Schleifen_Eingabe holds the value read from the field before OK.
    EXPECT_EQ(d->Schleifen_Eingabe, f.gespeichert);
    d->PageControl1->setCurrentWidget(d->TabSheet2);
    klicken(d->OKBtn);
    EXPECT_EQ(P->Anz_Schleifen, f.gespeichert);
    EXPECT_EQ(sammler.meldungen.size(), f.meldung ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    DialogEingaben, DialogOptionenSchleifen,
    ::testing::Values(Schleifenfall{"Dezimalzahl", "12,5", 100, "100"},
                      Schleifenfall{"DezimalPunkt", "12.5", 100, "100"},
                      Schleifenfall{"Null", "0", 100, "100"},
                      Schleifenfall{"Negativ", "-5", 100, "100"},
                      Schleifenfall{"KeineZahl", "abc", 100, "100"},
                      Schleifenfall{"Eins", "1", 1, "1"}, Schleifenfall{"Sieben", "7", 7, "7"},
                      Schleifenfall{"EineMillion", "1000000", 1000000, "1000000"},
                      Schleifenfall{"UeberEinerMillion", "1000001", 100, "100", true}),
    [](const auto& info) { return std::string(info.param.name); });

struct Grenzfall {
    const char* name;
    bool gas;
    const char* text;
    Real gespeichert;
    const char* angezeigt;
    bool meldung = false;
};

class DialogOptionenGrenzen : public DialogOptionen,
                              public ::testing::WithParamInterface<Grenzfall> {};

// The velocity limits are positive numbers; anything else is refused with a message and keeps
// the value before. OK stores them, the other field keeps its default.
TEST_P(DialogOptionenGrenzen, NurPositiveZahlen)
{
    const Grenzfall& f = GetParam();
    d->PageControl1->setCurrentWidget(d->TabSheet1);
    QLineEdit* feld = f.gas ? d->E_Grenze_Gas : d->E_Grenze_Fluessigkeit;
    QLineEdit* anderes = f.gas ? d->E_Grenze_Fluessigkeit : d->E_Grenze_Gas;
    // The other field shows its default, 3,00 for liquids and 30,00 for gases.
    EXPECT_EQ(anderes->text(), f.gas ? QStringLiteral("3,00") : QStringLiteral("30,00"));
    eingeben(feld, QString::fromUtf8(f.text));
    // Accepted values are shown with two decimals and a comma, so "45.5" becomes "45,50". Refused
    // values show the previous value again.
    EXPECT_EQ(feld->text(), QString::fromUtf8(f.angezeigt));
    ASSERT_EQ(sammler.meldungen.size(), f.meldung ? 1u : 0u);
    if (f.meldung) {
        EXPECT_EQ(sammler.meldungen.front().text,
                  QStringLiteral("Die übliche Strömungsgeschwindigkeit für %1 muss eine positive "
                                 "Zahl sein (in m/s).")
                      .arg(f.gas ? QStringLiteral("Gase") : QStringLiteral("Flüssigkeiten")));
    }
    d->PageControl1->setCurrentWidget(d->TabSheet2);
    klicken(d->OKBtn);
    // A refused input leaves the default, 3 for liquids or 30 for gases.
    EXPECT_EQ(f.gas ? P->Grenzgeschwindigkeit_Gas : P->Grenzgeschwindigkeit_Fluessigkeit,
              f.gespeichert);
    // The field that was not edited keeps its default after OK.
    EXPECT_EQ(f.gas ? P->Grenzgeschwindigkeit_Fluessigkeit : P->Grenzgeschwindigkeit_Gas,
              f.gas ? Grenzgeschwindigkeit_Fluessigkeit_Vorgabe : Grenzgeschwindigkeit_Gas_Vorgabe);
}

INSTANTIATE_TEST_SUITE_P(DialogEingaben, DialogOptionenGrenzen,
                         ::testing::Values(Grenzfall{"FluessigKomma", false, "2,5", 2.5L, "2,50"},
                                           Grenzfall{"GasPunkt", true, "45.5", 45.5L, "45,50"},
                                           Grenzfall{"FluessigNull", false, "0", 3, "3,00", true},
                                           Grenzfall{"GasNegativ", true, "-20", 30, "30,00", true},
                                           Grenzfall{"GasKeineZahl", true, "schnell", 30, "30,00",
                                                     true},
                                           Grenzfall{"FluessigLeer", false, "", 3, "3,00", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// OK stands under the pages: the method's settings, entered on their own page, are stored by it;
// their fields show the separator of the regional settings.
TEST_F(DialogOptionen, OKUnterAllenSeitenSpeichertDasVerfahren)
{
    // Both activations reload the dialog, so the test starts from the state a user would see.
    ASSERT_TRUE(aktivieren(w.get()));
    ASSERT_TRUE(aktivieren(d));
    d->PageControl1->setCurrentWidget(d->TabSheet1);
    EXPECT_EQ(d->E_Emissionsgrad->text(), QStringLiteral("0,90"));
    EXPECT_EQ(d->E_Grenze_Fluessigkeit->text(), QStringLiteral("3,00"));
    EXPECT_TRUE(d->OKBtn->isVisible());
    d->RB_Heute->click();
    // Return commits the emissivity on its page; the OK under the pages then stores both it and
    // the method.
    eingeben(d->E_Emissionsgrad, QStringLiteral("0,7"));
    klicken(d->OKBtn);
    EXPECT_EQ(P->Verfahren, Rechenverfahren::Heute);
    // An exact comparison with 0.7L: "0,7" must be parsed straight into Real.
    EXPECT_EQ(P->Emissionsgrad, 0.7L);
}

TEST_F(DialogOptionen, GrenzenBeendenSpeichertNichtsUndAktivierungZeigtDasProjekt)
{
    // Changed in the project before activation; the dialog must show it, so activation reads the
    // project.
    P->Grenzgeschwindigkeit_Gas = 12;
    ASSERT_TRUE(aktivieren(w.get()));
    ASSERT_TRUE(aktivieren(d));
    d->PageControl1->setCurrentWidget(d->TabSheet1);
    EXPECT_EQ(d->E_Grenze_Gas->text(), QStringLiteral("12,00"));
    eingeben(d->E_Grenze_Fluessigkeit, QStringLiteral("4"));
    // EImage1 discards the typed 4; the liquid limit stays at its default 3.
    klicken(d->EImage1);
    EXPECT_EQ(P->Grenzgeschwindigkeit_Fluessigkeit, 3);
    EXPECT_EQ(P->Grenzgeschwindigkeit_Gas, 12);
}

// ---------------------------------------------------------------------------------------------
// Sums

class DialogSumme : public Dialog {
  protected:
    // A missing item gives an empty string, so an empty cell and a missing one compare equal.
    QString zelle(int z, int s) const
    {
        const QTableWidgetItem* i = w->SummeDlg->SG_Summe->item(z, s);
        return i ? i->text() : QString();
    }
    bool oeffnen()
    {
        // Opens the dialog by calling the main window's slot directly, without a click.
        w->B_Anzeige_StrangergebnisseClick();
        const bool aktiv = QTest::qWaitForWindowActive(w->SummeDlg);
        QTest::qWait(50);
        return aktiv;
    }
};

TEST_F(DialogSumme, EinUnberechneterStrang)
{
    ASSERT_TRUE(oeffnen());
    QTableWidget* g = w->SummeDlg->SG_Summe;
    const QStringList kopf = {QStringLiteral("Strang"), QStringLiteral("Anfangstemperatur"),
                              QStringLiteral("Anfangsdruck"), QStringLiteral("Temperaturverlust"),
                              QStringLiteral("Flusszehrung")};
    ASSERT_EQ(g->columnCount(), 5);
    for (int s = 0; s < 5; ++s)
        EXPECT_EQ(g->horizontalHeaderItem(s)->text(), kopf[s]);
    // One row per run, plus the sums row.
    ASSERT_EQ(g->rowCount(), 2) << "the run and the sums below the header";
    // It has no losses to show, and the sums say that they cover no run.
    const QStringList strang = {QStringLiteral("Strang  1"), QStringLiteral("20,0000"),
                                QStringLiteral("1,0000"), QStringLiteral("-"), QStringLiteral("-")};
    const QStringList summe = {QStringLiteral("Summe:"), QString(), QString(),
                               QStringLiteral("0,0000"), QStringLiteral("0,0000")};
    for (int s = 0; s < 5; ++s) {
        EXPECT_EQ(zelle(0, s), strang[s]) << s;
        EXPECT_EQ(zelle(1, s), summe[s]) << s;
    }
    // The tooltip gives the reason for the dash.
    EXPECT_EQ(g->item(0, 4)->toolTip(), QStringLiteral("Ergebnis: nicht berechnet"));
    // The scope line counts the summed runs and lists each run left out, with its reason.
    EXPECT_EQ(w->SummeDlg->L_Umfang->text(),
              QStringLiteral("Summe über keinen Strang.\nNicht in der Summe: Strang 1 (nicht "
                             "berechnet)."));
}

TEST_F(DialogSumme, WirdBeiJederAktivierungNeuAufgebaut)
{
    ASSERT_TRUE(oeffnen());
    ASSERT_EQ(zelle(0, 4), QStringLiteral("-"));
    ASSERT_TRUE(aktivieren(w.get()));
    // The main window must be active again before the widgets are used.
    ventilstrang_berechnen();
    const Real dp1 = r().dp;

    // A second run, uncalculated, becomes the current one.
    klicken(w->Eingabe_Strangdaten->B_Neu);
    // A second run, with dp and dt set by hand rather than calculated. The dialog must leave these
    // values out.
    ASSERT_EQ(P->Anzahl_Straenge, 2);
    P->Straenge[2].dp = 0.5L;
    P->Straenge[2].dt = 1.25L;
    ASSERT_TRUE(aktivieren(w->SummeDlg));
    // Reactivation rebuilds the grid: two runs plus the sums row.
    ASSERT_EQ(w->SummeDlg->SG_Summe->rowCount(), 3);
    EXPECT_EQ(zelle(0, 4), fest(dp1));
    EXPECT_EQ(zelle(0, 2), QStringLiteral("1,0000"));
    // Losses that no calculation gave are neither shown nor summed.
    EXPECT_EQ(zelle(1, 0), QStringLiteral("Strang  2"));
    EXPECT_EQ(zelle(1, 3), QStringLiteral("-"));
    EXPECT_EQ(zelle(2, 0), QStringLiteral("Summe:"));
    EXPECT_EQ(zelle(2, 1), QString());
    EXPECT_EQ(zelle(2, 2), QString());
    // The sums contain only run 1, the one that was calculated.
    EXPECT_EQ(zelle(2, 3), fest(P->Straenge[1].dt));
    EXPECT_EQ(zelle(2, 4), fest(dp1));
    EXPECT_TRUE(w->SummeDlg->L_Umfang->text().startsWith(
        QStringLiteral("Summe über 1 von 2 Strängen (nach heutigem Stand).")));
    // The display texts belong to the current run again.
    EXPECT_EQ(P->Akt_Strang, 2);
    // After the rebuild the display texts are the current run's again; its dp set by hand appears
    // here, though it is not summed.
    EXPECT_EQ(P->Strangtexte.dp, QStringLiteral("0,5000"));
}

// ---------------------------------------------------------------------------------------------
// The road of one calculation, entered through the widgets only.

// Friction factor by the regime table (D and k in mm).
Real lambda_nach_bereich(Real Re, Real D, Real k)
{
    // D and k enter only as the ratio D/k. For D 107.1 and k 0.3, D/k ≈ 357, so the ranges end at
    // Re 2320, 23 205 and 464 100. The run here has Re ≈ 1.19e6 and takes the last branch: λ =
    // 0.25 / log10(3.715 · 357)² ≈ 0.0256.
    if (Re < 2320)
        return 64 / Re;
    if (Re < 65 * D / k)
        return 0.309L / std::pow(std::log10(Re / 7), 2);
    if (Re <= 1300 * D / k)
        return 0.0055L * (1 + std::exp(0.333333333333L * std::log(20000 * k / D + 1000000 / Re)));
    return 0.25L / std::pow(std::log10(3.715L * D / k), 2);
}

// Temperature drop per metre of a bare 114,3 x 3,6 pipe outdoors (5 m/s, -20 °C), steel 50 W/(m K),
// 36000 kg/h of a medium with cp 4.19, at the medium temperature T (°C).
Real abfall_je_meter(Real T)
{
    const Real da = 0.1143L, di = 0.1071L;
    // The outer heat transfer coefficient grows with wind speed^0.8 and falls with da^0.2.
    const Real alpha = 4.16L * std::exp(0.8L * std::log(5.0L)) / std::exp(0.2L * std::log(da));
    // The heat flow per metre. The temperature difference (T + 273) − 253 equals T + 20, the
    // difference to the −20 °C outside. The denominator adds the wall term for steel at 50 W/(m K)
    // and the outer term.
    const Real q = PI * ((T + 273) - 253) / (std::log(da / di) / (2 * 50) + 1 / (alpha * da));
    // Divided by cp in J/(kg K) times the mass flow, 36000 kg/h = 10 kg/s, this gives the
    // temperature drop in K per metre.
    return q / (4.19L * 1000 * 36000 / 3600);
}

struct Strassenteil {
    // stueck is the length in metres for a pipe and the count for an element or T-piece. zeta is
    // the loss coefficient each element is expected to have.
    enum Art { Rohr, Element, TStueck } art;
    Real stueck, zeta;
};

class Strasse : public Dialog {};

TEST_F(Strasse, EinStrangDurchDieFenster)
{
    // The hand calculation: water 1000 kg/m³, 0.1 cSt, 36 Nm³/h in 114,3 x 3,6 (D 107.1 mm),
    // k 0.3 mm, 3 bar gauge, 80 °C, one sub-step per part.
    const Real D = 107.1L, k = 0.3L, rho = 1000;
    const Real A = PI / 4 * (D / 1000) * (D / 1000);
    const Real wg = 36 / A / 3600;
    // 0.1 cSt is 1e-7 m²/s. With wg ≈ 1.110 m/s and D = 0.1071 m, Re ≈ 1.19e6.
    const Real Re = wg * (D * 0.001L) / 0.1L * 1000000;
    const Real la = lambda_nach_bereich(Re, D, k);
    // T-piece type 1, 60,3 x 2,9 branch (54.5 mm), 10 Nm³/h at 90°.
    const Real A2 = PI / 4 * 0.0545L * 0.0545L;
    const Real w2 = 10 / A2 / 3600;
    const Real delta = 90.0L / 180 * 3.14L;
    // w2 ≈ 1.191 m/s against wg ≈ 1.110 m/s, a ratio of about 1.07. That is above 0.8, so K = 0.9
    // and zeta_t ≈ 1.93.
    const Real K = w2 / wg > 0.8L ? 0.9L : 1;
    const Real zeta_t = K * (wg * wg + w2 * w2 - 2 * wg * w2 * std::cos(delta)) / (wg * wg);

    // The parts in the order the clicks below add them: 10 m of pipe, a valve (6), two elbows (0.5
    // each), a filter (2.5), a widening, a narrowing, the T-piece, then 25 m of pipe.
    const Strassenteil teile[] = {
        {Strassenteil::Rohr, 10, 0},        {Strassenteil::Element, 1, 6},
        {Strassenteil::Element, 2, 0.5L},   {Strassenteil::Element, 1, 2.5L},
        {Strassenteil::Element, 1, 0.6L},   {Strassenteil::Element, 1, 0.02L},
        {Strassenteil::TStueck, 1, zeta_t}, {Strassenteil::Rohr, 25, 0}};
    const int n = int(std::size(teile));
    std::vector<Real> p_an(n), t_an(n), dp(n), dt(n);
    // Starts at 3 bar and 80 °C; each part starts from the end values of the part before, as in
    // one pass with one loop.
    Real p = 3, T = 80;
    for (int i = 0; i < n; ++i) {
        p_an[i] = p;
        t_an[i] = T;
        const Strassenteil& s = teile[i];
        if (s.art == Strassenteil::Rohr) {
            // A pipe loses pressure by length · λ/D · velocity head and heat by length times the
            // drop per metre at its start temperature.
            dp[i] = s.stueck * la / D * wg * wg / 19.62L * 0.102L * rho;
            dt[i] = abfall_je_meter(T) * s.stueck;
        } else {
            // An element is calculated with pa = p + 1 and loses no heat; its loss scales with the
            // count, so the two elbows give twice the loss of one.
            const Real pa = p + 1;
            const Real X = (2 * wg * wg / (pa * 10000)) * (rho / 19.62L) * s.zeta;
            dp[i] = (1 - std::sqrt(1 - X)) * s.stueck * pa * 1.02L;
            dt[i] = 0;
        }
        p -= dp[i];
        T -= dt[i];
    }

    // The same through the windows.
    TMainform& fw = *w;
    medium_waehlen(QStringLiteral("Wasser.FLU"));
    tippen(fw.Eingabe_Strangdaten->CB_Durchmesser->lineEdit(), QStringLiteral("114,3"));
    fw.Eingabe_Strangdaten->E_Menge_Norm->setFocus(); // leaving the diameter takes it over
    eingeben(fw.Eingabe_Strangdaten->E_Menge_Norm, QStringLiteral("36"));
    eingeben(fw.Eingabe_Strangdaten->E_Druck, QStringLiteral("3"));
    eingeben(fw.Eingabe_Strangdaten->E_Temperatur, QStringLiteral("80"));
    // 114.3 − 2 · 3.6 = 107.1: the wall thickness comes from the catalogue when the diameter is
    // taken over.
    ASSERT_NEAR(r().D, D, 1e-12);
    ASSERT_EQ(r().Prel, 3);
    ASSERT_EQ(r().Trel, 80);
    // 36 Nm³/h at 1000 kg/m³ is 36000 kg/h.
    ASSERT_NEAR(r().QKg, 36000, 1e-9);
    // Heat is calculated for this run, so the pipes below lose temperature.
    ASSERT_TRUE(r().Waerme_berechnen);

    klicken(fw.Eingabe_Strangdaten->EImage7);
    ASSERT_TRUE(QTest::qWaitForWindowActive(fw.OptionenDlg));
    fw.OptionenDlg->PageControl1->setCurrentWidget(fw.OptionenDlg->TabSheet1);
    // One loop, as the hand calculation makes one pass per part.
    eingeben(fw.OptionenDlg->E_Schleifen, QStringLiteral("1"));
    fw.OptionenDlg->PageControl1->setCurrentWidget(fw.OptionenDlg->TabSheet2);
    klicken(fw.OptionenDlg->OKBtn);
    ASSERT_EQ(P->Anz_Schleifen, 1);
    // After the dialog closes, the main window must be active again so that the clicks reach it.
    ASSERT_TRUE(aktivieren(&fw));

    fw.TB_1->setCurrentWidget(fw.TabSheet3);
    tippen(fw.TabSheet3->E_Meter, QStringLiteral("10"));
    klicken(fw.TabSheet3->B_Meter);
    // The first fitting in the list is the valve with zeta 6 that the hand calculation expects.
    zeile_anklicken(fw.TabSheet3->CB_Armatur, 0);
    klicken(fw.TabSheet3->EImage2);
    zeile_anklicken(fw.TabSheet3->CB_Bogen, 0);
    tippen(fw.TabSheet3->E_Stk_Bogen, QStringLiteral("2"));
    klicken(fw.TabSheet3->B_Bogen90);
    tippen(fw.TabSheet3->E_Name_Element, QStringLiteral("Filter"));
    tippen(fw.TabSheet3->E_Zetawert, QStringLiteral("2,5"));
    klicken(fw.TabSheet3->B_Sonderelement);
    klicken(fw.TabSheet3->B_Erweiterung);
    klicken(fw.TabSheet3->B_Verengung);
    fw.TabSheet3->CB_Dabzweig->setCurrentIndex(
        fw.TabSheet3->CB_Dabzweig->findText(QStringLiteral("60,3")));
    // Choosing the 60,3 branch fills in the wall thickness 2,9, which gives the 54.5 mm inner
    // diameter used above.
    ASSERT_EQ(fw.TabSheet3->E_Wanddicke_3->text(), QStringLiteral("2,9"));
    tippen(fw.TabSheet3->E_Qabzweig, QStringLiteral("10"));
    QTest::mouseClick(fw.TabSheet3->B_T1, Qt::LeftButton, {}, fw.TabSheet3->B_T1->rect().center());
    tippen(fw.TabSheet3->E_Meter, QStringLiteral("25"));
    klicken(fw.TabSheet3->B_Meter);
    // Every click added exactly one part, eight in all.
    ASSERT_EQ(r().Anz_Teile, n);
    // No warning sound while adding parts, so none of the inputs was refused.
    ASSERT_TRUE(sammler.toene.empty());

    fw.TB_1->setCurrentWidget(fw.TabSheet4);
    sammler.leeren();
    klicken(fw.TabSheet4->B_Berechnen_4);
    // If a message was raised, the first one is printed.
    ASSERT_TRUE(sammler.meldungen.empty()) << sammler.meldungen.front().text.toStdString();

    for (int i = 0; i < n; ++i) {
        // Parts are numbered from 1.
        const TeilRecord& t = P->Teil(i + 1);
        EXPECT_NEAR(t.P_Anfang, p_an[i], 1e-12) << "part " << i + 1;
        EXPECT_NEAR(t.T_Anfang, t_an[i], 1e-12) << "part " << i + 1;
        EXPECT_NEAR(t.dp_Teil, dp[i], 1e-13) << "part " << i + 1;
        EXPECT_NEAR(t.dt_Teil, dt[i], 1e-13) << "part " << i + 1;
        // Column 2 of the result grid shows each part's pressure loss with four decimals.
        const QTableWidgetItem* z = fw.TabSheet4->SG_Berechnung_Ergebniss->item(i, 2);
        ASSERT_NE(z, nullptr) << i;
        EXPECT_EQ(z->text(), fest(dp[i])) << "part " << i + 1;
    }
    // The pipe stores λ · 1000 / D, with D in mm; with λ ≈ 0.0256 that is about 0.239.
    EXPECT_NEAR(P->Teil(1).Zeta, la * 1000 / D, 1e-12);
    EXPECT_NEAR(P->Teil(7).Zeta, zeta_t, 1e-12);
    EXPECT_NEAR(P->Teil(7).Q2_Norm, 10, 1e-12);
    // 10 Nm³/h at 1000 kg/m³ gives 10000 kg/h in the branch.
    EXPECT_NEAR(P->Teil(7).Q2_Kg, 10000, 1e-9);
    EXPECT_NEAR(r().Pende, p, 1e-12);
    EXPECT_NEAR(r().Tende, T, 1e-12);
    // The run's loss is the start pressure 3 minus the end pressure of the hand calculation.
    EXPECT_NEAR(r().dp, 3 - p, 1e-12);
    EXPECT_NEAR(r().dt, 80 - T, 1e-12);
    EXPECT_GT(r().dt, 0) << "the pipes lose heat";
    EXPECT_EQ(fw.TabSheet4->L_Strangflusszehrung->text(), fest(3 - p));
}

} // namespace

namespace {

// Qt's standard dialogs speak German, and no window caption gets the program's name appended
// (Qt appends a display name to every caption once one is set).
TEST(Anwendung, DeutscheStandarddialogeOhneNamenszusatz)
{
    // Anwendung_Einrichten is given the QApplication and returns the installed German translator.
    // The test removes and deletes it at the end, so later tests see Qt's own texts.
    QTranslator* deutsch =
        Anwendung_Einrichten(*qobject_cast<QApplication*>(QCoreApplication::instance()));
    ASSERT_NE(deutsch, nullptr) << "qtbase_de.qm is missing (package qt6-translations-l10n)";
    QDialogButtonBox knoepfe(QDialogButtonBox::Cancel | QDialogButtonBox::Open);
    EXPECT_EQ(knoepfe.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Abbrechen"));
    EXPECT_EQ(QApplication::applicationName(), QStringLiteral("Flusszehrung"));
    // Qt derives the display name from the application name, so with a new name the display name
    // follows it; captions then carry no extra suffix. The name is set back afterwards for the
    // other tests.
    QApplication::setApplicationName(QStringLiteral("Probe"));
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), QStringLiteral("Probe"));
    QApplication::setApplicationName(QStringLiteral("Flusszehrung"));
    QApplication::removeTranslator(deutsch);
    delete deutsch;
}

// "Netz drucken" is offered only for a project with linked runs, and chosen only then.
TEST(Druckdialog, NetzNurMitVerknuepftenStraengen)
{
    auto P = neues_projekt();
    TDruckdlg dialog(*P);
    // The box is ticked before activation. Activating a project without linked runs must disable
    // it and leave the net out of the selection.
    dialog.CB_Netz->setChecked(true);
    dialog.FormActivate();
    EXPECT_FALSE(dialog.CB_Netz->isEnabled());
    EXPECT_FALSE(dialog.Auswahl().Netz);
    EXPECT_TRUE(dialog.Auswahl().keine());

    // A root marks linked runs; the next activation must enable the box and count the net as
    // chosen.
    P->Netz.Wurzel = 1;
    dialog.FormActivate();
    EXPECT_TRUE(dialog.CB_Netz->isEnabled());
    EXPECT_TRUE(dialog.Auswahl().Netz);
    EXPECT_FALSE(dialog.Auswahl().keine());
}

} // namespace
