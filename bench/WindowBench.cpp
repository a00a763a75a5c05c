// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

// The searches in the real window at the slider's 0, each in rounds with a
// literal step of a window of plain Qt widgets (BareWindow) as its baseline.
#include "BareWindow.h"
#include "BenchMain.h"
#include "Rounds.h"
#include "WindowRig.h"
#include "cli/TraceFile.h"
#include "toolkit/ImageControl.h"

#include <QApplication>
#include <QPushButton>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr long StopAt = 800;    // entries timed per run of a search
constexpr int BareSteps = 400;  // bare steps timed per round
constexpr int LogLines = 12;    // about the log's length on the 5 x 5 maze

int centre(int cell)
{
    return 30 * cell + 15;
}

// The bare window, shown, with its log at the length a search's has.
struct Bare {
    Bare()
    {
        window.show();
        for (int i = 0; i < LogLines; ++i)
            window.appendLine(QStringLiteral("vpravo"));
        window.repaint();
        QCoreApplication::processEvents();
    }
    BareWindow window;
};

// Seconds per bare step; entries (a line or square in blue, a log line
// added) and backtracks (in white, the last log line deleted) take turns,
// as they do on the cut-off maze, so the log keeps its length.
template <typename Step>
double bareSteps(Bare& bare, Step step)
{
    const auto start = WindowRig::Clock::now();
    for (int i = 0; i < BareSteps; ++i) {
        const bool entry = i % 2 == 0;
        if (entry)
            bare.window.appendLine(QStringLiteral("vpravo"));
        else
            bare.window.deleteLastLine();
        step(entry);
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    return seconds(WindowRig::Clock::now() - start) / BareSteps;
}

// The literal path step: a 5-px line, a log line, a repaint of the whole window, a dispatch.
double barePathSteps(Bare& bare)
{
    return bareSteps(bare, [&](bool entry) {
        bare.window.line(centre(1), centre(1), centre(2), centre(1), entry);
        bare.window.repaint();
    });
}

// The literal numbered step: a 17 x 17 square, a log line, a repaint of that square of the image, a dispatch.
double bareImageSteps(Bare& bare)
{
    return bareSteps(bare, [&](bool entry) {
        bare.window.square(1, 1, entry);
        bare.window.repaintImage(QRect(30 + 5, 30 + 5, 17, 17));
    });
}

// Per entry of a whole search on the cut-off maze, started by the given button.
void searchPerEntry(benchmark::State& state, QPushButton* TForm1::*button, bool numbered)
{
    WindowRig rig;
    rig.cutOffMaze();
    Bare bare;
    for (auto _ : state) {
        const RoundsResult r = inRounds([&] { return rig.secondsPerEntry(rig.form.get()->*button, StopAt); },
                                        [&] { return numbered ? bareImageSteps(bare) : barePathSteps(bare); });
        report(state, r);
        state.counters["steps_per_entry"] = rig.stepsPerEntry;
    }
}

// Per entry of a search on the cut-off maze at a fractional scale (run with
// QT_SCALE_FACTOR=1.25), the surface spread over the device pixels, beside the
// same search with the surface left to Qt's scaling, as it was shown before.
void spreadPerEntry(benchmark::State& state, QPushButton* TForm1::*button)
{
    WindowRig spread;
    spread.cutOffMaze();
    WindowRig scaled;
    scaled.form->Image1->setSpread(false);
    scaled.cutOffMaze();
    for (auto _ : state) {
        const RoundsResult r = inRounds([&] { return spread.secondsPerEntry(spread.form.get()->*button, StopAt); },
                                        [&] { return scaled.secondsPerEntry(scaled.form.get()->*button, StopAt); });
        report(state, r);
    }
    state.counters["scale"] = spread.form->devicePixelRatioF();
}

// Per entry of a search on the cut-off maze written to a trace file (buffered),
// beside the same search untraced, each in a window of its own.
void tracedPerEntry(benchmark::State& state, QPushButton* TForm1::*button)
{
    QTemporaryDir dir;
    TraceFile file(dir.filePath(QStringLiteral("trace.csv")), stderr);
    if (file.open()) {
        state.SkipWithError("no trace file");
        return;
    }
    WindowRig traced(&file.trace());
    traced.cutOffMaze();
    WindowRig plain;
    plain.cutOffMaze();
    for (auto _ : state) {
        const RoundsResult r = inRounds([&] { return traced.secondsPerEntry(traced.form.get()->*button, StopAt); },
                                        [&] { return plain.secondsPerEntry(plain.form.get()->*button, StopAt); });
        report(state, r);
    }
    state.counters["trace_rows"] = static_cast<double>(file.trace().rows());
}

// The whole exhaustive path search on the cut-off maze.
void pathExhaustive(benchmark::State& state)
{
    WindowRig rig;
    rig.cutOffMaze();
    for (auto _ : state) {
        long entries = 0;
        const auto start = WindowRig::Clock::now();
        rig.run(rig.form->btnHladaj1, [&](long tick) { entries = tick; });
        state.SetIterationTime(seconds(WindowRig::Clock::now() - start));
        if (entries != 81'599 || rig.prompter.messages.value(0) != QStringLiteral("Netvor sa nedá nájsť"))
            state.SkipWithError("the run did not try every path");
        rig.prompter.messages.clear();
    }
}

// From the stop click in the delay after entry `cells` of the open 20 x 20
// snake to the outcome message, beside as many literal backtracks: a white
// line, the last log line deleted, a repaint of the whole window.
void stopLatency(benchmark::State& state)
{
    const long cells = state.range(0);
    WindowRig rig;
    // The snake ends at (1, 20): the monster there lies beyond the stopped path.
    rig.openMaze(20, 1, 20);
    Bare bare;
    WindowRig::Clock::time_point clicked;
    WindowRig::Clock::time_point shown;
    rig.prompter.onMessage = [&](const QString&) { shown = WindowRig::Clock::now(); };
    bool stopped = true;
    const auto program = [&] {
        rig.run(rig.form->btnHladaj1, [&](long tick) {
            if (tick == cells) {
                clicked = WindowRig::Clock::now();
                rig.form->btnStoj->click();
            }
        });
        stopped = stopped && rig.prompter.messages == QStringList{QStringLiteral("Zastavené používateľom")};
        rig.prompter.messages.clear();
        return seconds(shown - clicked);
    };
    const auto baseline = [&] {
        bare.window.clearLog();
        for (long i = 1; i < cells; ++i)
            bare.window.appendLine(QStringLiteral("vpravo"));
        bare.window.repaint();
        const auto start = WindowRig::Clock::now();
        for (long i = 0; i < cells; ++i) {
            bare.window.line(centre(1), centre(1), centre(2), centre(1), false);
            bare.window.deleteLastLine();
            bare.window.repaint();
        }
        return seconds(WindowRig::Clock::now() - start);
    };
    for (auto _ : state)
        report(state, inRounds(program, baseline));
    if (!stopped)
        state.SkipWithError("the run was not stopped");
}

void registerAll()
{
    using benchmark::kMicrosecond;
    using benchmark::kMillisecond;
    const auto once = [](benchmark::internal::Benchmark* b, benchmark::TimeUnit unit) {
        b->UseManualTime()->Iterations(1)->Repetitions(1)->Unit(unit);
    };
    once(benchmark::RegisterBenchmark("path/cutoff5x5", searchPerEntry, &TForm1::btnHladaj1, false), kMicrosecond);
    once(benchmark::RegisterBenchmark("numbered/cutoff5x5", searchPerEntry, &TForm1::btnHladaj2, true), kMicrosecond);
    for (long cells : {100L, 399L})
        once(benchmark::RegisterBenchmark("stop/path", stopLatency)->Arg(cells), kMillisecond);
    once(benchmark::RegisterBenchmark("path/exhaustive5x5", pathExhaustive), kMillisecond);
    once(benchmark::RegisterBenchmark("trace/path/cutoff5x5", tracedPerEntry, &TForm1::btnHladaj1), kMicrosecond);
    once(benchmark::RegisterBenchmark("trace/numbered/cutoff5x5", tracedPerEntry, &TForm1::btnHladaj2), kMicrosecond);
    once(benchmark::RegisterBenchmark("spread/path/cutoff5x5", spreadPerEntry, &TForm1::btnHladaj1), kMicrosecond);
    once(benchmark::RegisterBenchmark("spread/numbered/cutoff5x5", spreadPerEntry, &TForm1::btnHladaj2), kMicrosecond);
}

}  // namespace

int main(int argc, char** argv)
{
    return runBenchmarks<QApplication>(argc, argv, registerAll);
}
