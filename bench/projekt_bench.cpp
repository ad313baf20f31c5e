// SPDX-License-Identifier: GPL-3.0-or-later
// Loading and saving a full project (50 runs with 100 parts each) and loading a shipped example,
// which is what a fuzzer does over and over.

#include "beispielprojekt.h"
#include "projektdatei.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

struct VollesProjekt {
    QTemporaryDir ordner;
    std::unique_ptr<Projekt> P = std::make_unique<Projekt>();
    VollesProjekt()
    {
        Bench_Projekt_Fuellen(*P, Max_Straenge, Max_Teile);
        P->Projektdateiname = ordner.filePath(QStringLiteral("Voll.Pro"));
        Projekt_Speichern(*P);
    }
};

void BM_Projekt_Speichern(benchmark::State& state)
{
    VollesProjekt v;
    for (auto _ : state)
        benchmark::DoNotOptimize(Projekt_Speichern(*v.P));
}
BENCHMARK(BM_Projekt_Speichern)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

void BM_Projekt_Laden(benchmark::State& state)
{
    VollesProjekt v;
    for (auto _ : state)
        benchmark::DoNotOptimize(Projekt_Laden(*v.P));
}
BENCHMARK(BM_Projekt_Laden)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

void BM_Beispiel_Laden(benchmark::State& state)
{
    auto P = std::make_unique<Projekt>();
    Projekt_Neu(*P);
    P->Projektdateiname = QStringLiteral(FZ_BEISPIELE "/Heizungsleitung.Pro");
    for (auto _ : state)
        if (!Projekt_Laden(*P))
            state.SkipWithError("Beispiel nicht lesbar");
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Beispiel_Laden)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace
