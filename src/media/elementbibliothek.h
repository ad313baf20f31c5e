// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

// A fitting of the element library: its name and its zeta value or Kv, one for every size or
// one per nominal size, as the maker states it.
struct Bibliothekselement {
    QString name;
    bool kv = false; // the values are Kv in m³/h at 1 bar, else zeta values
    double wert = 0; // for every size; unused when given per nominal size
    std::vector<std::pair<int, double>> je_dn; // nominal size DN → value, by ascending DN
    // The value for a pipe of inner diameter D (mm): the one for every size, else that of the
    // nominal size nearest to D (the lower one between two equally near).
    double Wert_Fuer(double D_mm) const;
};

// The entrance from a tank and the exit into one, by the handbook's K (Crane TP-410, A-29):
// offered before the library's own entries.
const std::vector<Bibliothekselement>& Ein_und_Auslaeufe();

// The library file of a data folder.
QString Elementbibliothek_Datei(const QString& datenordner);

// Reads a library file: one element a line, "Name; Zeta; 0.5", "Name; Kv; 6.3" or per nominal
// size "Name; Kv; DN15=2.5; DN20=4", a point as decimal separator; empty lines and lines
// beginning with ";" or "#" are comments. A line that cannot be read is left out and named with
// its number and German reason in `fehler`; a missing file is an empty library.
std::vector<Bibliothekselement> Elementbibliothek_Lesen(const QString& datei, QStringList& fehler);
