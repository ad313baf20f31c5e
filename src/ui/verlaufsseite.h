// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "hinweise.h"
#include "seite.h"
#include "vergleich.h"

class QCheckBox;
class QLabel;
class QSplitter;
class QTableWidget;
class Strang_Hinweise;
class TEImage;
class Ergebnistabelle;
class Verlaufsanzeige;

// The page "Verlauf und Tabelle": the profile chart and the result table of the current run, and
// below them the notes of its last calculation (when it has any) with their parts marked in the
// table. It rebuilds itself when shown after a change, so refreshing it often costs nothing while
// it is hidden.
class Verlaufsseite : public Seite {
  public:
    Verlaufsseite(Projekt& projekt, const Strang_Hinweise* hinweise = nullptr,
                  QWidget* eltern = nullptr);

    // The project changed: rebuild now when the page is shown, otherwise when it is shown next.
    void Aktualisieren() override;
    // Rebuilds chart and table from the current run.
    void Neu_Aufbauen();

    QLabel* L_Strang;
    QCheckBox* CB_Geschwindigkeit;
    Verlaufsanzeige* Verlaufsbild;
    Ergebnistabelle* Tabelle;
    TEImage* B_Kopieren;
    QTableWidget* Hinweisliste;

  protected:
    void showEvent(QShowEvent* e) override;

  private:
    void Hinweise_Zeigen(const std::vector<Hinweis>& hinweise);
    // The other method's results of the current run, calculated once for what the run holds.
    const Strangvergleich& anderes_verfahren();
    const Strang_Hinweise* hinweise_;
    QSplitter* teiler_;
    bool veraltet_ = true;
    struct Zweites {
        int strang = 0;
        Rechenverfahren verfahren{};
        std::uint64_t abdruck = 0;
        bool gueltig = false;
        Strangvergleich ergebnis;
    } zweites_;
};
