// SPDX-License-Identifier: GPL-3.0-or-later
// flusszehrung-cli netz: the network of the project's linked runs, per run and per consumer.

#include "cli.h"
#include "dateien.h"
#include "fehler.h"
#include "netz_bericht.h"
#include "netzloesung.h"
#include "projekt.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>
#include <memory>

namespace {

QJsonObject punkt_json(const Netzpunkt& p)
{
    return {{"p", p.p}, {"T", p.T}, {"m", p.m}};
}

QJsonObject als_json(const Projekt& P, const Netzergebnis& e)
{
    QJsonObject wurzel{{"berechnet", e.berechnet},
                       {"meldungen", QJsonArray::fromStringList(e.meldungen)}};
    if (!e.berechnet)
        return wurzel;
    const Netzgraph g = Netz_Bilden(P);
    QJsonArray straenge;
    for (const Strang_Im_Netz& s : e.straenge) {
        QJsonArray q2;
        const std::vector<int>& teile = g.strang(s.nr)->tstuecke;
        for (std::size_t i = 0; i < s.Q2.size(); ++i)
            q2.append(QJsonObject{{"teil", teile[i]}, {"Q2", s.Q2[i]}});
        QJsonArray teilwerte;
        for (const heute::Teilergebnis& t : s.teile)
            teilwerte.append(QJsonObject{{"p", heute::bar_Ueberdruck(t.ein.p)},
                                         {"T", heute::Grad_C(t.ein.T)},
                                         {"dp", t.dp / heute::Pa_je_bar},
                                         {"dT", t.dT},
                                         {"m", t.m * 3600}});
        straenge.append(QJsonObject{{"nr", s.nr},
                                    {"name", P.Straenge[s.nr].Strangname.str().trimmed()},
                                    {"anfang", punkt_json(s.anfang)},
                                    {"ende", punkt_json(s.ende)},
                                    {"dp", s.dp},
                                    {"dT", s.dT},
                                    {"volumen", s.volumen},
                                    {"Q2", q2},
                                    {"teile", teilwerte}});
    }
    QJsonArray verbraucher;
    for (const Verbraucher_Im_Netz& c : e.verbraucher)
        verbraucher.append(QJsonObject{{"strang", c.strang},
                                       {"name", c.name},
                                       {"m", c.m},
                                       {"rho", c.rho},
                                       {"ein", punkt_json(c.ein)},
                                       {"aus", punkt_json(c.aus)},
                                       {"verfuegbar", c.verfuegbar},
                                       {"verlust", c.verlust},
                                       {"ueberschuss", c.ueberschuss},
                                       {"kv", c.kv},
                                       {"autoritaet", c.autoritaet},
                                       {"voreinstellung", c.voreinstellung}});
    QJsonArray knoten;
    static const char* const arten[] = {"Wurzel",      "TStueck", "Weiter",
                                        "Verbraucher", "Pumpe",   "Offen"};
    for (const Netzknoten& k : e.knoten) {
        QJsonObject o = punkt_json(k.zustand);
        o.insert("art", arten[int(k.art)]);
        o.insert("strang", k.strang);
        o.insert("teil", k.teil);
        o.insert("anderer", k.anderer);
        knoten.append(o);
    }
    wurzel.insert("straenge", straenge);
    wurzel.insert("knoten", knoten);
    wurzel.insert("verbraucher", verbraucher);
    wurzel.insert("unguenstigster", e.unguenstigster);
    wurzel.insert("volumen", e.volumen);
    if (e.pumpe)
        wurzel.insert("pumpe", QJsonObject{{"foerderdruck", e.foerderdruck},
                                           {"foerderdruck_reserve", e.foerderdruck_reserve},
                                           {"foerderhoehe", e.foerderhoehe},
                                           {"menge", e.pumpenmenge},
                                           {"volumenstrom", e.pumpenvolumenstrom},
                                           {"leistung", e.leistung},
                                           {"wellenleistung", e.wellenleistung}});
    return wurzel;
}

// With n decimals; what rounds to 0 shows as 0, never as "-0.0000".
QString zahl(double x, int n = 4)
{
    return QString::number(std::abs(x) < 0.5 * std::pow(10.0, -n) ? 0.0 : x, 'f', n);
}

void als_text(QTextStream& aus, const Projekt& P, const Netzergebnis& e)
{
    for (const Strang_Im_Netz& s : e.straenge)
        aus << QStringLiteral(
                   "%1: Anfang %2 bar, %3 °C; Ende %4 bar, %5 °C; Menge %6 bis %7 kg/h\n")
                   .arg(Strang_Name(P, s.nr), zahl(s.anfang.p), zahl(s.anfang.T), zahl(s.ende.p),
                        zahl(s.ende.T), zahl(s.anfang.m, 2), zahl(s.ende.m, 2));
    for (std::size_t i = 0; i < e.verbraucher.size(); ++i) {
        const Verbraucher_Im_Netz& c = e.verbraucher[i];
        aus << QStringLiteral("Verbraucher „%1“ (%2)%3: %4 kg/h, verfügbar %5 bar, Verlust %6 "
                              "bar, drosseln %7 bar, kv %8 m³/h, Autorität %9")
                   .arg(c.name, Strang_Name(P, c.strang),
                        int(i) == e.unguenstigster ? QStringLiteral(", ungünstigster Strang")
                                                   : QString(),
                        zahl(c.m, 2), zahl(c.verfuegbar), zahl(c.verlust), zahl(c.ueberschuss),
                        zahl(c.kv, 3), zahl(c.autoritaet, 3));
        if (!c.voreinstellung.isEmpty())
            aus << QStringLiteral(", Voreinstellung %1").arg(c.voreinstellung);
        aus << u'\n';
    }
    if (e.pumpe) {
        aus << QStringLiteral("Pumpe: Förderdruck %1 bar, mit Reserve %2 bar (%3 m), %4 m³/h, "
                              "hydraulische Leistung %5 W")
                   .arg(zahl(e.foerderdruck), zahl(e.foerderdruck_reserve), zahl(e.foerderhoehe, 2),
                        zahl(e.pumpenvolumenstrom, 3), zahl(e.leistung, 1));
        if (e.wellenleistung > 0)
            aus << QStringLiteral(", Wellenleistung %1 W bei %2 % Wirkungsgrad")
                       .arg(zahl(e.wellenleistung, 1),
                            QString::number(double(P.Netz.Wirkungsgrad)));
        aus << u'\n';
    }
    aus << QStringLiteral("Wasserinhalt des Netzes: %1 l\n").arg(zahl(e.volumen * 1000, 1));
}

} // namespace

