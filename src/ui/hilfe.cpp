// SPDX-License-Identifier: GPL-3.0-or-later
#include "hilfe.h"

#include "dateien.h"
#include "fensterlage.h"
#include "meldungen.h"
#include "programm.h"
#include "programmfenster.h"
#include "rtf_leser.h"
#include "textfeld.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QGridLayout>
#include <QListWidget>
#include <QPointer>
#include <QTextDocument>
#include <QTextEdit>

namespace {
// A QPointer becomes null when the viewer is deleted; Hilfe_Zeigen then only records the topic.
QPointer<TF_Hilfe> hilfefenster;
}

void Hilfefenster_Setzen(TF_Hilfe* fenster)
{
    hilfefenster = fenster;
}

void Hilfe_Zeigen(int thema)
{
    // The topic is stored even without a viewer. FormActivate reads Hilfe_Thema on the next
    // activation.
    Hilfe_Thema = thema;
    if (!hilfefenster)
        return;
    // Over a modal window (the medium editor) the viewer must be modal itself to be usable.
    const bool modal =
        QApplication::activeModalWidget() && QApplication::activeModalWidget() != hilfefenster;
    // Qt ignores a modality change on a visible window, so the viewer is hidden first and shown
    // again by Mittig_Zeigen. hideEvent turns the modality off again, so it lasts for one showing
    // only.
    if (modal && !hilfefenster->isModal()) {
        hilfefenster->hide();
        hilfefenster->setWindowModality(Qt::ApplicationModal);
    }
    Mittig_Zeigen(hilfefenster);
}

void Hilfe_Zeigen(const QString& thema)
{
    // An unknown name gives index -1. FormActivate then selects no row, and seite_laden reports
    // the missing help files.
    Hilfe_Zeigen(int(TF_Hilfe::Themen().indexOf(thema)));
}

const QStringList& TF_Hilfe::Themen()
{
    // Built once, on first use. The position in this list is the topic number used throughout the
    // program.
    static const QStringList themen = {
        QStringLiteral("Allgemeines über das Programm"),
        QStringLiteral("Eingeben der Strangdaten"),
        QStringLiteral("Anzeige der Strangdaten"),
        QStringLiteral("Eingeben der Teile"),
        QStringLiteral("Flusszehrungberechnung"),
        QStringLiteral("Pumpenauslegung"),
        QStringLiteral("Druckendialog"),
        QStringLiteral("Optionendialog"),
        QStringLiteral("Mediendialog für Flüssigkeiten"),
        QStringLiteral("Mediendialog für Gase"),
        QStringLiteral("Berechnen der Ausdehnungskonstante für Flüssigkeiten"),
        QStringLiteral("Berechnen der Sutterlandkonstante"),
        QStringLiteral("Ansicht aller Ergebnisse"),
        QStringLiteral("Hinweise zur Berechnung"),
        QStringLiteral("Prüfsammlung und Prüfbericht"),
        QStringLiteral("Höhen und Formstücke nach Handbuch"),
        QStringLiteral("Durchfluss ermitteln"),
        QStringLiteral("Nennweite ermitteln"),
        QStringLiteral("Netz und hydraulischer Abgleich")};
    return themen;
}

