// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The calculation "nach heutigem Stand": Darcy-Weisbach with Colebrook-White, compressible
// isothermal gas flow, and heat loss through pipe wall and insulation with natural and forced
// convection and radiation outside.
//
// Everything inside is SI: pressures in Pa absolute, temperatures in K, lengths in m, mass
// flows in kg/s, pressure and temperature differences as inlet minus outlet. Conversions from
// and to the project's units (bar gauge, °C, mm, m³/h) are the adapters at the end of this
// header. Nothing here reads a global project.

#include <QString>
#include <optional>
#include <vector>

struct StrangRecord;
struct TeilRecord;
struct MediumFrecord;
struct MediumGrecord;

namespace heute {

constexpr double p_Norm = 101325.0; // Pa, normal pressure
constexpr double T_Norm = 273.15;   // K, normal temperature (0 °C)
constexpr double Pa_je_bar = 1e5;
// Relative difference up to which two mass flows count as equal.
constexpr double Mengentoleranz = 1e-9;

// A point of the run.
struct Zustand {
    double p = 0; // Pa absolute
    double T = 0; // K
};

// The medium. A gas follows the ideal-gas law from its normal density, or Peng-Robinson's
// equation when its critical data are known, and Sutherland's law for its viscosity; a liquid's
// density and kinematic viscosity come from its temperature table.
struct Medium {
    bool gas = false;
    double rho_N = 0; // kg/m³: gas at 0 °C and 1.01325 bar; liquid at 20 °C
    double eta_N = 0; // gas: dynamic viscosity at 0 °C, Pa s
    double C = 0;     // gas: Sutherland constant, K
    // Gas: real gas with critical temperature (K), critical pressure (Pa) and acentric factor.
    bool realgas = false;
    double Tkrit = 0, pkrit = 0, omega = 0;
    // Liquid table, ascending in temperature: K, kg/m³, m²/s.
    std::vector<double> T, rho, nu;
    // Liquid: ordinary water (conductivity by IAPWS), else the conductivity per table row,
    // W/(m K), when the medium file gives it.
    bool wasser = false;
    std::vector<double> lambda;
};

// Density and dynamic viscosity at a point.
struct Stoffwerte {
    double rho = 0; // kg/m³
    double eta = 0; // Pa s
};

// The run's pipe and what surrounds it.
struct Rohr {
    double D = 0; // inner diameter, m
    double k = 0; // roughness, m
};

struct Waerme {
    bool berechnen = false;
    double Ad = 0;          // outer diameter of the pipe, m
    double s_iso = 0;       // insulation thickness, m (0: bare pipe)
    double lambda_rohr = 0; // W/(m K)
    double lambda_iso = 0;  // W/(m K)
    double w_luft = 0;      // air velocity across the pipe, m/s
    double T_luft = 0;      // K
    double eps = 0.9;       // emissivity of the outer surface
    double cp = 0;          // heat capacity of the medium, J/(kg K)
};

enum class Art { Leer, Rohr, Element, TStueck };

struct Teil {
    Art art = Art::Leer;
    double L = 0;       // pipe: length, m
    double n = 1;       // element, T-piece: count
    double zeta = 0;    // element: zeta value of one element
    double n_ft = 0;    // element the handbook covers: K = n_ft f_T of the run's pipe (0: zeta)
    double bohrung = 0; // element: an orifice plate's bore, m; its zeta follows the Reynolds number
    // T-piece: type 1..6, branch angle in degrees, branch inner diameter (m), branch flow as
    // entered in the unit Q2_Einheit (0 m³/h at norm state, 1 m³/h at the inlet state, 2 kg/h).
    int Typ = 0;
    int Winkel = 90;
    double d2 = 0;
    double Q2 = 0;
    int Q2_Einheit = 0;
    double dz = 0;  // rise over the part, m (positive upward)
    QString fehler; // why the part's entry cannot be calculated; empty when it can
};

struct Strang {
    Medium medium;
    Rohr rohr;
    Waerme waerme;
    Zustand anfang;
    double m = 0; // mass flow at the run's start, kg/s
    std::vector<Teil> teile;
};

// Per part: the inlet state, the differences over the part and the flow quantities at its inlet.
struct Teilergebnis {
    Zustand ein;
    double dp = 0;       // Pa; negative when the pressure rises (a T-piece can recover pressure)
    double dT = 0;       // K; negative when the medium warms up
    double zeta = 0;     // pipe: mean lambda / D in 1/m; element: its zeta; T-piece: computed zeta
    double n_ft = 0;     // element the handbook covers: zeta = n_ft f_T (else 0)
    double m = 0;        // mass flow through the part, kg/s (a T-piece: the flow arriving)
    double m_hinter = 0; // mass flow leaving the part into the run, kg/s
    double m2 = 0;       // T-piece: branch flow as entered, kg/s
    double rho = 0, w = 0, Re = 0, lambda = 0; // at the inlet; lambda 0 for elements
    double dp_statisch = 0;                    // Pa, the share of the rise in dp
    bool unsicher = false; // a sub-step lay between the laminar and the turbulent range
    // A pipe with unsicher: its pressure loss, Pa, had the flow been turbulent in the transition
    // band (Colebrook-White at the same Reynolds numbers).
    double dp_turbulent = 0;
};

struct Strangergebnis {
    bool berechnet = false;
    int fehlerteil = 0; // number of the part that failed (1-based), 0 when none did
    QString meldung;    // German text of the failure
    std::vector<Teilergebnis> teile;
    Zustand ende;
    double dp = 0; // Pa, start minus end
    double dT = 0; // K, start minus end
};

// One sub-step of the final integration, handed to a Beobachter.
struct Schritt {
    int teil = 0; // 1-based
    double x = 0; // distance of the sub-step's end from the part's inlet, m
    Zustand z;    // at the end of the sub-step
    Stoffwerte s; // at the end of the sub-step
    double w = 0, Re = 0, lambda = 0;
    double Mach = 0;      // w / sqrt(p / rho), the isothermal Mach number (gas only)
    double w_abzweig = 0; // velocity in a T-piece's branch, m/s
};

// Receives every sub-step of the converged integration. Costs nothing when none is given.
class Beobachter {
  public:
    virtual ~Beobachter() = default;
    virtual void schritt(const Schritt& s) = 0;
    // A part has been calculated (nr 1-based).
    virtual void teil(int nr, const Teilergebnis& e)
    {
        (void)nr;
        (void)e;
    }
};

// --- Formulas ---

// Reynolds number w D / nu.
double Reynolds(double w, double D, double rho, double eta);

// Darcy friction factor: 64/Re below 2320, Colebrook-White from 4000, blended in between.
// relative_rauheit = k / D.
double Reibungszahl(double Re, double relative_rauheit);

// Colebrook-White solved to machine precision.
double Colebrook(double Re, double relative_rauheit);

// True between 2320 and 4000, where the friction factor is uncertain.
bool Im_Uebergang(double Re);

// Compressibility factor Z = p / (rho R T) of a gas by Peng-Robinson (alpha after Boston-Mathias
// above the critical temperature); T, Tkrit in K, p, pkrit in Pa.
double Peng_Robinson_Z(double T, double p, double Tkrit, double pkrit, double omega);
// Z of the medium: Peng-Robinson for a real gas, else 1.
double Realgasfaktor(const Medium& m, double p, double T);

// Properties at a point; false with a German message when the liquid table does not cover T.
// A gas's density: rho_N p T_N Z(p_N, T_N) / (p_N T Z(p, T)).
bool Stoffwerte_Bei(const Medium& m, Zustand z, Stoffwerte& aus, QString* meldung);

// Outlet pressure of an isothermal gas flow with mass flux G (kg/(m² s)) and p/rho = RT
// (J/kg) through a resistance K (lambda L / D or zeta): p1² - p2² = G² RT (K + 2 ln(p1/p2)).
// False when the flow would reach the isothermal sound speed sqrt(p/rho).
bool Isotherm_Austritt(double p1, double G, double RT, double K, double& p2);

// Outer heat-transfer coefficient (convection + radiation) of a horizontal cylinder of diameter
// Da at surface temperature Ts in air at T_luft with cross-flow w_luft, W/(m² K).
double Alpha_Aussen(double Da, double Ts, double T_luft, double w_luft, double eps);

// Heat flow per metre of pipe (W/m) from the medium at Tm to the air; negative when the air is
// warmer. The inner film (coefficient alpha_innen, W/(m² K)) in series when it is above 0.
double Waermestrom(const Waerme& w, double D, double Tm, double alpha_innen = 0);

// Thermal conductivity (W/(m K)) of ordinary water at T (K) and rho (kg/m³) after IAPWS 2011
// without the critical enhancement.
double Waermeleitfaehigkeit_Wasser(double T, double rho);
// Molar mass (kg/mol) of a gas from its norm density.
double Molmasse(double rho_N);
// Thermal conductivity of a gas from its viscosity (Pa s), cp (J/(kg K)) and molar mass
// (kg/mol), by the modified Eucken relation.
double Waermeleitfaehigkeit_Eucken(double eta, double cp, double M);
// The medium's conductivity at a point with properties st; none when the medium has no data.
std::optional<double> Waermeleitfaehigkeit(const Medium& m, Zustand z, const Stoffwerte& st,
                                           double cp);
// Whether the medium has what its conductivity needs (else the pipe has no inner film).
bool Hat_Waermeleitfaehigkeit(const Medium& m, double cp);
// Inner Nusselt number of a pipe: 3.66 up to Re 2300, Gnielinski from 4000, linear between.
double Gnielinski(double Re, double Pr);
double Nusselt_Innen(double Re, double Pr);
// Inner heat-transfer coefficient, W/(m² K), for mass flux G (kg/(m² s)) in diameter D (m).
double Alpha_Innen(double G, double D, double eta, double cp, double lambda);

// --- The handbook (Crane TP-410, 2009) ---

// Friction factor of clean commercial steel in fully turbulent flow for inner diameter D (m),
// as fluids' ft_Crane defines it.
double Ft_Crane(double D);

// K of a T-piece of type 1..4 referred to the combined flow in the run's pipe: T1 the dividing
// branch, T2 the dividing straight leg, T3 the joining branch, T4 the joining straight leg.
// D and d2 are the inner diameters of the run and the branch, m_gerade and m_abzweig the flows
// through the straight leg and the branch (any one unit), winkel the branch angle in degrees.
// May be negative (the straight leg recovers pressure); NaN for other types.
double TStueck_K_Crane(int Typ, double winkel, double D, double d2, double m_gerade,
                       double m_abzweig);

// K / f_T of a smooth bend of radius ratio r/d turning `winkel` degrees, and of a mitre bend.
double Bogen_n_Crane(double r_d, double winkel);
double Gehrung_n_Crane(double winkel);

// Entrance from a tank (flush, rounding radius r/d; 0 sharp-edged), a pipe projecting into the
// tank, and the exit into a tank.
double Einlauf_K_Crane(double r_d);
double Einlauf_vorstehend_K_Crane();
double Auslauf_K_Crane();

// K / f_T of a list entry of the parts page (its name and the zeta the list gave it) in a run of
// inner diameter D (m); none for entries the handbook does not cover and for the user's own
// elements.
std::optional<double> Element_n_Crane(const QString& benennung, double zeta, double D);
// "K = 8·f_T" for such an entry, else empty.
QString Element_K_Text(const QString& benennung, double zeta, double D);

// --- The run ---

Strangergebnis Strang_Berechnen(const Strang& s, Beobachter* beobachter = nullptr);

// --- Adapters from the project's records (units of the project) ---

// The run with its first `anzahl` parts. A gas takes its norm values from the run record (as
// the run data page sets them from the medium file); a liquid its table from `fluessigkeit`.
// A gas's critical data come from `gas` (its medium file) when given.
Strang Strang_aus_Projekt(const StrangRecord& r, const TeilRecord* teile, int anzahl,
                          const MediumFrecord& fluessigkeit, double emissionsgrad,
                          const MediumGrecord* gas = nullptr);

// Whether a liquid of this name is ordinary water (not a mixture such as "Wasser-Glykol").
bool Ist_Wasser(const QString& mediumname);

inline double bar_Ueberdruck(double p)
{
    return (p - p_Norm) / Pa_je_bar;
}
inline double Grad_C(double T)
{
    return T - T_Norm;
}

} // namespace heute
