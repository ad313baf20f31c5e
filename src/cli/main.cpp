// SPDX-License-Identifier: GPL-3.0-or-later
// flusszehrung-cli: calculates and prints the runs of a project file without windows.

#include "cli.h"
#include "dateien.h"
#include "datenordner.h"
#include "fehler.h"
#include "meldungen.h"
#include "projektdatei.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <memory>

namespace {

QtMessageHandler qt_ausgabe = nullptr;

// Without XDG_RUNTIME_DIR (a cron job, a container, su) Qt says on stderr that it takes a
// folder of its own: nothing for the user of this tool to do, and no failure of the command.
// Every other message of Qt goes on as before.
void qt_meldung(QtMsgType art, const QMessageLogContext& ort, const QString& text)
{
    if (art == QtWarningMsg &&
        text.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set")))
        return;
    qt_ausgabe(art, ort, text);
}

} // namespace

const std::vector<Befehl>& Befehle()
{
    static const std::vector<Befehl> liste = {
        {QStringLiteral("berechnen"), Berechnen},
        {QStringLiteral("drucken"), Drucken, true, true},
        {QStringLiteral("pruefen"), Pruefen, false, true},
        {QStringLiteral("auslegen"), Auslegen, true, true},
        {QStringLiteral("netz"), Netz, true, true},
    };
    return liste;
}

const Befehl* Befehl_Finden(const QString& name)
{
    for (const Befehl& b : Befehle())
        if (b.name == name)
            return &b;
    return nullptr;
}

QString Datenordner_Fuer(const Optionen& o)
{
    QString meldung;
    const QString ordner = Datenordner_Bestimmen(o.daten, &meldung);
    if (!meldung.isEmpty())
        Fehlerausgabe() << meldung << "\n";
    return ordner;
}

std::optional<int> Projekt_Laden_Fuer(const Optionen& o, Projekt& P)
{
    Projekt_Neu(P);
    P.Projektdateiname = QFileInfo(o.eingabe).absoluteFilePath();
    QString grund;
    Meldungen_Sammeln sammler; // what loading has to say goes to stderr
    const bool geladen = Projekt_Laden(P, &grund);
    for (const Meldung& m : sammler.meldungen)
        Fehlerausgabe() << m.text << (m.details.isEmpty() ? QString() : u'\n' + m.details) << "\n";
    if (!geladen) {
        Fehlerausgabe() << grund << "\n";
        return 2;
    }
    if (o.strang && (*o.strang < 1 || *o.strang > P.Anzahl_Straenge)) {
        return Falscher_Aufruf(
            QStringLiteral("Das Projekt hat keinen Strang %1; es hat %2 Stränge.")
                .arg(*o.strang)
                .arg(P.Anzahl_Straenge));
    }
    P.Datenordner = Datenordner_Fuer(o);
    return std::nullopt;
}

int main(int argc, char* argv[])
{
    // The call is read before the application exists: only then is it known whether the
    // command draws.
    const QStringList args = Konsole_Einrichten(argc, argv);
    Optionen o;
    if (auto code = Optionen_Lesen(args, o))
        return *code;
    const Befehl& befehl = *Befehl_Finden(o.befehl);
    // A folder, pipe or device as an output is refused before any work is done.
    for (const QString& ausgabe : {o.ausgabe, o.csv})
        if (const QString grund = ausgabe.isEmpty() ? QString() : Schreibziel_Pruefen(ausgabe);
            !grund.isEmpty()) {
            Fehlerausgabe() << grund << "\n";
            Fehlerausgabe().flush();
            return 2;
        }

    qt_ausgabe = qInstallMessageHandler(qt_meldung);
    if (befehl.zeichnet && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    std::unique_ptr<QCoreApplication> app;
    if (befehl.zeichnet)
        app = std::make_unique<QGuiApplication>(argc, argv);
    else
        app = std::make_unique<QCoreApplication>(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Flusszehrung"));
    try {
        return befehl.ausfuehren(o);
    } catch (const Fehler& f) {
        Fehlerausgabe() << f.text() << "\n";
        return 2;
    } catch (const std::exception& e) {
        Fehlerausgabe() << QString::fromLocal8Bit(e.what()) << "\n";
        return 2;
    }
}
