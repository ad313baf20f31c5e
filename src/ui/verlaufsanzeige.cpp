// SPDX-License-Identifier: GPL-3.0-or-later
#include "verlaufsanzeige.h"

#include "maler.h"
#include "seitenhilfen.h"

#include <QPainter>

Verlaufsanzeige::Verlaufsanzeige(QWidget* eltern) : QWidget(eltern)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
}

void Verlaufsanzeige::Setzen(Verlauf v, QStringList teilnamen, int nachkommastellen)
{
    const bool w = verlauf_.geschwindigkeit;
    verlauf_ = std::move(v);
    verlauf_.geschwindigkeit = w;
    teilnamen_ = std::move(teilnamen);
    stellen_ = nachkommastellen;
    update();
}

void Verlaufsanzeige::Geschwindigkeit_Zeigen(bool ja)
{
    verlauf_.geschwindigkeit = ja;
    update();
}

double Verlaufsanzeige::einheiten_x(double pixel) const
{
    return pixel * 2540.0 / logicalDpiX();
}

double Verlaufsanzeige::einheiten_y(double pixel) const
{
    return pixel * 2540.0 / logicalDpiY();
}

void Verlaufsanzeige::paintEvent(QPaintEvent*)
{
    QPainter maler(this);
    maler.fillRect(rect(), Qt::white);
    Painterflaeche flaeche(maler, *this);
    const int b = int(einheiten_x(width())), h = int(einheiten_y(height()));
    if (verlauf_.leer()) {
        flaeche.Schrift_Setzen(9, Schriftstil::Normal);
        const QString text = QStringLiteral("Der Strang hat keine Teile.");
        flaeche.Text((b - flaeche.Textbreite(text)) / 2, h / 2, text);
        flaeche_ = {};
        return;
    }
    flaeche_ = Verlauf_Zeichnen(flaeche, 200, 150, b - 400, h - 300, verlauf_);
}

QString Verlaufsanzeige::Tooltip_Bei(QPoint punkt) const
{
    if (verlauf_.leer())
        return {};
    const int teil =
        Verlauf_Treffer(verlauf_, flaeche_, einheiten_x(punkt.x()), einheiten_y(punkt.y()), 300);
    if (teil == 0)
        return {};
    const int n = int(verlauf_.teil_x.size()) - 1;
    const QString kopf =
        teil > n
            ? QStringLiteral("Strangende")
            : QStringLiteral("Teil %1: %2 (Eintritt)").arg(teil).arg(teilnamen_.value(teil - 1));
    QString text = kopf + u'\n' + Verlauf_Werte(verlauf_, teil, stellen_);
    for (const Verlaufsmarke& m : verlauf_.marken)
        if (m.teil == teil)
            text += u'\n' + m.text;
    return text;
}

bool Verlaufsanzeige::event(QEvent* e)
{
    if (Tooltip_Beantworten(this, e, [this](QPoint p) { return Tooltip_Bei(p); }))
        return true;
    return QWidget::event(e);
}
