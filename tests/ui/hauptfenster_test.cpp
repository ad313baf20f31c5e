// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "calc/rechenhilfen.h"
#include "hauptfenster.h"
#include "mediumdatei.h"
#include "meldungen.h"
#include "optionen.h"
#include "projektdatei.h"
#include "projektordner.h"
#include "pruefhilfen.h"
#include "seite_berechnung.h"
#include "seite_eingabe.h"
#include "seite_pumpe.h"
#include "seite_strangdaten.h"
#include "seite_teile.h"
#include "strang.h"
#include "summe.h"
#include "tastatur.h"
#include "waerme.h"
#include "zahlen.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStandardItemModel>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolTip>

// Lets gtest print a Text<N> through its str() when an assertion comparing such values fails.
template <int N> static void PrintTo(const Text<N>& t, std::ostream* os)
{
    PrintTo(t.str(), os);
}

namespace {

// Label text of a run without a medium. AggregatzustandWechsel and NeuerStrang expect the same
// text in the run's Mediumdatei.
const QString Kein_Medium_Text = QStringLiteral("Kein Medium");
const QString Kein_Medium_Meldung = QStringLiteral("Sie haben noch kein Medium gewählt");
const QString Aenderungsfrage =
    QStringLiteral("Das Projekt wurde geändert. Sollen die Änderungen gespeichert werden?");
// Uses two spaces around the dash and the spelling Noname.PRO. Titel_Praefix has single spaces,
// and P->Projektdateiname reads Noname.Pro.
const QString Titel_Neu = QStringLiteral("Flusszehrung für Windows  -  Noname.PRO");
const QString Titel_Praefix = QStringLiteral("Flusszehrung für Windows - ");
// What L_Stroemung_1 shows while no flow range could be worked out: at start, and after a flow of
// 0.
const QString Unberechnet = QStringLiteral("Die Berechnung der Stroemung ist unmöglich");

// Bare pipe 60.3 x 2.9 outdoors (5 m/s, -20 °C), medium at 80 °C: 500.004 W/m; the heat flow
// grows with the temperature difference, so at 20 °C it is 40 % of that.
constexpr Real q_blank_80 = 500.003985817763L;

// Valve zeta 6 at 2 bar gauge, 2 m/s, rho 1000, one sub-step (see the calculation tests).
constexpr Real dp_ventil = 0.127423714594150L;

// Reads a number as the window shows it under German settings.
Real anzeige(const QString& text)
{
    // German locale, so a comma is the decimal separator: "0,1274" reads as 0.1274.
    bool ok = false;
    const double v = QLocale(QLocale::German, QLocale::Germany).toDouble(text, &ok);
    EXPECT_TRUE(ok) << text.toStdString();
    return v;
}

// Answers the file dialogs that a command opens, with the queued paths in turn; a dialog
// without a queued path is cancelled, so that no test can hang in one.
class Dateidialoge : public QObject {
  public:
    Dateidialoge()
    {
        // Polls every 20 ms for the whole life of the fixture. A modal dialog opened by a command
        // is therefore answered from inside the event loop that the dialog itself runs.
        connect(&uhr_, &QTimer::timeout, this, &Dateidialoge::pruefen);
        uhr_.start(20);
    }
    // Paths in the order in which the dialogs will ask for them. An empty entry cancels that
    // dialog.
    QStringList antworten;
    // Counts every file dialog seen, answered or cancelled, so a test can check that a command
    // opened none or exactly one.
    int geoeffnet = 0;

  private:
    void pruefen()
    {
        // Only the active modal widget is looked at. A modal window that is not a file dialog is
        // left alone.
        auto* dlg = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dlg || !dlg->isVisible())
            return;
        ++geoeffnet;
        // Each dialog consumes one queued path. A second dialog gets the next path or, once the
        // queue is empty, is cancelled.
        const QString pfad = antworten.isEmpty() ? QString() : antworten.takeFirst();
        if (pfad.isEmpty()) {
            dlg->reject();
        } else {
            dlg->selectFile(pfad);
            // selectFile leaves the name field alone while that field has the focus.
            if (auto* name = dlg->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                name->setText(pfad);
            static_cast<QDialog*>(dlg)->accept(); // QFileDialog's own accept checks the name
        }
    }
    QTimer uhr_;
};

// The main window on a small data folder: two liquids (one with a lower-case name) and a gas.
class Hauptfenster : public ::testing::Test {
  protected:
    Hauptfenster()
    {
        // Without this, the tests that close the window through "Ende" would make Qt quit the
        // application when its last window closes.
        QApplication::setQuitOnLastWindowClosed(false);
        // The data files are written before the window is built, because Startzustand expects the
        // window to list the media at once.
        medien_schreiben();
        rohrkatalog_schreiben();
        // P is declared before w and so outlives it, which keeps the window's reference to the
        // project valid until the window is gone.
        w = std::make_unique<TMainform>(*P, ordner.path());
        w->show();
        w->activateWindow();
        // The result is only stored here. SetUp asserts it, where a fatal failure stops the test
        // before its body runs.
        fenster_aktiv = QTest::qWaitForWindowActive(w.get());
    }

    ~Hauptfenster() override
    {
        // A field that still has the focus would report its exit to a half-destroyed window.
        if (QWidget* fokus = QApplication::focusWidget())
            fokus->clearFocus();
        // The window is destroyed first, while the project, the data folder and the collectors it
        // may report to still exist.
        w.reset();
    }

    void SetUp() override { ASSERT_TRUE(fenster_aktiv) << "the window never became active"; }

    void medien_schreiben()
    {
        // A scratch project, used only to fill Akt_Fluessigkeit before each write.
        auto Q = neues_projekt();
        // Equal values at 0 and 100 make the medium the same at every temperature: density 1000
        // and viscosity 0.1 for water, as StrangMedium expects.
        fluessigkeit_setzen(*Q, {{0, 0.1L, 1000}, {100, 0.1L, 1000}});
        Q->Akt_Fluessigkeit.cp = 4.19L;
        // A failed ASSERT here ends only this helper. The constructor goes on, and the test then
        // fails on the missing file.
        ASSERT_TRUE(Fluessigkeit_Schreiben(ordner.path(), QStringLiteral("Wasser.FLU"),
                                           Q->Akt_Fluessigkeit));
        // Written with a lower-case name, so the medium list shows how it sorts and matches such
        // names.
        fluessigkeit_setzen(*Q, {{0, 20, 1100}, {100, 20, 1100}});
        Q->Akt_Fluessigkeit.cp = 2.4L;
        ASSERT_TRUE(Fluessigkeit_Schreiben(ordner.path(), QStringLiteral("glykol.flu"),
                                           Q->Akt_Fluessigkeit));
        // The gas record is filled field by field. Its norm density 1.293 and cp 1.005 come back
        // in the Luft case of StrangMedium.
        MediumGrecord luft;
        luft.Mediumname = QStringLiteral("Luft");
        luft.DichteNorm = 1.293L;
        luft.c = 110;
        luft.VNorm = 0.0171L;
        luft.cp = 1.005L;
        ASSERT_TRUE(Gas_Schreiben(ordner.path(), QStringLiteral("Luft.GAS"), luft));
    }

    // A pipe catalogue of two series; DN 80 only in the second; one line it refuses.
    void rohrkatalog_schreiben()
    {
        QDir(ordner.path()).mkdir(QStringLiteral("Rohre"));
        datei_schreiben(pfad(QStringLiteral("Rohre/Probe.ROH")),
                        "Katalog=Probestahl, Norm 1\r\nMaterial=Probestahl\r\n"
                        "Reihen=leicht; schwer\r\n"
                        "DN 50; 60,3; 2,9; 4,5; 0,05; 0,15; 50\r\n"
                        "DN 80; 88,9; -; 5,6; 0,05; 0,15; 50; 63\r\n"
                        "DN 100; 114,3; dick; 6,3; 0,05; 0,15; 50\r\n");
    }

    // Every path lies inside the temporary folder, which is removed together with the fixture.
    QString pfad(const QString& name) const { return QDir(ordner.path()).filePath(name); }
    // Always the run the project currently points at, so it follows Akt_Strang after each click.
    StrangRecord& r() { return P->Akt(); }

    // Types into a field as a user does, leaving the focus there.
    void tippen(QLineEdit* feld, const QString& text)
    {
        // Focus first, then selectAll, so the typed text replaces the whole old entry.
        feld->setFocus();
        feld->selectAll();
        // No Return: the entry is not confirmed and the focus stays in the field. EingabeVorKnopf
        // needs this to see a button take an unconfirmed value.
        QTest::keyClicks(feld, text);
    }
    void eingeben(QLineEdit* feld, const QString& text)
    {
        tippen(feld, text);
        // Return confirms the entry, the way a user ends an input.
        QTest::keyClick(feld, Qt::Key_Return);
    }
    void durchmesser_eingeben(const QString& text)
    {
        eingeben(w->Eingabe_Strangdaten->CB_Durchmesser->lineEdit(), text);
    }

    void klicken(TEImage* knopf)
    {
        // The centre of the widget lies inside the button whatever its size.
        QTest::mouseClick(knopf, Qt::LeftButton, {}, knopf->rect().center());
    }

    void zeile_anklicken(QListWidget* liste, int zeile)
    {
        QListWidgetItem* eintrag = liste->item(zeile);
        ASSERT_NE(eintrag, nullptr) << zeile;
        // With many runs the row can lie below the visible part of the list, and a click at its
        // rectangle would then miss the viewport.
        liste->scrollToItem(eintrag);
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {},
                          liste->visualItemRect(eintrag).center());
    }

    void medium_waehlen(const QString& datei)
    {
        // Exact matching, so a name is never found merely because another name contains it.
        const auto treffer =
            w->Eingabe_Strangdaten->LB_Medium_1->findItems(datei, Qt::MatchExactly);
        ASSERT_EQ(treffer.size(), 1) << datei.toStdString();
        zeile_anklicken(w->Eingabe_Strangdaten->LB_Medium_1,
                        w->Eingabe_Strangdaten->LB_Medium_1->row(treffer.first()));
        // Selecting a row is not enough; the medium is taken over only when this button is
        // clicked.
        klicken(w->Eingabe_Strangdaten->B_Medium1);
        ASSERT_EQ(r().Mediumdatei, datei);
    }

    static QStringList eintraege(const QListWidget* liste)
    {
        QStringList t;
        for (int i = 0; i < liste->count(); ++i)
            t << liste->item(i)->text();
        return t;
    }

    // A project with one water run, by default of a valve and a pipe, saved as `name`.
    QString wasserprojekt_speichern(const QString& name,
                                    const std::vector<TeilRecord>& teile = {element(6), rohr(10)})
    {
        // Parts are numbered from 1, so the first entry becomes Teil(1). With an empty list,
        // Anz_Teile ends as 0.
        auto Q = wasserstrang();
        Q->Akt().Mediumdatei = QStringLiteral("Wasser.FLU");
        int i = 0;
        for (const TeilRecord& t : teile)
            Q->Teil(++i) = t;
        Q->Akt().Anz_Teile = i;
        Q->Projektdateiname = pfad(name);
        // Creates folders such as "Anlagen" for names that include a subfolder.
        QDir().mkpath(QFileInfo(Q->Projektdateiname).path());
        EXPECT_TRUE(Projekt_Speichern(*Q));
        return Q->Projektdateiname;
    }

    // Reads into a project of its own, so checking what a file holds never touches the window's
    // project.
    static std::unique_ptr<Projekt> datei_laden(const QString& datei)
    {
        auto Q = neues_projekt();
        Q->Projektdateiname = datei;
        EXPECT_TRUE(Projekt_Laden(*Q)) << datei.toStdString();
        return Q;
    }

    // Declared first, so it is set up before the window is built and is torn down after everything
    // else. All expected texts use German number formatting.
    Gebietsschema schema = deutsch();
    QTemporaryDir ordner;
    // Gathers messages, questions and tones instead of showing them, and answers each question
    // with its antwort.
    Meldungen_Sammeln sammler;
    Dateidialoge dialoge;
    // The window gets *P, so the tests read and change the same project the window works on.
    std::unique_ptr<Projekt> P = std::make_unique<Projekt>();
    std::unique_ptr<TMainform> w;
    bool fenster_aktiv = false;
};

// ---------------------------------------------------------------------------------------------
// Start

// Run names and part names go into the project file, which holds Windows-1252 only.
TEST_F(Hauptfenster, TextfelderNehmenNurZeichenDerDateienAn)
{
    for (QLineEdit* feld : {w->Eingabe_Strangdaten->E_Strang_1, w->TabSheet3->E_Name_Element}) {
        // The tab that holds the field is made current first, so that the field is visible when it
        // takes the focus.
        w->TB_1->setCurrentWidget(feld == w->Eingabe_Strangdaten->E_Strang_1
                                      ? static_cast<QWidget*>(w->Eingabe_Strangdaten)
                                      : w->TabSheet3);
        sammler.leeren();
        feld->setFocus();
        feld->selectAll();
        // "ł" is dropped with one warning beep and a tooltip naming it and its code point. "ü" and
        // "€" are kept.
        Zeichen_Tippen(feld, QStringLiteral("Nord ł Süd €"));
        EXPECT_EQ(feld->text(), QStringLiteral("Nord  Süd €"));
        EXPECT_EQ(sammler.toene, std::vector<Signalton>{Signalton::Warnung});
        EXPECT_TRUE(QToolTip::text().contains(QStringLiteral("„ł“ (U+0142)")))
            << QToolTip::text().toStdString();
    }
}

