// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures of the windows that `flusszehrung --bilder ORDNER` takes for the README and the
// help.

#include "bilder.h"
#include "auslegung_dialoge.h"

#include "anwendung.h"

#include "druckdialog.h"
#include "hauptfenster.h"
#include "hilfe.h"
#include "medium_editor/medienform.h"
#include "meldungen.h"
#include "optionen.h"
#include "programm.h"
#include "seite_eingabe.h"
#include "seite_netz.h"
#include "summe.h"
#include "ueber.h"
#include "vergleichsansicht.h"

#include <QComboBox>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QTabWidget>
#include <QTimer>

namespace {

// Pictures for the README: a refused entry explained in the status bar, a calculation error with
// its reason and the German file dialog.
void meldungen_abbilden(TMainform& w, const QString& ordner)
{
    w.TB_1->setCurrentWidget(w.Eingabe_Strangdaten);
    w.Eingabe_Strangdaten->E_Rauhigkeitsfaktor->setText(QStringLiteral("0,05 mm"));
    w.Eingabe_Strangdaten->E_Rauhigkeitsfaktor->setModified(true);
    w.Eingabe_Strangdaten->E_RauhigkeitsfaktorExit();
    w.grab().save(QDir(ordner).filePath(QStringLiteral("eingabefehler.png")));

    Meldungen_Sammeln sammler;
    w.P.Akt().k = 0; // no friction factor for the pipes
    w.B_Berechnen_4Click();
    if (!sammler.meldungen.empty()) {
        QMessageBox box;
        Meldungsbox_Fuellen(box, sammler.meldungen.back());
        box.show();
        box.grab().save(QDir(ordner).filePath(QStringLiteral("berechnungsfehler.png")));
    }

    QFileDialog dlg(&w, QStringLiteral("Projektdatei laden"), w.Datendir, Projektdateifilter);
    dlg.setOption(QFileDialog::DontUseNativeDialog);
    dlg.setDirectory(QDir(w.Datendir).filePath(QStringLiteral("Beispiele")));
    dlg.show();
    QEventLoop warten; // the dialog lists the folder in the background
    QTimer::singleShot(500, &warten, &QEventLoop::quit);
    warten.exec();
    dlg.grab().save(QDir(ordner).filePath(QStringLiteral("dateidialog.png")));
}

// The design dialogs on the example's first run: the flow for 3.5 bar at the end, and the sizes
// of seamless steel pipe.
void auslegung_abbilden(TMainform& w, const QString& ordner)
{
    Durchflussdialog durchfluss(
        w.P, w.Datendir, [] {}, &w);
    durchfluss.show();
    durchfluss.E_Wert->setText(QStringLiteral("3,5"));
    durchfluss.Ermitteln();
    durchfluss.grab().save(QDir(ordner).filePath(QStringLiteral("durchfluss_ermitteln.png")));
    Nennweitendialog nennweite(
        w.P, w.Datendir, [] {}, &w);
    nennweite.show();
    nennweite.CB_Katalog->setCurrentIndex(
        std::max(0, nennweite.CB_Katalog->findText(QStringLiteral("nahtlos"), Qt::MatchContains)));
    nennweite.Berechnen();
    nennweite.grab().save(QDir(ordner).filePath(QStringLiteral("nennweite_ermitteln.png")));
}

} // namespace

void Fenster_Abbilden(TMainform& hauptfenster, const QString& ordner, const QStringList& argumente)
{
    hauptfenster.show();
    hauptfenster.FormActivate();
    hauptfenster.Seiten_Abbilden(ordner, QStringLiteral("neu_"), false);
    if (!argumente.isEmpty() &&
        hauptfenster.Projekt_Laden_Aus(QDir::current().absoluteFilePath(argumente.first()))) {
        hauptfenster.Seiten_Abbilden(ordner, QStringLiteral("beispiel_"), true);
        auslegung_abbilden(hauptfenster, ordner);
    }
    // A second project, a network: its page "Netz".
    if (argumente.size() > 1 &&
        hauptfenster.Projekt_Laden_Aus(QDir::current().absoluteFilePath(argumente.at(1)))) {
        hauptfenster.TB_1->setCurrentWidget(hauptfenster.Seite_Netzplan);
        hauptfenster.grab().save(QDir(ordner).filePath(QStringLiteral("netz.png")));
        QTabWidget* reiter = hauptfenster.Seite_Netzplan->Reiter;
        reiter->setCurrentIndex(reiter->count() - 1);
        hauptfenster.grab().save(QDir(ordner).filePath(QStringLiteral("netz_verlauf.png")));
        reiter->setCurrentIndex(2);
        hauptfenster.grab().save(QDir(ordner).filePath(QStringLiteral("netz_abgleich.png")));
        reiter->setCurrentIndex(reiter->count() - 2);
        hauptfenster.grab().save(QDir(ordner).filePath(QStringLiteral("netz_teile.png")));
        reiter->setCurrentIndex(0);
    }
    TMedienform& editor = *hauptfenster.Medienform;
    editor.show();
    editor.FormActivate();
    editor.LB_Medium_2->setCurrentRow(editor.LB_Medium_2->count() > 2 ? 2 : 0);
    editor.LB_Medium_2Click();
    editor.LB_Medium_1->setCurrentRow(0);
    editor.LB_Medium_1Click();
    for (int seite = 0; seite < editor.PageControl1->count(); ++seite) {
        editor.PageControl1->setCurrentIndex(seite);
        editor.grab().save(
            QDir(ordner).filePath(QStringLiteral("medieneditor%1.png").arg(seite + 1)));
    }
    editor.hide();
    Hilfe_Thema = 4;
    for (auto [fenster, name] :
         {std::pair<QWidget*, const char*>{hauptfenster.OptionenDlg, "optionen"},
          {hauptfenster.SummeDlg, "summen"},
          {hauptfenster.Druckdlg, "drucken"},
          {hauptfenster.F_Hilfe, "hilfe"},
          {hauptfenster.UeberDlg, "ueber"},
          {hauptfenster.VergleichDlg, "vergleich_der_verfahren"}}) {
        fenster->show();
        QMetaObject::invokeMethod(fenster, "FormActivate");
        fenster->grab().save(
            QDir(ordner).filePath(QString::fromLatin1(name) + QStringLiteral(".png")));
    }
    TOptionenDlg& optionen_dlg = *hauptfenster.OptionenDlg;
    optionen_dlg.show();
    optionen_dlg.PageControl1->setCurrentIndex(1);
    optionen_dlg.grab().save(QDir(ordner).filePath(QStringLiteral("optionen_berechnung.png")));
    optionen_dlg.hide();
    meldungen_abbilden(hauptfenster, ordner);
}
