// SPDX-License-Identifier: GPL-3.0-or-later
#include "programmfenster.h"

#include <QApplication>
#include <QPalette>
#include <QTabBar>
#include <QTabWidget>

void Programmfenster_Einrichten(QWidget* fenster, const QString& titel, const QColor& hintergrund)
{
    // The main window runs its activation steps when the user comes back from such a window.
    fenster->setProperty("programmfenster", true);
    fenster->setWindowTitle(titel);
    QPalette farben = fenster->palette();
    farben.setColor(QPalette::Window, hintergrund);
    farben.setColor(QPalette::WindowText, Qt::white);
    fenster->setPalette(farben);
    fenster->setAutoFillBackground(true);
    QFont schrift(QStringLiteral("Arial"));
    schrift.setBold(true);
    schrift.setPointSize(9);
    fenster->setFont(schrift);
}

bool Aktivierung::pruefen(const QWidget* fenster)
{
    if (!fenster->isActiveWindow()) {
        weg_zu_ = QApplication::activeWindow();
        return false;
    }
    const bool laufen = erste_ || (weg_zu_ && weg_zu_->property("programmfenster").toBool());
    erste_ = false;
    return laufen;
}

QTabWidget* Seitenreiter_Bauen(QWidget* eltern)
{
    auto* reiter = new QTabWidget(eltern);
    reiter->setDocumentMode(true);
    reiter->tabBar()->setFocusPolicy(Qt::StrongFocus);
    QPalette farben = reiter->tabBar()->palette();
    farben.setColor(QPalette::WindowText, Qt::black);
    reiter->tabBar()->setPalette(farben);
    return reiter;
}
