// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "hauptfenster.h"
#include "hilfe.h"
#include "medium_editor/medienform.h"
#include "meldungen.h"
#include "optionen.h"
#include "programm.h"
#include "programminfo.h"
#include "rtf_leser.h"
#include "seite_eingabe.h"
#include "seite_netz.h"
#include "seite_teile.h"
#include "testhilfen.h"
#include "textfeld.h"
#include "ueber.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <memory>

#if defined(Q_OS_UNIX)
#include <sys/stat.h>
#endif

namespace {

// The message text the help viewer is expected to report when a topic's page cannot be read. It is
// compared exactly, both for a missing file and for a pipe.
const QString Fehlt = QStringLiteral("Die Hilfedateien fehlen oder sind unvollständig!");

// Wraps `text` in a minimal bold RTF paragraph, so the plain text of the loaded page is just that
// text. For example, seite("Seite 7") gives a page that gezeigt() reads as "Seite 7".
QByteArray seite(const char* text)
{
    return QByteArray("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\pard\\b ") + text +
           "\\b0\\par}";
}

// The main window with its help viewer, on a data folder with three pages of help.
class Hilfeviewer : public ::testing::Test {
  protected:
    // Page files are written only for topics 0, 3 and 7, each named after its topic title plus
    // ".RTF", and they exist before the main window is built on the folder. Every other topic has
    // no file. Activation is only recorded here and checked in SetUp, because an ASSERT cannot
    // stop a test from inside a constructor.
    Hilfeviewer()
    {
        // Without this, closing the help viewer or the about box as the last visible window could
        // end the one application that all tests share.
        QApplication::setQuitOnLastWindowClosed(false);
        for (int thema : {0, 3, 7})
            datei_schreiben(
                QDir(ordner.path()).filePath(TF_Hilfe::Themen()[thema] + QStringLiteral(".RTF")),
                seite(QStringLiteral("Seite %1").arg(thema).toLatin1().constData()));
        w = std::make_unique<TMainform>(*P, ordner.path());
        w->show();
        w->activateWindow();
        aktiv = QTest::qWaitForWindowActive(w.get());
    }
    ~Hilfeviewer() override
    {
        // The focus is cleared first so that no field reacts to losing it while the window is torn
        // down. The window is then destroyed explicitly, before the project and the folder it was
        // built on go with the other members.
        if (QWidget* fokus = QApplication::focusWidget())
            fokus->clearFocus();
        w.reset();
    }
    // When the window never became active, the test stops here, before its body runs on a window
    // that takes no keys.
    void SetUp() override { ASSERT_TRUE(aktiv); }

    // Brings a window to the front as a click into it does, and lets its activation run.
    static void aktivieren(QWidget* fenster)
    {
        fenster->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(fenster));
        // The short wait lets the work queued by the activation run before the test looks at its
        // effects. BackFromTheMainWindowShowsTopicZero relies on that work.
        QTest::qWait(50);
    }

    // Trimmed so that the paragraph end written by seite() does not count. A page built from
    // "Seite 3" compares equal to "Seite 3".
    QString gezeigt() const { return w->F_Hilfe->RE_1->toPlainText().trimmed(); }

    QTemporaryDir ordner;
    std::unique_ptr<Projekt> P = std::make_unique<Projekt>();
    Meldungen_Sammeln sammler;
    std::unique_ptr<TMainform> w;
    bool aktiv = false;
};

