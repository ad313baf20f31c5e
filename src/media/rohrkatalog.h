// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// Pipe catalogues: the files "*.ROH" in the data folder's subfolder "Rohre", one per material and
// standard, Windows-1252 with CR LF like the medium files. A file holds
//   - comment lines starting with "#" and empty lines, kept as they stand;
//   - the header, "Schluessel=Wert" before the first size: "Katalog=" (the title) and "Reihen="
//     (the series, separated by ";"), and "Material=" where the catalogue names one;
//   - one line per size, fields separated by ";", numbers with a comma or a point:
//       Nennweite; da; s for each series; k neu; k gebraucht; lambda[; PN]
//     da and s in mm ("-" for a size the series does not have), the roughness new and used in
//     mm, the pipe material's thermal conductivity in W/(m K), and the pressure rating in bar:
//     none, one for every series, or one per series ("-" or 0 where none is given).

// The file name ending of a pipe catalogue and the data folder's subfolder that holds them.
inline const QString Rohrkatalog_Endung = QStringLiteral(".ROH");
inline const QString Rohrkatalog_Ordner = QStringLiteral("Rohre");

// One size of a catalogue in one series.
struct Katalogrohr {
    QString nennweite;                 // as the file names it, e.g. "DN 50", "22 x 1"
    double da = 0;                     // outside diameter, mm
    double s = 0;                      // wall, mm
    double k_neu = 0, k_gebraucht = 0; // roughness, mm
    double lambda = 0;                 // thermal conductivity of the pipe material, W/(m K)
    double pn = 0;                     // pressure rating, bar; 0 = the standard gives none
    double Innendurchmesser() const { return da - 2 * s; }
    bool operator==(const Katalogrohr&) const = default;
};

struct Rohrkatalog {
    QString name; // file name without extension; what the project's trailing section stores
    QString titel, material; // as the header gives them
    QStringList reihen;      // series names, e.g. "Reihe 1" … or "SDR 11"

    // One line after the header: a size, or a text kept as it stands (a comment, an empty line,
    // a refused line), so that writing gives back what the user wrote.
    struct Zeile {
        QString nennweite; // empty: the line is `text`
        double da = 0;
        std::vector<double> s; // per series; 0 = not in that series
        double k_neu = 0, k_gebraucht = 0, lambda = 0;
        std::vector<double> pn; // none, one for all series, or one per series
        QString text;
        bool ist_groesse() const { return !nennweite.isEmpty(); }
        bool operator==(const Zeile&) const = default;
    };
    std::vector<Zeile> zeilen;

    // The sizes that have a wall in series `reihe` (index into reihen), smallest outside
    // diameter first.
    std::vector<Katalogrohr> Groessen(int reihe) const;
    // The index of the series named `name`, or -1.
    int Reihe(const QString& name) const;
    // The size named `nennweite` in series `reihe`, when that series has it.
    std::optional<Katalogrohr> Groesse(const QString& nennweite, int reihe) const;
    // The names of all sizes of any series, smallest outside diameter first.
    QStringList Nennweiten() const;

    bool operator==(const Rohrkatalog&) const = default;
};

// Reads one catalogue file; refused lines are named with their line number and German reason in
// `fehler` (the file still loads with the good lines; a file without any good line or without a
// header gives nullopt, with the reason in `fehler`).
std::optional<Rohrkatalog> Rohrkatalog_Lesen(const QString& datei, QStringList& fehler);
// Writes the header first, then every line as read; a failed write leaves the old file and gives
// the German reason in `grund`.
bool Rohrkatalog_Schreiben(const Rohrkatalog& k, const QString& datei, QString* grund = nullptr);
// Every catalogue of the data folder's subfolder "Rohre", sorted by name.
std::vector<Rohrkatalog> Rohrkataloge_Lesen(const QString& datenordner, QStringList& fehler);

// The same without the file: `name` is the catalogue's name, which the reasons mention.
std::optional<Rohrkatalog> Rohrkatalog_Dekodieren(const QByteArray& inhalt, const QString& name,
                                                  QStringList& fehler);
QByteArray Rohrkatalog_Kodieren(const Rohrkatalog& k);

// The catalogue named `name` among `kataloge`, or nullptr.
const Rohrkatalog* Rohrkatalog_Finden(const std::vector<Rohrkatalog>& kataloge,
                                      const QString& name);
