// SPDX-License-Identifier: GPL-3.0-or-later
#include "maler.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPdfWriter>
#include <cmath>

int Schrifthoehe(int punkte)
{
    return int(std::lround(std::abs(punkte) * 2540.0 / 72.0));
}

QFont Druckschrift(int punkte, Schriftstil stil)
{
    QFont f(QStringLiteral("Arial"));
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(std::max(1, Schrifthoehe(punkte)));
    f.setBold(stil == Schriftstil::Fett);
    f.setUnderline(stil == Schriftstil::Unterstrichen);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

Painterflaeche::Painterflaeche(QPainter& maler, QPaintDevice& geraet)
    : maler_(maler), geraet_(geraet)
{
    einrichten();
}

void Painterflaeche::einrichten()
{
    maler_.resetTransform();
    maler_.scale(DpiX() / 2540.0, DpiY() / 2540.0);
    maler_.setRenderHint(QPainter::Antialiasing);
    stift_anwenden();
    maler_.setFont(schrift_);
}

int Painterflaeche::Pixelbreite() const
{
    return geraet_.width();
}

int Painterflaeche::Pixelhoehe() const
{
    return geraet_.height();
}

int Painterflaeche::DpiX() const
{
    return geraet_.logicalDpiX();
}

int Painterflaeche::DpiY() const
{
    return geraet_.logicalDpiY();
}

void Painterflaeche::Schrift_Setzen(int punkte, Schriftstil stil)
{
    schrift_ = Druckschrift(punkte, stil);
    maler_.setFont(schrift_);
}

void Painterflaeche::Text(int x, int y, const QString& text)
{
    const QFontMetricsF m(schrift_);
    maler_.drawText(QPointF(x, y + m.ascent()), text);
}

int Painterflaeche::Textbreite(const QString& text) const
{
    return int(std::lround(QFontMetricsF(schrift_).horizontalAdvance(text)));
}

void Painterflaeche::stift_anwenden()
{
    QPen stift{QColor::fromRgba(farbe_), qreal(stift_)};
    stift.setCapStyle(Qt::RoundCap);
    if (gestrichelt_)
        stift.setStyle(Qt::DashLine);
    maler_.setPen(stift);
}

void Painterflaeche::Stift_Setzen(int breite)
{
    stift_ = breite;
    stift_anwenden();
}

void Painterflaeche::Farbe_Setzen(QRgb farbe, bool gestrichelt)
{
    farbe_ = farbe;
    gestrichelt_ = gestrichelt;
    stift_anwenden();
}

void Painterflaeche::Linie(int x1, int y1, int x2, int y2)
{
    maler_.drawLine(x1, y1, x2, y2);
}

void Painterflaeche::Bogen(int x1, int y1, int x2, int y2, int xa, int ya, int xe, int ye)
{
    const QRectF box(QPointF(x1, y1), QPointF(x2, y2));
    const QPointF m = box.center();
    // Angles as seen on the page: counter-clockwise with y pointing down.
    const double a = std::atan2(-(ya - m.y()), xa - m.x()) * 180 / M_PI;
    const double e = std::atan2(-(ye - m.y()), xe - m.x()) * 180 / M_PI;
    double spanne = e - a;
    while (spanne <= 0)
        spanne += 360;
    maler_.drawArc(box, int(std::lround(a * 16)), int(std::lround(spanne * 16)));
}

Malerflaeche::Malerflaeche(QPagedPaintDevice& geraet)
    : detail::Eigener_Maler(&geraet), Painterflaeche(maler, geraet), seiten_(geraet)
{
}

Malerflaeche::~Malerflaeche()
{
    if (maler.isActive())
        maler.end();
}

void Malerflaeche::Neue_Seite()
{
    seiten_.newPage();
    einrichten();
}

QByteArray Pdf_Erzeugen(const QString& titel, const QMarginsF& raender_mm,
                        const std::function<void(Druckflaeche&)>& zeichnen)
{
    QBuffer daten;
    daten.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&daten);
        pdf.setTitle(titel);
        pdf.setCreator(QStringLiteral("Flusszehrung"));
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageMargins(raender_mm, QPageLayout::Millimeter);
        pdf.setResolution(1200);
        Malerflaeche flaeche(pdf);
        zeichnen(flaeche);
    }
    return daten.data();
}
