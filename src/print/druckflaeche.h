// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRgb>
#include <QString>

// Text styles of the reports.
enum class Schriftstil { Normal, Fett, Unterstrichen };

// A printed page as the reports see it: units of 0.01 mm, origin at the top-left corner of the
// printable area, y downwards. Texts are placed by the top-left corner of their box.
class Druckflaeche {
  public:
    virtual ~Druckflaeche() = default;

    // Printable size of the page in device pixels and the device's resolution.
    virtual int Pixelbreite() const = 0;
    virtual int Pixelhoehe() const = 0;
    virtual int DpiX() const = 0;
    virtual int DpiY() const = 0;

    virtual void Schrift_Setzen(int punkte, Schriftstil stil) = 0;
    virtual void Text(int x, int y, const QString& text) = 0;
    virtual int Textbreite(const QString& text) const = 0;
    virtual void Stift_Setzen(int breite) = 0;
    virtual int Stiftbreite() const = 0;
    virtual void Linie(int x1, int y1, int x2, int y2) = 0;
    // The arc of the ellipse in the box (x1, y1)-(x2, y2), counter-clockwise as seen on the page
    // from the ray towards (xa, ya) to the ray towards (xe, ye).
    virtual void Bogen(int x1, int y1, int x2, int y2, int xa, int ya, int xe, int ye) = 0;
    // Colour of the following lines and texts, dashed lines when `gestrichelt`; the reports
    // draw black and solid, which every surface starts with.
    virtual void Farbe_Setzen(QRgb farbe, bool gestrichelt = false) = 0;
    virtual void Neue_Seite() = 0;
};

// Height in logical units of a font of n points.
int Schrifthoehe(int punkte);
