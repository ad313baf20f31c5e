// SPDX-License-Identifier: GPL-3.0-or-later
#include "mitgeliefert_dialog.h"

#include "datenordner.h"
#include "fehler.h"
#include "meldungen.h"
#include "mitgeliefert.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

void Mitgelieferte_Dateien_Wiederherstellen(QWidget* eltern, const QString& datenordner)
{
    // A build's data folder names the repository's Daten/ it was filled from.
    QString von = Mitgeliefert_Quelle(datenordner);
    if (von.isEmpty() || !QDir(von).exists())
        von = Mitgeliefert_Ordner(QCoreApplication::applicationDirPath());
    if (QDir(von).absolutePath() == QDir(datenordner).absolutePath() || !QDir(von).exists()) {
        Meldung_Zeigen(
            QStringLiteral("Zu diesem Datenordner gibt es keine mitgelieferten Dateien."),
            Meldungsart::Information);
        return;
    }
    const QStringList abweichend = Mitgeliefert_Abweichend(von, datenordner);
    if (abweichend.isEmpty()) {
        Meldung_Zeigen(QStringLiteral("Alle mitgelieferten Dateien sind unverändert vorhanden."),
                       Meldungsart::Information);
        return;
    }

    QDialog dlg(eltern);
    dlg.setWindowTitle(QStringLiteral("Mitgelieferte Dateien wiederherstellen"));
    auto* layout = new QVBoxLayout(&dlg);
    auto* text =
        new QLabel(QStringLiteral("Diese mitgelieferten Dateien wurden geändert oder gelöscht. Die "
                                  "angehakten werden durch die mitgelieferte Fassung ersetzt; Ihre "
                                  "Änderungen an ihnen gehen dabei verloren.\nMitgeliefert: %1\n"
                                  "Datenordner: %2")
                       .arg(QDir::toNativeSeparators(von), QDir::toNativeSeparators(datenordner)),
                   &dlg);
    text->setWordWrap(true);
    layout->addWidget(text);
    auto* liste = new QListWidget(&dlg);
    for (const QString& datei : abweichend) {
        const bool fehlt = !QFileInfo::exists(QDir(datenordner).filePath(datei));
        auto* eintrag = new QListWidgetItem(
            QDir::toNativeSeparators(datei) +
                (fehlt ? QStringLiteral("  (gelöscht)") : QStringLiteral("  (geändert)")),
            liste);
        eintrag->setData(Qt::UserRole, datei);
        eintrag->setFlags(eintrag->flags() | Qt::ItemIsUserCheckable);
        eintrag->setCheckState(Qt::Unchecked);
    }
    layout->addWidget(liste);
    auto* knoepfe = new QDialogButtonBox(&dlg);
    QPushButton* wiederherstellen =
        knoepfe->addButton(QStringLiteral("Wiederherstellen"), QDialogButtonBox::AcceptRole);
    knoepfe->addButton(QStringLiteral("Abbrechen"), QDialogButtonBox::RejectRole);
    wiederherstellen->setEnabled(false);
    QObject::connect(liste, &QListWidget::itemChanged, &dlg, [liste, wiederherstellen] {
        bool eine = false;
        for (int i = 0; i < liste->count(); ++i)
            eine = eine || liste->item(i)->checkState() == Qt::Checked;
        wiederherstellen->setEnabled(eine);
    });
    QObject::connect(knoepfe, &QDialogButtonBox::accepted, &dlg, &QDialog::accept);
    QObject::connect(knoepfe, &QDialogButtonBox::rejected, &dlg, &QDialog::reject);
    layout->addWidget(knoepfe);
    dlg.resize(560, 380);
    if (dlg.exec() != QDialog::Accepted)
        return;
    QStringList gewaehlt;
    for (int i = 0; i < liste->count(); ++i)
        if (liste->item(i)->checkState() == Qt::Checked)
            gewaehlt << liste->item(i)->data(Qt::UserRole).toString();
    try {
        Mitgeliefert_Wiederherstellen(von, datenordner, gewaehlt);
        Meldung_Zeigen(QStringLiteral("%1 mitgelieferte Dateien wurden wiederhergestellt.")
                           .arg(gewaehlt.size()),
                       Meldungsart::Information);
    } catch (const Fehler& f) {
        Meldung_Zeigen(f.text(), Meldungsart::Fehler);
    }
}
