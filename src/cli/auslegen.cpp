// SPDX-License-Identifier: GPL-3.0-or-later
// flusszehrung-cli auslegen: the flow for an end pressure, or the size table of a run.

#include "auslegung.h"
#include "auslegung_bericht.h"
#include "cli.h"
#include "dateien.h"
#include "ergebnisstand.h"
#include "fehler.h"
#include "meldungen.h"
#include "strang.h"
#include "zahlen.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <memory>

namespace {

QJsonValue zahl_oder_null(std::optional<double> x)
{
    return x ? QJsonValue(*x) : QJsonValue();
}

QJsonObject punkt_json(const Durchflusspunkt& p)
{
    return {{"qkg", p.qkg}, {"enddruck", p.enddruck}};
}

// Writes the report "Auslegung" when -o names a file; an exit code when that fails.
template <typename Ergebnis>
std::optional<int> bericht(const Optionen& o, Projekt& P, const Ergebnis& e)
{
    if (o.ausgabe.isEmpty())
        return std::nullopt;
    try {
        Datei_Schreiben(o.ausgabe, Auslegung_Pdf(P, e));
    } catch (const Fehler& f) {
        Fehlerausgabe() << f.text() << "\n";
        return 2;
    }
    return std::nullopt;
}

QString z(double x, int stellen = 4)
{
    return Textzahl(x, stellen);
}

int durchfluss(const Optionen& o, Projekt& P, int s, const QString& ordner)
{
    const Optionen::Auslegung& a = o.auslegung;
    const Durchflussvorgabe v =
        a.enddruck ? Durchflussvorgabe{Durchflussvorgabe::Art::Enddruck, *a.enddruck}
                   : Durchflussvorgabe{Durchflussvorgabe::Art::Druckverlust, *a.druckverlust};
    const Durchflussergebnis e = Durchfluss_Ermitteln(P, s, ordner, v);
    if (auto code = bericht(o, P, e))
        return *code;
    QTextStream aus(stdout);
    if (o.json) {
        QJsonObject j{{"strang", s},
                      {"verfahren", Verfahrensname(P.Verfahren)},
                      {"ziel", e.ziel},
                      {"gefunden", e.gefunden},
                      {"einheit", e.einheit.name},
                      {"rechnungen", e.rechnungen}};
        j.insert("qkg", e.gefunden ? QJsonValue(e.punkt.qkg) : QJsonValue());
        j.insert("menge", e.gefunden ? QJsonValue(e.punkt.qkg * e.einheit.je_kg_h) : QJsonValue());
        j.insert("enddruck", e.gefunden ? QJsonValue(e.punkt.enddruck) : QJsonValue());
        j.insert("grenze", e.grenze ? QJsonValue(punkt_json(*e.grenze)) : QJsonValue());
        j.insert("sprung", e.sprung ? QJsonValue(QJsonArray{punkt_json(e.sprung->first),
                                                            punkt_json(e.sprung->second)})
                                    : QJsonValue());
        j.insert("meldungen", e.grund.isEmpty() ? QJsonArray() : QJsonArray{e.grund});
        aus << QJsonDocument(j).toJson(QJsonDocument::Indented);
    } else {
        aus << QStringLiteral("Strang %1: %2\n").arg(s).arg(P.Straenge[s].Strangname.str());
        aus << QStringLiteral("  Durchfluss für den Enddruck %1 bar (%2)\n")
                   .arg(z(e.ziel), Verfahrensname(P.Verfahren));
        if (e.gefunden) {
            aus << QStringLiteral("  Durchfluss [%1]: %2\n")
                       .arg(e.einheit.name, Textzahl(e.punkt.qkg * e.einheit.je_kg_h, 6, 'g'));
            aus << QStringLiteral("  Massestrom [kg/h]: %1\n").arg(z(e.punkt.qkg));
            aus << QStringLiteral("  Enddruck [bar]: %1\n").arg(z(e.punkt.enddruck, 6));
        } else {
            aus << QStringLiteral("  Kein Durchfluss gefunden: %1\n").arg(e.grund);
        }
    }
    aus.flush();
    return e.gefunden ? 0 : 1;
}

int nennweite(const Optionen& o, Projekt& P, int s, const QString& ordner)
{
    const Optionen::Auslegung& a = o.auslegung;
    const Katalogwahl wahl = Katalog_Waehlen(P, s, ordner, a.katalog, a.reihe);
    if (!wahl.fehler.isEmpty())
        return Falscher_Aufruf(wahl.fehler);
    Auslegungsgrenzen g{a.w_max, a.R_max, a.enddruck_min, a.dp_max};
    if (!g.w_max && !g.R_max && !g.enddruck_min && !g.dp_max)
        g.w_max = Geschwindigkeit_Vorgabe(P.Straenge[s].ist_Gas());
    const Groessentabelle t =
        Nennweite_Ermitteln(P, s, ordner, wahl.katalog, wahl.reihe, a.gebraucht, g,
                            o.arbeiter.value_or(Arbeiter_Vorgabe()));
    if (auto code = bericht(o, P, t))
        return *code;
    QTextStream aus(stdout);
    if (o.json) {
        QJsonArray groessen;
        for (const Groessenzeile& z : t.zeilen) {
            QJsonObject j{{"nennweite", z.rohr.nennweite},
                          {"da", z.rohr.da},
                          {"s", z.rohr.s},
                          {"di", z.D},
                          {"berechnet", z.berechnet},
                          {"erfuellt", z.Erfuellt()},
                          {"kleiner_als_abzweig", z.kleiner_als_abzweig},
                          {"inhalt_je_m", z.inhalt_je_m},
                          {"inhalt", z.inhalt}};
            j.insert("pn", z.rohr.pn > 0 ? QJsonValue(z.rohr.pn) : QJsonValue());
            j.insert("druckstufe", z.druckstufe ? QJsonValue(*z.druckstufe) : QJsonValue());
            if (z.berechnet) {
                j.insert("w_max", z.w_max);
                j.insert("R", z.R_max);
                j.insert("dp", z.dp);
                j.insert("enddruck", z.enddruck);
                j.insert("waerme", z.waerme);
            } else {
                j.insert("grund", z.grund);
            }
            groessen.append(j);
        }
        QJsonObject j{{"strang", s},
                      {"verfahren", Verfahrensname(P.Verfahren)},
                      {"katalog", t.katalog},
                      {"reihe", t.reihe},
                      {"gebraucht", t.gebraucht},
                      {"grenzen", QJsonObject{{"v_max", zahl_oder_null(g.w_max)},
                                              {"r_max", zahl_oder_null(g.R_max)},
                                              {"enddruck_min", zahl_oder_null(g.enddruck_min)},
                                              {"dp_max", zahl_oder_null(g.dp_max)}}},
                      {"groessen", groessen}};
        j.insert("gewaehlt", t.gewaehlt ? QJsonValue(*t.gewaehlt) : QJsonValue());
        aus << QJsonDocument(j).toJson(QJsonDocument::Indented);
    } else {
        aus << QStringLiteral("Strang %1: %2\n").arg(s).arg(P.Straenge[s].Strangname.str());
        aus << QStringLiteral("  Nennweite aus %1, %2%3 (%4)\n")
                   .arg(t.katalog, t.reihe, t.gebraucht ? QStringLiteral(", gebraucht") : QString(),
                        Verfahrensname(P.Verfahren));
        QStringList grenzen;
        if (g.w_max)
            grenzen << QStringLiteral("w ≤ %1 m/s").arg(z(*g.w_max, 2));
        if (g.R_max)
            grenzen << QStringLiteral("R ≤ %1 Pa/m").arg(z(*g.R_max, 1));
        if (g.enddruck_min)
            grenzen << QStringLiteral("p Ende ≥ %1 bar").arg(z(*g.enddruck_min, 3));
        if (g.dp_max)
            grenzen << QStringLiteral("Δp ≤ %1 bar").arg(z(*g.dp_max, 3));
        aus << QStringLiteral("  Grenzen: %1\n").arg(grenzen.join(QStringLiteral(", ")));
        aus << QStringLiteral("    Nennweite      di [mm]  w max [m/s]  R [Pa/m]   Δp [bar]  "
                              "p Ende [bar]  Wärme [W]  Inhalt [l/m]  Grenzen eingehalten\n");
        for (std::size_t i = 0; i < t.zeilen.size(); ++i) {
            const Groessenzeile& zeile = t.zeilen[i];
            const bool b = zeile.berechnet;
            aus << QStringLiteral("  %1 %2 %3 %4 %5 %6 %7 %8 %9  %10\n")
                       .arg(t.gewaehlt == int(i) ? QChar(u'*') : QChar(u' '))
                       .arg(zeile.rohr.nennweite.leftJustified(12))
                       .arg(z(zeile.D, 1), 9)
                       .arg(b ? z(zeile.w_max, 3) : QStringLiteral("-"), 12)
                       .arg(b ? z(zeile.R_max, 1) : QStringLiteral("-"), 9)
                       .arg(b ? z(zeile.dp, 4) : QStringLiteral("-"), 10)
                       .arg(b ? z(zeile.enddruck, 4) : QStringLiteral("-"), 13)
                       .arg(b ? z(zeile.waerme, 0) : QStringLiteral("-"), 10)
                       .arg(z(zeile.inhalt_je_m, 3), 13)
                       .arg(Groesse_Grenzentext(zeile));
        }
        if (t.gewaehlt)
            aus << QStringLiteral("  * die kleinste Nennweite, die jede Grenze einhält; "
                                  "Wasserinhalt des Strangs damit %1 l\n")
                       .arg(z(t.zeilen[std::size_t(*t.gewaehlt)].inhalt, 1));
        else
            aus << QStringLiteral("  Keine Nennweite hält jede Grenze ein.\n");
    }
    aus.flush();
    return t.gewaehlt ? 0 : 1;
}

} // namespace

