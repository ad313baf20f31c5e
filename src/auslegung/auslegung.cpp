// SPDX-License-Identifier: GPL-3.0-or-later
#include "auslegung.h"

#include "ergebnisse.h"
#include "fehler.h"
#include "hinweisgrenzen.h"
#include "meldungen.h"
#include "rohrmasse.h"
#include "straenge.h"
#include "strang.h"
#include "strangeingabe.h"
#include "vergleich.h"
#include "zahlen.h"

#include <QLocale>
#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

namespace {

// Cap on run calculations for one search in Durchfluss_Ermitteln. The bisection toward the run's
// limit and the regula falsi loop both stop once Arbeitsstrang::rechnungen reaches it.
constexpr int Hoechstens_Rechnungen = 200;
// Turns a part's friction loss from bar into Pa before it is divided by the pipe length, so R_max
// comes out in Pa/m as Auslegungsgrenzen expects.
constexpr double Pa_je_bar = 1e5;

// The calculation of the search and the size table: the project's method alone, whose results
// are those of the program's calculation with both methods (the other only adds notes).
const Rechenweise Nur_Eigenes_Verfahren{false, false};

// The first message of a failed calculation, on one line.
QString meldungstext(const std::vector<Meldung>& meldungen)
{
    // Prefers the first error or warning, whichever comes first. Carriage returns become spaces
    // and simplified() collapses runs of whitespace, so the text fits on one line. With neither
    // kind present it falls back to the first message of any kind, and with no messages at all it
    // returns an empty string.
    for (const Meldung& m : meldungen)
        if (m.art == Meldungsart::Fehler || m.art == Meldungsart::Warnung)
            return QString(m.text).replace(u'\r', u' ').simplified();
    return meldungen.empty() ? QString() : QString(meldungen.front().text).simplified();
}

// Run s of a copy of the project, prepared as the program prepares a run; each calculation starts
// from the run as it was.
class Arbeitsstrang {
  public:
    // Copies the whole project so that preparing and calculating never touch P. The run record and
    // parts table are saved after preparation, even when it fails, and rechnen restores them
    // before each calculation. The limits are taken from P, not from the copy.
    Arbeitsstrang(const Projekt& P, int s, const QString& ordner)
        : K(std::make_unique<Projekt>(P)), s_(s), grenzen_(Projekt_Hinweisgrenzen(P))
    {
        Meldungen_Sammeln sammler;
        bereit_ = Strang_Vorbereiten(*K, ordner, s);
        if (!bereit_)
            grund_ = meldungstext(sammler.meldungen);
        strang_ = K->Straenge[s];
        teile_ = K->Teile[s];
    }
    bool bereit() const { return bereit_; }
    const QString& grund() const { return grund_; }
    const StrangRecord& strang() const { return strang_; }

    struct Auswertung {
        bool berechnet = false;
        double enddruck = 0;
        QString meldung;
    };
    // Each call is counted, failed ones too. Restoring the current run, its record and its parts
    // first means a calculation never starts from what an earlier flow left behind. The result is
    // the run's Pende after calculating with the project's method only.
    Auswertung rechnen(double qkg)
    {
        ++rechnungen;
        K->Akt_Strang = s_;
        K->Straenge[s_] = strang_;
        K->Teile[s_] = teile_;
        Meldungen_Sammeln sammler;
        if (!Durchfluss_Uebernehmen(*K, qkg))
            return {false, 0,
                    QStringLiteral("Ohne Normdichte kann der Massestrom nicht übernommen werden.")};
        std::vector<Hinweis> hinweise;
        if (!Strang_Rechnen_Wie_Programm(*K, grenzen_, hinweise, Nur_Eigenes_Verfahren))
            return {false, 0, meldungstext(sammler.meldungen)};
        return {true, double(K->Akt().Pende), {}};
    }
    // Public so the search can compare it with Hoechstens_Rechnungen and report it in the result.
    int rechnungen = 0;

  private:
    std::unique_ptr<Projekt> K;
    int s_;
    Hinweisgrenzen grenzen_;
    bool bereit_ = false;
    QString grund_;
    StrangRecord strang_;
    Teiltabelle teile_;
};

// Four significant digits by default; end pressures in messages ask for six.
QString z(double x, int stellen = 4)
{
    return Textzahl(x, stellen, 'g');
}

} // namespace

