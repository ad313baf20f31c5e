// SPDX-License-Identifier: GPL-3.0-or-later
#include "aufzeichnung.h"

#include "maler.h"

#include <QFontMetricsF>
#include <cmath>

// The font starts at 10 pt normal, matching the defaults of punkte_ and stil_, so Textbreite
// measures correctly even before any Schrift_Setzen.
Aufzeichnung::Aufzeichnung(int breite, int hoehe)
    : breite_(breite), hoehe_(hoehe), schrift_(Druckschrift(10, Schriftstil::Normal))
{
}

void Aufzeichnung::Schrift_Setzen(int punkte, Schriftstil stil)
{
    punkte_ = punkte;
    stil_ = stil;
    // Setting the font records no call; only schrift_ is rebuilt so Textbreite measures with it,
    // and each later Text call carries punkte_ and stil_ itself.
    schrift_ = Druckschrift(punkte, stil);
}

void Aufzeichnung::Text(int x, int y, const QString& text)
{
    Aufruf a;
    a.art = Art::Text;
    a.x = x;
    a.y = y;
    a.text = text;
    a.punkte = punkte_;
    a.stil = stil_;
    a.farbe = farbe_;
    // seiten starts with one empty page, so last() has a page to append to before any Neue_Seite.
    seiten.last() << a;
}

int Aufzeichnung::Textbreite(const QString& text) const
{
    // The font-metric width is rounded to the nearest whole unit, e.g. 1234.5 gives 1235.
    return int(std::lround(QFontMetricsF(schrift_).horizontalAdvance(text)));
}

void Aufzeichnung::Stift_Setzen(int breite)
{
    // The width is both recorded and kept in stift_, which later Linie and Bogen calls copy.
    stift_ = breite;
    Aufruf a;
    a.art = Art::Stift;
    a.stift = breite;
    seiten.last() << a;
}

void Aufzeichnung::Linie(int x1, int y1, int x2, int y2)
{
    Aufruf a;
    a.art = Art::Linie;
    a.x = x1;
    a.y = y1;
    a.x2 = x2;
    a.y2 = y2;
    a.stift = stift_;
    a.farbe = farbe_;
    a.gestrichelt = gestrichelt_;
    seiten.last() << a;
}

void Aufzeichnung::Bogen(int x1, int y1, int x2, int y2, int xa, int ya, int xe, int ye)
{
    Aufruf a;
    a.art = Art::Bogen;
    // The eight values are kept in order: the box corners, then the start and end ray points.
    a.bogen = {x1, y1, x2, y2, xa, ya, xe, ye};
    a.stift = stift_;
    seiten.last() << a;
}

void Aufzeichnung::Farbe_Setzen(QRgb farbe, bool gestrichelt)
{
    farbe_ = farbe;
    gestrichelt_ = gestrichelt;
    Aufruf a;
    a.art = Art::Farbe;
    a.farbe = farbe;
    a.gestrichelt = gestrichelt;
    seiten.last() << a;
}

void Aufzeichnung::Neue_Seite()
{
    // Every call after this goes to the new page.
    seiten.append(QList<Aufruf>{});
}

QList<Aufzeichnung::Aufruf> Aufzeichnung::texte(int seite) const
{
    QList<Aufruf> t;
    // value() yields an empty list for a page index out of range, so texte then returns an empty
    // list.
    for (const Aufruf& a : seiten.value(seite))
        if (a.art == Art::Text)
            t << a;
    return t;
}

const Aufzeichnung::Aufruf* Aufzeichnung::finden(const QString& text) const
{
    for (const auto& seite : seiten)
        for (const Aufruf& a : seite)
            if (a.art == Art::Text && a.text == text)
                return &a;
    return nullptr;
}
