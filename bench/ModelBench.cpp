// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

// The walk, generation and drawing, each beside the plainest code that does
// the same work, so a ratio shows what our structure costs.
#include "BenchMain.h"
#include "CountingRendering.h"
#include "Rounds.h"
#include "maze/Generator.h"
#include "search/Trace.h"
#include "search/Walk.h"
#include "toolkit/Canvas.h"
#include "view/MazeDrawing.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <limits>

namespace {

// Open N x N maze, border closed, no marks.
TBludisko openMaze(int n)
{
    TBludisko grid;
    MtRandom random;
    vytvorBludisko(
        grid, n, 0, 0, [] { return 0; }, random);
    return grid;
}

void wall(TBludisko& grid, int x, int y, int s)
{
    grid(x, y).steny[static_cast<std::size_t>(s)] = true;
    grid(x + smerDx(s), y + smerDy(s)).steny[static_cast<std::size_t>(opacnySmer(s))] = true;
}

// The monster at (5, 5) walled on its left and upper sides: from (1, 1) the
// walk tries every simple path and never finds it.
TBludisko cutOffMaze()
{
    TBludisko grid = openMaze(5);
    wall(grid, 5, 5, Vlavo);
    wall(grid, 5, 5, Hore);
    umiestniNetvora(grid, 5, 5, 5);
    return grid;
}

constexpr long CutOffEntries = 81'599;
constexpr long OpenStop = 200'000;  // entries before the open 6 x 6 walk is stopped

// The depth-first search as one would write it without a walk to share: plain recursion.
struct BareDfs {
    TBludisko& grid;
    long limit;
    long entries = 0;
    bool najdeny = false;
    bool zastaveny = false;

    void hladaj(int x, int y, int krok)
    {
        TBunka& cell = grid(x, y);
        if (cell.cislo > 0 || zastaveny)
            return;
        if (cell.cislo == Volna)
            cell.cislo = krok;
        else
            najdeny = true;
        if (++entries == limit)
            zastaveny = true;
        for (int s : {Vpravo, Vlavo, Dole, Hore})
            if (!najdeny && !cell.steny[static_cast<std::size_t>(s)])
                hladaj(x + smerDx(s), y + smerDy(s), krok + 1);
        if (!najdeny && cell.cislo != Netvor)
            cell.cislo = Volna;
    }
};

// Seconds per run of the walk with a rendering that only marks and counts;
// false in `ok` if a run made other than the expected number of entries.
double walkRuns(const TBludisko& start, long limit, long expected, int runs, bool& ok, Trace* trace = nullptr)
{
    const auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < runs; ++i) {
        TBludisko grid = start;
        bool najdeny = false;
        bool zastaveny = false;
        CountingRendering rendering(grid, zastaveny, limit);
        hladaj(grid, {najdeny, zastaveny}, rendering, trace, 1, 1, 1, Zaciatok);
        ok = ok && rendering.entries == expected;
        benchmark::DoNotOptimize(grid);
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() / runs;
}

double bareRuns(const TBludisko& start, long limit, long expected, int runs, bool& ok)
{
    const auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < runs; ++i) {
        TBludisko grid = start;
        BareDfs dfs{grid, limit};
        dfs.hladaj(1, 1, 1);
        ok = ok && dfs.entries == expected;
        benchmark::DoNotOptimize(grid);
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() / runs;
}

// The walk beside the bare search, in rounds of `runs` runs of each.
void walk(benchmark::State& state, TBludisko start, long limit, long expected, int runs)
{
    bool ok = true;
    for (auto _ : state)
        report(state, inRounds([&] { return walkRuns(start, limit, expected, runs, ok); },
                               [&] { return bareRuns(start, limit, expected, runs, ok); }));
    if (!ok)
        state.SkipWithError("unexpected number of entries");
    state.counters["entries"] = static_cast<double>(expected);
}

// Where a trace's rows go when only their making is timed.
class DiscardedOutput final : public TraceOutput {
public:
    void write(std::string_view bytes) override { benchmark::DoNotOptimize(bytes.data()); }
};

// The walk with every step written as a trace row, beside the same walk untraced:
// what a row costs when nothing else does.
void tracedWalk(benchmark::State& state, TBludisko start, long expected, int runs)
{
    bool ok = true;
    DiscardedOutput output;
    Trace trace(output);
    for (auto _ : state)
        report(state, inRounds([&] { return walkRuns(start, 0, expected, runs, ok, &trace); },
                               [&] { return walkRuns(start, 0, expected, runs, ok); }));
    if (!ok)
        state.SkipWithError("unexpected number of entries");
}

void generation(benchmark::State& state, std::int32_t count)
{
    TBludisko grid;
    MtRandom random(12345u);
    for (auto _ : state) {
        vytvorBludisko(
            grid, 20, 8, 8, [count] { return count; }, random);
        benchmark::DoNotOptimize(grid);
    }
}

// The maze of a count-50 build, as the drawing command finds it.
TBludisko drawnMaze()
{
    TBludisko grid;
    MtRandom random(777u);
    vytvorBludisko(
        grid, 20, 8, 8, [] { return 50; }, random);
    return grid;
}

// The surface of the window's image control and the window's outer size,
// which is what the drawing clears.
const QSize Surface(651, 641);
constexpr int ClearWidth = 883;
constexpr int ClearHeight = 683;

void drawing(benchmark::State& state)
{
    const TBludisko grid = drawnMaze();
    Canvas canvas(Surface);
    for (auto _ : state) {
        vykresliBludisko(canvas, grid, 20, ClearWidth, ClearHeight);
        benchmark::ClobberMemory();
    }
}

void surfaceFill(benchmark::State& state)
{
    Canvas canvas(Surface);
    canvas.setBrushColor(Qt::white);
    for (auto _ : state) {
        canvas.fillRect(0, 0, Surface.width(), Surface.height());
        benchmark::ClobberMemory();
    }
}

void registerAll()
{
    const TBludisko cut = cutOffMaze();
    const TBludisko open6 = openMaze(6);
    for (auto* b : {benchmark::RegisterBenchmark("walk/cutoff5x5", walk, cut, 0L, CutOffEntries, 20),
                    benchmark::RegisterBenchmark("walk/open6x6", walk, open6, OpenStop, OpenStop, 8),
                    benchmark::RegisterBenchmark("walk/traced_cutoff5x5", tracedWalk, cut, CutOffEntries, 5)})
        b->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

    for (std::int32_t count : {0, 50, 1'000'000, std::numeric_limits<std::int32_t>::max()})
        benchmark::RegisterBenchmark(("generate/" + std::to_string(count)).c_str(), generation, count)
            ->Unit(benchmark::kMicrosecond);

    benchmark::RegisterBenchmark("draw/maze20", drawing)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("draw_bare/fill", surfaceFill)->Unit(benchmark::kMicrosecond);
}

}  // namespace

int main(int argc, char** argv)
{
    return runBenchmarks<QGuiApplication>(argc, argv, registerAll);
}
