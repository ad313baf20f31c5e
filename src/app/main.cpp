// flusszehrung: the program with its main window.

#include "anwendung.h"
#include "datenordner.h"
#include "druckdialog.h"
#include "hauptfenster.h"
#include "hilfe.h"
#include "medium_editor/medienform.h"
#include "programm.h"
#include "meldungen.h"
#include "optionen.h"
#include "summe.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFontDatabase>
#include <QListWidget>
#include <QTabWidget>
#include <memory>

int main(int argc, char* argv[])
{
    Anwendung app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Flusszehrung"));
    QApplication::setApplicationDisplayName(QStringLiteral("Flusszehrung"));

    QCommandLineParser optionen;
    optionen.setApplicationDescription(QStringLiteral("Druck- und Temperaturverlust in Rohrleitungssträngen"));
    optionen.addHelpOption();
    optionen.addOption({QStringLiteral("daten"), QStringLiteral("Datenordner mit den Mediumsdateien"),
                        QStringLiteral("ORDNER")});
    optionen.addOption({QStringLiteral("bilder"),
                        QStringLiteral("Bildet alle Seiten als PNG in ORDNER ab (leer und mit dem "
                                       "berechneten Projekt) und beendet das Programm"),
                        QStringLiteral("ORDNER")});
    optionen.addPositionalArgument(QStringLiteral("projekt"), QStringLiteral("Projektdatei (*.Pro)"));
    optionen.process(app);

    Meldungsfenster meldungen;
    Meldungsausgabe_Setzen(&meldungen);

    auto projekt = std::make_unique<Projekt>();
    TMainform hauptfenster(*projekt, Datenordner_Bestimmen(optionen.value(QStringLiteral("daten"))));
    const QStringList argumente = optionen.positionalArguments();

    if (optionen.isSet(QStringLiteral("bilder"))) {
        const QString ordner = optionen.value(QStringLiteral("bilder"));
        hauptfenster.show();
        hauptfenster.FormActivate();
        hauptfenster.Seiten_Abbilden(ordner, QStringLiteral("neu_"), false);
        if (!argumente.isEmpty() && hauptfenster.Projekt_Laden_Aus(QDir::current().absoluteFilePath(argumente.first())))
            hauptfenster.Seiten_Abbilden(ordner, QStringLiteral("beispiel_"), true);
        TMedienform& editor = *hauptfenster.Medienform;
        editor.show();
        editor.FormActivate();
        editor.LB_Medium_2->setCurrentRow(editor.LB_Medium_2->count() > 2 ? 2 : 0);
        editor.LB_Medium_2Click();
        editor.LB_Medium_1->setCurrentRow(0);
        editor.LB_Medium_1Click();
        for (int seite = 0; seite < editor.PageControl1->count(); ++seite) {
            editor.PageControl1->setCurrentIndex(seite);
            editor.grab().save(QDir(ordner).filePath(QStringLiteral("medieneditor%1.png").arg(seite + 1)));
        }
        editor.hide();
        Hilfe_Thema = 4;
        for (auto [fenster, name] : {std::pair<QWidget*, const char*>{hauptfenster.OptionenDlg, "optionen"},
                                     {hauptfenster.SummeDlg, "summen"},
                                     {hauptfenster.Druckdlg, "drucken"},
                                     {hauptfenster.F_Hilfe, "hilfe"}}) {
            fenster->show();
            QMetaObject::invokeMethod(fenster, "FormActivate");
            fenster->grab().save(QDir(ordner).filePath(QString::fromLatin1(name) + QStringLiteral(".png")));
        }
        return 0;
    }

    hauptfenster.show();
    if (!argumente.isEmpty())
        hauptfenster.Projekt_Laden_Aus(QDir::current().absoluteFilePath(argumente.first()));
    return app.exec();
}
