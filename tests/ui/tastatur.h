// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QString>
#include <QWidget>

// Types text character by character as a keyboard with those keys would; unlike
// QTest::keyClicks it also takes characters outside ASCII.
inline void Zeichen_Tippen(QWidget* ziel, const QString& text)
{
    for (QChar c : text) {
        QKeyEvent druck(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(ziel, &druck);
        QKeyEvent los(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(ziel, &los);
    }
}
