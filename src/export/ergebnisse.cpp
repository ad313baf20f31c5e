// SPDX-License-Identifier: GPL-3.0-or-later
#include "ergebnisse.h"

#include "zahlen.h"

const QStringList& Ergebnisspalten_Titel()
{
    static const QStringList titel = {
        QStringLiteral("Nr."),
        QStringLiteral("Benennung"),
        QStringLiteral("Stück / Länge [m]"),
        QStringLiteral("Zetawert"),
        QStringLiteral("Anfangsdruck [bar]"),
        QStringLiteral("Anfangstemperatur [°C]"),
        QStringLiteral("Differenzdruck [bar]"),
        QStringLiteral("Differenztemperatur [K]"),
        QStringLiteral("Geschwindigkeit [m/s]"),
        QStringLiteral("Re"),
        QStringLiteral("λ"),
    };
    return titel;
}

const QList<std::pair<QString, QString>>& Ergebnisspalten_Kurztitel()
{
    static const QList<std::pair<QString, QString>> titel = {
        {QStringLiteral("Nr."), {}},
        {QStringLiteral("Benennung"), {}},
        {QStringLiteral("Stk./Länge"), QStringLiteral("[m]")},
        {QStringLiteral("Zeta"), {}},
        {QStringLiteral("p Anfang"), QStringLiteral("[bar]")},
        {QStringLiteral("T Anfang"), QStringLiteral("[°C]")},
        {QStringLiteral("Δp"), QStringLiteral("[bar]")},
        {QStringLiteral("ΔT"), QStringLiteral("[K]")},
        {QStringLiteral("w"), QStringLiteral("[m/s]")},
        {QStringLiteral("Re"), {}},
        {QStringLiteral("λ"), {}},
    };
    return titel;
}

std::optional<Real> Ergebniswert(const TeilRecord& t, int nr, Ergebnisspalte s)
{
    switch (s) {
    case Ergebnisspalte::Nr: return Real(nr);
    case Ergebnisspalte::Benennung: return std::nullopt;
    case Ergebnisspalte::Stueck: return t.Stueck;
    case Ergebnisspalte::Zeta: return t.Zeta;
    case Ergebnisspalte::P_Anfang: return t.P_Anfang;
    case Ergebnisspalte::T_Anfang: return t.T_Anfang;
    case Ergebnisspalte::dp: return t.dp_Teil;
    case Ergebnisspalte::dt: return t.dt_Teil;
    case Ergebnisspalte::w:
        return t.Einlass.bekannt ? std::optional<Real>(t.Einlass.w) : std::nullopt;
    case Ergebnisspalte::Re:
        return t.Einlass.bekannt ? std::optional<Real>(t.Einlass.Re) : std::nullopt;
    case Ergebnisspalte::Lambda:
        // A fitting has no friction factor of its own (today's method leaves it 0).
        return t.Einlass.bekannt && !(t.Typ != Typ_Rohr && t.Einlass.La == 0)
                   ? std::optional<Real>(t.Einlass.La)
                   : std::nullopt;
    }
    return std::nullopt;
}

QString Ergebnistext(const TeilRecord& t, int nr, Ergebnisspalte s, int nachkommastellen)
{
    if (s == Ergebnisspalte::Benennung)
        return t.Benennung.str();
    if (s == Ergebnisspalte::Nr)
        return QString::number(nr);
    if (s == Ergebnisspalte::Zeta && t.Zeta == -1)
        return QStringLiteral("-");
    const std::optional<Real> x = Ergebniswert(t, nr, s);
    if (!x)
        return QStringLiteral("-");
    return Anzeigezahl(*x, s == Ergebnisspalte::Re ? 0 : nachkommastellen);
}

std::vector<Real> Teilpositionen(const Projekt& P, int s)
{
    const int n = P.Straenge[s].Anz_Teile;
    std::vector<Real> x(std::size_t(n) + 1, 0);
    for (int i = 1; i <= n; ++i) {
        const TeilRecord& t = P.Teile[s][i];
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
    return bereich >= 0 && bereich <= Bereich_Leer ? saetze[bereich] : QString();
}
