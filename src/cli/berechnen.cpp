// SPDX-License-Identifier: GPL-3.0-or-later
// flusszehrung-cli berechnen: calculates the runs of a project and shows or saves the results.

#include "berichte.h"
#include "cli.h"
#include "csv.h"
#include "datenordner.h"
#include "ergebnisse_cli.h"
#include "fehler.h"
#include "hinweisgrenzen.h"
#include "klassisch.h"
#include "meldungen.h"
#include "projektdatei.h"
#include "strang.h"
#include "vergleich.h"
#include "zahlen.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

double d(Real x)
{
    return static_cast<double>(x);
}

QJsonObject als_json(const Projekt& P, const Strangergebnis& e)
{
    const StrangRecord& r = P.Straenge[e.nr];
    QJsonArray teile;
    for (int i = 1; i <= r.Anz_Teile; ++i) {
        const TeilRecord& t = P.Teile[e.nr][i];
        QJsonObject teil{{"Typ", t.Typ},
                         {"Q2_Norm", d(t.Q2_Norm)},
                         {"Q2_Betr", d(t.Q2_Betr)},
                         {"Q2_Kg", d(t.Q2_Kg)}};
        Teilwerte_Json(teil, t, i);
        teile.append(teil);
    }
    QJsonObject strang{{"nr", e.nr},
                       {"name", r.Strangname.str()},
                       {"berechnet", e.berechnet},
                       {"ergebnisstand", Ergebnis_Pruefen(P, e.nr).text()},
                       {"meldungen", QJsonArray::fromStringList(e.meldungen)},
                       {"Tende", d(r.Tende)},
                       {"Pende", d(r.Pende)},
                       {"teile", teile},
                       {"hinweise", Hinweise_Json(e.hinweise)}};
    Strangwerte_Json(strang, P, e.nr);
    return strang;
}

// --verfahren beide: the modern method's differences beside the classic fields.
void heute_json(QJsonObject& strang, const heute::Strangergebnis& h)
{
    if (!h.berechnet) {
        strang.insert(QStringLiteral("heute"),
                      QJsonObject{{"berechnet", false}, {"meldung", h.meldung}});
        return;
    }
    strang.insert(QStringLiteral("heute"), QJsonObject{{"berechnet", true},
                                                       {"dp", h.dp / heute::Pa_je_bar},
                                                       {"dt", h.dT},
                                                       {"Pende", heute::bar_Ueberdruck(h.ende.p)},
                                                       {"Tende", heute::Grad_C(h.ende.T)}});
    QJsonArray teile = strang.value(QStringLiteral("teile")).toArray();
    for (qsizetype i = 0; i < teile.size() && i < static_cast<qsizetype>(h.teile.size()); ++i) {
        QJsonObject t = teile[i].toObject();
        const heute::Teilergebnis& e = h.teile[static_cast<std::size_t>(i)];
        t.insert(QStringLiteral("heute"),
                 QJsonObject{{"dp", e.dp / heute::Pa_je_bar}, {"dt", e.dT}});
        teile[i] = t;
    }
    strang.insert(QStringLiteral("teile"), teile);
}

void als_tabelle(QTextStream& aus, const Projekt& P, const Strangergebnis& e)
{
    const StrangRecord& r = P.Straenge[e.nr];
    const int n = P.Nachkommastellen;
    auto z = [n](Real x) { return Anzeigezahl(x, n); };
    aus << QStringLiteral("Strang %1: %2\n").arg(e.nr).arg(r.Strangname.str());
    aus << QStringLiteral("  Medium:                    %1\n").arg(Mediumname_Kurz(r.Mediumdatei));
    for (const QString& m : e.meldungen)
        aus << QStringLiteral("  Meldung: %1\n").arg(QString(m).replace(u'\r', u' '));
    // --verfahren beide: today's result or its refusal, also when the classic one failed.
    const auto nach_heute = [&] {
        if (e.nach_heute && e.nach_heute->berechnet)
            aus << QStringLiteral("  Nach heutigem Stand:       Strangflusszehrung %1 bar, "
                                  "Strangtemp.verlust %2 °C\n")
                       .arg(z(e.nach_heute->dp / heute::Pa_je_bar), z(e.nach_heute->dT));
        else if (e.nach_heute)
            aus << QStringLiteral("  Nach heutigem Stand:       %1\n").arg(e.nach_heute->meldung);
    };
    if (!e.berechnet) {
        aus << QStringLiteral("  Nicht berechnet.\n");
        nach_heute();
        aus << u'\n';
        return;
    }
    aus << QStringLiteral("  Strangendtemp. [°C]:       %1\n").arg(z(r.Tende));
    aus << QStringLiteral("  Strangenddruck [bar]:      %1\n").arg(z(r.Pende));
    aus << QStringLiteral("  Strangtemp.verlust [°C]:   %1\n").arg(z(r.dt));
    aus << QStringLiteral("  Strangflusszehrung [bar]:  %1\n").arg(z(r.dp));
    nach_heute();
    aus << Ergebnistabelle_Text(P, e.nr);
    for (const Hinweis& h : e.hinweise)
        aus << QStringLiteral("  %1 %2: %3\n")
                   .arg(Hinweisstufe_Titel(h.Stufe))
                   .arg(h.Teil == 0 ? QStringLiteral("zum Strang")
                                    : QStringLiteral("zu Teil %1").arg(h.Teil))
                   .arg(h.Text);
    aus << "\n";
}

} // namespace

void Verfahren_Uebernehmen(const Optionen& o, Projekt& P)
{
    using V = Optionen::Verfahren;
    if (o.verfahren == V::Heute)
        P.Verfahren = Rechenverfahren::Heute;
    else if (o.verfahren == V::Klassisch || o.verfahren == V::Beide)
        P.Verfahren = Rechenverfahren::Klassisch;
}

std::vector<Strangergebnis> Straenge_Berechnen(const Optionen& o, Projekt& P, const QString& ordner)
{
    using V = Optionen::Verfahren;
    Verfahren_Uebernehmen(o, P);
    const bool beide = o.verfahren == V::Beide;
    const Hinweisgrenzen grenzen = Projekt_Hinweisgrenzen(P);
    const int von = o.strang.value_or(1);
    const int bis = o.strang.value_or(P.Anzahl_Straenge);
    // Each run's notes and modern results have a slot of their own, written by the one worker
    // that calculates the run.
    const std::size_t anzahl = std::size_t(std::max(0, bis - von + 1));
    std::vector<std::vector<Hinweis>> hinweise(anzahl);
    std::vector<std::optional<heute::Strangergebnis>> nach_heute(anzahl);
    // Without --verfahren, and with "beide", a run is calculated as the window does it; one
    // method named alone gives only its own notes and is faster.
    Rechenweise weise;
    weise.beide_verfahren = o.verfahren == V::Projekt || beide;
    weise.konvergenz = weise.beide_verfahren || o.konvergenz;
    const auto rechnungen = Straenge_Berechnen(
        P, ordner, von, bis, o.arbeiter.value_or(Arbeiter_Vorgabe()), [&](Projekt& K, int s) {
            const std::size_t i = std::size_t(s - von);
            heute::Strangergebnis h;
            const bool berechnet =
                Strang_Rechnen_Wie_Programm(K, grenzen, hinweise[i], weise, beide ? &h : nullptr);
            if (beide)
                nach_heute[i] = std::move(h);
            return berechnet;
        });
    std::vector<Strangergebnis> ergebnisse;
    for (const Strangberechnung& r : rechnungen) {
        const std::size_t i = std::size_t(r.nr - von);
        Strangergebnis e{r.nr, r.berechnet, {}, std::move(hinweise[i]), std::move(nach_heute[i])};
        for (const Meldung& m : r.meldungen) {
            e.meldungen << m.text;
            if (!m.details.isEmpty())
                Fehlerausgabe() << QStringLiteral("Strang %1: %2\n").arg(r.nr).arg(m.details);
        }
        ergebnisse.push_back(std::move(e));
    }
    return ergebnisse;
}

int Berechnen(const Optionen& o)
{
    auto P = std::make_unique<Projekt>();
    if (auto code = Projekt_Laden_Fuer(o, *P))
        return *code;
    const QString ordner = P->Datenordner;

    const std::vector<Strangergebnis> ergebnisse = Straenge_Berechnen(o, *P, ordner);

    if (!o.ausgabe.isEmpty()) {
        P->Projektdateiname = o.ausgabe;
        Meldungen_Sammeln sammler;
        try {
            const bool gespeichert = Projekt_Speichern(*P);
            for (const Meldung& m : sammler.meldungen) // characters the file cannot keep
                Fehlerausgabe() << m.text << "\n";
            if (!gespeichert) {
                Fehlerausgabe() << QStringLiteral("Das Projekt enthält einen ungültigen Zahlenwert "
                                                  "und wurde nicht gespeichert.\n");
                return 2;
            }
        } catch (const Fehler& f) {
            Fehlerausgabe() << f.text() << "\n";
            return 2;
        }
    }

    if (!o.csv.isEmpty()) {
        std::vector<int> straenge;
        for (const auto& e : ergebnisse)
            straenge.push_back(e.nr);
        QString fehler;
        if (!Csv_Schreiben(o.csv, Ergebnisse_Csv(*P, straenge, o.csv_trenner), &fehler)) {
            Fehlerausgabe() << fehler << "\n";
            return 2;
        }
    }

    QTextStream aus(stdout);
    if (o.json) {
        QJsonArray straenge;
        for (const auto& e : ergebnisse) {
            QJsonObject strang = als_json(*P, e);
            if (e.nach_heute)
                heute_json(strang, *e.nach_heute);
            straenge.append(strang);
        }
        QJsonObject wurzel{{"straenge", straenge}};
        if (P->Verfahren == Rechenverfahren::Heute)
            wurzel.insert(QStringLiteral("verfahren"), QStringLiteral("heute"));
        aus << QJsonDocument(wurzel).toJson(QJsonDocument::Indented);
    } else {
        for (const auto& e : ergebnisse)
            als_tabelle(aus, *P, e);
    }
    aus.flush();
    for (const auto& e : ergebnisse)
        if (!e.berechnet)
            return 1;
    return 0;
}
