// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tabelle.h"
#include "text.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

using Real = long double;

class Rechenbeobachter;
struct Rechenfortschritt;

constexpr int Max_Straenge = 50;
constexpr int Max_Teile = 100;
constexpr int Max_Tabellenzeilen = 50;

// End mark of a liquid's temperature table.
constexpr Real Tabellenende = 99999;

// Part kinds (TeilRecord::Typ).
constexpr int Typ_Leer = -1;
constexpr int Typ_Rohr = 0;
constexpr int Typ_Element = 100;

// Flow regimes (StrangRecord::Stroemungsbereich).
enum Stroemungsbereich : std::uint8_t {
    Bereich_Laminar = 0,
    Bereich_Uebergang = 1,
    Bereich_Glatt = 2,
    Bereich_Rauh = 3,
    Bereich_Unberechenbar = 4,
    Bereich_Leer = 5,
};

// Units of a T-piece's branch flow (TeilRecord::Q2_Einheit).
enum Q2_Einheit : std::uint8_t {
    Einheit_Nm3 = 0,
    Einheit_Bm3 = 1,
    Einheit_Kg = 2,
    Einheit_Null = 3
};

// How the runs are calculated: by the classic rules or "nach heutigem Stand".
enum class Rechenverfahren : std::uint8_t { Klassisch, Heute };
constexpr Real Emissionsgrad_Vorgabe = 0.9L;
// Usual design limits of the flow velocity [m/s]; a result above them gets a note.
constexpr Real Grenzgeschwindigkeit_Fluessigkeit_Vorgabe = 3;
constexpr Real Grenzgeschwindigkeit_Gas_Vorgabe = 30;
// What the project file can keep of these settings: it writes them as doubles, so a value must
// stay what it is as a double (no overflow to infinity, no underflow to 0). An emissivity lies
// above 0 and at most 1, a velocity limit above 0.
bool Emissionsgrad_Gueltig(Real e);
bool Grenzgeschwindigkeit_Gueltig(Real w);

// What the results a run holds belong to. Kept in memory and, for a calculated run, as one line
// in the project file's own section.
struct Ergebnisstand {
    enum class Art : std::uint8_t {
        Keine,          // never calculated in this session, no line in the file
        Berechnet,      // calculated in this session
        Datei,          // read from a file that named the inputs they belong to
        Fehlgeschlagen, // the last calculation failed
    };
    Art art = Art::Keine;
    Rechenverfahren verfahren = Rechenverfahren::Klassisch;
    // The fingerprint of the inputs the results were calculated for (Berechnet, Datei).
    std::uint64_t abdruck = 0;
    // When the results were calculated, in ms since 1970 (UTC); 0 when not known.
    std::int64_t zeit = 0;
    // Why the last calculation failed.
    QString grund;
    bool operator==(const Ergebnisstand&) const = default;
};

constexpr std::uint8_t Fluessig = 0;
constexpr std::uint8_t Gasfoermig = 1;

// One pipe run. The field order is the order of the run block in the project file.
struct StrangRecord {
    Real QBetr = 0;
    Real QNorm = 0;
    Real QKg = 0;
    Real k = 0;
    Real Ad = 0;
    Real D = 0;
    Real Querschnitt = 0;
    Real Pabs = 0;
    Real Prel = 0;
    Real Trel = 0;
    Real Tabs = 0;
    Real DichteNorm = 0;
    Real DichteBetr = 0;
    Real VkinNorm = 0;
    Real VkinBetr = 0;
    Real VdynNorm = 0;
    Real VdynBetr = 0;
    Real La = 0;
    Real Re = 0;
    Real W = 0;
    Real c = 0;
    Text<40> Mediumdatei;
    Text<30> Strangname;
    bool Merker = false;
    std::uint8_t Aggregatzustand = Fluessig;
    std::uint8_t Stroemungsbereich = Bereich_Leer;
    Real dp = 0;
    Real dt = 0;
    Real Tende = 0;
    Real Pende = 0;
    Real Wanddicke = 0;
    Real Isolierdicke = 0;
    bool Aussen = false;
    Real Waermestrom = 0;
    Real dtJeMeter = 0;
    Text<30> Isoliermaterial;
    Text<30> Rohrmaterial;
    Real waermeleitfaehigkeit_Isolierung = 0;
    Real waermeleitfaehigkeit_Rohr = 0;
    Real wWind = 0;
    Real Taussen = 0;
    Real cp = 0;
    std::int32_t Anz_Teile = 0;
    bool Waerme_berechnen = false;

    // Kept in memory only, never in the project file: the part at which the last calculation of
    // the run failed (0 when it did not fail).
    std::int32_t Fehlerteil = 0;
    // Kept in memory and in the file's own section: what the results belong to.
    Ergebnisstand Ergebnis;

    // The run's pipe from a catalogue, which the classic run block has no field for: in memory
    // with the run, so that inserting, deleting, copying and moving runs carries it, and in the
    // file's own section as "Katalog.S=", "Nennweite.S=", "Reihe.S=" and
    // "Rohrzustand.S=gebraucht". Empty: none. The pipe's values themselves stay in Ad,
    // Wanddicke, k and waermeleitfaehigkeit_Rohr.
    struct Zusatzwerte {
        QString Katalog;        // the catalogue's file name without extension
        QString Nennweite;      // the size as the catalogue names it; empty when none is chosen
        QString Reihe;          // the series' name
        bool gebraucht = false; // the roughness of a used pipe
        bool operator==(const Zusatzwerte&) const = default;
    };
    Zusatzwerte Zusatz;

    // The run's place in a network, kept like Zusatz: in the file's own section as "Weiter.S=",
    // "Verbraucher.S=", "Verbraucher_Menge.S=", "Verbraucher_Leistung.S=",
    // "Verbraucher_Spreizung.S=", "Verbraucher_Verlust.S=", "Verbraucher_Kv.S=" and
    // "Ruecklauf.S=". Run numbers and values 0, an empty name: none.
    struct Netzangaben {
        std::int32_t Weiter = 0;    // the run whose start this run's end continues into
        QString Verbraucher;        // the consumer at this run's end
        Real Menge = 0;             // its flow, kg/h; or
        Real Leistung = 0;          // its heat load, kW, with
        Real Spreizung = 0;         // the temperature spread, K
        Real Verlust = 0;           // its own loss at that flow, bar; or
        Real Kv = 0;                // its kv, m³/h
        std::int32_t Ruecklauf = 0; // the run the consumer's outlet discharges into
        bool operator==(const Netzangaben&) const = default;
    };
    Netzangaben Netz;

    bool ist_Gas() const { return Aggregatzustand == Gasfoermig; }
    bool operator==(const StrangRecord&) const = default;
};

// Where the resistance coefficient of a fitting came from.
enum class Kquelle : std::uint8_t {
    Keine,       // a pipe, or no calculation by today's method
    Zeta,        // the zeta value of the list or the user's own
    Handbuch,    // K = n f_T of the run's pipe size
    Kv,          // the valve's Kv
    Cv,          // the valve's Cv
    Blende,      // an orifice plate's bore
    Querschnitt, // a change of size
    Crane,       // a T-piece by Crane's equations
    Formel,      // a T-piece by the classic formula
};

// One part of a run. The field order is the order of the part block in the project file.
struct TeilRecord {
    Real Stueck = 0;
    Text<60> Benennung;
    Real Zeta = 0;
    std::int32_t Typ = 0;
    std::int32_t Abzweigwinkel = 0;
    Real d2_innen = 0;
    Real d2 = 0;
    Real s2 = 0;
    Real Q2 = 0;
    Real Q2_Norm = 0;
    Real Q2_Betr = 0;
    Real Q2_Kg = 0;
    std::uint8_t Q2_Einheit = Einheit_Null;
    Real Reserve = 0;
    Real T_Anfang = 0;
    Real P_Anfang = 0;
    Real dp_Teil = 0;
    Real dt_Teil = 0;

    // Kept in memory only, never in the project file: velocity (m/s), Reynolds number and friction
    // factor at the part's inlet as the last calculation found them, the velocity at its outlet
    // (m/s) and the mass flow through it (kg/h; a T-piece: the flow arriving).
    struct Einlasswerte {
        Real w = 0, Re = 0, La = 0;
        bool bekannt = false;
        Real w_Aus = 0, m = 0;
        Real dp_statisch = 0; // the share of the height in dp_Teil, bar
        // Today's method: the resistance coefficient K (zeta) the fitting was calculated with,
        // where it came from, and for a handbook fitting its multiple of f_T.
        Real K = 0, K_n = 0;
        Kquelle K_Quelle = Kquelle::Keine;
        bool operator==(const Einlasswerte&) const = default;
    };
    Einlasswerte Einlass;

    // Inputs the classic part block has no field for: in memory with the part, so that inserting,
    // deleting, copying and moving parts carries them along, and in the file's own section as
    // "Key.S.T=value". 0 means none.
    struct Zusatzwerte {
        Real Hoehe = 0;       // rise over the part, m (positive upward)
        Real Kv = 0;          // element: valve flow coefficient, m³/h at 1 bar
        Real Cv = 0;          // element: valve flow coefficient, US gal/min at 1 psi
        Real Blende = 0;      // element: bore of an orifice plate, mm
        Real Querschnitt = 0; // element: inner diameter after a change of size, mm
        Real Winkel = 0;      // element: total angle of a conical change of size, degrees
        Real Netz = 0;        // T-piece: the number of the run at its other leg ("Netz.S.T=")
        bool operator==(const Zusatzwerte&) const = default;
    };
    Zusatzwerte Zusatz;

    bool operator==(const TeilRecord&) const = default;
};

// A T-piece: one of the six pictures.
inline bool Ist_TStueck(const TeilRecord& t)
{
    return t.Typ >= 1 && t.Typ <= 6;
}

// Display texts of one run, each the formatted value of the run field of the same name.
struct Stringrecord {
    QString QBetr, QNorm, QKg, k, Ad, D, Pabs, Prel, Trel, Tabs, DichteNorm, DichteBetr, VkinNorm,
        VkinBetr, VdynNorm, VdynBetr, La, Re, W, dp, dt, Pende, Tende, Anz_Schleifen, Wanddicke,
        Isolierdicke, Waermestrom, dtJeMeter, waermeleitfaehigkeit_Isolierung,
        waermeleitfaehigkeit_Rohr, wWind, Taussen, cp, c;

    bool operator==(const Stringrecord&) const = default;
};

// A liquid: name, norm density, temperature table (ended by the row with 99999), heat capacity.
struct MediumFrecord {
    Text<40> Mediumname;
    Real DichteNorm = 0;
    Tabelle<Real, Max_Tabellenzeilen> Temperatur;
    Tabelle<Real, Max_Tabellenzeilen> Viskositaet;
    Tabelle<Real, Max_Tabellenzeilen> Dichte;
    Real cp = 0;
    // From the file's trailing section [Flusszehrung], which the classic program never reads:
    // the thermal conductivity per table row, W/(m K) (empty: none), and the lines of the
    // section that the program does not know, kept as they are.
    std::vector<Real> Waermeleitfaehigkeit;
    QStringList Zusatz{};

    bool operator==(const MediumFrecord&) const = default;
};

// A gas: name, norm density, Sutherland constant, norm dynamic viscosity, heat capacity.
struct MediumGrecord {
    Text<40> Mediumname;
    Real DichteNorm = 0;
    Real c = 0;
    Real VNorm = 0;
    Real cp = 0;
    // From the trailing section [Flusszehrung]: critical temperature (K), critical pressure
    // (bar absolute) and acentric factor, all three or none; the section's other lines as
    // they are.
    bool Kritisch = false;
    Real Tkrit = 0, pkrit = 0, omega = 0;
    QStringList Zusatz{};

    bool operator==(const MediumGrecord&) const = default;
};

using Teiltabelle = Tabelle<TeilRecord, Max_Teile>;

// The whole project: every table and project-wide variable. A plain value; copies are backups.
struct Projekt {
    Tabelle<StrangRecord, Max_Straenge> Straenge;
    Tabelle<Teiltabelle, Max_Straenge> Teile;

    std::int32_t Akt_Strang = 1;
    std::int32_t Anzahl_Straenge = 1;
    std::int32_t Anz_Schleifen = 100;
    std::int32_t Wanddickenreihe = 3;
    std::int32_t Stellenzahl = 7;
    std::int32_t Nachkommastellen = 4;
    QString Projektdateiname;
    QString Mediumdateiname;

    MediumGrecord Akt_Gas;
    MediumFrecord Akt_Fluessigkeit;
    MediumGrecord Editor_Gas;
    MediumFrecord Editor_Fluessigkeit;

    Stringrecord Strangtexte;
    TeilRecord Zwischenspeicher;
    StrangRecord Strang_Sicherung;
    Teiltabelle Teile_Sicherung;
    QString Tabellenmeldung;

    Real Hoehe = 0;
    Real Hoehenverlust = 0;

    // The calculation method and the emissivity of the pipes' outer surface (modern method).
    Rechenverfahren Verfahren = Rechenverfahren::Klassisch;
    Real Emissionsgrad = Emissionsgrad_Vorgabe;
    // The velocity limits of the notes on a result [m/s].
    Real Grenzgeschwindigkeit_Fluessigkeit = Grenzgeschwindigkeit_Fluessigkeit_Vorgabe;
    Real Grenzgeschwindigkeit_Gas = Grenzgeschwindigkeit_Gas_Vorgabe;
    // Lines of the project file's section "[Flusszehrung]" that this version does not understand
    // (a newer version's keys, a misspelling), and the other lines after the last part (before
    // that section or in somebody else's): kept as they stand and written back on saving, each
    // kind where it stood.
    QStringList Abschnitt_Unbekannt;

    // The network of the linked runs: "Netzwurzel=S", "Pumpe_Saugdruck=bar" (a pump when the
    // line stands), "Pumpe_Reserve=%" and "Pumpe_Wirkungsgrad=%" in the file's own section.
    struct Netzwerte {
        std::int32_t Wurzel = 0; // the run whose start is the root (start state given); 0: none
        bool Pumpe = false;      // the return's end goes back to the root through a pump
        Real Saugdruck = 0;      // at the pump's suction, bar gauge
        Real Reserve = 0;        // added to the pump head, percent
        Real Wirkungsgrad = 0;   // the pump's efficiency, percent; 0: not given
        bool operator==(const Netzwerte&) const = default;
    };
    Netzwerte Netz;
    QStringList Fremde_Zeilen;

    // The data folder the runs' medium files are read from (memory only); the fingerprint of a
    // run's results covers its medium file's bytes.
    QString Datenordner;

    // Watches the part routines while set (not owned); never changes a result.
    Rechenbeobachter* Beobachter = nullptr;
    // Watched and stopped by another thread while set (not owned; see Rechenfortschritt).
    Rechenfortschritt* Fortschritt = nullptr;

    StrangRecord& Akt() { return Straenge[Akt_Strang]; }
    const StrangRecord& Akt() const { return Straenge[Akt_Strang]; }
    TeilRecord& Teil(int i) { return Teile[Akt_Strang][i]; }
    const TeilRecord& Teil(int i) const { return Teile[Akt_Strang][i]; }
};

// What a run without a medium shows in place of the medium file's name.
inline constexpr char Kein_Medium[] = "Kein Medium";

// Run and project defaults.
void Strang_Initialisieren(Projekt& P, int s);
// A run without a medium: no medium file, no densities, viscosities, velocity or regime, and
// the start state 20 °C at 1 bar gauge (293 K, 2 bar absolute).
void Medium_und_Startzustand_Leeren(StrangRecord& r);
void Projekt_Neu(Projekt& P);
// The current gas and liquid as a new project has them: named "Keines", empty table.
void Aktuelle_Medien_Leeren(Projekt& P);
