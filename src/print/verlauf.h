// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "druckflaeche.h"
#include "projekt.h"

#include <QRgb>
#include <QString>
#include <vector>

// The profile of a run along its length: curves over the distance from the run's start, drawn
// by one painter on any surface (report page, window, image).

// Each curve belongs to one of three value axes: left, right, and a second right axis.
// The axes: pressure left; temperature, velocity and the height profile of a run whose parts
// rise or fall one beside the other on the right.
enum class Verlaufsachse { Druck, Temperatur, Geschwindigkeit, Hoehe };
constexpr int Anzahl_Verlaufsachsen = 4;

// One value; `teil` is the part at whose inlet it holds (the part count + 1 for the run's end).
struct Verlaufspunkt {
    double x = 0, y = 0;
    int teil = 0;
};

struct Verlaufsreihe {
    QString name; // legend text with unit
    Verlaufsachse achse = Verlaufsachse::Druck;
    QRgb farbe = 0xff000000;
    bool gestrichelt = false;
    std::vector<Verlaufspunkt> punkte;
};

// A part marked on the distance axis: a failed part (red) or one with a note (orange).
struct Verlaufsmarke {
    int teil = 0;
    double x = 0;
    bool fehler = false;
    QString text;
};

struct Verlauf {
    std::vector<Verlaufsreihe> reihen;
    std::vector<double> teil_x; // inlet distance of parts 1..n, then the run's end
    std::vector<Verlaufsmarke> marken;
    bool geschwindigkeit = true; // draw the velocity curves and their axis

    bool leer() const { return teil_x.size() < 2; }
};

// A curve's legend text: the axis's title with its unit, and the method when one is named.
QString Verlauf_Reihenname(Verlaufsachse a, const QString& verfahren = QString());

extern const QRgb Farbe_Druck;
extern const QRgb Farbe_Temperatur;
extern const QRgb Farbe_Geschwindigkeit;
extern const QRgb Farbe_Hoehe;

// The results of run s as they stand in the project: gauge pressure and temperature at every
// part boundary, velocity at every inlet that a calculation of this session recorded, and a
// marker at the part where the last calculation failed. `verfahren` names the method in the
// legend when curves of several methods are shown together (empty: no suffix).
Verlauf Verlauf_Bauen(const Projekt& P, int s, const QString& verfahren = QString());

struct Strangvergleich;
struct Hinweis;

// Marks every part that has notes, with their texts; the run's own notes get no marker.
void Verlauf_Hinweise_Markieren(Verlauf& v, const std::vector<Hinweis>& hinweise);

// Adds, dashed, the pressure and temperature curves of the method that did not produce the
// stored results, from a comparison of both methods on run s, and names the method of each
// curve in the legend. Nothing is added for a method that failed.
void Verlauf_Zweites_Verfahren(Verlauf& v, const Projekt& P, int s, const Strangvergleich& c);

// Where the painter put the plot: the plot area and the value range of each axis.
struct Verlaufsflaeche {
    struct Skala {
        double min = 0, max = 1, schritt = 1;
        bool aktiv = false;
    };
    int links = 0, oben = 0, rechts = 0, unten = 0;
    double xmin = 0, xmax = 1, xschritt = 1;
    Skala skala[Anzahl_Verlaufsachsen];

    double px(double x) const;
    double py(Verlaufsachse a, double y) const;
};

// Draws the chart into the box (x, y, breite, hoehe) in logical units and returns its geometry.
// Leaves the surface black, solid, regular style.
Verlaufsflaeche Verlauf_Zeichnen(Druckflaeche& F, int x, int y, int breite, int hoehe,
                                 const Verlauf& v);

// The part whose point lies nearest to (x, y) within `radius` units, 0 when none does.
int Verlauf_Treffer(const Verlauf& v, const Verlaufsflaeche& g, double x, double y, double radius);

// Text of the values at part `teil` (the part count + 1: the run's end), one line per curve.
QString Verlauf_Werte(const Verlauf& v, int teil, int nachkommastellen);
