// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

// The searches in the real window at the slider's 0, each beside one bare
// step of the same window doing only the work the design asks of a step.
#include "WindowRig.h"

#include "toolkit/Canvas.h"
#include "toolkit/ImageControl.h"
#include "toolkit/MemoLog.h"
#include "view/Geometry.h"

#include <QApplication>
#include <QPushButton>

#include <benchmark/benchmark.h>

using namespace geometria;

namespace {

constexpr long StopAt = 1500;    // entries timed per run of a search
constexpr int BareSteps = 1000;  // bare steps timed per repetition
constexpr int LogLines = 12;     // about the log's length on the 5 x 5 maze

void prefillLog(WindowRig& rig)
{
    rig.form->Memo1->clearLines();
    for (int i = 0; i < LogLines; ++i)
        rig.form->Memo1->appendLine(QStringLiteral("vpravo"));
}

// Which step a bare benchmark times; the log line it appends is taken back
// outside the timing so the log keeps its length.
template <typename Step>
void bareSteps(benchmark::State& state, Step step)
{
    WindowRig rig;
    rig.cutOffMaze();
    rig.draw();
    prefillLog(rig);
    for (auto _ : state) {
        const auto start = WindowRig::Clock::now();
        step(rig);
        state.SetIterationTime(seconds(WindowRig::Clock::now() - start));
        rig.form->Memo1->deleteLine(rig.form->Memo1->count() - 1);
    }
}

// Per entry of a whole search on the cut-off maze, started by the given button.
void searchPerEntry(benchmark::State& state, QPushButton* TForm1::*button)
{
    WindowRig rig;
    rig.cutOffMaze();
    for (auto _ : state) {
        state.SetIterationTime(rig.secondsPerEntry(rig.form.get()->*button, StopAt));
        state.counters["steps_per_entry"] = rig.stepsPerEntry;
    }
}

void pathBareStep(benchmark::State& state)
{
    int i = 0;
    bareSteps(state, [&i](WindowRig& rig) {
        Canvas& canvas = rig.form->Image1->canvas();
        canvas.setPenWidth(5);
        canvas.setPenColor(Qt::blue);
        canvas.moveTo(stredX(1 + i % 2), stredY(1));
        canvas.lineTo(stredX(2 - i % 2), stredY(1));
        ++i;
        rig.form->Memo1->appendLine(QStringLiteral("vpravo"));
        rig.form->repaint();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    });
}

void numberedBareStep(benchmark::State& state)
{
    int i = 0;
    bareSteps(state, [&i](WindowRig& rig) {
        Canvas& canvas = rig.form->Image1->canvas();
        canvas.setBrushColor(i++ % 2 ? Qt::blue : Qt::white);
        canvas.fillRect(lavy(1) + 5, horny(1) + 5, lavy(1) + 22, horny(1) + 22);
        rig.form->Memo1->appendLine(QStringLiteral("vpravo"));
        rig.form->Image1->repaintNow();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    });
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
// snake to the outcome message.
void stopLatency(benchmark::State& state)
{
    const long cells = state.range(0);
    WindowRig rig;
    // The snake ends at (1, 20): the monster there lies beyond the stopped path.
    rig.openMaze(20, 1, 20);
    WindowRig::Clock::time_point clicked;
    WindowRig::Clock::time_point shown;
    rig.prompter.onMessage = [&](const QString&) { shown = WindowRig::Clock::now(); };
    for (auto _ : state) {
        rig.run(rig.form->btnHladaj1, [&](long tick) {
            if (tick == cells) {
                clicked = WindowRig::Clock::now();
                rig.form->btnStoj->click();
            }
        });
        state.SetIterationTime(seconds(shown - clicked));
        if (rig.prompter.messages != QStringList{QStringLiteral("Zastavené používateľom")})
            state.SkipWithError("the run was not stopped");
        rig.prompter.messages.clear();
    }
}

// What the design asks of that unwinding: one white line, one deleted log
// line and one whole-window repaint per cell of the path.
void stopBare(benchmark::State& state)
{
    const long cells = state.range(0);
    WindowRig rig;
    rig.openMaze(20, 1, 20);
    rig.draw();
    Canvas& canvas = rig.form->Image1->canvas();
    canvas.setPenWidth(5);
    for (auto _ : state) {
        state.PauseTiming();
        rig.form->Memo1->clearLines();
        for (long i = 1; i < cells; ++i)
            rig.form->Memo1->appendLine(QStringLiteral("vpravo"));
        rig.form->repaint();
        canvas.setPenColor(Qt::white);
        const auto start = WindowRig::Clock::now();
        for (long i = 0; i < cells; ++i) {
            canvas.moveTo(stredX(1 + i % 2), stredY(1));
            canvas.lineTo(stredX(2 - i % 2), stredY(1));
            rig.form->Memo1->deleteLine(rig.form->Memo1->count() - 1);
            rig.form->repaint();
        }
        state.SetIterationTime(seconds(WindowRig::Clock::now() - start));
        state.ResumeTiming();
    }
}

void registerAll()
{
    using benchmark::kMicrosecond;
    using benchmark::kMillisecond;
    benchmark::RegisterBenchmark("path/cutoff5x5", searchPerEntry, &TForm1::btnHladaj1)
        ->UseManualTime()
        ->Iterations(1)
        ->Unit(kMicrosecond);
    benchmark::RegisterBenchmark("path_bare/step", pathBareStep)
        ->UseManualTime()
        ->Iterations(BareSteps)
        ->Unit(kMicrosecond);
    benchmark::RegisterBenchmark("numbered/cutoff5x5", searchPerEntry, &TForm1::btnHladaj2)
        ->UseManualTime()
        ->Iterations(1)
        ->Unit(kMicrosecond);
    benchmark::RegisterBenchmark("numbered_bare/step", numberedBareStep)
        ->UseManualTime()
        ->Iterations(BareSteps)
        ->Unit(kMicrosecond);
    for (long cells : {100L, 399L}) {
        benchmark::RegisterBenchmark("stop/path", stopLatency)
            ->Arg(cells)
            ->UseManualTime()
            ->Iterations(1)
            ->Unit(kMillisecond);
        benchmark::RegisterBenchmark("stop_bare/path", stopBare)
            ->Arg(cells)
            ->UseManualTime()
            ->Iterations(1)
            ->Unit(kMillisecond);
    }
    benchmark::RegisterBenchmark("path/exhaustive5x5", pathExhaustive)
        ->UseManualTime()
        ->Iterations(1)
        ->Repetitions(1)
        ->Unit(kMillisecond);
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    registerAll();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
