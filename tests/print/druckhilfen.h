// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Helpers for reading a recorded print job.

#include "aufzeichnung.h"
#include "druckrahmen.h"
#include "maler.h"
#include "pruefhilfen.h"

#include <QFontMetricsF>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <cmath>
#include <optional>
#include <utility>

using Aufruf = Aufzeichnung::Aufruf;

// A print job on a recording canvas of the given printable size, already begun.
struct Auftrag {
    explicit Auftrag(Projekt& P, int breite = 19000, int hoehe = 27700)
        : rec(breite, hoehe), R(rec, P)
    {
        R.Druck_Strang = P.Akt_Strang;
        R.Druck_Beginnen();
    }
    Aufzeichnung rec;
    Druckrahmen R;
};

// Width of a text in the given font, measured with the recorder's own metrics.
inline int breite(Aufzeichnung& rec, const QString& text, int punkte, Schriftstil stil)
{
    rec.Schrift_Setzen(punkte, stil);
    return rec.Textbreite(text);
}

// Width of a recorded text in the font it was drawn with.
inline int breite(Aufzeichnung& rec, const Aufruf& a)
{
    return breite(rec, a.text, a.punkte, a.stil);
}

// Right edge of a recorded text.
inline int rechter_rand(Aufzeichnung& rec, const Aufruf& a)
{
    return a.x + breite(rec, a);
}

// The first text `text` on page `seite` (0-based).
inline std::optional<Aufruf> text_auf(const Aufzeichnung& rec, int seite, const QString& text)
{
    for (const Aufruf& a : rec.texte(seite))
        if (a.text == text)
            return a;
    return std::nullopt;
}

// Every text of the page with y at or below `ab`, without empty texts.
inline QList<Aufruf> texte_ab(const Aufzeichnung& rec, int seite, int ab)
{
    QList<Aufruf> t;
    for (const Aufruf& a : rec.texte(seite))
        if (a.y >= ab && !a.text.isEmpty())
            t << a;
    return t;
}

// Every line and arc of a page, in drawing order.
inline QList<Aufruf> zeichnungen(const Aufzeichnung& rec, int seite)
{
    QList<Aufruf> z;
    for (const Aufruf& a : rec.seiten.value(seite))
        if (a.art == Aufzeichnung::Art::Linie || a.art == Aufzeichnung::Art::Bogen)
            z << a;
    return z;
}

inline void PrintTo(const QPoint& p, std::ostream* os)
{
    *os << "(" << p.x() << ", " << p.y() << ")";
}

inline int seitenzahl(const Aufzeichnung& rec)
{
    return int(rec.seiten.size());
}

// The box a recorded text covers on its page: its advance width and the line height of its
// font (ascent and descent) from its top edge.
inline QRect textkasten(Aufzeichnung& rec, const Aufruf& a)
{
    const QFontMetricsF m(Druckschrift(a.punkte, a.stil));
    return QRect(a.x, a.y, breite(rec, a), int(std::ceil(m.ascent() + m.descent())));
}

// Layout faults of page `seite` (0-based) of a recorded job, one line each: two texts whose boxes
// overlap, and a text reaching below `unterkante`. Empty and blank texts take no room.
inline QStringList lagefehler(Aufzeichnung& rec, int seite, int unterkante)
{
    const auto name = [seite](const Aufruf& a, const QRect& k) {
        return QStringLiteral("S.%1 \"%2\" %3 pt (%4, %5)-(%6, %7)")
            .arg(seite + 1)
            .arg(a.text)
            .arg(a.punkte)
            .arg(k.left())
            .arg(k.top())
            .arg(k.left() + k.width())
            .arg(k.top() + k.height());
    };
    QList<std::pair<Aufruf, QRect>> texte;
    for (const Aufruf& a : rec.texte(seite))
        if (!a.text.trimmed().isEmpty())
            texte.append({a, textkasten(rec, a)});
    QStringList fehler;
    for (qsizetype i = 0; i < texte.size(); ++i) {
        const auto& [a, k] = texte[i];
        if (k.top() + k.height() > unterkante)
            fehler << QStringLiteral("unter dem Rand: ") + name(a, k);
        for (qsizetype j = i + 1; j < texte.size(); ++j) {
            const auto& [b, l] = texte[j];
            if (k.intersects(l))
                fehler << QStringLiteral("überdeckt: ") + name(a, k) + QStringLiteral(" – ") +
                              name(b, l);
        }
    }
    return fehler;
}

// The layout faults of every page of the job.
inline QStringList lagefehler(Aufzeichnung& rec, int unterkante)
{
    QStringList fehler;
    for (int s = 0; s < seitenzahl(rec); ++s)
        fehler << lagefehler(rec, s, unterkante);
    return fehler;
}

inline std::ostream& operator<<(std::ostream& os, const Aufruf& a)
{
    switch (a.art) {
    case Aufzeichnung::Art::Text:
        return os << "Text(" << a.x << ", " << a.y << ", \"" << a.text.toStdString() << "\", "
                  << a.punkte << " pt, Stil " << int(a.stil) << ")";
    case Aufzeichnung::Art::Linie:
        return os << "Linie(" << a.x << ", " << a.y << ", " << a.x2 << ", " << a.y2 << ", Stift "
                  << a.stift << ")";
    case Aufzeichnung::Art::Bogen: {
        os << "Bogen(";
        for (int v : a.bogen)
            os << v << " ";
        return os << ", Stift " << a.stift << ")";
    }
    case Aufzeichnung::Art::Stift: return os << "Stift(" << a.stift << ")";
    case Aufzeichnung::Art::Farbe: return os << "Farbe(" << std::hex << a.farbe << std::dec << ")";
    }
    return os;
}
