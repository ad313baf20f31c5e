// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "projekt.h"

#include <QWidget>

class QCheckBox;
class QLabel;
class TEImage;
class Ergebnistabelle;
class Verlaufsanzeige;

// The page "Verlauf und Tabelle": the profile chart and the result table of the current run.
// It rebuilds itself when shown after a change, so refreshing it often costs nothing while it
// is hidden.
class Verlaufsseite : public QWidget {
    Q_OBJECT
public:
    explicit Verlaufsseite(const Projekt& projekt, QWidget* eltern = nullptr);

    // The project changed: rebuild now when the page is shown, otherwise when it is shown next.
    void Aktualisieren();
    // Rebuilds chart and table from the current run.
    void Neu_Aufbauen();

    QLabel* L_Strang;
    QCheckBox* CB_Geschwindigkeit;
    Verlaufsanzeige* Verlaufsbild;
    Ergebnistabelle* Tabelle;
    TEImage* B_Kopieren;

protected:
    void showEvent(QShowEvent* e) override;

private:
    const Projekt& P;
    bool veraltet_ = true;
};
