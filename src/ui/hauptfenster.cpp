// SPDX-License-Identifier: GPL-3.0-or-later
#include "hauptfenster.h"
#include "fensterlage.h"
#include "mitgeliefert_dialog.h"
#include "projektordner.h"

#include "druckdialog.h"
#include "ergebnisexport.h"
#include "hilfe.h"
#include "medium_editor/medienform.h"
#include "meldungen.h"
#include "optionen.h"
#include "programm.h"
#include "projektdatei.h"
#include "pruefbericht_ansicht.h"
#include "seite_berechnung.h"
#include "seite_eingabe.h"
#include "seite_netz.h"
#include "seite_pumpe.h"
#include "seite_strangdaten.h"
#include "seite_teile.h"
#include "seitenhilfen.h"
#include "strang.h"
#include "summe.h"
#include "ueber.h"
#include "vergleichsansicht.h"
#include "verlaufsseite.h"
#include "waerme.h"
#include "zahlen.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>

// The status bar is created in the initializer list, because statusBar() makes one on first call
// and Pruefung needs it before any page is built. The pages are built in the body, after every
// member, including Hinweise, already exists.
TMainform::TMainform(Projekt& projekt, const QString& datenordner, QWidget* eltern)
    : QMainWindow(eltern), P(projekt), Pruefung(projekt, statusBar())
{
    // FormCreate
    Programmdir = QCoreApplication::applicationDirPath() + QLatin1Char('/');
    // Makes the data folder absolute and ends it with a slash, so paths can be joined by plain
    // concatenation. For example, "daten" given while working in /home/x becomes "/home/x/daten/".
    // P.Datenordner gets the same string, so the project and the window use one folder.
    Datendir = QDir(datenordner).absolutePath() + QLatin1Char('/');
    P.Datenordner = Datendir;

    // The window is marked with a dynamic property and painted in Teal with white text. Auto fill
    // makes the palette's Window colour actually cover the background.
    setProperty("programmfenster", true);
    QPalette farben = palette();
    farben.setColor(QPalette::Window, Teal);
    farben.setColor(QPalette::WindowText, Qt::white);
    setPalette(farben);
    setAutoFillBackground(true);
    QFont schrift(QStringLiteral("Arial"));
    schrift.setBold(true);
    schrift.setPointSize(9);
    setFont(schrift);

    // The order of addTab fixes the tab indices 0 to 6: entry, run data, parts, calculation,
    // chart, pump, network. Seiten_Abbilden numbers its files by this order. The callbacks given
    // to the entry and parts pages let them refresh every page through
    // Dialog_Strangdaten_Schreiben.
    TB_1 = Seitenreiter_Bauen(this);
    TB_1->addTab(Eingabe_Strangdaten = new Seite_Eingabe(
                     P, Datendir, Pruefung, [this] { Dialog_Strangdaten_Schreiben(); }),
                 QStringLiteral("Eingabe der Strangdaten"));
    TB_1->addTab(TabSheet2 = new Seite_Strangdaten(P), QStringLiteral("Strangdaten"));
    TB_1->addTab(TabSheet3 =
                     new Seite_Teile(P, Pruefung, [this] { Dialog_Strangdaten_Schreiben(); }),
                 QStringLiteral("Eingabe der Teile"));
    // The calculation page and the chart page share the one Hinweise object of this window, so the
    // chart shows the notes of the last calculation.
    TB_1->addTab(TabSheet4 = new Seite_Berechnung(P, Pruefung, Hinweise),
                 QStringLiteral("Flusszehrungberechnung"));
    TB_1->addTab(Seite_Verlauf = new Verlaufsseite(P, &Hinweise),
                 QStringLiteral("Verlauf und Tabelle"));
    // The pump page is handed the calculation page's E_Hoehe field, so TabSheet4 must already
    // exist at this point.
    TB_1->addTab(TabSheet1 = new Seite_Pumpe(P, TabSheet4->E_Hoehe),
                 QStringLiteral("Pumpenauslegung"));
    // The network page gets two callbacks: one only selects a run, the other selects it and then
    // brings the parts page to the front.
    TB_1->addTab(Seite_Netzplan = new Seite_Netz(
                     P, Datendir, [this](int s) { Strang_Waehlen(s); },
                     [this](int s) {
                         Strang_Waehlen(s);
                         // This switch happens even when Strang_Waehlen refused the number, so the
                         // parts page then shows the run that was current before.
                         TB_1->setCurrentWidget(TabSheet3);
                     }),
                 QStringLiteral("Netz"));
    setCentralWidget(TB_1);
    // Every dialog has this window as its parent and is deleted with it. The print dialog reads
    // the same Hinweise as the pages.
    Medienform = new TMedienform(P, Datendir, this);
    Druckdlg = new TDruckdlg(P, this);
    Druckdlg->Hinweise = &Hinweise;
    F_Hilfe = new TF_Hilfe(Datendir, this);
    // Registers the viewer for the free Hilfe_Zeigen functions, which the help buttons wired up in
    // Verbinden call.
    Hilfefenster_Setzen(F_Hilfe);
    OptionenDlg = new TOptionenDlg(P, this);
    SummeDlg = new TSummeDlg(P, this);
    VergleichDlg = new TVergleichDlg(P, this);
    UeberDlg = new TUeberDlg(Datendir, this);
    // The menu and the connections need the pages and dialogs built above: "Strang kopieren"
    // targets the entry page, and Verbinden connects to Medienform's signal.
    Menue_Bauen();
    Verbinden();

    statusBar()->setSizeGripEnabled(false); // where refused entries are explained
    // The menu bar and status bar heights are added so the central tab area gets roughly 947 by
    // 657 pixels. The window is then centred in the primary screen's free area; without a primary
    // screen it stays where Qt puts it.
    resize(947, 657 + menuBar()->sizeHint().height() + statusBar()->sizeHint().height());
    if (const QScreen* bildschirm = QGuiApplication::primaryScreen())
        move(bildschirm->availableGeometry().center() - rect().center());

    Eingabe_Strangdaten->Mediumdateien_Zeigen();
    Neues_Projekt_Anlegen();
}

TMainform::~TMainform()
{
    // Fields that lose the focus while the window is torn down must not run their handlers.
    disconnect(qApp, nullptr, this, nullptr);
    // Deletes every Ereignisfilter found among this window's descendants, at any depth.
    qDeleteAll(findChildren<Ereignisfilter*>());
    for (QLineEdit* feld : findChildren<QLineEdit*>())
        feld->blockSignals(true);
}

// Builds the menus with their actions and shortcuts. Most actions call the TMainform slots; a few
// call functions of the pages or free functions directly.
void TMainform::Menue_Bauen()
{
    QMenu* datei = menuBar()->addMenu(QStringLiteral("Datei"));
    datei->addAction(QStringLiteral("Neues Projekt"), this, &TMainform::NeuesProjekt1Click)
        ->setShortcut(QKeySequence::New);
    Projektdateiladen1 = datei->addAction(QStringLiteral("Projektdatei laden"), this,
                                          &TMainform::Projektdateiladen1Click);
    Projektdateiladen1->setShortcut(QKeySequence::Open);
    // The projects opened last, newest first; one that is gone leaves the list with a word.
    QMenu* zuletzt = datei->addMenu(QStringLiteral("Zuletzt geöffnet"));
    // Rebuilds the list of recent projects from Zuletzt_Geoeffnet each time it runs.
    const auto zuletzt_fuellen = [this, zuletzt] {
        zuletzt->clear();
        int nr = 0;
        for (const QString& datei : Zuletzt_Geoeffnet()) {
            // A literal '&' is doubled so it shows as text instead of marking a mnemonic. The
            // "&%1" prefix makes the running number the accelerator; for example, "C:\A&B\x.pro"
            // at position 1 becomes "&1 C:\A&&B\x.pro", shown as "1 C:\A&B\x.pro" with the 1
            // underlined.
            const QString name =
                QDir::toNativeSeparators(datei).replace(u'&', QStringLiteral("&&"));
            zuletzt->addAction(QStringLiteral("&%1 %2").arg(++nr).arg(name), this, [this, datei] {
                // The field being typed in hands over its entry first, so Aenderungen_Sichern sees
                // the project as it really stands.
                Eingabe_Uebernehmen();
                if (!QFileInfo::exists(datei)) {
                    Zuletzt_Vergessen(datei);
                    Meldung_Zeigen(QStringLiteral("Die Projektdatei „%1“ gibt es nicht mehr; sie "
                                                  "wird aus der Liste genommen.")
                                       .arg(QDir::toNativeSeparators(datei)),
                                   Meldungsart::Warnung);
                    return;
                }
                // The file is loaded only when Aenderungen_Sichern returns true.
                if (Aenderungen_Sichern())
                    Projekt_Laden_Aus(datei);
            });
        }
        // An empty list shows one disabled "(keine)" entry, so the submenu is never empty.
        if (nr == 0)
            zuletzt->addAction(QStringLiteral("(keine)"))->setEnabled(false);
    };
    zuletzt_fuellen();
    // The list is filled once now and again before every showing, so loads and saves made since
    // then appear.
    connect(zuletzt, &QMenu::aboutToShow, this, zuletzt_fuellen);
    ProjektdateiSpeichern1 = datei->addAction(QStringLiteral("Projektdatei Speichern"), this,
                                              &TMainform::ProjektdateiSpeichern1Click);
    ProjektdateiSpeichern1->setShortcut(QKeySequence::Save);
    ProjektdateiSpeichernunter1 =
        datei->addAction(QStringLiteral("Projektdatei Speichern unter"), this,
                         &TMainform::ProjektdateiSpeichernunter1Click);
    datei->addSeparator();
    ProjektDrucken1 =
        datei->addAction(QStringLiteral("Drucken"), this, &TMainform::ProjektDrucken1Click);
    ProjektDrucken1->setShortcut(QKeySequence::Print);
    Ergebnisseexportieren1 = datei->addAction(QStringLiteral("Ergebnisse exportieren…"), this,
                                              &TMainform::Ergebnisseexportieren1Click);
    datei->addSeparator();
    datei->addAction(QStringLiteral("Mitgelieferte Dateien wiederherstellen…"), this,
                     [this] { Mitgelieferte_Dateien_Wiederherstellen(this, Datendir); });
    Beenden1 = datei->addAction(QStringLiteral("Beenden"), this, &TMainform::Beenden1Click);

    QMenu* bearbeiten = menuBar()->addMenu(QStringLiteral("Bearbeiten"));
    Mediendateienbearbeiten1 =
        bearbeiten->addAction(QStringLiteral("Mediendateien bearbeiten"), this,
                              &TMainform::Mediendateienbearbeiten1Click);
    // This action goes straight to the entry page's slot, without Eingabe_Uebernehmen.
    bearbeiten->addAction(QStringLiteral("Strang kopieren"), Eingabe_Strangdaten,
                          &Seite_Eingabe::B_Strang_KopierenClick);

    QMenu* berechnen = menuBar()->addMenu(QStringLiteral("Berechnen"));
    // F9 first takes the open entry and then calculates. The page's own calculate button is
    // connected to B_Berechnen_4Click directly, in Verbinden.
    Strangberechnen1 = berechnen->addAction(QStringLiteral("Strang berechnen"), this, [this] {
        Eingabe_Uebernehmen();
        B_Berechnen_4Click();
    });
    Strangberechnen1->setShortcut(Qt::Key_F9);
    AlleStraengeberechnen1 = berechnen->addAction(QStringLiteral("Alle Stränge berechnen"), this,
                                                  &TMainform::Alle_Straenge_Berechnen1Click);
    AlleStraengeberechnen1->setShortcut(Qt::SHIFT | Qt::Key_F9);
    berechnen->addSeparator();
    Durchflussermitteln1 = berechnen->addAction(QStringLiteral("Durchfluss ermitteln…"), this,
                                                &TMainform::Durchfluss_Ermitteln1Click);
    Nennweiteermitteln1 = berechnen->addAction(QStringLiteral("Nennweite ermitteln…"), this,
                                               &TMainform::Nennweite_Ermitteln1Click);
    berechnen->addSeparator();
    Netzberechnen1 = berechnen->addAction(QStringLiteral("Netz berechnen"), this,
                                          &TMainform::Netz_Berechnen1Click);
    Netzberechnen1->setShortcut(Qt::CTRL | Qt::Key_F9);

    // Added to "Bearbeiten" after the "Berechnen" menu exists, so it still appears at the end of
    // "Bearbeiten". "Optionen" is a bare action in the menu bar, not a menu.
    Vergleich1 = bearbeiten->addAction(QStringLiteral("Vergleich der Verfahren"), this,
                                       &TMainform::Vergleich1Click);
    Optionen1 = menuBar()->addAction(QStringLiteral("Optionen"), this, &TMainform::Optionen1Click);
    QMenu* hilfe = menuBar()->addMenu(QStringLiteral("Hilfe"));
    INFO01 = hilfe->addAction(QStringLiteral("Hilfe zur Seite"), this, &TMainform::Hilfe_zur_Seite);
    INFO01->setShortcut(QKeySequence::HelpContents);
    Pruefbericht1 = hilfe->addAction(QStringLiteral("Prüfbericht…"), this,
                                     [this] { Pruefbericht_Zeigen(this, Datendir); });
    Ueber1 = hilfe->addAction(QStringLiteral("Über Flusszehrung…"), this, &TMainform::Ueber1Click);
}