TEST_F(Hauptfenster, Startzustand)
{
    // The title of a project that has no file yet.
    EXPECT_EQ(w->windowTitle(), Titel_Neu);
    EXPECT_EQ(w->TB_1->currentWidget(), w->Eingabe_Strangdaten);
    const QStringList seiten = {QStringLiteral("Eingabe der Strangdaten"),
                                QStringLiteral("Strangdaten"),
                                QStringLiteral("Eingabe der Teile"),
                                QStringLiteral("Flusszehrungberechnung"),
                                QStringLiteral("Verlauf und Tabelle"),
                                QStringLiteral("Pumpenauslegung"),
                                QStringLiteral("Netz")};
    // Seven pages in this order. The tests below switch between them by widget, not by index.
    ASSERT_EQ(w->TB_1->count(), seiten.size());
    for (int i = 0; i < seiten.size(); ++i)
        EXPECT_EQ(w->TB_1->tabText(i), seiten[i]) << i;

    EXPECT_EQ(w->Eingabe_Strangdaten->L_Medium_1->text(), Kein_Medium_Text);
    EXPECT_EQ(w->TabSheet2->L_Medium_2->text(), Kein_Medium_Text);
    EXPECT_EQ(eintraege(w->Eingabe_Strangdaten->LB_Strang_1),
              QStringList{QStringLiteral("Strang  1")});
    EXPECT_EQ(w->Eingabe_Strangdaten->E_Strang_1->text(), QStringLiteral("Strang  1"));
    EXPECT_TRUE(w->Eingabe_Strangdaten->RB_Fluessigkeiten_1->isChecked());
    // glykol.flu comes before Wasser.FLU, so the list ignores case; in plain character order, the
    // upper-case W would come first.
    EXPECT_EQ(eintraege(w->Eingabe_Strangdaten->LB_Medium_1),
              (QStringList{QStringLiteral("glykol.flu"), QStringLiteral("Wasser.FLU")}));
    // 20 built-in outer diameters are offered before any catalogue is chosen. The tenth, 114,3, is
    // the one Rohrabmessungen uses.
    EXPECT_EQ(w->Eingabe_Strangdaten->CB_Durchmesser->count(), 20);
    EXPECT_EQ(w->Eingabe_Strangdaten->CB_Durchmesser->itemText(9), QStringLiteral("114,3"));
    // Number fields show four decimals with a comma.
    EXPECT_EQ(w->Eingabe_Strangdaten->E_Temperatur->text(), QStringLiteral("20,0000"));
    EXPECT_EQ(w->Eingabe_Strangdaten->E_Druck->text(), QStringLiteral("1,0000"));
    EXPECT_EQ(w->Eingabe_Strangdaten->E_Rauhigkeitsfaktor->text(), QStringLiteral("0,3000"));
    EXPECT_EQ(w->Eingabe_Strangdaten->L_Stroemung_1->text(), Unberechnet);
    EXPECT_EQ(w->Eingabe_Strangdaten->L_Menge_Norm->text(),
              QStringLiteral("Menge im Normzustand (20°C) [Nm3/h]"));
    EXPECT_EQ(w->Eingabe_Strangdaten->L_Menge_Betrieb->text(),
              QStringLiteral("Menge im Betriebszustand [Bm3/h]"));
    EXPECT_TRUE(w->Eingabe_Strangdaten->CBOX_Berechnen->isChecked());
    EXPECT_TRUE(w->Eingabe_Strangdaten->CBOX_Aussen->isChecked());
    EXPECT_EQ(w->TabSheet1->E_N_Pumpe->text(), QStringLiteral("70"));
    EXPECT_EQ(w->TabSheet1->E_N_Motor->text(), QStringLiteral("90"));
    EXPECT_EQ(w->TabSheet1->E_PL_NPSH->text(), QStringLiteral("1,013"));

    EXPECT_EQ(P->Anzahl_Straenge, 1);
    EXPECT_EQ(P->Akt_Strang, 1);
    // Written Noname.Pro here, unlike the ".PRO" in the window title.
    EXPECT_EQ(P->Projektdateiname, QStringLiteral("Noname.Pro"));
    EXPECT_FALSE(w->Projekt_Geaendert());
    EXPECT_TRUE(sammler.meldungen.empty());
    EXPECT_TRUE(sammler.toene.empty());
}

// ---------------------------------------------------------------------------------------------
// Medium

struct Mediumfall {
    const char* name;
    // Member pointer to the radio button that picks liquids or gases before the list is read.
    QRadioButton* Seite_Eingabe::*zustand;
    const char* datei;
    const char* anzeige;
    // Expected run values after the medium is taken over. Each state fills only its own viscosity;
    // the other stays 0.
    Real DichteNorm, DichteBetr, cp, VkinNorm, VdynNorm;
    const char* menge_norm;
    const char* visk_betrieb;
    QStringList liste;
};

class StrangMedium : public Hauptfenster, public ::testing::WithParamInterface<Mediumfall> {};

TEST_P(StrangMedium, UebernimmtDieStoffwerte)
{
    const Mediumfall& f = GetParam();
    (w->Eingabe_Strangdaten->*f.zustand)->click();
    // After the state button is clicked, the list holds only the files of that state.
    EXPECT_EQ(eintraege(w->Eingabe_Strangdaten->LB_Medium_1), f.liste);
    medium_waehlen(QString::fromUtf8(f.datei));

    // Both pages show the medium name. For glykol.flu it starts with a capital letter.
    EXPECT_EQ(w->Eingabe_Strangdaten->L_Medium_1->text(), QString::fromUtf8(f.anzeige));
    EXPECT_EQ(w->TabSheet2->L_Medium_2->text(), QString::fromUtf8(f.anzeige));
    EXPECT_NEAR(r().DichteNorm, f.DichteNorm, 1e-9);
    EXPECT_NEAR(r().DichteBetr, f.DichteBetr, 1e-9);
    EXPECT_NEAR(r().cp, f.cp, 1e-12);
    EXPECT_NEAR(r().VkinNorm, f.VkinNorm, 1e-12);
    EXPECT_NEAR(r().VdynNorm, f.VdynNorm, 1e-12);
    EXPECT_EQ(w->Eingabe_Strangdaten->L_Menge_Norm->text(), QString::fromUtf8(f.menge_norm));
    EXPECT_EQ(w->TabSheet2->L_Visk_Betrieb->text(), QString::fromUtf8(f.visk_betrieb));
    // The streamed front() is evaluated only when the check fails, that is, only when at least one
    // message is there.
    EXPECT_TRUE(sammler.meldungen.empty()) << sammler.meldungen.front().text.toStdString();
}

// For the liquids the operating density equals the norm density, because their files hold one
// density at every temperature. For air it depends on pressure and temperature.
INSTANTIATE_TEST_SUITE_P(
    Zustaende, StrangMedium,
    ::testing::Values(Mediumfall{"Wasser",
                                 &Seite_Eingabe::RB_Fluessigkeiten_1,
                                 "Wasser.FLU",
                                 "Wasser",
                                 1000,
                                 1000,
                                 4.19L,
                                 0.1L,
                                 0,
                                 "Menge im Normzustand (20°C) [Nm3/h]",
                                 "Kin Viskosität im Betriebszustand [cSt]",
                                 {QStringLiteral("glykol.flu"), QStringLiteral("Wasser.FLU")}},
                      Mediumfall{"Glykol",
                                 &Seite_Eingabe::RB_Fluessigkeiten_1,
                                 "glykol.flu",
                                 "Glykol",
                                 1100,
                                 1100,
                                 2.4L,
                                 20,
                                 0,
                                 "Menge im Normzustand (20°C) [Nm3/h]",
                                 "Kin Viskosität im Betriebszustand [cSt]",
                                 {QStringLiteral("glykol.flu"), QStringLiteral("Wasser.FLU")}},
                      // 2 bar absolute at 293 K: rho = 2 * 270 / 293 * 1.293
                      Mediumfall{"Luft",
                                 &Seite_Eingabe::RB_Gase_1,
                                 "Luft.GAS",
                                 "Luft",
                                 1.293L,
                                 2 * 270 / 293.0L * 1.293L,
                                 1.005L,
                                 0,
                                 0.0171L,
                                 "Menge im Normzustand Nm3/h",
                                 "Dyn Viskosität im Betriebszustand [cPoise]",
                                 {QStringLiteral("Luft.GAS")}}),
    [](const auto& info) { return std::string(info.param.name); });

struct Zustandsfall {
    const char* name;
    // The state the run starts in, with altes_medium chosen there, and then the state the run is
    // switched to.
    QRadioButton* Seite_Eingabe::*von;
    const char* altes_medium;
    QRadioButton* Seite_Eingabe::*nach;
    // The expected Aggregatzustand after the switch.
    std::uint8_t zustand;
    const char* neues_medium;
    QStringList liste;
};

class AggregatzustandWechsel : public Hauptfenster,
                               public ::testing::WithParamInterface<Zustandsfall> {};

TEST_P(AggregatzustandWechsel, SetztMediumUndStartzustandZurueck)
{
    const Zustandsfall& f = GetParam();
    (w->Eingabe_Strangdaten->*f.von)->click();
    medium_waehlen(QString::fromUtf8(f.altes_medium));
    // Temperature and pressure are moved away from their defaults, so the reset can be seen.
    eingeben(w->Eingabe_Strangdaten->E_Temperatur, QStringLiteral("50"));
    eingeben(w->Eingabe_Strangdaten->E_Druck, QStringLiteral("3"));
    ASSERT_EQ(r().Trel, 50);

    (w->Eingabe_Strangdaten->*f.nach)->click();
    // Switching state drops the medium and restores the start values: Trel 20 with Tabs = 20 + 273
    // = 293, and Prel 1 with Pabs = 1 + 1 = 2.
    EXPECT_EQ(r().Aggregatzustand, f.zustand);
    EXPECT_EQ(r().Mediumdatei, Kein_Medium_Text);
    EXPECT_EQ(w->Eingabe_Strangdaten->L_Medium_1->text(), Kein_Medium_Text);
    EXPECT_EQ(r().Trel, 20);
    EXPECT_EQ(r().Tabs, 293);
    EXPECT_EQ(r().Prel, 1);
    EXPECT_EQ(r().Pabs, 2);
    EXPECT_EQ(r().DichteNorm, 0);
    EXPECT_EQ(r().DichteBetr, 0);
    EXPECT_EQ(r().Stroemungsbereich, Bereich_Leer);
    EXPECT_EQ(w->Eingabe_Strangdaten->E_Temperatur->text(), QStringLiteral("20,0000"));
    EXPECT_EQ(w->Eingabe_Strangdaten->E_Druck->text(), QStringLiteral("1,0000"));
    EXPECT_EQ(w->Eingabe_Strangdaten->L_Stroemung_1->text(), Unberechnet);
    // The list now holds only the files of the new state.
    EXPECT_EQ(eintraege(w->Eingabe_Strangdaten->LB_Medium_1), f.liste);

    // A second click on the state already chosen changes nothing.
    medium_waehlen(QString::fromUtf8(f.neues_medium));
    eingeben(w->Eingabe_Strangdaten->E_Temperatur, QStringLiteral("60"));
    // Captured after a new medium and a new temperature, so any reset caused by the second click
    // would show as a difference.
    const StrangRecord vorher = r();
    (w->Eingabe_Strangdaten->*f.nach)->click();
    EXPECT_EQ(r(), vorher);
    // The label shows the file name up to its first dot, for example "Luft" for "Luft.GAS".
    EXPECT_EQ(w->Eingabe_Strangdaten->L_Medium_1->text(),
              vorher.Mediumdatei.str().section(QLatin1Char('.'), 0, 0));
}

