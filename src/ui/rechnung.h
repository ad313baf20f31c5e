// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>

class QWidget;
struct Rechenfortschritt;

// What the progress dialog shows: a text and how far the work is, `wert` of `gesamt` steps.
struct Rechenstand {
    QString text;
    int wert = 0;
    int gesamt = 0;
};

// Runs `arbeit` in another thread while the event loop goes on. Until the work ends, user input
// waits; after 0.3 s a modal progress dialog shows `stand()` (read every few milliseconds) with
// its fraction and offers "Abbrechen", which asks the work to stop through `fortschritt`. An
// exception of the work reaches the caller. Returns false when the user cancelled.
bool Im_Hintergrund_Rechnen(QWidget* eltern, Rechenfortschritt& fortschritt,
                            const std::function<void()>& arbeit,
                            const std::function<Rechenstand()>& stand);
