// SPDX-License-Identifier: GPL-3.0-or-later
#include "ueber.h"

#include "dateien.h"
#include "datenordner.h"
#include "programminfo.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

TUeberDlg::TUeberDlg(const QString& datenordner, QWidget* eltern)
    : QDialog(eltern), Datendir(datenordner)
{
    setWindowTitle(QStringLiteral("Über Flusszehrung"));
    setModal(true);
    auto* spalte = new QVBoxLayout(this);

    L_Programm = new QLabel(this);
    L_Programm->setTextFormat(Qt::RichText);
    // Links in the licence note open in the system browser.
    L_Programm->setOpenExternalLinks(true);
    L_Programm->setWordWrap(true);
    L_Programm->setText(
        QStringLiteral("<h2>Flusszehrung %1</h2>"
                       "<p>Druck- und Temperaturverlust in Rohrleitungssträngen</p><p>%2</p>")
            .arg(Programmversion(),
                 Lizenzhinweis().toHtmlEscaped().replace(u'\n', QStringLiteral("<br>"))));
    spalte->addWidget(L_Programm);

    spalte->addWidget(new QLabel(
        QStringLiteral("<b>Herkunft der Stoffwerte der mitgelieferten Medien</b>"), this));
    TB_Quellen = new QTextBrowser(this);
    TB_Quellen->setOpenExternalLinks(true);
    // The stretch factor 1 gives the spare height of the dialog to the sources browser.
    spalte->addWidget(TB_Quellen, 1);

    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Close, this);
    knoepfe->button(QDialogButtonBox::Close)->setText(QStringLiteral("Schließen"));
    // The Close button has the reject role, so clicking it emits rejected and closes the dialog
    // through reject().
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    spalte->addWidget(knoepfe);
    resize(680, 560);
}

void TUeberDlg::FormActivate()
{
    // The sources file is read anew on every showing, so a changed file appears the next time the
    // dialog opens.
    const QString pfad = Datenpfad(Datendir, QStringLiteral("QUELLEN.md"));
    QByteArray inhalt;
    QString grund;
    // If the file cannot be read, the browser shows the reason as plain text in place of the
    // sources.
    if (Datei_Lesen(pfad, inhalt, grund))
        TB_Quellen->setMarkdown(QString::fromUtf8(inhalt));
    else
        TB_Quellen->setPlainText(grund);
}

void TUeberDlg::showEvent(QShowEvent* e)
{
    // The contents are loaded before the base showEvent runs, so they are already in place when
    // the dialog appears.
    FormActivate();
    QDialog::showEvent(e);
}