int Auslegen(const Optionen& o)
{
    const Optionen::Auslegung& a = o.auslegung;
    const int aufgaben = (a.enddruck ? 1 : 0) + (a.druckverlust ? 1 : 0) + (a.nennweite ? 1 : 0);
    if (aufgaben != 1)
        return Falscher_Aufruf(QStringLiteral(
            "auslegen braucht genau eine Aufgabe: --enddruck, --druckverlust oder --nennweite."));
    if (!a.nennweite && (a.w_max || a.R_max || a.enddruck_min || a.dp_max || a.gebraucht ||
                         !a.katalog.isEmpty() || !a.reihe.isEmpty()))
        return Falscher_Aufruf(QStringLiteral("Grenzen, Katalog und Reihe gelten nur mit "
                                              "--nennweite."));
    auto P = std::make_unique<Projekt>();
    if (auto code = Projekt_Laden_Fuer(o, *P))
        return *code;
    const QString ordner = P->Datenordner;
    Verfahren_Uebernehmen(o, *P);
    const int s = o.strang.value_or(1);
    // The report's title block names the run and its state as the program shows it.
    {
        Meldungen_Sammeln sammler;
        Strang_Vorbereiten(*P, ordner, s);
    }
    return a.nennweite ? nennweite(o, *P, s, ordner) : durchfluss(o, *P, s, ordner);
}
