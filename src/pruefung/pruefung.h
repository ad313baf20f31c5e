// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class Druckflaeche;
struct Rechenfortschritt;

// The verification set: reference cases in the folder "Pruefung" of the data folder, each a
// small project file with a case file that names the expected value, its tolerance and its
// source, and the pump and NPSH cases in one text file. Every case is calculated by both methods.

struct Prueffall {
    QString datei; // name of the case file
    QString name;
    QString projekt; // project file beside the case file
    QString groesse; // dp, dt, Pende, Tende, dp_Teil, dt_Teil (of run 1), Durchfluss, Nennweite
    int teil = 0;    // with dp_Teil and dt_Teil
    // Durchfluss: the flow (kg/h) that gives this end pressure (bar gauge).
    std::optional<double> enddruck;
    // Nennweite: the inner diameter (mm) of the smallest size of the catalogue's series that
    // keeps to these limits.
    QString katalog, reihe;
    std::optional<double> w_max, R_max;
    double erwartet = 0;
    double toleranz = 0; // percent of the expected value
    QString quelle;
    QStringList rechnung;
};

struct Pruefergebnis {
    QString name, quelle;
    QString groesse, einheit; // what is compared, e.g. "Δp von Teil 2", and its unit
    QStringList rechnung;     // the way to the expected value, step by step
    double erwartet = 0, toleranz = 0;
    bool zwei_verfahren = true; // pump and NPSH have one formula for both methods
    std::optional<double> klassisch, heute;
    QString meldung_klassisch, meldung_heute;

    // Deviation from the expected value in percent; none without a result.
    std::optional<double> abweichung_klassisch() const;
    std::optional<double> abweichung_heute() const;
    bool klassisch_bestanden() const;
    bool heute_bestanden() const;
};

struct Pruefbericht {
    QString ordner; // the folder of the set
    QString fehler; // the set could not be read
    std::vector<Pruefergebnis> faelle;
    int bestanden_heute() const;
    int bestanden_klassisch() const;
    bool alle_heute_bestanden() const
    {
        return fehler.isEmpty() && bestanden_heute() == int(faelle.size());
    }
};

// Reads a case file; false with a German reason.
bool Prueffall_Lesen(const QString& pfad, Prueffall& fall, QString& grund);

// Calculates every case of the folder `datenordner`/Pruefung with the media of `datenordner`.
// With `fortschritt`, its `teil` counts the cases begun, and a stop request ends the work between
// two cases (the report is then incomplete).
Pruefbericht Pruefsammlung_Rechnen(const QString& datenordner,
                                   Rechenfortschritt* fortschritt = nullptr);

// The report: one line per case with source, expected value, both results, deviations and the
// verdict; breaks pages.
void Pruefbericht_Drucken(Druckflaeche& F, const Pruefbericht& b);

// The printed report as the bytes of a PDF file (A4).
QByteArray Pruefbericht_Pdf(const Pruefbericht& b);

// Plain text and JSON of the report for the command-line tool.
QString Pruefbericht_Text(const Pruefbericht& b);
QByteArray Pruefbericht_Json(const Pruefbericht& b);
