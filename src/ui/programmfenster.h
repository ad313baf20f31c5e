// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPointer>
#include <QWidget>

// The navy background of the dialogs.
inline const QColor Marine(0, 0, 128);

class QLineEdit;
class QTabWidget;

// For a text field whose text goes into a file: characters that the files (Windows-1252)
// cannot hold are refused as they are typed or pasted, with the warning beep and a short
// text at the field that names the character.
void Nur_Dateizeichen(QLineEdit* feld);

// The page control of the program's windows: flat tabs with dark text on the coloured
// background; a click on a tab takes the focus, so that an entry being typed is taken over first.
QTabWidget* Seitenreiter_Bauen(QWidget* eltern = nullptr);

// Marks a window as one of the program's own, sets its caption, background and font.
void Programmfenster_Einrichten(QWidget* fenster, const QString& titel, const QColor& hintergrund);

// Decides when a window runs its activation steps: at its first activation and whenever the
// user comes back to it from another window of the program, but not when a message box or a
// file dialog closes (what the user typed must survive an error message).
class Aktivierung {
  public:
    // Call on every ActivationChange of `fenster`; true when its activation steps should run.
    bool pruefen(const QWidget* fenster);

  private:
    bool erste_ = true;
    QPointer<QWidget> weg_zu_; // the window that became active when this one lost activation
};
