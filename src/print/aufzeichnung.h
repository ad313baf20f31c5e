// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "druckflaeche.h"

#include <QFont>
#include <QList>
#include <QString>

// A canvas that records every call, page by page, so that tests can check positions and texts.
// Text widths come from the same font metrics as on paper.
class Aufzeichnung : public Druckflaeche {
  public:
    enum class Art { Text, Linie, Bogen, Stift, Farbe };
    struct Aufruf {
        Art art = Art::Text;
        int x = 0, y = 0, x2 = 0, y2 = 0;
        QList<int> bogen; // box and the two ray points of an arc
        QString text;
        int punkte = 0;
        Schriftstil stil = Schriftstil::Normal;
        int stift = 0;
        QRgb farbe = 0xff000000;
        bool gestrichelt = false;
    };

    // A page of the given printable size in 0.01 mm (default: A4 with 10 mm margins).
    explicit Aufzeichnung(int breite = 19000, int hoehe = 27700);

    int Pixelbreite() const override { return breite_ + 1; }
    int Pixelhoehe() const override { return hoehe_ + 1; }
    int DpiX() const override { return 2540; }
    int DpiY() const override { return 2540; }
    void Schrift_Setzen(int punkte, Schriftstil stil) override;
    void Text(int x, int y, const QString& text) override;
    int Textbreite(const QString& text) const override;
    void Stift_Setzen(int breite) override;
    int Stiftbreite() const override { return stift_; }
    void Linie(int x1, int y1, int x2, int y2) override;
    void Bogen(int x1, int y1, int x2, int y2, int xa, int ya, int xe, int ye) override;
    void Farbe_Setzen(QRgb farbe, bool gestrichelt = false) override;
    void Neue_Seite() override;

    QList<QList<Aufruf>> seiten{{}};

    // Every text of a page (0-based), in drawing order.
    QList<Aufruf> texte(int seite) const;
    // The first text call whose text equals `text`, on any page; nullptr when there is none.
    const Aufruf* finden(const QString& text) const;

  private:
    int breite_, hoehe_;
    int punkte_ = 10;
    Schriftstil stil_ = Schriftstil::Normal;
    int stift_ = 1;
    QRgb farbe_ = 0xff000000;
    bool gestrichelt_ = false;
    QFont schrift_;
};
