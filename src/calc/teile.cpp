// SPDX-License-Identifier: GPL-3.0-or-later
#include "teile.h"

#include "arithmetik.h"
#include "beobachter.h"
#include "fortschritt.h"
#include "meldungen.h"
#include "nachschlagen.h"
#include "tstueck.h"
#include "waerme.h"
#include "zahlen.h"
#include "zustand.h"

#include <optional>

const QString Meldung_Druck_viel_groesser = QStringLiteral(
    "Der Flusszehrung im gerade berechnetem Teil ist viel grösser als der vorhandene Druck");
const QString Meldung_Druck_groesser = QStringLiteral(
    "Der Flusszehrung im gerade berechnetem Teil ist grösser als der vorhandene Druck");
const QString Meldung_TStueck_Eingabe =
    QStringLiteral("Das gerade berechnete T-Stück kann nicht berechnet werden da die Eingabedaten "
                   "fehlerhaft sind");
const QString Meldung_TStueck_Laufzeit =
    QStringLiteral("Das gerade berechnete T-Stück kann nicht berechnet werden da ein "
                   "Laufzeitfehler aufgetreten ist");

namespace {

Real querschnitt(Real d_mm)
{
    const Real d = d_mm / 1000;
    return Pi / 4 * (d * d);
}

void tabelle_verlassen(Projekt& P, int teil, Real T)
{
    if (P.Beobachter)
        P.Beobachter->Tabelle_Verlassen(teil, T);
}

// Density at (p, T) in part teil; false after showing the look-up's message when the table has
// no value.
bool dichte_am_punkt(Projekt& P, int teil, const Tabellensuche* tabelle, Real& rho, Real p, Real T)
{
    const StrangRecord& r = P.Akt();
    if (r.ist_Gas()) {
        rho = Gasdichte(p, T, r.DichteNorm);
        return true;
    }
    if (tabelle ? Dichte_Bei(P, *tabelle, rho, T) : Dichte_Bei(P, rho, T))
        return true;
    tabelle_verlassen(P, teil, T);
    Meldung_Zeigen(P.Tabellenmeldung, Meldungsart::Information);
    return false;
}

// The state of the medium at one point of a part. The run record stays unchanged while a part
// is calculated, so its data and the liquid's prepared table are taken once.
struct Punkt {
    Punkt(Projekt& P, int teil)
        : P(P), r(P.Akt()), gas(r.ist_Gas()), tabelle(P.Akt_Fluessigkeit), teil(teil)
    {
        A = querschnitt(r.D);
    }

    Projekt& P;
    const StrangRecord& r;
    const bool gas;
    const Tabellensuche tabelle;
    const int teil;
    Real A = 0;
    Real rho = 0, Q = 0, w = 0, nu = 0, eta = 0;
    std::uint8_t Bereich = Bereich_Leer;
    Real Re = 0, La = 0;
    bool reibung_ok = false;

    void einlass_merken(TeilRecord& t) const
    {
        t.Einlass = {w, Re, La, true};
        t.Einlass.m = r.DichteNorm * r.QNorm; // the classic run keeps its flow throughout
    }
    // After the last sub-step the point is the part's outlet.
    void auslass_merken(TeilRecord& t, Real dp_statisch) const
    {
        t.Einlass.w_Aus = w;
        t.Einlass.dp_statisch = dp_statisch;
    }
    // The change of pressure by the rise dz over one of N sub-steps, with the density here, bar.
    Real statisch(Real dz, int N) const { return pruefen(rho * 9.81L * dz / N / 100000); }

    // False after showing the look-up's message; throws Rechenfehler on an arithmetic fault.
    bool berechnen(Real p, Real T)
    {
        if (!dichte_am_punkt(P, teil, &tabelle, rho, p, T))
            return false;
        Q = pruefen(teilen(r.DichteNorm, rho) * r.QNorm);
        w = teilen(teilen(Q, A), 3600);
        if (!gas && !Viskositaet_Bei(P, tabelle, nu, T)) {
            tabelle_verlassen(P, teil, T);
            Meldung_Zeigen(P.Tabellenmeldung, Meldungsart::Information);
            return false;
        }
        eta = Gasviskositaet(T, r.VdynNorm, r.c);
        reibung_ok =
            Reibung_am_Punkt(Bereich, Re, La, w, rho, nu, eta, r.D, r.k, gas) == Reibung::Berechnet;
        if (P.Beobachter)
            P.Beobachter->Punkt_Berechnet({teil, p, T, rho, w, Re, La, Bereich, reibung_ok});
        return true;
    }
};

void warnen(const QString& text)
{
    Meldung_Zeigen(text, Meldungsart::Warnung);
}

} // namespace

bool Rohr_Berechnen(Projekt& P, int i, Real& dp, Real& dT, Real p, Real T, Real& Zeta)
{
    dp = dT = Zeta = 0;
    const StrangRecord& r = P.Akt();
    const Real D = r.D;
    if (p < Vorhanden || T + 273 < Vorhanden || D < Vorhanden)
        return false;
    const Real L = P.Teil(i).Stueck;
    const int N = P.Anz_Schleifen;
    const bool gas = r.ist_Gas();
    const std::optional<Waermeverlust> waerme =
        r.Waerme_berechnen ? std::optional<Waermeverlust>(r) : std::nullopt;
    const Real dz = P.Teil(i).Zusatz.Hoehe;
    Real dp_statisch = 0;
    try {
        Punkt z(P, i);
        if (!z.berechnen(p, T))
            return false;
        z.einlass_merken(P.Teil(i));
        if (!z.reibung_ok) // no friction factor at the inlet: the pipe cannot be calculated
            return false;
        for (int j = 1; j <= N; ++j) {
            Abbruch_Pruefen(P.Fortschritt);
            const Real zeta_j = z.La * teilen(1000, D) / N;
            Real dp_j;
            if (!gas) {
                dp_j = pruefen(L * z.La / D * z.w * z.w / 19.62L * 0.102L * z.rho / N);
            } else {
                const Real X = pruefen(z.La * (1000 / D) * (z.rho / 19.62L) *
                                       teilen(2 * z.w * z.w, p * 10000));
                const Real Y = 1 - X;
                if (!(Y > 0)) {
                    warnen(Meldung_Druck_viel_groesser);
                    dp = dT = Zeta = 0;
                    return false;
                }
                dp_j = pruefen((1 - wurzel(Y)) * L * p * 1.02L / N);
            }
            if (dz != 0) {
                const Real s_j = z.statisch(dz, N);
                dp_j += s_j;
                dp_statisch += s_j;
            }
            if (p - dp_j < 0) {
                warnen(Meldung_Druck_groesser);
                dp = dT = Zeta = 0;
                return false;
            }
            Zeta += zeta_j;
            dp += dp_j;
            const Real dT_j = waerme ? pruefen(waerme->je_Meter(T + 273) * L / N) : 0;
            dT += dT_j;
            p -= dp_j;
            T -= dT_j;
            if (!z.berechnen(p, T))
                return false;
        }
        z.auslass_merken(P.Teil(i), dp_statisch);
        return true;
    } catch (const Rechenfehler&) {
        dp = dT = Zeta = 0;
        return false;
    }
}

bool Zeta_Element_Berechnen(Projekt& P, int i, Real& dp, Real& dT, Real p, Real T)
{
    dp = dT = 0;
    const Real D = P.Akt().D;
    if (p < Vorhanden || T + 273 < Vorhanden || D < Vorhanden)
        return false;
    const Real n = P.Teil(i).Stueck;
    const Real zeta = P.Teil(i).Zeta;
    const int N = P.Anz_Schleifen;
    const Real dz = P.Teil(i).Zusatz.Hoehe;
    Real dp_statisch = 0;
    try {
        Punkt z(P, i);
        if (!z.berechnen(p, T))
            return false;
        z.einlass_merken(P.Teil(i));
        for (int j = 1; j <= N; ++j) {
            Abbruch_Pruefen(P.Fortschritt);
            const Real X = pruefen(teilen(2 * z.w * z.w, p * 10000) * (z.rho / 19.62L) * zeta);
            Real dp_j = pruefen((1 - wurzel(1 - X)) * n * p * 1.02L / N);
            if (dz != 0) {
                const Real s_j = z.statisch(dz, N);
                dp_j += s_j;
                dp_statisch += s_j;
            }
            if (p - dp_j < Vorhanden) {
                warnen(Meldung_Druck_groesser);
                dp = dT = 0;
                return false;
            }
            dp += dp_j;
            p -= dp_j;
            T -= dT;
            if (!z.berechnen(p, T))
                return false;
        }
        z.auslass_merken(P.Teil(i), dp_statisch);
        return true;
    } catch (const Rechenfehler&) {
        dp = dT = 0;
        return false;
    }
}

bool T_Stueck_Zeta(Projekt& P, int i, Real& Zeta)
{
    TeilRecord& t = P.Teil(i);
    const StrangRecord& r = P.Akt();
    if (t.d2_innen < Vorhanden || t.Q2 < Vorhanden) {
        warnen(Meldung_TStueck_Eingabe);
        t.Zeta = 0;
        return false;
    }
    try {
        const Real A = querschnitt(r.D);
        const Real A2 = querschnitt(t.d2_innen);
        Real rho = 0;
        if (!dichte_am_punkt(P, i, nullptr, rho, t.P_Anfang + 1, t.T_Anfang))
            return false;
        const Real Q = pruefen(teilen(r.DichteNorm, rho) * r.QNorm);
        Real Q2o = 0;
        switch (t.Q2_Einheit) {
        case Einheit_Nm3: Q2o = pruefen(teilen(r.DichteNorm, rho) * t.Q2); break;
        case Einheit_Kg: Q2o = teilen(t.Q2, rho); break;
        case Einheit_Bm3: Q2o = t.Q2; break;
        default: break; // no unit: no branch flow
        }
        const Real w = teilen(teilen(Q, A), 3600);
        Zeta = TStueck_Zeta(t.Typ, t.Abzweigwinkel, w, Q, Q2o, A, A2);
        return true;
    } catch (const Rechenfehler&) {
        warnen(Meldung_TStueck_Laufzeit);
        t.Zeta = 0;
        return false;
    }
}

namespace {

// Copies Q2 into the field of its own unit, then computes the other two from the run's start state.
template <typename Formel>
bool q2_umrechnen(Projekt& P, int s, int i, Real TeilRecord::*eigenes, Real TeilRecord::*erstes,
                  Real TeilRecord::*zweites, bool braucht_dichte_norm, Formel formel, bool texte)
{
    TeilRecord& t = P.Teile[s][i];
    const StrangRecord& r = P.Straenge[s];
    t.*eigenes = t.Q2;
    const Real dichte_norm = braucht_dichte_norm ? r.DichteNorm : 1;
    if (!alle_vorhanden({r.Tabs, r.Pabs, t.*eigenes, dichte_norm, r.DichteBetr}))
        return false;
    try {
        formel(r, t);
    } catch (const Rechenfehler&) {
        t.*erstes = 0;
        t.*zweites = 0;
        return false;
    }
    if (texte)
        Strangtexte_Fuellen(P, P.Akt_Strang);
    return true;
}

Real betr_aus_norm(const StrangRecord& r, Real norm)
{
    if (r.ist_Gas())
        return pruefen(teilen(1, r.Pabs) * norm * r.Tabs / 273);
    return teilen(norm * r.DichteNorm, r.DichteBetr);
}

} // namespace

namespace {

bool q2_aus_nm3(Projekt& P, int s, int i, bool texte)
{
    return q2_umrechnen(
        P, s, i, &TeilRecord::Q2_Norm, &TeilRecord::Q2_Betr, &TeilRecord::Q2_Kg, true,
        [](const StrangRecord& r, TeilRecord& t) {
            t.Q2_Betr = betr_aus_norm(r, t.Q2_Norm);
            t.Q2_Kg = pruefen(r.DichteNorm * t.Q2_Norm);
        },
        texte);
}

bool q2_aus_bm3(Projekt& P, int s, int i, bool texte)
{
    return q2_umrechnen(
        P, s, i, &TeilRecord::Q2_Betr, &TeilRecord::Q2_Norm, &TeilRecord::Q2_Kg, false,
        [](const StrangRecord& r, TeilRecord& t) {
            t.Q2_Norm = r.ist_Gas() ? teilen(t.Q2_Betr, teilen(1, r.Pabs) * r.Tabs / 273)
                                    : teilen(t.Q2_Betr * r.DichteBetr, r.DichteNorm);
            t.Q2_Kg = pruefen(r.DichteNorm * t.Q2_Norm);
        },
        texte);
}

bool q2_aus_kg(Projekt& P, int s, int i, bool texte)
{
    return q2_umrechnen(
        P, s, i, &TeilRecord::Q2_Kg, &TeilRecord::Q2_Norm, &TeilRecord::Q2_Betr, true,
        [](const StrangRecord& r, TeilRecord& t) {
            t.Q2_Norm = teilen(t.Q2_Kg, r.DichteNorm);
            t.Q2_Betr = betr_aus_norm(r, t.Q2_Norm);
        },
        texte);
}

} // namespace

bool Q2_aus_Nm3(Projekt& P, int s, int i)
{
    return q2_aus_nm3(P, s, i, true);
}

bool Q2_aus_Bm3(Projekt& P, int s, int i)
{
    return q2_aus_bm3(P, s, i, true);
}

bool Q2_aus_Kg(Projekt& P, int s, int i)
{
    return q2_aus_kg(P, s, i, true);
}

Q2_Umrechnung Q2_Umrechnen(Projekt& P, int s, int i)
{
    switch (P.Teile[s][i].Q2_Einheit) {
    case Einheit_Nm3:
        return q2_aus_nm3(P, s, i, false) ? Q2_Umrechnung::Umgerechnet : Q2_Umrechnung::Fehler;
    case Einheit_Bm3:
        return q2_aus_bm3(P, s, i, false) ? Q2_Umrechnung::Umgerechnet : Q2_Umrechnung::Fehler;
    case Einheit_Kg:
        return q2_aus_kg(P, s, i, false) ? Q2_Umrechnung::Umgerechnet : Q2_Umrechnung::Fehler;
    default: return Q2_Umrechnung::Keine;
    }
}