// Expects 19 topics and checks a few of them by index. The page file of topic 7 must be its title
// plus ".RTF" inside the data folder, and the topic list must have exactly one row per topic.
TEST_F(Hilfeviewer, TopicsAndTheFileNameRule)
{
    const QStringList& t = TF_Hilfe::Themen();
    ASSERT_EQ(t.size(), 19);
    EXPECT_EQ(t[0], QStringLiteral("Allgemeines über das Programm"));
    EXPECT_EQ(t[7], QStringLiteral("Optionendialog"));
    EXPECT_EQ(t[13], QStringLiteral("Hinweise zur Berechnung"));
    EXPECT_EQ(t[14], QStringLiteral("Prüfsammlung und Prüfbericht"));
    EXPECT_EQ(t[15], QStringLiteral("Höhen und Formstücke nach Handbuch"));
    EXPECT_EQ(t[17], QStringLiteral("Nennweite ermitteln"));
    EXPECT_EQ(t[18], QStringLiteral("Netz und hydraulischer Abgleich"));
    EXPECT_EQ(w->F_Hilfe->Seitendatei(7),
              QDir(ordner.path()).filePath(QStringLiteral("Optionendialog.RTF")));
    EXPECT_EQ(w->F_Hilfe->LB_Hilfe->count(), t.size());
}

TEST_F(Hilfeviewer, OptionsHelpButtonShowsTopicSeven)
{
    // The options dialog's help button must select topic 7 in the viewer. The stored page, the
    // list row and the shown text must agree, and no message may be collected.
    w->Optionen1Click();
    aktivieren(w->OptionenDlg);
    QTest::mouseClick(w->OptionenDlg->HelpBtn, Qt::LeftButton);
    aktivieren(w->F_Hilfe);
    EXPECT_EQ(w->F_Hilfe->Akt_Seite, 7);
    EXPECT_EQ(w->F_Hilfe->LB_Hilfe->currentRow(), 7);
    EXPECT_EQ(gezeigt(), QStringLiteral("Seite 7"));
    EXPECT_TRUE(sammler.texte().isEmpty()) << sammler.texte().join(u'|').toStdString();
}

TEST_F(Hilfeviewer, HelpMenuShowsThePageTopicAndTheAboutBox)
{
    QList<QAction*> eintraege;
    for (QAction* a : w->menuBar()->actions())
        if (a->text() == QStringLiteral("Hilfe") && a->menu())
            eintraege = a->menu()->actions();
    // The Hilfe menu must hold exactly these three entries, in this order.
    ASSERT_EQ(eintraege.size(), 3);
    EXPECT_EQ(eintraege[0]->text(), QStringLiteral("Hilfe zur Seite"));
    EXPECT_EQ(eintraege[1]->text(), QStringLiteral("Prüfbericht…"));
    EXPECT_EQ(eintraege[2]->text(), QStringLiteral("Über Flusszehrung…"));

    // F1 in the main window: the topic of the page in front.
    w->TB_1->setCurrentIndex(2);
    // With the third tab in front, F1 is expected to bring up topic 3, one of the three pages that
    // exist.
    QTest::keyClick(w.get(), Qt::Key_F1);
    aktivieren(w->F_Hilfe);
    EXPECT_EQ(gezeigt(), QStringLiteral("Seite 3"));

    // A QUELLEN.md written into the data folder is expected to appear in the about box's source
    // pane, next to the version and licence lines.
    datei_schreiben(QDir(ordner.path()).filePath(QStringLiteral("QUELLEN.md")),
                    "# Quellen\n\nWasser: IAPWS-95\n");
    aktivieren(w.get());
    w->Ueber1->trigger();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w->UeberDlg));
    const QString kopf = w->UeberDlg->L_Programm->text();
    EXPECT_TRUE(kopf.contains(QStringLiteral("Flusszehrung ") + Programmversion()));
    EXPECT_TRUE(kopf.contains(QStringLiteral("GNU General Public License, Version 3")));
    EXPECT_TRUE(
        w->UeberDlg->TB_Quellen->toPlainText().contains(QStringLiteral("Wasser: IAPWS-95")));
    w->UeberDlg->reject();

    // With the file removed, the about box opened again must show the read failure in place of the
    // sources.
    QFile::remove(QDir(ordner.path()).filePath(QStringLiteral("QUELLEN.md")));
    w->Ueber1->trigger();
    EXPECT_TRUE(w->UeberDlg->TB_Quellen->toPlainText().contains(
        QStringLiteral("QUELLEN.md“ kann nicht gelesen werden: Datei nicht gefunden.")));
    w->UeberDlg->reject();
}

// "Prüfbericht…" calculates the data folder's set and previews its report; without a set it says
// so.
TEST_F(Hilfeviewer, PruefberichtZeigtDieVorschauDerSammlung)
{
    // The first run is on a folder with no test set, so it must end with exactly one message about
    // missing test cases.
    w->Pruefbericht1->trigger();
    ASSERT_EQ(sammler.texte().size(), 1);
    EXPECT_TRUE(sammler.texte()[0].contains(QStringLiteral("keine Prüffälle")))
        << sammler.texte()[0].toStdString();

    // Copies the shipped liquid and gas files and the Pruefung folder into the test folder, so
    // that the second run has a set to calculate.
    const QDir daten(daten_pfad());
    for (const QString& d : daten.entryList({"*.FLU", "*.GAS"}, QDir::Files))
        QFile::copy(daten.filePath(d), QDir(ordner.path()).filePath(d));
    QDir(ordner.path()).mkdir(QStringLiteral("Pruefung"));
    for (const QString& d : QDir(daten.filePath("Pruefung")).entryList(QDir::Files))
        QFile::copy(daten.filePath("Pruefung/" + d), QDir(ordner.path()).filePath("Pruefung/" + d));
    QString titel;
    int seiten = 0;
    // The preview is looked for as the active modal widget, so it runs while trigger() is still
    // inside the dialog's loop. A zero-delay timer starts a 20 ms poll from within that loop. Once
    // the preview appears, the poll records its title and page count and then rejects it.
    QTimer::singleShot(0, [&] {
        QTimer* warten = new QTimer;
        QObject::connect(warten, &QTimer::timeout, [&, warten] {
            auto* vorschau = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
            if (!vorschau)
                return;
            titel = vorschau->windowTitle();
            if (auto* ansicht = vorschau->findChild<QPrintPreviewWidget*>())
                seiten = ansicht->pageCount();
            // deleteLater rather than delete, because the timer is still emitting the very timeout
            // that runs this lambda.
            warten->deleteLater();
            vorschau->reject();
        });
        warten->start(20);
    });
    w->Pruefbericht1->trigger();
    EXPECT_EQ(titel, QStringLiteral("Prüfbericht"));
    EXPECT_GE(seiten, 2);
    // Still one message in total: the second run, which has a set, must add none.
    EXPECT_EQ(sammler.texte().size(), 1);
}

TEST_F(Hilfeviewer, TopicWithoutFileShowsTheMessageAndAnEmptyView)
{
    // Page 0 is shown first, so an empty view afterwards proves that the failing topic cleared it
    // rather than never loading anything.
    Hilfe_Zeigen(0);
    aktivieren(w->F_Hilfe);
    ASSERT_EQ(gezeigt(), QStringLiteral("Seite 0"));
    // Clears whatever showing page 0 collected, so that only the message from row 13 is compared.
    sammler.leeren();
    w->F_Hilfe->LB_Hilfe->setCurrentRow(13);
    EXPECT_EQ(sammler.texte(), QStringList{Fehlt});
    EXPECT_TRUE(gezeigt().isEmpty());
}

#if defined(Q_OS_UNIX)
TEST_F(Hilfeviewer, APipeInPlaceOfAPageIsNotWaitedOn)
{
    // A plain open would wait for a writer for ever.
    ASSERT_EQ(::mkfifo(QFile::encodeName(w->F_Hilfe->Seitendatei(4)).constData(), 0644), 0);
    Hilfe_Zeigen(0);
    aktivieren(w->F_Hilfe);
    sammler.leeren();
    w->F_Hilfe->LB_Hilfe->setCurrentRow(4);
    // The pipe must give the same short text as a missing file, while the details name the kind of
    // file. The read never blocks on a writer.
    ASSERT_EQ(sammler.meldungen.size(), 1u);
    EXPECT_EQ(sammler.meldungen[0].text, Fehlt);
    EXPECT_TRUE(sammler.meldungen[0].details.contains(
        QStringLiteral("Pipe (FIFO), keine gewöhnliche Datei")))
        << sammler.meldungen[0].details.toStdString();
}
#endif

// The help button on TabSheet3 opens topic 3. Going back to the main window resets Hilfe_Thema to
// 0, and the viewer, activated again, follows it to page 0.
TEST_F(Hilfeviewer, BackFromTheMainWindowShowsTopicZero)
{
    w->TB_1->setCurrentWidget(w->TabSheet3);
    QTest::mouseClick(w->TabSheet3->B_Hilfe_3, Qt::LeftButton);
    aktivieren(w->F_Hilfe);
    ASSERT_EQ(gezeigt(), QStringLiteral("Seite 3"));
    aktivieren(w.get());
    EXPECT_EQ(Hilfe_Thema, 0);
    aktivieren(w->F_Hilfe);
    EXPECT_EQ(w->F_Hilfe->Akt_Seite, 0);
    EXPECT_EQ(gezeigt(), QStringLiteral("Seite 0"));
}

TEST_F(Hilfeviewer, ThePageNetzOpensItsTopicByButtonAndByF1)
{
    // The topic is found by its title rather than a fixed index. The ASSERT_GT also fails when
    // indexOf returns -1.
    const int thema =
        int(TF_Hilfe::Themen().indexOf(QStringLiteral("Netz und hydraulischer Abgleich")));
    ASSERT_GT(thema, 0);
    w->TB_1->setCurrentWidget(w->Seite_Netzplan);
    QTest::mouseClick(w->Seite_Netzplan->B_Hilfe, Qt::LeftButton);
    aktivieren(w->F_Hilfe);
    EXPECT_EQ(w->F_Hilfe->LB_Hilfe->currentRow(), thema);
    // The viewer is hidden so that Hilfe_zur_Seite has to show it again, not just find it already
    // open.
    w->F_Hilfe->hide();
    aktivieren(w.get());
    w->Hilfe_zur_Seite();
    aktivieren(w->F_Hilfe);
    EXPECT_EQ(w->F_Hilfe->LB_Hilfe->currentRow(), thema);
}

TEST_F(Hilfeviewer, ClosedAndOpenedAgainShowsTheNewTopic)
{
    Hilfe_Zeigen(0);
    aktivieren(w->F_Hilfe);
    // B_EndeClick closes the viewer. Showing topic 7 afterwards must open it again with the new
    // page, not the old one.
    w->F_Hilfe->B_EndeClick();
    aktivieren(w.get());
    Hilfe_Zeigen(7);
    aktivieren(w->F_Hilfe);
    EXPECT_EQ(gezeigt(), QStringLiteral("Seite 7"));
    // Many pages one after the other: each replaces the last.
    for (int i = 0; i < 20; ++i)
        w->F_Hilfe->LB_Hilfe->setCurrentRow(i % 2 ? 3 : 7);
    // The last pass of the loop has i = 19, which is odd, so row 3 is the one left selected.
    EXPECT_EQ(gezeigt(), QStringLiteral("Seite 3"));
}

// Ctrl+V with a clipboard that holds nothing (as an empty X11 clipboard reports itself) is
// ignored; Qt's own text field crashes on it. Text that is there still comes in.
TEST_F(Hilfeviewer, PasteFromAnEmptyClipboardIsIgnored)
{
    // A bare Textfeld is tested on its own, outside the help viewer.
    Textfeld feld;
    feld.setPlainText(QStringLiteral("Seite 0"));
    feld.show();
    feld.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&feld));
    feld.setFocus();
    feld.moveCursor(QTextCursor::End);
    // An empty QMimeData leaves a clipboard with no formats at all. Ctrl+V, Shift+Insert and
    // paste() must each leave the text as it was.
    QApplication::clipboard()->setMimeData(new QMimeData);
    QTest::keyClick(&feld, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(&feld, Qt::Key_Insert, Qt::ShiftModifier);
    feld.paste();
    EXPECT_EQ(feld.toPlainText(), QStringLiteral("Seite 0"));
    // Real text on the clipboard still arrives at the cursor, which was moved to the end.
    QApplication::clipboard()->setText(QStringLiteral(" Notiz"));
    QTest::keyClick(&feld, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(feld.toPlainText(), QStringLiteral("Seite 0 Notiz"));
    // Cleared so that later tests do not find this text on the shared clipboard.
    QApplication::clipboard()->clear();
}

// The help page is read, not edited: typing, pasting and the X selection's middle click leave it
// as it is, on every page loaded; selecting with the keyboard or the mouse and copying still work.
TEST_F(Hilfeviewer, ThePageTakesNoInputButCanBeCopied)
{
    Hilfe_Zeigen(0);
    aktivieren(w->F_Hilfe);
    QTextEdit* feld = w->F_Hilfe->RE_1;
    // Tries every editing route on the shown page and requires its text unchanged. It runs on two
    // pages because a newly loaded document must be read-only too.
    auto versuchen = [&](const QString& seite) {
        SCOPED_TRACE(seite.toStdString());
        ASSERT_EQ(gezeigt(), seite);
        feld->setFocus();
        feld->moveCursor(QTextCursor::End);
        QTest::keyClicks(feld, QStringLiteral("abc"));
        for (Qt::Key taste : {Qt::Key_Return, Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Tab})
            QTest::keyClick(feld, taste);
        // Ctrl+Home followed by Delete also tries to remove text from the start, which typing at
        // the end would not reach.
        QTest::keyClick(feld, Qt::Key_Home, Qt::ControlModifier);
        QTest::keyClick(feld, Qt::Key_Delete);
        QApplication::clipboard()->setText(QStringLiteral(" Notiz"));
        QTest::keyClick(feld, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(feld, Qt::Key_Insert, Qt::ShiftModifier);
        feld->paste();
        // Pasting with the middle button only exists where the clipboard has a selection, so on
        // other platforms that step is skipped.
        if (QApplication::clipboard()->supportsSelection()) {
            QApplication::clipboard()->setText(QStringLiteral(" Auswahl"), QClipboard::Selection);
            QTest::mouseClick(feld->viewport(), Qt::MiddleButton, {},
                              feld->cursorRect(feld->textCursor()).center());
        }
        EXPECT_EQ(gezeigt(), seite);
    };
    versuchen(QStringLiteral("Seite 0"));
    // Loading page 3 replaces the document, so the second run shows that the read-only state holds
    // for the new page too.
    w->F_Hilfe->LB_Hilfe->setCurrentRow(3);
    versuchen(QStringLiteral("Seite 3"));

    // Shift and the arrow keys select, Ctrl+C copies.
    feld->setFocus();
    QTest::keyClick(feld, Qt::Key_Home, Qt::ControlModifier);
    // Five Shift+Right presses from the start of the page select "Seite".
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(feld, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(feld, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("Seite"));
    // A double click selects a word.
    QTextCursor wort(feld->document());
    // Position 6 lies just after "Seite ", at the "3", so the double click there selects the word
    // "3".
    wort.setPosition(QStringLiteral("Seite ").size());
    // Cleared first, so a text left over from the copy above cannot pass the check.
    QApplication::clipboard()->clear();
    QTest::mouseDClick(feld->viewport(), Qt::LeftButton, {}, feld->cursorRect(wort).center());
    QTest::keyClick(feld, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("3"));
    // Ctrl+A takes the whole page.
    QTest::keyClick(feld, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(feld, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text().trimmed(), QStringLiteral("Seite 3"));
    EXPECT_TRUE(sammler.texte().isEmpty()) << sammler.texte().join(u'|').toStdString();
    QApplication::clipboard()->clear();
}

// The shipped help pages name every entry of the main window's menus and every caption of the
// buttons of the main window and its dialogs, as the program writes them: a command the help does
// not know of is found here.
TEST_F(Hilfeviewer, TheShippedPagesNameEveryMenuEntryAndButton)
{
    // Reads the plain text of every topic page from the shipped data folder, not the test folder.
    // Each page must exist and parse as RTF.
    const QDir daten(daten_pfad());
    QString hilfe;
    for (const QString& thema : TF_Hilfe::Themen()) {
        QFile datei(daten.filePath(thema + QStringLiteral(".RTF")));
        ASSERT_TRUE(datei.open(QIODevice::ReadOnly)) << thema.toStdString();
        QTextDocument d;
        ASSERT_TRUE(Rtf_Lesen(datei.readAll(), d));
        hilfe += d.toPlainText() + u'\n';
    }
    QStringList namen;
    // Collects the menu bar titles and each non-separator entry of their menus.
    for (QAction* a : w->menuBar()->actions()) {
        namen << a->text();
        if (a->menu())
            for (QAction* eintrag : a->menu()->actions())
                if (!eintrag->isSeparator())
                    namen << eintrag->text();
    }
    // Captions of TEImage buttons may be hyphenated over two lines. "-\n" is removed, so a caption
    // "Abc-\nde" is looked for as "Abcde".
    for (const TEImage* knopf : w->findChildren<TEImage*>())
        if (!knopf->Beschriftung().isEmpty())
            namen << QString(knopf->Beschriftung()).remove(QStringLiteral("-\n"));
    // Guards against a collection so small that the loop below would pass trivially.
    ASSERT_GT(namen.size(), 40);
    for (const QString& name : namen)
        EXPECT_TRUE(hilfe.contains(name)) << name.toStdString();
}

} // namespace

namespace {

// A gas saved in the medium editor is in the main window's list as soon as the editor closes.
TEST_F(Hilfeviewer, MediumSavedInTheEditorIsListedWhenItCloses)
{
    // Switches the list to gases. It starts empty because the data folder holds no .GAS file.
    w->Eingabe_Strangdaten->RB_Gase_1Click();
    ASSERT_EQ(w->Eingabe_Strangdaten->LB_Medium_1->count(), 0);
    w->Mediendateienbearbeiten1Click();
    TMedienform& e = *w->Medienform;
    e.PageControl1->setCurrentWidget(e.TabSheet2);
    // Each field is paired with its exit handler, which is called directly because setText runs no
    // handler.
    const std::pair<QLineEdit*, void (TMedienform::*)()> felder[] = {
        {e.E_Dichte_Norm, &TMedienform::E_Dichte_NormExit},
        {e.E_Visk_Norm, &TMedienform::E_Visk_NormExit},
        {e.E_Sutterlandkonstante, &TMedienform::E_SutterlandkonstanteExit},
        {e.E_Spez_Waermeinhalt, &TMedienform::E_Spez_WaermeinhaltExit}};
    const char* werte[] = {"1,25", "0,0166", "104", "1,04"};
    for (std::size_t i = 0; i < std::size(felder); ++i) {
        felder[i].first->setText(QString::fromLatin1(werte[i]));
        (e.*felder[i].second)();
    }
    // The name is typed without an extension, and the saved file is expected as Stickgas.GAS.
    e.E_Medium_1->setText(QStringLiteral("Stickgas"));
    e.E_Medium_1Exit();
    e.B_Gase_SpeichernClick();
    ASSERT_TRUE(QFile::exists(QDir(ordner.path()).filePath(QStringLiteral("Stickgas.GAS"))))
        << sammler.texte().join(u'|').toStdString();
    // BitBtn1 closes the editor. The short wait lets queued events run before the main window's
    // list is checked.
    e.BitBtn1Click();
    QTest::qWait(20);
    EXPECT_FALSE(w->Eingabe_Strangdaten->LB_Medium_1
                     ->findItems(QStringLiteral("Stickgas.GAS"), Qt::MatchExactly)
                     .isEmpty());
}

} // namespace
