// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "druckflaeche.h"

#include <QByteArray>
#include <QFont>
#include <QMarginsF>
#include <QPainter>
#include <functional>

class QPagedPaintDevice;
class QPaintDevice;

// Paints on any paint device through a QPainter (a window, an image). The painter is scaled so
// that one logical unit is exactly 0.01 mm at the device's resolution.
class Painterflaeche : public Druckflaeche {
  public:
    Painterflaeche(QPainter& maler, QPaintDevice& geraet);

    int Pixelbreite() const override;
    int Pixelhoehe() const override;
    int DpiX() const override;
    int DpiY() const override;
    void Schrift_Setzen(int punkte, Schriftstil stil) override;
    void Text(int x, int y, const QString& text) override;
    int Textbreite(const QString& text) const override;
    void Stift_Setzen(int breite) override;
    int Stiftbreite() const override { return stift_; }
    void Linie(int x1, int y1, int x2, int y2) override;
    void Bogen(int x1, int y1, int x2, int y2, int xa, int ya, int xe, int ye) override;
    void Farbe_Setzen(QRgb farbe, bool gestrichelt = false) override;
    // A single surface has one page.
    void Neue_Seite() override {}

  protected:
    void einrichten();
    QPainter& maler_;

  private:
    void stift_anwenden();
    QPaintDevice& geraet_;
    QFont schrift_;
    int stift_ = 1;
    QRgb farbe_ = 0xff000000;
    bool gestrichelt_ = false;
};

namespace detail {
// Holds the painter of a Malerflaeche, so that it exists before the surface's base is made.
struct Eigener_Maler {
    explicit Eigener_Maler(QPaintDevice* geraet) : maler(geraet) {}
    QPainter maler;
};
} // namespace detail

// Paints the reports on a printer, a PDF file or a print preview, page by page.
class Malerflaeche : private detail::Eigener_Maler, public Painterflaeche {
  public:
    explicit Malerflaeche(QPagedPaintDevice& geraet);
    ~Malerflaeche() override;

    void Neue_Seite() override;
    bool aktiv() const { return maler.isActive(); }

  private:
    QPagedPaintDevice& seiten_;
};

// The font of the reports at a size of n points, in logical units.
QFont Druckschrift(int punkte, Schriftstil stil);

// An A4 PDF document at 1200 dpi with the given title and page margins in mm, drawn by `zeichnen`;
// its bytes, for a file to be written in one piece.
QByteArray Pdf_Erzeugen(const QString& titel, const QMarginsF& raender_mm,
                        const std::function<void(Druckflaeche&)>& zeichnen);
