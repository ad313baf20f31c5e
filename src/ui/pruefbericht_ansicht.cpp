// SPDX-License-Identifier: GPL-3.0-or-later
#include "pruefbericht_ansicht.h"
#include "fensterlage.h"

#include "dateien.h"
#include "fehler.h"
#include "fortschritt.h"
#include "maler.h"
#include "meldungen.h"
#include "pruefung.h"
#include "rechnung.h"

#include <QDir>
#include <QFileDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QToolBar>

namespace {

// Offers a file name in the home folder and writes the report as PDF; a write failure of type
// Fehler is shown as a message and leaves the preview open.
void als_pdf_speichern(QWidget* eltern, const Pruefbericht& b)
{
    QFileDialog dlg(eltern, QStringLiteral("Prüfbericht als PDF speichern"),
                    QDir::home().filePath(QStringLiteral("Pruefbericht.pdf")),
                    QStringLiteral("PDF-Dateien (*.pdf)"));
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    dlg.setDefaultSuffix(QStringLiteral("pdf"));
    // Cancel or an empty selection writes nothing.
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return;
    try {
        Datei_Schreiben(dlg.selectedFiles().constFirst(), Pruefbericht_Pdf(b));
    } catch (const Fehler& f) {
        Meldung_Zeigen(f.text(), Meldungsart::Fehler);
    }
}

} // namespace

void Pruefbericht_Zeigen(QWidget* eltern, const QString& datenordner)
{
    Rechenfortschritt fortschritt;
    Pruefbericht b;
    // The *.fall files of the Pruefung subfolder give the total for the progress text; a missing
    // folder gives 0, which the progress dialog turns into a range of 1.
    const int faelle = int(QDir(QDir(datenordner).filePath(QStringLiteral("Pruefung")))
                               .entryList({QStringLiteral("*.fall")}, QDir::Files)
                               .size());
    // False means the user cancelled, and then nothing is shown; an exception of the calculation
    // reaches the caller.
    if (!Im_Hintergrund_Rechnen(
            eltern, fortschritt, [&] { b = Pruefsammlung_Rechnen(datenordner, &fortschritt); },
            [&] {
                // Read atomically, since the worker thread raises it while the timer reads it.
                const int fall = fortschritt.teil.load();
                return Rechenstand{
                    QStringLiteral("Prüfsammlung: Fall %1 von %2").arg(fall).arg(faelle), fall,
                    faelle};
            }))
        return;
    // A report carrying an error text is not previewed; only the error is shown.
    if (!b.fehler.isEmpty()) {
        Meldung_Zeigen(b.fehler, Meldungsart::Fehler);
        return;
    }
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setDocName(QStringLiteral("Flusszehrung – Prüfbericht"));
    drucker.setPageSize(QPageSize(QPageSize::A4));
    drucker.setPageMargins(QMarginsF(12, 12, 10, 12), QPageLayout::Millimeter);
    QPrintPreviewDialog vorschau(&drucker, eltern);
    vorschau.setWindowTitle(QStringLiteral("Prüfbericht"));
    // Runs for the preview and again for each print or page change; b is captured by reference and
    // outlives the dialog, which ends with exec.
    QObject::connect(&vorschau, &QPrintPreviewDialog::paintRequested, [&b](QPrinter* p) {
        Malerflaeche flaeche(*p);
        if (flaeche.aktiv())
            Pruefbericht_Drucken(flaeche, b);
    });
    // The PDF action is only added when the preview has a toolbar; findChild takes the first one
    // found.
    if (auto* leiste = vorschau.findChild<QToolBar*>()) {
        leiste->addSeparator();
        QAction* pdf = leiste->addAction(QStringLiteral("Als PDF speichern…"));
        pdf->setObjectName(QStringLiteral("Als_PDF_speichern"));
        // The dialog is the connection's context, so the slot goes away with it and never touches
        // b afterwards.
        QObject::connect(pdf, &QAction::triggered, &vorschau,
                         [&] { als_pdf_speichern(&vorschau, b); });
    }
    Groesse_Begrenzen(&vorschau, {900, 1000});
    vorschau.exec();
}
