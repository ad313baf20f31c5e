// SPDX-License-Identifier: GPL-3.0-or-later
#include "fensterlage.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>

namespace {

// Room for the window's frame and the desktop's panels.
constexpr int Rand = 40;

} // namespace

void Mittig_Zeigen(QWidget* fenster)
{
    if (!fenster->isVisible()) {
        if (!fenster->testAttribute(Qt::WA_Resized))
            fenster->adjustSize();
        QWidget* bezug = fenster->parentWidget() ? fenster->parentWidget()->window()
                                                 : QApplication::activeWindow();
        const QRect flaeche = bezug && bezug != fenster ? bezug->frameGeometry()
                                                        : fenster->screen()->availableGeometry();
        fenster->move(flaeche.center() - fenster->rect().center());
    }
    fenster->show();
    fenster->raise();
    fenster->activateWindow();
}

void Groesse_Begrenzen(QWidget* fenster, const QSize& wunsch)
{
    const QRect frei = fenster->screen()->availableGeometry();
    fenster->resize(wunsch.boundedTo(frei.size() - QSize(Rand, Rand)));
}
