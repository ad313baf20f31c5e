// SPDX-License-Identifier: GPL-3.0-or-later
// flusszehrung: the program with its main window.

#include "anwendung.h"
#include "bilder.h"
#include "datenordner.h"
#include "hauptfenster.h"
#include "meldungen.h"
#include "programminfo.h"

#include <QCommandLineParser>
#include <QDir>
#include <QDirIterator>
#include <QFontDatabase>
#include <QIcon>
#include <QTimer>
#include <cstdio>
#include <memory>

namespace {

// The options of the program. Qt's own options (-platform, -style …) are taken out by the
// application object; the call is read once before it exists, so that --help and --version
// need no display, and once after.
struct Aufruf {
    QCommandLineParser parser;
    const QCommandLineOption hilfe{QStringList{QStringLiteral("h"), QStringLiteral("help")},
                                   QStringLiteral("zeigt diese Hilfe")};
    const QCommandLineOption version{QStringLiteral("version"),
                                     QStringLiteral("zeigt Version und Lizenz")};
    const QCommandLineOption daten{QStringLiteral("daten"),
                                   QStringLiteral("Datenordner mit den Mediumsdateien"),
                                   QStringLiteral("ORDNER")};
    const QCommandLineOption bilder{
        QStringLiteral("bilder"),
        QStringLiteral("bildet die Fenster als PNG in ORDNER ab und endet"),
        QStringLiteral("ORDNER")};

    Aufruf()
    {
        for (const QCommandLineOption* o : {&hilfe, &version, &daten, &bilder})
            parser.addOption(*o);
    }

    QString hilfetext() const
    {
        QString t = QStringLiteral("Aufruf: flusszehrung [--daten ORDNER] [PROJEKT.Pro]\n"
                                   "Druck- und Temperaturverlust in Rohrleitungssträngen\n\n") +
                    QStringLiteral("  %1 öffnet die Projektdatei\n")
                        .arg(QStringLiteral("PROJEKT.Pro"), -20);
        for (const QCommandLineOption* o : {&daten, &bilder, &hilfe, &version}) {
            QStringList namen;
            for (const QString& n : o->names())
                namen << (n.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + n;
            QString links = namen.join(QStringLiteral(", "));
            if (!o->valueName().isEmpty())
                links += u' ' + o->valueName();
            t += QStringLiteral("  %1 %2\n").arg(links, -20).arg(o->description());
        }
        return t;
    }

    // What Qt's parser rejected, in German.
    QString fehler() const
    {
        if (!parser.unknownOptionNames().isEmpty()) {
            const QString n = parser.unknownOptionNames().first();
            return QStringLiteral("Unbekannte Angabe „%1%2“.")
                .arg(n.size() == 1 ? QStringLiteral("-") : QStringLiteral("--"), n);
        }
        if (!parser.optionNames().isEmpty())
            return QStringLiteral("Nach --%1 fehlt der Ordner.").arg(parser.optionNames().last());
        return parser.errorText();
    }
};

// On Windows as UTF-8, as the command-line tool writes (the ANSI code page of toLocal8Bit
// lacks most of the characters).
void ausgeben(FILE* datei, const QString& text)
{
#if defined(_WIN32)
    std::fputs(text.toUtf8().constData(), datei);
#else
    std::fputs(text.toLocal8Bit().constData(), datei);
#endif
}

} // namespace

int main(int argc, char* argv[])
{
    {
        QStringList args;
        for (int i = 0; i < argc; ++i)
            args << QString::fromLocal8Bit(argv[i]);
        Aufruf vorab;
        const bool gelesen = vorab.parser.parse(args);
        if (gelesen && vorab.parser.isSet(vorab.hilfe)) {
            ausgeben(stdout, vorab.hilfetext());
            return 0;
        }
        if (gelesen && vorab.parser.isSet(vorab.version)) {
            ausgeben(stdout, QStringLiteral("flusszehrung (Flusszehrung) %1\n%2\n")
                                 .arg(Programmversion(), Lizenzhinweis()));
            return 0;
        }
    }

    // The windows belong to the desktop entry: the task bar and the start notification show its
    // name and icon. The window icon, in every size, comes with the program.
    QGuiApplication::setDesktopFileName(QStringLiteral("de.flusszehrung.Flusszehrung"));
    Anwendung app(argc, argv);
    Anwendung_Einrichten(app);
    QIcon symbol;
    for (QDirIterator it(QStringLiteral(":/symbol"), QDir::Files, QDirIterator::Subdirectories);
         it.hasNext();)
        symbol.addFile(it.next());
    QApplication::setWindowIcon(symbol);

    Aufruf aufruf;
    QCommandLineParser& optionen = aufruf.parser;
    if (!optionen.parse(QCoreApplication::arguments())) {
        ausgeben(stderr, aufruf.fehler() + QStringLiteral("\n\n") + aufruf.hilfetext());
        return 2;
    }

    Meldungsfenster meldungen;
    Meldungsausgabe_Setzen(&meldungen);

    auto projekt = std::make_unique<Projekt>();
    QString datenmeldung; // shipped files kept because the user changed them
    TMainform hauptfenster(
        *projekt, Datenordner_Bestimmen(optionen.value(QStringLiteral("daten")), &datenmeldung));
    const QStringList argumente = optionen.positionalArguments();

    if (optionen.isSet(QStringLiteral("bilder"))) {
        Fenster_Abbilden(hauptfenster, optionen.value(QStringLiteral("bilder")), argumente);
        return 0;
    }

    hauptfenster.show();
    if (!datenmeldung.isEmpty())
        Meldung_Zeigen(datenmeldung, Meldungsart::Information);
    if (!argumente.isEmpty())
        hauptfenster.Projekt_Laden_Aus(QDir::current().absoluteFilePath(argumente.first()));
    // For timing the start-up: end as soon as the window has been shown.
    if (qEnvironmentVariableIsSet("FLUSSZEHRUNG_NACH_START_BEENDEN"))
        QTimer::singleShot(0, &app, &QCoreApplication::quit);
    return app.exec();
}
