// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's file commands: load, save, save as, and the question about unsaved changes
// before the project is replaced or the window closes.

#include "hauptfenster.h"

#include "meldungen.h"
#include "projektdatei.h"
#include "projektordner.h"
#include "strang.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

void TMainform::Gespeichert_Merken()
{
    QStringList zeilen;
    Projekt_Zeilen(P, zeilen);
    gespeichert_ = zeilen.join(QLatin1Char('\n'));
}

bool TMainform::Projekt_Geaendert() const
{
    QStringList zeilen;
    Projekt_Zeilen(P, zeilen);
    return zeilen.join(QLatin1Char('\n')) != gespeichert_;
}

bool TMainform::Aenderungen_Sichern()
{
    if (!Projekt_Geaendert())
        return true;
    switch (Frage_Stellen(QStringLiteral("Das Projekt wurde geändert. Sollen die Änderungen "
                                         "gespeichert werden?"),
                          true)) {
    case Antwort::Ja: ProjektdateiSpeichern1Click(); return !Projekt_Geaendert();
    case Antwort::Nein: return true;
    case Antwort::Abbrechen: return false;
    }
    return false;
}

void TMainform::Neues_Projekt_Anlegen()
{
    // The routine that makes a new project stays classic for the command-line tool and the
    // files; a project begun in the window is calculated by today's method.
    Projekt_Neu(P);
    P.Verfahren = Rechenverfahren::Heute;
    benannt_ = false;
    Beschriftung_Setzen(Hauptfenster_Titel + QStringLiteral("  -  Noname.PRO"));
    Dialog_Strangdaten_Schreiben();
    Gespeichert_Merken();
}

void TMainform::NeuesProjekt1Click()
{
    Eingabe_Uebernehmen();
    if (Aenderungen_Sichern())
        Neues_Projekt_Anlegen();
}

bool TMainform::Projekt_Laden_Aus(const QString& pfad)
{
    const QString alter_name = P.Projektdateiname;
    P.Projektdateiname = pfad;
    QString grund;
    if (!Projekt_Laden(P, &grund)) {
        P.Projektdateiname = alter_name;
        Meldung_Zeigen(grund, Meldungsart::Fehler);
        return false;
    }
    benannt_ = true;
    Projekt_Merken(pfad);
    // A loaded project starts at its first run.
    P.Akt_Strang = 1;
    Beschriftung_Setzen(Hauptfenster_Titel + QStringLiteral(" - ") + QFileInfo(pfad).fileName());
    Strang_Vorbereiten(P, Datendir, P.Akt_Strang);
    Dialog_Strangdaten_Schreiben();
    Gespeichert_Merken();
    return true;
}

bool TMainform::Projekt_Speichern_Unter(const QString& pfad)
{
    const QString alter_name = P.Projektdateiname;
    P.Projektdateiname = pfad;
    try {
        if (!Projekt_Speichern(P)) {
            P.Projektdateiname = alter_name;
            Meldung_Zeigen(QStringLiteral("Das Projekt enthält einen ungültigen Zahlenwert und "
                                          "wurde nicht gespeichert."),
                           Meldungsart::Fehler);
            return false;
        }
    } catch (...) {
        P.Projektdateiname = alter_name;
        throw;
    }
    benannt_ = true;
    Projekt_Merken(pfad);
    Gespeichert_Merken();
    return true;
}

void TMainform::Projektdateiladen1Click()
{
    Eingabe_Uebernehmen();
    if (!Aenderungen_Sichern())
        return;
    const QString pfad =
        QFileDialog::getOpenFileName(this, QStringLiteral("Projektdatei laden"),
                                     Projektdialog_Ordner(P.Projektdateiname, benannt_, Datendir,
                                                          QCoreApplication::applicationDirPath()),
                                     Projektdateifilter);
    if (!pfad.isEmpty())
        Projekt_Laden_Aus(pfad);
}

void TMainform::ProjektdateiSpeichern1Click()
{
    Eingabe_Uebernehmen();
    if (!benannt_) {
        ProjektdateiSpeichernunter1Click();
        return;
    }
    Projekt_Speichern_Unter(P.Projektdateiname);
}

void TMainform::ProjektdateiSpeichernunter1Click()
{
    Eingabe_Uebernehmen();
    QFileDialog dlg(this, QStringLiteral("Projektdatei Speichern unter"),
                    Projektdialog_Ordner(P.Projektdateiname, benannt_, Datendir,
                                         QCoreApplication::applicationDirPath()),
                    Projektdateifilter);
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    dlg.setDefaultSuffix(QStringLiteral("PRO"));
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return;
    const QString pfad = dlg.selectedFiles().constFirst();
    if (Projekt_Speichern_Unter(pfad))
        Beschriftung_Setzen(Hauptfenster_Titel + QStringLiteral(" - ") +
                            QDir::toNativeSeparators(pfad));
}

void TMainform::closeEvent(QCloseEvent* e)
{
    Eingabe_Uebernehmen();
    if (Aenderungen_Sichern())
        e->accept();
    else
        e->ignore();
}
