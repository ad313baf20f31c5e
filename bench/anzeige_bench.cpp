// SPDX-License-Identifier: GPL-3.0-or-later
// Chart and result table of one run of 100 mixed parts, as the window and the reports draw them.

#include "beispielprojekt.h"
#include "ergebnistabelle.h"
#include "maler.h"
#include "meldungen.h"
#include "strang.h"
#include "verlauf.h"
#include "verlaufsseite.h"

#include <QApplication>
#include <QImage>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// A calculated project whose current run has 100 parts: 1 hot water with heat loss, 2 air.
std::unique_ptr<Projekt> berechnetes_projekt(int s)
{
    QTemporaryDir ordner;
    Bench_Medien_Schreiben(ordner.path());
    auto P = std::make_unique<Projekt>();
    Bench_Projekt_Fuellen(*P, 2, Max_Teile);
    Meldungen_Sammeln sammler;
    if (!Strang_Auswaehlen(*P, ordner.path(), s) || !Strang_Berechnen(*P))
        return nullptr;
    return P;
}

// The chart painted into an image of a large window (1600 x 800 pixels).
void BM_Verlauf_Zeichnen(benchmark::State& state)
{
    auto P = berechnetes_projekt(int(state.range(0)));
    if (!P)
        return state.SkipWithError("Strang nicht berechnet");
    QImage bild(1600, 800, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        bild.fill(Qt::white);
        QPainter maler(&bild);
        Painterflaeche flaeche(maler, bild);
        const Verlauf v = Verlauf_Bauen(*P, P->Akt_Strang);
        Verlauf_Zeichnen(flaeche, 200, 150, 40000, 20000, v);
    }
}
BENCHMARK(BM_Verlauf_Zeichnen)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// The page "Verlauf und Tabelle" rebuilt and rendered in full: chart, table, header.
void BM_Verlaufsseite(benchmark::State& state)
{
    auto P = berechnetes_projekt(int(state.range(0)));
    if (!P)
        return state.SkipWithError("Strang nicht berechnet");
    Verlaufsseite seite(*P);
    seite.resize(940, 600);
    seite.show();
    for (auto _ : state) {
        seite.Neu_Aufbauen();
        benchmark::DoNotOptimize(seite.grab());
    }
}
BENCHMARK(BM_Verlaufsseite)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// The result table's texts and column widths alone.
void BM_Ergebnistabelle(benchmark::State& state)
{
    auto P = berechnetes_projekt(1);
    if (!P)
        return state.SkipWithError("Strang nicht berechnet");
    Ergebnistabelle tabelle;
    for (auto _ : state)
        tabelle.Setzen(*P, P->Akt_Strang);
}
BENCHMARK(BM_Ergebnistabelle)->Unit(benchmark::kMillisecond);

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
