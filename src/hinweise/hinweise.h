// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "projekt.h"

#include <QJsonArray>
#include <QString>
#include <vector>

// Notes on the validity of a result. Notes never stop a calculation and are not saved with the
// project; they come with every calculation.

// In the order in which they are listed to the user.
enum class Hinweisart {
    Uebergang,
    Regimegrenze,
    Gas_Druckverlust,
    Mach,
    Geschwindigkeit,
    Tabelle,
    Dampfdruck,
    Konvergenz,
    Abzweig, // a T-piece's branch flow that the run cannot give or take
    Eingabe, // an input that switches a part of the calculation off
    Formel,  // which formula today's method took where the data decide it
    Verfahren,
};

enum class Hinweisstufe { Hinweis, Warnung };

// The method whose calculation a note concerns.
enum class Hinweisverfahren { Klassisch, Heute };

struct Hinweis {
    int Teil = 0; // 0: the whole run
    Hinweisart Art = Hinweisart::Uebergang;
    Hinweisstufe Stufe = Hinweisstufe::Hinweis;
    Hinweisverfahren Verfahren = Hinweisverfahren::Klassisch;
    QString Text;
    double Wert = 0;

    bool operator==(const Hinweis&) const = default;
};

// Limits the user can set in the options.
struct Hinweisgrenzen {
    Real w_Fluessigkeit = 3; // m/s
    Real w_Gas = 30;         // m/s
};

// The names used in the command-line tool's JSON output.
QString Hinweisart_Name(Hinweisart art);
QString Hinweisstufe_Name(Hinweisstufe stufe);
QString Hinweisverfahren_Name(Hinweisverfahren verfahren);

// [{"teil", "art", "stufe", "verfahren", "text", "wert"}, ...]
QJsonArray Hinweise_Json(const std::vector<Hinweis>& hinweise);

// Orders notes by part (the run's own notes last), then by kind and method.
void Hinweise_Ordnen(std::vector<Hinweis>& hinweise);

// Saturation pressure of water at T (°C) in bar, IAPWS-IF97 region 4; 0 outside 0.01..373.946 °C.
Real Dampfdruck_Wasser(Real T);

// A bound of the saturation pressure (bar) a water run can meet: that of the warmer of its start
// and the air temperature, with a margin, since the medium only tends towards the air; infinite
// near the critical point, where the bound would not hold. A pressure above it never boils.
Real Dampfdruck_Schranke(Real T_anfang, Real T_luft);

// True for media whose vapour pressure is taken as that of water.
bool Ist_Wassermedium(const QString& mediumname);

// Thresholds shared by both methods.
namespace Hinweisschwelle {
constexpr Real Re_Laminar = 2320;
constexpr Real Re_Turbulent = 4000;
constexpr Real Grenze_Abstand = 0.02; // relative distance to a regime bound of the classic method
constexpr Real Dp_Teil = 0.10;   // gas: pressure loss of one part / its absolute inlet pressure
constexpr Real Dp_Strang = 0.40; // gas: pressure loss of the run / its absolute start pressure
constexpr Real Mach_Hinweis = 0.3;
constexpr Real Mach_Warnung = 0.7;
constexpr Real Konvergenz = 0.01;       // relative change when the loops are doubled
constexpr Real Verfahren = 0.05;        // relative difference of the two methods
constexpr Real Verfahren_dp_min = 1e-6; // bar
constexpr Real Verfahren_dT_min = 1e-3; // K
} // namespace Hinweisschwelle

// Texts, one per kind; numbers are written the German way.
namespace Hinweistext {
QString Uebergang(Real Re);
// The same with the pressure loss of the part had the flow been turbulent (bar) and how much
// larger that is than the one calculated.
QString Uebergang_Turbulent(Real Re, Real dp_turbulent, Real mehr);
// A T-piece of type 5 or 6 by the classic formula (the handbook has none).
QString TStueck_Alte_Formel(int typ);
// A liquid without thermal conductivity: the heat loss leaves the inner film out.
QString Ohne_Innenfilm(const QString& medium);
// A real gas: its compressibility factor at the run's start and end.
QString Realgas(Real Z_anfang, Real Z_ende);
QString Regimegrenze(Real Re, Real grenze, int faktor);
QString Gas_Druckverlust_Teil(Real anteil);
QString Gas_Druckverlust_Strang(Real anteil);
QString Mach(Real M);
// abzweig: the velocity in a T-piece's branch.
QString Geschwindigkeit(Real w, Real grenze, bool abzweig = false);
QString Tabelle(Real T, Real von, Real bis);
QString Dampfdruck(Real p, Real T, Real ps);
QString Konvergenz(Real aenderung, int schleifen);
QString Verfahren_dp(Real abweichung, Real dp_klassisch, Real dp_heute);
QString Verfahren_dT(Real abweichung, Real dT_klassisch, Real dT_heute);
// Several parts with the same causes: `teile` names them, `teil` is the one with the largest
// difference `abweichung`.
QString Verfahren_dp_Teile(const QString& teile, int teil, Real abweichung, Real dp_klassisch,
                           Real dp_heute);
// A note on the difference of the methods ending in its causes ("… ab (…): <Ursache>.");
// unchanged when there are none.
QString Mit_Ursache(const QString& text, const QString& ursache);
QString Abzweig(Real q2, Real q);
QString Waermeleitfaehigkeit_Null(bool daemmung);
} // namespace Hinweistext

// Notes on inputs of run s by method `verfahren`: a heat conductivity of 0 where the heat loss is
// calculated (it switches the heat loss off), and for the classic method a T-piece whose branch
// flow exceeds the run's (its result is unusable; today's method refuses such a T-piece).
std::vector<Hinweis> Eingabehinweise(const Projekt& P, int s, Hinweisverfahren verfahren);