INSTANTIATE_TEST_SUITE_P(Richtungen, AggregatzustandWechsel,
                         ::testing::Values(Zustandsfall{"NachGasfoermig",
                                                        &Seite_Eingabe::RB_Fluessigkeiten_1,
                                                        "Wasser.FLU",
                                                        &Seite_Eingabe::RB_Gase_1,
                                                        Gasfoermig,
                                                        "Luft.GAS",
                                                        {QStringLiteral("Luft.GAS")}},
                                           Zustandsfall{"NachFluessig",
                                                        &Seite_Eingabe::RB_Gase_1,
                                                        "Luft.GAS",
                                                        &Seite_Eingabe::RB_Fluessigkeiten_1,
                                                        Fluessig,
                                                        "Wasser.FLU",
                                                        {QStringLiteral("glykol.flu"),
                                                         QStringLiteral("Wasser.FLU")}}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------
// Entries

struct Eingabefall {
    const char* name;
    QLineEdit* Seite_Eingabe::*feld;
    const char* text;
    Real StrangRecord::*wert;
    Real erwartet;
    Real StrangRecord::*folge; // a value derived from the entry
    Real folge_erwartet;
    const char* anzeige; // what the field shows afterwards
    // Whether the entry must produce exactly one warning beep.
    bool warnton;
};

class Strangeingaben : public Hauptfenster, public ::testing::WithParamInterface<Eingabefall> {};

TEST_P(Strangeingaben, KommaUndPunkt)
{
    const Eingabefall& f = GetParam();
    medium_waehlen(QStringLiteral("Wasser.FLU"));
    sammler.leeren();

    QLineEdit* feld = w->Eingabe_Strangdaten->*f.feld;
    // Delete empties the field before typing, so only the case's text is there when Return
    // confirms it.
    feld->setFocus();
    feld->selectAll();
    QTest::keyClick(feld, Qt::Key_Delete);
    QTest::keyClicks(feld, QString::fromUtf8(f.text));
    QTest::keyClick(feld, Qt::Key_Return);
    // The values are read through member pointers. The tolerance of 1e-9 covers the conversion
    // from the typed decimal.
    EXPECT_NEAR(r().*f.wert, f.erwartet, 1e-9);
    EXPECT_NEAR(r().*f.folge, f.folge_erwartet, 1e-9);
    EXPECT_EQ(feld->text(), QString::fromUtf8(f.anzeige));
    EXPECT_TRUE(sammler.meldungen.empty());
    if (f.warnton) {
        EXPECT_EQ(sammler.toene, std::vector<Signalton>{Signalton::Warnung});
    } else {
        EXPECT_TRUE(sammler.toene.empty());
    }
}

// Text that is no number leaves the default 0,3, without a beep. A negative insulation thickness
// is not refused but set to 0, with a beep. Derived values: Pabs = Prel + 1 and Tabs = Trel + 273.
// With water at 1000, a norm flow of 12,5 gives QKg 12500, and a mass flow of 2500,5 gives QNorm
// 2,5005. Operating and norm flows are equal here.
INSTANTIATE_TEST_SUITE_P(
    Felder, Strangeingaben,
    ::testing::Values(
        Eingabefall{"RauhigkeitKomma", &Seite_Eingabe::E_Rauhigkeitsfaktor, "1,5", &StrangRecord::k,
                    1.5L, &StrangRecord::k, 1.5L, "1,5000", false},
        Eingabefall{"RauhigkeitPunkt", &Seite_Eingabe::E_Rauhigkeitsfaktor, "1.5", &StrangRecord::k,
                    1.5L, &StrangRecord::k, 1.5L, "1,5000", false},
        Eingabefall{"RauhigkeitKeineZahl", &Seite_Eingabe::E_Rauhigkeitsfaktor, "1,5x",
                    &StrangRecord::k, 0.3L, &StrangRecord::k, 0.3L, "0,3000", false},
        Eingabefall{"DruckKomma", &Seite_Eingabe::E_Druck, "2,5", &StrangRecord::Prel, 2.5L,
                    &StrangRecord::Pabs, 3.5L, "2,5000", false},
        Eingabefall{"TemperaturPunkt", &Seite_Eingabe::E_Temperatur, "35.5", &StrangRecord::Trel,
                    35.5L, &StrangRecord::Tabs, 308.5L, "35,5000", false},
        Eingabefall{"NormmengeKomma", &Seite_Eingabe::E_Menge_Norm, "12,5", &StrangRecord::QNorm,
                    12.5L, &StrangRecord::QKg, 12500, "12,5000", false},
        Eingabefall{"BetriebsmengePunkt", &Seite_Eingabe::E_Menge_Betrieb, "7.25",
                    &StrangRecord::QBetr, 7.25L, &StrangRecord::QNorm, 7.25L, "7,2500", false},
        Eingabefall{"MassestromKomma", &Seite_Eingabe::E_Massestrom, "2500,5", &StrangRecord::QKg,
                    2500.5L, &StrangRecord::QNorm, 2.5005L, "2500,5000", false},
        Eingabefall{"IsolierdickeKomma", &Seite_Eingabe::E_Isolierdicke, "40,5",
                    &StrangRecord::Isolierdicke, 40.5L, &StrangRecord::Isolierdicke, 40.5L,
                    "40,5000", false},
        Eingabefall{"IsolierdickeNegativ", &Seite_Eingabe::E_Isolierdicke, "-5",
                    &StrangRecord::Isolierdicke, 0, &StrangRecord::Isolierdicke, 0, "0,0000",
                    true}),
    [](const auto& info) { return std::string(info.param.name); });

// A flow of 0 in any of the three fields empties the other two (the old mass flow stayed).
class MengeNull : public Hauptfenster,
                  public ::testing::WithParamInterface<QLineEdit * Seite_Eingabe::*> {};

TEST_P(MengeNull, LeertAlleDreiMengen)
{
    medium_waehlen(QStringLiteral("Wasser.FLU"));
    // A mass flow of 20600 at density 1000 gives QNorm 20,6, so all three flow fields hold
    // non-zero values before the 0 is entered.
    eingeben(w->Eingabe_Strangdaten->E_Massestrom, QStringLiteral("20600"));
    ASSERT_NEAR(r().QNorm, 20.6L, 1e-9);
    eingeben(w->Eingabe_Strangdaten->*GetParam(), QStringLiteral("0"));
    EXPECT_EQ(r().QNorm, 0);
    EXPECT_EQ(r().QBetr, 0);
    EXPECT_EQ(r().QKg, 0);
    // W is cleared together with the three flows.
    EXPECT_EQ(r().W, 0);
    for (QLineEdit* feld :
         {w->Eingabe_Strangdaten->E_Menge_Norm, w->Eingabe_Strangdaten->E_Menge_Betrieb,
          w->Eingabe_Strangdaten->E_Massestrom})
        EXPECT_EQ(feld->text(), QStringLiteral("0,0000"));
    // With no flow there is no flow range.
    EXPECT_EQ(w->Eingabe_Strangdaten->L_Stroemung_1->text(), Unberechnet);
}

INSTANTIATE_TEST_SUITE_P(Felder, MengeNull,
                         ::testing::Values(&Seite_Eingabe::E_Menge_Norm,
                                           &Seite_Eingabe::E_Menge_Betrieb,
                                           &Seite_Eingabe::E_Massestrom));

// A refused entry keeps the old value and says so in the status bar; its field stays marked
// until the user types into it. Negative flows are refused with the warning beep.
struct Abweisung {
    const char* name;
    QLineEdit* Seite_Eingabe::*feld;
    const char* text;
    const char* meldung;
    bool warnton;
};

class FalscheEingabe : public Hauptfenster, public ::testing::WithParamInterface<Abweisung> {};

TEST_P(FalscheEingabe, WirdImStatusErklaert)
{
    const Abweisung& f = GetParam();
    medium_waehlen(QStringLiteral("Wasser.FLU"));
    // Roughness 4 and norm flow 12,5 are set first, so the messages quote known old values:
    // 4,0000, 12,5000 and, through density 1000, 12500,0000 for the mass flow.
    eingeben(w->Eingabe_Strangdaten->E_Rauhigkeitsfaktor, QStringLiteral("4"));
    eingeben(w->Eingabe_Strangdaten->E_Menge_Norm, QStringLiteral("12,5"));
    sammler.leeren();
    const StrangRecord vorher = r();
    QLineEdit* feld = w->Eingabe_Strangdaten->*f.feld;
    feld->setFocus();
    feld->selectAll();
    QTest::keyClick(feld, Qt::Key_Delete);
    QTest::keyClicks(feld, QString::fromUtf8(f.text));
    QTest::keyClick(feld, Qt::Key_Return);
    EXPECT_EQ(r().k, vorher.k);
    EXPECT_EQ(r().QNorm, vorher.QNorm);
    EXPECT_EQ(r().QKg, vorher.QKg);
    EXPECT_EQ(w->statusBar()->currentMessage(), QString::fromUtf8(f.meldung));
    // The mark is a style sheet on the field; an empty style sheet means the field is unmarked.
    EXPECT_FALSE(feld->styleSheet().isEmpty()) << "the field is marked";
    EXPECT_TRUE(sammler.meldungen.empty());
    EXPECT_EQ(sammler.toene,
              f.warnton ? std::vector<Signalton>{Signalton::Warnung} : std::vector<Signalton>{});
    // Any key typed into the marked field clears both the mark and the status message.
    QTest::keyClick(feld, Qt::Key_1);
    EXPECT_TRUE(feld->styleSheet().isEmpty()) << "typing takes the mark away";
    EXPECT_TRUE(w->statusBar()->currentMessage().isEmpty()) << "and its message";

    // Refused again, then read as valid without typing: mark and message go too.
    const auto tippen = [feld](const QString& text) {
        feld->selectAll();
        QTest::keyClick(feld, Qt::Key_Delete);
        QTest::keyClicks(feld, text);
        QTest::keyClick(feld, Qt::Key_Return);
    };
    // This lambda confirms with Return and, unlike the fixture's tippen, does not set the focus;
    // the focus is still in the field.
    tippen(QStringLiteral("xyz"));
    ASSERT_FALSE(feld->styleSheet().isEmpty());
    tippen(QStringLiteral("3"));
    EXPECT_TRUE(feld->styleSheet().isEmpty());
    EXPECT_TRUE(w->statusBar()->currentMessage().isEmpty());
}

// Refused text without a sign gives no beep. Negative values and a conductivity of 0 do beep. The
// conductivity keeps its start value 0,0600, which this fixture never changes.
INSTANTIATE_TEST_SUITE_P(
    Felder, FalscheEingabe,
    ::testing::Values(
        Abweisung{"Buchstaben", &Seite_Eingabe::E_Rauhigkeitsfaktor, "abc",
                  "„abc“ ist keine Zahl – der bisherige Wert 4,0000 bleibt.", false},
        Abweisung{"Leer", &Seite_Eingabe::E_Rauhigkeitsfaktor, "",
                  "Das Feld ist leer – der bisherige Wert 4,0000 bleibt.", false},
        Abweisung{"MitEinheit", &Seite_Eingabe::E_Rauhigkeitsfaktor, "0,05 mm",
                  "„0,05 mm“ ist keine Zahl – der bisherige Wert 4,0000 bleibt.", false},
        Abweisung{"NegativeRauhigkeit", &Seite_Eingabe::E_Rauhigkeitsfaktor, "-0,1",
                  "„-0,1“ ist negativ – der bisherige Wert 4,0000 bleibt.", true},
        Abweisung{"Waermeleitfaehigkeit0", &Seite_Eingabe::E_Waermeleitfaehigkeit_Isolierung, "0",
                  "Eine Wärmeleitfähigkeit von 0 schaltet den Wärmeverlust ab – "
                  "der bisherige Wert 0,0600 bleibt.",
                  true},
        Abweisung{"NegativeNormmenge", &Seite_Eingabe::E_Menge_Norm, "-5",
                  "„-5“ ist negativ – der bisherige Wert 12,5000 bleibt.", true},
        Abweisung{"NegativerMassestrom", &Seite_Eingabe::E_Massestrom, "-100",
                  "„-100“ ist negativ – der bisherige Wert 12500,0000 bleibt.", true}),
    [](const auto& info) { return std::string(info.param.name); });

class MengeOhneMedium : public Hauptfenster,
                        public ::testing::WithParamInterface<QLineEdit * Seite_Eingabe::*> {};

TEST_P(MengeOhneMedium, WirdAbgewiesen)
{
    // No medium is chosen in this fixture, so any flow entry is refused with one warning message
    // and a beep, and the field shows 0 again.
    QLineEdit* feld = w->Eingabe_Strangdaten->*GetParam();
    sammler.leeren();
    eingeben(feld, QStringLiteral("100"));

    ASSERT_EQ(sammler.meldungen.size(), 1u);
    EXPECT_EQ(sammler.meldungen[0].text, Kein_Medium_Meldung);
    EXPECT_EQ(sammler.meldungen[0].art, Meldungsart::Warnung);
    EXPECT_EQ(sammler.toene, std::vector<Signalton>{Signalton::Warnung});
    EXPECT_EQ(r().QNorm, 0);
    EXPECT_EQ(r().QBetr, 0);
    EXPECT_EQ(r().QKg, 0);
    EXPECT_EQ(feld->text(), QStringLiteral("0,0000"));
}

INSTANTIATE_TEST_SUITE_P(Mengenfelder, MengeOhneMedium,
                         ::testing::Values(&Seite_Eingabe::E_Menge_Norm,
                                           &Seite_Eingabe::E_Menge_Betrieb,
                                           &Seite_Eingabe::E_Massestrom));

struct Rohrfall {
    const char* name;
    int reihe;
    const char* durchmesser;
    const char* wanddicke; // typed after the diameter; empty: none
    Real Ad, Wanddicke, D;
    const char* wand_anzeige;
    const char* d_anzeige;
};

class Rohrabmessungen : public Hauptfenster, public ::testing::WithParamInterface<Rohrfall> {};

TEST_P(Rohrabmessungen, WanddickeAusDerReihe)
{
    const Rohrfall& f = GetParam();
    // The wall series is set directly on the project. It selects the wall from the built-in table
    // for a listed diameter.
    P->Wanddickenreihe = f.reihe;
    durchmesser_eingeben(QString::fromUtf8(f.durchmesser));
    // An empty wanddicke string means no wall is typed.
    if (*f.wanddicke)
        eingeben(w->Eingabe_Strangdaten->E_Wanddicke, QString::fromUtf8(f.wanddicke));

    EXPECT_NEAR(r().Ad, f.Ad, 1e-12);
    EXPECT_NEAR(r().Wanddicke, f.Wanddicke, 1e-12);
    EXPECT_NEAR(r().D, f.D, 1e-12);
    // The expectation uses 3.1417 instead of π with a tolerance of 1e-15, so only a cross-section
    // computed with that same constant passes. For D 107,1: 0.1071² × 3.1417 / 4.
    EXPECT_NEAR(r().Querschnitt, (f.D / 1000) * (f.D / 1000) * 3.1417L / 4, 1e-15);
    EXPECT_EQ(w->Eingabe_Strangdaten->E_Wanddicke->text(), QString::fromUtf8(f.wand_anzeige));
    // The inner-diameter label is read with its page shown.
    w->TB_1->setCurrentWidget(w->TabSheet2);
    EXPECT_EQ(w->TabSheet2->L_Innendurchmesser->text(), QString::fromUtf8(f.d_anzeige));
}

// D = Ad − 2 × wall: 114,3 − 7,2 = 107,1 and 610 − 10 = 600. A diameter not in the list gets wall
// 0. A typed wall of 60, more than half of 114,3, ends as 0, while D stays at the 107,1 given by
// the listed wall.
INSTANTIATE_TEST_SUITE_P(
    Durchmesser, Rohrabmessungen,
    ::testing::Values(
        Rohrfall{"ListeReihe3", 3, "114,3", "", 114.3L, 3.6L, 107.1L, "3,6000", "107,1000"},
        Rohrfall{"ListeReihe1", 1, "610", "", 610, 5, 600, "5,0000", "600,0000"},
        Rohrfall{"KeinListeneintrag", 3, "100", "", 100, 0, 100, "0,0000", "100,0000"},
        Rohrfall{"WandGetippt", 3, "114,3", "4,5", 114.3L, 4.5L, 105.3L, "4,5000", "105,3000"},
        Rohrfall{"WandZuDick", 3, "114,3", "60", 114.3L, 0, 107.1L, "0,0000", "107,1000"}),
    [](const auto& info) { return std::string(info.param.name); });

struct Aussenfall {
    int klicks;
    bool aussen;
    Real wWind, Taussen;
    const char* wind;
    const char* temperatur;
};

class AussenSchalter : public Hauptfenster, public ::testing::WithParamInterface<Aussenfall> {};

TEST_P(AussenSchalter, WindUndAussentemperatur)
{
    const Aussenfall& f = GetParam();
    // The box starts checked, so one click clears it and two clicks check it again.
    for (int i = 0; i < f.klicks; ++i)
        w->Eingabe_Strangdaten->CBOX_Aussen->click();
    EXPECT_EQ(w->Eingabe_Strangdaten->CBOX_Aussen->isChecked(), f.aussen);
    EXPECT_EQ(r().Aussen, f.aussen);
    EXPECT_NEAR(r().wWind, f.wWind, 1e-12);
    EXPECT_NEAR(r().Taussen, f.Taussen, 1e-12);
    w->TB_1->setCurrentWidget(w->TabSheet2);
    EXPECT_EQ(w->TabSheet2->L_Windgeschwindigkeit->text(), QString::fromUtf8(f.wind));
    EXPECT_EQ(w->TabSheet2->L_Aussentemperatur->text(), QString::fromUtf8(f.temperatur));
}

// Cleared gives wind 0,1 and 10 °C. Checked again restores the outdoor presets, 5 and −20.
INSTANTIATE_TEST_SUITE_P(Klicks, AussenSchalter,
                         ::testing::Values(Aussenfall{1, false, 0.1L, 10, "0,1000", "10,0000"},
                                           Aussenfall{2, true, 5, -20, "5,0000", "-20,0000"}));

// ---------------------------------------------------------------------------------------------
// Runs

struct Neufall {
    int aktuell_vorher;
    int aktuell_nachher;
};

class NeuerStrang : public Hauptfenster, public ::testing::WithParamInterface<Neufall> {};

TEST_P(NeuerStrang, AusDreiWerdenVier)
{
    const Neufall& f = GetParam();
    // Two clicks on Neu, starting from the single run, give three runs.
    klicken(w->Eingabe_Strangdaten->B_Neu);
    klicken(w->Eingabe_Strangdaten->B_Neu);
    ASSERT_EQ(P->Anzahl_Straenge, 3);
    zeile_anklicken(w->Eingabe_Strangdaten->LB_Strang_1, f.aktuell_vorher - 1);
    ASSERT_EQ(P->Akt_Strang, f.aktuell_vorher);

    // The new run becomes current right after the run chosen before, and the names still read
    // Strang 1 to 4 in order.
    klicken(w->Eingabe_Strangdaten->B_Neu);
    EXPECT_EQ(P->Anzahl_Straenge, 4);
    EXPECT_EQ(P->Akt_Strang, f.aktuell_nachher);
    EXPECT_EQ(eintraege(w->Eingabe_Strangdaten->LB_Strang_1),
              (QStringList{QStringLiteral("Strang  1"), QStringLiteral("Strang  2"),
                           QStringLiteral("Strang  3"), QStringLiteral("Strang  4")}));
    EXPECT_EQ(w->Eingabe_Strangdaten->LB_Strang_1->currentRow(), f.aktuell_nachher - 1);
    EXPECT_EQ(w->Eingabe_Strangdaten->E_Strang_1->text(),
              QStringLiteral("Strang  %1").arg(f.aktuell_nachher));
    // The fourth run has no medium and no parts.
    EXPECT_EQ(P->Straenge[4].Mediumdatei, Kein_Medium_Text);
    EXPECT_EQ(P->Straenge[4].Anz_Teile, 0);
}

// With run 1 current the new current run is 2; with run 3 current it is 4.
INSTANTIATE_TEST_SUITE_P(Aktuell, NeuerStrang, ::testing::Values(Neufall{1, 2}, Neufall{3, 4}));

// Catalogue, size, series and "gebraucht" fill the pipe's entries; a series without the size
// cannot be chosen; a typed wall leaves the size but keeps the catalogue; the refused lines of
// the catalogues are named once, at the first choice.
TEST_F(Hauptfenster, RohrAusDemKatalog)
{
    Seite_Eingabe& s = *w->Eingabe_Strangdaten;
    // setCurrentIndex does not emit activated, which only user choices send. The signal is
    // therefore emitted by hand, so the window reacts as it would to a user's choice.
    auto waehlen = [](QComboBox* cb, const QString& text) {
        const int i = cb->findText(text);
        // Returns from the lambda only: a missing entry fails the check, but the test goes on.
        ASSERT_GE(i, 0) << text.toStdString();
        cb->setCurrentIndex(i);
        cb->activated(i);
    };
    EXPECT_EQ(s.CB_Katalog->currentText(), QStringLiteral("(kein Katalog)"));
    EXPECT_FALSE(s.CB_Nennweite->isEnabled());

    waehlen(s.CB_Katalog, QStringLiteral("Probestahl, Norm 1"));
    ASSERT_EQ(sammler.meldungen.size(), 1u);
    EXPECT_TRUE(sammler.meldungen[0].details.contains(QStringLiteral("Zeile 6")));
    EXPECT_EQ(r().Zusatz.Katalog, QStringLiteral("Probe"));
    EXPECT_EQ(r().Zusatz.Reihe, QStringLiteral("leicht"));
    EXPECT_EQ(r().Ad, 0) << "a catalogue alone fills nothing";
    ASSERT_TRUE(s.CB_Nennweite->isEnabled());
    // DN 100 was refused, so only DN 50 and DN 80 are offered.
    EXPECT_EQ(s.CB_Nennweite->count(), 2);

    // DN 80 has no light wall: its series is the heavy one.
    waehlen(s.CB_Nennweite, QStringLiteral("DN 80"));
    EXPECT_NEAR(r().Ad, 88.9, 1e-12);
    EXPECT_NEAR(r().Wanddicke, 5.6, 1e-12);
    // The inner diameter is 88,9 − 2 × 5,6 = 77,7. k 0,05 is the new-pipe roughness from the line.
    EXPECT_NEAR(r().D, 77.7, 1e-12);
    EXPECT_NEAR(r().k, 0.05, 1e-15);
    EXPECT_EQ(r().Rohrmaterial, QStringLiteral("Probestahl"));
    EXPECT_EQ(r().Zusatz.Reihe, QStringLiteral("schwer"));
    EXPECT_EQ(s.CB_Durchmesser->currentText(), QStringLiteral("88,9000"));
    EXPECT_EQ(s.E_Wanddicke->text(), QStringLiteral("5,6000"));
    EXPECT_EQ(s.E_Rohrmaterial->text(), QStringLiteral("Probestahl"));
    EXPECT_EQ(s.CB_Reihe->currentText(), QStringLiteral("schwer"));
    // The eighth field of the DN 80 line gives "PN 63".
    EXPECT_EQ(s.CB_Nennweite->toolTip(), QStringLiteral("di = 77,7 mm, PN 63 bar"));
    const auto* modell = qobject_cast<QStandardItemModel*>(s.CB_Reihe->model());
    ASSERT_NE(modell, nullptr);
    // Item 0 is leicht, which DN 80 lacks, so that item cannot be chosen.
    EXPECT_FALSE(modell->item(0)->isEnabled());

    // The series stays with the next size, and another series changes the wall.
    waehlen(s.CB_Nennweite, QStringLiteral("DN 50"));
    EXPECT_NEAR(r().Wanddicke, 4.5, 1e-12);
    EXPECT_TRUE(modell->item(0)->isEnabled());
    waehlen(s.CB_Reihe, QStringLiteral("leicht"));
    // The light wall of DN 50 is 2,9: di = 60,3 − 5,8 = 54,5. That line has no eighth field, hence
    // "ohne Druckstufe".
    EXPECT_NEAR(r().Wanddicke, 2.9, 1e-12);
    EXPECT_EQ(s.CB_Nennweite->toolTip(), QStringLiteral("di = 54,5 mm, ohne Druckstufe"));

    s.CBOX_Gebraucht->click();
    // The used-pipe roughness, taken from the sixth field of the line.
    EXPECT_NEAR(r().k, 0.15, 1e-15);
    EXPECT_EQ(s.E_Rauhigkeitsfaktor->text(), QStringLiteral("0,1500"));
    EXPECT_EQ(r().Zusatz,
              (StrangRecord::Zusatzwerte{QStringLiteral("Probe"), QStringLiteral("DN 50"),
                                         QStringLiteral("leicht"), true}));

    // Typing the same wall keeps the size, another wall leaves it.
    eingeben(s.E_Wanddicke, QStringLiteral("2,9"));
    EXPECT_EQ(r().Zusatz.Nennweite, QStringLiteral("DN 50"));
    // 3,2 differs from the wall of the chosen size, so the size is dropped while the catalogue
    // stays chosen.
    eingeben(s.E_Wanddicke, QStringLiteral("3,2"));
    EXPECT_NEAR(r().Wanddicke, 3.2, 1e-12);
    EXPECT_TRUE(r().Zusatz.Nennweite.isEmpty());
    EXPECT_EQ(r().Zusatz.Katalog, QStringLiteral("Probe"));
    EXPECT_EQ(s.CB_Nennweite->currentIndex(), -1);
    EXPECT_TRUE(s.CB_Nennweite->toolTip().isEmpty());

    // Going back to no catalogue clears all four Zusatz values but keeps the pipe data that were
    // filled from it.
    waehlen(s.CB_Katalog, QStringLiteral("(kein Katalog)"));
    EXPECT_EQ(r().Zusatz, StrangRecord::Zusatzwerte{});
    EXPECT_NEAR(r().Wanddicke, 3.2, 1e-12) << "the values stay";
    EXPECT_FALSE(s.CB_Reihe->isEnabled());
    // Still only the message from the first choice: the refused line is not reported again.
    EXPECT_EQ(sammler.meldungen.size(), 1u);
}

TEST_F(Hauptfenster, HoechstensFuenfzigStraenge)
{
    // The loop starts at 2 because the project already has one run.
    for (int i = 2; i <= Max_Straenge; ++i)
        klicken(w->Eingabe_Strangdaten->B_Neu);
    ASSERT_EQ(P->Anzahl_Straenge, Max_Straenge);
    // Two-digit numbers get one space; one-digit numbers, as in "Strang  1", get two.
    EXPECT_EQ(w->Eingabe_Strangdaten->LB_Strang_1->item(Max_Straenge - 1)->text(),
              QStringLiteral("Strang 50"));
    sammler.leeren();

    // Row 4 is run 5. At the limit Neu adds nothing, keeps run 5 current, and gives one message
    // and one tone.
    zeile_anklicken(w->Eingabe_Strangdaten->LB_Strang_1, 4);
    klicken(w->Eingabe_Strangdaten->B_Neu);
    EXPECT_EQ(P->Anzahl_Straenge, Max_Straenge);
    EXPECT_EQ(P->Akt_Strang, 5);
    EXPECT_EQ(w->Eingabe_Strangdaten->LB_Strang_1->count(), Max_Straenge);
    ASSERT_EQ(sammler.meldungen.size(), 1u);
    EXPECT_FALSE(sammler.meldungen[0].text.trimmed().isEmpty());
    EXPECT_EQ(sammler.toene.size(), 1u);
}

struct Loeschfall {
    const char* name;
    int anzahl;
    int aktuell;
    // The answer the collector gives to the delete question.
    Antwort antwort;
    // Whether a question is expected. Deleting the only run never asks.
    bool gefragt;
    QStringList bleiben;
    int aktuell_nachher;
};

class StrangLoeschen : public Hauptfenster, public ::testing::WithParamInterface<Loeschfall> {};

TEST_P(StrangLoeschen, FragtUndRuecktNach)
{
    const Loeschfall& f = GetParam();
    const QStringList namen = {QStringLiteral("Eins"), QStringLiteral("Zwei"),
                               QStringLiteral("Drei")};
    // Parts per run: none, two and three.
    const int teile[] = {0, 2, 3};
    for (int s = 1; s <= f.anzahl; ++s) {
        if (s > 1)
            klicken(w->Eingabe_Strangdaten->B_Neu);
        eingeben(w->Eingabe_Strangdaten->E_Strang_1, namen[s - 1]);
        // Each part's length is 10 × run + position, for example 32 for the second part of run 3.
        // After a deletion, each part still shows which run and which place it came from.
        for (int p = 1; p <= teile[s - 1]; ++p)
            P->Teile[s][p] = rohr(10 * s + p);
        P->Straenge[s].Anz_Teile = teile[s - 1];
    }
    zeile_anklicken(w->Eingabe_Strangdaten->LB_Strang_1, f.aktuell - 1);
    ASSERT_EQ(P->Akt_Strang, f.aktuell);
    sammler.leeren();
    // Set after leeren, so this answer goes to the delete question.
    sammler.antwort = f.antwort;

    klicken(w->Eingabe_Strangdaten->B_Delete);

    if (f.gefragt) {
        ASSERT_EQ(sammler.fragen_gestellt.size(), 1);
        const QString& frage = sammler.fragen_gestellt[0];
        EXPECT_TRUE(frage.contains(namen[f.aktuell - 1])) << frage.toStdString();
        // Word boundaries stop a count of 2 from matching inside another number, such as 20.
        const QRegularExpression anzahl(QStringLiteral("\\b%1\\b").arg(teile[f.aktuell - 1]));
        EXPECT_TRUE(anzahl.match(frage).hasMatch()) << frage.toStdString();
        EXPECT_TRUE(sammler.toene.empty());
    } else {
        EXPECT_TRUE(sammler.fragen_gestellt.isEmpty());
        // Deleting the only run is refused with the plain tone and no question.
        EXPECT_EQ(sammler.toene, std::vector<Signalton>{Signalton::Standard});
    }
    EXPECT_EQ(P->Anzahl_Straenge, f.bleiben.size());
    EXPECT_EQ(P->Akt_Strang, f.aktuell_nachher);
    EXPECT_EQ(eintraege(w->Eingabe_Strangdaten->LB_Strang_1), f.bleiben);
    for (int s = 1; s <= f.bleiben.size(); ++s) {
        // Each remaining run keeps its own parts.
        const int alt = int(namen.indexOf(f.bleiben[s - 1])) + 1;
        // The remaining run is mapped back to its original number through its name.
        ASSERT_EQ(P->Straenge[s].Anz_Teile, teile[alt - 1]) << s;
        for (int p = 1; p <= teile[alt - 1]; ++p)
            EXPECT_EQ(P->Teile[s][p].Stueck, 10 * alt + p) << s << "/" << p;
    }
}

// Deleting run 2, or the last run, leaves run 1 current. Nein changes nothing and keeps run 2
// current.
INSTANTIATE_TEST_SUITE_P(
    Faelle, StrangLoeschen,
    ::testing::Values(
        Loeschfall{"ZweiVonDreiJa",
                   3,
                   2,
                   Antwort::Ja,
                   true,
                   {QStringLiteral("Eins"), QStringLiteral("Drei")},
                   1},
        Loeschfall{"ZweiVonDreiNein",
                   3,
                   2,
                   Antwort::Nein,
                   true,
                   {QStringLiteral("Eins"), QStringLiteral("Zwei"), QStringLiteral("Drei")},
                   2},
        Loeschfall{"LetzterJa",
                   3,
                   3,
                   Antwort::Ja,
                   true,
                   {QStringLiteral("Eins"), QStringLiteral("Zwei")},
                   1},
        Loeschfall{"EinzigerStrang", 1, 1, Antwort::Ja, false, {QStringLiteral("Eins")}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Hauptfenster, StrangwahlLiestDasMediumNeu)
{
    medium_waehlen(QStringLiteral("Wasser.FLU"));
    klicken(w->Eingabe_Strangdaten->B_Neu);
    w->Eingabe_Strangdaten->RB_Gase_1->click();
    medium_waehlen(QStringLiteral("Luft.GAS"));
    ASSERT_EQ(P->Akt_Strang, 2);

    // The liquid file changes on disk; choosing run 1 reads it again.
    auto Q = neues_projekt();
    // Density 900 instead of 1000 and a new medium name, so that reading the file again shows in
    // the run's values.
    fluessigkeit_setzen(*Q, {{0, 0.1L, 900}, {100, 0.1L, 900}});
    Q->Akt_Fluessigkeit.Mediumname = QStringLiteral("Leichtwasser");
    ASSERT_TRUE(
        Fluessigkeit_Schreiben(ordner.path(), QStringLiteral("Wasser.FLU"), Q->Akt_Fluessigkeit));
    zeile_anklicken(w->Eingabe_Strangdaten->LB_Strang_1, 0);

    EXPECT_EQ(P->Akt_Strang, 1);
    EXPECT_TRUE(w->Eingabe_Strangdaten->RB_Fluessigkeiten_1->isChecked());
    // The label still reads Wasser although the medium is now named Leichtwasser, so the label
    // follows the file name.
    EXPECT_EQ(w->Eingabe_Strangdaten->L_Medium_1->text(), QStringLiteral("Wasser"));
    EXPECT_EQ(eintraege(w->Eingabe_Strangdaten->LB_Medium_1),
              (QStringList{QStringLiteral("glykol.flu"), QStringLiteral("Wasser.FLU")}));
    EXPECT_EQ(P->Akt_Fluessigkeit.Mediumname, QStringLiteral("Leichtwasser"));
    EXPECT_NEAR(r().DichteNorm, 900, 1e-9);
    EXPECT_NEAR(r().DichteBetr, 900, 1e-9);
    EXPECT_NEAR(r().cp, 4.19L, 1e-12) << "the heat capacity stays the run's own";

    // Going back to run 2 restores the gas state and reads Luft into Akt_Gas.
    zeile_anklicken(w->Eingabe_Strangdaten->LB_Strang_1, 1);
    EXPECT_TRUE(w->Eingabe_Strangdaten->RB_Gase_1->isChecked());
    EXPECT_EQ(w->Eingabe_Strangdaten->L_Medium_1->text(), QStringLiteral("Luft"));
    EXPECT_EQ(P->Akt_Gas.Mediumname, QStringLiteral("Luft"));
}

TEST_F(Hauptfenster, StrangnameHoechstensDreissigZeichen)
{
    // 40 characters, cut to the first 30 everywhere the name appears.
    const QString lang = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmn");
    ASSERT_EQ(lang.size(), 40);
    eingeben(w->Eingabe_Strangdaten->E_Strang_1, lang);
    EXPECT_EQ(r().Strangname, lang.left(30));
    EXPECT_EQ(w->Eingabe_Strangdaten->E_Strang_1->text(), lang.left(30));
    EXPECT_EQ(eintraege(w->Eingabe_Strangdaten->LB_Strang_1), QStringList{lang.left(30)});
    EXPECT_EQ(w->TabSheet2->L_Strang_2->text(), lang.left(30));
}

// ---------------------------------------------------------------------------------------------
// Results page

struct Hoehenfall {
    const char* name;
    bool mit_knopf; // typed, then "Berechnen" clicked; otherwise Return
    int nachkommastellen;
};

class Hoehendifferenz : public Hauptfenster, public ::testing::WithParamInterface<Hoehenfall> {};

TEST_P(Hoehendifferenz, ZehnMeterWasser)
{
    const Hoehenfall& f = GetParam();
    medium_waehlen(QStringLiteral("Wasser.FLU"));
    // Two decimals change how the height field is written, but not the loss label, which keeps
    // four.
    P->Nachkommastellen = f.nachkommastellen;
    w->TB_1->setCurrentWidget(w->TabSheet4);
    if (f.mit_knopf) {
        tippen(w->TabSheet4->E_Hoehe, QStringLiteral("10"));
        klicken(w->TabSheet4->B_Berechnen_Hoehenverlust);
    } else {
        eingeben(w->TabSheet4->E_Hoehe, QStringLiteral("10"));
    }
    EXPECT_EQ(P->Hoehe, 10);
    // 10 m of water gives 1000 × 9,81 × 10 / 100000 = 0,981 bar.
    EXPECT_NEAR(P->Hoehenverlust, 0.981L, 1e-15);
    EXPECT_EQ(w->TabSheet4->L_Hoehenverluste->text(), QStringLiteral("0,9810"));

    // Not a number: the height stays and is written back.
    eingeben(w->TabSheet4->E_Hoehe, QStringLiteral("zehn"));
    EXPECT_EQ(P->Hoehe, 10);
    EXPECT_EQ(w->TabSheet4->L_Hoehenverluste->text(), QStringLiteral("0,9810"));
    // The field may show the height with a point, so the point is turned into a comma before
    // reading. The value must still be 10.
    EXPECT_NEAR(anzeige(w->TabSheet4->E_Hoehe->text().replace(QLatin1Char('.'), QLatin1Char(','))),
                10, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Wege, Hoehendifferenz,
                         ::testing::Values(Hoehenfall{"Eingabetaste", false, 4},
                                           Hoehenfall{"Knopf", true, 4},
                                           Hoehenfall{"ZweiNachkommastellen", false, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// A run whose parts rise brings its own height: the box "Hydrostatischer Druck" shows the total
// rise read only with the static share of the loss, and the pump page takes the rise as its
// height and the rest as friction, so that the height counts once.
TEST_F(Hauptfenster, StrangMitHoehenGibtDerPumpeSeineSteigung)
{
    TeilRecord steigt = rohr(10);
    // Only the second part rises, by 6 m.
    steigt.Zusatz.Hoehe = 6;
    ASSERT_TRUE(w->Projekt_Laden_Aus(
        wasserprojekt_speichern(QStringLiteral("hoehe.Pro"), {element(6), steigt})));
    w->TB_1->setCurrentWidget(w->TabSheet4);
    klicken(w->TabSheet4->B_Berechnen_4);
    ASSERT_TRUE(sammler.meldungen.empty());
    // The height comes from the parts, so the field is read-only.
    EXPECT_TRUE(w->TabSheet4->E_Hoehe->isReadOnly());
    EXPECT_EQ(w->TabSheet4->E_Hoehe->text(), QStringLiteral("6,00"));
    const Real statisch = P->Teil(2).Einlass.dp_statisch;
    // 1000 × 9,81 × 6 / 100000 = 0,5886 bar, held at the inlet of part 2.
    EXPECT_NEAR(double(statisch), 1000 * 9.81 * 6 / 1e5, 1e-9);
    EXPECT_EQ(w->TabSheet4->L_Hoehenverluste->text(), Anzeigezahl(statisch, 4));

    // Fetched by hand before the pump fields are read.
    w->TabSheet1->Werte_aus_Projekt_holen();
    EXPECT_EQ(w->TabSheet1->E_H->text(), QStringLiteral("6,00"));
    // Friction is the run's total dp less the static share, so the 6 m are not counted twice.
    EXPECT_EQ(w->TabSheet1->E_R->text(), Anzeigezahl(r().dp - statisch, P->Nachkommastellen));
}

TEST_F(Hauptfenster, BerechnungFuelltErgebnisseUndSeitenwechselLeertSie)
{
    ASSERT_TRUE(w->Projekt_Laden_Aus(wasserprojekt_speichern(QStringLiteral("wasser.Pro"))));
    w->TB_1->setCurrentWidget(w->TabSheet4);
    ASSERT_EQ(r().Anz_Teile, 2);
    sammler.leeren();

    klicken(w->TabSheet4->B_Berechnen_4);
    EXPECT_TRUE(sammler.meldungen.empty());
    QTableWidget* g = w->TabSheet4->SG_Berechnung_Ergebniss;
    const QStringList kopf = {QStringLiteral("Anfangsdruck"), QStringLiteral("Anfangstemperatur"),
                              QStringLiteral("Differenzdruck"),
                              QStringLiteral("Differenztemperatur")};
    ASSERT_EQ(g->columnCount(), 4);
    for (int s = 0; s < 4; ++s)
        EXPECT_EQ(g->horizontalHeaderItem(s)->text(), kopf[s]);
    ASSERT_GE(g->rowCount(), 2);
    auto zelle = [g](int z, int s) { return g->item(z, s) ? g->item(z, s)->text() : QString(); };
    // The valve row starts at 2 bar and 20 °C. Its loss, 0,1274, is dp_ventil to four places, and
    // it has no temperature loss.
    EXPECT_EQ(zelle(0, 0), QStringLiteral("2,0000"));
    EXPECT_EQ(zelle(0, 1), QStringLiteral("20,0000"));
    EXPECT_EQ(zelle(0, 2), QStringLiteral("0,1274"));
    EXPECT_EQ(zelle(0, 3), QStringLiteral("0,0000"));
    EXPECT_EQ(zelle(1, 0), QStringLiteral("1,8726")); // 2 - dp of the valve
    EXPECT_EQ(zelle(1, 1), QStringLiteral("20,0000"));
    // The pipe's loss is read from the table, and the sums below depend on it.
    const Real dp_rohr = anzeige(zelle(1, 2));
    EXPECT_GT(dp_rohr, 0);

    EXPECT_EQ(w->TabSheet4->L_Strangendtemp->text(), QStringLiteral("20,0000"));
    EXPECT_EQ(w->TabSheet4->L_Strangtemperaturverlust->text(), QStringLiteral("0,0000"));
    // Each displayed value is rounded to four decimals, so it is at most 0,00005 off. The two
    // readings together are at most 0,0001 off, inside 1,5e-4.
    EXPECT_NEAR(anzeige(w->TabSheet4->L_Strangenddruck->text()), 2 - dp_ventil - dp_rohr, 1.5e-4);
    EXPECT_NEAR(anzeige(w->TabSheet4->L_Strangflusszehrung->text()), dp_ventil + dp_rohr, 1.5e-4);
    // On the run itself the end pressure is exact, with no display rounding.
    EXPECT_NEAR(r().Pende, 2 - r().dp, 1e-12);

    // Away and back: the results show again only after the next calculation.
    w->TB_1->setCurrentWidget(w->TabSheet2);
    w->TB_1->setCurrentWidget(w->TabSheet4);
    for (int z = 0; z < g->rowCount(); ++z)
        for (int s = 0; s < g->columnCount(); ++s)
            EXPECT_EQ(zelle(z, s), QString()) << z << "," << s;
    for (int s = 0; s < g->columnCount(); ++s)
        EXPECT_TRUE(!g->horizontalHeaderItem(s) || g->horizontalHeaderItem(s)->text().isEmpty())
            << s;
    for (QLabel* l : {w->TabSheet4->L_Strangendtemp, w->TabSheet4->L_Strangenddruck,
                      w->TabSheet4->L_Strangtemperaturverlust, w->TabSheet4->L_Strangflusszehrung,
                      w->TabSheet4->L_Hoehenverluste})
        EXPECT_EQ(l->text(), QString());
}

// A file whose derived start values are 0 (another tool, the project generator) calculates in
// the window right after loading, and exactly as the command-line tool calculates it.
TEST_F(Hauptfenster, GeladenerStrangOhneAbgeleiteteWerteRechnetWieDieKommandozeile)
{
    auto Q = wasserstrang();
    StrangRecord& q = Q->Akt();
    q.Mediumdatei = QStringLiteral("Wasser.FLU");
    // The derived values are zeroed, as a file from another tool may hold them.
    q.DichteNorm = q.DichteBetr = q.QBetr = q.VkinNorm = q.VkinBetr = q.W = q.Re = q.La = 0;
    q.Tabs = q.Pabs = 0;
    q.Stroemungsbereich = Bereich_Leer;
    // Three parts, one of them a T-piece with a quarter of the run's norm flow given in Nm3.
    teile_setzen(*Q, {element(6), tstueck(2, 90, 50, q.QNorm / 4, Einheit_Nm3), rohr(10)});
    Q->Projektdateiname = pfad(QStringLiteral("erzeugt.Pro"));
    ASSERT_TRUE(Projekt_Speichern(*Q));

    // The command-line path: load the file, prepare run 1 from the data folder, then calculate.
    auto C = datei_laden(Q->Projektdateiname);
    ASSERT_TRUE(Strang_Vorbereiten(*C, ordner.path(), 1));
    ASSERT_TRUE(Strang_Berechnen(*C));

    ASSERT_TRUE(w->Projekt_Laden_Aus(Q->Projektdateiname));
    // Derived values are worked out on loading, so the flow range is known before any calculation.
    EXPECT_NE(w->TabSheet2->L_Stroemung->text(), Unberechnet);
    w->TB_1->setCurrentWidget(w->TabSheet4);
    sammler.leeren();
    klicken(w->TabSheet4->B_Berechnen_4);
    EXPECT_TRUE(sammler.meldungen.empty()) << sammler.texte().join(u'|').toStdString();
    // Exact equality, not a tolerance: both paths must do the same arithmetic.
    EXPECT_EQ(r().dp, C->Akt().dp);
    EXPECT_EQ(P->Teile[1], C->Teile[1]);
}

// "Neu" in front of an existing run makes that run current: its medium is read, so that it
// calculates with its own medium and not with the one of the run before.
TEST_F(Hauptfenster, NeuVorEinemStrangLiestDessenMedium)
{
    medium_waehlen(QStringLiteral("Wasser.FLU"));
    klicken(w->Eingabe_Strangdaten->B_Neu);
    w->Eingabe_Strangdaten->RB_Gase_1->click();
    medium_waehlen(QStringLiteral("Luft.GAS"));
    zeile_anklicken(w->Eingabe_Strangdaten->LB_Strang_1, 0);
    // Akt_Gas is emptied by hand, so the Luft name seen afterwards can only come from reading the
    // gas file again.
    P->Akt_Gas = MediumGrecord{};
    klicken(w->Eingabe_Strangdaten->B_Neu);
    ASSERT_EQ(P->Akt_Strang, 2);
    EXPECT_EQ(P->Akt_Gas.Mediumname, QStringLiteral("Luft"));
    EXPECT_NEAR(r().DichteNorm, 1.293L, 1e-12);
}

// The heat-loss conditions are entered on the first page; "Aussen" still sets its presets, and
// showing another run and coming back keeps what was entered.
TEST_F(Hauptfenster, WaermeverlustBedingungenEingeben)
{
    medium_waehlen(QStringLiteral("Wasser.FLU"));
    durchmesser_eingeben(QStringLiteral("60,3"));
    eingeben(w->Eingabe_Strangdaten->E_Temperatur, QStringLiteral("80"));
    eingeben(w->Eingabe_Strangdaten->E_Isolierdicke, QStringLiteral("40"));
    eingeben(w->Eingabe_Strangdaten->E_Aussentemperatur, QStringLiteral("0"));
    eingeben(w->Eingabe_Strangdaten->E_Windgeschwindigkeit, QStringLiteral("2"));
    eingeben(w->Eingabe_Strangdaten->E_Isoliermaterial, QStringLiteral("Steinwolle"));
    eingeben(w->Eingabe_Strangdaten->E_Waermeleitfaehigkeit_Isolierung, QStringLiteral("0,04"));
    eingeben(w->Eingabe_Strangdaten->E_Rohrmaterial, QStringLiteral("Edelstahl"));
    eingeben(w->Eingabe_Strangdaten->E_Waermeleitfaehigkeit_Rohr, QStringLiteral("15"));
    EXPECT_EQ(r().Taussen, 0);
    EXPECT_EQ(r().wWind, 2);
    EXPECT_EQ(r().waermeleitfaehigkeit_Isolierung, 0.04L);
    EXPECT_EQ(r().waermeleitfaehigkeit_Rohr, 15);
    EXPECT_EQ(r().Isoliermaterial.str(), QStringLiteral("Steinwolle"));
    EXPECT_EQ(r().Rohrmaterial.str(), QStringLiteral("Edelstahl"));
    Real q = 0;
    // Reference value: wind 2, outer diameter 60,3 + 2 × 40 = 140,3 with insulation and 60,3
    // without, conductivity 0,04, and 0 °C and 80 °C given as 273 K and 353 K.
    ASSERT_TRUE(Waermestrom_Berechnen(q, 2, 60.3L + 80, 60.3L, 0.04L, 273, 353));
    // Exact equality with the reference call.
    EXPECT_EQ(r().Waermestrom, q);
    EXPECT_EQ(w->TabSheet2->L_Waermestrom->text(), Anzeigezahl(q, 4));
    EXPECT_EQ(w->TabSheet2->L_Isoliermaterial->text(), QStringLiteral("Steinwolle"));

    // A run with "Aussen" cleared, shown and left again: the entries of run 1 stay.
    klicken(w->Eingabe_Strangdaten->B_Neu);
    // Clearing Aussen on run 2 changes that run's presets only.
    w->Eingabe_Strangdaten->CBOX_Aussen->click();
    ASSERT_FALSE(r().Aussen);
    zeile_anklicken(w->Eingabe_Strangdaten->LB_Strang_1, 0);
    ASSERT_EQ(P->Akt_Strang, 1);
    EXPECT_EQ(r().wWind, 2);
    EXPECT_EQ(r().Taussen, 0);
    EXPECT_EQ(w->Eingabe_Strangdaten->E_Windgeschwindigkeit->text(), QStringLiteral("2,0000"));

    // Two clicks clear the box and check it again, which puts the outdoor presets 5 and −20 back
    // over the entered 2 and 0.
    w->Eingabe_Strangdaten->CBOX_Aussen->click();
    w->Eingabe_Strangdaten->CBOX_Aussen->click();
    EXPECT_EQ(r().wWind, 5);
    EXPECT_EQ(w->Eingabe_Strangdaten->E_Aussentemperatur->text(), QStringLiteral("-20,0000"));
    // A negative wind speed is refused, and the preset 5 stays.
    eingeben(w->Eingabe_Strangdaten->E_Windgeschwindigkeit, QStringLiteral("-1"));
    EXPECT_EQ(r().wWind, 5);
}

// "Strang kopieren" adds the current run with its data and parts as a new run and shows it.
TEST_F(Hauptfenster, StrangKopieren)
{
    ASSERT_TRUE(w->Projekt_Laden_Aus(wasserprojekt_speichern(QStringLiteral("kopie.Pro"))));
    // A name of 28 characters.
    eingeben(w->Eingabe_Strangdaten->E_Strang_1, QStringLiteral("Vorlauf Halle 3 Nordseite ab"));
    klicken(w->Eingabe_Strangdaten->B_Strang_Kopieren);
    ASSERT_EQ(P->Anzahl_Straenge, 2);
    EXPECT_EQ(P->Akt_Strang, 2);
    // The copy's name is the first 22 characters plus " (Kopie)", 30 in all, which is the name
    // limit.
    EXPECT_EQ(r().Strangname.str(), QStringLiteral("Vorlauf Halle 3 Nordse (Kopie)"));
    // Apart from the name, the copy equals run 1 field for field.
    StrangRecord erwartet = P->Straenge[1];
    erwartet.Strangname = r().Strangname;
    EXPECT_EQ(r(), erwartet);
    EXPECT_EQ(P->Teile[2], P->Teile[1]);
    EXPECT_EQ(eintraege(w->Eingabe_Strangdaten->LB_Strang_1).last(),
              QStringLiteral("Vorlauf Halle 3 Nordse (Kopie)"));

    // The count is raised directly to the limit, so a further copy is refused with a message.
    P->Anzahl_Straenge = Max_Straenge;
    sammler.leeren();
    klicken(w->Eingabe_Strangdaten->B_Strang_Kopieren);
    EXPECT_EQ(P->Anzahl_Straenge, Max_Straenge);
    EXPECT_EQ(sammler.texte(),
              QStringList{QStringLiteral("Ein Projekt kann höchstens 50 Stränge enthalten.")});
}

// The options and the sums open over the middle of the main window.
TEST_F(Hauptfenster, DialogeMittigUeberDemHauptfenster)
{
    w->move(40, 30);
    // Each pair holds a dialog and the menu handler that opens it.
    for (auto [fenster, oeffnen] :
         {std::pair<QWidget*, void (TMainform::*)()>{w->OptionenDlg, &TMainform::Optionen1Click},
          {w->SummeDlg, &TMainform::B_Anzeige_StrangergebnisseClick}}) {
        (w.get()->*oeffnen)();
        // Gives the dialog time to be shown and placed before its geometry is read.
        QTest::qWait(20);
        const QPoint mitte = w->frameGeometry().center();
        // 40 pixels of slack, summed over x and y, allow for window frames.
        EXPECT_LE((fenster->frameGeometry().center() - mitte).manhattanLength(), 40)
            << fenster->frameGeometry().center().x() << ","
            << fenster->frameGeometry().center().y();
        // Hidden, so the next dialog is the only one showing.
        fenster->hide();
    }
}

struct Abbruchfall {
    const char* name;
    std::vector<TeilRecord> teile;
    const char* meldung; // the last message
};

class Berechnungsabbruch : public Hauptfenster,
                           public ::testing::WithParamInterface<Abbruchfall> {};

TEST_P(Berechnungsabbruch, ZeigtKeineErgebnisse)
{
    const Abbruchfall& f = GetParam();
    ASSERT_TRUE(
        w->Projekt_Laden_Aus(wasserprojekt_speichern(QStringLiteral("abbruch.Pro"), f.teile)));
    w->TB_1->setCurrentWidget(w->TabSheet4);
    const StrangRecord vorher = r();
    sammler.leeren();

    klicken(w->TabSheet4->B_Berechnen_4);
    ASSERT_FALSE(sammler.meldungen.empty());
    EXPECT_EQ(sammler.meldungen.back().text, QString::fromUtf8(f.meldung));
    EXPECT_EQ(sammler.meldungen.back().art, Meldungsart::Fehler);
    // The run is as before; it only remembers the part that failed, for the chart.
    StrangRecord erwartet = vorher;
    const QString meldung = QString::fromUtf8(f.meldung);
    // Takes the number between ':' and the first '\r': "3" in the DruckAufgebraucht case.
    if (meldung.startsWith(QStringLiteral("Berechnungsfehler bei Teil Nr.:")))
        erwartet.Fehlerteil = meldung.section(u':', 1).section(u'\r', 0, 0).toInt();
    // ... and that its calculation failed, with the message's words as the reason.
    EXPECT_EQ(r().Ergebnis.art, Ergebnisstand::Art::Fehlgeschlagen);
    // The stored reason is the message on one line, with each '\r' replaced by a space.
    EXPECT_EQ(r().Ergebnis.grund, QString(meldung).replace(u'\r', u' '));
    // With Ergebnis and Fehlerteil taken over, the rest of the run must equal its state before the
    // click.
    erwartet.Ergebnis = r().Ergebnis;
    EXPECT_EQ(r(), erwartet);
    QTableWidget* g = w->TabSheet4->SG_Berechnung_Ergebniss;
    // After a failure, no table cell holds text.
    for (int z = 0; z < g->rowCount(); ++z)
        for (int s = 0; s < g->columnCount(); ++s)
            EXPECT_TRUE(!g->item(z, s) || g->item(z, s)->text().isEmpty()) << z << "," << s;
    EXPECT_EQ(w->TabSheet4->L_Strangenddruck->text(), QString());
    EXPECT_EQ(w->TabSheet4->L_Strangflusszehrung->text(), QString());
}

// OhneTeile saves no parts, so Anz_Teile is 0.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Berechnungsabbruch,
    ::testing::Values(Abbruchfall{"OhneTeile", {}, "Es wurden keine Teile eingegeben !"},
                      // 10 km of pipe need far more than the 2 bar at the start.
                      Abbruchfall{
                          "DruckAufgebraucht",
                          {element(6), rohr(10), rohr(10000)},
                          "Berechnungsfehler bei Teil Nr.:3\rDer Druckverlust des Teils ist "
                          "größer als der vorhandene Druck (Überdruck am Eintritt 1,83099 bar)."}),
    [](const auto& info) { return std::string(info.param.name); });

// "Alle Stränge berechnen" calculates every run and reports the failed ones in one message;
// the current run stays current.
TEST_F(Hauptfenster, AlleStraengeBerechnenMeldetDieFehlgeschlagenenZusammen)
{
    auto Q = datei_laden(wasserprojekt_speichern(QStringLiteral("drei.Pro")));
    // Runs 2 and 3 are copies of run 1 with their own names.
    Q->Anzahl_Straenge = 3;
    for (int s : {2, 3}) {
        Q->Straenge[s] = Q->Straenge[1];
        Q->Teile[s] = Q->Teile[1];
        Q->Straenge[s].Strangname = QStringLiteral("Strang %1").arg(s);
    }
    // Only run 2 gets this third part.
    Q->Teile[2][3] = rohr(10000); // needs far more than the 2 bar at the start
    Q->Straenge[2].Anz_Teile = 3;
    ASSERT_TRUE(Projekt_Speichern(*Q));
    ASSERT_TRUE(w->Projekt_Laden_Aus(Q->Projektdateiname));
    sammler.leeren();

    w->AlleStraengeberechnen1->trigger();
    ASSERT_EQ(sammler.meldungen.size(), 1u) << sammler.texte().join(u'|').toStdString();
    const Meldung& m = sammler.meldungen[0];
    // One summary warning covers all runs, instead of one error per run.
    EXPECT_EQ(m.text, QStringLiteral("1 von 3 Strängen konnten nicht berechnet werden:"));
    EXPECT_EQ(m.art, Meldungsart::Warnung);
    // The details begin with the run's number and its name.
    EXPECT_TRUE(m.details.startsWith(QStringLiteral("Strang 2 „Strang 2“:")))
        << m.details.toStdString();
    EXPECT_TRUE(m.details.contains(QStringLiteral("Berechnungsfehler bei Teil Nr.:3")));
    // After all runs are calculated, run 1 is still current.
    EXPECT_EQ(P->Akt_Strang, 1);
    auto C = datei_laden(Q->Projektdateiname);
    // Runs 1 and 3 must match a fresh command-line calculation exactly, in their parts and in
    // their end pressure.
    for (int s : {1, 3}) {
        ASSERT_TRUE(Strang_Vorbereiten(*C, ordner.path(), s));
        ASSERT_TRUE(Strang_Berechnen(*C));
        EXPECT_EQ(P->Teile[s], C->Teile[s]) << s;
        EXPECT_EQ(P->Straenge[s].Pende, C->Straenge[s].Pende) << s;
    }
    // Run 2's end pressure is still the value from the saved file, untouched by its failed
    // calculation.
    EXPECT_EQ(P->Straenge[2].Pende, Q->Straenge[2].Pende);
}

// The heat flow of a bare 60.3 x 2.9 pipe outdoors, as the page shows it.
class WaermestromAnzeige : public Hauptfenster {
  protected:
    void SetUp() override
    {
        // Base SetUp first, so a window that never became active stops the test before a medium is
        // chosen.
        Hauptfenster::SetUp();
        medium_waehlen(QStringLiteral("Wasser.FLU"));
        durchmesser_eingeben(QStringLiteral("60,3"));
        // D = 60,3 − 2 × 2,9 = 54,5.
        ASSERT_NEAR(r().D, 54.5L, 1e-12);
        ASSERT_TRUE(r().Waerme_berechnen);
        ASSERT_TRUE(r().Aussen);
    }
};

TEST_F(WaermestromAnzeige, ZeigtSofortDieAktuelleTemperatur)
{
    // A 20 °C medium in −20 °C air gives 40 K, against 100 K at 80 °C: 500,0040 × 0,4 = 200,0016.
    EXPECT_EQ(w->TabSheet2->L_Waermestrom->text(), QStringLiteral("200,0016"))
        << "40 K above the air";
    eingeben(w->Eingabe_Strangdaten->E_Temperatur, QStringLiteral("80"));
    EXPECT_NEAR(r().Waermestrom, q_blank_80, 1e-9);
    EXPECT_EQ(w->TabSheet2->L_Waermestrom->text(), QStringLiteral("500,0040"));
}

TEST_F(WaermestromAnzeige, ZeigtSofortNachDemEinschalten)
{
    // With the heat loss switched off, the label shows 0 at any temperature.
    w->Eingabe_Strangdaten->CBOX_Berechnen->click();
    ASSERT_FALSE(r().Waerme_berechnen);
    eingeben(w->Eingabe_Strangdaten->E_Temperatur, QStringLiteral("80"));
    EXPECT_EQ(w->TabSheet2->L_Waermestrom->text(), QStringLiteral("0,0000"));
    // Switching it on shows at once the value for the 80 °C already entered.
    w->Eingabe_Strangdaten->CBOX_Berechnen->click();
    EXPECT_TRUE(r().Waerme_berechnen);
    EXPECT_EQ(w->TabSheet2->L_Waermestrom->text(), QStringLiteral("500,0040"));
}

// ---------------------------------------------------------------------------------------------
// Files

struct Ladefall {
    const char* name;
    const char* datei;
    const char* titel_datei;
};

class ProjektLaden : public Hauptfenster, public ::testing::WithParamInterface<Ladefall> {};

TEST_P(ProjektLaden, TitelZeigtDenBlossenDateinamen)
{
    const Ladefall& f = GetParam();
    const QString datei = wasserprojekt_speichern(QString::fromUtf8(f.datei));
    // A changed run name, which the load must replace.
    eingeben(w->Eingabe_Strangdaten->E_Strang_1, QStringLiteral("Wird ersetzt"));

    ASSERT_TRUE(w->Projekt_Laden_Aus(datei));
    // The title shows only the file name, also for a file in a subfolder.
    EXPECT_EQ(w->windowTitle(), Titel_Praefix + QString::fromUtf8(f.titel_datei));
    EXPECT_EQ(P->Projektdateiname, datei);
    EXPECT_EQ(r().Strangname, QStringLiteral("Vorlauf"));
    EXPECT_EQ(w->Eingabe_Strangdaten->E_Strang_1->text(), QStringLiteral("Vorlauf"));
    EXPECT_EQ(w->Eingabe_Strangdaten->L_Medium_1->text(), QStringLiteral("Wasser"));
    EXPECT_EQ(P->Akt_Fluessigkeit.Mediumname, QStringLiteral("Testwasser"))
        << "the run's medium is read again";
    EXPECT_FALSE(w->Projekt_Geaendert());
    // A path given directly opens no dialog.
    EXPECT_EQ(dialoge.geoeffnet, 0);
}

INSTANTIATE_TEST_SUITE_P(Orte, ProjektLaden,
                         ::testing::Values(Ladefall{"Datenordner", "wasser.Pro", "wasser.Pro"},
                                           Ladefall{"Unterordner", "Anlagen/Kühlwasser 2.PRO",
                                                    "Kühlwasser 2.PRO"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct Fehlladefall {
    const char* name;
    const char* inhalt; // nullptr: no file at all
};

class ProjektFehlladen : public Hauptfenster, public ::testing::WithParamInterface<Fehlladefall> {};

TEST_P(ProjektFehlladen, LaesstDasOffeneProjektStehen)
{
    const Fehlladefall& f = GetParam();
    const QString datei = pfad(QStringLiteral("kaputt.Pro"));
    // FehlendeDatei writes nothing, so no file exists at all.
    if (f.inhalt)
        datei_schreiben(datei, QByteArray(f.inhalt));
    // The reader's own reason for this file.
    QString grund;
    {
        // A separate project gives the reader's own reason, which the window must show word for
        // word.
        Projekt Q;
        Q.Projektdateiname = datei;
        ASSERT_FALSE(Projekt_Laden(Q, &grund));
        ASSERT_FALSE(grund.trimmed().isEmpty());
    }

    // Two runs, a name and a medium, so anything taken over from the broken file would show.
    klicken(w->Eingabe_Strangdaten->B_Neu);
    eingeben(w->Eingabe_Strangdaten->E_Strang_1, QStringLiteral("Bleibt"));
    medium_waehlen(QStringLiteral("Wasser.FLU"));
    const StrangRecord strang_vorher = r();
    const QString titel_vorher = w->windowTitle();
    sammler.leeren();

    EXPECT_FALSE(w->Projekt_Laden_Aus(datei));
    ASSERT_EQ(sammler.meldungen.size(), 1u);
    EXPECT_EQ(sammler.meldungen[0].text, grund);
    EXPECT_EQ(sammler.meldungen[0].art, Meldungsart::Fehler);
    // The runs, the current run, the file name, the title and the list all stay as they were.
    EXPECT_EQ(P->Anzahl_Straenge, 2);
    EXPECT_EQ(P->Akt_Strang, 2);
    EXPECT_EQ(r(), strang_vorher);
    EXPECT_EQ(P->Projektdateiname, QStringLiteral("Noname.Pro"));
    EXPECT_EQ(w->windowTitle(), titel_vorher);
    EXPECT_EQ(eintraege(w->Eingabe_Strangdaten->LB_Strang_1),
              (QStringList{QStringLiteral("Strang  1"), QStringLiteral("Bleibt")}));
}

INSTANTIATE_TEST_SUITE_P(
    Dateien, ProjektFehlladen,
    ::testing::Values(Fehlladefall{"FehlendeDatei", nullptr},
                      Fehlladefall{"ErsteZeileKeineZahl", "eins\r\n100\r\n"},
                      Fehlladefall{"StrangZeileKeineZahl", "1\r\n100\r\n0\r\n0\r\nviel\r\n"},
                      Fehlladefall{"ZuKurz", "1\r\n100\r\n0\r\n0\r\n0\r\n0,3\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Hauptfenster, SpeichernUnterSchreibtDieDatei)
{
    eingeben(w->Eingabe_Strangdaten->E_Strang_1, QStringLiteral("Gespeichert"));
    medium_waehlen(QStringLiteral("glykol.flu"));
    eingeben(w->Eingabe_Strangdaten->E_Rauhigkeitsfaktor, QStringLiteral("0,05"));
    // Changed before saving, so the flag must drop afterwards.
    ASSERT_TRUE(w->Projekt_Geaendert());
    const QString datei = pfad(QStringLiteral("neu.Pro"));

    ASSERT_TRUE(w->Projekt_Speichern_Unter(datei));
    EXPECT_EQ(P->Projektdateiname, datei);
    EXPECT_FALSE(w->Projekt_Geaendert());
    const auto Q = datei_laden(datei);
    EXPECT_EQ(Q->Anzahl_Straenge, 1);
    EXPECT_EQ(Q->Straenge[1].Strangname, QStringLiteral("Gespeichert"));
    EXPECT_EQ(Q->Straenge[1].Mediumdatei, QStringLiteral("glykol.flu"));
    EXPECT_EQ(Q->Straenge[1].k, 0.05L);
}

struct Dialogfall {
    const char* name;
    const char* antwort; // empty: the dialog is cancelled
};

class SpeichernNeuesProjekt : public Hauptfenster,
                              public ::testing::WithParamInterface<Dialogfall> {};

TEST_P(SpeichernNeuesProjekt, FragtNachDemNamen)
{
    const Dialogfall& f = GetParam();
    // A Noname.Pro in the working folder would show that saving wrote there instead of asking for
    // a name.
    const QString arbeitsordner_noname = QDir::current().filePath(QStringLiteral("Noname.Pro"));
    // The check below runs only if no such file existed beforehand.
    const bool noname_gab_es = QFileInfo::exists(arbeitsordner_noname);
    const QString datei = *f.antwort ? pfad(QString::fromUtf8(f.antwort)) : QString();
    dialoge.antworten << datei;
    eingeben(w->Eingabe_Strangdaten->E_Strang_1, QStringLiteral("Neu"));

    // EImage3 is the "Projekt speichern" button. The project has no file yet, so it asks for a
    // name.
    klicken(w->Eingabe_Strangdaten->EImage3);
    EXPECT_EQ(dialoge.geoeffnet, 1);
    if (!noname_gab_es) {
        EXPECT_FALSE(QFileInfo::exists(arbeitsordner_noname));
    }
    if (datei.isEmpty()) {
        EXPECT_EQ(w->windowTitle(), Titel_Neu);
        EXPECT_TRUE(w->Projekt_Geaendert());
        EXPECT_EQ(P->Projektdateiname, QStringLiteral("Noname.Pro"));
    } else {
        // After saving under a new name, the title shows the whole native path; after loading it
        // shows only the file name.
        EXPECT_EQ(w->windowTitle(), Titel_Praefix + QDir::toNativeSeparators(datei))
            << "the whole path";
        EXPECT_FALSE(w->Projekt_Geaendert());
        EXPECT_EQ(datei_laden(datei)->Straenge[1].Strangname, QStringLiteral("Neu"));
    }
}

INSTANTIATE_TEST_SUITE_P(Antworten, SpeichernNeuesProjekt,
                         ::testing::Values(Dialogfall{"Abgebrochen", ""},
                                           Dialogfall{"Benannt", "benannt.Pro"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Hauptfenster, LadenUeberDenDialog)
{
    const QString datei = wasserprojekt_speichern(QStringLiteral("Anlagen/dialog.Pro"));
    dialoge.antworten << datei;
    // EImage1 opens a project through the file dialog.
    klicken(w->Eingabe_Strangdaten->EImage1);
    EXPECT_EQ(dialoge.geoeffnet, 1);
    // Nothing was changed, so no question comes before the dialog.
    EXPECT_TRUE(sammler.fragen_gestellt.isEmpty()) << "nothing was changed";
    EXPECT_EQ(w->windowTitle(), Titel_Praefix + QStringLiteral("dialog.Pro"));
    EXPECT_EQ(r().Strangname, QStringLiteral("Vorlauf"));
}

// A project begun in the window is calculated "nach heutigem Stand"; a loaded file keeps its
// own method, and "Neues Projekt" asks about unsaved changes first.
TEST_F(Hauptfenster, NeuesProjektRechnetNachHeutigemStand)
{
    EXPECT_EQ(P->Verfahren, Rechenverfahren::Heute);
    EXPECT_FALSE(w->Projekt_Geaendert());
    // An example project from the program's data folder, which carries the classic method.
    ASSERT_TRUE(
        w->Projekt_Laden_Aus(daten_pfad() + QStringLiteral("/Beispiele/Heizungsleitung.Pro")));
    EXPECT_EQ(P->Verfahren, Rechenverfahren::Klassisch);

    eingeben(w->Eingabe_Strangdaten->E_Strang_1, QStringLiteral("Ungespeichert"));
    // Abbrechen leaves the project as it is.
    sammler.antwort = Antwort::Abbrechen;
    w->NeuesProjekt1Click();
    EXPECT_EQ(sammler.fragen_gestellt, QStringList{Aenderungsfrage});
    EXPECT_EQ(r().Strangname, QStringLiteral("Ungespeichert"));

    // Nein discards the changes. The new project has one run and today's method.
    sammler.antwort = Antwort::Nein;
    w->NeuesProjekt1Click();
    EXPECT_EQ(P->Verfahren, Rechenverfahren::Heute);
    EXPECT_EQ(P->Anzahl_Straenge, 1);
    EXPECT_EQ(w->windowTitle(), Titel_Neu);
    EXPECT_FALSE(w->Projekt_Geaendert());
}

TEST_F(Hauptfenster, LadenMitAenderungenAbgebrochen)
{
    eingeben(w->Eingabe_Strangdaten->E_Strang_1, QStringLiteral("Ungespeichert"));
    sammler.antwort = Antwort::Abbrechen;
    klicken(w->Eingabe_Strangdaten->EImage1);
    EXPECT_EQ(sammler.fragen_gestellt, QStringList{Aenderungsfrage});
    // With Abbrechen, the file dialog never opens.
    EXPECT_EQ(dialoge.geoeffnet, 0);
    EXPECT_EQ(r().Strangname, QStringLiteral("Ungespeichert"));
}

struct Schliessfall {
    const char* name;
    bool vorher_speichern;
    bool aendern;
    Antwort antwort;
    const char* dialog; // nullptr: no dialog expected; empty: cancelled; otherwise the file chosen
    bool gefragt;
    bool geschlossen;
};

class FensterSchliessen : public Hauptfenster,
                          public ::testing::WithParamInterface<Schliessfall> {};

TEST_P(FensterSchliessen, FragtNurNachAenderungen)
{
    const Schliessfall& f = GetParam();
    const QString alt = pfad(QStringLiteral("alt.Pro"));
    if (f.vorher_speichern) {
        // Gives the project a file, so that Ja can save without a dialog.
        ASSERT_TRUE(w->Projekt_Speichern_Unter(alt));
    }
    if (f.aendern)
        eingeben(w->Eingabe_Strangdaten->E_Strang_1, QStringLiteral("Geaendert"));
    QString gewaehlt;
    if (f.dialog) {
        gewaehlt = *f.dialog ? pfad(QString::fromUtf8(f.dialog)) : QString();
        dialoge.antworten << gewaehlt;
    }
    sammler.antwort = f.antwort;

    // B_Ende_1 closes the main window.
    klicken(w->Eingabe_Strangdaten->B_Ende_1);
    if (f.gefragt) {
        EXPECT_EQ(sammler.fragen_gestellt, QStringList{Aenderungsfrage});
    } else {
        EXPECT_TRUE(sammler.fragen_gestellt.isEmpty());
    }
    EXPECT_EQ(dialoge.geoeffnet, f.dialog ? 1 : 0);
    // The window is hidden after closing. The application keeps running because quitting on the
    // last window was turned off.
    EXPECT_EQ(w->isVisible(), !f.geschlossen);

    // Ja writes the changes where the project lives (or where the dialog put it).
    if (f.antwort == Antwort::Ja && f.geschlossen) {
        // Without a chosen file, the changes go to alt.Pro.
        const QString datei = gewaehlt.isEmpty() ? alt : gewaehlt;
        EXPECT_EQ(datei_laden(datei)->Straenge[1].Strangname, QStringLiteral("Geaendert"));
    }
}

// There is no question without changes. Abbrechen and a cancelled dialog keep the window open.
INSTANTIATE_TEST_SUITE_P(
    Faelle, FensterSchliessen,
    ::testing::Values(
        Schliessfall{"Unveraendert", false, false, Antwort::Nein, nullptr, false, true},
        Schliessfall{"Gespeichert", true, false, Antwort::Nein, nullptr, false, true},
        Schliessfall{"Abbrechen", false, true, Antwort::Abbrechen, nullptr, true, false},
        Schliessfall{"Nein", false, true, Antwort::Nein, nullptr, true, true},
        Schliessfall{"JaMitDatei", true, true, Antwort::Ja, nullptr, true, true},
        Schliessfall{"JaNeuDialogAbgebrochen", false, true, Antwort::Ja, "", true, false},
        Schliessfall{"JaNeuDialogBenannt", false, true, Antwort::Ja, "neu.Pro", true, true}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------
// Focus and activation

struct Knopffall {
    const char* name;
    TEImage* Seite_Eingabe::*knopf;
    bool gespeichert; // the project has a file, so "Projekt speichern" writes without a dialog
};

class EingabeVorKnopf : public Hauptfenster, public ::testing::WithParamInterface<Knopffall> {};

TEST_P(EingabeVorKnopf, GetippterWertZaehlt)
{
    const Knopffall& f = GetParam();
    const QString datei = pfad(QStringLiteral("fokus.Pro"));
    if (f.gespeichert) {
        ASSERT_TRUE(w->Projekt_Speichern_Unter(datei));
    }

    // Typed without Return, so the field still has the focus when the button is clicked.
    tippen(w->Eingabe_Strangdaten->E_Rauhigkeitsfaktor, QStringLiteral("1,5"));
    ASSERT_TRUE(w->Eingabe_Strangdaten->E_Rauhigkeitsfaktor->hasFocus());
    klicken(w->Eingabe_Strangdaten->*f.knopf);

    // Run 1 holds the value even though Neu has moved the current run on.
    EXPECT_EQ(P->Straenge[1].k, 1.5L);
    if (f.gespeichert) {
        EXPECT_EQ(datei_laden(datei)->Straenge[1].k, 1.5L) << "the file holds the value typed last";
    }
    // Neither button opens a dialog: Neu never does, and saving already has a file.
    EXPECT_EQ(dialoge.geoeffnet, 0);
}

INSTANTIATE_TEST_SUITE_P(Knoepfe, EingabeVorKnopf,
                         ::testing::Values(Knopffall{"Neu", &Seite_Eingabe::B_Neu, false},
                                           Knopffall{"ProjektSpeichern", &Seite_Eingabe::EImage3,
                                                     true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Hauptfenster, AktivierungSetztPumpenfelderZurueck)
{
    const Seite_Pumpe* pumpe = w->TabSheet1;
    const std::pair<QLineEdit*, const char*> felder[] = {{w->TabSheet4->E_Hoehe, "0"},
                                                         {pumpe->E_Dichte, "0"},
                                                         {pumpe->E_Q, "0"},
                                                         {pumpe->E_H, "0"},
                                                         {pumpe->E_R, "0"},
                                                         {pumpe->E_N_Pumpe, "70"},
                                                         {pumpe->E_N_Motor, "90"},
                                                         {pumpe->E_Dichte_NPSH, "0"},
                                                         {pumpe->E_Q_NPSH, "0"},
                                                         {pumpe->E_H_NPSH, "0"},
                                                         {pumpe->E_R_NPSH, "0"},
                                                         {pumpe->E_Eintritt_NPSH, "0"},
                                                         {pumpe->E_Pe_NPSH, "0"},
                                                         {pumpe->E_PL_NPSH, "1,013"},
                                                         {pumpe->E_Pd_NPSH, "0"}};
    const std::pair<QLabel*, const char*> labels[] = {{w->TabSheet4->L_Hoehenverluste, "0"},
                                                      {pumpe->L_P_Welle, "0"},
                                                      {pumpe->L_P_Motor, "0"},
                                                      {pumpe->L_NPSH, "0"}};
    // Every field and label gets a value different from its start value.
    for (const auto& [feld, text] : felder)
        feld->setText(QStringLiteral("9,5"));
    for (const auto& [label, text] : labels)
        label->setText(QStringLiteral("9,5"));
    eingeben(w->Eingabe_Strangdaten->E_Strang_1, QStringLiteral("Bleibt"));

    // Activation puts the pump page and the height loss back to their starting entries.
    w->FormActivate();
    for (const auto& [feld, text] : felder)
        EXPECT_EQ(feld->text(), QString::fromUtf8(text)) << text;
    for (const auto& [label, text] : labels)
        EXPECT_EQ(label->text(), QString::fromUtf8(text));
    EXPECT_EQ(w->Eingabe_Strangdaten->E_Strang_1->text(), QStringLiteral("Bleibt"))
        << "the run data stays";
    // Activation also places the window at y = 0.
    EXPECT_EQ(w->y(), 0);
}

} // namespace

namespace {

// A loaded project starts at its first run, whichever run was chosen before; the file goes to the
// top of "Zuletzt geöffnet", and the next project dialog starts in its folder.
TEST_F(Hauptfenster, LadenBeginntBeiStrangEinsUndMerktSichDieDatei)
{
    const QString datei = wasserprojekt_speichern(QStringLiteral("Anlagen/zwei.Pro"));
    auto Q = datei_laden(datei);
    Q->Anzahl_Straenge = 3;
    Q->Straenge[2] = Q->Straenge[1];
    Q->Straenge[3] = Q->Straenge[1];
    ASSERT_TRUE(Projekt_Speichern(*Q));
    ASSERT_TRUE(w->Projekt_Laden_Aus(datei));
    // Set directly to run 3, to see that the next load starts at run 1.
    P->Akt_Strang = 3;
    const QString anderes = wasserprojekt_speichern(QStringLiteral("eins.Pro"));
    ASSERT_TRUE(w->Projekt_Laden_Aus(anderes));
    EXPECT_EQ(P->Akt_Strang, 1);
    ASSERT_GE(Zuletzt_Geoeffnet().size(), 2);
    // Newest first: the file loaded last heads the list.
    EXPECT_EQ(Zuletzt_Geoeffnet().mid(0, 2), (QStringList{anderes, datei}));
    // The next project dialog starts in the folder of the current file.
    EXPECT_EQ(Projektdialog_Ordner(P->Projektdateiname, true, ordner.path(), QString()),
              QFileInfo(anderes).absolutePath());

    // A file that is gone leaves the list with a word when it is chosen.
    ASSERT_TRUE(QFile::remove(datei));
    QMenu* zuletzt = nullptr;
    // The menu is found by its visible texts, Datei and then Zuletzt geöffnet.
    for (QAction* a : w->menuBar()->actions())
        if (a->text() == QStringLiteral("Datei"))
            for (QAction* b : a->menu()->actions())
                if (b->text() == QStringLiteral("Zuletzt geöffnet"))
                    zuletzt = b->menu();
    ASSERT_NE(zuletzt, nullptr);
    // Emitting aboutToShow fills the menu the way opening it would.
    Q_EMIT zuletzt->aboutToShow();
    ASSERT_GE(zuletzt->actions().size(), 2);
    sammler.leeren();
    // Entry 1 is the second newest, the deleted zwei.Pro.
    zuletzt->actions()[1]->trigger();
    ASSERT_EQ(sammler.meldungen.size(), 1u);
    EXPECT_TRUE(sammler.meldungen[0].text.contains(QStringLiteral("gibt es nicht mehr")));
    EXPECT_FALSE(Zuletzt_Geoeffnet().contains(datei));
}

// Saving again after a failed calculation writes the same bytes: the failed run keeps the state
// it was restored to, and the field that hands over its entry on saving changes nothing.
TEST_F(Hauptfenster, NachFehlgeschlagenerBerechnungGibtJedesSpeichernDieselbenBytes)
{
    // A pipe of negative length, a pipe of 1e9, and a zeta of 1e12 each make the calculation fail.
    for (const auto& teile : {std::vector<TeilRecord>{element(6), rohr(-10)},
                              std::vector<TeilRecord>{element(6), rohr(1e9)},
                              std::vector<TeilRecord>{element(1e12), rohr(10)}}) {
        ASSERT_TRUE(w->Projekt_Laden_Aus(wasserprojekt_speichern(QStringLiteral("f.Pro"), teile)));
        w->TB_1->setCurrentWidget(w->TabSheet4);
        klicken(w->TabSheet4->B_Berechnen_4);
        sammler.leeren();
        w->TB_1->setCurrentWidget(w->Eingabe_Strangdaten);
        // The focused field hands over its entry when the project is saved, and that must not
        // change the project.
        w->Eingabe_Strangdaten->E_Rauhigkeitsfaktor->setFocus();
        ASSERT_TRUE(w->Projekt_Speichern_Unter(pfad("a.Pro")));
        const QByteArray erste = datei_lesen(pfad("a.Pro"));
        // Two more plain saves must write the same bytes as the first.
        for (int i = 0; i < 2; ++i) {
            w->ProjektdateiSpeichern1Click();
            EXPECT_EQ(datei_lesen(pfad("a.Pro")), erste) << i;
        }
    }
}

} // namespace
