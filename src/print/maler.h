#pragma once

#include "druckflaeche.h"

#include <QFont>
#include <QPainter>

class QPagedPaintDevice;

// Paints the reports on a printer, a PDF file or a print preview. The painter is scaled so that
// one logical unit is exactly 0.01 mm at any resolution.
class Malerflaeche : public Druckflaeche {
public:
    explicit Malerflaeche(QPagedPaintDevice& geraet);
    ~Malerflaeche() override;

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
    void Neue_Seite() override;

    bool aktiv() const { return maler_.isActive(); }

private:
    void einrichten();
    QPagedPaintDevice& geraet_;
    QPainter maler_;
    QFont schrift_;
    int stift_ = 1;
};

// The font of the reports at a size of n points, in logical units.
QFont Druckschrift(int punkte, Schriftstil stil);
