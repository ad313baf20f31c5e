// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "druckflaeche.h"
#include "hinweise.h"
#include "projekt.h"

#include <vector>

// Layout constants of the reports, in 0.01 mm.
constexpr int Zeilenabstand = 500;
constexpr int Linker_Rand = 2900;
constexpr int Rechter_Rand = 2700;
// The least room between a text cut to its column and the next column's value.
constexpr int Spaltenabstand = 300;
// The least room between the last text of a page and the bottom edge of the printable area.
constexpr int Unterer_Seitenrand = 1000;

// The page frame of a print job: page metrics, fonts, the title block, headings and
// label/value lines. Every report draws through it.
class Druckrahmen {
  public:
    Druckrahmen(Druckflaeche& flaeche, Projekt& projekt);

    Druckflaeche& F;
    Projekt& P;

    int Seitenbreite = 0;
    int Seitenhoehe = 0;
    int Seitenmitte = 0;
    int Zeile_Y = 0;
    int Druck_Strang = 1;
    int Seite = 1;
    // The page shows every run (the sums): its title block says which runs the results cover
    // instead of the state of the printed run.
    bool Alle_Straenge = false;
    // When set, what the title block says about the results instead (a report whose results
    // are not those of the runs, such as the network's).
    QString Stand;
    // The notes of the printed run's last calculation.
    std::vector<Hinweis> Hinweise;

    void Druck_Beginnen();
    void Neue_Seite();
    void Schriftgroesse_Punkt(int n);
    void Schriftgroesse_mm(Real h);
    void Stil(Schriftstil s);
    void Titelzeile_Drucken();
    // Whether something `hoehe` units high, from Zeile_Y on, stays above the bottom margin.
    bool Passt(int hoehe) const { return Zeile_Y + hoehe <= Seitenhoehe - Unterer_Seitenrand; }

    // The heading of a report: title underlined and centred at y = 3900 in `mm`, then bold, 4 mm.
    void Ueberschrift(const QString& titel, Real mm = 5);
    // Begins the job: its first page under the title block, in the plain 10-point font.
    void Auftrag_Beginnen();
    // Label at the left margin, value right-aligned at the right margin, both at Zeile_Y.
    void Wertzeile(const QString& label, const QString& wert);

    void Text(int x, int y, const QString& text) { F.Text(x, y, text); }
    void Rechts(int x, int y, const QString& text) { F.Text(x - F.Textbreite(text), y, text); }
    void Zentriert(int x, int y, const QString& text)
    {
        F.Text(x - F.Textbreite(text) / 2, y, text);
    }
    int Breite(const QString& text) const { return F.Textbreite(text); }
    // The text, cut with "…" where it would be wider than `breite`.
    QString Passend(const QString& text, int breite) const;
    // The words of `text` in lines no wider than `breite` in the current font; a single word
    // wider than that stands alone.
    QStringList Umbrechen(const QString& text, int breite) const;

  private:
    void einrichten();
    int punkte_ = 10;
    Schriftstil stil_ = Schriftstil::Normal;
};

// The display form of a medium name in the reports: cut before a "." among its first
// 12 characters, first letter a..z made upper case.
QString Mediumname_Anzeige(const QString& name);

// Whole points for a font height in mm, rounded half to even.
int Punkte_aus_mm(Real h);
