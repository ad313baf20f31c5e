// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "hinweise.h"
#include "projekt.h"

#include <QIcon>
#include <array>
#include <optional>
#include <vector>

// The notes of each run's last calculation in this window. They are not part of the project;
// they belong to the results that calculation left, so a run whose results are others by now
// (another project loaded, a run deleted before it) has none.
class Strang_Hinweise {
  public:
    void Setzen(const Projekt& P, int s, std::vector<Hinweis> hinweise);
    // The notes of run s; none when it was not calculated in this window or its results changed.
    std::vector<Hinweis> Von(const Projekt& P, int s) const;

  private:
    struct Eintrag {
        std::vector<Real> ergebnisse;
        std::vector<Hinweis> hinweise;
    };
    std::array<Eintrag, Max_Straenge + 1> eintraege_;
};

// The sign of a note's level: a warning triangle or an information circle, drawn at run time.
QIcon Hinweissymbol(Hinweisstufe stufe);
// The background of a part that has notes, by the highest level among them.
QColor Hinweisfarbe(Hinweisstufe stufe);

// The highest level among the notes on part `teil` (0: the run), if it has any.
std::optional<Hinweisstufe> Hoechste_Stufe(const std::vector<Hinweis>& hinweise, int teil);
// "Hinweis (Geschwindigkeit): …", one line for each note on part `teil`.
QString Hinweise_Als_Text(const std::vector<Hinweis>& hinweise, int teil);
