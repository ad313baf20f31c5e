#include "maler.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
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

Malerflaeche::Malerflaeche(QPagedPaintDevice& geraet) : geraet_(geraet), maler_(&geraet)
{
    einrichten();
}

Malerflaeche::~Malerflaeche()
{
    if (maler_.isActive())
        maler_.end();
}

void Malerflaeche::einrichten()
{
    maler_.resetTransform();
    maler_.scale(DpiX() / 2540.0, DpiY() / 2540.0);
    maler_.setRenderHint(QPainter::Antialiasing);
    Stift_Setzen(stift_);
    maler_.setFont(schrift_);
}

int Malerflaeche::Pixelbreite() const
{
    return geraet_.width();
}

int Malerflaeche::Pixelhoehe() const
{
    return geraet_.height();
}

int Malerflaeche::DpiX() const
{
    return geraet_.logicalDpiX();
}

int Malerflaeche::DpiY() const
{
    return geraet_.logicalDpiY();
}

void Malerflaeche::Schrift_Setzen(int punkte, Schriftstil stil)
{
    schrift_ = Druckschrift(punkte, stil);
    maler_.setFont(schrift_);
}

void Malerflaeche::Text(int x, int y, const QString& text)
{
    const QFontMetricsF m(schrift_);
    maler_.drawText(QPointF(x, y + m.ascent()), text);
}

int Malerflaeche::Textbreite(const QString& text) const
{
    return int(std::lround(QFontMetricsF(schrift_).horizontalAdvance(text)));
}

void Malerflaeche::Stift_Setzen(int breite)
{
    stift_ = breite;
    QPen stift(Qt::black, breite);
    stift.setCapStyle(Qt::RoundCap);
    maler_.setPen(stift);
}

void Malerflaeche::Linie(int x1, int y1, int x2, int y2)
{
    maler_.drawLine(x1, y1, x2, y2);
}

void Malerflaeche::Bogen(int x1, int y1, int x2, int y2, int xa, int ya, int xe, int ye)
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

void Malerflaeche::Neue_Seite()
{
    geraet_.newPage();
    einrichten();
}
