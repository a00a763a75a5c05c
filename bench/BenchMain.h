// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <benchmark/benchmark.h>

// A bench program's main: Qt's offscreen platform unless the caller names one
// (the canvas and its font need a GUI application, and no window is put on a
// screen), the application the benches need, then Google Benchmark.
template <class Application>
int runBenchmarks(int argc, char** argv, void (*registerAll)())
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    Application app(argc, argv);
    benchmark::Initialize(&argc, argv);
    registerAll();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
