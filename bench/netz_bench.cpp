// SPDX-License-Identifier: GPL-3.0-or-later
// The network of 50 linked runs (projekt_erzeugen --netz): solved in this process, and by the
// command-line tool as a user runs it (the target is well under half a second).

#include "beispielprojekt.h"
#include "meldungen.h"
#include "netzloesung.h"
#include "projektdatei.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

struct Netzprojekt {
    QTemporaryDir ordner;
    std::unique_ptr<Projekt> P = std::make_unique<Projekt>();
    Netzprojekt()
    {
        Bench_Medien_Schreiben(ordner.path());
        Bench_Netz_Fuellen(*P, Max_Straenge);
        P->Projektdateiname = QDir(ordner.path()).filePath(QStringLiteral("Netz.Pro"));
        Projekt_Speichern(*P);
    }
};

void BM_Netz_Berechnen(benchmark::State& state)
{
    Netzprojekt n;
    Meldungen_Sammeln sammler;
    for (auto _ : state)
        if (!Netz_Berechnen(*n.P, n.ordner.path()).berechnet)
            state.SkipWithError("Netz nicht berechnet");
}
BENCHMARK(BM_Netz_Berechnen)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Kommandozeile_Netz(benchmark::State& state)
{
    Netzprojekt n;
    const QStringList argumente{QStringLiteral("netz"), n.P->Projektdateiname,
                                QStringLiteral("--daten"), n.ordner.path(),
                                QStringLiteral("--json")};
    for (auto _ : state) {
        QProcess cli;
        cli.setStandardOutputFile(QProcess::nullDevice());
        cli.start(QStringLiteral(FZ_CLI), argumente);
        if (!cli.waitForFinished(60000) || cli.exitCode() != 0)
            state.SkipWithError("flusszehrung-cli netz ist gescheitert");
    }
}
BENCHMARK(BM_Kommandozeile_Netz)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace
