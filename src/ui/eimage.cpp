// SPDX-License-Identifier: GPL-3.0-or-later
#include "eimage.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace {

constexpr Real Dunkler = 0.909090909L;
constexpr Real Heller = 1.1L;

const QColor Flaeche(128, 160, 192);
const QColor Hell(208, 224, 240);
const QColor Dunkel(56, 72, 96);

void symbol_zeichnen(QPainter& p, Symbol s, const QRect& r)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    const QPointF m = QRectF(r).center();
    const qreal e = r.width() / 32.0;
    auto pt = [&](qreal x, qreal y) { return QPointF(r.left() + x * e, r.top() + y * e); };
    QPen stift(Qt::black, 1.5 * e);
    stift.setJoinStyle(Qt::RoundJoin);
    p.setPen(stift);
    switch (s) {
    case Symbol::Keins: break;
    case Symbol::Haken: {
        p.setPen(QPen(QColor(0, 110, 0), 4 * e, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        const QPointF h[] = {pt(5, 17), pt(13, 25), pt(27, 7)};
        p.drawPolyline(h, 3);
        break;
    }
    case Symbol::Tuer:
        p.setBrush(QColor(150, 90, 40));
        p.drawRect(QRectF(pt(8, 3), pt(24, 29)));
        p.setBrush(QColor(240, 240, 220));
        p.drawPolygon(QPolygonF({pt(24, 3), pt(30, 7), pt(30, 29), pt(24, 29)}));
        p.setBrush(Qt::black);
        p.drawEllipse(pt(20, 16), 1.5 * e, 1.5 * e);
        break;
    case Symbol::Fragezeichen: {
        p.setBrush(QColor(255, 230, 90));
        p.drawEllipse(m, 14 * e, 14 * e);
        QFont f(QStringLiteral("Arial"));
        f.setBold(true);
        f.setPixelSize(int(22 * e));
        p.setFont(f);
        p.drawText(r, Qt::AlignCenter, QStringLiteral("?"));
        break;
    }
    case Symbol::Drucker:
        p.setBrush(Qt::white);
        p.drawRect(QRectF(pt(9, 3), pt(23, 13)));
        p.setBrush(QColor(90, 90, 90));
        p.drawRect(QRectF(pt(3, 12), pt(29, 24)));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(pt(9, 20), pt(23, 29)));
        break;
    case Symbol::Diskette:
        p.setBrush(QColor(40, 60, 140));
        p.drawRect(QRectF(pt(4, 4), pt(28, 28)));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(pt(9, 4), pt(23, 13)));
        p.setBrush(QColor(200, 200, 200));
        p.drawRect(QRectF(pt(8, 18), pt(24, 28)));
        break;
    case Symbol::Ordner:
        p.setBrush(QColor(240, 200, 80));
        p.drawPolygon(
            QPolygonF({pt(3, 8), pt(12, 8), pt(15, 11), pt(29, 11), pt(29, 27), pt(3, 27)}));
        p.drawLine(pt(3, 14), pt(29, 14));
        break;
    case Symbol::Rechner:
        p.setBrush(QColor(60, 60, 60));
        p.drawRoundedRect(QRectF(pt(7, 2), pt(25, 30)), 2 * e, 2 * e);
        p.setBrush(QColor(180, 220, 180));
        p.drawRect(QRectF(pt(10, 5), pt(22, 11)));
        p.setBrush(Qt::white);
        for (int zeile = 0; zeile < 3; ++zeile)
            for (int spalte = 0; spalte < 3; ++spalte)
                p.drawRect(QRectF(pt(10 + spalte * 4.5, 14 + zeile * 5), QSizeF(3 * e, 3 * e)));
        break;
    case Symbol::Stift:
        p.setBrush(QColor(250, 200, 40));
        p.drawPolygon(QPolygonF({pt(22, 3), pt(29, 10), pt(11, 28), pt(4, 28), pt(4, 21)}));
        p.drawLine(pt(4, 21), pt(11, 28));
        break;
    case Symbol::Buch:
        p.setBrush(QColor(160, 30, 30));
        p.drawRect(QRectF(pt(6, 4), pt(26, 28)));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(pt(9, 7), pt(23, 12)));
        break;
    case Symbol::Stern: {
        QPolygonF stern;
        for (int i = 0; i < 10; ++i) {
            const qreal w = -M_PI / 2 + i * M_PI / 5;
            const qreal radius = (i % 2 ? 6 : 14) * e;
            stern << m + QPointF(std::cos(w) * radius, std::sin(w) * radius);
        }
        p.setBrush(QColor(255, 220, 0));
        p.drawPolygon(stern);
        break;
    }
    case Symbol::Muelleimer:
        p.setBrush(QColor(170, 170, 170));
        p.drawPolygon(QPolygonF({pt(8, 9), pt(24, 9), pt(22, 29), pt(10, 29)}));
        p.drawRect(QRectF(pt(6, 6), pt(26, 9)));
        p.drawLine(pt(13, 12), pt(13, 26));
        p.drawLine(pt(19, 12), pt(19, 26));
        break;
    case Symbol::Bildschirm:
        p.setBrush(QColor(40, 40, 40));
        p.drawRect(QRectF(pt(3, 4), pt(29, 22)));
        p.setBrush(QColor(120, 180, 230));
        p.drawRect(QRectF(pt(6, 7), pt(26, 19)));
        p.setBrush(QColor(90, 90, 90));
        p.drawRect(QRectF(pt(12, 22), pt(20, 28)));
        break;
    }
    p.restore();
}

} // namespace

QImage TEImage::Knopfbild(QSize groesse, const QString& beschriftung, Symbol symbol)
{
    QImage b(groesse, QImage::Format_RGB32);
    b.fill(Teal);
    QPainter p(&b);
    // No antialiasing at the edge: every pixel outside the rounded corners stays exactly teal.
    p.setRenderHint(QPainter::Antialiasing, false);
    const QRect r(0, 0, groesse.width(), groesse.height());
    QPainterPath rand;
    rand.addRoundedRect(QRectF(r).adjusted(0, 0, -1, -1), 6, 6);
    p.setClipPath(rand);
    p.fillRect(r, Dunkel);
    p.fillRect(QRect(0, 0, r.width() - 3, r.height() - 3), Hell);
    p.fillRect(r.adjusted(3, 3, -3, -3), Flaeche);
    p.setClipping(false);

    const int s = std::min(32, groesse.height() - 12);
    QRect feld = r.adjusted(8, 0, -6, 0);
    if (symbol != Symbol::Keins) {
        const QRect symbolfeld(beschriftung.isEmpty() ? (r.width() - s) / 2 : 9,
                               (r.height() - s) / 2, s, s);
        symbol_zeichnen(p, symbol, symbolfeld);
        feld.setLeft(symbolfeld.right() + 6);
    }
    if (!beschriftung.isEmpty()) {
        QFont f(QStringLiteral("Arial"));
        f.setBold(true);
        f.setPointSize(9);
        p.setFont(f);
        p.setPen(Qt::black);
        p.drawText(feld, Qt::AlignCenter | Qt::TextWordWrap, beschriftung);
    }
    p.end();
    return b.convertToFormat(QImage::Format_BGR888);
}

void TEImage::helligkeit_aendern(QImage& Bitmap, Real Faktor, const QColor& Ausnahmefarbe)
{
    const QRgb ausnahme = Ausnahmefarbe.rgb();
    for (int y = 0; y < Bitmap.height(); ++y) {
        for (int x = 0; x < Bitmap.width(); ++x) {
            const QRgb alt = Bitmap.pixel(x, y);
            if ((alt & 0xFFFFFF) == (ausnahme & 0xFFFFFF))
                continue;
            auto mal = [Faktor](int byte) {
                const Real wert = std::nearbyint(Faktor * byte);
                return wert > 255 ? 255 : int(wert);
            };
            Bitmap.setPixel(x, y, qRgb(mal(qRed(alt)), mal(qGreen(alt)), mal(qBlue(alt))));
        }
    }
}

TEImage::TEImage(const QString& beschriftung, Symbol symbol, QSize groesse, QWidget* eltern)
    : QWidget(eltern), beschriftung_(beschriftung), symbol_(symbol),
      bild_(Knopfbild(groesse, beschriftung, symbol))
{
    setFixedSize(groesse);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(beschriftung);
    setToolTip(beschriftung);
}

void TEImage::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawImage(0, 0, bild_);
    if (hasFocus()) {
        p.setPen(QPen(Qt::black, 1, Qt::DotLine));
        p.drawRoundedRect(rect().adjusted(4, 4, -5, -5), 4, 4);
    }
}

void TEImage::mousePressEvent(QMouseEvent* e)
{
    QWidget::mousePressEvent(e);
    if (!isEnabled())
        return;
    if (e->button() == Qt::LeftButton) {
        gedrueckt_ = true;
        setFocus(Qt::MouseFocusReason); // the field being typed in takes over its entry first
    }
    helligkeit_aendern(bild_, Dunkler, Teal);
    update();
}

void TEImage::mouseReleaseEvent(QMouseEvent* e)
{
    QWidget::mouseReleaseEvent(e);
    if (!isEnabled())
        return;
    // The click is the left button's, released over the button; the picture brightens on
    // every release, as it darkened on every press.
    if (e->button() == Qt::LeftButton && gedrueckt_) {
        gedrueckt_ = false;
        if (rect().contains(e->position().toPoint()))
            Q_EMIT clicked();
    }
    helligkeit_aendern(bild_, Heller, Teal);
    update();
}

void TEImage::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Space || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
        Q_EMIT clicked();
    else
        QWidget::keyPressEvent(e);
}

void TEImage::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    if (e->type() == QEvent::EnabledChange) {
        bild_ = Knopfbild(size(), beschriftung_, symbol_);
        if (!isEnabled()) {
            // A disabled button is shown washed out.
            for (int y = 0; y < bild_.height(); ++y)
                for (int x = 0; x < bild_.width(); ++x) {
                    const QRgb c = bild_.pixel(x, y);
                    if ((c & 0xFFFFFF) != (Teal.rgb() & 0xFFFFFF))
                        bild_.setPixel(
                            x, y,
                            qRgb((qRed(c) + 200) / 2, (qGreen(c) + 200) / 2, (qBlue(c) + 200) / 2));
                }
        }
        update();
    }
}