int Netz(const Optionen& o)
{
    auto P = std::make_unique<Projekt>();
    if (auto code = Projekt_Laden_Fuer(o, *P))
        return *code;
    const QString ordner = P->Datenordner;
    Netzergebnis e = Netz_Berechnen(*P, ordner);
    if (e.berechnet && !o.armatur.isEmpty()) {
        QStringList fehler;
        const auto tabelle = Armaturtabelle_Lesen(
            QDir(ordner).filePath(Armaturtabelle_Ordner + u'/' + o.armatur + Armaturtabelle_Endung),
            fehler);
        for (const QString& f : fehler)
            Fehlerausgabe() << f << "\n";
        if (!tabelle)
            return 2;
        Voreinstellungen_Waehlen(e, *tabelle);
    }
    if (!o.ausgabe.isEmpty()) {
        try {
            Datei_Schreiben(o.ausgabe, Netz_Pdf(*P, e));
        } catch (const Fehler& f) {
            Fehlerausgabe() << f.text() << "\n";
            return 2;
        }
    }
    QTextStream aus(stdout);
    if (o.json)
        aus << QJsonDocument(als_json(*P, e)).toJson(QJsonDocument::Indented);
    else if (!e.berechnet)
        for (const QString& m : e.meldungen)
            Fehlerausgabe() << m << "\n";
    else
        als_text(aus, *P, e);
    return e.berechnet ? 0 : 1;
}
