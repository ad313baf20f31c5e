// SPDX-License-Identifier: GPL-3.0-or-later
#include "ergebnisexport.h"

#include "csv.h"
#include "meldungen.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

bool Ergebnisse_Exportieren_Nach(const Projekt& P, const QString& pfad, bool alle_straenge)
{
    std::vector<int> straenge;
    if (alle_straenge)
        for (int s = 1; s <= P.Anzahl_Straenge; ++s)
            straenge.push_back(s);
    else
        straenge.push_back(P.Akt_Strang);
    QString fehler;
    if (Csv_Schreiben(pfad, Ergebnisse_Csv(P, straenge), &fehler))
        return true;
    Meldung_Zeigen(fehler, Meldungsart::Fehler);
    return false;
}

void Ergebnisse_Exportieren(QWidget* eltern, const Projekt& P, const QString& ordner)
{
    QMessageBox frage(QMessageBox::Question, QStringLiteral("Ergebnisse exportieren"),
                      QStringLiteral("Welche Ergebnisse sollen als CSV-Datei exportiert werden?"),
                      QMessageBox::NoButton, eltern);
    QPushButton* aktuell =
        frage.addButton(QStringLiteral("Aktueller Strang"), QMessageBox::AcceptRole);
    QPushButton* alle = frage.addButton(QStringLiteral("Alle Stränge"), QMessageBox::AcceptRole);
    frage.addButton(QStringLiteral("Abbrechen"), QMessageBox::RejectRole);
    frage.setDefaultButton(aktuell);
    frage.exec();
    if (frage.clickedButton() != aktuell && frage.clickedButton() != alle)
        return;
    const QString name = QFileInfo(P.Projektdateiname).completeBaseName();
    QFileDialog dlg(eltern, QStringLiteral("Ergebnisse exportieren"),
                    QDir(ordner).filePath((name.isEmpty() ? QStringLiteral("Ergebnisse") : name) +
                                          QStringLiteral(".csv")),
                    QStringLiteral("CSV-Dateien (*.csv)"));
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    dlg.setDefaultSuffix(QStringLiteral("csv"));
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return;
    Ergebnisse_Exportieren_Nach(P, dlg.selectedFiles().constFirst(), frage.clickedButton() == alle);
}
