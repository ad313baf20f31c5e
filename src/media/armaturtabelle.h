// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// Valve tables: the files "*.ARM" in the data folder's subfolder "Armaturen", one per valve,
// Windows-1252 with CR LF like the medium files. A file holds
//   - comment lines starting with "#" and empty lines;
//   - the header line "Armatur=" (the valve's title) before the first step;
//   - one line per presetting step, "Voreinstellung; kv" with a comma or a point: the step as
//     the valve's scale names it and the kv (m³/h) at that step, both rising from line to line.

inline const QString Armaturtabelle_Endung = QStringLiteral(".ARM");
inline const QString Armaturtabelle_Ordner = QStringLiteral("Armaturen");

struct Armaturtabelle {
    QString name;  // file name without extension
    QString titel; // as the header gives it
    struct Stufe {
        double stellung = 0;
        double kv = 0; // m³/h
        bool operator==(const Stufe&) const = default;
    };
    std::vector<Stufe> stufen; // rising in both

    // The presetting that gives kv, linear between the steps; none outside the table.
    std::optional<double> Voreinstellung(double kv) const;
    bool operator==(const Armaturtabelle&) const = default;
};

// Reads one table; refused lines are named with their line number and German reason in
// `fehler` (the table keeps its good lines; a file without a header or without a good step
// gives nullopt, with the reason in `fehler`).
std::optional<Armaturtabelle> Armaturtabelle_Dekodieren(const QByteArray& inhalt,
                                                        const QString& name, QStringList& fehler);
std::optional<Armaturtabelle> Armaturtabelle_Lesen(const QString& datei, QStringList& fehler);
// Every table of the data folder's subfolder "Armaturen", sorted by name.
std::vector<Armaturtabelle> Armaturtabellen_Lesen(const QString& datenordner, QStringList& fehler);
