// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "projekt.h"

class QLineEdit;
class QStatusBar;
class QWidget;

// Reads the numbers of the main window's entry fields. A refused entry keeps the old value, and
// the status bar says what was wrong while its field stays marked.
class Eingabepruefung {
  public:
    Eingabepruefung(const Projekt& projekt, QStatusBar* leiste) : P(projekt), leiste_(leiste) {}

    // Reads the number of an entry field into v. Text that is no number, or with `nichtnegativ` a
    // negative number, keeps v and writes it back; the field is marked and the status bar says
    // what was wrong and which value stays (a negative number also sounds the warning beep).
    bool Zahl_Lesen(QLineEdit* feld, Real& v, bool nichtnegativ = false) const;
    // Why a text cannot be taken (empty when it can; the number is then in v).
    QString Eingabefehler(const QString& text, Real& v, bool nichtnegativ) const;
    // Shows in the status bar why an entry was refused and marks its field until it is edited.
    void Eingabe_Abweisen(QWidget* feld, const QString& meldung) const;
    // Takes a refusal's mark off a field, and its message off the status bar if it still shows.
    void Abweisung_Aufheben(QWidget* feld) const;

  private:
    const Projekt& P;
    QStatusBar* leiste_;
};
