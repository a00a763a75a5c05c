// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

// The export's search per entry against the walk itself, in the same run: the
// walk with a rendering that draws nothing, and with a trace, the walk writing
// the same rows with a plain buffered writer. Drawing every step, as the
// export did before, is measured beside them.
#include "BenchMain.h"
#include "CountingRendering.h"
#include "Rounds.h"
#include "cli/Export.h"
#include "cli/TraceFile.h"
#include "maze/Generator.h"
#include "search/Trace.h"
#include "search/Walk.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>

namespace {

// The maze of the export's figures: seed 1, 20 x 20, 150 walls, the monster
// out of reach, so that every run makes all its entries.
Options settings(ExportSearch search, std::int64_t entries)
{
    Options o;
    o.seed = 1;
    o.size = 20;
    o.walls = QStringLiteral("150");
    o.search = search;
    o.maxEntries = entries;
    return o;
}

TBludisko builtMaze()
{
    TBludisko grid;
    MtRandom random(1u);
    vytvorBludisko(
        grid, 20, 8, 8, [] { return 150; }, random);
    return grid;
}

// The same rendering writing each step's row with fprintf to a file, buffered as stdio buffers.
class PrintingRendering final : public Rendering {
public:
    PrintingRendering(Rendering& inner, std::FILE* file) : inner_(inner), file_(file)
    {
        std::fputs("search,step,event,row,column,depth,move\n", file_);
    }
    void entry(int x, int y, int krok, int smer) override
    {
        depth_ = krok;
        row("enter", x, y, krok, smer);
        inner_.entry(x, y, krok, smer);
    }
    void found() override {}
    void delay() override {}
    void backtrack(int x, int y, int smer) override { row("back", x, y, depth_--, smer); }
    void stopSeen(int x, int y, int krok, int smer) override
    {
        if (!stopWritten_)
            row("stop", x, y, krok, smer);
        stopWritten_ = true;
    }

private:
    void row(const char* event, int x, int y, int depth, int smer)
    {
        const std::string_view word = smerSlovo(smer);
        std::fprintf(file_, "1,%lld,%s,%d,%d,%d,%.*s\n", ++step_, event, y, x, depth, static_cast<int>(word.size()),
                     word.data());
    }

    Rendering& inner_;
    std::FILE* file_;
    long long step_ = 0;
    int depth_ = 0;
    bool stopWritten_ = false;
};

double seconds(const std::chrono::steady_clock::time_point& since)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// Seconds per entry of the walk alone, or writing its rows into `file`.
double walkPerEntry(std::int64_t entries, bool& ok, std::FILE* file = nullptr)
{
    const TBludisko start = builtMaze();
    const auto t0 = std::chrono::steady_clock::now();
    TBludisko grid = start;
    bool najdeny = false;
    bool zastaveny = false;
    CountingRendering counting(grid, zastaveny, entries);
    if (file) {
        PrintingRendering printing(counting, file);
        hladaj(grid, {najdeny, zastaveny}, printing, 1, 1, 1, Zaciatok);
        std::fflush(file);
    } else {
        hladaj(grid, {najdeny, zastaveny}, counting, 1, 1, 1, Zaciatok);
    }
    benchmark::DoNotOptimize(grid);
    ok = ok && counting.entries == entries;
    return seconds(t0) / static_cast<double>(entries);
}

// Seconds per entry of the export's search, from the build to its picture.
double exportPerEntry(const Options& options, Drawing drawing, bool& ok, Trace* trace = nullptr)
{
    const auto t0 = std::chrono::steady_clock::now();
    MtRandom random(*options.seed);
    const ExportRun run = runExport(options, random, trace, drawing);
    benchmark::DoNotOptimize(run.surface.constBits());
    ok = ok && run.end.how == HeadlessEnd::How::EntryLimit && run.end.entries == options.maxEntries;
    return seconds(t0) / static_cast<double>(options.maxEntries);
}

void exportUntraced(benchmark::State& state, ExportSearch search, Drawing drawing, std::int64_t entries)
{
    bool ok = true;
    const Options options = settings(search, entries);
    for (auto _ : state)
        report(state, inRounds([&] { return exportPerEntry(options, drawing, ok); },
                               [&] { return walkPerEntry(entries, ok); }));
    if (!ok)
        state.SkipWithError("unexpected number of entries");
}

void exportTraced(benchmark::State& state, ExportSearch search, std::int64_t entries)
{
    bool ok = true;
    const Options options = settings(search, entries);
    QTemporaryDir dir;
    const QString tracePath = dir.filePath(QStringLiteral("trace.csv"));
    const QByteArray plainPath = dir.filePath(QStringLiteral("plain.csv")).toLocal8Bit();
    const auto traced = [&] {
        // The file as --trace writes it: opened, written whole, put in place.
        const auto t0 = std::chrono::steady_clock::now();
        TraceFile file(tracePath, stderr);
        ok = ok && !file.open();
        exportPerEntry(options, Drawing::AtTheEnd, ok, &file.trace());
        ok = ok && file.commit();
        return seconds(t0) / static_cast<double>(entries);
    };
    const auto plain = [&] {
        const auto t0 = std::chrono::steady_clock::now();
        std::FILE* file = std::fopen(plainPath.constData(), "w");
        walkPerEntry(entries, ok, file);
        ok = ok && std::fclose(file) == 0;
        return seconds(t0) / static_cast<double>(entries);
    };
    for (auto _ : state)
        report(state, inRounds(traced, plain));
    if (!ok)
        state.SkipWithError("unexpected number of entries or a failed write");
}

void registerAll()
{
    constexpr std::int64_t Fast = 2'000'000;      // about 60 ms of the walk
    constexpr std::int64_t Drawn = 20'000;        // drawing every step: about as long
    constexpr std::int64_t TracedRows = 500'000;  // 1,000,001 rows, 30 MB a file
    for (auto* b :
         {benchmark::RegisterBenchmark("export/path", exportUntraced, ExportSearch::Path, Drawing::AtTheEnd, Fast),
          benchmark::RegisterBenchmark("export/numbered", exportUntraced, ExportSearch::Numbered, Drawing::AtTheEnd,
                                       Fast),
          benchmark::RegisterBenchmark("export_every_step/path", exportUntraced, ExportSearch::Path, Drawing::EveryStep,
                                       Drawn),
          benchmark::RegisterBenchmark("export_every_step/numbered", exportUntraced, ExportSearch::Numbered,
                                       Drawing::EveryStep, Drawn),
          benchmark::RegisterBenchmark("export_traced/path", exportTraced, ExportSearch::Path, TracedRows),
          benchmark::RegisterBenchmark("export_traced/numbered", exportTraced, ExportSearch::Numbered, TracedRows)})
        b->UseManualTime()->Iterations(1)->Repetitions(1)->Unit(benchmark::kNanosecond);
}

}  // namespace

int main(int argc, char** argv)
{
    return runBenchmarks<QApplication>(argc, argv, registerAll);
}
