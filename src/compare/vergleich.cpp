// SPDX-License-Identifier: GPL-3.0-or-later
#include "vergleich.h"

#include "elemente.h"
#include "fehler.h"
#include "fortschritt.h"
#include "heute_hinweise.h"
#include "klassisch.h"
#include "meldungen.h"
#include "strang.h"
#include "zahlen.h"

#include <QLocale>
#include <cmath>
#include <memory>
#include <numbers>

// The part count is clamped into 0..Max_Teile, so a negative Anz_Teile gives a run with no parts.
// The observer may be null, as in the one-argument calls below.
heute::Strangergebnis Heute_Berechnen(const Projekt& P, heute::Beobachter* beobachter)
{
    const StrangRecord& r = P.Akt();
    const heute::Strang s = heute::Strang_aus_Projekt(
        r, P.Teile[P.Akt_Strang].begin(), std::clamp(r.Anz_Teile, 0, Max_Teile), P.Akt_Fluessigkeit,
        static_cast<double>(P.Emissionsgrad), &P.Akt_Gas);
    return heute::Strang_Berechnen(s, beobachter);
}

namespace {

// The run's velocity, Reynolds number, friction factor and regime at its start as today's
// method finds them, for the run data page and the reports (the regime bounds of the pipe
// flow: laminar below 2320, smooth below Re k/D = 65, rough above 1300, else in between).
void anfangswerte_heute(StrangRecord& r, const heute::Strang& s)
{
    heute::Stoffwerte st;
    // Pipe cross-section πD²/4; for example, D = 0.1 gives about 0.007854.
    const double A = std::numbers::pi * s.rohr.D * s.rohr.D / 4;
    // When the properties at the start cannot be found, or area or density is not positive, the
    // record keeps its old values.
    if (!heute::Stoffwerte_Bei(s.medium, s.anfang, st, nullptr) || A <= 0 || st.rho <= 0)
        return;
    // Velocity from mass flow: m = 1, rho = 1000 and A = 0.007854 give about 0.127.
    const double w = s.m / (st.rho * A);
    const double Re = heute::Reynolds(w, s.rohr.D, st.rho, st.eta);
    // The negated test also rejects a NaN Reynolds number.
    if (!(Re > 0))
        return;
    const double relativ = s.rohr.k / s.rohr.D;
    r.W = w;
    r.Re = Re;
    r.La = heute::Reibungszahl(Re, relativ);
    const double rk = Re * relativ;
    // Between 2320 and 4000 the flow counts as transition whatever the roughness. Above that,
    // Re·k/D decides: at Re = 1e5, k/D = 0.0005 gives 50, which is smooth; 0.02 gives 2000, which
    // is rough; 0.005 gives 500, which is transition.
    r.Stroemungsbereich = Re < 2320   ? Bereich_Laminar
                          : Re < 4000 ? Bereich_Uebergang
                          : rk < 65   ? Bereich_Glatt
                          : rk > 1300 ? Bereich_Rauh
                                      : Bereich_Uebergang;
}

// Stores a result "nach heutigem Stand" of the current run with its parts and the run, or shows
// its failure.
bool heute_uebernehmen(Projekt& P, const heute::Strangergebnis& e)
{
    // On failure no record is changed. A fehlerteil of 0 means the run as a whole failed, and its
    // message is shown alone.
    if (!e.berechnet) {
        if (e.fehlerteil == 0) {
            Meldung_Zeigen(e.meldung, Meldungsart::Fehler);
        } else {
            // One message, the reason on its second line, as the classic calculation says it.
            Meldung_Zeigen(Meldung_Berechnungsfehler + QString::number(e.fehlerteil) + u'\r' +
                               e.meldung,
                           Meldungsart::Fehler);
        }
        // The caller learns of the failure only through this result; the message is already shown.
        return false;
    }
    // The part count comes from the result, not from Anz_Teile.
    const int n = static_cast<int>(e.teile.size());
    const Real rho_N = P.Akt().DichteNorm;
    // The run without its parts: its medium (with a real gas's data) and pipe.
    const heute::Strang lauf =
        heute::Strang_aus_Projekt(P.Akt(), P.Teile[P.Akt_Strang].begin(), 0, P.Akt_Fluessigkeit,
                                  static_cast<double>(P.Emissionsgrad), &P.Akt_Gas);
    // One diameter for the whole run, so every part's outlet velocity uses the same area.
    const double A = std::numbers::pi * lauf.rohr.D * lauf.rohr.D / 4;
    for (int i = 1; i <= n; ++i) {
        const heute::Teilergebnis& h = e.teile[static_cast<std::size_t>(i - 1)];
        // Parts are numbered from 1, so the result index is i - 1.
        TeilRecord& t = P.Teil(i);
        // Values are converted into the record's units with Grad_C, bar_Ueberdruck and Pa_je_bar.
        t.T_Anfang = heute::Grad_C(h.ein.T);
        t.P_Anfang = heute::bar_Ueberdruck(h.ein.p);
        t.dp_Teil = h.dp / heute::Pa_je_bar;
        t.dt_Teil = h.dT;
        // Inlet velocity, Reynolds number and friction factor; the last field is true only for a
        // positive velocity.
        t.Einlass = {h.w, h.Re, h.lambda, h.w > 0};
        // The per-second mass flow times 3600 gives the hourly value.
        t.Einlass.m = h.m * 3600;
        t.Einlass.dp_statisch = h.dp_statisch / heute::Pa_je_bar;
        // The outlet is the next part's inlet, the run's end after the last part.
        const heute::Zustand aus = i < n ? e.teile[static_cast<std::size_t>(i)].ein : e.ende;
        heute::Stoffwerte st;
        // If the outlet properties cannot be found, w_Aus keeps its previous value.
        if (heute::Stoffwerte_Bei(lauf.medium, aus, st, nullptr) && st.rho > 0 && A > 0)
            t.Einlass.w_Aus = h.m_hinter / (st.rho * A);
        // Fittings take today's zeta. Elements and empty parts keep their own unless Zusatz states
        // a value.
        if (t.Typ != Typ_Element && t.Typ != Typ_Leer)
            t.Zeta = h.zeta;
        else if (const auto zeta_angabe = Zeta_Aus_Angabe(t.Zusatz, P.Akt().D))
            t.Zeta = *zeta_angabe; // an element given by Kv, an orifice or a change of size
        // The K source of an element comes from its Zusatz entry, else Handbuch when today's
        // method found an n_ft, else Zeta. Types 1–4 are Crane and 5–6 are Formel.
        if (t.Typ == Typ_Element) {
            const Kquelle angabe = Angabequelle(t.Zusatz, P.Akt().D);
            t.Einlass.K_Quelle = angabe != Kquelle::Keine ? angabe
                                 : h.n_ft > 0             ? Kquelle::Handbuch
                                                          : Kquelle::Zeta;
        } else if (t.Typ >= 1 && t.Typ <= 6) {
            t.Einlass.K_Quelle = t.Typ <= 4 ? Kquelle::Crane : Kquelle::Formel;
        }
        // K and K_n are written only when a source was chosen; otherwise they stay as they were.
        if (t.Einlass.K_Quelle != Kquelle::Keine) {
            t.Einlass.K = h.zeta;
            t.Einlass.K_n = h.n_ft;
        }
        // The second flow of types 1–6 is given as kg/h, normal volume via rho_N, and operating
        // volume via the part's density. A density that is not positive gives 0 instead of a
        // division.
        if (t.Typ >= 1 && t.Typ <= 6) {
            t.Q2_Kg = h.m2 * 3600;
            t.Q2_Norm = rho_N > 0 ? t.Q2_Kg / rho_N : 0;
            t.Q2_Betr = h.rho > 0 ? h.m2 * 3600 / h.rho : 0;
        }
    }
    // When the run already uses every part slot, there is no slot to hold the end state.
    if (n < Max_Teile) { // the outlet state, as the classic calculation leaves it
        P.Teil(n + 1).T_Anfang = heute::Grad_C(e.ende.T);
        P.Teil(n + 1).P_Anfang = heute::bar_Ueberdruck(e.ende.p);
    }
    StrangRecord& r = P.Akt();
    // The start values use the run without parts built above.
    anfangswerte_heute(r, lauf);
    r.Tende = heute::Grad_C(e.ende.T);
    r.Pende = heute::bar_Ueberdruck(e.ende.p);
    // Both are start minus end; for example, Trel 80 and Tende 75 give dt 5.
    r.dt = r.Trel - r.Tende;
    r.dp = r.Prel - r.Pende;
    // The text fields are filled after every number is stored, so they show the new values.
    Strangtexte_Fuellen(P, P.Akt_Strang);
    return true;
}

} // namespace

// Calculates today's result and stores it into the current run. On failure the message is shown
// and false is returned.
bool Strang_Berechnen_Heute(Projekt& P)
{
    return heute_uebernehmen(P, Heute_Berechnen(P));
}

bool Strang_Berechnen_Heute_Mit_Hinweisen(Projekt& P, const Hinweisgrenzen& grenzen,
                                          std::vector<Hinweis>& hinweise,
                                          heute::Strangergebnis* nach_heute)
{
    // The collector watches the calculation and afterwards gives the notes, which are then sorted.
    Heutige_Hinweise sammler(P, grenzen);
    heute::Strangergebnis e = Heute_Berechnen(P, &sammler);
    const bool berechnet = heute_uebernehmen(P, e);
    hinweise = sammler.Ergebnis();
    Hinweise_Ordnen(hinweise);
    // The result is moved out only after heute_uebernehmen has stored it.
    if (nach_heute)
        *nach_heute = std::move(e);
    return berechnet;
}

bool Strang_Rechnen(Projekt& P)
{
    if (P.Verfahren == Rechenverfahren::Heute)
        return Strang_Berechnen_Heute(P);
    return Strang_Berechnen(P);
}

bool Strang_Rechnen_Mit_Hinweisen(Projekt& P, const Hinweisgrenzen& grenzen,
                                  std::vector<Hinweis>& hinweise, bool konvergenz,
                                  heute::Strangergebnis* nach_heute)
{
    // Today's method reads only the inputs, which the classic calculation leaves alone; so it
    // runs first, on the project itself.
    Heutige_Hinweise heutige(P, grenzen);
    const heute::Strangergebnis h = Heute_Berechnen(P, &heutige);
    hinweise = heutige.Ergebnis();
    std::vector<Hinweis> klassische;
    bool berechnet = false;
    bool klassisch_berechnet = false;
    std::vector<Hinweis> verfahren;
    // In today's mode, today's result is stored in P. The classic method runs on a copy, so it
    // cannot overwrite those values. Its messages are silenced and a thrown Fehler counts as not
    // calculated.
    if (P.Verfahren == Rechenverfahren::Heute) {
        berechnet = heute_uebernehmen(P, h);
        auto kopie = std::make_unique<Projekt>(P);
        {
            Meldungen_Sammeln stumm;
            try {
                klassisch_berechnet =
                    Strang_Berechnen_Mit_Hinweisen(*kopie, grenzen, klassische, false);
            } catch (const Fehler&) {
                klassisch_berechnet = false;
            }
        }
        // Of the classic notes only the one on its own regime bounds concerns today's result.
        std::erase_if(klassische,
                      [](const Hinweis& k) { return k.Art != Hinweisart::Regimegrenze; });
        // The method notes compare the classic copy with today's result only when the classic
        // calculation succeeded.
        if (klassisch_berechnet)
            verfahren = Verfahrenshinweise(*kopie, h);
    } else {
        // In classic mode, the classic method writes into the project itself. Today's result only
        // feeds the notes, and only here is konvergenz passed on.
        berechnet = klassisch_berechnet =
            Strang_Berechnen_Mit_Hinweisen(P, grenzen, klassische, konvergenz);
        if (berechnet)
            verfahren = Verfahrenshinweise(P, h);
    }
    // The notes are collected as today's, the classic ones, then the method notes, and sorted once
    // at the end.
    hinweise.insert(hinweise.end(), klassische.begin(), klassische.end());
    hinweise.insert(hinweise.end(), verfahren.begin(), verfahren.end());
    Hinweise_Ordnen(hinweise);
    // A copy, since h is const.
    if (nach_heute)
        *nach_heute = h;
    return berechnet;
}

bool Strang_Rechnen_Wie_Programm(Projekt& P, const Hinweisgrenzen& grenzen,
                                 std::vector<Hinweis>& hinweise, Rechenweise weise,
                                 heute::Strangergebnis* nach_heute)
{
    std::vector<Meldung> meldungen;
    bool berechnet = false;
    {
        // Messages are collected while the method runs and shown only after the collector's scope
        // ends.
        Meldungen_Sammeln sammler;
        if (weise.beide_verfahren)
            berechnet =
                Strang_Rechnen_Mit_Hinweisen(P, grenzen, hinweise, weise.konvergenz, nach_heute);
        else if (P.Verfahren == Rechenverfahren::Heute)
            berechnet = Strang_Berechnen_Heute_Mit_Hinweisen(P, grenzen, hinweise, nach_heute);
        else
            berechnet = Strang_Berechnen_Mit_Hinweisen(P, grenzen, hinweise, weise.konvergenz);
        meldungen = std::move(sammler.meldungen);
    }
    QStringList gruende;
    for (const Meldung& m : meldungen) {
        Meldung_Zeigen(m.text, m.art, m.details);
        if (m.art == Meldungsart::Fehler)
            gruende << QString(m.text).replace(u'\r', u' ');
    }
    // A stopped calculation put the run back as it was, and so its state.
    if (berechnet || !P.Fortschritt || !P.Fortschritt->abgebrochen())
        Ergebnis_Festhalten(P, P.Akt_Strang, berechnet, gruende.join(u' '));
    return berechnet;
}

