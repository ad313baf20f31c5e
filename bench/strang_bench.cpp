// SPDX-License-Identifier: GPL-3.0-or-later
// One run of 100 mixed parts at 100 loops, liquid and gas.

#include "beispielprojekt.h"
#include "meldungen.h"
#include "strang.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

void BM_Strang_Berechnen(benchmark::State& state)
{
    QTemporaryDir ordner;
    Bench_Medien_Schreiben(ordner.path());
    auto P = std::make_unique<Projekt>();
    Bench_Projekt_Fuellen(*P, 2, Max_Teile);
    const int s = static_cast<int>(state.range(0)); // 1 water, 2 air
    Meldungen_Sammeln sammler;
    Strang_Auswaehlen(*P, ordner.path(), s);
    for (auto _ : state) {
        if (!Strang_Berechnen(*P))
            state.SkipWithError("Strang nicht berechnet");
    }
    state.SetLabel(s == 1 ? "Wasser" : "Luft");
}
BENCHMARK(BM_Strang_Berechnen)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace
