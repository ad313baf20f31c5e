// SPDX-License-Identifier: GPL-3.0-or-later
// The program's window: one run of 100 parts calculated and its pages refreshed, and the time
// from starting the program to its window being shown.

#include "beispielprojekt.h"
#include "hauptfenster.h"
#include "meldungen.h"
#include "strang.h"

#include <QApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

void BM_Strang_Berechnen_Im_Fenster(benchmark::State& state)
{
    QTemporaryDir ordner;
    Bench_Medien_Schreiben(ordner.path());
    auto P = std::make_unique<Projekt>();
    Meldungen_Sammeln sammler;
    TMainform fenster(*P, ordner.path());
    Bench_Projekt_Fuellen(*P, 2, Max_Teile);
    const int s = static_cast<int>(state.range(0)); // 1 water, 2 air
    Strang_Vorbereiten(*P, ordner.path(), s);
    fenster.show();
    fenster.Dialog_Strangdaten_Schreiben();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        fenster.B_Berechnen_4Click();
        QCoreApplication::processEvents(); // the repaint of what changed
    }
    if (!sammler.meldungen.empty())
        state.SkipWithError("Strang nicht berechnet");
    state.SetLabel(s == 1 ? "Wasser" : "Luft");
}
BENCHMARK(BM_Strang_Berechnen_Im_Fenster)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The program started until its window is shown (it ends itself then; offscreen).
void BM_Programmstart(benchmark::State& state)
{
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("FLUSSZEHRUNG_NACH_START_BEENDEN"), QStringLiteral("1"));
    for (auto _ : state) {
        QProcess programm;
        programm.setProcessEnvironment(umgebung);
        programm.start(QStringLiteral(FZ_PROGRAMM), {});
        if (!programm.waitForFinished(60000) || programm.exitCode() != 0)
            state.SkipWithError("flusszehrung ist gescheitert");
    }
}
BENCHMARK(BM_Programmstart)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
