// SPDX-License-Identifier: GPL-3.0-or-later
// The full project (50 runs x 100 parts) calculated as `flusszehrung-cli berechnen` does it:
// by the classic method alone, and with "--verfahren beide" (classic, then the modern method
// beside it). The two figures together show what the comparison costs.

#include "beispielprojekt.h"
#include "meldungen.h"
#include "strang.h"
#include "vergleich.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

void BM_Vollprojekt(benchmark::State& state)
{
    const bool beide = state.range(0) != 0;
    QTemporaryDir ordner;
    Bench_Medien_Schreiben(ordner.path());
    auto P = std::make_unique<Projekt>();
    Bench_Projekt_Fuellen(*P, Max_Straenge, Max_Teile);
    Meldungen_Sammeln sammler;
    for (auto _ : state) {
        for (int s = 1; s <= P->Anzahl_Straenge; ++s) {
            Aktuelle_Medien_Leeren(*P);
            if (!Strang_Vorbereiten(*P, ordner.path(), s) || !Strang_Berechnen(*P))
                state.SkipWithError("Strang nicht berechnet");
            if (beide && !Heute_Berechnen(*P).berechnet)
                state.SkipWithError("Strang nach heutigem Stand nicht berechnet");
        }
    }
    state.SetLabel(beide ? "klassisch und heute" : "klassisch");
}
BENCHMARK(BM_Vollprojekt)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace
