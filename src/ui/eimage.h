// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "projekt.h"

#include <QColor>
#include <QImage>
#include <QWidget>

// The small pictures drawn at the left of a button.
enum class Symbol {
    Keins,
    Haken,
    Tuer,
    Fragezeichen,
    Drucker,
    Diskette,
    Ordner,
    Rechner,
    Stift,
    Buch,
    Stern,
    Muelleimer,
    Bildschirm,
};

// The background of the windows; image buttons leave it untouched.
inline const QColor Teal(0, 128, 128);

// A button that is a picture with its caption drawn into it. It darkens while a mouse button
// is held on it and brightens again on release. It takes the keyboard focus when pressed, so
// that an entry still being typed elsewhere is taken over before the click acts.
class TEImage : public QWidget {
    Q_OBJECT
  public:
    TEImage(const QString& beschriftung, Symbol symbol, QSize groesse, QWidget* eltern = nullptr);

    const QImage& Bild() const { return bild_; }
    QString Beschriftung() const { return beschriftung_; }
    QSize sizeHint() const override { return bild_.size(); }

    // Multiplies each colour byte of every pixel that is not `Ausnahmefarbe` by `Faktor`,
    // rounded half to even and clipped at 255.
    static void helligkeit_aendern(QImage& Bitmap, Real Faktor, const QColor& Ausnahmefarbe);

    // The picture of a raised button: face, edges, rounded corners (teal outside), icon, caption.
    static QImage Knopfbild(QSize groesse, const QString& beschriftung, Symbol symbol);

  Q_SIGNALS:
    void clicked();

  protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void changeEvent(QEvent* e) override;

  private:
    QString beschriftung_;
    Symbol symbol_;
    QImage bild_;
    bool gedrueckt_ = false;
};
