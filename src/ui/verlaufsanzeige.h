// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "verlauf.h"

#include <QStringList>
#include <QWidget>

// The profile chart of a run on screen: the painter of the reports drawn into the window, with
// the values under the mouse as a tooltip.
class Verlaufsanzeige : public QWidget {
    Q_OBJECT
  public:
    explicit Verlaufsanzeige(QWidget* eltern = nullptr);

    // The chart to show; `teilnamen` names part i in entry i - 1 for the tooltips.
    void Setzen(Verlauf v, QStringList teilnamen, int nachkommastellen);
    void Geschwindigkeit_Zeigen(bool ja);

    const Verlauf& Inhalt() const { return verlauf_; }
    // The tooltip text at a point of the widget (pixels); empty when no curve point is near.
    QString Tooltip_Bei(QPoint punkt) const;

    QSize sizeHint() const override { return {700, 320}; }
    QSize minimumSizeHint() const override { return {300, 180}; }

  protected:
    void paintEvent(QPaintEvent*) override;
    bool event(QEvent* e) override;

  private:
    double einheiten_x(double pixel) const;
    double einheiten_y(double pixel) const;

    Verlauf verlauf_;
    QStringList teilnamen_;
    int stellen_ = 4;
    Verlaufsflaeche flaeche_;
};
