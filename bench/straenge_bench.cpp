// SPDX-License-Identifier: GPL-3.0-or-later
// The full project (50 runs x 100 parts x 100 loops): calculated in this process with 1 and 2
// workers, and by the command-line tool as a user runs it, with its peak memory.

#include "beispielprojekt.h"
#include "projektdatei.h"
#include "straenge.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>
#include <sys/resource.h>

namespace {

struct VollesProjekt {
    QTemporaryDir ordner;
    std::unique_ptr<Projekt> P = std::make_unique<Projekt>();
    VollesProjekt()
    {
        Bench_Medien_Schreiben(ordner.path());
        Bench_Projekt_Fuellen(*P, Max_Straenge, Max_Teile);
        P->Projektdateiname = QDir(ordner.path()).filePath(QStringLiteral("Voll.Pro"));
        Projekt_Speichern(*P);
    }
};

void BM_Alle_Straenge(benchmark::State& state)
{
    VollesProjekt v;
    const int arbeiter = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto P = std::make_unique<Projekt>(*v.P);
        state.ResumeTiming();
        for (const Strangberechnung& e :
             Straenge_Berechnen(*P, v.ordner.path(), 1, Max_Straenge, arbeiter))
            if (!e.berechnet)
                state.SkipWithError("Strang nicht berechnet");
    }
}
BENCHMARK(BM_Alle_Straenge)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The whole call of flusszehrung-cli berechnen, start-up and output included; the counter
// "Spitze_MB" is the largest resident size any call reached.
void BM_Kommandozeile_Berechnen(benchmark::State& state)
{
    VollesProjekt v;
    const QStringList argumente{QStringLiteral("berechnen"), v.P->Projektdateiname,
                                QStringLiteral("--daten"),   v.ordner.path(),
                                QStringLiteral("-j"),        QString::number(state.range(0))};
    for (auto _ : state) {
        QProcess cli;
        cli.setStandardOutputFile(QProcess::nullDevice());
        cli.start(QStringLiteral(FZ_CLI), argumente);
        if (!cli.waitForFinished(60000) || cli.exitCode() != 0)
            state.SkipWithError("flusszehrung-cli ist gescheitert");
    }
    rusage r{};
    getrusage(RUSAGE_CHILDREN, &r);
    state.counters["Spitze_MB"] = double(r.ru_maxrss) / 1024;
}
BENCHMARK(BM_Kommandozeile_Berechnen)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace
