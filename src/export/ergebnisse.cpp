// SPDX-License-Identifier: GPL-3.0-or-later
#include "ergebnisse.h"

#include "zahlen.h"

#include <algorithm>
#include <cmath>

namespace {

// Turns a UTF-16 literal into a QString, so table entries with letters outside ASCII ("Δz", "°C",
// "λ") keep them.
QString q(const char16_t* s)
{
    return QString::fromUtf16(s);
}

} // namespace

// The column's row in one static table, built on the first call and indexed by the enum's value.
// The rows must therefore stay in the enum's order, and s must be one of its values. Rows that
// leave out the last two fields take the defaults Sichtbar::Immer and "a number". For example, the
// "Nr." row is entered, has 0 decimals and is 5.5 mm wide when printed.
const Spaltenangabe& Ergebnisspalte_Angabe(Ergebnisspalte s)
{
    // name, unit, short name, JSON key per part and per run, entered, decimals, printed width
    static const Spaltenangabe angaben[Anzahl_Ergebnisspalten] = {
        {q(u"Nr."), {}, q(u"Nr."), q(u"nr"), {}, true, 0, 550},
        {q(u"Benennung"),
         {},
         q(u"Benennung"),
         q(u"Benennung"),
         {},
         true,
         -1,
         2400,
         Sichtbar::Immer,
         true},
        {q(u"Stück / Länge"), q(u"m"), q(u"Stk./Länge"), q(u"Stueck"), q(u"Rohrlaenge"), true, -1,
         1300},
        {q(u"Höhenänderung"), q(u"m"), q(u"Δz"), q(u"dz"), q(u"Hoehe"), true, -1, 1100,
         Sichtbar::Mit_Hoehen},
        {q(u"Zetawert"), {}, q(u"Zeta"), q(u"Zeta"), {}, false, -1, 1100},
        {q(u"K verwendet"), {}, q(u"K"), q(u"K"), {}, false, -1, 1100, Sichtbar::Heute},
        {q(u"K nach"), {}, q(u"K nach"), q(u"K_nach"), {}, false, -1, 1200, Sichtbar::Heute, true},
        {q(u"Anfangsdruck"), q(u"bar"), q(u"p Anfang"), q(u"P_Anfang"), {}, false, -1, 1400},
        {q(u"Anfangstemperatur"), q(u"°C"), q(u"T Anfang"), q(u"T_Anfang"), {}, false, -1, 1400},
        {q(u"Differenzdruck"), q(u"bar"), q(u"Δp"), q(u"dp_Teil"), q(u"dp"), false, -1, 1350},
        {q(u"statisch"), q(u"bar"), q(u"Δp stat."), q(u"dp_statisch"), q(u"dp_statisch"), false, -1,
         1500, Sichtbar::Mit_Hoehen},
        {q(u"Differenztemperatur"), q(u"K"), q(u"ΔT"), q(u"dt_Teil"), q(u"dt"), false, -1, 1300},
        {q(u"Massenstrom"), q(u"kg/h"), q(u"Massenstrom"), q(u"m"), q(u"m"), false, -1, 1900},
        {q(u"Geschwindigkeit Eintritt"), q(u"m/s"), q(u"w ein"), q(u"w"), q(u"w"), false, -1, 1250},
        {q(u"Geschwindigkeit Austritt"), q(u"m/s"), q(u"w aus"), q(u"w_aus"), q(u"w_aus"), false,
         -1, 1250},
        {q(u"Re"), {}, q(u"Re"), q(u"Re"), {}, false, 0, 1250},
        {q(u"λ"), {}, q(u"λ"), q(u"lambda"), {}, false, -1, 1000},
    };
    return angaben[int(s)];
}

bool Strang_Hat_Hoehen(const Projekt& P, int s)
{
    // The clamp keeps the loop inside the run's parts even when Anz_Teile is out of range. Parts
    // are numbered from 1.
    const int n = std::clamp(P.Straenge[s].Anz_Teile, 0, Max_Teile);
    // Any nonzero rise counts, whether the part rises or falls.
    for (int i = 1; i <= n; ++i)
        if (P.Teile[s][i].Zusatz.Hoehe != 0)
            return true;
    return false;
}

bool Ergebnisspalte_Zeigen(const Projekt& P, int s, Ergebnisspalte spalte)
{
    switch (Ergebnisspalte_Angabe(spalte).sichtbar) {
    case Sichtbar::Immer: return true;
    case Sichtbar::Mit_Hoehen: return Strang_Hat_Hoehen(P, s);
    case Sichtbar::Heute: {
        const Ergebnisstand& e = P.Straenge[s].Ergebnis;
        // The K columns appear only when today's method produced the run's results, either by
        // calculating them or by loading them from a file.
        return e.verfahren == Rechenverfahren::Heute &&
               (e.art == Ergebnisstand::Art::Berechnet || e.art == Ergebnisstand::Art::Datei);
    }
    }
    // Reached only for a value outside the enum.
    return true;
}

const QStringList& Ergebnisspalten_Titel()
{
    // Built once, in column order, so the CSV header lines up with the cells of each row.
    // "Anfangsdruck" with "bar" becomes "Anfangsdruck [bar]", while "Zetawert" has no unit and
    // stays bare.
    static const QStringList titel = [] {
        QStringList t;
        for (int k = 0; k < Anzahl_Ergebnisspalten; ++k) {
            const Spaltenangabe& a = Ergebnisspalte_Angabe(Ergebnisspalte(k));
            t << (a.einheit.isEmpty() ? a.name : a.name + QStringLiteral(" [") + a.einheit + u']');
        }
        return t;
    }();
    return titel;
}

std::optional<Real> Ergebniswert(const TeilRecord& t, int nr, Ergebnisspalte s)
{
    // Values of the inlet record count only once Einlass.bekannt is set. Otherwise the cell has no
    // number and Ergebnistext shows "-".
    const auto berechnet = [&t](Real x) {
        return t.Einlass.bekannt ? std::optional<Real>(x) : std::nullopt;
    };
    // The entered columns and P_Anfang, T_Anfang, dp and dt return the stored value whether or not
    // a calculation has run.
    switch (s) {
    case Ergebnisspalte::Nr: return Real(nr);
    case Ergebnisspalte::Benennung:
    case Ergebnisspalte::K_Quelle: return std::nullopt;
    case Ergebnisspalte::Stueck: return t.Stueck;
    case Ergebnisspalte::Hoehe: return t.Zusatz.Hoehe;
    case Ergebnisspalte::Zeta: return t.Zeta;
    case Ergebnisspalte::K:
        // A part whose K source is Keine has no K, even after a calculation.
        return t.Einlass.K_Quelle == Kquelle::Keine ? std::nullopt : berechnet(t.Einlass.K);
    case Ergebnisspalte::P_Anfang: return t.P_Anfang;
    case Ergebnisspalte::T_Anfang: return t.T_Anfang;
    case Ergebnisspalte::dp: return t.dp_Teil;
    case Ergebnisspalte::dp_statisch: return berechnet(t.Einlass.dp_statisch);
    case Ergebnisspalte::dt: return t.dt_Teil;
    case Ergebnisspalte::Massenstrom: return berechnet(t.Einlass.m);
    case Ergebnisspalte::w: return berechnet(t.Einlass.w);
    case Ergebnisspalte::w_Aus: return berechnet(t.Einlass.w_Aus);
    case Ergebnisspalte::Re: return berechnet(t.Einlass.Re);
    case Ergebnisspalte::Lambda:
        // A fitting has no friction factor of its own (today's method leaves it 0).
        return t.Typ != Typ_Rohr && t.Einlass.La == 0 ? std::nullopt : berechnet(t.Einlass.La);
    }
    return std::nullopt;
}

std::optional<Real> Strangwert(const Projekt& P, int s, Ergebnisspalte spalte)
{
    const StrangRecord& r = P.Straenge[s];
    const int n = r.Anz_Teile;
    switch (spalte) {
    // The total length of the run's pipes is the last position. A run without parts gives the
    // single position 0.
    case Ergebnisspalte::Stueck: return Teilpositionen(P, s).back();
    case Ergebnisspalte::Hoehe:
    // These columns are summed over all parts, and one unknown part makes the whole sum unknown.
    // For example, dp_statisch stays empty until every part's inlet values are known.
    case Ergebnisspalte::dp_statisch: {
        Real summe = 0;
        for (int i = 1; i <= n; ++i) {
            const std::optional<Real> x = Ergebniswert(P.Teile[s][i], i, spalte);
            if (!x)
                return std::nullopt;
            summe += *x;
        }
        return summe;
    }
    case Ergebnisspalte::dp: return r.dp;
    case Ergebnisspalte::dt: return r.dt;
    case Ergebnisspalte::Massenstrom:
    // The mass flow and inlet velocity come from the first part, and the outlet velocity from the
    // last. A run without parts has neither.
    case Ergebnisspalte::w: return n >= 1 ? Ergebniswert(P.Teile[s][1], 1, spalte) : std::nullopt;
    case Ergebnisspalte::w_Aus:
        return n >= 1 ? Ergebniswert(P.Teile[s][n], n, spalte) : std::nullopt;
    default: return std::nullopt;
    }
}

// Text columns and Nr return their text directly, before any number is looked up. A zeta of -1
// marks a part without a zeta value and shows "-".
QString Ergebnistext(const TeilRecord& t, int nr, Ergebnisspalte s, int nachkommastellen)
{
    if (s == Ergebnisspalte::Benennung)
        return t.Benennung.str();
    if (s == Ergebnisspalte::K_Quelle)
        return Kquelle_Text(t.Einlass);
    if (s == Ergebnisspalte::Nr)
        return QString::number(nr);
    if (s == Ergebnisspalte::Zeta && t.Zeta == -1)
        return QStringLiteral("-");
    const std::optional<Real> x = Ergebniswert(t, nr, s);
    if (!x)
        return QStringLiteral("-");
    // A column's own decimals override the project's. For example, Re has 0 decimals, so 12345.6
    // shows as "12346" whatever the project sets.
    const int stellen = Ergebnisspalte_Angabe(s).nachkommastellen;
    return Anzeigezahl(*x, stellen >= 0 ? stellen : nachkommastellen);
}

QString Kquelle_Text(const TeilRecord::Einlasswerte& e)
{
    switch (e.K_Quelle) {
    case Kquelle::Keine: return {};
    case Kquelle::Zeta: return q(u"ζ");
    case Kquelle::Handbuch:
        // K_n is first rounded to one decimal and then shown with up to 4 significant digits: 8.04
        // becomes round(80.4) / 10 = 8, which shows as "8·f_T".
        return Textzahl(std::round(e.K_n * 10) / 10, 4, 'g') + QStringLiteral("·f_T");
    case Kquelle::Kv: return QStringLiteral("Kv");
    case Kquelle::Cv: return QStringLiteral("Cv");
    case Kquelle::Blende: return QStringLiteral("Blende");
    case Kquelle::Querschnitt: return QStringLiteral("Querschnitt");
    case Kquelle::Crane: return QStringLiteral("Crane");
    case Kquelle::Formel: return QStringLiteral("Formel");
    }
    return {};
}

std::vector<Real> Teilpositionen(const Projekt& P, int s)
{
    const int n = P.Straenge[s].Anz_Teile;
    // Holds n + 1 entries, and the start of the run is at 0.
    std::vector<Real> x(std::size_t(n) + 1, 0);
    for (int i = 1; i <= n; ++i) {
        const TeilRecord& t = P.Teile[s][i];
        // Only pipes move the position on, so a fitting shares the position of the part after it.
        // Pipe 5 m, elbow, pipe 3 m gives {0, 5, 5, 8}.
        x[std::size_t(i)] = x[std::size_t(i - 1)] + (t.Typ == Typ_Rohr ? t.Stueck : 0);
    }
    return x;
}

QString Stroemungssatz(int bereich)
{
    static const QString saetze[] = {
        QStringLiteral("Die Stroemung ist Laminar"),
        QStringLiteral("Die Strömung ist im hydraulischen Übergangsbereich."),
        QStringLiteral("Die Strömung ist im hydraulisch glatten Bereich"),
        QStringLiteral("Die Strömung ist im hydraulisch rauhen Bereich"),
        QStringLiteral("Die Stroemung ist unberechenbar"),
        QStringLiteral("Die Berechnung der Stroemung ist unmöglich")};
    // bereich indexes the sentences in order. A value below 0 or above Bereich_Leer gives an empty
    // text.
    return bereich >= 0 && bereich <= Bereich_Leer ? saetze[bereich] : QString();
}