TF_Hilfe::TF_Hilfe(const QString& datenordner, QWidget* eltern)
    : QWidget(eltern, Qt::Window), datenordner_(datenordner)
{
    Programmfenster_Einrichten(this, QStringLiteral("Hilfe"), Teal);
    RE_1 = new Textfeld;
    // The page is read, not written: no typing, pasting or middle-click pasting of the X
    // selection, but text can still be selected with the mouse or the keyboard and copied.
    RE_1->setReadOnly(true);
    RE_1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    RE_1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    RE_1->setMinimumSize(400, 300);
    QPalette seite = RE_1->palette();
    seite.setColor(QPalette::Text, Qt::black);
    RE_1->setPalette(seite);
    LB_Hilfe = new QListWidget;
    LB_Hilfe->addItems(Themen());
    // Column 0 takes all extra width, so the topic list keeps a fixed width of 273 pixels when the
    // window is resized.
    LB_Hilfe->setFixedWidth(273);
    B_Ende = new TEImage(QStringLiteral("Beenden"), Symbol::Tuer, {210, 50});
    auto* haupt = new QGridLayout(this);
    haupt->addWidget(RE_1, 0, 0, 2, 1);
    haupt->addWidget(LB_Hilfe, 0, 1);
    haupt->addWidget(B_Ende, 1, 1, Qt::AlignBottom | Qt::AlignHCenter);
    haupt->setColumnStretch(0, 1);
    resize(981, 716);
    // A topic chosen with the mouse or the arrow keys is opened.
    connect(LB_Hilfe, &QListWidget::currentRowChanged, this, [this] {
        // While FormActivate sets the row itself, this handler stays quiet, because FormActivate
        // loads the page on its own.
        if (!waehlt_)
            LB_HilfeClick();
    });
    connect(LB_Hilfe, &QListWidget::itemClicked, this, [this] {
        // A click that also changed the row was already loaded through currentRowChanged. This
        // check only reloads when the clicked row is not the topic last loaded.
        if (LB_Hilfe->currentRow() != geladen_)
            LB_HilfeClick();
    });
    connect(B_Ende, &TEImage::clicked, this, &TF_Hilfe::B_EndeClick);
}

QString TF_Hilfe::Seitendatei(int thema) const
{
    return QDir(datenordner_).filePath(Themen().value(thema) + QStringLiteral(".RTF"));
}

bool TF_Hilfe::seite_laden(int thema)
{
    // Set before the load, so a failed topic also counts as loaded and a click on it does not
    // retry.
    geladen_ = thema;
    QByteArray rtf;
    QString grund;
    // Topic numbers outside the list, such as -1, skip reading the file and go straight to the
    // error message.
    if (thema >= 0 && thema < Themen().size() && Datei_Lesen(Seitendatei(thema), rtf, grund)) {
        // Read into a document of its own: filling the shown one re-lays it out at every step.
        auto* dokument = new QTextDocument(RE_1);
        if (Rtf_Lesen(rtf, *dokument, &grund)) {
            RE_1->setDocument(dokument); // the text field deletes its former document, its child
            return true;
        }
        // A failed parse drops the new document and leaves the shown one untouched. grund then
        // carries the reason from Datei_Lesen or Rtf_Lesen.
        delete dokument;
    }
    Meldung_Zeigen(QStringLiteral("Die Hilfedateien fehlen oder sind unvollständig!"),
                   Meldungsart::Fehler, grund);
    return false;
}

void TF_Hilfe::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    aktivierung_ = Aktivierung(); // every showing opens the topic asked for
}

void TF_Hilfe::hideEvent(QHideEvent* e)
{
    QWidget::hideEvent(e);
    // Any modality set by Hilfe_Zeigen ends here, so the next ordinary showing is non-modal.
    setWindowModality(Qt::NonModal);
}

void TF_Hilfe::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && aktivierung_.pruefen(this))
        FormActivate();
}

void TF_Hilfe::FormActivate()
{
    Akt_Seite = Hilfe_Thema;
    // waehlt_ stays true only while the row is being set, so currentRowChanged does not load the
    // page a second time.
    waehlt_ = true;
    LB_Hilfe->setCurrentRow(Akt_Seite);
    waehlt_ = false;
    seite_laden(LB_Hilfe->currentRow());
}

void TF_Hilfe::LB_HilfeClick()
{
    // The text is cleared first, so a page that fails to load leaves an empty viewer rather than
    // the previous topic.
    RE_1->clear();
    seite_laden(LB_Hilfe->currentRow());
}

void TF_Hilfe::B_EndeClick()
{
    close();
}