// Rescales every T-piece's branch flow Q2 by new/old run flow, so each keeps its share. For
// example, run 1000 kg/h, branch 200, new 1500 gives factor 1.5 and a branch of 300. Branch flows
// stay as they are unless both the old and the new flow are positive. Parts are numbered from 1,
// and Anz_Teile is clamped to 0..Max_Teile. The result is that of Massestrom_Setzen.
bool Durchfluss_Uebernehmen(Projekt& P, double qkg)
{
    StrangRecord& r = P.Akt();
    const Real vorher = r.QKg;
    if (vorher > 0 && qkg > 0) {
        const Real faktor = Real(qkg) / vorher;
        for (int i = 1; i <= std::clamp(r.Anz_Teile, 0, Max_Teile); ++i) {
            TeilRecord& t = P.Teil(i);
            if (Ist_TStueck(t))
                t.Q2 *= faktor;
        }
    }
    return Massestrom_Setzen(P, Real(qkg));
}

// The search first brackets the target between a flow that leaves the end pressure too high (lo)
// and one that leaves it too low (hi), by doubling or halving. It then closes in with regula
// falsi. Every return goes through fertig, which stores the reason and the calculation count.
Durchflussergebnis Durchfluss_Ermitteln(const Projekt& P, int s, const QString& ordner,
                                        const Durchflussvorgabe& vorgabe)
{
    Durchflussergebnis e;
    Arbeitsstrang a(P, s, ordner);
    const auto fertig = [&](QString grund) {
        e.grund = std::move(grund);
        e.rechnungen = a.rechnungen;
        return e;
    };
    if (!a.bereit())
        return fertig(a.grund().isEmpty()
                          ? QStringLiteral("Der Strang kann nicht vorbereitet werden.")
                          : a.grund());
    // Checks the parts count in P itself, not in the prepared copy.
    if (P.Straenge[s].Anz_Teile < 1)
        return fertig(QStringLiteral("Der Strang hat keine Teile."));
    // The target is either the end pressure given or Prel minus the allowed loss: Prel 6 bar with
    // 1.5 bar allowed gives 4.5 bar gauge. Anything at or below −1 bar gauge (vacuum) or
    // non-finite is refused. The tolerance is then 1e-6 × 1.5 = 1.5e-6 bar, and never below 1e-12
    // bar.
    const double p0 = double(a.strang().Prel);
    e.ziel = vorgabe.art == Durchflussvorgabe::Art::Enddruck ? vorgabe.wert : p0 - vorgabe.wert;
    e.einheit = Mengeneinheit_Des_Strangs(P, s);
    if (!std::isfinite(e.ziel) || e.ziel <= -1)
        return fertig(QStringLiteral("Der geforderte Enddruck liegt unter dem Vakuum."));
    // Converged when the pressure loss is within 1e-6 of the one asked for.
    const double toleranz = 1e-6 * std::max(std::abs(p0 - e.ziel), 1e-6);

    // Bracketing: lo carries too little (end pressure above the target), hi too much.
    double q = a.strang().QKg > 0 ? double(a.strang().QKg) : 1000.0;
    // The first trial is the run's own flow, or 1000 kg/h if it has none. If that flow already
    // meets the target, the search ends after one calculation.
    auto w = a.rechnen(q);
    std::optional<Durchflusspunkt> lo, hi;
    const auto abweichung = [&](const Arbeitsstrang::Auswertung& x) { return x.enddruck - e.ziel; };
    if (w.berechnet && std::abs(abweichung(w)) <= toleranz) {
        e.gefunden = true;
        e.punkt = {q, w.enddruck};
        return fertig({});
    }
    // Zero means no failed flow is known yet. Trial flows are always positive, so zero cannot
    // clash with a real one.
    double q_fehler = 0; // the smallest flow known to fail
    QString fehler_grund;
    // Calculates a flow and sorts it: too little, too much, or failed.
    const auto einordnen = [&](double menge) {
        // A positive deviation means the end pressure is above the target, so too little flow: it
        // becomes lo. Otherwise it becomes hi. A failure overwrites q_fehler, so q_fehler ends up
        // holding the latest failed flow.
        w = a.rechnen(menge);
        if (!w.berechnet) {
            q_fehler = menge;
            fehler_grund = w.meldung;
        } else if (abweichung(w) > 0) {
            lo = Durchflusspunkt{menge, w.enddruck};
        } else {
            hi = Durchflusspunkt{menge, w.enddruck};
        }
    };
    // Too little flow at the start: double up to 80 times (1000, 2000, 4000, …), stopping at the
    // first flow that reaches or passes the target or fails. Otherwise the start flow becomes hi,
    // or the first failure, and halving begins.
    if (w.berechnet && abweichung(w) > 0) {
        lo = Durchflusspunkt{q, w.enddruck};
        for (int i = 0; i < 80 && !hi && q_fehler == 0; ++i)
            einordnen(q *= 2);
    } else {
        if (w.berechnet) {
            hi = Durchflusspunkt{q, w.enddruck};
        } else {
            q_fehler = q;
            fehler_grund = w.meldung;
        }
        // Halving does not stop at failures; each one lowers q_fehler. It ends at the first flow
        // that leaves the end pressure above the target.
        for (int i = 0; i < 80 && !lo; ++i)
            einordnen(q /= 2);
        // With no lo, either some flow was calculated but even the smallest one calculated (hi is
        // overwritten each time) leaves the pressure below the target, or no flow could be
        // calculated at all.
        if (!lo)
            return fertig(hi ? QStringLiteral("Schon bei sehr kleinem Durchfluss liegt der "
                                              "Enddruck mit %1 bar unter dem geforderten; die "
                                              "Höhen des Strangs zehren mehr, als er hergibt.")
                                   .arg(z(hi->enddruck, 6))
                             : QStringLiteral("Der Strang lässt sich mit keinem Durchfluss "
                                              "berechnen: %1")
                                   .arg(fehler_grund));
    }
    // Between the last flow that went and the first that failed: the most the run carries.
    while (!hi && q_fehler > 0 && q_fehler - lo->qkg > 1e-6 * q_fehler &&
           a.rechnungen < Hoechstens_Rechnungen)
        einordnen((lo->qkg + q_fehler) / 2);
    // Without hi, the doubling hit a failure before reaching the target, or 80 doublings never got
    // there. In the failure case the preceding loop bisected between lo and q_fehler until they
    // were within 1e-6 relative of each other or the cap was reached. lo is then the highest flow
    // found that calculates.
    if (!hi) {
        e.grenze = lo;
        return fertig(q_fehler > 0
                          ? QStringLiteral("Der Strang trägt höchstens %1 %2; der Enddruck "
                                           "sinkt dabei nur auf %3 bar. Bei mehr Durchfluss: "
                                           "%4")
                                .arg(Mengentext(lo->qkg, e.einheit), e.einheit.name,
                                     z(lo->enddruck, 6), fehler_grund)
                          : QStringLiteral("Auch bei sehr großem Durchfluss bleibt der "
                                           "Enddruck über dem geforderten."));
    }
    // Regula falsi with the Illinois step, bisection where it stalls or a flow fails.
    double f_lo = lo->enddruck - e.ziel, f_hi = hi->enddruck - e.ziel;
    // The last end moved: 1 for lo, −1 for hi, 0 for none. When the same end moves twice in a row,
    // the stuck end's deviation is halved (Illinois). This pulls the next secant point toward the
    // stuck end, so regula falsi does not creep in from one side only.
    int seite = 0;
    while (a.rechnungen < Hoechstens_Rechnungen) {
        // The bracket has shrunk to 1e-12 of the flow but the tolerance was not met. The end
        // pressure jumps between two almost equal flows, which is reported as the friction
        // factor's jump along with both sides.
        if (hi->qkg - lo->qkg <= 1e-12 * hi->qkg) {
            e.sprung = std::pair{*lo, *hi};
            return fertig(
                QStringLiteral(
                    "Der geforderte Enddruck liegt im Sprung der Reibungszahl an einer "
                    "Bereichsgrenze des klassischen Verfahrens: %1 %3 ergeben %2 bar, %4 %3 "
                    "ergeben %5 bar.")
                    .arg(Mengentext(lo->qkg, e.einheit), z(lo->enddruck, 6), e.einheit.name,
                         Mengentext(hi->qkg, e.einheit), z(hi->enddruck, 6)));
        }
        // Root of the line through (lo, f_lo) and (hi, f_hi). For example, lo 1000 with +0.5 and
        // hi 2000 with −1.5 give 2000 − (−1.5)(1000)/(−2) = 1250. Equal deviations give NaN, which
        // fails the next test.
        q = (f_lo - f_hi) != 0 ? hi->qkg - f_hi * (hi->qkg - lo->qkg) / (f_hi - f_lo) : NAN;
        const double rand = 1e-3 * (hi->qkg - lo->qkg);
        // A point within 0.1 % of the bracket's width from either end, or NaN, is replaced by the
        // midpoint. This keeps every step shrinking the bracket noticeably.
        if (!(q > lo->qkg + rand && q < hi->qkg - rand))
            q = (lo->qkg + hi->qkg) / 2;
        w = a.rechnen(q);
        // A failed flow becomes the upper end with a deviation of −(|f_lo| + 1). Since f_lo is
        // always positive, the next secant point leans toward lo: with f_lo = 0.5 it lands a
        // quarter of the way up from lo. seite is reset so no Illinois halving carries over.
        if (!w.berechnet) { // the limit lies inside: carry on from below
            hi = Durchflusspunkt{q, -1};
            f_hi = -std::abs(f_lo) - 1;
            seite = 0;
            continue;
        }
        const double f = abweichung(w);
        if (std::abs(f) <= toleranz) {
            e.gefunden = true;
            e.punkt = {q, w.enddruck};
            return fertig({});
        }
        // Each end keeps the sign of its deviation: lo positive, hi negative. That holds the
        // bracket around the target.
        if (f > 0) {
            lo = Durchflusspunkt{q, w.enddruck};
            f_lo = f;
            if (seite == 1)
                f_hi /= 2;
            seite = 1;
        } else {
            hi = Durchflusspunkt{q, w.enddruck};
            f_hi = f;
            if (seite == -1)
                f_lo /= 2;
            seite = -1;
        }
    }
    // Reached only when the calculation cap runs out inside the regula falsi loop.
    return fertig(QStringLiteral("Die Suche nach dem Durchfluss kommt nach %1 Rechnungen zu "
                                 "keinem Ergebnis.")
                      .arg(a.rechnungen));
}

// ---------------------------------------------------------------------------------------------

const std::vector<Grenzvorschlag>& Geschwindigkeitsvorschlaege()
{
    // Built once and shared. Values are in m/s; the texts use a decimal comma.
    static const std::vector<Grenzvorschlag> v = {
        {QStringLiteral("0,5 m/s: Heizung, Anbindeleitungen"), 0.5},
        {QStringLiteral("1 m/s: Flüssigkeiten in Gebäuden"), 1.0},
        {QStringLiteral("2 m/s: Trinkwasser, Verteilleitungen"), 2.0},
        {QStringLiteral("3 m/s: Flüssigkeiten in Anlagen"), 3.0},
        {QStringLiteral("6 m/s: Druckluft, Verteilung"), 6.0},
        {QStringLiteral("10 m/s: Druckluft, Hauptleitung"), 10.0},
        {QStringLiteral("20 m/s: Gase"), 20.0},
        {QStringLiteral("30 m/s: Dampf, Gase in Anlagen"), 30.0},
    };
    return v;
}

// Both defaults, 20 m/s for gas and 1 m/s otherwise, are entries in the suggestion list.
double Geschwindigkeit_Vorgabe(bool gas)
{
    return gas ? 20.0 : 1.0;
}

// One row per entry of the size list. The series title comes from Wanddickenreihen at index
// reihe−1 (value() gives an empty string out of range), and Wanddicke_aus_Reihe gives 0 for a
// series outside 1..5. The catalogue's name stays empty, which Groesse_Uebernehmen uses to
// recognise it.
Rohrkatalog Klassischer_Katalog(int wanddickenreihe, double k, double lambda)
{
    Rohrkatalog katalog;
    katalog.titel = QStringLiteral("Stahlrohre der Größenliste");
    katalog.reihen = {Wanddickenreihen().value(wanddickenreihe - 1)};
    const QStringList& liste = Durchmesserliste();
    for (int i = 0; i < liste.size(); ++i) {
        Rohrkatalog::Zeile z;
        z.nennweite = liste[i];
        z.da = QString(liste[i]).replace(u',', u'.').toDouble();
        z.s = {double(Wanddicke_aus_Reihe(wanddickenreihe, i))};
        z.k_neu = z.k_gebraucht = k;
        z.lambda = lambda;
        katalog.zeilen.push_back(std::move(z));
    }
    return katalog;
}

// Catalogue: the one named, else the run's own, else the classic one with the project's wall
// series (row 0). Series: the one named. If neither a catalogue nor a series is named, the run's
// own series is used. With only a catalogue named, the series stays 0. An unknown series leaves
// the catalogue set, a negative reihe and an error text.
Katalogwahl Katalog_Waehlen(const Projekt& P, int s, const QString& ordner, const QString& name,
                            const QString& reihe)
{
    Katalogwahl w;
    const StrangRecord& r = P.Straenge[s];
    const QString katalog = name.isEmpty() ? r.Zusatz.Katalog : name;
    if (katalog.isEmpty()) {
        w.katalog = Klassischer_Katalog(P.Wanddickenreihe, double(r.k),
                                        double(r.waermeleitfaehigkeit_Rohr));
        return w;
    }
    QStringList fehler;
    const std::vector<Rohrkatalog> kataloge = Rohrkataloge_Lesen(ordner, fehler);
    const Rohrkatalog* k = Rohrkatalog_Finden(kataloge, katalog);
    if (!k) {
        w.fehler =
            QStringLiteral("Den Rohrkatalog „%1“ gibt es im Datenordner nicht.").arg(katalog);
        return w;
    }
    w.katalog = *k;
    const QString gewuenscht = reihe.isEmpty() && name.isEmpty() ? r.Zusatz.Reihe : reihe;
    if (!gewuenscht.isEmpty()) {
        w.reihe = k->Reihe(gewuenscht);
        if (w.reihe < 0)
            w.fehler = QStringLiteral("Der Rohrkatalog „%1“ hat keine Reihe „%2“; er hat: %3.")
                           .arg(katalog, gewuenscht, k->reihen.join(QStringLiteral(", ")));
    }
    return w;
}

// A named catalogue sets the pipe with its roughness and conductivity. The classic one sets the
// outer diameter together with its position in the size list (indexOf gives −1 if the nominal size
// is absent), then the wall.
void Groesse_Uebernehmen(Projekt& P, const Rohrkatalog& katalog, int reihe, const Katalogrohr& rohr,
                         bool gebraucht)
{
    if (!katalog.name.isEmpty()) {
        Katalogrohr_Setzen(P, katalog, reihe, rohr, gebraucht);
        return;
    }
    // The size list's diameter, as choosing it in the list would take it, with the wall shown.
    Aussendurchmesser_Setzen(P, Real(rohr.da), int(Durchmesserliste().indexOf(rohr.nennweite)));
    Wanddicke_Setzen(P, Real(rohr.s));
}

Groessentabelle Nennweite_Ermitteln(const Projekt& P, int s, const QString& ordner,
                                    const Rohrkatalog& katalog, int reihe, bool gebraucht,
                                    const Auslegungsgrenzen& grenzen, int arbeiter)
{
    Groessentabelle t;
    t.katalog = katalog.titel.isEmpty() ? katalog.name : katalog.titel;
    t.reihe = katalog.reihen.value(reihe);
    t.gebraucht = gebraucht;
    t.grenzen = grenzen;
    const std::vector<Katalogrohr> groessen = katalog.Groessen(reihe);
    const StrangRecord& original = P.Straenge[s];
    const int n_teile = std::clamp(original.Anz_Teile, 0, Max_Teile);
    // Taken from P's own run, so they are the same for every size. The largest T-piece branch
    // inner diameter marks sizes smaller than a branch. The summed pipe length turns litres per
    // metre into the run's content.
    double d_abzweig = 0, rohrlaenge = 0;
    for (int i = 1; i <= n_teile; ++i) {
        const TeilRecord& teil = P.Teile[s][i];
        if (Ist_TStueck(teil))
            d_abzweig = std::max(d_abzweig, double(teil.d2_innen));
        if (teil.Typ == Typ_Rohr)
            rohrlaenge += double(teil.Stueck);
    }
    const Hinweisgrenzen hinweisgrenzen = Projekt_Hinweisgrenzen(P);
    // Plastic is recognised only by "PE" or "PP" in the material text.
    const bool kunststoff = katalog.material.contains(QStringLiteral("PE")) ||
                            katalog.material.contains(QStringLiteral("PP"));
    // As many sizes at a time as a project holds runs, each a copy of run s.
    for (std::size_t von = 0; von < groessen.size(); von += Max_Straenge) {
        // Each batch is a fresh copy of P holding n runs, all copies of run s. Run j gets size
        // von+j−1. Akt_Strang is set before Groesse_Uebernehmen because that acts on the current
        // run. Anzahl_Straenge = n limits the calculation to those runs.
        const int n = int(std::min<std::size_t>(Max_Straenge, groessen.size() - von));
        auto K = std::make_unique<Projekt>(P);
        K->Anzahl_Straenge = n;
        for (int j = 1; j <= n; ++j) {
            K->Straenge[j] = original;
            K->Teile[j] = P.Teile[s];
            K->Akt_Strang = j;
            Groesse_Uebernehmen(*K, katalog, reihe, groessen[von + std::size_t(j - 1)], gebraucht);
        }
        const std::vector<Strangberechnung> rechnungen =
            Straenge_Berechnen(*K, ordner, 1, n, arbeiter, [&](Projekt& W, int) {
                std::vector<Hinweis> hinweise;
                return Strang_Rechnen_Wie_Programm(W, hinweisgrenzen, hinweise,
                                                   Nur_Eigenes_Verfahren);
            });
        for (int j = 1; j <= n; ++j) {
            const StrangRecord& r = K->Straenge[j];
            Groessenzeile z;
            z.rohr = groessen[von + std::size_t(j - 1)];
            z.D = z.rohr.Innendurchmesser();
            // D in mm → m gives the area in m², and × 1000 gives litres per metre. For example, D
            // 100 mm gives 0.00785 m², which is 7.85 l/m.
            const double flaeche = std::numbers::pi / 4 * (z.D / 1000) * (z.D / 1000);
            z.inhalt_je_m = flaeche * 1000;
            z.inhalt = z.inhalt_je_m * rohrlaenge;
            z.kleiner_als_abzweig = z.D < d_abzweig;
            z.berechnet = rechnungen[std::size_t(j - 1)].berechnet;
            // A failed size still gets its row, with the reason and zero results, so the table
            // keeps one row per size.
            if (!z.berechnet) {
                z.grund = meldungstext(rechnungen[std::size_t(j - 1)].meldungen);
                t.zeilen.push_back(std::move(z));
                continue;
            }
            z.dp = double(r.dp);
            z.enddruck = double(r.Pende);
            // kg/h ÷ 3600 gives kg/s. For example, 3600 kg/h with cp 4.19 and dt 2 gives 1 × 4.19
            // × 1000 × 2 = 8380 W.
            z.waerme = double(r.QKg) / 3600 * double(r.cp) * 1000 * double(r.dt);
            // The highest gauge pressure over the start, the end and each part's start pressure.
            // It is checked against the pipe's rating.
            double p_max = std::max(double(r.Prel), z.enddruck);
            z.w_max = double(r.W);
            for (int i = 1; i <= n_teile; ++i) {
                const TeilRecord& teil = K->Teile[j][i];
                z.w_max = std::max({z.w_max, double(teil.Einlass.w), double(teil.Einlass.w_Aus)});
                p_max = std::max(p_max, double(teil.P_Anfang));
                // Only pipes with a length count, and static loss from height is removed. For
                // example, 0.05 bar over 50 m gives 0.05 × 1e5 / 50 = 100 Pa/m.
                if (teil.Typ == Typ_Rohr && teil.Stueck > 0)
                    z.R_max = std::max(z.R_max, double(teil.dp_Teil - teil.Einlass.dp_statisch) *
                                                    Pa_je_bar / double(teil.Stueck));
            }
            const double T_max = std::max(double(r.Trel), double(r.Tende));
            // Plastic above 20 °C, or no rating at all, leaves druckstufe empty, which Erfuellt
            // treats as met.
            z.nur_20_grad = kunststoff && z.rohr.pn > 0 && T_max > 20;
            if (z.rohr.pn > 0 && !z.nur_20_grad)
                z.druckstufe = z.rohr.pn >= p_max;
            // A limit that is not given always counts as met.
            z.w_ok = !grenzen.w_max || z.w_max <= *grenzen.w_max;
            z.R_ok = !grenzen.R_max || z.R_max <= *grenzen.R_max;
            z.enddruck_ok = !grenzen.enddruck_min || z.enddruck >= *grenzen.enddruck_min;
            z.dp_ok = !grenzen.dp_max || z.dp <= *grenzen.dp_max;
            t.zeilen.push_back(std::move(z));
        }
    }
    // The first row that meets every limit, in the order the catalogue's Groessen gives. has_value
    // stops the loop even when that row is 0.
    for (std::size_t i = 0; i < t.zeilen.size() && !t.gewaehlt; ++i)
        if (t.zeilen[i].Erfuellt())
            t.gewaehlt = int(i);
    return t;
}
