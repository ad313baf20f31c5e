// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "berichte.h"
#include "heute.h"
#include "hinweise.h"
#include "straenge.h"

#include <QString>
#include <QStringList>
#include <QTextStream>
#include <optional>
#include <vector>

struct Projekt;

// What the call of flusszehrung-cli asks for.
struct Optionen {
    QString befehl, eingabe, ausgabe, daten;
    std::optional<int> strang;
    std::optional<int> arbeiter; // runs calculated side by side
    bool json = false;
    bool konvergenz = false; // gas runs: check the classic result with twice the loops
    Berichtsauswahl berichte{true, true, true, true};
    QString armatur; // netz: the valve table of the data folder for the presettings
    QString csv;     // berechnen: also write the results as CSV into this file
    QChar csv_trenner = u';';
    bool berechnen = false; // drucken: calculate the runs before printing
    // The calculation method: the project's own, one of the two, or both side by side.
    enum class Verfahren { Projekt, Klassisch, Heute, Beide } verfahren = Verfahren::Projekt;
    // auslegen: the flow for an end pressure or an available loss, or the size table.
    struct Auslegung {
        std::optional<double> enddruck, druckverlust;
        bool nennweite = false;
        QString katalog, reihe;
        bool gebraucht = false;
        std::optional<double> w_max, R_max, enddruck_min, dp_max;
    } auslegung;
};

// A command of flusszehrung-cli: its name, the routine that carries it out and what it needs.
struct Befehl {
    QString name;
    int (*ausfuehren)(const Optionen&);
    bool braucht_projekt = true; // a project file follows the command
    bool zeichnet = false;       // needs fonts and a paint device, though never a window
};

// Every command, in the order of the usage text.
const std::vector<Befehl>& Befehle();
const Befehl* Befehl_Finden(const QString& name);

// Reads the arguments (the program name first). Returns an exit code when the call is not
// usable or already answered (--help, --version).
std::optional<int> Optionen_Lesen(const QStringList& args, Optionen& o);

QTextStream& Fehlerausgabe();

// Prepares the console for the program's output and gives the arguments (the program name
// first).
QStringList Konsole_Einrichten(int argc, char* argv[]);

// Writes the reason and the usage text to standard error; gives exit code 2.
int Falscher_Aufruf(const QString& grund);

// Loads the project of the call and takes the call's data folder into it (P.Datenordner);
// returns an exit code when that fails.
std::optional<int> Projekt_Laden_Fuer(const Optionen& o, Projekt& P);
// The data folder of the call; names on stderr, once, the shipped files kept because the user
// changed them.
QString Datenordner_Fuer(const Optionen& o);

// The outcome of calculating one run.
struct Strangergebnis {
    int nr = 0;
    bool berechnet = false;
    QStringList meldungen;
    std::vector<Hinweis> hinweise;
    std::optional<heute::Strangergebnis> nach_heute; // --verfahren beide: the modern method beside
};

// The method that --verfahren names becomes the project's (klassisch for "beide").
void Verfahren_Uebernehmen(const Optionen& o, Projekt& P);

// Calculates the runs of the call (--strang N, or all; -j N side by side) as the program does
// when a run is chosen and "Strang berechnen" clicked.
std::vector<Strangergebnis> Straenge_Berechnen(const Optionen& o, Projekt& P,
                                               const QString& ordner);

int Berechnen(const Optionen& o);
int Drucken(const Optionen& o);
int Pruefen(const Optionen& o);
int Auslegen(const Optionen& o);
int Netz(const Optionen& o);
