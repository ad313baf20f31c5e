// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "projekt.h"

#include <QWidget>

// A page of the main window: it shows the project's current run and can be set back to how a
// new window shows it.
class Seite : public QWidget {
  public:
    explicit Seite(Projekt& projekt, QWidget* eltern = nullptr) : QWidget(eltern), P(projekt) {}

    // Brings the page into line with the project.
    virtual void Aktualisieren() {}
    // Sets the page's own fields back to their first values.
    virtual void Leeren() {}

  protected:
    Projekt& P;
};
