#pragma once

#include <QColor>
#include <QWidget>

// The navy background of the dialogs.
inline const QColor Marine(0, 0, 128);

// Marks a window as one of the program's own, sets its caption, background and font.
void Programmfenster_Einrichten(QWidget* fenster, const QString& titel, const QColor& hintergrund);
