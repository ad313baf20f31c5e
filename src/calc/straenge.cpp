// SPDX-License-Identifier: GPL-3.0-or-later
#include "straenge.h"

#include "ergebnisstand.h"
#include "fehler.h"
#include "fortschritt.h"
#include "strang.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <thread>

namespace {

bool gestoppt(const Projekt& P);

// Calculates run s of P with the messages going to `sammler`.
Strangberechnung strang_berechnen(Projekt& P, const QString& ordner, int s,
                                  Meldungssammler& sammler,
                                  const std::function<bool(Projekt&, int)>& rechnen)
{
    sammler.leeren();
    Strangberechnung e;
    e.nr = s;
    Aktuelle_Medien_Leeren(P);
    // A message left by an earlier run must not stand in for one of this run.
    P.Tabellenmeldung.clear();
    if (P.Fortschritt)
        P.Fortschritt->strang.store(s, std::memory_order_relaxed);
    bool vorbereitet = false, geworfen = false;
    try {
        vorbereitet = Strang_Vorbereiten(P, ordner, s);
        e.berechnet = vorbereitet && (rechnen ? rechnen(P, s) : Strang_Berechnen(P));
    } catch (const Fehler& f) {
        Meldung_Zeigen(f.text(), Meldungsart::Fehler);
        e.berechnet = false;
        geworfen = true;
    }
    e.meldungen = std::move(sammler.meldungen);
    // A run that could not even be prepared (its medium file unreadable), or whose calculation
    // broke off with an error, failed as well.
    if ((!vorbereitet || geworfen) && !gestoppt(P)) {
        QStringList gruende;
        for (const Meldung& m : e.meldungen)
            gruende << QString(m.text).replace(u'\r', u' ');
        Ergebnis_Festhalten(P, s, false, gruende.join(u' '));
    }
    if (P.Fortschritt)
        ++P.Fortschritt->fertige_straenge;
    return e;
}

bool gestoppt(const Projekt& P)
{
    return P.Fortschritt && P.Fortschritt->abgebrochen();
}

} // namespace

int Arbeiter_Vorgabe()
{
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

std::vector<Strangberechnung> Straenge_Berechnen(Projekt& P, const QString& ordner, int von,
                                                 int bis, int arbeiter,
                                                 const std::function<bool(Projekt&, int)>& rechnen)
{
    const int n = std::max(0, bis - von + 1);
    std::vector<Strangberechnung> ergebnisse(static_cast<std::size_t>(n));
    for (int s = von; s <= bis; ++s)
        ergebnisse[std::size_t(s - von)].nr = s;
    arbeiter = std::clamp(arbeiter, 1, std::max(1, n));
    if (arbeiter == 1) {
        Meldungen_Sammeln sammler;
        for (int s = von; s <= bis && !gestoppt(P); ++s)
            ergebnisse[std::size_t(s - von)] = strang_berechnen(P, ordner, s, sammler, rechnen);
        return ergebnisse;
    }

    // Runs are handed out in order. The first worker calculates in the project itself, every
    // other one in a copy of its own, made before any run starts; which worker did which run.
    std::vector<std::unique_ptr<Projekt>> kopien(static_cast<std::size_t>(arbeiter));
    for (int a = 1; a < arbeiter; ++a)
        kopien[std::size_t(a)] = std::make_unique<Projekt>(P);
    const auto projekt_von = [&](int a) -> Projekt& {
        return a == 0 ? P : *kopien[std::size_t(a)];
    };
    std::vector<int> kopie_von(static_cast<std::size_t>(n), -1);
    std::vector<std::exception_ptr> fehler(static_cast<std::size_t>(arbeiter));
    std::atomic<int> naechster{von};
    auto arbeiten = [&](int a) {
        try {
            Projekt& k = projekt_von(a);
            Meldungen_Sammeln sammler;
            for (int s; !gestoppt(P) && (s = naechster++) <= bis;) {
                ergebnisse[std::size_t(s - von)] = strang_berechnen(k, ordner, s, sammler, rechnen);
                kopie_von[std::size_t(s - von)] = a;
            }
        } catch (...) {
            fehler[std::size_t(a)] = std::current_exception();
            if (P.Fortschritt)
                P.Fortschritt->abbrechen = true;
        }
    };
    std::vector<std::thread> faeden;
    for (int a = 1; a < arbeiter; ++a)
        faeden.emplace_back(arbeiten, a);
    arbeiten(0);
    for (std::thread& f : faeden)
        f.join();
    for (const std::exception_ptr& e : fehler)
        if (e)
            std::rethrow_exception(e);

    int letzte_kopie = -1;
    for (int s = von; s <= bis; ++s) {
        const int a = kopie_von[std::size_t(s - von)];
        if (a < 0)
            continue; // stopped before this run
        if (a > 0) {
            Projekt& k = *kopien[std::size_t(a)];
            P.Straenge[s] = std::move(k.Straenge[s]);
            P.Teile[s] = std::move(k.Teile[s]);
        }
        letzte_kopie = a;
    }
    if (letzte_kopie > 0) {
        // The working fields (current run and medium, backups, texts) as the last run left them.
        Projekt& k = *kopien[std::size_t(letzte_kopie)];
        k.Straenge = std::move(P.Straenge);
        k.Teile = std::move(P.Teile);
        P = std::move(k);
    }
    return ergebnisse;
}
