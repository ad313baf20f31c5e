// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Design tasks over the run calculation: the flow a run carries at a given end pressure, and the
// table of a catalogue's sizes for a run with its flow. Every value comes from calculating the
// run as the program does (the project's method, all parts, heights and heat loss), on copies:
// the project itself is never changed.

#include "projekt.h"
#include "rohrkatalog.h"
#include "ursachen.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// ---------------------------------------------------------------------------------------------
// The flow

struct Durchflussvorgabe {
    enum class Art { Enddruck, Druckverlust } art = Art::Enddruck;
    double wert = 0; // the end pressure in bar gauge, or the available pressure loss in bar
};

struct Durchflusspunkt {
    double qkg = 0;      // kg/h
    double enddruck = 0; // bar gauge
};

struct Durchflussergebnis {
    bool gefunden = false;
    Durchflusspunkt punkt; // the flow found and its end pressure
    double ziel = 0;       // the end pressure asked for, bar gauge
    Mengeneinheit einheit; // the run's flow unit
    // The target lies beyond the most the run can carry: the last flow that could be calculated
    // and why more cannot (a gas reaching the speed of sound, the pressure used up).
    std::optional<Durchflusspunkt> grenze;
    // The classic friction factor jumps at a bound of its flow regimes and the target lies in the
    // jump: the flows on both sides and their end pressures.
    std::optional<std::pair<Durchflusspunkt, Durchflusspunkt>> sprung;
    QString grund;      // why no flow was found; empty when one was
    int rechnungen = 0; // calculations of the run
};

// The flow of run s (of P, its medium in `ordner`) that gives the end pressure asked for.
Durchflussergebnis Durchfluss_Ermitteln(const Projekt& P, int s, const QString& ordner,
                                        const Durchflussvorgabe& vorgabe);

// Takes a mass flow (kg/h) into the current run as the entry of a mass flow would; every T-piece's
// branch flow keeps its share of the run's flow. False when the run's other flows cannot follow
// (no norm density).
bool Durchfluss_Uebernehmen(Projekt& P, double qkg);

// ---------------------------------------------------------------------------------------------
// The size

struct Auslegungsgrenzen {
    std::optional<double> w_max;        // m/s, the highest velocity in the run
    std::optional<double> R_max;        // Pa/m, the highest friction loss per metre of a pipe
    std::optional<double> enddruck_min; // bar gauge
    std::optional<double> dp_max;       // bar, the run's whole pressure loss
};

// What the dialog offers: velocities for liquids in buildings and plants and for gases, and the
// pressure gradient of heating systems.
struct Grenzvorschlag {
    QString text;
    double wert;
};
const std::vector<Grenzvorschlag>& Geschwindigkeitsvorschlaege();
double Geschwindigkeit_Vorgabe(bool gas);
inline constexpr double R_Vorgabe = 100; // Pa/m

struct Groessenzeile {
    Katalogrohr rohr;
    bool berechnet = false;
    QString grund; // why the run could not be calculated with this size
    double D = 0;  // inner diameter, mm
    double w_max = 0, R_max = 0, dp = 0, enddruck = 0;
    double waerme = 0;      // heat lost by the medium, W
    double inhalt_je_m = 0; // l/m
    double inhalt = 0;      // l, of the run's pipes
    // Whether the rating holds; nothing when none is given, or for a plastic pipe above 20 °C,
    // whose rating the standards give for 20 °C only (`nur_20_grad`).
    std::optional<bool> druckstufe;
    bool nur_20_grad = false;
    bool w_ok = true, R_ok = true, enddruck_ok = true, dp_ok = true;
    bool kleiner_als_abzweig = false; // smaller than a T-piece's branch
    // Calculated, within every limit, and the pressure rating (where given) holds.
    bool Erfuellt() const
    {
        return berechnet && w_ok && R_ok && enddruck_ok && dp_ok && druckstufe.value_or(true);
    }
};

struct Groessentabelle {
    QString katalog, reihe; // the catalogue's title and the series
    bool gebraucht = false;
    Auslegungsgrenzen grenzen;
    std::vector<Groessenzeile> zeilen; // smallest size first
    std::optional<int> gewaehlt;       // the smallest size that meets every limit
};

// The steel pipes of the size lists: the twenty outside diameters with the walls of the options'
// series (1..5), the run's own roughness and pipe conductivity. Its name is empty.
Rohrkatalog Klassischer_Katalog(int wanddickenreihe, double k, double lambda);

// Calculates run s with every size of the catalogue's series, `arbeiter` runs side by side.
Groessentabelle Nennweite_Ermitteln(const Projekt& P, int s, const QString& ordner,
                                    const Rohrkatalog& katalog, int reihe, bool gebraucht,
                                    const Auslegungsgrenzen& grenzen, int arbeiter);

// The catalogue and series of a size table: those named (a catalogue as its file in Daten/Rohre
// is named, without ".ROH"; a series by its name), else the run's own choice, else the size list
// with the options' wall series. `fehler` names a catalogue or series that does not exist.
struct Katalogwahl {
    Rohrkatalog katalog;
    int reihe = 0;
    QString fehler;
};
Katalogwahl Katalog_Waehlen(const Projekt& P, int s, const QString& ordner, const QString& name,
                            const QString& reihe);

// Takes a size into the current run: a catalogue's with its roughness and conductivity, the
// classic one as a choice from the size list.
void Groesse_Uebernehmen(Projekt& P, const Rohrkatalog& katalog, int reihe, const Katalogrohr& rohr,
                         bool gebraucht);