void TMainform::Verbinden()
{
    connect(TB_1, &QTabWidget::currentChanged, this, &TMainform::TB_1Change);
    // Only a move of the focus inside this window counts, not another window opening.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* alt, QWidget* neu) {
        // Fires only when the focus moves from a widget inside the pages to a widget of this
        // window outside them, and that widget is not the tab widget itself.
        if (alt && neu && neu->window() == this && TB_1->isAncestorOf(alt) &&
            !TB_1->isAncestorOf(neu) && neu != TB_1)
            TB_1Exit();
    });
    const Seite_Eingabe* eingabe = Eingabe_Strangdaten;
    connect(eingabe->EImage1, &TEImage::clicked, this, &TMainform::Projektdateiladen1Click);
    connect(eingabe->EImage3, &TEImage::clicked, this, &TMainform::ProjektdateiSpeichern1Click);
    connect(eingabe->EImage4, &TEImage::clicked, this,
            &TMainform::ProjektdateiSpeichernunter1Click);
    // Every page's end button closes the window, the same as the menu's "Beenden".
    for (TEImage* b : {eingabe->B_Ende_1, TabSheet2->B_Ende2, TabSheet3->EImage12,
                       TabSheet4->B_Ende, TabSheet1->B_Beenden})
        connect(b, &TEImage::clicked, this, &TMainform::Beenden1Click);
    for (TEImage* b : {eingabe->B_Drucken2, TabSheet4->B_Drucken})
        connect(b, &TEImage::clicked, this, &TMainform::ProjektDrucken1Click);
    connect(eingabe->EImage7, &TEImage::clicked, this, &TMainform::Optionen1Click);
    connect(TabSheet4->B_Berechnen_4, &TEImage::clicked, this, &TMainform::B_Berechnen_4Click);
    connect(TabSheet4->B_Anzeige_aller_Ergebnisse, &TEImage::clicked, this,
            &TMainform::B_Anzeige_StrangergebnisseClick);
    // The numbers are indices into TF_Hilfe::Themen(): 1 "Eingeben der Strangdaten" up to 5
    // "Pumpenauslegung". Hilfe_zur_Seite relies on the same numbering.
    const std::pair<TEImage*, int> hilfeknoepfe[] = {{eingabe->B_Hilfe_0, 1},
                                                     {TabSheet2->B_Hilfe2, 2},
                                                     {TabSheet3->B_Hilfe_3, 3},
                                                     {TabSheet4->B_Hilfe_4, 4},
                                                     {TabSheet1->B_Hilfe_5, 5}};
    for (auto [knopf, thema] : hilfeknoepfe)
        connect(knopf, &TEImage::clicked, this, [thema] { Hilfe_Zeigen(thema); });
    // The network topic is looked up by name; in Themen() it is the last entry, index 18.
    connect(Seite_Netzplan->B_Hilfe, &TEImage::clicked, this,
            [] { Hilfe_Zeigen(QStringLiteral("Netz und hydraulischer Abgleich")); });
    connect(eingabe->EImage5, &TEImage::clicked, this, &TMainform::Mediendateienbearbeiten1Click);
    // When the medium editor reports it has closed, the entry page lists the medium files again,
    // so edited or new files show up.
    connect(Medienform, &TMedienform::geschlossen, Eingabe_Strangdaten,
            &Seite_Eingabe::Mediumdateien_Zeigen);
}