namespace {

// The classic side; returns the run after the classic calculation.
std::unique_ptr<Projekt> klassisch_eintragen(Strangvergleich& v, const Projekt& P, int n)
{
    // The vectors are sized and zeroed before calculating, so they hold n entries even when the
    // method fails.
    v.klassisch.assign(static_cast<std::size_t>(n), {});
    v.menge_klassisch.assign(static_cast<std::size_t>(n), 0);
    // A copy keeps P unchanged, since P is const.
    auto kopie = std::make_unique<Projekt>(P);
    {
        Meldungen_Sammeln sammler;
        v.klassisch_berechnet = Strang_Berechnen(*kopie);
        QStringList texte;
        for (const Meldung& m : sammler.meldungen)
            texte << QString(m.text).replace(u'\r', u' ');
        // The collected messages are joined one per line.
        v.meldung_klassisch = texte.join(u'\n');
    }
    if (v.klassisch_berechnet) {
        for (int i = 1; i <= n; ++i) {
            const TeilRecord& t = kopie->Teil(i);
            v.klassisch[static_cast<std::size_t>(i - 1)] = {static_cast<double>(t.dp_Teil),
                                                            static_cast<double>(t.dt_Teil)};
        }
        const StrangRecord& r = kopie->Akt();
        v.summe_klassisch = {static_cast<double>(r.dp), static_cast<double>(r.dt)};
        v.Pende_klassisch = static_cast<double>(r.Pende);
        v.Tende_klassisch = static_cast<double>(r.Tende);
    }
    // The classic method keeps the run's flow through every part.
    std::fill(v.menge_klassisch.begin(), v.menge_klassisch.end(),
              static_cast<double>(P.Akt().DichteNorm * P.Akt().QNorm));
    // Returned so the causes can read the classic part records.
    return kopie;
}

heute::Strangergebnis heute_eintragen(Strangvergleich& v, const Projekt& P, int n)
{
    v.heute.assign(static_cast<std::size_t>(n), {});
    v.menge_heute.assign(static_cast<std::size_t>(n), 0);
    heute::Strangergebnis e = Heute_Berechnen(P);
    v.heute_berechnet = e.berechnet;
    v.meldung_heute = e.meldung;
    if (e.berechnet) {
        // Bounded by both sizes, since today's result may hold a different number of parts than n.
        for (std::size_t i = 0; i < e.teile.size() && i < v.heute.size(); ++i) {
            v.heute[i] = {e.teile[i].dp / heute::Pa_je_bar, e.teile[i].dT};
            // The larger of inlet and outlet mass flow, per hour: m = 0.5 and m_hinter = 0.6 give
            // 2160.
            v.menge_heute[i] = std::max(e.teile[i].m, e.teile[i].m_hinter) * 3600;
        }
        v.summe_heute = {e.dp / heute::Pa_je_bar, e.dT};
        v.Pende_heute = heute::bar_Ueberdruck(e.ende.p);
        v.Tende_heute = heute::Grad_C(e.ende.T);
    }
    return e;
}

// The causes of the differences, when both methods calculated the run.
void ursachen_eintragen(Strangvergleich& v, const Projekt& klassisch,
                        const heute::Strangergebnis& e)
{
    // One entry per part. The entries stay empty unless both methods calculated the run.
    v.ursachen.assign(v.klassisch.size(), {});
    if (!v.klassisch_berechnet || !v.heute_berechnet)
        return;
    const Vergleichswerte w = Vergleichswerte_Sammeln(klassisch, e);
    const bool waerme = Waerme_Ursache(w.waerme);
    for (std::size_t i = 0; i < w.teile.size() && i < v.ursachen.size(); ++i)
        v.ursachen[i] = Teilursachen(w.teile[i], w.gas, waerme);
    v.ursachen_summe = Strangursachen(w);
}

} // namespace

Strangvergleich Strang_Vergleichen(const Projekt& P)
{
    Strangvergleich v;
    const int n = std::clamp(P.Akt().Anz_Teile, 0, Max_Teile);
    v.einheit = Mengeneinheit_Des_Strangs(P, P.Akt_Strang);
    // Order matters: the causes need both the classic copy and today's result.
    const std::unique_ptr<Projekt> klassisch = klassisch_eintragen(v, P, n);
    const heute::Strangergebnis e = heute_eintragen(v, P, n);
    ursachen_eintragen(v, *klassisch, e);
    return v;
}

Strangvergleich Anderes_Verfahren_Rechnen(const Projekt& P)
{
    Strangvergleich v;
    const int n = std::clamp(P.Akt().Anz_Teile, 0, Max_Teile);
    // Only the method other than the project's is calculated. The copy returned by
    // klassisch_eintragen is released at once.
    if (P.Verfahren == Rechenverfahren::Heute)
        klassisch_eintragen(v, P, n);
    else
        heute_eintragen(v, P, n);
    return v;
}

QString Mengen_Text(const Strangvergleich& v, int i)
{
    // i is 1-based. An i below 1 wraps to a huge index and so counts as missing.
    const std::size_t j = std::size_t(i - 1);
    const double k = j < v.menge_klassisch.size() ? v.menge_klassisch[j] : 0;
    const double h = v.heute_berechnet && j < v.menge_heute.size() ? v.menge_heute[j] : 0;
    // "-" when neither flow is positive, NaN included.
    if (!(k > 0) && !(h > 0))
        return QStringLiteral("-");
    // Written like the other numbers of the pages, with as many decimals as the notes give.
    const auto text = [&](double m) {
        const double x = m * v.einheit.je_kg_h;
        const double a = std::abs(x);
        // The decimals follow the size: 123 gives 0, 12.34 gives "12.3", 0.25 gives 2, and 0.05
        // gives 3.
        return Anzeigezahl(x, a >= 100 ? 0 : a >= 1 ? 1 : a >= 0.1 ? 2 : 3);
    };
    const QString tk = text(k), th = text(h);
    // One number when today's flow is missing or both look the same at this precision: 60 and
    // 60.04 give "60.0", while 60 and 65 give "60.0 / 65.0".
    if (!(h > 0) || th == tk)
        return tk;
    return tk + QStringLiteral(" / ") + th;
}

std::optional<double> Abweichung_Prozent(double klassisch, double heute)
{
    if (klassisch == 0 || !std::isfinite(klassisch) || !std::isfinite(heute))
        return std::nullopt;
    // Relative to the size of the classic value: classic -2 and today -1 give +50.
    return (heute - klassisch) / std::abs(klassisch) * 100;
}

QString Abweichung_Text(double klassisch, double heute)
{
    const auto a = Abweichung_Prozent(klassisch, heute);
    // One decimal, or "-" when there is no percentage.
    return a ? Anzeigezahl(*a, 1) : QStringLiteral("-");
}