void TMainform::Beschriftung_Setzen(const QString& text)
{
    setWindowTitle(text);
}

void TMainform::FormActivate()
{
    // Moves the window to the top edge of the screen and keeps its x position.
    move(x(), 0);
    // Topic 0 is "Allgemeines über das Programm", so the help viewer opens that topic until a page
    // asks for another one.
    Hilfe_Thema = 0;
    Dialog_Strangdaten_Schreiben();
    TabSheet4->Leeren();
    TabSheet1->Leeren();
}

void TMainform::changeEvent(QEvent* e)
{
    QMainWindow::changeEvent(e);
    // FormActivate runs only on an activation change that aktivierung_.pruefen accepts.
    if (e->type() == QEvent::ActivationChange && aktivierung_.pruefen(this))
        FormActivate();
}

// Refreshes all pages from P in tab order. It is called by the page callbacks, by tab changes,
// when the focus leaves the pages, on activation and on run selection.
void TMainform::Dialog_Strangdaten_Schreiben()
{
    // The heat flow comes first, so that the pages show the values of the current entries.
    Waermeverlust_am_Anfang(P);
    Strangtexte_Fuellen(P, P.Akt_Strang);
    // The entry page may run this refresh once more from inside its own update (see there);
    // the pages after it then show what that inner refresh left.
    Eingabe_Strangdaten->Aktualisieren();
    TabSheet2->Aktualisieren();
    TabSheet3->Aktualisieren();
    TabSheet4->Aktualisieren();
    Seite_Verlauf->Aktualisieren();
    Seite_Netzplan->Aktualisieren();
}

void TMainform::Strang_Waehlen(int s)
{
    // Runs are numbered from 1. With 3 runs, an s of 0 or 4 is ignored, and so is the run that is
    // already current, which is then not refreshed.
    if (s < 1 || s > P.Anzahl_Straenge || s == P.Akt_Strang)
        return;
    // If Strang_Vorbereiten fails, the pages are not refreshed and no status message appears.
    if (!Strang_Vorbereiten(P, Datendir, s))
        return;
    Dialog_Strangdaten_Schreiben();
    // The message stays in the status bar for 4000 ms, that is four seconds.
    statusBar()->showMessage(QStringLiteral("Strang %1 ist gewählt.").arg(s), 4000);
}

void TMainform::Netz_Berechnen1Click()
{
    Eingabe_Uebernehmen();
    if (TB_1->currentWidget() == Seite_Netzplan)
        Seite_Netzplan->Netz_Berechnen_Zeigen();
    else
        TB_1->setCurrentWidget(Seite_Netzplan); // showing it calculates
}

void TMainform::TB_1Change()
{
    // The entry page's Offene_Eingaben_Uebernehmen runs only when that page is the one coming to
    // the front.
    if (TB_1->currentWidget() == Eingabe_Strangdaten)
        Eingabe_Strangdaten->Offene_Eingaben_Uebernehmen();
    Dialog_Strangdaten_Schreiben();
    // After any tab change, the calculation page's results and the parts page are cleared after
    // the refresh.
    TabSheet4->Ergebnisse_Leeren();
    TabSheet3->Leeren();
}

void TMainform::TB_1Exit()
{
    // Runs from the focusChanged handler in Verbinden, when the focus has left the pages for
    // another widget of this window.
    TabSheet3->Leeren();
    Dialog_Strangdaten_Schreiben();
}

void TMainform::Eingabe_Uebernehmen()
{
    // Shortcuts and the window's close button leave the focus where it is: the field being
    // typed in hands over its entry before the command acts.
    QWidget* feld = QApplication::focusWidget();
    // Nothing happens when no widget has the focus or the focus is in another window, such as an
    // open dialog.
    if (!feld || feld->window() != this)
        return;
    // Losing the focus makes a line edit emit editingFinished, so the field's handlers take the
    // entry. Setting the focus again leaves it on the same field.
    feld->clearFocus();
    feld->setFocus();
}

void TMainform::Beenden1Click()
{
    // close() goes through closeEvent, so quitting from a button, the menu or the title bar takes
    // one path.
    close();
}

void TMainform::Optionen1Click()
{
    // Mittig_Zeigen centres a dialog over its parent only when it is not yet shown; otherwise it
    // only shows it.
    Mittig_Zeigen(OptionenDlg);
}

void TMainform::Ueber1Click()
{
    Mittig_Zeigen(UeberDlg);
}

void TMainform::Mediendateienbearbeiten1Click()
{
    Medienform->show(); // modal: the other windows wait until it is closed
    // raise and activateWindow bring the editor to the front when it is already open behind other
    // windows.
    Medienform->raise();
    Medienform->activateWindow();
}

void TMainform::Hilfe_zur_Seite()
{
    // The topic of the page in front, as its help button has it; the chart page shares the
    // topic of the results page beside it.
    const QWidget* seiten[] = {Eingabe_Strangdaten, TabSheet2, TabSheet3, TabSheet4, TabSheet1};
    // The page index plus one is its topic, matching the help buttons. With the chart page in
    // front, i = 3 matches TabSheet4, so topic 4 opens.
    for (int i = 0; i < int(std::size(seiten)); ++i)
        if (TB_1->currentWidget() == seiten[i] ||
            (TB_1->currentWidget() == Seite_Verlauf && seiten[i] == TabSheet4))
            Hilfe_Zeigen(i + 1);
    if (TB_1->currentWidget() == Seite_Netzplan)
        Hilfe_Zeigen(QStringLiteral("Netz und hydraulischer Abgleich"));
}

void TMainform::ProjektDrucken1Click()
{
    Eingabe_Uebernehmen();
    Mittig_Zeigen(Druckdlg);
}

void TMainform::Ergebnisseexportieren1Click()
{
    Eingabe_Uebernehmen();
    // Projektdialog_Ordner picks the starting folder of the export dialog from the project file
    // name, whether the user named that file (benannt_), the data folder and the program folder.
    Ergebnisse_Exportieren(this, P,
                           Projektdialog_Ordner(P.Projektdateiname, benannt_, Datendir,
                                                QCoreApplication::applicationDirPath()));
}

void TMainform::Vergleich1Click()
{
    Eingabe_Uebernehmen();
    Mittig_Zeigen(VergleichDlg);
}

void TMainform::B_Anzeige_StrangergebnisseClick()
{
    Mittig_Zeigen(SummeDlg);
}

void TMainform::Seiten_Abbilden(const QString& ordner, const QString& praefix, bool berechnen)
{
    // The target folder, with its parents, is created first; the return value is not checked.
    QDir().mkpath(ordner);
    // The current tab is saved so it can be restored after all pages have been rendered.
    const int vorher = TB_1->currentIndex();
    for (int i = 0; i < TB_1->count(); ++i) {
        // Each setCurrentIndex that changes the page runs TB_1Change, so every page is refreshed
        // and the results cleared before its picture is taken.
        TB_1->setCurrentIndex(i);
        if (berechnen && TB_1->currentWidget() == TabSheet4)
            B_Berechnen_4Click();
        // grab() renders the whole window, including the menu and status bar. With the prefix
        // "a_", seven pages give a_seite1.png to a_seite7.png.
        grab().save(QDir(ordner).filePath(QStringLiteral("%1seite%2.png").arg(praefix).arg(i + 1)));
    }
    TB_1->setCurrentIndex(vorher);
}
